// What the purchase-side window tests share: finding the shown widget of a name, pictures under the
// screenshots folder, the window resized and waited for, and a grid row's "•••" menu.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/settled_grab.h"

#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace kemora::test::purchase_screens {

template <class T>
T* shownChild(QWidget* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

// The text of the shown label of that name (a list's old totals may wait hidden for their deletion).
inline QString labelText(QWidget* root, const char* name) {
    for (QLabel* l : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (!l->isHidden()) return l->text();
    return {};
}

// `prefix` + `name` + "_<width>x<height>.png" under the screenshots folder.
inline void saveScreen(QWidget* w, const QString& prefix, const QString& name) {
    const QString file = screenshotDir() + QLatin1Char('/') + prefix + name + QStringLiteral("_") + QString::number(w->width()) +
                         QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

// The program's window keeps the shell's least width: a small size is any below 768 wide.
inline void resizeWindow(QWidget* window, QSize size) {
    window->resize(size);
    if (size.width() >= 768) QTRY_COMPARE(window->size(), size);
    else QTRY_VERIFY(window->width() < 768 && window->height() == size.height());
}

// The table of the grid's pane that shows that column.
inline QTableView* actionPane(DataGrid* grid, int column) {
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* v = grid->view(pane);
        if (v && !v->isColumnHidden(column) && v->columnWidth(column) > 0) return v;
    }
    return nullptr;
}

// Opens row `row`'s "Action" menu and picks `label`; gives the menu's entries.
inline QStringList pickFromRowMenu(QWidget* window, DataGrid* grid, int row, const QString& label) {
    const int column = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
    QTableView* view = actionPane(grid, column);
    if (!view) return {};
    view->scrollTo(grid->shown()->index(row, column));
    QRect cell;
    if (!QTest::qWaitFor([&] { return (cell = view->visualRect(grid->shown()->index(row, column))).isValid() &&
                                      view->viewport()->rect().contains(cell.center()); }))
        return {};
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = shownChild<QMenu>(window, QStringLiteral("rowMenu"))) != nullptr; })) return {};
    QStringList entries;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
        entries << a->text();
        if (a->text() == label) chosen = a;
    }
    if (chosen) chosen->trigger();
    menu->close();
    return entries;
}

}  // namespace kemora::test::purchase_screens
