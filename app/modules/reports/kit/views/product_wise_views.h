// The product-wise reports' pages, shared by the sales and the purchase report (their controllers
// have the same fields): the title bar with the filter and exports (an export sheet on small
// windows), the "All Products" / "Grouped" switch and the view chosen; the filter panel.
#pragma once

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::reports_kit {

// The "Total" cells in green, at the cell's right end (centred for the purchases).
void paintProductLineTotals(QList<GridColumn>& columns, bool centred);
// The "Grouped" table: "Item", "SKU", "Qty", "Total", a row per SKU.
QWidget* groupedTable(const QList<ProductLineGroup>& groups);

// The body of the view chosen, built anew when the loading mark or the choice changes.
template <class C>
QWidget* reportBody(C* c, std::function<QWidget*(C*)> allProducts) {
    QPointer<C> self(c);
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto rebuild = [self, layout, allProducts] {
        if (!self) return;
        deleteLayoutRowsLater(layout);
        if (self->isLoading()) {
            auto* loading = new CustomLoading;
            loading->setObjectName(QStringLiteral("reportLoading"));
            layout->addWidget(loading, 1, Qt::AlignCenter);
            return;
        }
        if (self->selectedViewIndex() == 1) {
            layout->addWidget(groupedTable(self->groupedItems()), 1);
            return;
        }
        layout->addWidget(allProducts(self), 1);
    };
    c->isLoading.subscribe(host, rebuild);
    c->selectedViewIndex.subscribe(host, rebuild);
    c->groupedItems.subscribe(host, [self, rebuild] {
        if (self && self->selectedViewIndex() == 1) rebuild();
    });
    rebuild();
    return host;
}

template <class C>
QWidget* reportLayout(C* c, bool small, const QString& title, const QString& objectName,
                      std::function<QWidget*(C*)> allProducts) {
    QPointer<C> self(c);
    auto* view = new QWidget;
    view->setObjectName(objectName);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? QMargins(5, 5, 5, 5) : QMargins(8, 8, 8, 8));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(title, {.size = 16, .weight = 600}), 1);
    const auto toPdf = [self] {
        if (self) fire(self->exportToPdf());
    };
    const auto toExcel = [self] {
        if (self) fire(self->exportToCsv());
    };
    const auto filterPanel = [self] {
        if (self) self->openFilterMenuHandler();
    };
    addReportBarButtons(bar, small, filterPanel, toPdf, toExcel);
    column->addLayout(bar);
    if (!small) column->addWidget(dividerLine());
    auto* views = new SegmentedControlWithActions(C::viewNames(), c->selectedViewIndex(), [self](int i) {
        if (self) self->selectedViewIndex = i;
    });
    views->setObjectName(QStringLiteral("viewSwitch"));
    QPointer<SegmentedControlWithActions> v(views);
    c->selectedViewIndex.subscribe(views, [self, v] {
        if (self && v) v->setSelectedIndex(self->selectedViewIndex());
    });
    column->addWidget(views, 0, small ? Qt::Alignment() : Qt::AlignLeft);
    column->addWidget(reportBody<C>(c, allProducts), 1);
    return view;
}

// "Item" and the period; "Filter" loads, the reset clears the filter and loads.
template <class C>
void openProductWiseFilter(C* c) {
    QPointer<C> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                if (!self) return;
                column->addSpacing(10);
                fillProductDateFilter(
                    column, self->productController, self->productFocusNode,
                    [self](const ProductModel& p) {
                        if (self) self->selectedProduct.set(p);
                    },
                    self->fromDateController, self->toDateController, self->dateLabel);
            },
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) fire(self->resetHandler());
            });
    });
}

}  // namespace kemora::reports_kit
