/*
 * Builds the header band of a detail screen and two coloured fields for it. `DetailBand` gathers
 * sections in one horizontal layout, each a heading over its fields, and card() then wraps that
 * layout, so the sections have to be added before it.
 */
#include "app/modules/purchases/kit/views/purchase_detail_parts.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

const QColor kDetailGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kDetailOrange = QColor::fromRgba(0xFFF6761A);

// The colour follows `isPaid`, not the status text, and an unset flag counts as unpaid.
QWidget* purchasePaymentBadge(const PurchaseModel& p, const QColor& unpaid) {
    const bool paid = p.isPaid.value_or(false);
    return documents_kit::paymentStatusBadge(p.paymentStatus.value_or(QString()), paid, paid ? kDetailGreen : unpaid,
                                             true);
}

QWidget* bandTotalField(const QString& value, const QColor& tone, std::optional<int> maxLines) {
    QWidget* total = documents_kit::detailField(QStringLiteral("Total Amount"), value, tone, maxLines);
    // Finds the figure by the object name "value"; without such a label the field keeps its usual
    // font.
    if (auto* v = total->findChild<QLabel*>(QStringLiteral("value"))) v->setFont(appFont(18, 700));
    return total;
}

DetailBand::DetailBand(qreal devicePixelRatio) : m_ratio(devicePixelRatio), m_band(new QHBoxLayout) {
    m_band->setSpacing(0);
}

void DetailBand::addSection(const QString& head, const QList<QWidget*>& fields, int stretch, bool rule) {
    auto* col = new QVBoxLayout;
    col->addLayout(documents_kit::detailIconHeading(head, m_ratio));
    auto* grid = new QGridLayout;
    // Fills row by row: the third field, index 2, lands in row 1, column 0.
    for (int i = 0; i < fields.size(); ++i) grid->addWidget(fields.at(i), i / 2, i % 2);
    col->addLayout(grid);
    documents_kit::addBandPanel(m_band, col, stretch, rule);
}

void DetailBand::addRowsSection(const QString& head, const QList<QWidget*>& first, const QList<QWidget*>& second,
                                int stretch, bool rule) {
    auto* col = new QVBoxLayout;
    col->addLayout(documents_kit::detailIconHeading(head, m_ratio));
    const QList<QWidget*> rows[] = {first, second};
    for (int r = 0; r < 2; ++r) {
        auto* line = new QHBoxLayout;
        // The empty widget takes the same stretch as a field, so in {a, null, c} the third field
        // stays in the third place.
        for (QWidget* w : rows[r]) line->addWidget(w ? w : new QWidget, 1);
        col->addLayout(line);
        if (r == 0) {
            auto* h = new QWidget;
            h->setFixedHeight(1);
            h->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
            col->addWidget(h);
        }
    }
    documents_kit::addBandPanel(m_band, col, stretch, rule);
}

QWidget* DetailBand::card() {
    return documents_kit::detailCard(m_band);
}

}  // namespace kemora::purchases_kit
