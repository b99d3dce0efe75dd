/*
 * Builds the widgets of the project's detail tabs and the body of the add-note dialog. The summary
 * and transaction tabs go through rebuilt(), which subscribes one refill function to the
 * controller's entries, account summaries and project, so a change to one of them replaces the
 * whole body with tables made from the controller's current values. The tables share linedGrid()
 * and cell() for their look. The notes tab and the dialog body are built once from fixed text, and
 * the notes tab uses the controller only to open the dialog. A click on an entry opens its
 * document through the navigator.
 */
#include "app/modules/projects/project_detail/views/project_detail_tabs.h"

#include "app/data/models/money.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::project_detail {

namespace {

using project_report_model::kMoneyGreen;
using project_report_model::kMoneyOrange;
using project_report_model::unitsText;

// Amounts held as doubles pass through the same units and the same formatter as the totals, so the
// money in all the tables of these tabs is written alike.
QString money2(double v) {
    return project_report_model::unitsText(money::toUnits4(v));
}

// A table of cells with every inner line drawn (a grid layout with spacing over a line-coloured ground).
struct LinedGrid {
    // Both pointers belong to the same widget tree: the grid is the frame's layout and goes with
    // it. The tables fill the grid and return the frame.
    QFrame* frame;
    QGridLayout* grid;
};
// The name serves as the object name and as the style sheet's selector, which keeps the border and
// background on this frame and off the widgets inside it. The colour is written with its alpha, so
// a translucent border colour stays translucent. The stretch list sets the column shares: {3, 2}
// gives the first column three fifths of the spare width.
LinedGrid linedGrid(const QString& name, const QList<int>& stretch) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %2;border-radius:6px;}")
                             .arg(name, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* grid = new QGridLayout(frame);
    // The margin of 1 keeps the cells off the frame's own border, and the spacing of 1 lets the
    // frame's background show between them as the inner lines.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    for (int c = 0; c < stretch.size(); ++c) grid->setColumnStretch(c, stretch.at(c));
    return {frame, grid};
}

// The cell has to paint its own background, because the frame behind it is filled with the line
// colour and would otherwise show through the whole cell. Without a given colour it takes the
// palette's Base. The layout makes the content a child of the box, so the box deletes it.
QWidget* cell(QWidget* content, std::optional<QColor> background = std::nullopt) {
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, background.value_or(pal.color(QPalette::Base)));
    box->setPalette(pal);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(content);
    return box;
}

QWidget* textCell(const QString& text, CustomTextOptions options = {},
                  std::optional<QColor> background = std::nullopt) {
    return cell(new CustomText(text, options), background);
}

// A body rebuilt whole when one of the controller's lists changes.
template <class Build>
QWidget* rebuilt(ProjectDetailController* controller, const char* name, Build build) {
    // The controller may be destroyed before the widget, so the refill holds a guarded pointer and
    // does nothing once it is null. The subscriptions below use the raw pointer, so the controller
    // must be alive when this function is called.
    QPointer<ProjectDetailController> c(controller);
    auto* holder = new QWidget;
    holder->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // The refill can run many times after this function has returned, so it captures by value. The
    // column is a raw pointer owned by the holder, and the holder is passed to each subscription
    // along with the refill.
    auto fill = [c, column, build] {
        if (!c) return;
        // The old body is retired before the new one is built, so the column holds one body at a
        // time.
        retireLayoutRows(column);
        QWidget* body = build(c.data());
        column->addWidget(body);
        // A child added to a parent that is already visible has to be shown explicitly. This comes
        // after addWidget(), which gives the body its parent; shown before that, it would open as
        // a window of its own.
        body->show();
    };
    controller->ledgerEntries.subscribe(holder, fill);
    controller->accountSummaries.subscribe(holder, fill);
    controller->project.subscribe(holder, fill);
    // Gives the holder its first content without waiting for a change.
    fill();
    return holder;
}

// The totals are taken once at the top, so all rows of one build come from the same figures. The
// rows, captions and colours match the summary table of the printed report and should be changed
// together with it.
QWidget* totalsTable(ProjectDetailController* c) {
    const project_report_model::ProjectTotals t = c->totals();
    LinedGrid table = linedGrid(QStringLiteral("projectTotals"), {3, 2});
    int row = 0;
    // The lambda captures by reference and is used only inside this function. The row counter goes
    // up when the value cell is placed, after the label cell has used the same row, so a row that
    // is left out leaves no gap in the grid.
    auto add = [&](const QString& label, const QString& caption, qint64 units, const QColor& color) {
        auto* labels = new QWidget;
        auto* v = new QVBoxLayout(labels);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new CustomText(label, {.size = 13, .weight = 500}));
        if (!caption.isEmpty())
            v->addWidget(new CustomText(caption, {.size = 11, .color = QColor(Qt::gray), .isOverflow = false}));
        table.grid->addWidget(cell(labels), row, 0);
        auto* value =
            new CustomText(unitsText(units), {.size = 14, .color = color, .weight = 600, .align = Qt::AlignCenter});
        // The value labels share one object name; the "label" property tells them apart, so a
        // single total can be found by its row's text.
        value->setObjectName(QStringLiteral("totalValue"));
        value->setProperty("label", label);
        table.grid->addWidget(cell(value), row++, 1);
    };
    add(QStringLiteral("Total Payments Recieved/Receipts"), {}, t.receipts, kMoneyGreen);
    add(QStringLiteral("Total Expenses/Payments"), {}, t.payments, kMoneyOrange);
    add(QStringLiteral("Total Expense Purchases"), {}, t.expensePurchases, kMoneyOrange);
    add(QStringLiteral("Total Expense Purchases Returns"), {}, t.expensePurchaseReturns, kMoneyGreen);
    add(QStringLiteral("Total Invoiced"), {}, t.sales, kMoneyGreen);
    // Returns of 0 leave the row out, and "Gross Profit" then moves up from grid row 6 to row 5.
    if (t.saleReturns > 0) add(QStringLiteral("Total Invoice Returned"), {}, t.saleReturns, kMoneyGreen);
    // Exactly 0 counts as no profit and takes the orange. For the due amount below it is the other
    // way round: 0 is green, as nothing is left to pay.
    add(QStringLiteral("Gross Profit"),
        QStringLiteral(
            "Total Payments Recieved - (Total Expenses+(Total Expense Purchases-Total Expense Purchases Returns))"),
        t.grossProfit(), t.grossProfit() > 0 ? kMoneyGreen : kMoneyOrange);
    add(QStringLiteral("Due"), QStringLiteral("(Total Invoiced - Invoice Return) - Total Payments Received"), t.due(),
        t.due() > 0 ? kMoneyOrange : kMoneyGreen);
    return table.frame;
}

QWidget* accountTable(ProjectDetailController* c) {
    LinedGrid table = linedGrid(QStringLiteral("accountSummary"), {3, 2, 2});
    const QColor head = ThemeHelper::getTableHeaderColor();
    int col = 0;
    for (const char* h : {"Account", "Debit Amount", "Credit Amount"})
        table.grid->addWidget(textCell(QString::fromLatin1(h), {.size = 13, .weight = 600}, head), 0, col++);
    // Row 0 holds the headings, so the accounts start at 1. With no accounts the table is its
    // heading row alone.
    int row = 1;
    for (const AccountWiseSummaryModel& a : c->accountSummaries.value()) {
        table.grid->addWidget(textCell(a.accountName.value_or(QString())), row, 0);
        // A missing debit or credit is shown as a zero amount here, unlike a missing entry amount
        // in entriesTable(), which stays blank.
        table.grid->addWidget(textCell(money2(a.totalDebitAmount.value_or(0))), row, 1);
        table.grid->addWidget(textCell(money2(a.totalCreditAmount.value_or(0))), row, 2);
        ++row;
    }
    return table.frame;
}

QString partyName(const kemora::Box<ledger_aio_item_model::From>& party) {
    return party && party->name && !party->name->isEmpty() ? *party->name : QStringLiteral("N/A");
}

// The upper case is for display only; openEntry() compares the stored type, so "sale" matches
// there and "SALE" does not.
QString entryTitle(const LedgerAioItemModel& e) {
    return e.type.value_or(QString()).toUpper() + QStringLiteral(" (") + e.refType.value_or(QString()).toUpper() +
           QStringLiteral(" #") + e.voucherNo.value_or(QString()) + QLatin1Char(')');
}

// The entry's document: sales and returns of sales open the sale, expense purchases and their
// returns the expense purchase; the kind is compared as stored.
void openEntry(const LedgerAioItemModel& e) {
    const QString type = e.type.value_or(QString());
    QString route;
    if (type == QLatin1String("purchase")) route = QStringLiteral("/expense-purchase-detail");
    if (type == QLatin1String("sale")) route = QStringLiteral("/sale-detail");
    Navigator* nav = Navigator::instance();
    // A type other than the two above leaves the route empty and the click does nothing. The id is
    // tested here because it is dereferenced in the next call.
    if (route.isEmpty() || !nav || !e.id) return;
    // The page gets its arguments as a list, here with the entry's id as the single item. The
    // returned task is not used further, so nothing here waits for the page that was opened.
    auto task = nav->pushNamed(route, QVariantList{*e.id});
    Q_UNUSED(task);
}

// The Info cell of an entry, clickable as a whole. It keeps its own copy of the entry, because a
// reference into the controller's list could dangle once that list is replaced.
class EntryTile : public QWidget {
public:
    EntryTile(const LedgerAioItemModel& entry, QWidget* parent = nullptr) : QWidget(parent), m_entry(entry) {
        setObjectName(QStringLiteral("entryInfo"));
        setCursor(Qt::PointingHandCursor);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(
            new CustomText(entryTitle(entry), {.size = 13, .color = ThemeHelper::primaryColor(), .weight = 600}));
        v->addWidget(new CustomText(QStringLiteral("From: ") + partyName(entry.from), {.size = 12}));
        v->addWidget(new CustomText(QStringLiteral("To: ") + partyName(entry.to), {.size = 12}));
        v->addWidget(new CustomText(entry.description.value_or(QString()), {.size = 12, .color = QColor(Qt::gray)}));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The click counts on release and only inside the tile, so a press that is dragged off
        // before letting go opens nothing. Other mouse buttons are ignored.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openEntry(m_entry);
    }

private:
    LedgerAioItemModel m_entry;
};

QWidget* entriesTable(ProjectDetailController* c) {
    LinedGrid table = linedGrid(QStringLiteral("relatedEntries"), {1, 2, 2, 4, 1});
    const QColor head = ThemeHelper::getTableHeaderColor();
    int col = 0;
    for (const char* h : {"S/n", "Id", "Date", "Info", "Amount"})
        table.grid->addWidget(textCell(QString::fromLatin1(h), {.size = 13, .weight = 600}, head), 0, col++);
    const QList<LedgerAioItemModel>& entries = c->ledgerEntries.value();
    // The amount shown is that of the entry's line for this project, so the record id is needed
    // for the lookup in each row.
    const QString projectId = c->recordId();
    for (int i = 0; i < entries.size(); ++i) {
        const LedgerAioItemModel& e = entries.at(i);
        // Entry 0 lies in grid row 1, under the headings, and the same number is printed as its
        // "S/n".
        const int row = i + 1;
        table.grid->addWidget(textCell(QString::number(row)), row, 0);
        table.grid->addWidget(textCell(e.voucherNo.value_or(QString())), row, 1);
        table.grid->addWidget(
            textCell(e.date && e.date->isValid() ? e.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                                                 : QString()),
            row, 2);
        table.grid->addWidget(cell(new EntryTile(e)), row, 3);
        // An entry without a line of this project shows no amount rather than a made-up 0.
        const std::optional<double> amount = project_report_model::firstProjectLineAmount(e.projectLines, projectId);
        // The colour comes from the controller's rule for the entry, and the text stays empty when
        // no line was found. The label itself is made in both cases, so each row has its five
        // cells.
        auto* value = new CustomText(amount ? money2(*amount) : QString(),
                                     {.size = 13, .color = c->getItemColor(e), .align = Qt::AlignCenter});
        value->setObjectName(QStringLiteral("entryAmount"));
        table.grid->addWidget(cell(value), row, 4);
    }
    return table.frame;
}

}  // namespace

// A card of the tabs: a thin border in the theme's border colour, painted (a style sheet would
// restyle the tables and buttons inside).
class TabCard : public QWidget {
public:
    explicit TabCard(const QString& name, QWidget* parent = nullptr) : QWidget(parent) { setObjectName(name); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen 1 px wide is centred on its path. Moved in by half a pixel, the border falls on
        // whole pixels and stays inside the widget: a card 200 wide is outlined from 0.5 to 199.5.
        // The colours are read at each paint, so a repaint picks up a changed theme.
        paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                     getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2),
                     ThemeHelper::getCommenBorderColor(), 1);
    }
};

// The round avatar and two small dots before a sample note, in the primary colour.
class NoteMarker : public QWidget {
public:
    explicit NoteMarker(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("sampleNoteMarker"));
        // The size fits the fixed drawing below: the circle spans 2 to 34 in both directions, and
        // the lower dot ends at 56 + 3 = 59 of the 62 px height.
        setFixedSize(36, 62);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(primary, 0.15));
        p.drawEllipse(QRectF(2, 2, 32, 32));
        // The icon of 16 px starts at 10, so its centre is 18, the same as the circle's and the
        // dots'. Passing the device pixel ratio lets the icon be made for the screen's real
        // resolution.
        p.drawPixmap(QRect(10, 10, 16, 16), iconPixmap(IconKind::user, primary, 16, devicePixelRatioF()));
        p.setBrush(primary);
        p.drawEllipse(QPointF(18, 44), 3, 3);
        p.drawEllipse(QPointF(18, 56), 3, 3);
    }
};

// The flag is captured by value because the builder runs again at later changes, long after this
// call has ended. Without the accounts the page still refills when the account summaries change,
// as rebuilt() subscribes to all three sources.
QWidget* summaryView(ProjectDetailController* controller, bool withAccounts) {
    return rebuilt(controller, "SummaryView", [withAccounts](ProjectDetailController* c) -> QWidget* {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(10);
        v->addWidget(totalsTable(c));
        if (withAccounts)
            v->addWidget(
                new ContainerWrapper(accountTable(c), {.title = QStringLiteral("Account Summary"),
                                                       .subtitle = QStringLiteral("Total Summary Of All Transactions"),
                                                       .subtitleAsBadge = true,
                                                       .outerBorder = true}));
        return page;
    });
}

// The card is part of what is rebuilt, so its heading and border are made anew together with the
// table.
QWidget* projectTransactionView(ProjectDetailController* controller) {
    return rebuilt(controller, "ProjectTransactionView", [](ProjectDetailController* c) -> QWidget* {
        auto* page = new TabCard(QStringLiteral("relatedEntriesCard"));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(12, 10, 12, 12);
        v->addWidget(new CustomText(QStringLiteral("Related Entries"), {.size = 13, .color = QColor(Qt::gray)}));
        v->addWidget(entriesTable(c));
        return static_cast<QWidget*>(page);
    });
}

QWidget* projectNotesView(ProjectDetailController* controller) {
    // The button can be pressed after the controller is gone, so its handler keeps a guarded
    // pointer and checks it at the click.
    QPointer<ProjectDetailController> c(controller);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ProjectNotesView"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new TabCard(QStringLiteral("notesCard"), page);
    outer->addWidget(card);
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(12, 10, 12, 12);
    v->setSpacing(10);
    auto* head = new QHBoxLayout;
    // The stretch of 1 gives the heading the spare width and so pushes the button to the right
    // edge.
    head->addWidget(new CustomText(QStringLiteral("Notes"), {.size = 15, .weight = 600}), 1);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          if (c) c->addNoteDialog();
                                      },
                                  .title = QStringLiteral("Add Note"),
                                  .icon = IconKind::add,
                                  .gap = 6,
                                  .horizontalPadding = 14,
                                  .verticalPadding = 7});
    add->setObjectName(QStringLiteral("addNoteButton"));
    head->addWidget(add);
    v->addLayout(head);
    // Sample notes until the project's notes are kept.
    for (int i = 0; i < 2; ++i) {
        auto* note = new QFrame;
        note->setObjectName(QStringLiteral("sampleNote"));
        // The selector limits the border and tint to the note's frame; the labels inside are not
        // restyled. The tint is the primary colour at 6 percent, written with its alpha so that
        // the card shows through.
        note->setStyleSheet(QStringLiteral("#sampleNote{border:1px solid %1;border-radius:8px;background:%2;}")
                                .arg(ThemeHelper::primaryColor().name(),
                                     withOpacity(ThemeHelper::primaryColor(), 0.06).name(QColor::HexArgb)));
        auto* n = new QVBoxLayout(note);
        n->addWidget(new CustomText(QStringLiteral("Arjun Menon"), {.size = 13, .weight = 600}));
        n->addWidget(
            new CustomText(QStringLiteral("Date: 12/12/2022 12:12:12 PM"), {.size = 11, .color = QColor(Qt::gray)}));
        n->addWidget(new CustomText(QStringLiteral("Site visit"), {.size = 13, .weight = 500}));
        n->addWidget(new CustomText(
            QStringLiteral("Measured the front and the store room; the client wants the counter moved to the left wall "
                           "and the shelves raised by a foot."),
            {.size = 12, .maxLines = 5, .isOverflow = false}));
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // Aligned to the top, the marker stays beside the note's first lines when the text makes
        // the note taller than its 62 px.
        row->addWidget(new NoteMarker, 0, Qt::AlignTop);
        row->addWidget(note, 1);
        v->addLayout(row);
    }
    // The stretch takes the height left below the card, so the card stays at the top at its
    // natural height.
    outer->addStretch(1);
    return page;
}

// The body is returned without a parent, so the caller has to place it or delete it. It takes no
// controller, and nothing typed into it is read here.
QWidget* addNoteDialogBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("addNoteDialog"));
    auto* outer = new QVBoxLayout(body);
    // No margins here, so that the header bar reaches the dialog's edges; the fields get their
    // margins from the inner layout.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The header bar: the title on the primary colour.
    auto* bar = filledArea(ThemeHelper::primaryColor(), body, QStringLiteral("addNoteHeader"));
    bar->setFixedHeight(50);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->addWidget(
        new CustomText(QStringLiteral("Add Note"), {.size = 16, .color = QColor(Qt::white), .weight = 600}), 1);
    outer->addWidget(bar);
    auto* v = new QVBoxLayout;
    v->setContentsMargins(16, 12, 16, 12);
    outer->addLayout(v, 1);
    auto* text = new QPlainTextEdit;
    text->setPlaceholderText(QStringLiteral("Add Note.."));
    // Room for five lines plus 14 px: at a line spacing of 16 that is 94 px. It is measured once
    // with the font the field has now, and longer text scrolls.
    text->setFixedHeight(QFontMetrics(text->font()).lineSpacing() * 5 + 14);
    v->addWidget(new FormChildWithTitle(QStringLiteral("Add Note"), text));
    v->addWidget(new FormChildWithTitle(QStringLiteral("Attach Document"),
                                        new CustomInputFormField({.hintText = QStringLiteral("Attachment File ...."),
                                                                  .required = false,
                                                                  .prefixIcon = IconKind::document})));
    // No "Submit": the service keeps no project notes, so a button here would store nothing.
    v->addStretch(1);
    return body;
}

}  // namespace kemora::project_detail
