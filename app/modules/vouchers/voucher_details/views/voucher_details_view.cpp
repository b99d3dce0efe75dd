/*
 * Builds the voucher details page in a wide and a narrow layout over one VoucherDetailsController.
 * Each layout has a fixed frame with the actions and a live body that is thrown away and built
 * again when the controller's voucher or loading state changes. The wide body shows the
 * controller's ready-made table entries in a grid, while the narrow one walks the voucher's own
 * transaction lines and makes a tile for each. Widgets hold the controller through a QPointer, so
 * callbacks that outlive it do nothing. Edit, print and delete are passed on to the controller,
 * and the page keeps no voucher data of its own.
 */
#include "app/modules/vouchers/voucher_details/views/voucher_details_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/vouchers/kit/controllers/voucher_form.h"
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::voucher_details {

namespace {

using transaction_model::TransactionModel;

// Two decimals with no digit grouping, so 1234.5 becomes "1234.50". The journal totals don't come
// through here: they are formatted with the controller's decimalPlaces.
QString money2(double v) {
    return QString::number(v, 'f', 2);
}
// A missing total gives an empty text, while a total of zero gives "0.00", so the two can be told
// apart on screen.
QString totalText(const VoucherModel& v) {
    return v.finalTotal ? money2(*v.finalTotal) : QString();
}
// False when there is no session. The bodies read this while they are being built and don't
// subscribe to it, so a changed switch shows at the next rebuild.
bool billByBill() {
    return SessionState::current() && SessionState::current()->billByBillManagement.value();
}

// "Payment Voucher", "Receipt Voucher", "Journal Voucher"; " Voucher" for another kind.
QString heading(const QString& type) {
    // The comparison is case-sensitive and relies on the controller's type() being lower case; the
    // raw v.type must not be passed in here.
    const QString word = type == QLatin1String("payment")   ? QStringLiteral("Payment")
                         : type == QLatin1String("receipt") ? QStringLiteral("Receipt")
                         : type == QLatin1String("journal") ? QStringLiteral("Journal")
                                                            : QString();
    return word + QStringLiteral(" Voucher");
}

// A small grey caption above its value. The box has no parent yet; the layout it is added to takes
// it over. Without highlighting no colour is passed, which leaves the choice to CustomText.
QWidget* field(const QString& caption, const QString& value, bool highlighted = false, double size = 14) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(new CustomText(caption, {.size = 12, .color = QColor(Qt::gray)}));
    auto* text =
        new CustomText(value, {.size = size,
                               .color = highlighted ? std::optional<QColor>(ThemeHelper::primaryColor()) : std::nullopt,
                               .weight = 500,
                               .maxLines = 2});
    // The caption becomes part of the object name, as in "field:Voucher No", so rewording a
    // caption also changes the name the value label is found by.
    text->setObjectName(QStringLiteral("field:") + caption);
    v->addWidget(text);
    return box;
}

// A titled block with its cells in rows. The cells of a row share its width equally, so rows with
// the same number of cells line up as columns.
QWidget* section(const QString& title, const QList<QList<QWidget*>>& rows) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(iconPixmap(IconKind::document, ThemeHelper::primaryColor(), 16));
    head->addWidget(icon);
    head->addWidget(new CustomText(title, {.size = 15, .weight = 600}), 1);
    v->addLayout(head);
    for (int i = 0; i < rows.size(); ++i) {
        // The divider goes before each row but the first, so three rows get two dividers and none
        // at the ends.
        if (i > 0) v->addWidget(dividerLine());
        auto* row = new QHBoxLayout;
        // A null cell becomes an empty widget that still takes its share of the width. The "Final"
        // section uses this to put the account at the top left and the total at the bottom right.
        for (QWidget* w : rows[i]) row->addWidget(w ? w : new QWidget, 1);
        v->addLayout(row);
    }
    // Takes up the spare height, so a short section keeps its rows at the top beside a taller one.
    v->addStretch(1);
    return box;
}

QWidget* card(QWidget* content) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("detailCard"));
    // The "#detailCard" selector keeps the border on this frame; a bare declaration would be
    // inherited by the widgets inside. The colour is written with its alpha first because style
    // sheets read eight hex digits as #AARRGGBB.
    frame->setStyleSheet(QStringLiteral("#detailCard{border:1px solid %1;border-radius:10px;}")
                             .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    auto* v = new QVBoxLayout(frame);
    v->addWidget(content);
    return frame;
}

// Stands in for the whole body while the voucher loads.
QWidget* loading() {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    auto* bar = new QProgressBar;
    // Equal minimum and maximum make QProgressBar show a busy animation instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(160);
    bar->setObjectName(QStringLiteral("detailLoading"));
    v->addStretch(1);
    v->addWidget(bar, 0, Qt::AlignCenter);
    v->addStretch(1);
    return box;
}

// The lines table: particulars, narration, bills (with the switch), projects, debit, credit; a
// tinted row per cost-centre share; the payment account's row last (an empty one for a journal).
QList<GridColumn> lineColumns(bool bills) {
    // Particulars 4, the text columns 2 each, the amounts 1 each, in shares of the table's width.
    auto column = [](const char* key, const char* title, double flex) {
        // One flex number sets both sizes: flex 4 gives a width share of 36 and a minimum of 160,
        // flex 1 gives 9 and 40. The minimums add up to 400, or 480 with the bills column. Sorting
        // is off because the order carries meaning: shares stand under their line and the account
        // row closes the table.
        return GridColumn{.key = QString::fromLatin1(key),
                          .title = QString::fromLatin1(title),
                          .width = {flex * 9, true},
                          .minWidth = {flex * 40, false},
                          .enableSorting = false,
                          .columnMenu = false,
                          .filterItem = false};
    };
    // The keys here are the ones lineRow fills its cells by, so a renamed key has to change in
    // both places.
    QList<GridColumn> columns{column("particulars", "Particulars", 4), column("narration", "Narration", 2)};
    if (bills) columns << column("bills", "BBM", 2);
    columns << column("project", "Project", 2) << column("debit", "Debit", 1) << column("credit", "Credit", 1);
    return columns;
}

// Marks the row id of a cost-centre share, as in "share:3"; other rows have the bare index. The
// grid's tint test sees only the GridRow and no longer the entry's kind, so it recognises shares
// by this prefix.
const QString kShareId = QStringLiteral("share:");

// Turns one table entry into a grid row. The index becomes the row id, which keeps ids distinct
// even when two lines have the same account and amount.
GridRow lineRow(const VoucherDetailsController* c, const QList<GridColumn>& columns, const VoucherDetailLine& e,
                qsizetype index) {
    const QString type = c->type();
    switch (e.kind) {
        case VoucherDetailLine::Kind::line: {
            const TransactionModel& l = e.line;
            // A line without an amount counts as 0.00. The text goes under the side the controller
            // assigns to the line, and the other side stays empty instead of showing a zero.
            const QString amount = money2(l.amount.value_or(0));
            return makeRow(columns, QString::number(index),
                           {{QStringLiteral("particulars"), c->particulars(l)},
                            {QStringLiteral("narration"), l.narration.value_or(QString())},
                            {QStringLiteral("bills"), voucherBillText(l)},
                            {QStringLiteral("project"), voucherProjectText(l)},
                            {QStringLiteral("debit"), c->isTypeDebit(l) ? amount : QString()},
                            {QStringLiteral("credit"), c->isTypeCredit(l) ? amount : QString()}});
        }
        case VoucherDetailLine::Kind::share: {
            const transaction_model::CostCentreLine& share = e.share;
            // The share's amount is written into the name, as in "North > " followed by the
            // amount. With neither a cost centre nor an amount, just the separator is left.
            const QString name = (share.costCentre ? share.costCentre->name.value_or(QString()) : QString()) +
                                 QStringLiteral(" > ") +
                                 (share.amount ? VoucherForm::shortestText(*share.amount) : QString());
            // Debit and credit are left out: the amount above already includes the shares, and
            // repeating them in those columns would make them look like further postings.
            return makeRow(columns, kShareId + QString::number(index),
                           {{QStringLiteral("particulars"), name},
                            {QStringLiteral("narration"), share.narration.value_or(QString())}});
        }
        // Leaves the switch because the closing row depends on the voucher's type, not on anything
        // stored in the entry.
        case VoucherDetailLine::Kind::account:
            break;
    }
    // A journal has no single payment account, but its closing entry still gets a row without
    // cells, so the number of rows matches the number of entries that the table's height is worked
    // out from.
    if (type != QLatin1String("payment") && type != QLatin1String("receipt"))
        return makeRow(columns, QString::number(index), {});
    // "N/A" for a voucher without lines.
    const QString total = totalText(c->voucher.value());
    // The account gets the voucher's total on one side: a payment of 100 shows "100.00" under
    // Credit, a receipt of 100 shows it under Debit.
    return makeRow(columns, QString::number(index),
                   {{QStringLiteral("particulars"), c->accountName()},
                    {type == QLatin1String("payment") ? QStringLiteral("credit") : QStringLiteral("debit"), total}});
}

// The grid over the controller's entries, as tall as its rows: the page scrolls, not the table.
DataGrid* linesTable(VoucherDetailsController* controller) {
    QPointer<VoucherDetailsController> c(controller);
    const QList<GridColumn> columns = lineColumns(billByBill());
    // The row builder captures its own copy of the columns, since it runs again for later entries,
    // after this function has returned. Once the controller is gone it gives a blank row.
    auto* rows =
        new RecordTableModel<VoucherDetailLine>(columns, [c, columns](const VoucherDetailLine& e, qsizetype index) {
            return c ? lineRow(c, columns, e, index) : makeRow(columns, QString(), {});
        });
    rows->bind(controller->lines);
    auto* grid = new DataGrid(
        rows, {.style = {.rowHeight = 40}, .tinted = [](const GridRow& r) { return r.id.startsWith(kShareId); }});
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QStringLiteral("voucherLines"));
    // Title height, one row height per entry, and 4 pixels over. With rows of 40 and five entries
    // that is the title height plus 204.
    const auto fit = [grid, c] {
        if (c)
            grid->setFixedHeight(grid->style().titleHeight + grid->style().options.rowHeight * int(c->lines.size()) +
                                 4);
    };
    // Keeps the height in step when entries are assigned later; the direct call below sizes the
    // grid for those already there.
    controller->lines.subscribe(grid, fit);
    fit();
    return grid;
}

// The wide body: summary card, heading, lines table and, for a journal, the totals. While loading
// it returns before reading the voucher, so a half-loaded state is not drawn.
QWidget* largeBody(VoucherDetailsController* c) {
    if (c->isLoading.value()) return loading();
    // A copy, so the whole body is drawn from one state of the voucher. Later changes reach the
    // screen through a rebuild, not through these widgets.
    const VoucherModel v = c->voucher.value();
    const QString type = c->type();
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    auto* summary = new QWidget;
    auto* sections = new QHBoxLayout(summary);
    const QString added = v.addedBy ? v.addedBy->name.value_or(QString()) : QString();
    sections->addWidget(section(QStringLiteral("Basic Information"),
                                {{field(QStringLiteral("Voucher No"), v.voucherNo.value_or(QString())),
                                  field(QStringLiteral("Date"), c->dateText(QStringLiteral("dd-MM-yyyy hh:mm a")))},
                                 {field(QStringLiteral("Reference No"), QStringLiteral("N/A")),
                                  field(QStringLiteral("Type"), v.type.value_or(QString()).toUpper(), true)}}),
                        3);
    sections->addWidget(
        section(QStringLiteral("Additional Information"),
                {{field(QStringLiteral("GST Type"), QStringLiteral("N/A")),
                  field(QStringLiteral("Added By"), voucherDetailNa(added)),
                  field(QStringLiteral("Mode"), c->voucherMode(), true)},
                 {field(QStringLiteral("Location"), getLocationNameFromId(v.location.value_or(QString())), true),
                  field(QStringLiteral("Deposit Account"), QStringLiteral("N/A")),
                  field(QStringLiteral("Narration"), voucherDetailNa(v.description.value_or(QString())))}}),
        5);
    // The account's caption comes from the controller, since what the account is called depends on
    // the voucher. The three sections share the width as 3 to 5 to 3.
    sections->addWidget(
        section(QStringLiteral("Final"), {{field(c->debitAccountTypeName(), c->accountName()), nullptr},
                                          {nullptr, field(QStringLiteral("Total Amount"), totalText(v), true, 18)}}),
        3);
    column->addWidget(card(summary));
    auto* title = new CustomText(heading(type), {.size = 16, .weight = 600});
    title->setObjectName(QStringLiteral("voucherHeading"));
    column->addWidget(title);
    column->addWidget(card(linesTable(c)));
    // Only journals get a totals block; for a payment or a receipt the table's closing row already
    // shows the total.
    if (type == QLatin1String("journal")) {
        const int places = c->decimalPlaces.value();
        auto* totals = new QWidget;
        totals->setObjectName(QStringLiteral("journalTotals"));
        totals->setFixedWidth(500);
        auto* grid = new QGridLayout(totals);
        // Captures by reference, which is fine only because it is called here and not stored.
        // Amounts use the controller's decimal places: with 3, 1250 shows as "1250.000".
        auto add = [&](int row, const QString& caption, double amount, const char* name) {
            grid->addWidget(new CustomText(caption, {.size = 14}), row, 0);
            auto* value = new CustomText(QString::number(amount, 'f', places),
                                         {.size = 14, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter});
            value->setObjectName(QString::fromLatin1(name));
            grid->addWidget(value, row, 1);
        };
        add(0, QStringLiteral("Debit Total (%1) item ").arg(c->totalDebitItem()), c->getTotalDebitAmount(),
            "debitTotal");
        add(1, QStringLiteral("Credit Total (%1) item ").arg(c->totalCreditItem()), c->getTotalCreditAmount(),
            "creditTotal");
        // A missing total shows as zero here, unlike the summary card, which leaves it empty.
        add(2, QStringLiteral("Total Amount"), v.finalTotal.value_or(0), "journalTotal");
        column->addWidget(totals, 0, Qt::AlignRight);
    }
    column->addStretch(1);
    // The scroll area takes ownership of the body, so the caller has just the returned widget to
    // look after.
    scroll->setWidget(inner);
    return scroll;
}

// One expandable tile: the title is the toggle, and the fields and both amounts sit in a body
// below it. Pass an empty text for the side that doesn't apply.
QWidget* lineTile(const QString& title, const QList<std::pair<QString, QString>>& fields, const QString& debit,
                  const QString& credit) {
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("lineTile"));
    tile->setStyleSheet(QStringLiteral("#lineTile{border:1px solid %1;border-radius:8px;}")
                            .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    auto* v = new QVBoxLayout(tile);
    auto* toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("lineTileToggle"));
    toggle->setText(title);
    toggle->setCheckable(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setStyleSheet(QStringLiteral("QToolButton{border:none;font-weight:600;}"));
    v->addWidget(toggle);
    auto* body = new QWidget;
    auto* b = new QVBoxLayout(body);
    b->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, value] : fields)
        b->addWidget(new FormChildWithTitle(caption, new CustomText(value, {.size = 13})));
    b->addWidget(new documents_kit::LineDataWidget(QStringLiteral("Debit :"), debit));
    b->addWidget(new documents_kit::LineDataWidget(QStringLiteral("Credit :"), credit));
    // The toggle starts unchecked with a right arrow, so the body must start hidden to match;
    // toggled is emitted only on a change and would not put this right.
    body->hide();
    v->addWidget(body);
    // With the body as context, the connection ends when the body is destroyed, so the captured
    // pointer isn't used after that.
    QObject::connect(toggle, &QToolButton::toggled, body, [toggle, body](bool open) {
        body->setVisible(open);
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    return tile;
}

// The narrow body. It shows the summary as caption and value rows, then one tile per line. It
// reads the voucher's transaction lines instead of the controller's entries, so cost-centre shares
// don't appear here.
QWidget* smallBody(VoucherDetailsController* c) {
    if (c->isLoading.value()) return loading();
    const VoucherModel v = c->voucher.value();
    const QString type = c->type();
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(12, 8, 12, 8);
    auto* info = new QWidget;
    auto* rows = new QVBoxLayout(info);
    auto headingRow = [rows](const QString& text) {
        rows->addWidget(new CustomText(text, {.size = 15, .weight = 600}));
    };
    auto row = [rows](const QString& label, const QString& value, bool highlighted = false) {
        rows->addWidget(new documents_kit::LineDataWidget(label, value, {.highlighted = highlighted, .maxLines = 2}));
    };
    const QString added = v.addedBy ? v.addedBy->name.value_or(QString()) : QString();
    headingRow(QStringLiteral("Basic Info"));
    row(QStringLiteral("Voucher No :"), v.voucherNo.value_or(QString()));
    // Uses the default format, which is the date alone; the wide layout asks for the time as well.
    row(QStringLiteral("Date :"), c->dateText());
    row(QStringLiteral("Reference No :"), QStringLiteral("N/A"));
    row(QStringLiteral("Type :"), v.type.value_or(QString()).toUpper(), true);
    headingRow(QStringLiteral("Additional Info"));
    row(QStringLiteral("GST Type :"), QStringLiteral("N/A"));
    row(QStringLiteral("Added By :"), voucherDetailNa(added));
    row(QStringLiteral("Mode :"), c->voucherMode(), true);
    row(QStringLiteral("Deposit Account :"), QStringLiteral("N/A"));
    row(QStringLiteral("Location :"), getLocationNameFromId(v.location.value_or(QString())), true);
    row(QStringLiteral("Narration :"), voucherDetailNa(v.description.value_or(QString())));
    headingRow(QStringLiteral("Final"));
    row(c->debitAccountTypeName(), c->accountName());
    row(QStringLiteral("Total Amount"), totalText(v), true);
    column->addWidget(card(info));
    column->addWidget(new CustomText(heading(type), {.size = 16, .weight = 600}));
    const bool bills = billByBill();
    // A voucher without a list of lines is treated as having an empty one, so no line tiles are
    // made.
    for (const TransactionModel& l : v.transactionLines.value_or(QList<TransactionModel>{})) {
        QList<std::pair<QString, QString>> fields{
            {QStringLiteral("Narration"), voucherDetailNa(l.narration.value_or(QString()))}};
        if (bills) fields.append({QStringLiteral("BBM"), voucherBillText(l)});
        fields.append({QStringLiteral("Project"), voucherProjectText(l)});
        const QString amount = money2(l.amount.value_or(0));
        column->addWidget(lineTile(c->particulars(l), fields, c->isTypeDebit(l) ? amount : QString(),
                                   c->isTypeCredit(l) ? amount : QString()));
    }
    // Counterpart of the table's closing row. A journal gets no tile at all, where the table keeps
    // an empty row.
    if (type != QLatin1String("journal")) {
        QList<std::pair<QString, QString>> fields{{QStringLiteral("Narration"), QStringLiteral("N/A")}};
        if (bills) fields.append({QStringLiteral("BBM"), QStringLiteral("N/A")});
        fields.append({QStringLiteral("Project"), QStringLiteral("N/A")});
        // The total goes to debit for a receipt and to credit for a payment; with any other kind
        // both sides stay empty.
        column->addWidget(lineTile(c->accountName(), fields,
                                   type == QLatin1String("receipt") ? totalText(v) : QString(),
                                   type == QLatin1String("payment") ? totalText(v) : QString()));
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

// A body built again whenever the voucher or the loading state changes.
QWidget* liveBody(VoucherDetailsController* controller, QWidget* (*build)(VoucherDetailsController*)) {
    QPointer<VoucherDetailsController> c(controller);
    auto* holder = new QWidget;
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    // The rebuild lambda is copied into two subscriptions. The shared pointer lets the copies
    // agree on which body is showing, and the QPointer inside turns null if that body is destroyed
    // some other way.
    auto current = std::make_shared<QPointer<QWidget>>();
    auto rebuild = [c, v, current, build] {
        // The old body leaves the layout before the new one is made, so two are never stacked.
        // This comes before the controller check, so the holder ends up empty when the controller
        // is gone. On the first call there is nothing to retire.
        retireFromLayout(v, *current);
        if (!c) return;
        *current = build(c);
        v->addWidget(*current, 1);
    };
    // Both subscriptions are tied to the holder. Each change builds the body from scratch, so
    // opened tiles are closed again and the scroll position is not kept.
    controller->voucher.subscribe(holder, rebuild);
    controller->isLoading.subscribe(holder, rebuild);
    rebuild();
    return holder;
}

// The wide page. Its title and buttons are made once; only the body is rebuilt, which is why the
// title needs a subscription of its own.
QWidget* largeView(VoucherDetailsController* controller) {
    QPointer<VoucherDetailsController> c(controller);
    PageScaffold frame =
        makePageScaffold(QStringLiteral("Vocuher #") + controller->voucher.value().voucherNo.value_or(QString()));
    frame.page->setObjectName(QStringLiteral("voucherDetailsLarge"));
    // The label is looked up by the object name "pageTitle". If the scaffold has no label of that
    // name, the title keeps the number it was built with.
    if (auto* title = frame.page->findChild<QLabel*>(QStringLiteral("pageTitle")))
        controller->voucher.subscribe(title, [c, title] {
            if (c) title->setText(QStringLiteral("Vocuher #") + c->voucher.value().voucherNo.value_or(QString()));
        });
    // Adds one button to the frame's actions, in the order of the calls. It captures the local
    // frame by reference, so it must not be kept beyond this function; the tap handlers capture
    // only the guarded controller.
    auto button = [&](const QString& title, IconKind icon, std::function<void()> tap, const char* name) {
        auto* b = new IconButtonTo(Qt::transparent, inkColor(), ThemeHelper::primaryColor(), std::move(tap),
                                   {.title = title, .icon = icon, .gap = 6, .showBorder = true});
        b->setObjectName(QString::fromLatin1(name));
        frame.actions->addWidget(b);
    };
    button(
        QStringLiteral("Edit"), IconKind::edit,
        [c] {
            if (c) c->editButtonHandler();
        },
        "editButton");
    button(
        QStringLiteral("Print"), IconKind::document,
        [c] {
            if (c) c->printHandler();
        },
        "printButton");
    // The 80 mm receipt of the voucher shown, over the details.
    button(
        QStringLiteral("Print V2"), IconKind::document,
        [c] {
            if (c) vouchers_kit::openVoucherReceipt(c->voucher.value());
        },
        "printV2Button");
    button(
        QStringLiteral("Delete"), IconKind::remove,
        [c] {
            if (c) c->deleteHandler();
        },
        "deleteButton");
    frame.body->addWidget(liveBody(controller, &largeBody), 1);
    return frame.page;
}

// The narrow page. Its title is fixed, so it needs no subscription, and the actions sit in a
// bottom sheet behind one button.
QWidget* smallView(VoucherDetailsController* controller) {
    QPointer<VoucherDetailsController> c(controller);
    PageScaffold frame = makePageScaffold(QStringLiteral("Voucher"));
    frame.page->setObjectName(QStringLiteral("voucherDetailsSmall"));
    auto* more = new AppBarButtonMobile(IconKind::more, [c] {
        customBottomSheetMobile([c] {
            QList<QWidget*> tiles;
            const QList<std::pair<QString, IconKind>> rows{{QStringLiteral("Edit"), IconKind::edit},
                                                           {QStringLiteral("Print"), IconKind::document},
                                                           {QStringLiteral("Delete"), IconKind::remove}};
            for (const auto& r : rows) {
                // Copied because the tap handler runs after the local list that r refers to is
                // gone.
                const QString label = r.first;
                auto* tile = new MobileBottomSheetOptionTile(label, r.second, [c, label] {
                    // Closes the sheet before the action starts. Going back afterwards could close
                    // the form or dialog the action had just opened instead of the sheet.
                    navigatorBack();
                    if (!c) return;
                    // The label decides the action, so these texts must match the rows above
                    // exactly. Whatever isn't matched falls through to delete: a new row needs its
                    // own comparison before that last branch.
                    if (label == QLatin1String("Edit"))
                        c->editButtonHandler();
                    else if (label == QLatin1String("Print"))
                        c->printHandler();
                    else
                        c->deleteHandler();
                });
                tile->setObjectName(QStringLiteral("sheetEntry"));
                tiles << tile;
            }
            return tiles;
        });
    });
    more->setObjectName(QStringLiteral("detailActions"));
    frame.actions->addWidget(more);
    frame.body->addWidget(liveBody(controller, &smallBody), 1);
    return frame.page;
}

}  // namespace

// Both layouts work on the same controller, so a change of width needs no new load. A null or
// destroyed controller gives an empty widget, since the views themselves dereference it without a
// check.
QWidget* voucherDetailsView(VoucherDetailsController* controller) {
    QPointer<VoucherDetailsController> c(controller);
    return new ResponsiveWidget([c]() -> QWidget* { return c ? largeView(c) : new QWidget; }, {},
                                [c]() -> QWidget* { return c ? smallView(c) : new QWidget; });
}

}  // namespace kemora::voucher_details
