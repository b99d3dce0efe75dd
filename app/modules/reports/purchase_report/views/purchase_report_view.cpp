/*
 * Draws the purchase report: the permission gate, the large layout with its three tabs, the notice
 * for small screens, and the filter and print panels. The large layout subscribes to the
 * controller and makes its body anew when loading, the tab or a summary changes, so the widgets in
 * it are short-lived and the lasting state stays in the controller. The panels work directly on
 * the controller's fields; a load or a print starts from their buttons. Callbacks hold the
 * controller through a QPointer and do nothing once it is gone.
 */
#include "app/modules/reports/purchase_report/views/purchase_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/modules/reports/kit/widgets/report_boxes.h"
#include "app/modules/reports/kit/widgets/report_filter_rows.h"
#include "app/modules/reports/kit/widgets/report_picker_rows.h"
#include "app/modules/reports/purchase_report/bindings/purchase_report_binding.h"
#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/daily_report_print_options.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::purchase_report {

namespace purchase_view {

const QColor kOrange(0xF6, 0x76, 0x1A);
const QColor kGreen(0x3B, 0xCF, 0x88);

// Summary figures have two decimals and no thousands separator, so 1000 shows as "1000.00", where
// the grids' plain text would give "1000.0".
QString fixed2(double v) {
    return QString::number(v, 'f', 2);
}

QLabel* cell(const QString& text, bool bold = false, const QColor& color = {}, Qt::Alignment align = Qt::AlignCenter) {
    // QLabel detects rich text by itself, which is how the coloured spans and line breaks from
    // summaryView come to be rendered.
    auto* l = new QLabel(text);
    l->setFont(appFont(13, bold ? 600 : 400));
    l->setAlignment(align);
    l->setContentsMargins(6, 6, 6, 6);
    // The default colour is invalid and leaves the label's normal text colour alone. This sheet
    // sets the colour and nothing else, so the ruled borders from the table's sheet still apply.
    if (color.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return l;
}

// A bordered card holding a header row and value rows with ruled cells; `flex` weighs the columns.
QFrame* table(const QString& name, const QStringList& headers, const QList<QList<QLabel*>>& rows,
              const QList<int>& flex) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    const QString line =
        getThemeStatus() ? QStringLiteral("rgba(31, 29, 44, 40)") : QStringLiteral("rgba(255, 255, 255, 40)");
    // The name is both the object name and the selector, which limits the rules to this frame and
    // its labels. It must therefore be a plain identifier, without spaces or punctuation.
    frame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 6px; } #%1 QLabel { border-right: "
                                        "1px solid %2; border-bottom: 1px solid %2; }")
                             .arg(name, line));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < headers.size(); ++i) {
        QLabel* h = cell(headers.at(i), true);
        h->setAutoFillBackground(true);
        QPalette p = h->palette();
        p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
        h->setPalette(p);
        grid->addWidget(h, 0, i);
        // A column without an entry in flex gets weight 1. With {2, 3, 3, 3, 3} the weights add up
        // to 14, and the first column takes 2/14 of the stretch.
        grid->setColumnStretch(i, flex.value(i, 1));
    }
    // Row 0 holds the headers, so value row r lands in grid row r + 1. The labels come in without
    // a parent; adding them to the frame's layout makes the frame their owner.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c) grid->addWidget(rows.at(r).at(c), r + 1, c);
    return frame;
}

QWidget* caption(const QString& text) {
    return new CustomText(text, {.size = 14, .weight = 600});
}

// Builds a snapshot: figures and dates are read once and copied into labels, with no subscription.
// New data shows because largeLayout throws this widget away and calls the function again.
QWidget* summaryView(PurchaseReportController* c) {
    // Content goes into the column, while the scroll area around it is the widget handed back.
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("SummaryView"));
    // One set of totals feeds the three tables and the DUE row, so their figures belong to the
    // same state of the list.
    const auto t = c->totals();
    auto* period = new QLabel(QStringLiteral("<b>Total </b>(") + c->fromDateController.text.value() +
                              QStringLiteral(" - ") + c->toDateController.text.value() + QLatin1Char(')'));
    period->setAlignment(Qt::AlignCenter);
    period->setObjectName(QStringLiteral("summaryPeriod"));
    column->addWidget(period);
    column->addWidget(table(QStringLiteral("purchaseTotals"),
                            {QStringLiteral("Taxable Value"), QStringLiteral("Tax Value"), QStringLiteral("Discount"),
                             QStringLiteral("Total Amount"), QStringLiteral("Total Quantity")},
                            {{cell(fixed2(t.totalTaxableValue)), cell(fixed2(t.totalTaxValue), false, kOrange),
                              cell(fixed2(t.totalDiscountValue)), cell(fixed2(t.grandTotalValue), false, kGreen),
                              cell(fixed2(t.totalQuantity))}},
                            {2, 3, 3, 3, 3}));
    column->addWidget(caption(QStringLiteral("Purchase Return")));
    column->addWidget(table(QStringLiteral("purchaseReturns"),
                            {QStringLiteral("Taxable Value"), QStringLiteral("Tax Value"), QStringLiteral("Discount"),
                             QStringLiteral("Total Amount (SR)")},
                            {{cell(fixed2(t.rTotalTaxableValue)), cell(fixed2(t.rTotalTaxValue), false, kOrange),
                              cell(fixed2(t.rTotalDiscountValue)), cell(fixed2(t.rGrandTotalValue), false, kGreen)}},
                            {2, 3, 3, 4}));
    column->addWidget(caption(QStringLiteral("Final")));
    // Made ahead of the table so that the label can be given its own object name.
    QLabel* final = cell(fixed2(t.finalValue()), false, kGreen);
    final->setObjectName(QStringLiteral("purchaseFinal"));
    column->addWidget(
        table(QStringLiteral("purchaseFinalTable"),
              {QStringLiteral("Total Purchases"), QStringLiteral("Total Purchase Returns"), QStringLiteral("Final")},
              {{cell(fixed2(t.grandTotalValue)), cell(fixed2(t.rGrandTotalValue), false, kOrange), final}}, {2, 3, 3}));
    auto* blocks = new QHBoxLayout;
    auto* payments = new QVBoxLayout;
    payments->addWidget(caption(QStringLiteral("Payment Wise (Purchases)")));
    QList<QList<QLabel*>> accountRows;
    for (const dsr::AccountAmount& a : c->accountWiseReports.value())
        accountRows.append(QList<QLabel*>{cell(a.account, false, {}, Qt::AlignLeft | Qt::AlignVCenter),
                                          cell(fixed2(a.amount), false, kOrange, Qt::AlignRight | Qt::AlignVCenter)});
    // Added after the loop, so the table has its DUE row even when no account received a payment.
    accountRows.append(
        QList<QLabel*>{cell(QStringLiteral("DUE"), false, {}, Qt::AlignLeft | Qt::AlignVCenter),
                       cell(fixed2(t.totalDueValue), false, kOrange, Qt::AlignRight | Qt::AlignVCenter)});
    payments->addWidget(table(QStringLiteral("purchasePayments"), {QStringLiteral("Account"), QStringLiteral("Amount")},
                              accountRows, {2, 3}));
    // Takes up the spare height, so the shorter of the two tables keeps to the top beside the
    // longer one.
    payments->addStretch();
    auto* items = new QVBoxLayout;
    items->addWidget(caption(QStringLiteral("Item Wise (Summery)")));
    QList<QList<QLabel*>> itemRows;
    // Shows both figures side by side without subtracting them: 10 bought and 2 returned read
    // "10.00 - 2.00", the first in green and the second in orange. With nothing returned the
    // second part is left out.
    const auto withReturn = [](double v, double returned) {
        QString html = QStringLiteral("<span style='color:%1'>%2</span>").arg(kGreen.name(), fixed2(v));
        if (returned > 0)
            html += QStringLiteral(" - <span style='color:%1'>%2</span>").arg(kOrange.name(), fixed2(returned));
        return html;
    };
    for (const dsr::ItemSummary& i : c->itemWiseReports.value()) {
        QLabel* name = cell(i.name + QStringLiteral("<br><span style='font-size:12px'>") + i.sku.toHtmlEscaped() +
                                QStringLiteral("</span>"),
                            false, {}, Qt::AlignLeft | Qt::AlignVCenter);
        name->setObjectName(QStringLiteral("purchaseItemName"));
        QLabel* qty = cell(withReturn(i.qty, i.returnQty));
        qty->setObjectName(QStringLiteral("purchaseItemQty"));
        itemRows.append(QList<QLabel*>{name, qty, cell(withReturn(i.amount, i.returnAmount))});
    }
    items->addWidget(table(QStringLiteral("purchaseItems"),
                           {QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Amount")}, itemRows,
                           {4, 3, 3}));
    items->addStretch();
    // The weights give the item table two thirds of the stretch and the payments one third.
    blocks->addLayout(payments, 1);
    blocks->addLayout(items, 2);
    column->addLayout(blocks);
    column->addStretch();
    return scroll;
}

// One tab's grid over the controller's records, through one model for the grid's life.
template <class T>
QWidget* gridView(ListGridState& state, const RxList<T>& records,
                  GridRow (*row)(const QList<GridColumn>&, const T&, qsizetype), const QString& name) {
    GridModel* rows = recordRows(state.tableColumns, records, row);
    auto* list = new ListGrid(state, {.variant = ListGridVariant::localPaging,
                                      .grid = {.style = {.borderRadius = 10, .isScaleMode = true}},
                                      .rows = rows});
    // The model has to exist before the grid that takes it, so its parent is set afterwards. It is
    // then deleted with the grid at the next rebuild; without a parent, one model would be left
    // behind at each tab change.
    rows->setParent(list);
    list->setObjectName(name);
    return list;
}

QWidget* largeLayout() {
    // Makes sure of a registration before find, so the layout does not depend on the route having
    // run the binding.
    PurchaseReportBinding::dependencies();
    PurchaseReportController* c = Registry::instance().find<PurchaseReportController>();
    // The button and rebuild callbacks belong to widgets, which may still be there when the
    // controller is not, so they capture this pointer and not c.
    QPointer<PurchaseReportController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("PurchaseReportpLargescreenView"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Purchase Report"), {.size = 16, .weight = 500}), 1);
    const QColor tint = withOpacity(ThemeHelper::primaryColor(), 0.12);
    auto* filter = new IconButtonV2({.bgColor = tint,
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* print = new IconButtonV2({.bgColor = tint,
                                    .onTap =
                                        [self] {
                                            if (self) self->printPdfHandler();
                                        },
                                    .title = QStringLiteral("Print PDF"),
                                    .icon = IconKind::pdf,
                                    .gap = 4});
    print->setObjectName(QStringLiteral("printPdfButton"));
    // The shown grid to a PDF (the Summary tab exports the vouchers).
    auto* gridPdf = new IconButtonV2({.bgColor = tint,
                                      .onTap =
                                          [self] {
                                              if (!self) return;
                                              const bool items = self->selectedSegment.value() == 2;
                                              // The export is a task and a button callback cannot
                                              // await, so fire starts it and the callback returns
                                              // at once.
                                              fire(plutoToPdf(QStringLiteral("Purchase Report"),
                                                              (items ? self->itemwise : self->vouchers).gridState()));
                                          },
                                      .icon = IconKind::pdf});
    gridPdf->setObjectName(QStringLiteral("pdfButton"));
    for (QWidget* w : {static_cast<QWidget*>(filter), static_cast<QWidget*>(print), static_cast<QWidget*>(gridPdf)})
        bar->addWidget(w);
    outer->addLayout(bar);

    QVBoxLayout* bodyLayout = reports_kit::addReportBodyHost(outer);
    // The body is built anew when loading ends and when the tab changes, so every tab shows the data.
    const auto rebuild = [self, bodyLayout] {
        if (!self) return;
        // A true result ends the rebuild here, so no tabs or grids are made while the report is
        // still loading.
        if (reports_kit::restartReportBody(bodyLayout, self->isLoading.value(), QStringLiteral("purchaseLoading")))
            return;
        // The control is made anew with each body and takes its index from the controller, which
        // is how the chosen tab survives a rebuild. A tap goes to onSegmentChanged, and the change
        // of selectedSegment brings the next rebuild.
        auto* segments = new SegmentedControlWithActions(PurchaseReportController::segments(),
                                                         self->selectedSegment.value(), [self](int index) {
                                                             if (self) self->onSegmentChanged(index);
                                                         });
        segments->setObjectName(QStringLiteral("purchaseSegments"));
        bodyLayout->addWidget(segments, 0, Qt::AlignLeft);
        QWidget* shown = nullptr;
        // The cases follow the order of segments(): 1 is "Vouchers", 2 is "Item Wise", and 0 falls
        // to the default with any other value. A change in that order must also reach the PDF
        // button above, which tests for 2.
        switch (self->selectedSegment.value()) {
            case 1:
                shown = gridView(self->vouchers, self->purchaseList, &purchaseReportVoucherRow,
                                 QStringLiteral("VouchersTable"));
                break;
            case 2:
                shown =
                    gridView(self->itemwise, self->itemLines, &purchaseReportItemRow, QStringLiteral("ItemwiseTable"));
                break;
            default:
                shown = summaryView(self);
                break;
        }
        bodyLayout->addWidget(shown, 1);
    };
    c->isLoading.subscribe(view, rebuild);
    c->selectedSegment.subscribe(view, rebuild);
    // The summary tab copies these lists into labels, so a change in either calls for a new body.
    // During a load they change while isLoading is still true; rebuild then stops at its loading
    // check, and the full body comes when isLoading falls.
    c->accountWiseReports.subscribe(view, rebuild);
    c->itemWiseReports.subscribe(view, rebuild);
    // Makes the first body directly, without waiting for a change in one of the four values.
    rebuild();
    return view;
}

// Holds a title and the switch to desktop mode in place of the report, and does not touch the
// controller.
QWidget* smallLayout() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("PurchaseReportpSmallscreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(true));
    column->addWidget(new CustomText(QStringLiteral("Purchase Report"), {.size = 16, .weight = 500}));
    column->addWidget(new SwitchToDesktopModView(true), 1);
    return view;
}

}  // namespace purchase_view

void openPurchaseReportFilter(PurchaseReportController* c) {
    QPointer<PurchaseReportController> self(c);
    // The content is made by a callback, so the controller is checked again inside it and not just
    // when the panel is asked for.
    openFilterSideDialogue([self]() -> QWidget* {
        const ScrollingColumn body = scrollingColumn();
        QVBoxLayout* column = body.column;
        // Without a controller the panel still opens with its two buttons, but both do nothing.
        if (self) {
            // The rows are bound to the controller's own fields, so an entry changes the filter
            // state at once. The Filter button merely starts a load with that state, and entries
            // made before closing the panel another way stay in place.
            auto* supplier = reports_kit::partySearch(
                QStringLiteral("filterSupplier"),
                {.controller = &self->supplierController, .focusNode = &self->supplierFocusNode},
                [self](const AccountModel& a) {
                    // Stores the whole account, since the query needs its id and the typed text
                    // alone does not carry it.
                    if (self) self->selectedSupplier.set(a);
                });
            column->addWidget(new FormChildWithTitle(QStringLiteral("Supplier"), supplier));
            column->addWidget(dividerLine());
            reports_kit::addPeriodRows(column, self, &self->fromDateController, &self->toDateController);
            column->addWidget(dividerLine());
            reports_kit::addAddedByRow(column, self,
                                       {.controller = &self->addedByController, .focusNode = &self->addedByFocusNode},
                                       &self->addedByIdController);
            reports_kit::addCategoryAndAccountRows(column, self, &self->selectedCategories,
                                                   &self->selectedPaymentAccounts);
            column->addWidget(dividerLine());
            reports_kit::addLocationRows(column, self, &self->selectedLocations);
        }
        column->addStretch(1);
        // The first callback serves "Filter" and loads with the fields as they stand; the second
        // serves "Reset" and clears most of them before it loads.
        return closingFilterPanel(
            body.scroll,
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) fire(self->resetFilters());
            });
    });
}

// Needs a live controller: the addresses of its fields are taken right away, without a null check.
void openPurchaseReportPrintOptions(PurchaseReportController* c) {
    QPointer<PurchaseReportController> self(c);
    // The controller fills its initial selections from the same option functions and the same
    // kind, so everything offered starts out selected. Another kind here would offer options that
    // do not match those selections.
    const DailyReportKind kind = DailyReportKind::purchases();
    // Columns, tables and font size are passed as pointers to the controller's fields, so the
    // choices outlast the panel and are there again when it is next opened.
    openDailyReportPrintOptions(
        {.columnOptions = dailyReportColumnOptions(kind),
         .tableOptions = dailyReportTableOptions(kind),
         .columns = &c->selectedTableHeaders,
         .tables = &c->selectedTables,
         .fontSize = &c->fontSizeController,
         .onPrint = [self]() {
             if (!self) return;
             // The coroutine lambda is called on the spot and captures nothing. Captures live in
             // the lambda object, which is gone once this statement ends, while a parameter taken
             // by value is kept in the coroutine's frame. The input must therefore stay a
             // parameter, and the controller is not needed after a4Input has returned.
             fire([](DailyReportA4Input in) -> QCoro::Task<> {
                 A4Report report = dailyReportA4(in);
                 // An empty document means the report could not be built; the reason in
                 // report.error is shown and nothing is saved.
                 if (!report.document) {
                     snackbarV2(AlertType::error, report.error);
                     co_return;
                 }
                 // The document is moved into the save, so report.document must not be used after
                 // this point.
                 const pdf::PdfResult saved = co_await pdf::saveAsync(std::move(*report.document));
                 // Looked up after the await, so the check is about the navigator that exists now,
                 // not the one from before the save. A failed save and a missing navigator end in
                 // the same message.
                 Navigator* nav = Navigator::instance();
                 if (!saved.ok() || !nav) {
                     snackbarV2(AlertType::error, QStringLiteral("The report could not be printed"));
                     co_return;
                 }
                 const QByteArray bytes = saved.bytes;
                 // The page factory keeps its own copy of the bytes, since it may run after this
                 // coroutine has ended. QByteArray shares its data, so the copy does not duplicate
                 // the PDF.
                 fire(nav->push([bytes] {
                     auto* preview = new PdfPreviewCommon(bytes, QStringLiteral("Purchase Report"), true);
                     preview->setObjectName(QStringLiteral("purchaseA4Preview"));
                     return preview;
                 }));
             }(self->a4Input()));
         }});
}

PurchaseReportView::PurchaseReportView(QWidget* parent) : QWidget(parent) {
    using namespace purchase_view;
    setObjectName(QStringLiteral("PurchaseReportView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The switch receives functions and not finished widgets, so each layout is made by a call to
    // its builder.
    auto* switcher = new ResponsiveWidget([] { return largeLayout(); }, {}, [] { return smallLayout(); });
    // The top-level argument is fixed to true because the route places this view on a page above
    // the shell; the product sales view, which also has a page inside it, takes the value as a
    // parameter.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")},
                                                switcher, true, this));
}

}  // namespace kemora::purchase_report
