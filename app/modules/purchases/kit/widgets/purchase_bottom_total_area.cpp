/*
 * Shows a form's running totals and passes a click on "Save" to the form. The constructor builds
 * the labels, subscribes to everything in `redrawOn` and draws once; from then on each change runs
 * `redraw()`, which asks the figure functions again and rewrites the labels. No number is kept
 * here: the text getters give what was drawn last.
 */
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"

#include "app/platform/rx.h"
#include "app/session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kemora::purchases_kit {

namespace {
// Both parts are escaped, so that a "<" or "&" in them shows as text and does not break the bold
// markup.
QString purchaseFigure(const QString& label, const QString& value) {
    return QStringLiteral("%1<b>%2</b>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}
}  // namespace

PurchaseBottomTotalArea::PurchaseBottomTotalArea(BottomTotalFigures figures, std::function<void()> onSave,
                                                 QWidget* parent)
    : QWidget(parent), m_f(std::move(figures)) {
    setObjectName("purchaseBottomTotalArea");
    setFixedHeight(70);
    // Its figures side by side would hold the window at their width (about 690), so that it could
    // not narrow to the small layout: the bar takes the width it is given.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(24);
    m_items = new QLabel;
    m_tax = new QLabel;
    m_tax->setObjectName("totalTax");
    m_taxable = new QLabel;
    m_taxable->setObjectName("taxableValue");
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
    // A click leaves the keyboard focus in the field being typed in.
    m_save->setFocusPolicy(Qt::NoFocus);
    connect(m_save, &QPushButton::clicked, this, [onSave] {
        if (onSave) onSave();
    });
    row->addWidget(m_save);
    // Done after the labels exist, since `redraw()` writes to all of them.
    for (const RxBase* rx : m_f.redrawOn) rx->subscribe(this, [this] { redraw(); });
    redraw();
}

QString PurchaseBottomTotalArea::grandTotalText() const {
    return m_total->text();
}
QString PurchaseBottomTotalArea::taxText() const {
    return m_tax->text();
}
QString PurchaseBottomTotalArea::taxableText() const {
    return m_taxable->text();
}

void PurchaseBottomTotalArea::redraw() {
    // Each figure function may be unset: amounts and the count then show as 0, and places as 2.
    const double tax = m_f.tax ? m_f.tax() : 0.0;
    const double total = m_f.grandTotal ? m_f.grandTotal() : 0.0;
    const int places = m_f.totalDecimals ? m_f.totalDecimals() : 2;
    const int taxPlaces = m_f.taxDecimals ? m_f.taxDecimals() : 2;
    m_items->setText(purchaseFigure("Items: ", QString::number(m_f.items ? m_f.items() : 0)));
    m_tax->setText(purchaseFigure("Tax: ", QString::number(tax, 'f', taxPlaces)));
    // Without a function of its own, a total of 118 with a tax of 18 gives 100.
    const double taxable = m_f.taxable ? m_f.taxable() : total - tax;
    m_taxable->setText(purchaseFigure("Taxable Value: ", QString::number(taxable, 'f', taxPlaces)));
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    // A total of 118 with two places reads "118.00/-"; the symbol and its space come before it
    // only when the session has one.
    m_total->setText((symbol.isEmpty() ? QString() : symbol + QLatin1Char(' ')) + QString::number(total, 'f', places) +
                     "/-");
}

}  // namespace kemora::purchases_kit
