/*
 * Builds the widgets that the document detail screens put together: bars, cards, label/value
 * lines, tables and the total block. The functions keep no state; each makes new widgets or
 * layouts and returns them without a parent, so the caller has to place them in a layout or widget
 * that takes ownership. Texts go through detailText, which keeps size, weight and colour in one
 * place. Object names set here serve both as lookup names and as style sheet selectors, so
 * renaming one may also drop its styling.
 */
#include "app/modules/sale_detail/widgets/detail_tables.h"

#include "app/data/models/transaction_model.h"
#include "app/helpers/theme_helper.h"
#include "app/session/session_state.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::sale_detail {

namespace {

// The value is read as alpha, red, green, blue, so the leading FF makes the colour fully opaque.
const QColor kTableOrange = QColor::fromRgba(0xFFF6761A);

}  // namespace

CustomText* detailText(const QString& t, double size, int weight, std::optional<QColor> color, Qt::Alignment align) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight, .align = align});
}

QWidget* detailHeading(const QString& t) {
    auto* h = detailText(t, 15, 600);
    h->setObjectName(QStringLiteral("heading"));
    return h;
}

// The frame takes over the layout and the widgets in it, so `content` must not already belong to
// another widget or layout. Its margins are overwritten here.
QWidget* detailCard(QLayout* content) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("detailCard"));
    // The #detailCard selector keeps the border off the widgets inside the card. HexArgb writes
    // the alpha into the colour name; the plain name would lose it and draw the line at full
    // strength.
    frame->setStyleSheet(QStringLiteral("#detailCard{border:1px solid %1;border-radius:10px;}").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    content->setContentsMargins(12, 10, 12, 10);
    frame->setLayout(content);
    return frame;
}

vouchers::LineDataWidget* detailLine(const QString& label, const QString& value, vouchers::LineDataOptions options) {
    auto* w = new vouchers::LineDataWidget(label, value, options);
    // The label is trimmed for the name only: "Account " is shown as given but found as
    // "line:Account".
    w->setObjectName(QStringLiteral("line:") + label.trimmed());
    return w;
}

QString localDateText(const std::optional<QDateTime>& d, const QString& format) { return d ? d->toLocalTime().toString(format) : QString(); }

QHBoxLayout* detailPageBar(const QString& title) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* heading = detailText(title, 18, 600);
    heading->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(heading);
    // The stretch takes the spare width, so buttons added afterwards end up at the right edge.
    bar->addStretch(1);
    return bar;
}

QWidget* detailActionMenu(const QStringList& labels, std::function<void(const QString&)> run) {
    QList<Action> actions;
    // Each action holds its own copy of the label and of `run`, because it is called long after
    // this function has returned. Actions are appended in label order, so the two lists match by
    // index.
    for (const QString& l : labels) actions << [run, l] { run(l); };
    auto* menu = new CustomPopMenuButton(labels, actions);
    menu->setObjectName(QStringLiteral("actionMenu"));
    return menu;
}

QHBoxLayout* detailMobileBar(const QString& title, std::function<void()> reload, std::function<void()> openSheet, IconKind sheetIcon) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* heading = detailText(title, 16, 600);
    heading->setObjectName(QStringLiteral("detailTitle"));
    // Stretch 1 gives the title the spare width and pushes the two buttons to the right.
    bar->addWidget(heading, 1);
    auto* refresh = new RefreshButtonMobile(std::move(reload));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* actions = new FilterButtonMobile(std::move(openSheet), sheetIcon);
    actions->setObjectName(QStringLiteral("actionSheetButton"));
    bar->addWidget(actions);
    return bar;
}

QWidget* detailSheetTile(const QString& label, IconKind icon, std::function<void()> run) {
    // Decided once, from the start of the label and with case: "Export PDF" keeps the sheet,
    // "Print" or "export" closes it. Rewording a label can therefore change what its entry does.
    const bool keepsSheet = label.startsWith(QLatin1String("Export"));
    auto* tile = new MobileBottomSheetOptionTile(label, icon, [keepsSheet, run = std::move(run)] {
        // Going back comes first: if `run` opened a page before it, the step back would close that
        // page and not the sheet.
        if (!keepsSheet) navigatorBack();
        run();
    });
    tile->setObjectName(QStringLiteral("sheetEntry"));
    return tile;
}

QString paymentAccountText(const TransactionModel& t) {
    // A missing account or name leaves its side blank while the arrow stays: a payment from Cash
    // with no target reads "Cash -> ".
    return (t.from ? t.from->name.value_or(QString()) : QString()) + QStringLiteral(" -> ") + (t.to ? t.to->name.value_or(QString()) : QString());
}

// Each block takes two grid rows, its headers and then its values, so two blocks fill rows 0 to 3.
// Headers and values are laid out by separate loops and may differ in number.
QWidget* threeColumnTable(const QString& title, const QList<QPair<QStringList, QList<QWidget*>>>& blocks, bool scopedCellBorder) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("table:") + title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = detailText(title, 15, 600);
    heading->setObjectName(QStringLiteral("heading"));
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    // Without spacing the borders of neighbouring cells touch and read as table lines.
    grid->setSpacing(0);
    int row = 0;
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    for (const auto& [headers, values] : blocks) {
        for (int i = 0; i < headers.size(); ++i) {
            auto* h = detailText(headers.at(i), 11, 600, std::nullopt, Qt::AlignCenter);
            h->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;padding:5px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb), border));
            grid->addWidget(h, row, i);
        }
        for (int i = 0; i < values.size(); ++i) {
            auto* holder = new QWidget;
            if (scopedCellBorder) {
                holder->setObjectName(QStringLiteral("tableCell"));
                // Asks Qt to paint the style sheet's box on this plain widget.
                holder->setAttribute(Qt::WA_StyledBackground);
                holder->setStyleSheet(QStringLiteral("#tableCell{border:1px solid %1;}").arg(border));
            } else {
                holder->setStyleSheet(QStringLiteral("border:1px solid %1;").arg(border));
            }
            auto* l = new QHBoxLayout(holder);
            l->setContentsMargins(5, 5, 5, 5);
            // The holder goes into the grid even for a null value, so the empty cell keeps its
            // border.
            if (values.at(i)) l->addWidget(values.at(i), 0, Qt::AlignCenter);
            grid->addWidget(holder, row + 1, i);
        }
        row += 2;
    }
    // The stretch is set for three columns whatever the blocks hold, so a block with two headers
    // still leaves room for the third.
    for (int i = 0; i < 3; ++i) grid->setColumnStretch(i, 1);
    column->addLayout(grid);
    return box;
}

QWidget* paymentLinesTable(const QList<TransactionModel>& lines, int decimals, const QList<int>& stretches) {
    auto* payments = new QGridLayout;
    payments->setSpacing(0);
    const QStringList heads{QStringLiteral("Date"), QStringLiteral("Transaction NO"), QStringLiteral("Account "), QStringLiteral("Amount")};
    for (int i = 0; i < 4; ++i) {
        auto* h = detailText(heads.at(i), 11, 600);
        h->setStyleSheet(QStringLiteral("background:%1;padding:6px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
        payments->addWidget(h, 0, i);
        // A list shorter than four is filled up with 1: {2, 3} gives the stretches 2, 3, 1, 1.
        payments->setColumnStretch(i, stretches.value(i, 1));
    }
    // Row 0 holds the headings, so the lines start at 1.
    int row = 1;
    for (const TransactionModel& t : lines) {
        // AP switches hh to the 12-hour clock: 15:05 local time shows as "03:05 PM". A line
        // without a date gets an empty text, which keeps the columns aligned.
        payments->addWidget(detailText(t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm AP")) : QString()), row, 0);
        payments->addWidget(detailText(t.transactionNo.value_or(QString()), 12, 500, kTableOrange), row, 1);
        auto* account = new QVBoxLayout;
        account->addWidget(detailText(paymentAccountText(t)));
        account->addWidget(detailText(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55)));
        payments->addLayout(account, row, 2);
        // A missing amount is shown as zero: "0.00" with two decimals.
        payments->addWidget(detailText(QString::number(t.amount.value_or(0), 'f', decimals)), row, 3);
        ++row;
    }
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("paymentTable"));
    holder->setLayout(payments);
    return holder;
}

QWidget* productTotalBlock(int lines, const QString& amount, int width, const QColor& tone) {
    // There may be no session; the symbol is then empty and the amounts are still shown.
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("productTotal"));
    box->setFixedWidth(width);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 6, 0, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(detailText(QStringLiteral("Product Total (") + QString::number(lines) + QStringLiteral(" item )"), 12, 500), 1);
    first->addWidget(detailText(amount, 12, 500, std::nullopt, Qt::AlignRight | Qt::AlignVCenter));
    col->addLayout(first);
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    col->addWidget(rule);
    auto* second = new QHBoxLayout;
    second->addWidget(detailText(QStringLiteral("Total Amount"), 13, 600), 1);
    // `amount` arrives already formatted and is the same text in both rows; nothing is added up
    // here.
    auto* total = detailText(symbol + QLatin1Char(' ') + amount, 13, 600, tone, Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(QStringLiteral("grandTotal"));
    second->addWidget(total);
    col->addLayout(second);
    return box;
}

}  // namespace kemora::sale_detail
