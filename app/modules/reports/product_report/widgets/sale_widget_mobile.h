// The product report's document card on small windows: the document's date and party, its kind and
// number ("SALE #12", "PURCHASE RETURN #7"), its item lines in a small grid and its total; a tap
// opens the document. Stateless: built from the entry and what the report gives it.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/platform/grid/grid_types.h"

#include <QColor>
#include <QFrame>

namespace kemora::product_report {

class SaleWidgetMobile : public QFrame {
    Q_OBJECT
public:
    SaleWidgetMobile(const LedgerAioItemModel& entry, const QString& kindTitle, const QColor& accent,
                     const QList<GridColumn>& columns, const QList<GridRow>& rows, QWidget* parent = nullptr);

    // "SALE #12", "SALE RETURN #12": the kind, "RETURN " when the entry's reference type names a
    // return (any case), "#" and the number.
    static QString titleOf(const LedgerAioItemModel& entry, const QString& kindTitle);
    // The route a tap opens: "/purchase-detail" for a purchase, "/sale-detail" for anything else.
    static QString routeOf(const LedgerAioItemModel& entry);
    // The grid's height: its header and one row a line.
    static int gridHeight(const LedgerAioItemModel& entry) { return int(50 + 55 * entry.itemLines.size()); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_id;
    QString m_route;
};

}  // namespace kemora::product_report
