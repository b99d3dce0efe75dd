// What the purchase side's detail screens (the purchase, the expense purchase, the landed cost
// voucher) draw alike, within the frame all detail layouts share (documents_kit::DetailFrame): the
// item grid of the two purchase details, the header band of the large layouts with its sections
// and its "Total Amount", and a purchase's payment badge.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/kit/controllers/purchase_item_rows.h"
#include "app/modules/purchases/kit/widgets/item_label_grid.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class QHBoxLayout;
class QWidget;

namespace kemora::purchases_kit {

// The item grid of a purchase or expense purchase detail over its controller's `items`, each a
// row by the controller's `rowOf`; `state` holds the grid's columns, and a label icon's tap prints
// from the record `shown` holds then.
template <class Controller>
DataGrid* detailItemGrid(Controller* c, ListGridState& state, const Rx<PurchaseModel>& shown) {
    QPointer<Controller> guard(c);
    const Rx<PurchaseModel>* record = &shown;
    return itemLabelGrid(
        state, c->items, [guard](const PurchaseItemEntry& e) { return guard ? guard->rowOf(e) : GridRow{}; }, c,
        [guard, record] { return guard ? record->value() : PurchaseModel{}; });
}

extern const QColor kDetailGreen;   // what is paid, the grand totals
extern const QColor kDetailOrange;  // discounts, dues and returns

// The payment status of `p` as a filled badge: green once paid, else `unpaid`.
QWidget* purchasePaymentBadge(const PurchaseModel& p, const QColor& unpaid);

// The "Total Amount" of a header band: its value large and bold in `tone`.
QWidget* bandTotalField(const QString& value, const QColor& tone, std::optional<int> maxLines = std::nullopt);

// The header band of a large layout: sections side by side, each under its icon heading, in one
// card. `devicePixelRatio` is the layout's (the headings' icons are drawn for it).
class DetailBand {
public:
    explicit DetailBand(qreal devicePixelRatio);

    // A section of `fields`, two to a row; `stretch` is its share of the band, `rule` a thin
    // upright line after it.
    void addSection(const QString& head, const QList<QWidget*>& fields, int stretch, bool rule);
    // A section of two rows of fields with a thin line between them; a null field keeps its place
    // empty.
    void addRowsSection(const QString& head, const QList<QWidget*>& first, const QList<QWidget*>& second, int stretch,
                        bool rule);
    // The band in its card (taken once, when the sections are in).
    QWidget* card();

private:
    qreal m_ratio;
    QHBoxLayout* m_band;
};

}  // namespace kemora::purchases_kit
