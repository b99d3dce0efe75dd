/*
 * Shows the filters and one card per record, in a large or a small layout behind a permission
 * check. The filter widgets write straight into the controller's fields; pressing Filter starts
 * getReport, and the layout rebuilds its body when isLoading or reportItems changes.
 * productReportCard then picks the widget for each record. The controller outlives a layout that
 * is swapped for the other size, so callbacks hold it through guarded pointers and each new layout
 * first draws what it already holds.
 */
#include "app/modules/reports/product_report/views/product_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/reports/product_report/bindings/product_report_binding.h"
#include "app/modules/reports/product_report/widgets/sale_widget_mobile.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::product_report {

namespace {

// fromRgba reads the top byte as alpha, so the leading FF is what makes these colors opaque.
const QColor kSaleGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kJournalViolet = QColor::fromRgba(0xFF6C63FF);

ProductReportController* reportController() {
    ProductReportBinding::dependencies();
    return Registry::instance().find<ProductReportController>();
}

// The field edits the controller's own text, so what is typed in the large layout's box also
// stands in the side panel, and the text survives a change of layout.
QWidget* searchField(ProductReportController* c) {
    auto* field = new CustomInputFormField({.controller = &c->searchController,
                                            .hintText = QStringLiteral("Search IMEI / SN / Note / Sub-SKU"),
                                            .required = false,
                                            .textAlign = Qt::AlignLeft});
    field->setObjectName(QStringLiteral("variationSearch"));
    return new FormChildWithTitle(QStringLiteral("Variation"), field);
}

// The large layout's box: "Item", "Variation", the period, "Reset" and "Filter" in one row.
QWidget* filterBox(ProductReportController* c) {
    // The callbacks below stay alive as long as their widgets, which may be longer than the
    // controller, so they capture this guarded pointer and test it before use.
    QPointer<ProductReportController> self(c);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(20);
    line->addWidget(reportProductField(c->productController, c->productFocusNode,
                                       [self](const ProductModel& p) {
                                           // Choosing a product only stores it. No request starts
                                           // until Filter is pressed, so several filters can be
                                           // set before one load.
                                           if (self) self->selectedProduct.set(p);
                                       }),
                    2);
    line->addWidget(searchField(c), 2);
    auto* dates = new QWidget;
    auto* dateColumn = new QVBoxLayout(dates);
    dateColumn->setContentsMargins(0, 0, 0, 0);
    dateColumn->setSpacing(5);
    dateColumn->addWidget(reportDateLine(c->fromDateController, c->toDateController, c->dateRangeLabel));
    dateColumn->addWidget(reportDateChoice(c->fromDateController, c->toDateController, c->dateRangeLabel));
    line->addWidget(dates, 2);
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    // Only the filters are cleared; the cards on screen stay until the next Filter.
    auto* reset = new ResetButton([self] {
        if (self) fire(self->resetHandler());
    });
    reset->setObjectName(QStringLiteral("resetButton"));
    auto* apply = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                    .onTap =
                                        [self] {
                                            // fire starts the load without waiting for it.
                                            // Repeated presses may overlap, which getReport
                                            // settles by applying just the latest answer.
                                            if (self) fire(self->getReport());
                                        },
                                    .title = QStringLiteral("Filter"),
                                    .icon = IconKind::filter,
                                    .gap = 4});
    apply->setObjectName(QStringLiteral("applyFilter"));
    buttonRow->addWidget(reset);
    buttonRow->addWidget(apply);
    line->addWidget(new FormChildWithTitle(QString(), buttons), 1);
    auto* box = new CustomFilterBox({row}, true);
    box->setObjectName(QStringLiteral("productReportFilterBox"));
    return box;
}

class ReportLayout : public QWidget {
public:
    // The order of the steps matters: the body and the scroll button must exist before the
    // subscriptions and the first showBody(), because showBody() uses both.
    ReportLayout(ProductReportController* c, bool small) : m_c(c), m_small(small) {
        setObjectName(small ? QStringLiteral("ProductReportMobileView") : QStringLiteral("ProductReportLargeView"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(small ? ThemeHelper::getAppPadding(true) : QMargins(10, 10, 10, 10));
        auto* bar = new QHBoxLayout;
        bar->addWidget(new CustomText(small ? QStringLiteral("ProductReport") : QStringLiteral("Product Report"),
                                      {.size = 16, .weight = small ? 500 : 600}),
                       1);
        QPointer<ProductReportController> self(c);
        // The two button classes share only QWidget as a base here, and the cast gives both
        // branches of the conditional one type.
        QWidget* filter = small ? static_cast<QWidget*>(new FilterButtonMobile([self] {
            if (self) self->openFilterMenuHandler();
        }))
                                : new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                    .onTap =
                                                        [self] {
                                                            if (self) self->openFilterMenuHandler();
                                                        },
                                                    .title = QStringLiteral("Filter"),
                                                    .icon = IconKind::filter,
                                                    .gap = 4});
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
        if (small) bar->addSpacing(10);
        column->addLayout(bar);
        // The small layout has no room for the filters in the page and reaches them through the
        // side panel alone; the large one offers both ways to the same fields.
        if (!small) column->addWidget(filterBox(c));
        m_body.place(column);
        // The button keeps its state in the controller's isScrolledToEnd. It has nothing to follow
        // until showBody() gives it a scroll area.
        m_scroll = new ScrollEndButton(c->isScrolledToEnd, c, this);
        m_scroll->setObjectName(QStringLiteral("scrollEndButton"));
        // Either change rebuilds the whole body. During a load the list changes while isLoading is
        // still true, so that rebuild shows the loading mark again and the cards follow when
        // isLoading turns false.
        c->isLoading.subscribe(this, [this] { showBody(); });
        c->reportItems.subscribe(this, [this] { showBody(); });
        // Draws the present state once by hand, so records loaded earlier appear at once when the
        // window changes between large and small.
        showBody();
    }

private:
    void showBody() {
        // The guarded pointer is null once the controller is gone; the body then keeps what it
        // last showed.
        if (!m_c) return;
        if (m_c->isLoading()) {
            m_body.showLoading();
            // The cards have just given way to the loading mark, so the button must let go of the
            // scroll area it followed.
            m_scroll->follow(nullptr);
            return;
        }
        QVBoxLayout* col = m_body.showColumn(10);
        col->setContentsMargins(0, 10, 8, 0);
        // The large layout leaves the column empty instead, both before the first request and
        // after one that finds nothing.
        if (m_small && m_c->reportItems.isEmpty()) {
            auto* none = new CustomText(QStringLiteral("No Data"), {.align = Qt::AlignCenter});
            none->setObjectName(QStringLiteral("noData"));
            col->addWidget(none);
        }
        for (const LedgerAioItemModel& record : m_c->reportItems.value())
            col->addWidget(productReportCard(record, m_small, m_c));
        col->addSpacing(70);  // the last card clears the floating button
        col->addStretch(1);
        // Each rebuild makes new content, so the button has to be pointed at the current scroll
        // area every time. If the content is no scroll area, the cast yields null and the button
        // follows nothing, as during a load.
        m_scroll->follow(qobject_cast<QScrollArea*>(m_body.content()));
    }

    QPointer<ProductReportController> m_c;
    bool m_small;
    SwapBody m_body;
    ScrollEndButton* m_scroll;
};

}  // namespace

// The order of the tests decides the card. A voucher is settled first and looks the same at both
// sizes; the small check comes next, so the remaining types are told apart only on large windows.
QWidget* productReportCard(const LedgerAioItemModel& record, bool small, const ProductReportController* c) {
    const QString type = record.type.value_or(QString());
    if (type == u"transaction") return new accounts_kit::TransactionWidget(record);
    const bool purchase = type == u"purchase";
    const QString title = purchase ? QStringLiteral("PURCHASE") : QStringLiteral("SALE");
    const QColor accent = purchase ? ThemeHelper::primaryColor() : kSaleGreen;
    // Without a controller the card still gets the standard columns, but no rows, since getRowData
    // is a method of the controller.
    if (small)
        return new SaleWidgetMobile(record, title, accent, c ? c->tableColumns : productReportColumns(),
                                    c ? c->getRowData(record) : QList<GridRow>());
    if (type == u"stockJournal") return new accounts_kit::StockJournalWidget(record, kJournalViolet);
    if (purchase || type == u"sale") return new accounts_kit::SaleWidget(record, title, accent);
    auto* none = new CustomText(QStringLiteral("No Data Found"), {.align = Qt::AlignCenter});
    none->setObjectName(QStringLiteral("noDataFound"));
    none->setFixedHeight(70);
    return none;
}

void openProductReportFilter(ProductReportController* c) {
    // The panel is built by a callback and its buttons act later still, so each nested function
    // carries its own copy of the guarded pointer.
    QPointer<ProductReportController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                // With the controller gone there are no fields to bind to, and the panel's column
                // stays empty.
                if (!self) return;
                column->addSpacing(10);
                column->addWidget(
                    reportProductField(self->productController, self->productFocusNode, [self](const ProductModel& p) {
                        if (self) self->selectedProduct.set(p);
                    }));
                column->addWidget(dividerLine());
                column->addWidget(searchField(self));
                column->addWidget(dividerLine());
                column->addWidget(
                    reportDateLine(self->fromDateController, self->toDateController, self->dateRangeLabel));
                column->addWidget(
                    reportDateChoice(self->fromDateController, self->toDateController, self->dateRangeLabel));
            },
            [self] {
                // The second function given to the panel applies the filters and the third resets
                // them; swapping the two would still compile.
                if (self) fire(self->getReport());
            },
            [self] {
                if (self) fire(self->resetHandler());
            });
    });
}

ProductReportView::ProductReportView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductReportView"));
    // Called for its effect: the controller is registered before the switcher builds a layout.
    reportController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The switcher gets functions, not finished widgets, so a layout is created when it is needed.
    // Both use the same controller, which is why filters and records carry over.
    auto* switcher = new ResponsiveWidget([] { return new ReportLayout(reportController(), false); }, {},
                                          [] { return new ReportLayout(reportController(), true); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Product Wise Report")}, switcher, topLevel, this));
}

}  // namespace kemora::product_report
