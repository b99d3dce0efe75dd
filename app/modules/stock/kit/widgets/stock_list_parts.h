// What the stock voucher lists (physical stock vouchers, stock journals, stock transfers) build alike:
// the bar above the grid (back, title, refresh, the PDF and Excel exports, the new button) and the
// action cell's edit and delete rounds with their taps. Each list keeps its columns, its rows and
// what its actions do.
#pragma once

#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/widget_style.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>

class QColor;
class QHBoxLayout;
class QPainter;
class QWidget;

namespace kemora {
class ListGrid;
class ListGridState;
struct GridRow;
}  // namespace kemora

namespace kemora::stock_kit {

struct ListBarOptions {
    QString title;
    std::function<void()> refresh;
    // Without a grid the bar has no exports and no new button (the cards of small windows).
    ListGridState* grid = nullptr;  // what the exports read
    QObject* controller = nullptr;  // the exports run while it lives
    QString exportTitle;            // the files' title; empty: the bar's
    QStringList excelTotals;        // the Excel file's summed columns
    QString addTitle;
    std::function<void()> add;
    IconKind addIcon = IconKind::add;
};

// The bar: `back` (the caller's back control), the title, "refresh", then with a grid "pdf",
// "excel" and the new button.
QHBoxLayout* listBar(QWidget* back, const ListBarOptions& o);

// The page's column of a voucher list with its bar: `title`, refresh loading the first page of 25,
// the exports of the list's grid and "New Voucher" opening the list's form, each while the list lives.
template <class List>
QVBoxLayout* voucherListColumn(QWidget* view, const QString& title, List* list) {
    QPointer<List> self(list);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    column->addLayout(listBar(backControl(), {.title = title,
                                              .refresh =
                                                  [self] {
                                                      if (self) fire(self->getData(0, 25));
                                                  },
                                              .grid = &list->grid,
                                              .controller = list,
                                              .addTitle = QStringLiteral("New Voucher"),
                                              .add =
                                                  [self] {
                                                      if (self) self->openForm();
                                                  },
                                              .addIcon = IconKind::addCircle}));
    return column;
}

// The edit (left) or the delete (right) round of an action cell.
QRect editDeleteRound(const QRect& cell, bool edit);
// A tap in the action cell of `list` (columns of `grid`) runs `edit` or `remove` with the row's id when
// it is on that round, while `controller` lives; the cell's tap is taken either way.
void watchEditDeleteRounds(ListGrid* list, QObject* controller, ListGridState* grid,
                           std::function<void(const QString& id)> edit, std::function<void(const QString& id)> remove);
// Both rounds with their icons, on a row that has an id; the delete round in orange.
void paintEditDeleteRounds(QPainter& p, const QRect& cell, const GridRow& row, const QColor& editColor);
// The orange of the delete round.
QColor deleteRoundColor();

}  // namespace kemora::stock_kit
