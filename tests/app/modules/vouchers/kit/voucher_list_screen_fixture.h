// What the voucher lists' window tests share: pictures named for the voucher screens, the small
// size the window can take, and the numbers the list's grid shows.
#pragma once

#include "app/widgets/data_grid/data_grid.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"

#include <QLayout>
#include <QTest>
#include <QWidget>

namespace kemora::test::voucher_lists {

inline void savePng(QWidget* w, const QString& name) {
    test::saveSettled(w, QStringLiteral("vouchers_") + name);
}
// The small size: 400 x 800, or as narrow as the window goes. The pages under the one shown are
// laid out too (the shell holds its width while a page stands over it): the window goes no
// narrower than they allow.
inline void resizeSmall(QWidget* window) {
    const auto least = [window] {
        int width = 400;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->layout()) width = qMax(width, child->layout()->totalMinimumSize().width());
        return width;
    };
    QTRY_VERIFY2(
        [&] {
            window->resize(400, 800);
            return window->height() == 800 && window->width() == least();
        }(),
        qPrintable(QStringLiteral("%1x%2, least %3").arg(window->width()).arg(window->height()).arg(least())));
}
inline DataGrid* grid(QWidget* window) {
    QWidget* list = test::shown<QWidget>(window, QStringLiteral("voucherGrid"));
    return list ? shownGrid(list) : nullptr;
}

inline QStringList shownNumbers(DataGrid* grid) {
    return test::gridCells(grid, QStringLiteral("voucherNo"));
}

}  // namespace kemora::test::voucher_lists
