// What the purchase side's detail screens (the purchase, the expense purchase, the landed cost
// voucher) draw alike, within the frame all detail layouts share (sales_kit::DetailFrame): the
// header band of their large layouts with its sections and its "Total Amount", and a purchase's
// payment badge.
#pragma once

#include "app/data/models/purchase_model.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

class QHBoxLayout;
class QWidget;

namespace kemora::purchases_kit {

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
    void addRowsSection(const QString& head, const QList<QWidget*>& first, const QList<QWidget*>& second, int stretch, bool rule);
    // The band in its card (taken once, when the sections are in).
    QWidget* card();

private:
    qreal m_ratio;
    QHBoxLayout* m_band;
};

}  // namespace kemora::purchases_kit
