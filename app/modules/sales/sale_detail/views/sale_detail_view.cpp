/*
 * Shows one sale or sale return in a large or a small layout, both fed by one SaleDetailController
 * from the registry. Each layout rebuilds its content from the controller's sale when that
 * changes: it opens the frame, stops if the frame gives no content layout, adds its sections and
 * closes the frame. Buttons, menus and the sheet send their label to runDetailAction, which picks
 * the work by text and by whether the record is a return. Callbacks hold the controller through
 * QPointer, because they can run after it has gone.
 */
#include "app/modules/sales/sale_detail/views/sale_detail_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/sale_detail/bindings/sale_detail_binding.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::sale_detail {

namespace {

using documents_kit::LineDataOptions;
using documents_kit::LineDataWidget;

// The top byte is the alpha, so it must stay FF for an opaque colour. Green marks totals and paid
// amounts here, orange marks discount, due, returned and round-off.
const QColor kGreen = QColor::fromRgba(0xFF1E9E63);
const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// Registers the builder only when none is there, so a view also works if the route's binding has
// not run first. The page and both layouts call this instead of passing the controller along.
SaleDetailController* detail() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<SaleDetailController>(&SaleDetailBinding::build);
    return r.find<SaleDetailController>();
}

// QString::number ignores the user's locale: 1234.5 with 2 decimals gives "1234.50", with a dot
// and no thousands separator.
QString fixed(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}

// Covers two gaps: a sale with no customer gives "N/A" here, and a customer's missing phone is
// left to textOrNa.
QString phoneText(const SaleModel& sale) {
    return sale.customer ? documents_kit::textOrNa(sale.customer->phone) : QStringLiteral("N/A");
}

QWidget* copyIcon(const SaleModel& sale) {
    // The id is taken by value, so the button does not depend on the sale reference once the
    // rebuild is over.
    const QString uId = sale.uId.value_or(QString());
    auto* b = new FormIconButton(IconKind::copy, [uId] { documents_kit::sale_print::copyInvoiceUrl(uId); });
    b->setObjectName(QStringLiteral("copyInvoiceUrl"));
    // Without the public invoice address there is no link to copy.
    b->setEnabled(!installation::invoiceWebUrl().isEmpty());
    return b;
}

// The ledger route receives the whole customer as JSON, as the single entry of its argument list.
// Without a customer the tap does nothing.
void openLedger(const SaleModel& sale) {
    if (!sale.customer) return;
    documents_kit::document_actions::openRoute(QStringLiteral("/ledger"),
                                               QVariantList{QVariant(sale.customer->toJson())});
}

// Checks the id itself, because the link is switched on by isForProject, and that flag can be set
// while the project or its id is absent. The route gets the bare id.
void openProject(const SaleModel& sale) {
    if (!sale.projectId || !sale.projectId->id) return;
    documents_kit::document_actions::openRoute(QStringLiteral("/project-detail"), QVariantList{*sale.projectId->id});
}

// As with the project, the link depends on a flag and not on this id, so a missing or empty id has
// to be caught here before it is dereferenced.
void openRepair(const SaleModel& sale) {
    if (!sale.jobSheetId || sale.jobSheetId->isEmpty()) return;
    documents_kit::document_actions::openRoute(QStringLiteral("/repair-details"), QVariantList{*sale.jobSheetId});
}

// The flag comes first: a project name on a sale not marked for a project is ignored. For a marked
// sale without a name, the large layout shows "N/A" and the small one an empty value.
QString projectText(const SaleModel& sale, bool large) {
    if (!sale.isForProject.value_or(false)) return QStringLiteral("N/A");
    const QString name = sale.projectId ? sale.projectId->name.value_or(QString()) : QString();
    return name.isEmpty() && large ? QStringLiteral("N/A") : name;
}

QWidget* statusBadge(const SaleModel& sale, bool filled) {
    const bool paid = sale.isPaid.value_or(false);
    // Paid is green in both styles. Unpaid depends on the style: the filled badge of the small
    // layout takes the error colour, the plain one of the large layout takes orange.
    const QColor tone = paid ? kGreen : (filled ? QColor::fromRgba(palette::kError) : kOrange);
    return documents_kit::paymentStatusBadge(sale.paymentStatus.value_or(QString()), paid, tone, filled);
}

// The sale's lines through one model bound to the controller's list.
DataGrid* itemGrid(SaleDetailController* c) {
    // The row callback belongs to the model and may be called after the controller has gone; it
    // then returns an empty row instead of reading a dead pointer.
    QPointer<SaleDetailController> guard(c);
    auto* rows = new RecordTableModel<sale_model::ItemLine>(
        c->stateManager.tableColumns,
        [guard](const sale_model::ItemLine& line, qsizetype i) { return guard ? guard->rowOf(line, i) : GridRow{}; });
    // Rows come from the controller's itemLines, not from the sale's own list, so grid heights are
    // worked out from that same list.
    rows->bind(c->itemLines);
    auto* grid = new DataGrid(rows, {.filterRow = false});
    rows->setParent(grid);  // after the grid's own parts, so it goes last
    grid->setObjectName(QStringLiteral("itemGrid"));
    // Each rebuild that shows the table makes a new grid, so it is attached anew, with a callback
    // that takes a snapshot of that grid's contents.
    c->stateManager.attachGrid(grid, [grid] { return grid->snapshot(); });
    return grid;
}

// Returns null when the sale has no GST type, so callers must test the result before adding it to
// a layout. The type is compared exactly, in capitals, with "LGST" to choose the form of the
// table.
QWidget* taxBlock(const SaleModel& sale, int decimals) {
    if (!sale.gstType || sale.gstType->isEmpty()) return nullptr;
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(documents_kit::detailHeading(QStringLiteral("Tax Summary")));
    col->addWidget(
        documents_kit::getTaxSummaryTable(sale.taxData.get(), *sale.gstType == QLatin1String("LGST"), decimals));
    return box;
}

}  // namespace

// The stored values are matched exactly, including case: "Sales" becomes "Sale", "Return" becomes
// "Sale Return", and an empty or other value gives "N/A".
QString saleTypeText(const SaleModel& sale) {
    const QString type = sale.saleType.value_or(QString());
    if (type == QLatin1String("Sales")) return QStringLiteral("Sale");
    if (type == QLatin1String("Return")) return QStringLiteral("Sale Return");
    return QStringLiteral("N/A");
}

// A line without a quantity counts as zero: lines of 2, 0.5 and none give 2.5. A sale without
// lines gives 0.
double saleTotalQuantity(const SaleModel& sale) {
    double q = 0;
    if (sale.itemLines)
        for (const auto& l : *sale.itemLines) q += l.quantity.value_or(0);
    return q;
}

// Adds up the recorded payments, so 100 and 50 give 150 and a payment without an amount adds
// nothing. The due amount is not worked out from this; it is read from its own field of the sale.
double salePaidAmount(const SaleModel& sale) {
    double paid = 0;
    if (sale.paymentLines)
        for (const TransactionModel& t : *sale.paymentLines) paid += t.amount.value_or(0);
    return paid;
}

// These texts are also the keys that runDetailAction compares, so a label changed here must be
// changed there too, or its entry does nothing. A return drops "Edit (POS)" and "Sale Return",
// leaving five of the seven entries.
QStringList largeActionLabels(const SaleModel& sale) {
    if (sale.isSaleReturn.value_or(false))
        return {QStringLiteral("Edit"), QStringLiteral("Print Invoice"), QStringLiteral("Share PDF"),
                QStringLiteral("Delete"), QStringLiteral("Preview PDF")};
    return {QStringLiteral("Edit"),        QStringLiteral("Edit (POS)"), QStringLiteral("Print Invoice"),
            QStringLiteral("Sale Return"), QStringLiteral("Share PDF"),  QStringLiteral("Delete"),
            QStringLiteral("Preview PDF")};
}

// The two exports are in this list because the small layout has no export buttons beside its
// items, as the large one has. "Sale Return" is put in before "Share PDF", and only for a sale
// that is not itself a return.
QStringList sheetActionLabels(const SaleModel& sale) {
    QStringList labels{QStringLiteral("Export to PDF"), QStringLiteral("Export to Excel"), QStringLiteral("Edit"),
                       QStringLiteral("Print Invoice")};
    if (!sale.isSaleReturn.value_or(false)) labels << QStringLiteral("Sale Return");
    labels << QStringLiteral("Share PDF") << QStringLiteral("Delete");
    return labels;
}

void runDetailAction(SaleDetailController* c, const QString& label, bool fromSheet) {
    // Callers pass a QPointer, which turns into null once the controller is destroyed, so a late
    // tap ends here.
    if (!c) return;
    // A copy, so the record being acted on stays the same even if the controller's sale is
    // replaced while an action is under way.
    const SaleModel sale = c->sale.value();
    const bool isReturn = sale.isSaleReturn.value_or(false);
    // The label is tested first and the kind of record second. "Edit" on a return opens the return
    // form from either layout; on a sale, fromSheet true gives "/pos-v2" and false gives "/pos".
    if (label == QLatin1String("Edit")) {
        // The large "Edit" of a sale is the keyboard POS; the small one the touch POS.
        if (isReturn)
            documents_kit::document_actions::editSale(QStringLiteral("/add-sales-return"), sale, c);
        else
            documents_kit::document_actions::editSale(fromSheet ? QStringLiteral("/pos-v2") : QStringLiteral("/pos"),
                                                      sale, c);
    } else if (label == QLatin1String("Edit (POS)")) {
        // Offered in the large menu only, where plain "Edit" leads to the other POS; it is the
        // large layout's way to the screen the small one opens by default.
        documents_kit::document_actions::editSale(QStringLiteral("/pos-v2"), sale, c);
    } else if (label == QLatin1String("Print Invoice") || label == QLatin1String("Print")) {
        // The short labels "Print" and, below, "Share" come from the bar buttons, the longer ones
        // from the menus. Both spellings lead to the same call.
        documents_kit::sale_print::showPrintDialogue(sale);
    } else if (label == QLatin1String("Sale Return")) {
        // Uses the same route as editing a return, but goes through openSaleScreen instead of
        // editSale, since the record passed is the sale being returned and not an existing return.
        documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, sale, c, false);
    } else if (label == QLatin1String("Share PDF") || label == QLatin1String("Share")) {
        fire(documents_kit::sale_print::sharePdfHandler(sale, QString()));
    } else if (label == QLatin1String("Delete")) {
        // Sales and returns have separate delete handlers, so the choice must follow the record's
        // own flag and not the label, which is the same for both.
        if (isReturn)
            c->deleteSaleReturnHandler(sale);
        else
            c->deleteSaleHandler(sale);
    } else if (label == QLatin1String("Preview PDF")) {
        Registry& r = Registry::instance();
        // A print controller that is already registered is reused; otherwise one is created, with
        // the detail controller passed in. The empty function is previewInvoice's callback, as
        // nothing has to follow the preview here.
        PrintInvoiceControllerV2* p = r.isRegistered<PrintInvoiceControllerV2>()
                                          ? r.find<PrintInvoiceControllerV2>()
                                          : documents_kit::newPrintInvoiceController(c);
        fire(p->previewInvoice(sale, [] {}));
    } else if (label == QLatin1String("Export to PDF")) {
        fire(c->exportToPdf());
    } else if (label == QLatin1String("Export to Excel")) {
        // The entry reads "Excel", but the export it runs is the CSV one, the same that the large
        // layout's export button starts.
        fire(c->exportToCsv());
    }
}

// ---- page --------------------------------------------------------------------------------------

SaleDetailView::SaleDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SaleDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are given as factories and take no arguments: each finds the controller through
    // detail() when it is built.
    column->addWidget(new ResponsiveWidget([] { return new SaleDetailLargeView; }, {},
                                           [] { return new SaleDetailMobileView; }, this));
    // A deleted record never stays on screen with its actions: the page closes once the question
    // that asked for the delete has gone.
    QPointer<SaleDetailView> self(this);
    detail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

// ---- large -------------------------------------------------------------------------------------

SaleDetailLargeView::SaleDetailLargeView(QWidget* parent)
    : QWidget(parent), m_c(detail()), m_frame(this, {.name = QStringLiteral("saleDetailLarge"), .focusable = true}) {
    // Content is built in rebuild() and not here, so the same path serves the first display and
    // later changes of the sale.
    m_frame.rebuildOn(m_c, m_c->sale, [this] { rebuild(); });
}

void SaleDetailLargeView::rebuild() {
    // A reference into the controller, good for the length of this rebuild only. Handlers that run
    // later take the copy made below or read the sale again through the guarded pointer.
    const SaleModel& sale = m_c->sale.value();
    const bool isReturn = sale.isSaleReturn.value_or(false);
    const int d = m_c->decimals;
    QPointer<SaleDetailController> c(m_c);

    auto* bar = documents_kit::detailPageBar(isReturn ? QStringLiteral("Sale Return ") : QStringLiteral("Sale "));
    // Without a sale there is nothing to share, print or edit: no buttons.
    QVBoxLayout* flow = m_frame.begin(bar, m_c->isLoading(), m_c->loadFailure(), [&] {
        auto* refresh = new RefreshButton(
            [c] {
                // The id is read at the moment of the tap, so the refresh reloads the record the
                // controller holds then.
                if (c) fire(c->getData(c->sale.value().id.value_or(QString())));
            },
            true);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
        auto* share = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                        .onTap = [c] { runDetailAction(c, QStringLiteral("Share"), false); },
                                        .title = QStringLiteral("Share"),
                                        .icon = IconKind::chat,
                                        .gap = 6,
                                        .showBorder = true});
        share->setObjectName(QStringLiteral("shareButton"));
        bar->addWidget(share);
        auto* print = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                        .onTap = [c] { runDetailAction(c, QStringLiteral("Print"), false); },
                                        .title = QStringLiteral("Print"),
                                        .icon = IconKind::print,
                                        .gap = 6,
                                        .showBorder = true});
        print->setObjectName(QStringLiteral("printButton"));
        bar->addWidget(print);
        // The labels are worked out from the sale of this rebuild, so the menu changes between its
        // sale and return forms when the record does.
        bar->addWidget(documents_kit::detailActionMenu(largeActionLabels(sale),
                                                       [c](const QString& l) { runDetailAction(c, l, false); }));
    });
    // Null means there is no content to fill in, so the sections below and the closing end() are
    // skipped.
    if (!flow) return;

    // Information band.
    auto* band = new QHBoxLayout;
    band->setSpacing(0);
    // Each call adds one panel to the band, in call order. The stretches 3, 5 and 3 share the
    // width, so the middle panel gets about five elevenths; the last panel is the one without a
    // rule.
    auto panel = [&](const QString& head, QList<QWidget*> lines, int stretch, bool rule) {
        auto* p = new QVBoxLayout;
        p->addWidget(documents_kit::detailHeading(head));
        for (QWidget* w : lines) p->addWidget(w);
        documents_kit::addBandPanel(band, p, stretch, rule);
    };
    // A return also names the sale it came from: a return "R-7" of sale "S-12" reads "R-7 (S-12)".
    QString invoice = sale.invoiceNo.value_or(QString());
    if (isReturn)
        invoice += QStringLiteral(" (") + (sale.ogSaleId ? sale.ogSaleId->invoiceNo.value_or(QString()) : QString()) +
                   QLatin1Char(')');
    // The customer's tax treatment is added in brackets only when the tax data holds one, so the
    // plain type stands alone otherwise.
    QString type = saleTypeText(sale);
    if (sale.taxData && sale.taxData->customerTreatment)
        type += QStringLiteral(" (") + *sale.taxData->customerTreatment + QLatin1Char(')');
    panel(QStringLiteral("Basic Information"),
          {documents_kit::detailLine(QStringLiteral("Invoice No"), invoice),
           documents_kit::detailLine(QStringLiteral("UID"), sale.uId.value_or(QString()), {.trailing = copyIcon(sale)}),
           documents_kit::detailLine(QStringLiteral("Date"),
                                     documents_kit::localDateText(sale.saleDate, QStringLiteral("dd-MM-yyyy"))),
           documents_kit::detailLine(QStringLiteral("Time"),
                                     documents_kit::localDateText(sale.saleDate, QStringLiteral("hh:mm:ss AP"))),
           documents_kit::detailLine(QStringLiteral("Reference No"), sale.refNo.value_or(QStringLiteral("N/A"))),
           documents_kit::detailLine(QStringLiteral("Type"), type, {.highlighted = true})},
          3, true);
    // The tap handlers below run long after this method has returned, so they own a copy of the
    // sale instead of holding the reference.
    const SaleModel copy = sale;
    panel(
        QStringLiteral("Additional Information"),
        {documents_kit::detailLine(QStringLiteral("GST Type"), documents_kit::textOrNa(sale.gstType)),
         documents_kit::detailLine(
             QStringLiteral("Customer"), sale.customer ? sale.customer->name.value_or(QString()) : QString(),
             {.highlighted = true,
              .onTap = sale.customer ? std::function<void()>([copy] { openLedger(copy); }) : std::function<void()>()}),
         documents_kit::detailLine(QStringLiteral("Phone No"), phoneText(sale)),
         documents_kit::detailLine(QStringLiteral("Location"), getLocationNameFromId(sale.location.value_or(QString())),
                                   {.highlighted = true}),
         documents_kit::detailLine(QStringLiteral("Added By"), documents_kit::addedByName(sale.addedBy)),
         documents_kit::detailLine(QStringLiteral("Staff"),
                                   sale.staff && sale.staff->name ? *sale.staff->name : QStringLiteral("N/A"),
                                   {.maxLines = 2})},
        5, true);
    // These flags decide whether a line gets a tap handler at all; an empty function means plain
    // text. The ids needed for the jump are checked later, in openProject and openRepair.
    const bool project = sale.isForProject.value_or(false);
    const bool repair = sale.isForRepair.value_or(false);
    // Written with 2 decimals whatever the controller's setting, while the tables further down use
    // that setting. With 3 decimals set, 99.5 reads "99.50" here and "99.500" below.
    auto* total = documents_kit::detailLine(QStringLiteral("Total Amount"), fixed(sale.finalTotal.value_or(0), 2),
                                            {.highlighted = true});
    total->valueLabel()->setFont(appFont(16, 700));
    panel(QStringLiteral("Final"),
          {documents_kit::detailLine(
               QStringLiteral("Project"), projectText(sale, true),
               {.highlighted = project,
                .onTap = project ? std::function<void()>([copy] { openProject(copy); }) : std::function<void()>()}),
           documents_kit::detailLine(
               QStringLiteral("Repair"), repair ? QStringLiteral("Go to Repair") : QStringLiteral("N/A"),
               {.onTap = repair ? std::function<void()>([copy] { openRepair(copy); }) : std::function<void()>()}),
           total},
          3, false);
    flow->addLayout(band);

    // Items.
    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(documents_kit::detailHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    documents_kit::addExportButtons(
        itemsBar,
        [c] {
            if (c) fire(c->exportToPdf());
        },
        [c] {
            if (c) fire(c->exportToCsv());
        });
    flow->addLayout(itemsBar);
    const int lines = int(m_c->itemLines.size());
    DataGrid* grid = itemGrid(m_c);
    // The height grows with the lines so that the page scrolls and not the grid: 3 lines give 70 +
    // 150 = 220 pixels, and none leaves 70.
    grid->setFixedHeight(70 + 50 * lines);
    flow->addWidget(grid);
    flow->addWidget(documents_kit::productTotalBlock(lines, fixed(sale.finalTotal.value_or(0), 2), 500, kGreen), 0,
                    Qt::AlignRight);
    // taxBlock returns null for a sale without a GST type, and a null widget must not reach the
    // layout.
    if (QWidget* tax = taxBlock(sale, d)) flow->addWidget(tax);

    auto* tables = new QHBoxLayout;
    tables->setSpacing(16);
    tables->addWidget(documents_kit::threeColumnTable(
        QStringLiteral("Final"),
        {{{QStringLiteral("Total Quantity"), QStringLiteral("Discount"), QStringLiteral("Taxable Value")},
          {documents_kit::detailText(documents_kit::plainDecimal(saleTotalQuantity(sale))),
           documents_kit::detailText(fixed(sale.discount.value_or(0), d), 12, 500, kOrange),
           documents_kit::detailText(fixed(sale.taxableValue.value_or(0), d))}},
         {{QStringLiteral("Total Tax Amount"), QStringLiteral("Grand Total"), QStringLiteral("Freight")},
          {documents_kit::detailText(fixed(sale.taxValue.value_or(0), d)),
           documents_kit::detailText(fixed(sale.finalTotal.value_or(0), d), 12, 600, kGreen),
           documents_kit::detailText(fixed(sale.freightCharges.value_or(0), d))}}},
        false));
    // The paid amount is added up from the payment lines, while payable, due and returned are
    // stored fields of the sale, so this table can show figures that do not add up if the record's
    // fields lag behind its payments.
    tables->addWidget(documents_kit::threeColumnTable(
        QStringLiteral("Payments"),
        {{{QStringLiteral("Payable Amount"), QStringLiteral("Paid Amount"), QStringLiteral("Due Amount ")},
          {documents_kit::detailText(fixed(sale.finalTotal.value_or(0), d)),
           documents_kit::detailText(fixed(salePaidAmount(sale), d), 12, 600, kGreen),
           documents_kit::detailText(fixed(sale.dueAmount.value_or(0), d), 12, 600, kOrange)}},
         {{QStringLiteral("Returned"), QStringLiteral("Payment Status"), QStringLiteral("Round Off")},
          {documents_kit::detailText(fixed(sale.saleReturnTotal.value_or(0), d), 12, 500, kOrange),
           statusBadge(sale, false),
           documents_kit::detailText(fixed(sale.roundOffAmount.value_or(0), d), 12, 500, kOrange)}}},
        false));
    flow->addLayout(tables);

    // Both a missing and an empty list are left out, so no table appears with a heading and no
    // rows. The sale date is passed along with the lines.
    if (sale.paymentLines && !sale.paymentLines->isEmpty())
        flow->addWidget(documents_kit::paymentLinesTable(*sale.paymentLines, d, {2, 1, 3, 2}, sale.saleDate));
    // Pairs with begin() above and has to come after the last section is added.
    m_frame.end();
}

// ---- small -------------------------------------------------------------------------------------

namespace {

// The small layout's Share, Print and Edit under the page.
QWidget* saleBottomBar(SaleDetailController* controller) {
    // This bar is made once with the frame, not on each rebuild, so its buttons hold no sale;
    // runDetailAction reads the current one at the tap. They pass true for fromSheet, which makes
    // "Edit" on a sale open "/pos-v2".
    QPointer<SaleDetailController> c(controller);
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("bottomBar"));
    auto* bar = new QHBoxLayout(bottom);
    bar->setContentsMargins(12, 6, 12, 8);
    auto* share = new SaveButton(QStringLiteral("Share"), [c] { runDetailAction(c, QStringLiteral("Share"), true); },
                                 {.expand = true});
    share->setObjectName(QStringLiteral("shareButton"));
    auto* print = new SaveButton(QStringLiteral("Print"), [c] { runDetailAction(c, QStringLiteral("Print"), true); },
                                 {.expand = true});
    print->setObjectName(QStringLiteral("printButton"));
    auto* edit = new FormIconButton(IconKind::edit, [c] { runDetailAction(c, QStringLiteral("Edit"), true); });
    edit->setObjectName(QStringLiteral("editButton"));
    // Share and Print split the spare width equally; the edit button has no stretch and keeps its
    // own size.
    bar->addWidget(share, 2);
    bar->addWidget(print, 2);
    bar->addWidget(edit);
    return bottom;
}

}  // namespace

// The frame's options already use m_c for the bottom bar, so m_c must be initialised before
// m_frame; that order is set by the member declarations in the class.
SaleDetailMobileView::SaleDetailMobileView(QWidget* parent)
    : QWidget(parent),
      m_c(detail()),
      m_frame(this, {.name = QStringLiteral("saleDetailMobile"), .large = false, .bottomBar = saleBottomBar(m_c)}) {
    // viewMode is handed over as well as the sale, so switching between list and table rebuilds
    // the page too.
    m_frame.rebuildOn(
        m_c, m_c->sale, [this] { rebuild(); }, m_c->viewMode);
}

void SaleDetailMobileView::rebuild() {
    const SaleModel& sale = m_c->sale.value();
    const int d = m_c->decimals;
    QPointer<SaleDetailController> c(m_c);

    // The sheet gets a function for its labels instead of a finished list, so they are taken from
    // the sale held when it asks. The inner functions check the controller again, because it may
    // go while the sheet is open.
    auto openSheet = [c] {
        if (c)
            documents_kit::openDetailSheet([c] { return c ? sheetActionLabels(c->sale.value()) : QStringList(); },
                                           [c](const QString& label) { runDetailAction(c, label, true); });
    };
    auto* bar = documents_kit::detailMobileBar(
        QStringLiteral("Sale #") + sale.invoiceNo.value_or(QString()),
        [c] {
            if (c) fire(c->getData(c->sale.value().id.value_or(QString())));
        },
        openSheet, IconKind::filter);
    QVBoxLayout* flow = m_frame.begin(bar, m_c->isLoading(), m_c->loadFailure());
    // Same rule as in the large layout: without a content layout nothing is added and end() is not
    // called.
    if (!flow) return;
    // Owned by the project and repair handlers, which run after the reference above may have
    // stopped being valid.
    const SaleModel copy = sale;
    const bool project = sale.isForProject.value_or(false);
    const bool repair = sale.isForRepair.value_or(false);
    auto* info = new QVBoxLayout;
    info->addWidget(documents_kit::detailHeading(QStringLiteral("Basic Info")));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Invoice No :"), sale.invoiceNo.value_or(QString())));
    info->addWidget(
        documents_kit::detailLine(QStringLiteral("UID :"), sale.uId.value_or(QString()), {.trailing = copyIcon(sale)}));
    info->addWidget(documents_kit::detailLine(
        QStringLiteral("Date :"), documents_kit::localDateText(sale.saleDate, QStringLiteral("dd-MM-yyyy hh:mm AP"))));
    info->addWidget(
        documents_kit::detailLine(QStringLiteral("Reference No :"), sale.refNo.value_or(QStringLiteral("N/A"))));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Type :"), saleTypeText(sale), {.highlighted = true}));
    info->addWidget(documents_kit::detailHeading(QStringLiteral("Additional Info")));
    // The sale's own GST type, as the large layout shows it.
    info->addWidget(documents_kit::detailLine(QStringLiteral("GST Type :"), documents_kit::textOrNa(sale.gstType)));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Customer :"),
                                              sale.customer ? sale.customer->name.value_or(QString()) : QString(),
                                              {.highlighted = true}));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Phone No :"), phoneText(sale), {.highlighted = true}));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Added By :"), documents_kit::addedByName(sale.addedBy)));
    info->addWidget(documents_kit::detailLine(
        QStringLiteral("Staff :"), sale.staff && sale.staff->name ? *sale.staff->name : QStringLiteral("N/A")));
    info->addWidget(documents_kit::detailLine(
        QStringLiteral("Location :"), getLocationNameFromId(sale.location.value_or(QString())), {.highlighted = true}));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Staff Note :"), documents_kit::textOrNa(sale.staffNote)));
    info->addWidget(documents_kit::detailHeading(QStringLiteral("Final")));
    // Passing false leaves the value empty, not "N/A", for a project sale whose project has no
    // name; the tap handler still depends on the flag alone.
    info->addWidget(documents_kit::detailLine(
        QStringLiteral("Project :"), projectText(sale, false),
        {.onTap = project ? std::function<void()>([copy] { openProject(copy); }) : std::function<void()>()}));
    info->addWidget(documents_kit::detailLine(
        QStringLiteral("Repair :"), repair ? QStringLiteral("Go to Repair") : QStringLiteral("N/A"),
        {.onTap = repair ? std::function<void()>([copy] { openRepair(copy); }) : std::function<void()>()}));
    info->addWidget(documents_kit::detailLine(QStringLiteral("Total Amount"), fixed(sale.finalTotal.value_or(0), 2)));
    flow->addWidget(documents_kit::detailCard(info));

    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(documents_kit::detailHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    const QColor primary = ThemeHelper::primaryColor();
    // The helper captures by reference because it is used just below, within this method. The tap
    // inside it runs later, so it takes the guarded controller and the mode by value.
    auto toggle = [&](IconKind icon, int mode, const char* name) {
        const bool on = m_c->viewMode() == mode;
        auto* b = new FormIconButton(
            icon,
            [c, mode] {
                // The button does not recolour itself: changing viewMode triggers the rebuild,
                // which makes both buttons again with the right one highlighted.
                if (c) c->viewMode.set(mode);
            },
            {.iconColor = on ? primary : inkColor(), .borderColor = on ? primary : withOpacity(inkColor(), 0.2)});
        b->setObjectName(QString::fromLatin1(name));
        itemsBar->addWidget(b);
    };
    toggle(IconKind::menu, 0, "listModeButton");
    toggle(IconKind::table, 1, "tableModeButton");
    flow->addLayout(itemsBar);
    // Mode 1 is the table; other values fall through to the tiles, which need the sale to have a
    // line list.
    if (m_c->viewMode() == 1) {
        const int lines = int(m_c->itemLines.size());
        DataGrid* grid = itemGrid(m_c);
        // Like the large grid but with a smaller base: 3 lines give 50 + 150 = 200 pixels.
        grid->setFixedHeight(50 + 50 * lines);
        flow->addWidget(grid);
        flow->addWidget(documents_kit::productTotalBlock(lines, fixed(sale.finalTotal.value_or(0), d), 300, kGreen), 0,
                        Qt::AlignRight);
    } else if (sale.itemLines) {
        int position = 0;
        for (const auto& l : *sale.itemLines) {
            // Raised before use, so the serial numbers shown start at 1.
            ++position;
            const double qty = l.quantity.value_or(0);
            // Worked out here from quantity and unit price including tax: 3 at 118 gives "354.00"
            // with 2 decimals. A missing quantity or price counts as zero.
            auto* total = documents_kit::detailLine(
                QStringLiteral("Total Amount"), fixed(qty * l.unitPriceIncTax.value_or(0), d), {.highlighted = true});
            total->valueLabel()->setFont(appFont(15, 700));
            auto* tile = new CustomExpansionTile(
                l.product ? l.product->name.value_or(QString()) : QString(),
                {documents_kit::detailLine(QStringLiteral("S/n :"), QString::number(position)),
                 documents_kit::detailLine(QStringLiteral("SKU :"),
                                           l.product ? l.product->sku.value_or(QString()) : QString()),
                 documents_kit::detailLine(QStringLiteral("Unit Cost (Before Tax) :"),
                                           fixed(l.unitPriceExcTax.value_or(0), d)),
                 documents_kit::detailLine(QStringLiteral("Unit Cost (Inc Tax) :"),
                                           fixed(l.unitPriceIncTax.value_or(0), d)),
                 documents_kit::detailLine(QStringLiteral("MRP :"), fixed(l.unitMrp.value_or(0), d)),
                 documents_kit::detailLine(QStringLiteral("Unit (Selling Price) :"), fixed(l.unitPrice.value_or(0), d)),
                 total},
                {.subtitle = QStringLiteral("Qty : ") + documents_kit::plainDecimal(qty)});
            tile->setObjectName(QStringLiteral("itemCard"));
            flow->addWidget(tile);
        }
    }

    auto* final = new QVBoxLayout;
    final->addWidget(documents_kit::detailHeading(QStringLiteral("Final")));
    // This card and the payments card below use 2 decimals throughout, not the controller's
    // setting that the item tiles and the tax table follow.
    documents_kit::addFinalLines(final, documents_kit::plainDecimal(saleTotalQuantity(sale)),
                                 fixed(sale.discount.value_or(0), 2), fixed(sale.taxValue.value_or(0), 2),
                                 fixed(sale.finalTotal.value_or(0), 2));
    flow->addWidget(documents_kit::detailCard(final));
    auto* pay = new QVBoxLayout;
    pay->addWidget(documents_kit::detailHeading(QStringLiteral("Payments")));
    // Takes the filled badge, so an unpaid sale shows in the error colour here and not in orange.
    documents_kit::addPaymentSummary(pay, fixed(sale.finalTotal.value_or(0), 2), fixed(salePaidAmount(sale), 2),
                                     fixed(sale.dueAmount.value_or(0), 2), statusBadge(sale, true));
    flow->addWidget(documents_kit::detailCard(pay));
    // One card for each payment; an empty list adds none, so unlike the large table it needs no
    // test for emptiness.
    if (sale.paymentLines)
        for (const TransactionModel& t : *sale.paymentLines) flow->addWidget(documents_kit::paymentLineCard(t, true));
    if (QWidget* tax = taxBlock(sale, d)) flow->addWidget(tax);
    m_frame.end();
}

}  // namespace kemora::sale_detail
