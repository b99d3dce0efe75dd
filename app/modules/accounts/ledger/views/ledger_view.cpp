/*
 * Builds the account ledger screen in a wide and a small layout over one shared LedgerController.
 * Widgets hold no ledger data of their own: they read the controller's observable values,
 * subscribe to them and redraw on change, while clicks go back as controller calls. The wide
 * layout keeps both tables alive in a stack and switches with ledgerFormat; the small one rebuilds
 * its cards, totals and page bar on each change. Callbacks hold the controller and widgets through
 * QPointer and check them first, since either can be gone when a callback runs.
 */
#include "app/modules/accounts/ledger/views/ledger_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/ledger_view_parts.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kemora::ledger {

namespace {

// Colours are 0xAARRGGBB with full alpha. They become QColor through fromRgba, and name() then
// writes them as "#rrggbb" for the style sheets.
constexpr QRgb kGreen = 0xFF3BCF88;
constexpr QRgb kOrange = 0xFFF6761A;
constexpr QRgb kRed = 0xFFEB6363;

// Both screen builders use the result at once, so a LedgerController has to be registered before
// either of them runs.
LedgerController* controller() {
    return Registry::instance().find<LedgerController>();
}

// Fixed notation with two decimals, no digit grouping and no exponent, however large the amount:
// 1234.5 gives "1234.50" and 12345678.9 gives "12345678.90".
QString money(double v) {
    return QString::number(v, 'f', 2);
}

// Folds a missing value into an empty string, so callers test both cases with one isEmpty(). A
// non-empty result also proves that the optional holds a value, which is what makes the later
// dereferences such as *a.phone valid.
QString orEmpty(const std::optional<QString>& s) {
    return s.value_or(QString());
}

// A missing group, a group without a name and an empty name all end as "Group: N/A".
QString groupText(const AccountModel& a) {
    const QString name = a.group ? a.group->name.value_or(QString()) : QString();
    return QStringLiteral("Group: ") + (name.isEmpty() ? QStringLiteral("N/A") : name);
}

// "Kerala, (32), India": the state, its code and the country, each only when present.
QString stateLine(const AccountModel& a) {
    // Without an address there is nothing to dereference below, and the line stays empty.
    if (!a.address) return QString();
    const auto& ad = *a.address;
    QString out = orEmpty(ad.state);
    // The separator belongs to the part it precedes, so a missing part leaves no stray comma:
    // state "Kerala" with code "32" and no country gives "Kerala, (32)".
    if (!orEmpty(ad.stateCode).isEmpty()) out += QStringLiteral(", (") + *ad.stateCode + QLatin1Char(')');
    if (!orEmpty(ad.country).isEmpty()) out += QStringLiteral(", ") + *ad.country;
    return out;
}

// Reads both date fields afresh at each call, so a subscriber of periodSignal gets the new period
// simply by calling it again.
QString periodLine(const LedgerController* c) {
    return accounts_kit::ledgerPeriodText(c->fromDateController.text.value(), c->toDateController.text.value());
}

// White text on a rounded patch of the given colour. The object name comes from the caller because
// the same chip serves the current and the opening balance, in the panel and in the sheet.
QWidget* chip(const QString& text, QRgb color, const QString& name) {
    auto* label =
        new CustomText(text, {.size = 12, .color = QColor(Qt::white), .weight = 500, .align = Qt::AlignCenter});
    label->setObjectName(name);
    label->setStyleSheet(
        QStringLiteral("background:%1;border-radius:6px;padding:2px 8px;").arg(QColor::fromRgba(color).name()));
    return label;
}

// Strictly above zero is green; a zero balance, and so a missing one that callers turn into 0, is
// orange like a negative one.
QRgb balanceChipColor(double balance) {
    return balance > 0 ? kGreen : kOrange;
}

// Choosing a period stores it in the controller but loads nothing; the entries change when the
// user presses the search button beside it, which calls getTransactions().
QWidget* periodPicker(LedgerController* c) {
    QPointer<LedgerController> self(c);
    return accounts_kit::ledgerPeriodPicker(QStringLiteral("ledgerPeriod"),
                                            [self](const QString& start, const QString& end) {
                                                if (!self) return;
                                                self->fromDateController.setText(start);
                                                self->toDateController.setText(end);
                                                // Must follow both setText calls: the labels redraw
                                                // from the two fields on this signal, and an earlier
                                                // refresh would show the new start with the old end.
                                                self->periodSignal.refresh();
                                            });
}

// Shows the period at once and rewrites it on periodSignal, so it follows a periodPicker placed in
// the same panel or sheet without knowing about it.
QWidget* periodLabel(LedgerController* c, double size) {
    auto* label = new CustomText(periodLine(c), {.size = size, .color = QColor(Qt::gray)});
    label->setObjectName(QStringLiteral("periodLine"));
    QPointer<LedgerController> self(c);
    QPointer<CustomText> l(label);
    c->periodSignal.subscribe(label, [self, l] {
        if (self && l) l->setText(periodLine(self));
    });
    return label;
}

// An expandable panel: a header (icon and title) over its content; the ledger keeps both panels
// open or closed together through `panelsExpanded`.
QWidget* expandablePanel(const QString& title, IconKind icon, QWidget* content, LedgerController* c,
                         const QString& name) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 6, 10, 6);
    auto* header = new QPushButton(makeIcon(icon, inkColor(), 16), title);
    header->setObjectName(name + QStringLiteral("Header"));
    header->setFlat(true);
    header->setStyleSheet(QStringLiteral("text-align:left;font-weight:500;"));
    column->addWidget(header);
    column->addWidget(content);
    QPointer<LedgerController> self(c);
    QPointer<QWidget> body(content);
    // Visibility comes from tilesOpen alone. Both panels subscribe to the same value, so a click
    // on one header shows or hides the content of both.
    auto apply = [self, body] {
        if (self && body) body->setVisible(self->tilesOpen());
    };
    c->tilesOpen.subscribe(panel, apply);
    // Puts the new content into the current state right away, without waiting for the next change
    // of tilesOpen.
    apply();
    QObject::connect(header, &QPushButton::clicked, panel, [self] {
        if (!self) return;
        // tilesOpen flips first and panelsExpanded then copies the result. From closed, tilesOpen
        // goes from false to true and panelsExpanded becomes true; in the reverse order it would
        // take the state before the click.
        self->tilesOpen.set(!self->tilesOpen());
        self->panelsExpanded.set(self->tilesOpen());
    });
    return panel;
}

// Rebuilds the whole two by two grid whenever the account changes instead of updating labels: name
// and group at the top left, balances at the top right, address below left, contact below right.
QWidget* profileContent(LedgerController* c) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    QPointer<LedgerController> self(c);
    QPointer<QWidget> host(box);
    // The raw grid pointer is usable only because host is checked first: the grid is the box's
    // layout and is destroyed with it.
    auto fill = [self, host, grid] {
        if (!self || !host) return;
        // The previous contents have to leave before the new ones are added, because each fill
        // uses the same four cells and they would otherwise lie on top of each other.
        deleteLayoutRowsLater(grid);
        // A copy, so the cells are all built from one state of the account.
        const AccountModel a = self->accountModel.value();
        auto* who = new QVBoxLayout;
        who->addWidget(new CustomText(orEmpty(a.name), {.size = 18, .weight = 600}));
        who->addWidget(new CustomText(orEmpty(a.type), {.color = QColor(Qt::gray)}));
        auto* group = new CustomText(groupText(a));
        group->setObjectName(QStringLiteral("profileGroup"));
        who->addWidget(group);
        // The account icon stands before the name, type and group.
        auto* whoRow = new QHBoxLayout;
        auto* accountIcon = new QLabel;
        accountIcon->setObjectName(QStringLiteral("profileIcon"));
        accountIcon->setPixmap(iconPixmap(IconKind::user, inkColor(), 28, accountIcon->devicePixelRatioF()));
        whoRow->addWidget(accountIcon, 0, Qt::AlignTop);
        whoRow->addLayout(who, 1);
        // The grid cells take widgets here, so the nested layout gets a plain widget around it.
        // Until setLayout runs, the labels inside have no parent; installing the layout gives them
        // this one.
        auto* whoBox = new QWidget;
        whoBox->setLayout(whoRow);
        grid->addWidget(whoBox, 0, 0);
        auto* balances = new QGridLayout;
        balances->addWidget(new CustomText(QStringLiteral("Current Balance : ")), 0, 0);
        // A missing balance counts as 0, which prints "0.00" on orange.
        balances->addWidget(
            chip(money(a.balance.value_or(0)), balanceChipColor(a.balance.value_or(0)), QStringLiteral("balanceChip")),
            0, 1);
        balances->addWidget(new CustomText(QStringLiteral("Opening Balance : ")), 1, 0);
        balances->addWidget(chip(money(a.openingBalance.value_or(0)), kOrange, QStringLiteral("openingChip")), 1, 1);
        auto* balBox = new QWidget;
        balBox->setLayout(balances);
        grid->addWidget(balBox, 0, 1, Qt::AlignRight);
        auto* where = new QVBoxLayout;
        where->addWidget(new CustomText(QStringLiteral("Address:"), {.weight = 500}));
        where->addWidget(new CustomText(a.address ? orEmpty(a.address->address) : QString()));
        auto* state = new CustomText(stateLine(a));
        state->setObjectName(QStringLiteral("profileState"));
        where->addWidget(state);
        auto* whereBox = new QWidget;
        whereBox->setLayout(where);
        grid->addWidget(whereBox, 1, 0);
        // Phone and tax number each fall back to "N/A" when missing or empty, so the rows keep
        // their place whatever the account holds.
        auto* contact = new QVBoxLayout;
        auto* phone =
            new CustomText(orEmpty(a.phone).isEmpty() ? QStringLiteral(": N/A ") : QStringLiteral(" : ") + *a.phone);
        phone->setObjectName(QStringLiteral("profilePhone"));
        auto* phoneRow = new QHBoxLayout;
        auto* phoneIcon = new QLabel;
        phoneIcon->setObjectName(QStringLiteral("profilePhoneIcon"));
        phoneIcon->setPixmap(iconPixmap(IconKind::phone, inkColor(), 16, phoneIcon->devicePixelRatioF()));
        phoneRow->addWidget(phoneIcon);
        phoneRow->addWidget(phone);
        contact->addLayout(phoneRow);
        auto* tin = new CustomText(QStringLiteral("TIN No :") +
                                   (orEmpty(a.gstin).isEmpty() ? QStringLiteral("N/A") : *a.gstin));
        tin->setObjectName(QStringLiteral("profileTin"));
        contact->addWidget(tin);
        auto* contactBox = new QWidget;
        contactBox->setLayout(contact);
        grid->addWidget(contactBox, 1, 1, Qt::AlignRight);
    };
    // The subscription covers later changes and the direct call below it fills the box with the
    // account as it is now, which may still be empty.
    c->accountModel.subscribe(box, fill);
    fill();
    return box;
}

// Holds the period and the display option. Only the search button here asks for entries; the
// picker and the switch just store values in the controller.
QWidget* filterContent(LedgerController* c) {
    QPointer<LedgerController> self(c);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(new CustomText(QStringLiteral("Date:")));
    dateLine->addWidget(periodLabel(c, 12), 1);
    column->addLayout(dateLine);
    column->addWidget(periodPicker(c));
    auto* expandedLine = new QHBoxLayout;
    expandedLine->addWidget(new CustomText(QStringLiteral("Expanded")), 1);
    auto* toggle = new QCheckBox;
    toggle->setObjectName(QStringLiteral("expandedSwitch"));
    // Set before the signal is connected, so taking over the controller's value does not count as
    // a user's toggle and is not written back.
    toggle->setChecked(c->expanded());
    QObject::connect(toggle, &QCheckBox::toggled, box, [self](bool on) {
        if (self) self->expanded.set(on);
    });
    expandedLine->addWidget(toggle);
    column->addLayout(expandedLine);
    column->addWidget(accounts_kit::ledgerSearchButton([self] {
        if (self) fire(self->getTransactions());
    }));
    return box;
}

// One of the two format buttons. A click only calls setFormat(); the highlight is painted from
// ledgerFormat, so both buttons repaint from the same value and cannot disagree with it.
QWidget* formatTab(LedgerController* c, int format, const QString& label) {
    auto* tab = new QPushButton(label);
    tab->setObjectName(format == 0 ? QStringLiteral("formatF1") : QStringLiteral("formatF2"));
    tab->setFixedWidth(56);
    tab->setCursor(Qt::PointingHandCursor);
    QPointer<LedgerController> self(c);
    QPointer<QPushButton> t(tab);
    auto paint = [self, t, format] {
        if (!self || !t) return;
        // Compares "is F1" on both sides, so a non-zero ledgerFormat counts as F2, the same split
        // the table stack uses. With ledgerFormat 1, the F1 tab gets false == true and is off, the
        // F2 tab false == false and is on.
        const bool on = (self->ledgerFormat() == 0) == (format == 0);
        const QColor primary = ThemeHelper::primaryColor();
        // The background needs HexArgb because the plain name() drops the alpha, and the 10
        // percent tint would come out as the solid primary colour, hiding the text drawn in that
        // same colour.
        t->setStyleSheet(on ? QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-bottom:2px solid "
                                             "%1;padding:4px;font-weight:500;}")
                                  .arg(primary.name(), withOpacity(primary, 0.1).name(QColor::HexArgb))
                            : QStringLiteral("QPushButton{border:none;padding:4px;}"));
    };
    c->ledgerFormat.subscribe(tab, paint);
    paint();
    QObject::connect(tab, &QPushButton::clicked, tab, [self, format] {
        if (self) self->setFormat(format);
    });
    return tab;
}

// The entries under one format's columns, through one model for the table's life.
GridModel* entryRows(LedgerController* c, const QList<GridColumn>& columns,
                     GridRow (*row)(const QList<GridColumn>&, const TransactionModel&, qsizetype, const QString&)) {
    // Both tables draw on the controller's one transactions list and differ in their columns and
    // row function. The account id is read when a row is made, not when the model is, so rows
    // built after the account changes use the new id.
    QPointer<LedgerController> self(c);
    return recordRows(columns, c->transactions,
                      [self, row](const QList<GridColumn>& cols, const TransactionModel& t, qsizetype i) {
                          return row(cols, t, i, self ? self->accountId() : QString());
                      });
}

// The F1 table. A row tap goes to the controller, which the F2 table does not offer.
ListGrid* ledgerTable(LedgerController* c) {
    QPointer<LedgerController> self(c);
    GridModel* rows = entryRows(c, c->grid.tableColumns, &ledger_tables::rowF1);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 10},
                                                 .onRowTap =
                                                     [self](const GridRow& row) {
                                                         if (self) self->onTapTableRowHandler(row);
                                                     }},
                                        .rows = rows});
    // The model has to exist before the grid that receives it, so it gets its owner only now; from
    // here it is deleted together with the list.
    rows->setParent(list);
    list->setObjectName(QStringLiteral("LedgerTable"));
    // The balance footer follows the account's details, whenever they come.
    QPointer<ListGrid> shown(list);
    c->accountModel.subscribe(list, [shown] {
        if (shown && shown->grid()) shown->grid()->refreshFooters();
    });
    return list;
}

// The F2 table: same entries and paging variant, but neither a tap handler nor a footer that
// follows the account.
ListGrid* ledgerTableF2(LedgerController* c) {
    GridModel* rows = entryRows(c, c->gridF2.tableColumns, &ledger_tables::rowF2);
    auto* list = new ListGrid(
        c->gridF2, {.variant = ListGridVariant::localPaging, .grid = {.style = {.borderRadius = 10}}, .rows = rows});
    rows->setParent(list);
    list->setObjectName(QStringLiteral("LedgerTableF2"));
    return list;
}

// ---- small view ---------------------------------------------------------------------------------

QWidget* entryCard(LedgerController* c, const TransactionModel& t, int windowWidth) {
    const bool credit = c->isTypeCredit(t), debit = c->isTypeDebit(t);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("ledgerEntryCard"));
    // Credit is tested first and wins if both were true. An entry on neither side is marked
    // "none", gets no indent and shows a balance line without an amount line.
    holder->setProperty("side", credit  ? QStringLiteral("credit")
                                : debit ? QStringLiteral("debit")
                                        : QStringLiteral("none"));
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // A tenth of the width stays free on one side: at 400 pixels a credit starts 40 in from the
    // left, and a debit ends 40 before the right edge.
    const int indent = windowWidth / 10;
    if (credit) row->addSpacing(indent);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("entryCardFrame"));
    // The id selector keeps the border on the frame itself; a bare rule would pass down to the
    // labels inside. Credits are red, and everything else is green, including an entry on neither
    // side.
    card->setStyleSheet(QStringLiteral("#entryCardFrame{border:1px solid %1;border-radius:8px;}")
                            .arg(QColor::fromRgba(credit ? kRed : kGreen).name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 8, 10, 8);
    auto* top = new QHBoxLayout;
    top->addWidget(new CustomText(QStringLiteral("Id : ") + orEmpty(t.transactionNo), {.weight = 500}), 1);
    // The day is the local one, so an entry at 20:00 UTC shows the next day's date where local
    // time is five hours ahead. Without a date the label is blank.
    top->addWidget(new CustomText(t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()));
    column->addLayout(top);
    column->addWidget(new CustomText(QStringLiteral("Description"), {.size = 12, .color = QColor(Qt::gray)}));
    // The description is free text of any length, so it wraps and the card grows with it.
    auto* desc = new CustomText(orEmpty(t.description), {.isOverflow = false});
    desc->setWordWrap(true);
    column->addWidget(desc);
    if (!orEmpty(t.narration).isEmpty())
        column->addWidget(new CustomText(QLatin1Char('(') + *t.narration + QLatin1Char(')'),
                                         {.color = ThemeHelper::primaryColor(), .align = Qt::AlignCenter}));
    // Adds one label and value row to the card; without a colour the value keeps the text's
    // default.
    auto line = [column](const QString& label, const QString& value, std::optional<QColor> color) {
        auto* l = new QHBoxLayout;
        l->addWidget(new CustomText(label), 1);
        l->addWidget(new CustomText(value, {.color = color, .weight = 500}));
        column->addLayout(l);
    };
    if (credit) line(QStringLiteral("Credit:"), money(t.amount.value_or(0)), QColor::fromRgba(kRed));
    if (debit) line(QStringLiteral("Debit"), money(t.amount.value_or(0)), QColor::fromRgba(kGreen));
    line(QStringLiteral("Balance"), money(t.balance.value_or(0)), std::nullopt);
    row->addWidget(card, 1);
    if (debit) row->addSpacing(indent);
    return holder;
}

// The credit and debit totals come from the controller, while the balance and opening figures come
// from the account. Nothing here subscribes: the small view builds a new box at each redraw.
QWidget* totalsBox(LedgerController* c) {
    // Two equal columns with lines between the rows and the columns: the cells stand 1 apart on a
    // box filled with the line colour.
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("ledgerTotals"));
    box->setStyleSheet(
        QStringLiteral("#ledgerTotals { background: %1; } #ledgerTotalsCell { background: %2; }")
            .arg(ThemeHelper::getCommenBorderColor().name(), QApplication::palette().color(QPalette::Window).name()));
    auto* grid = new QGridLayout(box);
    // The 1 pixel margin draws the outer border and the 1 pixel spacing the inner lines, both
    // being the box's own background showing through.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    const AccountModel a = c->accountModel.value();
    // Each cell paints the window colour over the box; an unpainted cell would show the line
    // colour across its whole area.
    const auto cell = [](QWidget* content) {
        auto* w = new QFrame;
        w->setObjectName(QStringLiteral("ledgerTotalsCell"));
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(6, 6, 6, 6);
        l->addWidget(content);
        return w;
    };
    const auto add = [grid, cell](int r, const QString& label, QWidget* value) {
        grid->addWidget(cell(new CustomText(label, {.align = Qt::AlignCenter})), r, 0);
        grid->addWidget(cell(value), r, 1);
    };
    add(0, QStringLiteral("Total Credit Value"),
        new CustomText(money(c->totalCreditValue()), {.align = Qt::AlignCenter}));
    add(1, QStringLiteral("Total Debit Value"),
        new CustomText(money(c->totalDebititValue()), {.color = QColor::fromRgba(kOrange), .align = Qt::AlignCenter}));
    auto* balance = new QWidget;
    auto* bl = new QHBoxLayout(balance);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addStretch(1);
    bl->addWidget(new CustomText(money(a.balance.value_or(0))));
    bl->addWidget(new CustomText(QStringLiteral("(Opening:") + money(a.openingBalance.value_or(0)) + QLatin1Char(')'),
                                 {.color = QColor::fromRgba(kOrange)}));
    bl->addStretch(1);
    add(2, QStringLiteral("Balance"), balance);
    return box;
}

// The step buttons only move the controller's page. The change of mobilePage makes the small view
// redraw, and that builds a new bar with the new label.
QWidget* pageNavigation(LedgerController* c) {
    QPointer<LedgerController> self(c);
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    QWidget* prev = accounts_kit::ledgerPageStepButton(false, [self] {
        if (self) self->prevPageHandler();
    });
    auto* label =
        new CustomText(QStringLiteral("%1 / %2").arg(c->mobilePage() + 1).arg(c->allPages() + 1), {.weight = 500});
    label->setObjectName(QStringLiteral("pageLabel"));
    QWidget* next = accounts_kit::ledgerPageStepButton(true, [self] {
        if (self) self->nextPageHandler();
    });
    row->addStretch(1);
    row->addWidget(prev);
    row->addWidget(label);
    row->addWidget(next);
    row->addStretch(1);
    return bar;
}

void openDetailsSheet(LedgerController* c) {
    // The sheet works on a copy taken at opening, so it does not depend on the controller and does
    // not change if the account is reloaded while it is open.
    const AccountModel a = c->accountModel.value();
    customBottomSheetMobile([a] {
        QList<QWidget*> out;
        out << new CustomText(orEmpty(a.name), {.size = 16, .weight = 600})
            << new CustomText(orEmpty(a.type), {.color = QColor(Qt::gray)}) << new CustomText(groupText(a));
        auto pair = [](const QString& label, QWidget* value) {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(new CustomText(label), 1);
            l->addWidget(value);
            return w;
        };
        out << pair(QStringLiteral("Current Balance : "),
                    chip(money(a.balance.value_or(0)), balanceChipColor(a.balance.value_or(0)),
                         QStringLiteral("sheetBalanceChip")));
        out << pair(QStringLiteral("Opening Balance : "),
                    chip(money(a.openingBalance.value_or(0)), kOrange, QStringLiteral("sheetOpeningChip")));
        out << pair(QStringLiteral("Phone Number : "),
                    new CustomText(orEmpty(a.phone).isEmpty() ? QStringLiteral(": N/A ") : *a.phone));
        out << pair(QStringLiteral("GST No : "),
                    new CustomText(orEmpty(a.gstin).isEmpty() ? QStringLiteral("N/A") : *a.gstin));
        out << new CustomText(QStringLiteral("Address:"), {.weight = 500})
            << new CustomText(a.address ? orEmpty(a.address->address) : QString()) << new CustomText(stateLine(a));
        return out;
    });
}

// The small view's counterpart of the filter panel. The label under the picker follows it through
// periodSignal, so a choice is visible before any search.
void openPeriodSheet(LedgerController* c) {
    QPointer<LedgerController> self(c);
    customBottomSheetMobile([self] {
        QList<QWidget*> out;
        // With the controller gone the sheet gets no widgets, as the picker and label below would
        // dereference it.
        if (!self) return out;
        out << new CustomText(QStringLiteral("Select Date"), {.weight = 500}) << periodPicker(self)
            << periodLabel(self, 13);
        out << accounts_kit::ledgerSheetButtons({.resetColor = QColor::fromRgba(kOrange),
                                                 .resetInk = QColor(Qt::white),
                                                 .onReset =
                                                     [self] {
                                                         // Reset goes through searchHandler(true), whereas
                                                         // search loads with the period as it is chosen.
                                                         if (self) fire(self->searchHandler(true));
                                                     },
                                                 .onSearch =
                                                     [self] {
                                                         if (self) fire(self->getTransactions());
                                                     }});
        return out;
    });
}

}  // namespace

// Arranges title bar, panels and tables from top to bottom; the tables take the height that is
// left.
QWidget* ledgerLargescreenView() {
    LedgerController* c = controller();
    QPointer<LedgerController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LedgerLargescreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    auto* title =
        new CustomText(orEmpty(c->accountModel.value().name) + QStringLiteral(" Ledger"), {.size = 16, .weight = 600});
    title->setObjectName(QStringLiteral("ledgerTitle"));
    QPointer<CustomText> t(title);
    // The account's details can arrive after the screen is built, so the title is written again
    // when they do.
    c->accountModel.subscribe(title, [self, t] {
        if (self && t) t->setText(orEmpty(self->accountModel.value().name) + QStringLiteral(" Ledger"));
    });
    bar->addWidget(title);
    bar->addSpacing(12);
    bar->addWidget(formatTab(c, 0, QStringLiteral("F1")));
    bar->addWidget(formatTab(c, 1, QStringLiteral("F2")));
    bar->addStretch(1);
    auto* refresh = new RefreshButton(
        [self] {
            // Refresh here calls getData(), while the filter's search button calls
            // getTransactions().
            if (self) self->getData();
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    QWidget* print = accounts_kit::ledgerPrintButton([self] {
        if (self) fire(self->printHandler());
    });
    auto* pdf = new PdfButton([self] {
        if (self) fire(self->exportToPdf());
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton([self] {
        if (self) fire(self->exportToCsv());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    // The casts give the braced list one element type, without which the loop does not compile.
    // The list's order is the order on the bar.
    for (QWidget* w : {static_cast<QWidget*>(refresh), print, static_cast<QWidget*>(pdf), static_cast<QWidget*>(excel)})
        bar->addWidget(w);
    column->addLayout(bar);
    auto* panels = new QHBoxLayout;
    panels->addWidget(expandablePanel(QStringLiteral("Profile"), IconKind::user, profileContent(c), c,
                                      QStringLiteral("profilePanel")),
                      2);
    panels->addWidget(
        expandablePanel(QStringLiteral("Filter"), IconKind::filter, filterContent(c), c, QStringLiteral("filterPanel")),
        1);
    column->addLayout(panels);
    // Both tables are built once and stay alive, so switching format changes what is visible
    // without making a table anew.
    auto* tables = new QStackedWidget;
    tables->addWidget(ledgerTable(c));
    tables->addWidget(ledgerTableF2(c));
    QPointer<QStackedWidget> stack(tables);
    auto choose = [self, stack] {
        // The index relies on the order of the two addWidget calls above: F1 at 0, F2 at 1.
        if (self && stack) stack->setCurrentIndex(self->ledgerFormat() == 0 ? 0 : 1);
    };
    c->ledgerFormat.subscribe(tables, choose);
    choose();
    column->addWidget(tables, 1);
    return view;
}

// Only the body below the bar is redrawn. The bar is built once, and its buttons open the details
// and the period in sheets, where the wide layout uses panels.
QWidget* ledgerMobileView() {
    LedgerController* c = controller();
    QPointer<LedgerController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LedgerMobileView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(true));
    auto* bar = new QHBoxLayout;
    bar->addWidget(
        new CustomText(orEmpty(c->accountModel.value().name) + QStringLiteral(" Ledger"), {.size = 16, .weight = 600}),
        1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) fire(self->getTransactions());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* person = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) openDetailsSheet(self);
                                         },
                                     .icon = IconKind::user});
    person->setObjectName(QStringLiteral("detailsButton"));
    auto* filter = new FilterButtonMobile([self] {
        if (self) openPeriodSheet(self);
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(refresh);
    bar->addWidget(person);
    bar->addWidget(filter);
    column->addLayout(bar);
    // Shared because draw outlives this function: the stored copies of the lambda keep the body
    // alive for later redraws.
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    QPointer<QWidget> v(view);
    auto draw = [self, body, v] {
        if (!self || !v) return;
        // While entries load, the cards, totals and page bar give way to the loading state; the
        // change of tableLoading back to false draws them again.
        if (self->tableLoading()) {
            body->showLoading();
            return;
        }
        QVBoxLayout* list = body->showColumn(8);
        const int width = v->window() ? v->window()->width() : v->width();
        // Only the current page's entries become cards, while the totals below them come from the
        // controller and the account as a whole.
        for (const TransactionModel& t : self->pagintedList()) list->addWidget(entryCard(self, t, width));
        list->addWidget(totalsBox(self));
        list->addWidget(pageNavigation(self));
        list->addStretch(1);
    };
    // The four values the body is drawn from. Leaving one out would keep old content on screen,
    // for example the balance in the totals when only the account changes.
    c->tableLoading.subscribe(view, draw);
    c->mobilePage.subscribe(view, draw);
    c->transactions.subscribe(view, draw);
    c->accountModel.subscribe(view, draw);
    draw();
    return view;
}

LedgerView::LedgerView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LedgerView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions, so a layout is built only when ResponsiveWidget calls
    // for it. The middle one is left empty.
    auto* switcher =
        new ResponsiveWidget([] { return ledgerLargescreenView(); }, {}, [] { return ledgerMobileView(); });
    // The whole screen sits inside the permission check, so both layouts come under the same
    // permission name.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Account Ledgers")}, switcher, true, this));
}

}  // namespace kemora::ledger
