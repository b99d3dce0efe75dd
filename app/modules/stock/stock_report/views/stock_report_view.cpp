/*
 * Builds the report's page and its filter panel around one shared controller, which holds the tab,
 * the batch switch, the filter and the products. Widgets pass taps to the controller and follow
 * its reactive fields, so a layout can be thrown away and rebuilt without losing what was chosen.
 * The grid does not hold finished rows: its model turns an entry into a row on request, reading
 * the controller's filtered products. Most callbacks hold the controller through a QPointer and do
 * nothing once it is gone.
 */
#include "app/modules/stock/stock_report/views/stock_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/stock/stock_report/bindings/stock_report_binding.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::stock_report {

namespace {

// The binding runs before the lookup, so the page and either layout can ask for the controller
// without registering it first.
StockReportController* reportController() {
    StockReportBinding::dependencies();
    return Registry::instance().find<StockReportController>();
}

// A tap on a row's "Item" opens its product; other cells do nothing.
void watchItemTaps(ListGrid* list, StockReportController* c) {
    // The columns are passed as a function, so they are read from the grid state when asked for
    // and not copied here.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("item")},
        [c](const RowTap& tap) {
            c->openProduct(tap.row);
            return false;
        });
}

// Builds a new switch at each call, since the bar buttons take a factory for it and not a finished
// widget. It starts from the controller's current value, so a switch made later shows the state
// already chosen.
QWidget* variationsSwitch(StockReportController* c) {
    QPointer<StockReportController> self(c);
    auto* toggle = new CustomToggleButtonV2(c->showVariations(),
                                            [self](bool on) {
                                                if (self) self->changeShowVariations(on);
                                            },
                                            {.label = QStringLiteral("Show Variations Info:"), .width = 220});
    toggle->setObjectName(QStringLiteral("variationsSwitch"));
    QPointer<CustomToggleButtonV2> t(toggle);
    // The other direction: a change of the field from elsewhere moves the switch too. Both
    // pointers are checked because the controller and the widget can be destroyed independently.
    c->showVariations.subscribe(toggle, [self, t] {
        if (self && t) t->setValue(self->showVariations());
    });
    return toggle;
}

// The strip reports a position, and that number goes unchanged to changeTab as the tab: 0 all, 1
// in stock, 2 out of stock. The order of stockTabs() must therefore stay in step with the numbers
// stockWiseProducts expects.
QWidget* tabs(StockReportController* c) {
    QPointer<StockReportController> self(c);
    auto* strip = new SegmentedControlWithActions(StockReportController::stockTabs(), c->stockTab(), [self](int i) {
        if (self) self->changeTab(i);
    });
    strip->setObjectName(QStringLiteral("stockTabs"));
    QPointer<SegmentedControlWithActions> s(strip);
    c->stockTab.subscribe(strip, [self, s] {
        if (self && s) s->setSelectedIndex(self->stockTab());
    });
    return strip;
}

// Makes one complete layout, large or small. All state is read from the controller, so when the
// window crosses the width limit the new layout opens on the same tab, filter and entries.
QWidget* reportLayout(bool small) {
    StockReportController* c = reportController();
    QPointer<StockReportController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("StockReportMobileView") : QStringLiteral("StockReportLargeV2View"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? QMargins(8, 8, 8, 8) : ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Stock Report"), {.size = 16, .weight = small ? 600 : 500}), 1);
    // The exports are coroutines, while a button needs a plain callback; fire starts them without
    // anyone waiting for the result.
    const auto toPdf = [self] {
        if (self) fire(self->exportToPdf());
    };
    const auto toExcel = [self] {
        if (self) fire(self->exportToCsv());
    };
    // The variations switch: beside the filter in the large layout, first in the small one's sheet.
    addReportBarButtons(
        bar, small,
        [self] {
            if (self) self->openFilterMenuHandler();
        },
        toPdf, toExcel, [self]() -> QWidget* { return self ? variationsSwitch(self) : new QWidget; });
    column->addLayout(bar);
    if (!small) column->addWidget(dividerLine());
    // An empty alignment lets the strip fill the width of the small layout; AlignLeft keeps it at
    // its own width in the large one.
    column->addWidget(tabs(c), 0, small ? Qt::Alignment() : Qt::AlignLeft);
    // The report's entries, through one model for the layout's life; a row is read from the
    // products listed when its entry is.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // An entry holds positions, not data: product 4 with batch 1 means that batch of
    // filteredProducts[4]. Entries must be made anew whenever filteredProducts changes, or rows
    // would show other products. The key positions are looked up once, when the lambda is made,
    // and must belong to the same column list. With the controller gone the row comes out blank.
    auto* rows = new RecordTableModel<StockReportEntry>(
        columns,
        [self, columns, cells = StockReportCells(columns)](const StockReportEntry& e) {
            return self ? stockReportRow(cells, self->filteredProducts.value(), e) : makeRow(columns, QString(), {});
        },
        view);
    rows->bind(c->entries);
    auto* list = new ListGrid(
        c->grid, {.variant = ListGridVariant::localPaging,
                  .grid = {.style = {.borderRadius = 10, .isScaleMode = false}, .tinted = &isStockBatchRow},
                  .rows = rows});
    list->setObjectName(QStringLiteral("PlutoDataTable"));
    watchItemTaps(list, c);
    column->addWidget(list, 1);
    return view;
}

}  // namespace

// The panel keeps no draft: brand, categories and locations are written to the controller's own
// fields as they are picked. The two callbacks at the end start the load, one with the picks as
// they stand, the other after resetting them.
void openStockReportFilter(StockReportController* c) {
    QPointer<StockReportController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                if (!self) return;
                QList<DropDownItem> items;
                for (const BrandModel& b : self->brands.value())
                    items.append({.value = b.id.value_or(QString()), .text = b.name.value_or(QString())});
                auto* brand = new CustomDropDownList(
                    QStringLiteral("Select Brand"), items,
                    [self](const QString& id, FocusNode*) {
                        if (!self) return;
                        // The list hands back only an id, so the whole brand is looked up again
                        // among those loaded. An id that is no longer there leaves the selection
                        // as it was.
                        for (const BrandModel& b : self->brands.value())
                            if (b.id.value_or(QString()) == id) self->selectedBrand.set(b);
                    },
                    {.initialvalue =
                         self->selectedBrand().id ? std::optional<QString>(*self->selectedBrand().id) : std::nullopt});
                brand->setObjectName(QStringLiteral("filterBrand"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Brand"), brand));
                column->addWidget(dividerLine());
                column->addWidget(new CustomText(QStringLiteral("Categories"), {.weight = 500}));
                // The picker gets the address of the controller's list and edits it in place. The
                // chips below are given the same list, so both work on one selection.
                auto* categories = new IconButtonV2(
                    {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                     .onTap =
                         [self] {
                             if (self) fire(catalogue_kit::showMultiCategoryFilter(&self->selectedCategories));
                         },
                     .title = QStringLiteral("Categories"),
                     .icon = IconKind::grid,
                     .gap = 4});
                categories->setObjectName(QStringLiteral("categoriesButton"));
                column->addWidget(categories, 0, Qt::AlignLeft);
                column->addWidget(reportChipFlow(&self->selectedCategories, QStringLiteral("categoryChips")));
                column->addWidget(dividerLine());
                column->addWidget(new CustomText(QStringLiteral("Locations"), {.weight = 500}));
                // The location picker also works on the controller's list, so its callback has
                // nothing to pass on.
                auto* locations = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                    .onTap =
                                                        [self] {
                                                            if (self)
                                                                showMultiLocationFilter(&self->selectedLocations,
                                                                                        [](const QVariant&) {});
                                                        },
                                                    .title = QStringLiteral("Locations"),
                                                    .icon = IconKind::location,
                                                    .gap = 4});
                locations->setObjectName(QStringLiteral("locationsButton"));
                column->addWidget(locations, 0, Qt::AlignLeft);
                column->addWidget(reportChipFlow(&self->selectedLocations, QStringLiteral("locationChips")));
                column->addWidget(dividerLine());
            },
            [self] {
                // Locations, categories and brand take effect together here, through a fresh load
                // that then narrows the products.
                if (self) fire(self->setFiltersBasedData());
            },
            [self] {
                // resetHandler loads by itself after clearing, so no second load is started here.
                if (self) fire(self->resetHandler());
            });
    });
}

StockReportView::StockReportView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("StockReportView"));
    // Called for its effect only: the controller is in place before either layout is built.
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Layouts are given as functions, to be built when needed; the empty middle argument supplies
    // no separate layout for widths in between.
    auto* switcher = new ResponsiveWidget([] { return reportLayout(false); }, {}, [] { return reportLayout(true); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Stock Report")}, switcher, topLevel, this));
}

}  // namespace kemora::stock_report
