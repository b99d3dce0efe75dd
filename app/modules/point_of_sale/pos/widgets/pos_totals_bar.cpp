/*
 * Shows a sale's figures in one row with the button that saves it. The constructor lays out the
 * labels once and subscribes `redraw` to the sale's lines, its refresh signal, the bill discount's
 * text and type, the freight text and the location. Each of these leads to the same full redraw,
 * which asks the controller for the sums and keeps none here, so the order of the signals does not
 * matter. The controller is held by a plain pointer and must be alive at every redraw.
 */
#include "app/modules/point_of_sale/pos/widgets/pos_totals_bar.h"

#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"

namespace kemora::pos {

namespace {
// Both parts are escaped because the result is rich text: a "<" in a value would otherwise be read
// as markup.
QString totalsFigure(const QString& label, const QString& value) {
    return QStringLiteral("%1<b>%2</b>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}
}  // namespace

BottomTotalArea::BottomTotalArea(PosController* controller, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName("bottomTotalArea");
    setFixedHeight(70);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 0, 0);
    auto* figures = new QGridLayout;
    m_items = new QLabel;
    m_discount = new QLabel;
    m_tax = new QLabel;
    m_taxable = new QLabel;
    figures->addWidget(m_items, 0, 0);
    figures->addWidget(m_discount, 1, 0);
    figures->addWidget(m_tax, 0, 1);
    figures->addWidget(m_taxable, 1, 1);
    figures->setHorizontalSpacing(24);
    row->addLayout(figures);
    row->addStretch(1);
    m_total = new QLabel;
    m_total->setObjectName("grandTotal");
    m_total->setStyleSheet("color: #2e9d4d; font-size: 22px; font-weight: 600;");
    row->addWidget(m_total);
    // The theme's main colour with a white tick, as high as the bar.
    auto* done = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                   .iconColor = QColor(Qt::white),
                                   .onTap =
                                       [onDone] {
                                           if (onDone) onDone();
                                       },
                                   .icon = IconKind::check,
                                   .iconsize = 30,
                                   .radius = 0});
    done->setObjectName("doneButton");
    done->setToolTip(QStringLiteral("Save"));
    done->setFixedSize(150, 70);
    // Takes no keyboard focus, so a click leaves the cursor in the field being keyed.
    done->setFocusPolicy(Qt::NoFocus);
    row->addWidget(done);
    controller->itemLines.subscribe(this, [this] { redraw(); });
    controller->refreshSignal.subscribe(this, [this] { redraw(); });
    controller->discountController.text.subscribe(this, [this] { redraw(); });
    controller->freightController.text.subscribe(this, [this] { redraw(); });
    controller->discountType.subscribe(this, [this] { redraw(); });
    // The currency follows the sale's location.
    controller->selectedLocation.subscribe(this, [this] { redraw(); });
    // The labels were made without text, so they are filled once here.
    redraw();
}

QString BottomTotalArea::grandTotalText() const {
    return m_total->text();
}

void BottomTotalArea::redraw() {
    const int places = m_c->decimalPlaces;
    const double tax = m_c->totalTax();
    m_items->setText(totalsFigure("Items: ", QString::number(m_c->itemLines.value().size())));
    m_discount->setText(totalsFigure("Discount: ", QString::number(m_c->totalDiscount(), 'f', places)));
    m_tax->setText(totalsFigure("Tax: ", QString::number(tax, 'f', places)));
    // The total already holds the tax: 118.00 with 18.00 of tax leaves a taxable value of 100.00.
    m_taxable->setText(totalsFigure("Taxable Value: ", QString::number(m_c->grandTotal() - tax, 'f', places)));
    m_total->setText(m_c->grandTotalText());
}

}  // namespace kemora::pos
