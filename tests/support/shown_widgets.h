// Finding what a user can see: a screen keeps its wide and narrow layouts (and closed dialogs) as
// hidden children, so tests look among the visible ones only.
#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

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

// The text of the first visible label of `name`, "<none>" when no such label shows.
inline QString shownLabelText(QWidget* root, const QString& name) {
    const QLabel* l = shown<QLabel>(root, name);
    return l ? l->text() : QStringLiteral("<none>");
}

// A left click in the middle of `w`, where a user aims.
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

}  // namespace kemora::test
