/*
 * Builds bordered cards for ledger entries: sale and purchase cards with an item table and a
 * total, and voucher cards with the two parties, amount and type. The wide and mobile variants
 * share the helpers below, and a flag picks the fuller or the narrower arrangement. A card reads
 * the model once, in its constructor, so a changed entry needs a new card. Missing optional values
 * show as empty text or as zero. SaleWidget also keeps the entry's id and kind for opening the
 * detail page on a click.
 */
#include "app/modules/ledger_aio/widgets/ledger_cards.h"

#include "app/platform/ui/navigator.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kemora::ledger_aio {

namespace {

// Always two decimals and no thousands separators, so 1234.5 gives "1234.50".
QString money(double v) { return QString::number(v, 'f', 2); }

// The date is shown in the viewer's time zone, so an entry stored late in the evening in UTC can
// show the next day. Without a date only the label's prefix is left.
QString dateText(const LedgerAioItemModel& m) {
    return m.date ? m.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString partyName(const Box<ledger_aio_item_model::From>& party) { return party ? party->name.value_or(QString()) : QString(); }

QLabel* text(const QString& t, QWidget* parent, const QString& style = {}) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    if (!style.isEmpty()) l->setStyleSheet(style);
    return l;
}

// The style rule is bound to the object name because QLabel is itself a QFrame: an unscoped border
// would be drawn around the texts inside the card as well. The name set here and the one in the
// selector must stay equal, or the border disappears.
void cardFrame(QFrame* card, const char* name) {
    card->setObjectName(QLatin1String(name));
    card->setFrameShape(QFrame::StyledPanel);
    card->setStyleSheet(QStringLiteral("#%1 { border: 1px solid rgba(128,128,128,90); border-radius: 8px; }").arg(QLatin1String(name)));
}

QLabel* heading(const LedgerAioItemModel& m, const QString& label, const QColor& color, QWidget* parent) {
    auto* h = text(documentHeading(m, label), parent, QStringLiteral("color: %1; font-weight: 600; font-size: 15px;").arg(color.name()));
    h->setObjectName(QStringLiteral("heading"));
    return h;
}

// The item lines as rows of cells; `full`: with SKU and tax.
void addItemTable(QGridLayout* grid, const LedgerAioItemModel& m, QWidget* parent, bool full) {
    // The titles and the cells below are built separately under the same flag, so a column added
    // to one must be added at the same place in the other.
    const QStringList titles = full ? QStringList{QStringLiteral("S/n"), QStringLiteral("SKU"), QStringLiteral("Item"),
                                                  QStringLiteral("Qty"), QStringLiteral("Price"), QStringLiteral("Tax"),
                                                  QStringLiteral("Subtotal")}
                                    : QStringList{QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Price"),
                                                  QStringLiteral("Subtotal")};
    for (int c = 0; c < titles.size(); ++c) grid->addWidget(text(titles.at(c), parent, QStringLiteral("font-weight: 600;")), 0, c);
    // Row 0 holds the titles, so the grid row also serves as the serial number, starting at 1.
    int row = 1;
    for (const ledger_aio_item_model::ItemLine& line : m.itemLines) {
        const double qty = line.quantity.value_or(0);
        const double price = line.price.value_or(0);
        QStringList cells;
        if (full) cells << QString::number(row) << line.sku.value_or(QString());
        cells << line.name.value_or(QString()) << QString::number(qty);
        cells << money(price);
        if (full) cells << money(line.tax.value_or(0));
        // The subtotal is quantity times price, with the tax left in its own column: 3 at 2.50
        // with a tax of 0.40 shows 7.50.
        cells << money(qty * price);
        for (int c = 0; c < cells.size(); ++c) grid->addWidget(text(cells.at(c), parent), row, c);
        ++row;
    }
}

// Shows the entry's own amount; it is not summed from the item lines.
QLabel* total(const LedgerAioItemModel& m, QWidget* parent) {
    auto* t = text(QStringLiteral("Total: ") + money(m.amount.value_or(0)), parent, QStringLiteral("font-weight: 600;"));
    t->setObjectName(QStringLiteral("total"));
    t->setAlignment(Qt::AlignRight);
    return t;
}

void fillVoucher(QFrame* card, const LedgerAioItemModel& m, bool small) {
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    top->addWidget(text(QStringLiteral("Date: ") + dateText(m), card));
    top->addStretch(1);
    top->addWidget(text(QStringLiteral("Balance: ") + money(m.balance.value_or(0)), card));
    column->addLayout(top);
    auto* title = text(QStringLiteral("VOUCHER #") + m.voucherNo.value_or(QString()), card, QStringLiteral("font-weight: 600; font-size: 15px;"));
    title->setObjectName(QStringLiteral("heading"));
    column->addWidget(title);
    // An absent or empty description adds no label, so it leaves no blank line in the column.
    if (m.description && !m.description->isEmpty()) column->addWidget(text(*m.description, card));
    // The sign comes from the credit flag alone, and a missing flag counts as plus: a credit of 50
    // reads "-50.00".
    const QString sign = m.isCredit.value_or(false) ? QStringLiteral("-") : QStringLiteral("+");
    auto* grid = new QGridLayout;
    const QStringList labels{QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Amount"), QStringLiteral("Type")};
    const QStringList values{partyName(m.from), partyName(m.to), sign + money(m.amount.value_or(0)), m.type.value_or(QString())};
    // Wide cards put the labels in row 0 with the values below them; small cards give each pair
    // its own row. "Amount" (i = 2) therefore lands in column 2 when wide and in row 2 when small.
    for (int i = 0; i < labels.size(); ++i) {
        const int r = small ? i : 0;
        const int c = small ? 0 : i;
        if (small) {
            grid->addWidget(text(labels.at(i) + QStringLiteral(": "), card, QStringLiteral("font-weight: 600;")), r, 0);
            grid->addWidget(text(values.at(i), card), r, 1);
        } else {
            grid->addWidget(text(labels.at(i), card, QStringLiteral("font-weight: 600;")), 0, c);
            grid->addWidget(text(values.at(i), card), 1, c);
        }
    }
    column->addLayout(grid);
}

}  // namespace

// The search for "return" is case-sensitive and matches anywhere in the reference type. With label
// "SALE" and voucher number "12", a type of "sale_return" gives "SALE RETURN #12", and a type of
// "sale" gives "SALE #12".
QString documentHeading(const LedgerAioItemModel& model, const QString& label) {
    const bool isReturn = model.refType.value_or(QString()).contains(QStringLiteral("return"));
    return label + QStringLiteral(" ") + (isReturn ? QStringLiteral("RETURN ") : QString()) + QStringLiteral("#") +
           model.voucherNo.value_or(QString());
}

// The id and the purchase flag are copied into the card because the click comes long after the
// constructor, when the model reference may no longer be valid.
SaleWidget::SaleWidget(const LedgerAioItemModel& m, const QString& label, const QColor& color, QWidget* parent)
    : QFrame(parent), m_id(m.id.value_or(QString())), m_purchase(m.type.value_or(QString()) == QStringLiteral("purchase")) {
    cardFrame(this, "saleCard");
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(text(QStringLiteral("Date: ") + dateText(m), this));
    top->addStretch(1);
    top->addWidget(text(QStringLiteral("To: ") + partyName(m.to), this));
    column->addLayout(top);
    column->addWidget(heading(m, label, color, this));
    auto* grid = new QGridLayout;
    addItemTable(grid, m, this, true);
    column->addLayout(grid);
    column->addWidget(total(m, this));
}

void SaleWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Only a left button released inside the card opens the page, so sliding off the card before
    // letting go cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    if (Navigator* nav = Navigator::instance()) {
        // Any type other than "purchase" goes to the sale page. The result of the push is not
        // awaited; the card needs nothing back from the page.
        auto t = nav->pushNamed(m_purchase ? QStringLiteral("/purchase-detail") : QStringLiteral("/sale-detail"),
                                QVariantList{m_id});
        Q_UNUSED(t);
    }
}

// The narrow card leaves out the party as well as the serial number, SKU and tax columns.
SaleWidgetMobile::SaleWidgetMobile(const LedgerAioItemModel& m, const QString& label, const QColor& color, QWidget* parent)
    : QFrame(parent) {
    cardFrame(this, "saleCardMobile");
    auto* column = new QVBoxLayout(this);
    column->addWidget(text(QStringLiteral("Date: ") + dateText(m), this));
    column->addWidget(heading(m, label, color, this));
    auto* grid = new QGridLayout;
    addItemTable(grid, m, this, false);
    column->addLayout(grid);
    column->addWidget(total(m, this));
}

TransactionWidget::TransactionWidget(const LedgerAioItemModel& m, QWidget* parent) : QFrame(parent) {
    cardFrame(this, "transactionCard");
    fillVoucher(this, m, false);
}

TransactionWidgetMobile::TransactionWidgetMobile(const LedgerAioItemModel& m, QWidget* parent) : QFrame(parent) {
    cardFrame(this, "transactionCardMobile");
    fillVoucher(this, m, true);
}

}  // namespace kemora::ledger_aio
