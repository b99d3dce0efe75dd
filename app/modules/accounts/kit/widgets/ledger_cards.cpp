/*
 * Builds each ledger card completely in its constructor from the record passed in: a framed column
 * of labels, then either the item lines and a total or the voucher's label and value pairs. The
 * large document card and the stock journal card fill a loose grid with labels first and then hand
 * it to a shared function that boxes, colours and aligns it, so the cells must exist before that
 * call. The small document card leaves its lines to a data grid. Missing optional fields become
 * empty text or zero, so a partial record still gives a card. A built card is not refreshed; a
 * changed record needs a new one.
 */
#include "app/modules/accounts/kit/widgets/ledger_cards.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/ledger_common.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/data_grid/data_grid.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kemora::accounts_kit {

namespace {

// Always two decimals, with no digit grouping and no currency sign: 1234.5 gives "1234.50".
QString money(double v) {
    return QString::number(v, 'f', 2);
}

// The day is the one in the machine's time zone, so a late UTC time can show the next day's date;
// a record without a date gives empty text.
QString dateText(const LedgerAioItemModel& m) {
    return m.date ? m.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A missing party and a party without a name both give empty text, so callers can't tell them
// apart.
QString partyName(const Box<ledger_aio_item_model::From>& party) {
    return party ? party->name.value_or(QString()) : QString();
}

QLabel* text(const QString& t, QWidget* parent, const QString& style = {}) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    if (!style.isEmpty()) l->setStyleSheet(style);
    return l;
}

// A card with a bar of `bar` pixels in `color` along its left edge.
void cardFrame(QFrame* card, const char* name, const QColor& color = QColor(128, 128, 128), int bar = 1) {
    // The style sheet below selects by this object name. That keeps the border on the card itself;
    // a selector by class would also reach frames nested inside it.
    card->setObjectName(QLatin1String(name));
    card->setFrameShape(QFrame::StyledPanel);
    // The left border comes after the general one and so overrides it on that side. The colour is
    // written as #rrggbb, which drops any alpha it had.
    card->setStyleSheet(
        QStringLiteral(
            "#%1 { border: 1px solid rgba(128,128,128,90); border-left: %2px solid %3; border-radius: 8px; }")
            .arg(QLatin1String(name))
            .arg(bar)
            .arg(color.name()));
}

const QColor kCardOrange = QColor::fromRgba(0xFFF6761A);
const QColor kCardGreen = QColor::fromRgba(0xFF3BCF88);

QLabel* heading(const LedgerAioItemModel& m, const QString& label, const QColor& color, QWidget* parent) {
    auto* h = text(documentHeading(m, label), parent,
                   QStringLiteral("color: %1; font-weight: 600; font-size: 15px;").arg(color.name()));
    h->setObjectName(QStringLiteral("heading"));
    return h;
}

// The item lines as rows of cells; `full`: with SKU and tax.
void addItemTable(QGridLayout* grid, const LedgerAioItemModel& m, QWidget* parent, bool full) {
    // The titles and the cells pushed for each line below are matched by position only, so a
    // column added to one must be added to the other at the same place.
    const QStringList titles =
        full ? QStringList{QStringLiteral("S/n"),     QStringLiteral("SKU"),   QStringLiteral("Item"),
                           QStringLiteral("Qty"),     QStringLiteral("Price"), QStringLiteral("Tax"),
                           QStringLiteral("Subtotal")}
             : QStringList{QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Price"),
                           QStringLiteral("Subtotal")};
    for (int c = 0; c < titles.size(); ++c)
        grid->addWidget(text(titles.at(c), parent, QStringLiteral("font-weight: 600;")), 0, c);
    // Row 0 holds the titles. The same counter is the grid row and the printed serial number, so
    // the first line is both row 1 and S/n 1.
    int row = 1;
    for (const ledger_aio_item_model::ItemLine& line : m.itemLines) {
        // A line without a quantity or price counts as 0 and still gets its row, with a subtotal
        // of 0.00.
        const double qty = line.quantity.value_or(0);
        const double price = line.price.value_or(0);
        QStringList cells;
        // The SKU with the sub-SKU beneath; the item with its note and attributes, each on a grey line.
        const QString grey = QStringLiteral("<br><span style='color:grey;font-size:12px'>%1</span>");
        // Text from the record is escaped before the grey markup is added, because this cell is
        // shown as HTML; the markup itself must stay unescaped.
        QString sku = line.sku.value_or(QString()).toHtmlEscaped();
        if (full && line.subSku && !line.subSku->isEmpty()) sku += grey.arg(line.subSku->toHtmlEscaped());
        QString item = line.name.value_or(QString()).toHtmlEscaped();
        if (full && line.sellLineNote && !line.sellLineNote->isEmpty())
            item += grey.arg(line.sellLineNote->toHtmlEscaped());
        if (full)
            for (const auto& v : line.variationData)
                item +=
                    grey.arg(QString(v.name.value_or(QString()) + QStringLiteral(": ") + v.value.value_or(QString()))
                                 .toHtmlEscaped());
        if (full) cells << QString::number(row) << sku;
        cells << item << (full ? money(qty) : QString::number(qty));
        cells << money(price);
        if (full) cells << money(line.tax.value_or(0));
        // Quantity times price; the tax cell is not added in. 2 at 10.50 with a tax of 1.00 shows
        // 21.00.
        cells << money(qty * price);
        // Column positions of the HTML cells: 1 and 2 behind the serial number in the full table,
        // 0 alone in the short one. They must move along with the cell order above.
        const int firstRich = full ? 1 : 0, lastRich = full ? 2 : 0;  // the SKU and item cells are escaped HTML
        for (int c = 0; c < cells.size(); ++c) {
            QLabel* cell = text(cells.at(c), parent);
            // Set explicitly because Qt's automatic detection looks for tags: an escaped name
            // without any, such as "A &amp; B", would otherwise be shown with its entity spelled
            // out.
            if (c >= firstRich && c <= lastRich) cell->setTextFormat(Qt::RichText);
            grid->addWidget(cell, row, c);
        }
        ++row;
    }
}

// The item table of a large card: the cells 1 apart on the border colour (thin lines between rows
// and columns) in a box with curved corners, the head row on the table-header colour, every cell
// centred but `leftColumn`; the columns take `ratio` of the width.
QFrame* boxedTable(QGridLayout* grid, const QList<int>& ratio, QWidget* parent, int leftColumn = -1) {
    // Expects a filled grid that has no parent widget yet, since the loop below styles only the
    // cells already in it.
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("itemTable"));
    // The header tint and the lines laid over the page colour, so that neither shows the box through.
    const QColor page = QApplication::palette().color(QPalette::Window);
    // Ordinary alpha blending, channel by channel: c * a + page * (1 - a). Grey 128 with alpha 90
    // over a white page gives 128 * 0.353 + 255 * 0.647, about 210, so the lines become #d2d2d2.
    const auto over = [&page](const QColor& c) {
        const double a = c.alphaF();
        return QColor::fromRgbF(c.redF() * a + page.redF() * (1 - a), c.greenF() * a + page.greenF() * (1 - a),
                                c.blueF() * a + page.blueF() * (1 - a));
    };
    // The box's background is the line colour and the labels cover it, so the lines are simply the
    // gaps between cells. The colours are fixed as text here, so a later palette change does not
    // reach a table already built.
    box->setStyleSheet(
        QStringLiteral("#itemTable { background: %1; border: 1px solid %1; border-radius: 6px; }"
                       "#itemTable QLabel { background: %2; padding: 4px; }"
                       "#itemTable QLabel[head=\"true\"] { background: %3; }")
            .arg(over(QColor(128, 128, 128, 90)).name(), page.name(), over(ThemeHelper::getTableHeaderColor()).name()));
    // The margin of 1 draws the outer line and the spacing of 1 the inner ones; with 0 the lines
    // between cells would vanish.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    for (int c = 0; c < ratio.size(); ++c) grid->setColumnStretch(c, ratio.at(c));
    // Items are indexed in the order they were added, so the row and column of each have to be
    // looked up.
    for (int i = 0; i < grid->count(); ++i) {
        auto* cell = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        if (!cell) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        // The default of -1 matches no column, which leaves every cell centred. The title above a
        // left-aligned column stays centred too.
        cell->setAlignment(column == leftColumn && row > 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // The style sheet's head="true" selector reads this property. It is set before the table
        // is first shown; Qt does not restyle a widget by itself when a property changes later.
        cell->setProperty("head", row == 0);
    }
    // The box takes ownership of the grid, and the labels, created as children of the card, become
    // children of the box. The "#itemTable QLabel" rules match them only through that.
    box->setLayout(grid);
    return box;
}

// Shows the record's own amount, not a sum over the item lines. It is right-aligned unless the
// caller changes that.
QLabel* total(const LedgerAioItemModel& m, QWidget* parent) {
    auto* t =
        text(QStringLiteral("Total: ") + money(m.amount.value_or(0)), parent, QStringLiteral("font-weight: 600;"));
    t->setObjectName(QStringLiteral("total"));
    t->setAlignment(Qt::AlignRight);
    return t;
}

// Shared body of both voucher cards: `small` stacks four label and value rows, otherwise four
// columns carry the labels above the values. Parties are compared by name, so two missing names
// also count as the same party and the receiver reads "-".
void fillVoucher(QFrame* card, const LedgerAioItemModel& m, bool small) {
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    top->addWidget(text(QStringLiteral("Date: ") + dateText(m), card));
    top->addStretch(1);
    top->addWidget(text(QStringLiteral("Balance: ") + money(m.balance.value_or(0)), card));
    column->addLayout(top);
    auto* title = text(QStringLiteral("VOUCHER #") + m.voucherNo.value_or(QString()), card,
                       QStringLiteral("font-weight: 600; font-size: 15px; color: %1;").arg(kCardOrange.name()));
    title->setObjectName(QStringLiteral("heading"));
    column->addWidget(title);
    if (m.description && !m.description->isEmpty()) column->addWidget(text(*m.description, card));
    // A record without the flag is treated as not credit. An amount of 250 reads "-250.00" in
    // orange for a credit and "+250.00" in green otherwise.
    const bool credit = m.isCredit.value_or(false);
    const QString sign = credit ? QStringLiteral("-") : QStringLiteral("+");
    auto* grid = new QGridLayout;
    // Labels and values are parallel lists, and the loop colours index 2 as the amount; keep both
    // orders and that index in step.
    const QStringList labels{QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Amount"),
                             QStringLiteral("Type")};
    // The same party on both sides reads "-" as the receiver.
    const QString to = partyName(m.to) == partyName(m.from) ? QStringLiteral("-") : partyName(m.to);
    const QStringList values{partyName(m.from), to, sign + money(m.amount.value_or(0)),
                             m.refType.value_or(QString()).toUpper()};
    for (int i = 0; i < labels.size(); ++i) {
        const int r = small ? i : 0;
        const int c = small ? 0 : i;
        if (small) {
            grid->addWidget(text(labels.at(i) + QStringLiteral(": "), card, QStringLiteral("font-weight: 600;")), r, 0);
            QLabel* v =
                text(values.at(i), card,
                     i == 2 ? QStringLiteral("color: %1;").arg((credit ? kCardOrange : kCardGreen).name()) : QString());
            v->setObjectName(QStringLiteral("value_") + labels.at(i));
            grid->addWidget(v, r, 1);
        } else {
            grid->addWidget(text(labels.at(i), card, QStringLiteral("font-weight: 600;")), 0, c);
            QLabel* v =
                text(values.at(i), card,
                     i == 2 ? QStringLiteral("color: %1;").arg((credit ? kCardOrange : kCardGreen).name()) : QString());
            v->setObjectName(QStringLiteral("value_") + labels.at(i));
            grid->addWidget(v, 1, c);
        }
    }
    column->addLayout(grid);
}

}  // namespace

// The test ignores case and accepts "return" anywhere in the reference type: label "SALE", type
// "Sale_Return" and voucher 12 give "SALE RETURN #12". Without a voucher number the text ends in
// "#".
QString documentHeading(const LedgerAioItemModel& model, const QString& label) {
    const bool isReturn = model.refType.value_or(QString()).toLower().contains(QStringLiteral("return"));
    return label + QStringLiteral(" ") + (isReturn ? QStringLiteral("RETURN ") : QString()) + QStringLiteral("#") +
           model.voucherNo.value_or(QString());
}

// Copies the id and the kind because a click comes long after construction and the record itself
// is not kept. Only the exact type "purchase" counts as a purchase; a missing type is handled as a
// sale.
SaleWidget::SaleWidget(const LedgerAioItemModel& m, const QString& label, const QColor& color, QWidget* parent)
    : QFrame(parent),
      m_id(m.id.value_or(QString())),
      m_purchase(m.type.value_or(QString()) == QStringLiteral("purchase")) {
    cardFrame(this, "saleCard", color, 5);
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
    // One share per column of the full table, 18 in all, so the item column gets about 7/18 of the
    // width.
    column->addWidget(boxedTable(grid, {1, 2, 7, 2, 2, 2, 2}, this));
    auto* sum = total(m, this);
    sum->setAlignment(Qt::AlignCenter);
    column->addWidget(sum);
}

void SaleWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The button must be released inside the card, so pressing and then dragging off it cancels
    // the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // Without a navigator the click does nothing.
    if (Navigator* nav = Navigator::instance()) {
        auto t = nav->pushNamed(m_purchase ? QStringLiteral("/purchase-detail") : QStringLiteral("/sale-detail"),
                                QVariantList{m_id});
        Q_UNUSED(t);
    }
}

SaleWidgetMobile::SaleWidgetMobile(const LedgerAioItemModel& m, const QString& label, const QColor& color,
                                   QWidget* parent)
    : QFrame(parent) {
    cardFrame(this, "saleCardMobile", color, 4);
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(text(QStringLiteral("Date: ") + dateText(m), this));
    top->addStretch(1);
    top->addWidget(text(QStringLiteral("To: ") + partyName(m.to), this));
    column->addLayout(top);
    column->addWidget(heading(m, label, color, this));
    // The item grid: the all-in-one ledger's columns and row builder (the same without its screen,
    // as in the search results).
    // The window shares made to fit the card, which is narrower than the window.
    QList<GridColumn> columns = ledgerAioItemColumns();
    // Changes the local column list in place, so it has to run before the list is given to the
    // grid and the row builder, which both use the adjusted columns.
    fitPercentWidths(columns, 80);
    auto* items = new DataGrid(columns, {.style = {.borderRadius = 6, .isScaleMode = true}}, this);
    items->setObjectName(QStringLiteral("itemGrid"));
    items->setRows(ledgerAioItemRows(columns, m.itemLines));
    // A fixed height of 50 plus 50 per line shows the grid at full length inside the card: 3 lines
    // give 200, none gives 50.
    items->setFixedHeight(int(50 + 50 * m.itemLines.size()));
    column->addWidget(items);
    column->addWidget(total(m, this));
}

TransactionWidget::TransactionWidget(const LedgerAioItemModel& m, QWidget* parent) : QFrame(parent) {
    cardFrame(this, "transactionCard", kCardOrange, 8);
    fillVoucher(this, m, false);
}

TransactionWidgetMobile::TransactionWidgetMobile(const LedgerAioItemModel& m, QWidget* parent) : QFrame(parent) {
    cardFrame(this, "transactionCardMobile", kCardOrange, 5);
    fillVoucher(this, m, true);
}

// `color` affects only the heading; the frame stays purple, and an invalid colour makes the
// heading purple as well.
StockJournalWidget::StockJournalWidget(const LedgerAioItemModel& m, const QColor& color, QWidget* parent)
    : QFrame(parent) {
    const QColor purple = QColor::fromRgba(0xFF6C63FF);
    cardFrame(this, "stockJournalCard", purple, 5);
    auto* column = new QVBoxLayout(this);
    column->addWidget(text(QStringLiteral("Date: ") + dateText(m), this));
    column->addWidget(heading(m, QStringLiteral("STOCK JOURNAL"), color.isValid() ? color : purple, this));
    auto* parties = new QHBoxLayout;
    parties->addStretch(1);
    parties->addWidget(
        text(QStringLiteral("<span style='color:grey'>From: </span><b>%1</b>").arg(partyName(m.from).toHtmlEscaped()),
             this));
    auto* bar = new QFrame(this);
    bar->setFrameShape(QFrame::VLine);
    parties->addWidget(bar);
    parties->addWidget(text(
        QStringLiteral("<span style='color:grey'>To: </span><b>%1</b>").arg(partyName(m.to).toHtmlEscaped()), this));
    parties->addStretch(1);
    column->addLayout(parties);
    auto* grid = new QGridLayout;
    const QStringList titles{QStringLiteral("S/n"), QStringLiteral("SKU"),   QStringLiteral("Item"),
                             QStringLiteral("Qty"), QStringLiteral("Price"), QStringLiteral("Subtotal")};
    for (int c = 0; c < titles.size(); ++c)
        grid->addWidget(text(titles.at(c), this, QStringLiteral("font-weight: 600;")), 0, c);
    int row = 1;
    for (const ledger_aio_item_model::ItemLine& line : m.itemLines) {
        const double qty = line.quantity.value_or(0), price = line.price.value_or(0);
        // The line's kind as a tag: red for consumed lines, green otherwise.
        QString item;
        // Lines without a kind get no tag. "Consumed" in any case gives #eb6363 text on
        // rgba(235,99,99,51), the same colour at a fifth of full opacity. The kind is filled in
        // last, so a percent sign in it can't be taken for a placeholder.
        if (const QString kind = line.type.value_or(QString()); !kind.isEmpty()) {
            const QColor tag =
                kind.toLower().contains(QStringLiteral("consumed")) ? QColor::fromRgba(0xFFEB6363) : kCardGreen;
            item += QStringLiteral("<span style='color:%1;background:rgba(%2,%3,%4,51)'>&nbsp;%5&nbsp;</span> ")
                        .arg(tag.name())
                        .arg(tag.red())
                        .arg(tag.green())
                        .arg(tag.blue())
                        .arg(kind.toHtmlEscaped());
        }
        item += line.name.value_or(QString()).toHtmlEscaped();
        if (line.sellLineNote && !line.sellLineNote->isEmpty())
            item += QStringLiteral("<br><span style='color:grey'>%1</span>").arg(line.sellLineNote->toHtmlEscaped());
        // Name and value go into a single arg call, which replaces both at once; with chained
        // calls a "%2" inside the name would be replaced by the value.
        for (const auto& v : line.variationData)
            item += QStringLiteral("<br><span style='color:grey'>%1: %2</span>")
                        .arg(v.name.value_or(QString()).toHtmlEscaped(), v.value.value_or(QString()).toHtmlEscaped());
        // Six cells in the order of the titles above; the subtotal is again quantity times price.
        const QStringList cells{QString::number(row), line.sku.value_or(QString()), item, money(qty), money(price),
                                money(qty * price)};
        for (int c = 0; c < cells.size(); ++c) grid->addWidget(text(cells.at(c), this), row, c);
        ++row;
    }
    // Six shares for six columns. Column 2, the item, is left-aligned because its tag, note and
    // attributes run over several lines.
    column->addWidget(boxedTable(grid, {1, 2, 7, 2, 2, 2}, this, 2));
    auto* sum = total(m, this);
    sum->setAlignment(Qt::AlignCenter);
    column->addWidget(sum);
}

}  // namespace kemora::accounts_kit
