/*
 * Builds the bar once and from then on only rewrites label texts. The constructor lays out four
 * small figures, the grand total and the save button, and redraw() fills the labels with what the
 * controller answers at that moment. No figure is computed or kept here apart from the text on the
 * labels. A change of the lines, the refresh signal and the typed discount all lead to the same
 * full redraw, so the figures are always renewed together.
 */
#include "app/modules/sales/add_sales_return/widgets/return_totals_bar.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/widgets/buttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace kemora::add_sales_return {

// Both parts are escaped, so a label or value holding < or & shows as written instead of becoming
// markup. The two-argument arg() fills both places in one pass, so a label that contains %2 is not
// substituted again.
QString BottomTotalArea::subtotalText(const QString& label, const QString& value) {
    return QStringLiteral(
               "<span style=\"font-size:16px; opacity:0.5; color:rgba(128,128,128,1)\">%1</span>"
               "<span style=\"font-size:16px; font-weight:600\">%2</span>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

BottomTotalArea::BottomTotalArea(AddSalesReturnController* controller, std::function<void()> onSave, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    // The style sheet below selects by this name, so the two must change together. Selecting by
    // name also keeps the border off the child labels.
    setObjectName(QStringLiteral("returnTotalArea"));
    setFixedHeight(70);
    // Without this attribute a QWidget subclass does not paint the background and border of its
    // style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "#returnTotalArea { background: palette(window); border-top: 1px solid rgba(128,128,128,60); }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 0, 0);
    auto* figures = new QGridLayout;
    m_items = new QLabel;
    m_items->setObjectName(QStringLiteral("itemsFigure"));
    m_discount = new QLabel;
    m_discount->setObjectName(QStringLiteral("discountFigure"));
    m_tax = new QLabel;
    m_tax->setObjectName(QStringLiteral("taxFigure"));
    m_taxable = new QLabel;
    m_taxable->setObjectName(QStringLiteral("taxableFigure"));
    figures->addWidget(m_items, 0, 0);
    figures->addWidget(m_discount, 1, 0);
    figures->addWidget(m_tax, 0, 1);
    figures->addWidget(m_taxable, 1, 1);
    figures->setHorizontalSpacing(32);
    row->addLayout(figures);
    row->addStretch(1);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("grandTotal"));
    m_total->setStyleSheet(QStringLiteral("color: #2e9d4d; font-size: 20px; font-weight: 500;"));
    row->addWidget(m_total);
    row->addSpacing(38);
    // The theme's main colour with a white check mark, as high as the bar.
    m_save = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                               .iconColor = QColor(Qt::white),
                               .onTap =
                                   [onSave] {
                                       // Calling an empty std::function throws, so a bar built
                                       // without a save action gets a button that does nothing.
                                       if (onSave) onSave();
                                   },
                               .icon = IconKind::check,
                               .iconsize = 30,
                               .radius = 5});
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setToolTip(QStringLiteral("Save"));
    m_save->setFixedSize(150, 70);
    row->addWidget(m_save);
    // The subscriptions come after the last label is made, because redraw() writes to all five.
    controller->itemLines.subscribe(this, [this] { redraw(); });
    controller->refreshSignal.subscribe(this, [this] { redraw(); });
    // The bar follows the discount as it is typed.
    controller->discountController.text.subscribe(this, [this] { redraw(); });
    // The labels are still empty here, so the first figures are written without waiting for a
    // change.
    redraw();
}

// Reads back the label, so the answer is the total as of the last redraw, not a fresh calculation.
QString BottomTotalArea::grandTotalText() const {
    return m_total->text();
}

void BottomTotalArea::redraw() {
    const double tax = m_c->totalTax();
    // Counts lines, not pieces: two lines with a quantity of 5 each show 2.
    m_items->setText(subtotalText(QStringLiteral("Items: "), QString::number(m_c->itemLines.size())));
    m_discount->setText(subtotalText(QStringLiteral("Discount: "), m_c->fixed(m_c->totalDiscount())));
    m_tax->setText(subtotalText(QStringLiteral("Tax: "), m_c->fixed(tax)));
    m_taxable->setText(subtotalText(QStringLiteral("Taxable Value: "), m_c->fixed(m_c->taxableValue())));
    m_total->setText(m_c->grandTotalText(false));
}

}  // namespace kemora::add_sales_return
