/*
 * Shows the running figures of the purchase form and offers the save. It keeps no amounts: each
 * change signalled by the controller makes it read all the totals again and rewrite its labels.
 * The save itself is the caller's function, so the bar can serve forms that save differently.
 */
#include "app/modules/add_purchase/widgets/bottom_total_area.h"

#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kemora::add_purchase {

namespace {
QString purchaseFigure(const QString& label, const QString& value) {
    // The label shows rich text, so both parts are escaped to keep a "<" or "&" from being read as
    // markup.
    return QStringLiteral("%1<b>%2</b>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}
}  // namespace

// The controller must be registered before the bar is built, as it is used straight away.
AddPurchaseBottomTotalArea::AddPurchaseBottomTotalArea(std::function<void()> onSave, QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("purchaseBottomTotalArea");
    setFixedHeight(70);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(24);
    m_items = new QLabel;
    m_tax = new QLabel;
    m_taxable = new QLabel;
    row->addWidget(m_items);
    row->addWidget(m_tax);
    row->addWidget(m_taxable);
    row->addStretch(1);
    m_total = new QLabel;
    m_total->setObjectName("grandTotal");
    m_total->setStyleSheet("color: #2e9d4d; font-size: 20pt; font-weight: 600;");
    row->addWidget(m_total);
    m_save = new QPushButton(QStringLiteral("Save"));
    m_save->setObjectName("saveButton");
    m_save->setFixedSize(200, 45);
    m_save->setFocusPolicy(Qt::NoFocus);
    connect(m_save, &QPushButton::clicked, this, [onSave] {
        if (onSave) onSave();
    });
    row->addWidget(m_save);
    m_c->productLines.subscribe(this, [this] { redraw(); });
    // Editing a line's texts doesn't change the list of lines, so the list's own signal would miss
    // it.
    m_c->refreshTick.subscribe(this, [this] { redraw(); });
    // Discount, freight and round-off move the total as they are typed.
    m_c->discountController.text.subscribe(this, [this] { redraw(); });
    m_c->freightChargesController.text.subscribe(this, [this] { redraw(); });
    m_c->roundOffController.text.subscribe(this, [this] { redraw(); });
    redraw();
}

QString AddPurchaseBottomTotalArea::grandTotalText() const { return m_total->text(); }

void AddPurchaseBottomTotalArea::redraw() {
    const double tax = m_c->totalTax();
    const double total = m_c->grandTotal();
    m_items->setText(purchaseFigure("Items: ", QString::number(m_c->productLines.size())));
    m_tax->setText(purchaseFigure("Tax: ", m_c->amountText(tax)));
    // Taxable value is what remains of the grand total, round-off included: a total of 1180 with
    // tax of 180 shows 1000.
    m_taxable->setText(purchaseFigure("Taxable Value: ", m_c->amountText(total - tax)));
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    // Without a session or symbol, the separating space is dropped as well.
    m_total->setText((symbol.isEmpty() ? QString() : symbol + QLatin1Char(' ')) + m_c->amountText(total) + "/-");
}

}  // namespace kemora::add_purchase
