/*
 * Draws a purchase or purchase return in a large and a small layout over one
 * PurchaseDetailController. Each layout registers a rebuild with its page frame and then builds
 * its widgets from purchaseData, so the widgets keep no document state of their own. Menu and
 * sheet entries from both layouts go by label through runDetailAction, which opens forms, prints,
 * exports or asks to delete. When the controller reports the document deleted, the page closes
 * itself.
 */
#include "app/modules/purchases/purchase_detail/views/purchase_detail_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/modules/purchases/kit/views/purchase_detail_parts.h"
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::purchase_detail {

namespace {

using documents_kit::addedByName;
using documents_kit::detailCard;
using documents_kit::detailHeading;
using documents_kit::detailText;
using documents_kit::textOrNa;
using purchases_kit::kDetailGreen;
using purchases_kit::kDetailOrange;

// The page and both layouts look the controller up here and rely on getting the same one: the
// page's isDeleted subscription has to see a delete started in either layout.
PurchaseDetailController* detail() {
    return documents_kit::detailController<PurchaseDetailController>();
}

// Fixed notation without grouping: 1234.5 with 2 decimals gives "1234.50".
QString fixed(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}
// Keeps a missing amount apart from a zero: no value gives an empty text, while 0 with 2 decimals
// gives "0.00".
QString fixedOrEmpty(const std::optional<double>& v, int decimals) {
    return v ? fixed(*v, decimals) : QString();
}

// The lines' own sum (quantity times the cost with tax), before the bill's discount and freight.
double purchaseLinesTotal(const PurchaseModel& p) {
    // Two lines of 2 at 105 and 3 at 50 give 210 + 150 = 360. A line lacking its price or quantity
    // adds 0, and a purchase without lines sums to 0.
    double sum = 0;
    if (p.itemLines)
        for (const purchase_model::ItemLine& l : *p.itemLines) sum += l.unitPriceIncTax.value_or(0) * l.qty.value_or(0);
    return sum;
}

// Made apart from the table below because the cell needs an object name, which cannot be set
// inside the table's initialiser list.
CustomText* freightText(const QString& amount) {
    CustomText* l = detailText(amount);
    l->setObjectName(QStringLiteral("finalFreight"));
    return l;
}

QString phoneText(const PurchaseModel& p) {
    return p.supplier ? textOrNa(p.supplier->phone) : QStringLiteral("N/A");
}

// The band's values keep to one line unless told otherwise.
QWidget* field(const QString& label, const QString& value, std::optional<QColor> tone = std::nullopt,
               int maxLines = 1) {
    return documents_kit::detailField(label, value, tone, maxLines);
}

DataGrid* itemGrid(PurchaseDetailController* c) {
    return purchases_kit::detailItemGrid(c, c->stateManager, c->purchaseData);
}

// Callers hand in a guarded pointer, which turns into null once the controller is gone; the test
// here covers them all.
void reload(PurchaseDetailController* c) {
    if (c) fire(c->getData(c->purchaseData.value().id.value_or(QString())));
}

QString titleOf(const PurchaseModel& p) {
    return QStringLiteral("Purchase ") + (p.isPurchaseReturn.value_or(false) ? QStringLiteral("Return") : QString());
}

}  // namespace

// One handler for the large layout's menu and the small layout's sheet. The label is the key, so
// it has to match the texts of actionLabels and sheetLabels exactly; an unknown one falls through
// and does nothing.
void runDetailAction(PurchaseDetailController* c, const QString& label) {
    if (!c) return;
    // Copied, not referenced: a reload that replaces purchaseData while an action is running
    // leaves this document unchanged.
    const PurchaseModel doc = c->purchaseData.value();
    // The menu is there while the document loads: an edit or a return opened over the empty record
    // would start blank and lose its tie to the purchase.
    if (!doc.id || doc.id->isEmpty()) return;
    const QString id = doc.id.value_or(QString());
    const bool isReturn = doc.isPurchaseReturn.value_or(false);
    // The forms and the label page receive the loaded record itself, not just an id.
    const QVariant json(doc.toJson());
    // The callback is handed to another page and may be called after this one has closed, so it
    // holds a guarded pointer instead of c.
    QPointer<PurchaseDetailController> guard(c);
    const QVariant reloadCallback = QVariant::fromValue(RouteCallback([guard] { reload(guard); }));
    if (label == QLatin1String("Edit")) {
        const QString route = isReturn ? QStringLiteral("/add-purchase-return") : QStringLiteral("/add-purchase");
        // Edit passes true with the document to change, and the callback so that the detail can
        // load again. The "Purchase Return" entry below passes false, because there the JSON is
        // the source purchase of a return still to be made.
        documents_kit::document_actions::openRoute(route, QVariantList{route, true, json, reloadCallback});
    } else if (label == QLatin1String("Delete")) {
        // The two kinds have different safeguards: a return goes through its permission and
        // passcode before the question, a purchase straight to the question.
        if (isReturn)
            c->deleteReturnVoucherHandler(id);
        else
            c->deleteHandler(id);
    } else if (label == QLatin1String("Print Label")) {
        // This route takes the JSON on its own, not wrapped in a list as the forms do.
        documents_kit::document_actions::openRoute(QStringLiteral("/print-labels"), json);
    } else if (label == QLatin1String("Purchase Return")) {
        documents_kit::document_actions::openRoute(QStringLiteral("/add-purchase-return"),
                                                   QVariantList{QStringLiteral("/add-purchase-return"), false, json});
    } else if (label == QLatin1String("Print/Share")) {
        documents_kit::printPurchasePdfHandler(doc);
    } else if (label == QLatin1String("Print/Share (80MM)")) {
        purchases_kit::openPrintPurchasePdf80(doc);
    } else if (label == QLatin1String("Export to PDF")) {
        fire(c->exportToPdf());
    } else if (label == QLatin1String("Export to Excel")) {
        fire(c->exportToCsv());
    }
}

// ---- page --------------------------------------------------------------------------------------

PurchaseDetailView::PurchaseDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PurchaseDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new PurchaseDetailLargeView; }, {},
                                           [] { return new PurchaseDetailMobileView; }, this));
    // A deleted document never stays on screen with its actions: the page closes once the question
    // over it has.
    QPointer<PurchaseDetailView> self(this);
    detail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

// ---- large -------------------------------------------------------------------------------------

PurchaseDetailLargeView::PurchaseDetailLargeView(QWidget* parent)
    : QWidget(parent),
      m_c(detail()),
      m_frame(this, {.name = QStringLiteral("purchaseDetailLarge"),
                     .escapeGoesBack = true,
                     .refreshKey = [c = QPointer<PurchaseDetailController>(m_c)] { reload(c); }}) {
    // The refresh key in the initialiser list reads m_c, so the class has to declare m_c before
    // m_frame: members are initialised in order of declaration.
    m_frame.rebuildOn(m_c, m_c->purchaseData, [this] { rebuild(); });
}

void PurchaseDetailLargeView::rebuild() {
    // A reference into the controller, fine for the length of this rebuild. The button callbacks
    // outlive it, so they capture the guarded pointer c and read the record again when they run.
    const PurchaseModel& p = m_c->purchaseData.value();
    const int d = m_c->decimals;
    QPointer<PurchaseDetailController> c(m_c);

    auto* bar = documents_kit::detailPageBar(titleOf(p));
    // The builder passed last captures this function's locals by reference, so it is valid only
    // until the function returns. The callbacks created inside it copy c for that reason.
    QVBoxLayout* flow = m_frame.begin(bar, m_c->isLoading(), m_c->loadFailure(), [&] {
        auto* variations = new CustomToggleButtonV2(m_c->showVariationsInfo(),
                                                    [c](bool on) {
                                                        if (c) c->setShowVariations(on);
                                                    },
                                                    {.label = QStringLiteral("Show Variations Info:")});
        variations->setObjectName(QStringLiteral("variationsSwitch"));
        bar->addWidget(variations);
        auto* refresh = new RefreshButton([c] { reload(c); }, true);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
        documents_kit::addExportButtons(
            bar,
            [c] {
                if (c) fire(c->exportToPdf());
            },
            [c] {
                if (c) fire(c->exportToCsv());
            });
        bar->addWidget(
            documents_kit::detailActionMenu(m_c->actionLabels(), [c](const QString& l) { runDetailAction(c, l); }));
    });
    // No flow means the frame has no place for a record now, so the rest is skipped, m_frame.end()
    // included.
    if (!flow) return;

    purchases_kit::DetailBand band(devicePixelRatioF());
    const QColor primary = ThemeHelper::primaryColor();
    // Fields passed through textOrNa can show a placeholder for a missing text; Voucher No and
    // Type stay blank instead.
    band.addSection(
        QStringLiteral("Basic Information"),
        {field(QStringLiteral("Voucher No"), p.voucherNo.value_or(QString())),
         field(QStringLiteral("Date"), documents_kit::localDateText(p.purchaseDate, QStringLiteral("dd-MM-yyyy"))),
         field(QStringLiteral("Reference No"), textOrNa(p.refNo)),
         field(QStringLiteral("Type"), p.type.value_or(QString()), primary)},
        3, true);
    band.addSection(
        QStringLiteral("Additional Information"),
        {field(QStringLiteral("GST Type"), textOrNa(p.gstType)),
         field(QStringLiteral("Supplier"), p.supplier ? p.supplier->name.value_or(QString()) : QString(), primary),
         field(QStringLiteral("Phone No"), phoneText(p)),
         field(QStringLiteral("Location"), getLocationNameFromId(p.location.value_or(QString())), primary),
         field(QStringLiteral("Added BY"), addedByName(p.addedBy)),
         field(QStringLiteral("Staff Note"), textOrNa(p.staffNote), std::nullopt, 2)},
        5, true);
    band.addSection(QStringLiteral("Final"), {purchases_kit::bandTotalField(fixedOrEmpty(p.finalTotal, d), primary, 1)},
                    3, false);
    flow->addWidget(band.card());

    flow->addWidget(detailHeading(QStringLiteral("Items")));
    // Counts the purchase's own lines, while the grid's height below counts the records in items,
    // which include batches while the variations switch is on.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    DataGrid* grid = itemGrid(m_c);
    // The height follows the number of records: 2 lines with 3 batches shown are 5 records, so 70
    // + 50 * 5 = 320, while the line count stays 2.
    grid->setFixedHeight(70 + 50 * int(m_c->items.size()));
    flow->addWidget(grid);
    flow->addWidget(documents_kit::productTotalBlock(lines, fixed(purchaseLinesTotal(p), 2),
                                                     fixedOrEmpty(p.finalTotal, d), 500, kDetailGreen),
                    0, Qt::AlignRight);
    // A purchase without a GST type gets neither the heading nor the table.
    if (p.gstType && !p.gstType->isEmpty()) {
        flow->addWidget(detailHeading(QStringLiteral("Tax Summary")));
        // The second argument is true for the exact text "LGST" and false for other types. The tax
        // data stays owned by the record; the table is handed a plain pointer.
        auto* tax = documents_kit::getTaxSummaryTable(p.taxData.get(), *p.gstType == QLatin1String("LGST"), d);
        tax->setObjectName(QStringLiteral("taxSummary"));
        flow->addWidget(tax);
    }

    auto* tables = new QHBoxLayout;
    tables->setSpacing(16);
    // Each group pairs three headings with three cells by position, so a heading moved or added
    // needs the same change in the cells.
    tables->addWidget(documents_kit::threeColumnTable(
        QStringLiteral("Final"),
        {{{QStringLiteral("Total Qty"), QStringLiteral("Discount"), QStringLiteral("Taxable Amount")},
          {detailText(documents_kit::plainDecimal(purchaseTotalQuantity(p))),
           detailText(fixedOrEmpty(p.discount, d), 12, 500, kDetailOrange),
           detailText(fixedOrEmpty(p.taxableValue, d))}},
         // The freight is in the grand total, so it is shown beside it: the block adds up.
         {{QStringLiteral("Tax Amount"), QStringLiteral("Freight"), QStringLiteral("Grand Total")},
          {detailText(fixedOrEmpty(p.taxValue, d)), freightText(fixed(p.freightCharges.value_or(0), d)),
           detailText(fixedOrEmpty(p.finalTotal, d), 12, 600, kDetailGreen)}}},
        true));
    // Amounts here fall back to 0, unlike the "Final" table: with 2 decimals a missing due amount
    // reads "0.00", a missing discount stays blank. The empty heading and the nullptr cell fill
    // the third place of the second group.
    tables->addWidget(documents_kit::threeColumnTable(
        QStringLiteral("Payments"),
        {{{QStringLiteral("Payable Amount"), QStringLiteral("Paid Amount"), QStringLiteral("Due Amount ")},
          {detailText(fixed(p.finalTotal.value_or(0), d)),
           detailText(fixed(purchasePaidAmount(p), d), 12, 600, kDetailGreen),
           detailText(fixed(p.dueAmount.value_or(0), d), 12, 600, kDetailOrange)}},
         {{QStringLiteral("Returned"), QStringLiteral("Payment Status"), QString()},
          {detailText(fixed(p.purchaseReturnTotal.value_or(0), d), 12, 500, kDetailOrange),
           purchases_kit::purchasePaymentBadge(p, kDetailOrange), nullptr}}},
        true));
    flow->addLayout(tables);

    // A purchase with no payments gets no table, whether the list is missing or empty.
    if (p.paymentLines && !p.paymentLines->isEmpty())
        flow->addWidget(documents_kit::paymentLinesTable(*p.paymentLines, d, {2, 3, 3, 2}, p.purchaseDate));
    m_frame.end();
}

// ---- small -------------------------------------------------------------------------------------

PurchaseDetailMobileView::PurchaseDetailMobileView(QWidget* parent)
    : QWidget(parent), m_c(detail()), m_frame(this, {.name = QStringLiteral("purchaseDetailMobile"), .large = false}) {
    // showItemsAsTable is passed as a further trigger, so flipping between cards and table builds
    // the page again; the large layout has no such choice.
    m_frame.rebuildOn(
        m_c, m_c->purchaseData, [this] { rebuild(); }, m_c->showItemsAsTable);
}

void PurchaseDetailMobileView::rebuild() {
    const PurchaseModel& p = m_c->purchaseData.value();
    const int d = m_c->decimals;
    QPointer<PurchaseDetailController> c(m_c);

    // Runs when the sheet is asked for, long after this rebuild, so it copies c and leaves p and d
    // alone.
    auto openSheet = [c] {
        if (!c) return;
        // The variations switch sits before "Edit" in the sheet.
        auto variationsSwitch = [c]() -> QWidget* {
            // Tests c before reading the switch, as the controller may have gone by the time the
            // sheet builds its content; the toggle then starts off.
            auto* toggle = new CustomToggleButtonV2(c && c->showVariationsInfo(),
                                                    [c](bool on) {
                                                        if (!c) return;
                                                        c->setShowVariations(on);
                                                        // Going back comes last because it closes the sheet
                                                        // that holds this switch, and the captures may go
                                                        // with it.
                                                        navigatorBack();
                                                    },
                                                    {.label = QStringLiteral("Show Variations Info:")});
            toggle->setObjectName(QStringLiteral("variationsSwitch"));
            return toggle;
        };
        // The labels are given as a function, so they can follow the document held when it is
        // called: a return has no "Print Label" or "Purchase Return".
        documents_kit::openDetailSheet([c] { return c ? c->sheetLabels() : QStringList(); },
                                       [c](const QString& label) { runDetailAction(c, label); }, variationsSwitch);
    };
    QVBoxLayout* flow = m_frame.begin(documents_kit::detailMobileBar(
                                          titleOf(p), [c] { reload(c); }, openSheet, IconKind::moreHorizontal),
                                      m_c->isLoading(), m_c->loadFailure());
    // As on the large layout, without a flow there is no record to draw and the frame is not
    // ended.
    if (!flow) return;
    auto* info = new QVBoxLayout;
    // Each group's heading opens with the info mark, as on the large layout's cards.
    const qreal ratio = devicePixelRatioF();
    // Called back with a group's name to make its heading. The pixel ratio is read beforehand and
    // captured by value, so the callback needs nothing from this view.
    documents_kit::addPurchaseInfoLines(info, p, [ratio](const QString& name) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("infoHeading"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 4, 0, 2);
        line->setSpacing(6);
        auto* icon = new QLabel;
        icon->setObjectName(QStringLiteral("infoMark"));
        icon->setPixmap(iconPixmap(IconKind::document, ThemeHelper::primaryColor(), 14, ratio));
        line->addWidget(icon);
        line->addWidget(detailHeading(name), 1);
        return box;
    });
    flow->addWidget(detailCard(info));

    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(detailHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    // The choice lives in the controller, so it survives the rebuild that replaces this button.
    // The icon shows the view in use, and the tap negates the controller's present value, not the
    // one read here.
    const bool table = m_c->showItemsAsTable();
    auto* flip = new FormIconButton(table ? IconKind::table : IconKind::menu, [c] {
        if (c) c->showItemsAsTable.set(!c->showItemsAsTable());
    });
    flip->setObjectName(QStringLiteral("itemsViewButton"));
    itemsBar->addWidget(flip);
    flow->addLayout(itemsBar);
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    if (table) {
        DataGrid* grid = itemGrid(m_c);
        // Same rule as the large layout with a smaller base: 5 records give 50 + 50 * 5 = 300.
        grid->setFixedHeight(50 + 50 * int(m_c->items.size()));
        flow->addWidget(grid);
        flow->addWidget(documents_kit::productTotalBlock(lines, fixed(purchaseLinesTotal(p), d),
                                                         fixedOrEmpty(p.finalTotal, d), 300, kDetailGreen),
                        0, Qt::AlignRight);
    } else if (p.itemLines) {
        // Cards follow the purchase's own lines, not the records in items. The position is raised
        // before use, so the first card is number 1; without lines the heading stands alone.
        int position = 0;
        for (const purchase_model::ItemLine& l : *p.itemLines)
            flow->addWidget(documents_kit::purchaseItemCard(l, ++position, d, false));
    }

    // The word final is special to C++ only after a class name or a virtual method, so it is an
    // ordinary variable name here.
    auto* final = new QVBoxLayout;
    final->addWidget(detailHeading(QStringLiteral("Final")));
    documents_kit::addFinalLines(final, documents_kit::plainDecimal(purchaseTotalQuantity(p)),
                                 fixedOrEmpty(p.discount, 2), fixedOrEmpty(p.taxValue, 2),
                                 fixedOrEmpty(p.finalTotal, 2));
    // The freight the grand total holds, above it.
    final->insertWidget(final->count() - 1,
                        documents_kit::detailLine(QStringLiteral("Freight"), fixed(p.freightCharges.value_or(0), 2)));
    flow->addWidget(detailCard(final));
    auto* pay = new QVBoxLayout;
    pay->addWidget(detailHeading(QStringLiteral("Payments")));
    // Missing amounts show as "0.00" here, while those in the "Final" card above stay blank.
    documents_kit::addPaymentSummary(pay, fixed(p.finalTotal.value_or(0), 2), fixed(purchasePaidAmount(p), 2),
                                     fixed(p.dueAmount.value_or(0), 2),
                                     purchases_kit::purchasePaymentBadge(p, QColor::fromRgba(palette::kError)));
    flow->addWidget(detailCard(pay));
    // An empty list needs no test of its own, since the loop then adds nothing.
    if (p.paymentLines)
        for (const TransactionModel& t : *p.paymentLines) flow->addWidget(documents_kit::paymentLineCard(t, false));
    m_frame.end();
}

}  // namespace kemora::purchase_detail
