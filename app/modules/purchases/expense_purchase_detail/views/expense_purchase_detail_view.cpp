/*
 * Draws one expense purchase or return in a large and a small layout that share the controller
 * found by expenseDetail(). The page picks the layout by width and closes itself once the
 * controller reports a deletion. Each layout registers its rebuild with a frame, which runs it
 * when the observed state changes; rebuild then draws everything anew between the frame's begin
 * and end. Buttons, menu and sheet all lead to runExpenseDetailAction, which turns a label into a
 * call on the controller. Handlers hold the controller through a QPointer, since they may fire
 * after it is gone.
 */
#include "app/modules/purchases/expense_purchase_detail/views/expense_purchase_detail_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/kit/views/purchase_detail_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::expense_purchase_detail {

namespace {

using documents_kit::detailCard;
using documents_kit::detailHeading;
using documents_kit::detailLine;
using documents_kit::detailText;
using documents_kit::textOrNa;
using purchases_kit::kDetailGreen;
using purchases_kit::kDetailOrange;

// The page and both layouts ask here, so they work on one controller and one loaded document.
ExpensePurchaseDetailController* expenseDetail() {
    return documents_kit::detailController<ExpensePurchaseDetailController>();
}

// Fixed notation with exactly the given number of decimals: 12.5 with 2 gives "12.50".
QString amountText(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}
// Keeps a missing amount apart from zero: no value gives "", while 0 with two decimals gives
// "0.00". Where a number has to appear in any case, the callers use amountText with value_or(0)
// instead.
QString amountOrEmpty(const std::optional<double>& v, int decimals) {
    return v ? amountText(*v, decimals) : QString();
}
// Without a supplier the phone reads "N/A", whereas supplierName below gives empty text.
QString supplierPhone(const PurchaseModel& p) {
    return p.supplier ? textOrNa(p.supplier->phone) : QStringLiteral("N/A");
}
QString supplierName(const PurchaseModel& p) {
    return p.supplier ? p.supplier->name.value_or(QString()) : QString();
}
QString dayText(const std::optional<QDateTime>& d) {
    return documents_kit::localDateText(d, QStringLiteral("dd-MM-yyyy"));
}

QString expenseTitle(const PurchaseModel& p) {
    return QStringLiteral("Expense Purchase ") +
           (p.isPurchaseReturn.value_or(false) ? QStringLiteral("Return") : QString());
}

// The header card's values wrap freely.
QWidget* labelled(const QString& title, const QString& value, std::optional<QColor> tone = std::nullopt) {
    return documents_kit::detailField(title, value, tone);
}

// A table with a tinted header row and the given column stretches; a null cell stays empty.
QWidget* headedTable(const QString& name, const QStringList& headers, const QList<int>& stretches,
                     const QList<QList<QWidget*>>& rows) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The colour travels to the cells as text. HexArgb writes the alpha into it; the plain name
    // would lose the 0.15 opacity and draw full-strength lines.
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    for (int i = 0; i < headers.size(); ++i) {
        grid->addWidget(documents_kit::tableHeaderCell(headers.at(i), border), 0, i);
        // A column beyond the end of the stretches list gets a stretch of 1, so the list may be
        // shorter than the headers.
        grid->setColumnStretch(i, stretches.value(i, 1));
    }
    // The header occupies grid row 0, hence r + 1. The cells are widgets made by the caller, and
    // placing them in the grid passes their ownership to the table.
    for (int r = 0; r < rows.size(); ++r)
        for (int i = 0; i < rows.at(r).size(); ++i)
            grid->addWidget(documents_kit::tableValueCell(rows.at(r).at(i), border, true), r + 1, i);
    return box;
}

// The height is worked out from the number of records at the moment of building: 3 lines give 70 +
// 150 = 220, none give 70. It does not follow later changes of items, so the grid has to be built
// again when the lines change, as both rebuild methods do.
DataGrid* expenseItemGrid(ExpensePurchaseDetailController* c) {
    DataGrid* grid = purchases_kit::detailItemGrid(c, c->gridStateManager, c->purchase);
    // The grid's full height, so that the page scrolls as a whole: 50 a row, and room for the
    // two-line titles and the sideways scroll bar (50 alone left the last row under the bar).
    grid->setFixedHeight(70 + 50 * int(c->items.size()));
    return grid;
}

}  // namespace

// The one place where a label becomes an action, used by the export buttons, the "Action" menu and
// the small layout's bar and sheet. It compares the exact text, so "Edit" works and "edit" falls
// through all branches and does nothing. "Reload" is in neither label list; the small layout's bar
// sends it.
void runExpenseDetailAction(ExpensePurchaseDetailController* c, const QString& action) {
    // Callers pass a QPointer, which turns null when the controller is destroyed; a late tap then
    // ends here.
    if (!c) return;
    if (action == QLatin1String("Edit"))
        c->editHandler();
    else if (action == QLatin1String("Delete"))
        c->deleteHandler(c->shownId());
    else if (action == QLatin1String("Purchase Return"))
        c->purchaseReturnHandler();
    else if (action == QLatin1String("Print/Share"))
        documents_kit::printPurchasePdfHandler(c->purchase.value());
    else if (action == QLatin1String("Export to PDF"))
        fire(c->exportToPdf());
    else if (action == QLatin1String("Export to Excel"))
        fire(c->exportToCsv());
    else if (action == QLatin1String("Reload"))
        c->reload();
}

// ---- page --------------------------------------------------------------------------------------

ExpensePurchaseDetailView::ExpensePurchaseDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpensePurchaseDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are given as factories, so the widget can build the one that fits the width.
    // Document and view mode live in the controller, so they do not depend on which layout is
    // built.
    column->addWidget(new ResponsiveWidget([] { return new ExpensePurchaseDetailLargeView; }, {},
                                           [] { return new ExpensePurchaseDetailMobileView; }, this));
    // A deleted document never stays on screen: once its question has closed, the page goes too,
    // handing false to its opener.
    QPointer<ExpensePurchaseDetailView> self(this);
    // The subscription is tied to this view, and the handler tests self as well before it asks for
    // the page to be closed.
    expenseDetail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

// ---- large -------------------------------------------------------------------------------------

ExpensePurchaseDetailLargeView::ExpensePurchaseDetailLargeView(QWidget* parent)
    : QWidget(parent), m_c(expenseDetail()), m_frame(this, {.name = QStringLiteral("expensePurchaseDetailLarge")}) {
    // A change redraws the entire view instead of single fields, so rebuild must take every value
    // from the controller and keep nothing from an earlier pass.
    m_frame.rebuildOn(m_c, m_c->purchase, [this] { rebuild(); });
}

void ExpensePurchaseDetailLargeView::rebuild() {
    const PurchaseModel& p = m_c->purchase.value();
    const int d = m_c->decimalPoints;
    // The handlers below copy this guarded pointer rather than m_c, because a click may come after
    // the controller has gone.
    QPointer<ExpensePurchaseDetailController> c(m_c);

    auto* bar = documents_kit::detailPageBar(expenseTitle(p));
    // The frame receives the loading state and the failure text along with a function that adds
    // the document's actions to the bar. That function captures locals by reference, so it may run
    // only inside this call.
    QVBoxLayout* flow = m_frame.begin(bar, m_c->isLoading(), m_c->loadFailure(), [&] {
        documents_kit::addExportButtons(
            bar, [c] { runExpenseDetailAction(c, QStringLiteral("Export to PDF")); },
            [c] { runExpenseDetailAction(c, QStringLiteral("Export to Excel")); });
        bar->addWidget(documents_kit::detailActionMenu(m_c->actionLabels(),
                                                       [c](const QString& l) { runExpenseDetailAction(c, l); }));
    });
    // No flow means there is no document to draw in this pass, so everything below, down to end(),
    // is skipped.
    if (!flow) return;

    // 1. The header card: three sections side by side, each of two rows of values.
    purchases_kit::DetailBand band(devicePixelRatioF());
    const QColor primary = ThemeHelper::primaryColor();
    band.addRowsSection(QStringLiteral("Basic Information"),
                        {labelled(QStringLiteral("Voucher No"), p.voucherNo.value_or(QString())),
                         labelled(QStringLiteral("Date"), dayText(p.purchaseDate))},
                        {labelled(QStringLiteral("Reference No"), textOrNa(p.refNo)),
                         labelled(QStringLiteral("Type"), p.type.value_or(QString()), primary)},
                        3, true);
    // The nullptr at the end of the second row fills the third place, so both rows have three
    // cells and their columns stay in line.
    band.addRowsSection(
        QStringLiteral("Additional Information"),
        {labelled(QStringLiteral("GST Type"), textOrNa(p.gstType)),
         labelled(QStringLiteral("Supplier"), supplierName(p), primary),
         labelled(QStringLiteral("Phone No"), supplierPhone(p))},
        {labelled(QStringLiteral("Location"), getLocationNameFromId(p.location.value_or(QString())), primary),
         labelled(QStringLiteral("Added By"), documents_kit::addedByName(p.addedBy)), nullptr},
        5, true);
    // The nulls are empty places that put the total in the second cell of the lower row. It has
    // two decimals whatever decimalPoints says: with 3, a total of 1250 reads 1250.00 here and
    // 1250.000 in the tables below.
    band.addRowsSection(QStringLiteral("Final"), {nullptr},
                        {nullptr, purchases_kit::bandTotalField(amountOrEmpty(p.finalTotal, 2), primary)}, 3, false);
    flow->addWidget(band.card());

    // 2. The items.
    flow->addWidget(detailHeading(QStringLiteral("Items")));
    // itemLines is optional, so a document without it counts as having no lines.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    flow->addWidget(expenseItemGrid(m_c));
    flow->addWidget(documents_kit::productTotalBlock(lines, amountOrEmpty(p.finalTotal, 2), 400, kDetailGreen), 0,
                    Qt::AlignRight);

    // 3. "Final".
    flow->addWidget(detailHeading(QStringLiteral("Final")));
    // Created ahead of the table so that it can be given an object name; the table takes ownership
    // when the cell is placed.
    auto* grand = detailText(amountText(p.finalTotal.value_or(0), d), 12, 600, kDetailGreen);
    grand->setObjectName(QStringLiteral("finalGrandTotal"));
    // The stretches 2, 3, 3 and 4 add up to 12, so "Grand Total" has a third of the spare width. A
    // missing discount or tax leaves its cell empty, while a missing total is shown as zero.
    flow->addWidget(headedTable(QStringLiteral("finalTable"),
                                {QStringLiteral("Total Qty"), QStringLiteral("Discount"),
                                 QStringLiteral("Total Tax Amount"), QStringLiteral("Grand Total")},
                                {2, 3, 3, 4},
                                {{detailText(expenseQuantityText(purchaseTotalQuantity(p))),
                                  detailText(amountOrEmpty(p.discount, d), 12, 500, kDetailOrange),
                                  detailText(amountOrEmpty(p.taxValue, d)), grand}}));

    // 4. "Payments".
    flow->addWidget(detailHeading(QStringLiteral("Payments")));
    auto* paid = detailText(amountText(purchasePaidAmount(p), d), 12, 600, kDetailGreen);
    paid->setObjectName(QStringLiteral("paidAmount"));
    // Missing amounts count as zero in this table, so payable, due and returned show a number even
    // if the document lacks them.
    flow->addWidget(
        headedTable(QStringLiteral("paymentsTable"),
                    {QStringLiteral("Payable Amount"), QStringLiteral("Paid Amount"), QStringLiteral("Due Amount "),
                     QStringLiteral("Returned"), QStringLiteral("Payment Status")},
                    {2, 3, 3, 2, 2},
                    {{detailText(amountText(p.finalTotal.value_or(0), d)), paid,
                      detailText(amountText(p.dueAmount.value_or(0), d), 12, 600, kDetailOrange),
                      detailText(amountText(p.purchaseReturnTotal.value_or(0), d), 12, 500, kDetailOrange),
                      purchases_kit::purchasePaymentBadge(p, kDetailOrange)}}));

    // 5. The payment lines, when there are any.
    if (p.paymentLines && !p.paymentLines->isEmpty())
        flow->addWidget(documents_kit::paymentLinesTable(*p.paymentLines, d, {2, 3, 3, 2}, p.purchaseDate));

    // 6. The split over projects, when there is one.
    if (!p.projectLines.isEmpty()) {
        // The block appears just for documents split over projects, so others do not show an empty
        // table under a heading.
        flow->addWidget(detailHeading(QStringLiteral("Project Wise")));
        QList<QList<QWidget*>> projectRows;
        int n = 0;
        // The pre-increment numbers the rows from 1. A line without a project keeps its row with
        // an empty name, so the numbering has no gaps. Amounts use the shortest decimal text here,
        // so 1500 reads "1500.0".
        for (const auto& l : p.projectLines)
            projectRows << QList<QWidget*>{detailText(QString::number(++n)),
                                           detailText(l.project ? l.project->name.value_or(QString()) : QString()),
                                           detailText(expenseQuantityText(l.amount.value_or(0)))};
        flow->addWidget(headedTable(QStringLiteral("projectTable"),
                                    {QStringLiteral("Sn"), QStringLiteral("Project"), QStringLiteral("Amount")},
                                    {2, 3, 3}, projectRows));
    }
    // Closes the pass opened by begin; sections meant for the flow have to be added before this.
    m_frame.end();
}

// ---- small -------------------------------------------------------------------------------------

ExpensePurchaseDetailMobileView::ExpensePurchaseDetailMobileView(QWidget* parent)
    : QWidget(parent),
      m_c(expenseDetail()),
      m_frame(this, {.name = QStringLiteral("expensePurchaseDetailMobile"), .large = false}) {
    // itemViewMode is an extra trigger here, so a tap on one of the view buttons redraws the page
    // without loading the document again.
    m_frame.rebuildOn(
        m_c, m_c->purchase, [this] { rebuild(); }, m_c->itemViewMode);
}

void ExpensePurchaseDetailMobileView::rebuild() {
    const PurchaseModel& p = m_c->purchase.value();
    const int d = m_c->decimalPoints;
    QPointer<ExpensePurchaseDetailController> c(m_c);

    // Captures just the guarded pointer, by value, since the sheet is opened long after this pass
    // has returned.
    auto openSheet = [c] {
        if (!c) return;
        // A small gap sets the exports apart from the rest.
        auto gap = []() -> QWidget* {
            // Makes a new widget at each call, as a widget can have just one place in a layout.
            auto* g = new QWidget;
            g->setFixedHeight(8);
            return g;
        };
        // The labels come from a function, so they reflect the document at the time they are asked
        // for: "Purchase Return" is missing for a return. With the controller gone the list is
        // empty.
        documents_kit::openDetailSheet([c] { return c ? c->sheetLabels() : QStringList(); },
                                       [c](const QString& entry) { runExpenseDetailAction(c, entry); }, gap);
    };
    QVBoxLayout* flow = m_frame.begin(
        documents_kit::detailMobileBar(
            expenseTitle(p), [c] { runExpenseDetailAction(c, QStringLiteral("Reload")); }, openSheet, IconKind::more),
        m_c->isLoading(), m_c->loadFailure());
    // As in the large layout, no flow means that nothing more is drawn in this pass.
    if (!flow) return;

    // 1. "Info".
    flow->addWidget(detailHeading(QStringLiteral("Info")));
    auto* info = new QVBoxLayout;
    // Read from this view and copied into the lambda, so the icon is rendered at the screen's
    // pixel density and does not look blurred on a dense display.
    const qreal ratio = devicePixelRatioF();
    auto subHeading = [ratio] {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("infoTitle"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 4, 0, 2);
        line->setSpacing(6);
        auto* icon = new QLabel;
        icon->setPixmap(iconPixmap(IconKind::document, ThemeHelper::primaryColor(), 14, ratio));
        line->addWidget(icon);
        line->addWidget(detailText(QStringLiteral("Title"), 12, 600), 1);
        return box;
    };
    // Each group opens with the same "Title" line, whatever its name.
    documents_kit::addPurchaseInfoLines(info, p, [&subHeading](const QString&) { return subHeading(); });
    // The lines are gathered in a layout without a parent, and the card made here takes it in; the
    // later cards are built the same way.
    flow->addWidget(detailCard(info));

    // 2. "Items" with the two view buttons.
    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(detailHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    // Read once for this pass, so the highlighted button and the way the lines are drawn below
    // cannot disagree.
    const int mode = m_c->itemViewMode();
    // The button whose value equals the mode gets the primary icon colour and a border. In mode 1
    // the table button is marked and the menu button is plain.
    auto modeButton = [c, mode](IconKind icon, int value, const char* name) {
        auto* b = new IconButtonV2(
            {.bgColor = QColor(Qt::transparent),
             .iconColor = mode == value ? std::optional<QColor>(ThemeHelper::primaryColor()) : std::nullopt,
             .onTap =
                 [c, value] {
                     // Changes just the mode; the redraw follows from the frame's registration on
                     // itemViewMode.
                     if (c) c->itemViewMode.set(value);
                 },
             .icon = icon,
             .iconsize = 18,
             .showBorder = mode == value,
             .borderColor = ThemeHelper::primaryColor()});
        b->setObjectName(QString::fromLatin1(name));
        // Exposes the selected state as a property, so it can be read without comparing colours.
        b->setProperty("current", mode == value);
        return b;
    };
    itemsBar->addWidget(modeButton(IconKind::menu, 0, "cardsViewButton"));
    itemsBar->addWidget(modeButton(IconKind::table, 1, "gridViewButton"));
    flow->addLayout(itemsBar);

    // 3. The item lines.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    // Mode 1 shows the grid with the total block under it. Any other value shows one card per line
    // without that block, and a document without itemLines then shows nothing under the heading.
    if (mode == 1) {
        flow->addWidget(expenseItemGrid(m_c));
        flow->addWidget(documents_kit::productTotalBlock(lines, amountOrEmpty(p.finalTotal, d), 300, kDetailGreen), 0,
                        Qt::AlignRight);
    } else if (p.itemLines) {
        // Incremented before use, so the first card is number 1.
        int position = 0;
        for (const purchase_model::ItemLine& l : *p.itemLines)
            flow->addWidget(documents_kit::purchaseItemCard(l, ++position, d, true));
    }

    // 4. "Final".
    flow->addWidget(detailHeading(QStringLiteral("Final")));
    auto* final = new QVBoxLayout;
    // Amounts have two decimals here regardless of decimalPoints. Missing discount and tax stay
    // empty, while a missing total reads "0.00".
    documents_kit::addFinalLines(final, expenseQuantityText(purchaseTotalQuantity(p)), amountOrEmpty(p.discount, 2),
                                 amountOrEmpty(p.taxValue, 2), amountText(p.finalTotal.value_or(0), 2));
    flow->addWidget(detailCard(final));

    // 5. "Payments".
    flow->addWidget(detailHeading(QStringLiteral("Payments")));
    auto* pay = new QVBoxLayout;
    // Payable and due fall back to zero, so an absent due amount appears as "0.00" and not as a
    // blank.
    documents_kit::addPaymentSummary(pay, amountText(p.finalTotal.value_or(0), 2), amountText(purchasePaidAmount(p), 2),
                                     amountText(p.dueAmount.value_or(0), 2),
                                     purchases_kit::purchasePaymentBadge(p, QColor::fromRgba(palette::kError)));
    flow->addWidget(detailCard(pay));

    // 6. The payment lines, then the split over projects: both only with payment lines.
    if (p.paymentLines && !p.paymentLines->isEmpty()) {
        for (const TransactionModel& t : *p.paymentLines) flow->addWidget(documents_kit::paymentLineCard(t, false));
        if (!p.projectLines.isEmpty()) {
            flow->addWidget(detailHeading(QStringLiteral("Project Wise")));
            // Counts the cards of this document from 1, and starts over at every rebuild.
            int n = 0;
            for (const auto& l : p.projectLines) {
                auto* box = new QVBoxLayout;
                box->addWidget(detailLine(QStringLiteral("S/N :"), QString::number(++n)));
                box->addWidget(detailLine(QStringLiteral("Project :"),
                                          l.project ? l.project->name.value_or(QString()) : QString()));
                // Follows decimalPoints and stays empty without an amount: with 2 decimals, 1500
                // reads "1500.00".
                box->addWidget(detailLine(QStringLiteral("Amount :"), amountOrEmpty(l.amount, d)));
                QWidget* projectCard = detailCard(box);
                // Marks the card so that project cards can be told from the other cards on the
                // page.
                projectCard->setProperty("projectCard", true);
                flow->addWidget(projectCard);
            }
        }
    }
    m_frame.end();
}

}  // namespace kemora::expense_purchase_detail
