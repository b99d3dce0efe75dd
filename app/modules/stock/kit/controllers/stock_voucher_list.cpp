/*
 * Makes the column descriptions that the stock lists' grids are set up with. Each function starts
 * from `percentColumn` with a key, title, kind and width, then changes only what differs, and
 * returns the column by value, so a caller may alter its copy freely. `stockVoucherColumns`
 * strings these pieces together around the columns its caller brings.
 */
#include "app/modules/stock/kit/controllers/stock_voucher_list.h"

namespace kemora {

GridColumn stockListIdColumn() {
    GridColumn id = percentColumn("id", "ID", GridColumnKind::text, 15);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    return id;
}

GridColumn stockListNumberColumn(const char* title, double percent) {
    GridColumn sn = percentColumn("sn", title, GridColumnKind::number, percent);
    sn.format = QStringLiteral("#,###");
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    return sn;
}

GridColumn stockListDateColumn(double percent) {
    GridColumn date = percentColumn("date", "Date", GridColumnKind::text, percent);
    date.alignment = date.titleAlignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    return date;
}

GridColumn stockListActionColumn(double percent) {
    GridColumn action = percentColumn("action", "•••", GridColumnKind::number, percent);
    action.format = QStringLiteral("#,###.##");
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return action;
}

// The fixed visible columns take 5 + 10 + 10 + 15 + 15 = 55 percent, which leaves 45 of a hundred
// for `extra` and `amount` together; the hidden ID's 15 is not counted here.
QList<GridColumn> stockVoucherColumns(const QList<GridColumn>& extra, GridColumn amount) {
    GridColumn narration = percentColumn("narration", "Narration", GridColumnKind::text, 15);
    narration.titleAlignment = Qt::AlignCenter;
    QList<GridColumn> columns{stockListIdColumn(), stockListNumberColumn("S/n", 5), stockListDateColumn(10),
                              percentColumn("voucherNo", "Voucher No", GridColumnKind::text, 10)};
    columns << extra << narration << amount << stockListActionColumn(15);
    return columns;
}

}  // namespace kemora
