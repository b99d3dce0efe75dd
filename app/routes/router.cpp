#include "app/routes/router.h"

#include "app/modules/accounts/controllers/accounts_controller.h"
#include "app/modules/coming_soon/views/coming_soon_view.h"
#include "app/modules/customers_suppliers/controllers/customers_suppliers_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/modules/home/views/home_view.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/journal/controllers/journal_controller.h"
#include "app/modules/more/controllers/more_controller.h"
#include "app/modules/more/views/more_view.h"
#include "app/modules/payment_accounts/controllers/payment_accounts_controller.h"
#include "app/modules/payments/controllers/payments_controller.h"
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/modules/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/modules/purchases/controllers/purchases_controller.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/receipts/controllers/receipts_controller.h"
#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/nested_navigator.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace kemora {

namespace {

template <class T>
void registerIfMissing() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<T>()) r.lazyPut<T>();
}

template <class T, class Fn>
void lookUpAndStart(Fn start) {
    Registry& r = Registry::instance();
    if (!r.isRegistered<T>()) return;
    if (T* c = r.find<T>()) start(c);
}

template <class T>
void fire(T task) {
    Q_UNUSED(task);
}

// Screens whose family is not built yet show the placeholder page under their own class name.
QWidget* placeholder() { return new coming_soon::ComingSoonView; }

}  // namespace

QStringList inShellRouteNames() {
    return {"/dashboard",       "/home",                 "/inventry",         "/sales",
            "/purchases",       "/payments",             "/receipts",         "/journal",
            "/tables",          "/dsr",                  "/expense",          "/stock-report",
            "/accounts",        "/print-labels",         "/settings",         "/sale-returns",
            "/draft-sales",     "/purchase-returns",     "/product-sales-report", "/dsep-report",
            "/product-purchase-report", "/users",        "/expense-report",   "/reports-landing-page",
            "/customers-suppliers", "/more",             "/payment-accounts", "/expenses",
            "/quotations",      "/price-groups"};
}

QWidget* navigateToPageRoute(const QString& name, const QVariant& arguments, QWidget* screen, const QString& screenClass) {
    auto* page = new QWidget;
    page->setProperty("routeName", name);
    page->setProperty("routeArguments", arguments);
    page->setProperty("screen", screenClass);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screen);
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", page);
    fade->setDuration(200);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Once opaque the effect goes, so the page paints directly again.
    QObject::connect(fade, &QPropertyAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return page;
}

QWidget* generateRoute(const QString& name, const QVariant& arguments) {
    auto page = [&](QWidget* screen, const char* screenClass) {
        return navigateToPageRoute(name, arguments, screen, QLatin1String(screenClass));
    };
    if (name == QLatin1String("/dashboard")) {
        lookUpAndStart<DashboardController>([](auto* c) { fire(c->getDashboardData()); });
        return page(new dashboard::DashboardView, "DashboardView");
    }
    if (name == QLatin1String("/home")) return page(new home::HomeView, "HomeView");
    if (name == QLatin1String("/inventry")) {
        lookUpAndStart<InventryController>([](auto* c) { c->getProducts(); });
        return page(placeholder(), "InventryView");
    }
    if (name == QLatin1String("/sales")) {
        lookUpAndStart<SalesController>([](auto* c) { fire(c->getSales(QString())); });
        return page(placeholder(), "SalesView");
    }
    if (name == QLatin1String("/purchases")) {
        registerIfMissing<PurchasesController>();
        lookUpAndStart<PurchasesController>([](auto* c) { c->getList(); });
        return page(placeholder(), "PurchasesView");
    }
    if (name == QLatin1String("/payments")) {
        registerIfMissing<PaymentsController>();
        lookUpAndStart<PaymentsController>([](auto* c) { c->getVouchers(); });
        return page(placeholder(), "PaymentsView");
    }
    if (name == QLatin1String("/receipts")) {
        registerIfMissing<ReceiptsController>();
        lookUpAndStart<ReceiptsController>([](auto* c) { c->getVouchers(); });
        return page(placeholder(), "ReceiptsView");
    }
    if (name == QLatin1String("/journal")) {
        registerIfMissing<JournalController>();
        lookUpAndStart<JournalController>([](auto* c) { c->getVouchers(); });
        return page(placeholder(), "JournalView");
    }
    if (name == QLatin1String("/tables")) return page(placeholder(), "TablesView");
    if (name == QLatin1String("/dsr")) return page(placeholder(), "DsrView");
    if (name == QLatin1String("/expense")) return page(placeholder(), "ExpenseView");
    if (name == QLatin1String("/stock-report")) return page(placeholder(), "StockReportView");
    if (name == QLatin1String("/accounts")) {
        lookUpAndStart<AccountsController>([](auto* c) { c->getAccounts(); });
        return page(placeholder(), "AccountsView");
    }
    if (name == QLatin1String("/print-labels")) return page(placeholder(), "PrintLabelsView");
    if (name == QLatin1String("/settings")) {
        registerIfMissing<SettingsController>();
        return page(placeholder(), "SettingsView");
    }
    if (name == QLatin1String("/sale-returns")) {
        registerIfMissing<SaleReturnsController>();
        return page(placeholder(), "SaleReturnsView");
    }
    if (name == QLatin1String("/draft-sales")) {
        registerIfMissing<DraftSalesController>();
        return page(placeholder(), "DraftSalesView");
    }
    if (name == QLatin1String("/purchase-returns")) {
        registerIfMissing<PurchaseReturnsController>();
        lookUpAndStart<PurchaseReturnsController>([](auto* c) { c->getList(); });
        return page(placeholder(), "PurchaseReturnsView");
    }
    if (name == QLatin1String("/product-sales-report")) {
        registerIfMissing<ProductSalesReportController>();
        return page(placeholder(), "ProductSalesReportView");
    }
    if (name == QLatin1String("/dsep-report")) {
        registerIfMissing<DsepReportController>();
        return page(placeholder(), "DsepReportView");
    }
    if (name == QLatin1String("/product-purchase-report")) {
        registerIfMissing<ProductPurchaseReportController>();
        return page(placeholder(), "ProductPurchaseReportView");
    }
    if (name == QLatin1String("/users")) return page(placeholder(), "UsersView");
    if (name == QLatin1String("/expense-report")) return page(placeholder(), "ExpenseReportView");
    if (name == QLatin1String("/reports-landing-page")) {
        registerIfMissing<ReportsLandingPageController>();
        return page(placeholder(), "ReportsLandingPageView");
    }
    if (name == QLatin1String("/customers-suppliers")) {
        registerIfMissing<CustomersSuppliersController>();
        lookUpAndStart<CustomersSuppliersController>([](auto* c) { c->getAccounts(); });
        return page(placeholder(), "CustomersSuppliersView");
    }
    if (name == QLatin1String("/more")) {
        registerIfMissing<MoreController>();
        return page(new more::MoreView, "MoreView");
    }
    if (name == QLatin1String("/payment-accounts")) {
        registerIfMissing<PaymentAccountsController>();
        lookUpAndStart<PaymentAccountsController>([](auto* c) { c->getAccounts(); });
        return page(placeholder(), "PaymentAccountsView");
    }
    if (name == QLatin1String("/expenses")) {
        registerIfMissing<ExpensesController>();
        return page(placeholder(), "ExpensesView");
    }
    if (name == QLatin1String("/quotations")) {
        registerIfMissing<QuotationsController>();
        return page(placeholder(), "QuotationsView");
    }
    if (name == QLatin1String("/price-groups")) {
        registerIfMissing<PriceGroupsController>();
        return page(placeholder(), "PriceGroupsView");
    }
    return page(new dashboard::DashboardView, "DashboardView");
}

NestedNavigator* localNavigator(QWidget* parent) {
    auto* navigator = new NestedNavigator([](const QString& name, const QVariant& args) { return generateRoute(name, args); }, parent);
    navigator->setObjectName(QStringLiteral("localNavigator"));
    navigator->push(QStringLiteral("/"));
    navigator->push(QStringLiteral("/dashboard"));
    return navigator;
}

}  // namespace kemora
