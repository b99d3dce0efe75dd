// Finding what a user can see: a screen keeps its wide and narrow layouts (and closed dialogs) as
// hidden children, so tests look among the visible ones only.
#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

namespace kemora::test {

// The visible children of `root` of type T (and of `name`, when given); none for no root.
template <class T = QWidget>
QList<T*> shownAll(QWidget* root, const QString& name = {}) {
    QList<T*> out;
    if (!root) return out;
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) out << w;
    return out;
}

// The first visible child of type T (and of `name`, when given), or null.
template <class T = QWidget>
T* shown(QWidget* root, const QString& name = {}) {
    const QList<T*> all = shownAll<T>(root, name);
    return all.isEmpty() ? nullptr : all.first();
}

// What `read` gives of the first visible child of type T (and of `name`), or `none` while no such
// child shows: a wait on a widget still to come (a slow machine shows it later) keeps waiting instead
// of reading through a null pointer.
template <class T, class Read, class R = std::invoke_result_t<Read, T*>>
R readShown(QWidget* root, const QString& name, Read&& read, std::type_identity_t<R> none) {
    T* w = shown<T>(root, name);
    return w ? std::invoke(std::forward<Read>(read), w) : none;
}

// The text of the first visible child of type T and of `name`, "<none>" while none shows.
template <class T = QLabel>
QString shownText(QWidget* root, const QString& name) {
    return readShown<T>(
        root, name, [](const T* w) { return w->text(); }, QStringLiteral("<none>"));
}

// A left click in the middle of `w`, where a user aims.
inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace kemora::test
