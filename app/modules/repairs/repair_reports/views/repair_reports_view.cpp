/*
 * Builds the report's large and small layouts over one shared controller, and the side panel that
 * edits its filters. Both layouts put the same grid and pager under their own top bar and differ
 * mainly in how the exports are offered. Taps and buttons call the controller, whose list and
 * isLoading flag then drive the grid and the pager. Page, filters and rows live in the controller
 * and not in the widgets, so a layout can be built anew without losing them. The callbacks of the
 * bars, the pager and the panel's buttons hold a QPointer and do nothing once the controller is
 * gone.
 */
#include "app/modules/repairs/repair_reports/views/repair_reports_view.h"

#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/views/job_sheet_filters.h"
#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repair_reports {

namespace {

// Relies on the route's binding having registered the controller before a layout is built.
RepairReportsController* controller() {
    return Registry::instance().find<RepairReportsController>();
}

// Does nothing when there is no navigator. The push is started and not waited for.
void openRoute(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route, arguments));
}

// The two tappable cells: "Job No" opens the job sheet, "Invoice No" its invoice when it has one.
void watchLinkTaps(ListGrid* list, RepairReportsController* c) {
    // The columns are handed over as a function, so they are read when needed and not fixed at the
    // time this is set up.
    new RowTaps(
        list, c, [c] { return c->stateManager.tableColumns; }, {QStringLiteral("jobNo"), QStringLiteral("invoiceNo")},
        [c](const RowTap& tap) {
            if (tap.key == QLatin1String("jobNo")) {
                if (!tap.row.id.isEmpty()) openRoute(QStringLiteral("/repair-details"), {tap.row.id});
                return true;
            }
            // The row only holds the invoice's number as text, possibly "N/A", so the id needed by
            // the route is taken from the job sheet behind the row. When that job sheet has left
            // the page, or its invoice has no id, nothing opens.
            const JobSheetModel* js = c->jobSheetOf(tap.row.id);
            const QString invoice = js && js->invoice ? js->invoice->id.value_or(QString()) : QString();
            if (!invoice.isEmpty()) openRoute(QStringLiteral("/sale-detail"), {invoice});
            return true;
        });
}

// The grid over the page's job sheets, and the pager under it.
QWidget* gridAndPager(RepairReportsController* controller, QWidget* parent, bool small) {
    QPointer<RepairReportsController> c(controller);
    auto* body = new QWidget(parent);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The model takes the columns as they are now, so the controller must have set them before the
    // layout is built. The row function reads them afresh at each call.
    auto* rows = new RecordTableModel<JobSheetModel>(
        controller->stateManager.tableColumns,
        [c](const JobSheetModel& js, qsizetype i) {
            // The index counts from 0 within the page and "S/n" from 1, so the first row of page 2
            // is numbered 1 again. An empty row is returned if the controller has gone.
            return c ? repairReportRow(c->stateManager.tableColumns, js, int(i) + 1) : GridRow();
        },
        body);
    // Ties the model to the controller's list: a load that assigns new job sheets needs no call
    // from this view to show them.
    rows->bind(controller->jobSheetsList);
    auto* list =
        new ListGrid(controller->stateManager,
                     {.variant = ListGridVariant::allRows,
                      .grid = {.style = {.borderRadius = 10}},
                      .rows = rows,
                      .spinnerWhileLoading = !small},  // the wide layout: a progress indicator, the narrow one the card
                     body);
    list->setObjectName(QStringLiteral("repairReportGrid"));
    watchLinkTaps(list, controller);
    // The stretch gives the grid all the spare height; the pager below keeps to its own.
    column->addWidget(list, 1);

    // The pager is replaced after each load, so it sits in a slot of its own. The slot keeps the
    // place in the column and can be hidden as a whole.
    auto* pagerSlot = new QWidget(body);
    auto* slot = new QVBoxLayout(pagerSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    // Like the grid, the pager gives way to the loading indicator while a page loads.
    const auto rebuildPager = [c, slot, pagerSlot] {
        if (!c) return;
        pagerSlot->setVisible(!c->isLoading.value());
        // No pager is built during a load, as the page counts are still those of the previous
        // answer.
        if (c->isLoading.value()) return;
        // The old pager is removed later and not on the spot, because its own click may have
        // started the load that leads here.
        deleteLayoutRowsLater(slot);
        // The figures are copied into the new pager at this point, which is why the controller
        // must store the counts before it ends the loading.
        auto* pager = new PaginationWidget(pagingFigures(*c), [c](qint64 page, int size) {
            if (c) fire(c->getData(int(page), size));
        });
        pager->setObjectName(QStringLiteral("repairReportPager"));
        // With the horizontal policy set to Ignored, the layout disregards the pager's preferred
        // width. It takes the width it is given and cannot hold a narrow window wide.
        pager->setSizePolicy(QSizePolicy::Ignored, pager->sizePolicy().verticalPolicy());
        slot->addWidget(pager);
    };
    // Bound to the slot, whose layout the function uses, so the subscription should not be moved
    // to an object that lives longer.
    controller->isLoading.subscribe(pagerSlot, rebuildPager);
    // A first run for the present state: the first load may still be under way or already over
    // when the layout is built.
    rebuildPager();
    column->addWidget(pagerSlot);
    return body;
}

QWidget* largeView() {
    // The namespace is needed: the variable being declared hides the function of the same name,
    // and a plain controller() would refer to the variable itself.
    RepairReportsController* controller = repair_reports::controller();
    QPointer<RepairReportsController> c(controller);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("repairReportsLarge"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { navigatorBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    auto* title = new CustomText(repairReportsTitle(), {.size = 16, .weight = 500});
    title->setObjectName(QStringLiteral("pageTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    bar->addWidget(listFilterButton(
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        false));
    // The PDF action comes first and the Excel action second. Both have the same shape, so the
    // compiler would not notice a swap.
    addExportButtons(
        bar,
        [c] {
            if (c) fire(c->exportToPdf());
        },
        [c] {
            if (c) fire(c->exportToCsv());
        });
    column->addLayout(bar);
    column->addWidget(gridAndPager(controller, view, false), 1);
    return view;
}

QWidget* smallView() {
    RepairReportsController* controller = repair_reports::controller();
    QPointer<RepairReportsController> c(controller);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("repairReportsSmall"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(10, 8, 10, 6);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { navigatorBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    auto* title = new CustomText(repairReportsTitle(), {.size = 15, .weight = 500});
    title->setObjectName(QStringLiteral("pageTitle"));
    bar->addWidget(title, 1);
    bar->addWidget(listFilterButton(
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        true));
    // The narrow bar has room for one export button, which opens a bottom sheet with both choices.
    // The sheet's buttons are created at each opening and test the controller again when tapped,
    // since it may go away while the sheet is open.
    auto* exports = new FormIconButton(IconKind::download, [c] {
        customBottomSheetMobile([c] {
            auto* pdf = new IconButtonV2({.bgColor = Qt::transparent,
                                          .onTap =
                                              [c] {
                                                  if (c) fire(c->exportToPdf());
                                              },
                                          .title = QStringLiteral("Export to PDF"),
                                          .icon = IconKind::pdf,
                                          .gap = 8});
            pdf->setObjectName(QStringLiteral("exportPdf"));
            auto* excel = new IconButtonV2({.bgColor = Qt::transparent,
                                            .onTap =
                                                [c] {
                                                    if (c) fire(c->exportToCsv());
                                                },
                                            .title = QStringLiteral("Export to Excel"),
                                            .icon = IconKind::excel,
                                            .gap = 8});
            excel->setObjectName(QStringLiteral("exportExcel"));
            return QList<QWidget*>{pdf, excel};
        });
    });
    exports->setObjectName(QStringLiteral("exportMenuButton"));
    bar->addWidget(exports);
    column->addLayout(bar);
    column->addWidget(gridAndPager(controller, view, true), 1);
    return view;
}

}  // namespace

// The lookup accepts that no RepairsController is registered, so the title also works when the
// report is opened without it. A label of "Service" gives "Service Reports"; without the
// controller it is "Repair Reports".
QString repairReportsTitle() {
    const RepairsController* desk = Registry::instance().findIfRegistered<RepairsController>();
    return (desk ? desk->getRepairLabel() : QStringLiteral("Repair")) + QStringLiteral(" Reports");
}

RepairReportsView::RepairReportsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("repairReportsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions that build them, not as finished widgets. Each call
    // makes a new widget tree over the same controller, so nothing that must last may be kept in a
    // layout.
    auto* switcher = new ResponsiveWidget([] { return largeView(); }, {}, [] { return smallView(); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("Repair Reports")}, switcher, true, this));
}

// The fields work directly on the controller's own text controllers, so there is no copy to write
// back when "Filter" is pressed, and a reopened panel shows the earlier choices.
void openRepairReportsFilter(RepairReportsController* controller) {
    QPointer<RepairReportsController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to return a widget, so an empty one is given if the controller went away
        // before it ran.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* outer) {
                // Twelve fields are taller than most windows: they scroll, at their own heights.
                const ScrollingColumn pane = scrollingColumn();
                auto* scroll = pane.scroll;
                auto* column = pane.column;
                scroll->setObjectName(QStringLiteral("reportFilterScroll"));
                column->setContentsMargins(0, 0, 6, 0);
                column->setSpacing(12);
                // At 1000 to 1, the panel's own stretch gets about one pixel in a thousand of the
                // spare height and the fields get the rest.
                outer->addWidget(scroll, 1000);  // the panel adds a stretch of 1 after it
                column->addWidget(repairs_kit::jobSheetNoFilter(&c->searchController));
                column->addWidget(
                    repairs_kit::customerFilter(&c->customerNameController, &c->customerController, c.data()));
                // A date range: its caption shows both days, or nothing while one is missing.
                const auto range = [column, c](const QString& title, TextController* from, TextController* to,
                                               const char* name) {
                    // Each range gets a caption label of its own, as the helper shows that range's
                    // days in it. The from field must come before the to field; both are plain
                    // pointers of one type, so a swap would compile.
                    repairs_kit::dateRangeFilter(column, new CustomText(QString(), {.size = 13, .weight = 500}), title,
                                                 from, to, QString::fromLatin1(name), c.data());
                };
                // These days are sent as "createdFrom" and "createdTo", apart from the status
                // dates further down, which are sent as "from" and "to". Either pair is left out
                // of the query until both of its days are set.
                range(QStringLiteral("Added On:"), &c->createdFromController, &c->createdToController, "filterAddedOn");
                column->addWidget(dividerLine());
                // The models of the device chosen at the time of each search (none chosen: "device=").
                repairs_kit::deviceFilters(
                    column, &c->deviceNameController, &c->deviceController, &c->deviceModelNameController,
                    &c->deviceModelController,
                    [c] {
                        QueryParams q;
                        // Uses add and not addIfSet, so the key stays in the search even when its
                        // value is empty.
                        q.add(QStringLiteral("device"), c ? c->deviceController.text.value() : QString());
                        return q;
                    },
                    c.data());
                column->addWidget(dividerLine());
                DropDownOptions typeOptions;
                // An initial value is given only when a type was chosen before; otherwise the list
                // opens with nothing selected.
                if (!c->typeController.text.value().isEmpty())
                    typeOptions.initialvalue = c->typeController.text.value();
                auto* type = new CustomDropDownList(
                    QStringLiteral("Select Type"), dropDownItems(repair_master_model::repairStatusTypes()),
                    [c](const QString& value, FocusNode*) {
                        // The choice is stored at once, not when "Filter" is pressed. Any later
                        // load sends it, a change of page included.
                        if (c) c->typeController.setText(value);
                    },
                    typeOptions);
                type->setObjectName(QStringLiteral("filterType"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
                auto* orWord = new CustomText(
                    QStringLiteral("OR"),
                    {.size = 13, .color = QColor(0xFF, 0x98, 0x00), .weight = 600, .align = Qt::AlignCenter});
                column->addWidget(orWord);
                column->addWidget(repairs_kit::statusFilter(&c->statusController, c.data()));
                range(QStringLiteral("Date (Status): "), &c->fromDateController, &c->toDateController,
                      "filterStatusDate");
                column->addWidget(dividerLine());
                // The order is fixed: for each person the name field first, then the id field. A
                // swapped pair would compile, but would send a display name where the server is
                // given an id.
                repairs_kit::staffFilters(
                    column,
                    {&c->servicerNameController, &c->servicerController, &c->addedByNameController,
                     &c->addedByController, &c->advisorNameController, &c->advisorController},
                    c.data());
                column->addStretch(1);
            },
            [c] {
                // The fields already hold the new values, so this only starts a load that reads
                // them.
                if (c) fire(c->filterHandler(false));
            },
            [c] {
                if (!c) return;
                // The reset path contains no wait and a QCoro task starts at once, so every field
                // is empty before the next line builds its query. Both calls are needed, because
                // the reset itself loads nothing.
                fire(c->filterHandler(true));
                fire(c->getJobsheetsHandler());
            });
    });
}

}  // namespace kemora::repair_reports
