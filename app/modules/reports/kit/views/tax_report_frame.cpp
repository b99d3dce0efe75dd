/*
 * Builds the page that the tax reports share: a title bar, the filters, the exports and the grid
 * with its loading mark. taxReportView hands ResponsiveWidget a builder for large and one for
 * small windows, and both end in reportLayout, where filterInPage decides whether the filters
 * belong to the page or open through the controller's filter panel. The filter widgets write to
 * the controller's fields, and a button then starts getReports. dateLabel and isLoading carry
 * changes back to the labels and the grid area. Callbacks hold the controller in a QPointer
 * because they can fire after it is gone.
 */
#include "app/modules/reports/kit/views/tax_report_frame.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/kit/controllers/tax_report_controller.h"
#include "app/modules/reports/kit/widgets/report_filter_rows.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::reports_kit {

namespace {

// The export button of small windows whose filters are not in the page. Its Excel row calls
// exportSmallExcel, so a report that overrides that method changes this sheet alone;
// openFilterSheet and the large window's button call exportToCsv.
QWidget* exportSheetButton(QPointer<TaxReportController> c, const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name + QStringLiteral("Export"));
    button->setToolTip(QStringLiteral("Export"));
    button->setIcon(makeIcon(IconKind::download, inkColor(), 20));
    QObject::connect(button, &QToolButton::clicked, button, [c] {
        customBottomSheetMobile([c] {
            QList<QWidget*> rows;
            const auto row = [&](const QString& label, IconKind icon, const char* objectName,
                                 std::function<void()> run) {
                auto* b = new QPushButton(makeIcon(icon, inkColor(), 20), label);
                b->setObjectName(QString::fromLatin1(objectName));
                b->setMinimumHeight(44);
                QObject::connect(b, &QPushButton::clicked, b, [run = std::move(run)] {
                    // The sheet is closed first: after run, navigatorBack could close something
                    // the export had just opened instead of this sheet.
                    navigatorBack();
                    run();
                });
                rows << b;
            };
            row(QStringLiteral("Export to PDF"), IconKind::pdf, "exportToPdf", [c] {
                if (c) fire(c->exportToPdf());
            });
            rows << dividerLine();
            row(QStringLiteral("Export to Excel"), IconKind::excel, "exportToExcel", [c] {
                if (c) fire(c->exportSmallExcel());
            });
            return rows;
        });
    });
    return button;
}

// The customer search of the filter fields.
QWidget* customerField(QPointer<TaxReportController> c) {
    // c must not be null here: the addresses of its fields are taken at once, and only the
    // callback tests it. The search text and focus belong to the controller, not to this widget.
    return partySearch(QStringLiteral("filterCustomer"),
                       {.controller = &c->customerController, .focusNode = &c->customerFocusNode},
                       [c](const AccountModel& account) {
                           if (c) c->selectedCustomer.set(account);
                       });
}

// The period label, redrawn whenever a period is chosen or reset.
QWidget* periodLabel(QPointer<TaxReportController> c, const QColor& color) {
    auto* range = new CustomText(c->dateRangeText(), {.size = 13, .color = color});
    range->setObjectName(QStringLiteral("periodLine"));
    QPointer<CustomText> r(range);
    // Label and controller have separate lifetimes and either can go first, so both are tested
    // before the text is read again.
    c->dateLabel.subscribe(range, [c, r] {
        if (c && r) r->setText(c->dateRangeText());
    });
    return range;
}

// A choice only writes the two dates and bumps dateLabel; the grid keeps the old period's rows
// until Filter or Search is pressed.
QWidget* periodPicker(QPointer<TaxReportController> c) {
    auto* picker = new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& start, const QString& end) {
        if (c) c->setPeriod(start, end);
    });
    picker->setObjectName(QStringLiteral("periodPicker"));
    return picker;
}

// Large windows: one row of customer, period, Reset and Filter in a closed box.
QWidget* filterBox(QPointer<TaxReportController> c) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customerField(c)), 1);
    auto* dates = new QVBoxLayout;
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(new CustomText(QStringLiteral("Date:")));
    dateLine->addWidget(periodLabel(c, QColor(Qt::gray)), 1);
    dates->addLayout(dateLine);
    dates->addWidget(periodPicker(c));
    line->addLayout(dates, 1);
    auto* reset = new ResetButton([c] {
        // Calls resetHandler directly, so resetKind plays no part here: in the base version the
        // filters change and nothing is loaded. The side panel goes through reset() instead.
        if (c) c->resetHandler();
    });
    reset->setObjectName(QStringLiteral("resetButton"));
    auto* filter = new FilterButton([c] {
        // Pressing Filter twice starts two loads; getReports applies only the second answer.
        if (c) fire(c->getReports());
    });
    filter->setObjectName(QStringLiteral("applyFilterButton"));
    line->addWidget(reset, 0, Qt::AlignBottom);
    line->addWidget(filter, 0, Qt::AlignBottom);
    auto* box = new CustomFilterBox({row});
    box->setObjectName(QStringLiteral("reportFilterBox"));
    return box;
}

// Small windows: the exports, then the filter fields, in one sheet; Search loads and closes it.
void openFilterSheet(QPointer<TaxReportController> c) {
    customBottomSheetMobile([c] {
        QList<QWidget*> rows;
        // customerField and periodLabel below read c straight away, so with a deleted controller
        // the builder must end here, and the sheet has no rows.
        if (!c) return rows;
        const auto entry = [&](const QString& label, IconKind icon, const char* objectName, std::function<void()> run) {
            auto* b = new QPushButton(makeIcon(icon, inkColor(), 20), label);
            b->setObjectName(QString::fromLatin1(objectName));
            b->setMinimumHeight(44);
            QObject::connect(b, &QPushButton::clicked, b, std::move(run));
            rows << b;
        };
        // The two export entries don't call navigatorBack themselves, unlike the rows in
        // exportSheetButton, since this sheet also holds the filters.
        entry(QStringLiteral("Export to PDF"), IconKind::pdf, "exportToPdf", [c] {
            if (c) fire(c->exportToPdf());
        });
        entry(QStringLiteral("Export to Excel"), IconKind::excel, "exportToExcel", [c] {
            if (c) fire(c->exportToCsv());
        });
        rows << dividerLine();
        rows << new FormChildWithTitle(QStringLiteral("Customer/ Supplier"), customerField(c));
        rows << new FormChildWithTitle(QStringLiteral("Select Date"), periodPicker(c));
        rows << periodLabel(c, getThemeStatus() ? ThemeHelper::primaryColor() : QColor(Qt::white));
        auto* buttons = new QWidget;
        auto* line = new QHBoxLayout(buttons);
        line->setContentsMargins(0, 0, 0, 0);
        auto* reset = new ResetButton([c] {
            if (c) c->resetHandler();
            navigatorBack();
        });
        reset->setObjectName(QStringLiteral("resetButton"));
        auto* search = new SaveButton(QStringLiteral("Search"), [c] {
            // A QCoro task runs at once up to its first real wait, so getReports has read the
            // customer and dates before the sheet closes; the answer comes later, under the page's
            // loading mark.
            if (c) fire(c->getReports());
            navigatorBack();
        });
        search->setObjectName(QStringLiteral("searchButton"));
        line->addWidget(reset, 1);
        line->addWidget(search, 1);
        rows << buttons;
        return rows;
    });
}

QWidget* reportLayout(const TaxReportScreen& screen, bool small) {
    TaxReportController* controller = screen.controller();
    QPointer<TaxReportController> c(controller);
    auto* view = new QWidget;
    view->setObjectName(screen.name + (small ? QStringLiteral("SmallScreenView") : QStringLiteral("LargeScreenView")));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    // Small windows: the in-page filter reports centre their title; the sales ledger uses the plain
    // app-bar title.
    const bool plain = small && controller->plainSmallTitle();
    auto* title = new CustomText(
        controller->screenTitle(small),
        {.size = plain ? 15.0 : 16.0,
         .weight = plain ? 500 : 600,
         .align = small && screen.filterInPage ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter});
    title->setObjectName(QStringLiteral("reportTitle"));
    bar->addWidget(title, 1);
    // Small window with the filters in the page: one button opens a sheet that holds the exports
    // too, so no export button is added.
    if (small && screen.filterInPage) {
        auto* filter = new FilterButtonMobile([c] { openFilterSheet(c); });
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
    } else if (small) {
        // Small window with a separate filter panel: the exports get their own button beside it.
        // The tap does nothing if the controller has no filterPanel set.
        auto* filter = new FilterButtonMobile([c] {
            if (c) c->openFilterMenuHandler();
        });
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
        bar->addWidget(exportSheetButton(c, QStringLiteral("report")));
    } else {
        // With filterInPage the box below the bar already has a Filter button, so the bar shows
        // only PDF and Excel.
        if (!screen.filterInPage) {
            auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                             .onTap =
                                                 [c] {
                                                     if (c) c->openFilterMenuHandler();
                                                 },
                                             .title = QStringLiteral("Filter"),
                                             .icon = IconKind::filter,
                                             .gap = 4});
            filter->setObjectName(QStringLiteral("filterButton"));
            bar->addWidget(filter);
        }
        auto* pdf = new PdfButton([c] {
            if (c) fire(c->exportToPdf());
        });
        pdf->setObjectName(QStringLiteral("pdfButton"));
        auto* excel = new ExcelButton([c] {
            if (c) fire(c->exportToCsv());
        });
        excel->setObjectName(QStringLiteral("excelButton"));
        bar->addWidget(pdf);
        bar->addWidget(excel);
    }
    column->addLayout(bar);
    if (!small && screen.filterInPage) column->addWidget(filterBox(c));

    // Each layout shows its own column set; the grid state follows the grid on screen.
    controller->getTableHead(small);
    auto* body = new QWidget;
    // Shows one page at a time, so a load hides the grid without destroying it, and the same
    // ListGrid comes back when the load ends.
    auto* stack = new QStackedLayout(body);
    auto* loading = new CustomLoading;
    loading->setObjectName(QStringLiteral("reportLoading"));
    // Must follow getTableHead, because the row model is made from grid.tableColumns: until that
    // call these can be the other window size's columns, such as the large set that onInit
    // chooses.
    GridModel* rows = screen.rows(controller, controller->grid.tableColumns, view);
    auto* list = new ListGrid(controller->grid,
                              {.variant = ListGridVariant::allRows,
                               .grid = {.style = {.borderRadius = 10, .isScaleMode = !small}, .filterRow = true},
                               .rows = rows});
    list->setObjectName(screen.name + QStringLiteral("Table"));
    stack->addWidget(list);
    stack->addWidget(loading);
    const auto showLoading = [c, stack, list, loading] {
        if (c) stack->setCurrentWidget(c->isLoading() ? static_cast<QWidget*>(loading) : static_cast<QWidget*>(list));
    };
    controller->isLoading.subscribe(view, showLoading);
    // The load started by onInit may still be running or already be done, so the right page is
    // chosen now, without waiting for the next change of isLoading.
    showLoading();
    column->addWidget(body, 1);
    return view;
}

}  // namespace

QWidget* taxReportView(const TaxReportScreen& screen) {
    auto* page = new QWidget;
    page->setObjectName(screen.name + QStringLiteral("View"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The builders copy screen, since they can run after this function has returned, when its
    // reference argument may be gone.
    auto* sizes = new ResponsiveWidget([screen] { return reportLayout(screen, false); }, {},
                                       [screen] { return reportLayout(screen, true); });
    if (screen.gated)
        column->addWidget(new PermissionCheckerView(
            {QStringLiteral("View All Reports"), QStringLiteral("View Tax Report")}, sizes, true, page));
    else
        column->addWidget(sizes);
    return page;
}

// Opens the customer and period filters in a side panel. extra may be empty; when set, it adds the
// report's own fields under the period picker. It is copied into the builder, so the panel doesn't
// depend on the caller's function object.
void openTaxReportFilter(TaxReportController* controller,
                         const std::function<void(TaxReportController*, QVBoxLayout*)>& extra) {
    QPointer<TaxReportController> c(controller);
    openFilterSideDialogue([c, extra]() -> QWidget* {
        const ScrollingColumn body = scrollingColumn();
        QVBoxLayout* column = body.column;
        // Without a controller the panel is still built, but with no fields, and its two callbacks
        // do nothing.
        if (c) {
            column->addSpacing(8);
            column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customerField(c)));
            column->addWidget(dividerLine());
            auto* dateLine = new QHBoxLayout;
            dateLine->addWidget(new CustomText(QStringLiteral("Date:")));
            auto* range = new CustomText(c->dateRangeText(), {.size = 13, .color = QColor(Qt::gray)});
            range->setObjectName(QStringLiteral("periodLine"));
            QPointer<CustomText> r(range);
            c->dateLabel.subscribe(range, [c, r] {
                if (c && r) r->setText(c->dateRangeText());
            });
            dateLine->addWidget(range, 1);
            column->addLayout(dateLine);
            column->addSpacing(8);
            auto* picker =
                new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& start, const QString& end) {
                    if (c) c->setPeriod(start, end);
                });
            picker->setObjectName(QStringLiteral("periodPicker"));
            column->addWidget(picker);
            if (extra) extra(c, column);
        }
        column->addStretch(1);
        return closingFilterPanel(
            body.scroll,
            [c] {
                if (c) fire(c->getReports());
            },
            [c] {
                // Follows the report's resetKind: restoreToday puts the filters back through
                // resetHandler, while clearAndReload empties customer and dates and loads at once.
                if (c) fire(c->reset());
            });
    });
}

}  // namespace kemora::reports_kit
