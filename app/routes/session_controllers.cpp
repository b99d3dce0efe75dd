// Which controllers a session keeps and how each line of the start-up checklist loads again. It lives
// with the route table, above every area: the session's state (the shell's kit) lies below the areas'
// controllers and so names none of them; this file names them all. It also fills the hooks through
// which one area's page opens another's.
#include "app/routes/session_controllers.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/accounts/accounts/views/accounts_view.h"
#include "app/modules/accounts/customers_suppliers/views/customers_suppliers_view.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/contacts_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/administration/users/bindings/users_binding.h"
#include "app/modules/catalogue/brands/bindings/brands_binding.h"
#include "app/modules/catalogue/brands/views/brands_view.h"
#include "app/modules/catalogue/inventry/views/category_view.h"
#include "app/modules/catalogue/inventry/views/inventry_pages.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/modules/catalogue/kit/controllers/cart_hooks.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/modules/catalogue/search/views/search_view.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/hrm_teams/controllers/hrm_teams_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"
#include "app/modules/projects/project_landing/bindings/project_landing_binding.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/sales/bindings/sales_binding.h"
#include "app/modules/shell/auth/bindings/business_switch_binding.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QVBoxLayout>

namespace kemora {

namespace {

// Starts a registered controller's load again; nothing when it is not registered.
template <class T, class Fn>
std::function<void()> reloadWhenRegistered(Fn fn) {
    // The controller is looked up at each call and not when the closure is made, so one closure
    // serves every sign-in and does nothing in between.
    return [fn] {
        if (T* c = Registry::instance().find<T>()) {
            // The load must return something: a void function would not compile here. The handle
            // is dropped, so nobody waits for the load or sees its result.
            auto task = fn(c);
            Q_UNUSED(task);
        }
    };
}

// Watches a list or flag of a registered controller (building it if it was registered lazily); nothing
// when it is not registered.
template <class T, class Pick>
ShellHooks::Watch watchWhenRegistered(Pick pick) {
    // Pick has to return a reference, which is why the lambdas passed in say "-> auto&". A plain
    // lambda would deduce a value, and the subscription would not be made on the controller's own
    // member.
    return [pick](QObject* context, std::function<void()> changed) {
        Registry& r = Registry::instance();
        if (!r.isRegistered<T>()) return;
        if (T* c = r.find<T>()) pick(c).subscribe(context, std::move(changed));
    };
}

// What the shell's layout and dashboard read of the catalogue's, the sales' and the accounts' controllers,
// and the catalogue's pages the shell opens.
void installShellHooks() {
    // Bound by reference, so the assignments fill the one shared instance the shell reads.
    ShellHooks& hooks = ShellHooks::installed;
    hooks.watchProductsDeleting =
        watchWhenRegistered<InventryController>([](InventryController * c) -> auto& { return c->isDeleting; });
    hooks.productsDeleting = [] {
        Registry& r = Registry::instance();
        // isBuilt and not isRegistered: a mere question must not build the product controller. One
        // that is not built yet cannot be deleting anything, so false is the right answer.
        if (!r.isBuilt<InventryController>()) return false;
        const InventryController* c = r.find<InventryController>();
        return c && c->isDeleting.value();
    };
    hooks.loadProducts = [] { lookUpAndStart<InventryController>([](auto* c) { c->getProducts(); }); };
    hooks.productListPage = [](QWidget* parent) -> QWidget* { return new inventry::InventryView(parent); };
    // This page and the next two are made without a parent, so the caller has to place them in a
    // widget or layout that takes them over.
    hooks.searchPage = [] { return static_cast<QWidget*>(new search::SearchView); };
    hooks.categoryPage = [] { return static_cast<QWidget*>(new inventry::CategoryView); };
    hooks.brandsPage = [] { return static_cast<QWidget*>(new brands::BrandsView); };
    hooks.watchSales = watchWhenRegistered<SalesController>([](SalesController * c) -> auto& { return c->sales; });
    // Reads without building, like productsDeleting: no sales controller yet gives an empty list.
    // The returns spell out the same type because a lambda's return type is deduced and has to
    // agree in each of them.
    hooks.sales = [] {
        Registry& r = Registry::instance();
        if (!r.isBuilt<SalesController>()) return QList<SaleModel>{};
        const SalesController* c = r.find<SalesController>();
        return c ? c->sales.value() : QList<SaleModel>{};
    };
    hooks.watchPaymentAccounts =
        watchWhenRegistered<AccountsController>([](AccountsController * c) -> auto& { return c->paymentAccounts; });
    // Unlike the two reads above, this asks isRegistered, so a lazily registered accounts
    // controller is built by the first balance asked for. 0.0 stands both for an empty balance and
    // for no controller; callers cannot tell the two apart.
    hooks.paymentAccountsBalance = [](const QString& type) {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AccountsController>()) return 0.0;
        const AccountsController* c = r.find<AccountsController>();
        return c ? c->paymentAccountsBalance(type) : 0.0;
    };
}

// What the catalogue's product page does with the point of sale's cart.
void installCartHooks() {
    CartHooks& hooks = CartHooks::installed;
    hooks.canSell = cartCanSell;
    // The answer tells whether there was a cart to hand the line to. True means that
    // addProductHandler was called, not that the cart accepted the line.
    hooks.add = [](const ProductModel& product, const ProductVariationModel& line) {
        Registry& r = Registry::instance();
        if (!r.isRegistered<CartController>()) return false;
        r.find<CartController>()->addProductHandler(product, line);
        return true;
    };
    hooks.followCount = [](QObject* context, std::function<void(int)> changed) {
        Registry& r = Registry::instance();
        if (!r.isRegistered<CartController>()) return false;
        CartController* cart = r.find<CartController>();
        // The callback reads the count afresh from the cart on each change. It copies `changed`
        // instead of moving it, since the next line still needs it.
        cart->cartCount.subscribe(context, [cart, changed] { changed(cart->getCartCount()); });
        // Reports the present count at once, so a page opened with a filled cart shows the number
        // without waiting for the next change. False, with no call at all, means there is no cart
        // to follow.
        changed(cart->getCartCount());
        return true;
    };
}

// The gallery's kitchen-ticket samples: the tickets on show; an order list just made is loading its
// first page, and that one is awaited.
QCoro::Task<std::optional<QList<KotModel>>> galleryKotSamples() {
    Registry& r = Registry::instance();
    // An order list already registered is used as it is, with the tab chosen there; only when
    // there is none is a new one registered, and find then builds it.
    r.lazyPutIfMissing<OrdersController>(&point_of_sale_kit::newOrdersController);
    OrdersController* c = r.find<OrdersController>();
    if (!c) co_return std::nullopt;
    // The wait below gives control back to the event loop, and the controller may be destroyed
    // meanwhile. After it only this guarded pointer may be used, not c.
    QPointer<OrdersController> orders(c);
    // An idle list runs the filter of its selected tab again; one that is already loading is not
    // asked twice.
    if (!c->isKotLoading()) c->kotFilterHandle(c->selectedKotTab());
    // Asked again because the call above may have started a load. When nothing is loading there is
    // no end to wait for, so the wait is skipped.
    if (c->isKotLoading()) co_await c->nextKotLoadEnded(InvoiceGalleryController::sampleLoadCapMs);
    // std::nullopt means that there is no order list to take samples from; an empty list means
    // that it has no tickets.
    if (!orders) co_return std::nullopt;
    co_return orders->kots.value();
}

}  // namespace

// The session's long-lived controllers, which sign-in registers and sign-out removes, and how each
// line of the start-up checklist loads again.
Controller* buildSessionState() {
    // Made without a parent and returned as a plain pointer, so the caller takes it over. The
    // dialogs are handed in as functions, each building a new one when called.
    auto* c = new UserstateController;
    c->loadingView = [] { return shell_kit::loadingDialog(); };
    c->passcodeView = [](UserstateController* session, bool isClosable) {
        return shell_kit::passcodeDialog(session, isClosable);
    };
    c->closeGuard = [](UserstateController* session) -> QObject* { return new shell_kit::WindowCloseGuard(session); };
    c->logoutQuestionView = [](UserstateController* session) { return shell_kit::logoutQuestionDialog(session); };
    // Without a session's business switch, session() gives null and the request does nothing.
    c->businessSwitch = [](bool narrow) {
        if (auto* businesses = BusinessSwitchBinding::session()) businesses->switchToBusinessDialog(narrow);
    };
    return c;
}

// Stores functions only and builds no controller: each lambda looks its controllers up when it is
// called. It can therefore run before anyone has signed in.
void installSessionControllers() {
    installShellHooks();
    installCartHooks();
    InvoiceGalleryController::installedSamples.kots = galleryKotSamples;
    // Works like the kitchen tickets in that it uses a registered purchase list or registers one,
    // but it waits for nothing itself.
    InvoiceGalleryController::installedSamples.purchases = []() -> InvoiceGalleryController::SampleList {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PurchasesController>(&purchases_kit::newPurchaseList<PurchasesController>);
        PurchasesController* c = r.find<PurchasesController>();
        if (!c) return {};
        // Loading and reading are passed as functions, so the gallery gets the records as they
        // stand when it reads them, not as they are now.
        return {c->list, [c] { c->getList(); }, [c] { return c->records.value(); }, c->wholeById};
    };
    // The sale import opens the day register first; the register is the point of sale's.
    ImportSalesFromExcelController::installed.openDayRegister = [] { point_of_sale_kit::openDayRegisterDialog(true); };
    // Each member registers one group of controllers when it is called. Designated initialisers
    // must follow the order in which the struct declares its members, so a new group goes where
    // its declaration stands.
    UserstateController::sessionControllers = {
        .hrm =
            [] {
                // The backOffice group registers the same controller with the same factory and
                // scope, so neither group depends on the other having run.
                Registry::instance().putPermanent<AccountsController>(&accounts::newAccountsController, Scope::Session);
            },
        .backOffice =
            [] {
                // Scope::Session marks what sign-out removes; a controller added here without it
                // would keep one user's data for the next.
                Registry& registry = Registry::instance();
                registry.putPermanent<InventryController>(&inventry::newInventryController, Scope::Session);
                registry.putPermanent<ContactsController>(Scope::Session);
                registry.putPermanent<AccountGroupsController>(&accounts_kit::newAccountGroups, Scope::Session);
                registry.putPermanent<AccountsController>(&accounts::newAccountsController, Scope::Session);
                registry.putPermanent<PrintInvoiceControllerV2>(
                    &documents_kit::buildPrintInvoiceController);  // for the run: it serves every later sign-in
                registry.putPermanent<SalesController>(&SalesBinding::build, Scope::Session);
                registry.putPermanent<DashboardController>(Scope::Session);
                registry.putPermanent<UsersController>(&UsersBinding::build, Scope::Session);
                registry.putPermanent<VariationsController>(Scope::Session);
            },
        .backOfficeAfterSettings =
            [] {
                Registry& registry = Registry::instance();
                registry.putPermanent<BrandsController>(&BrandsBinding::build, Scope::Session);
                registry.putPermanent<VoucherSeriesController>(Scope::Session);
                // The cart hooks installed above answer false as long as no CartController is
                // registered; this is where a session gets its own.
                registry.putPermanent<CartController>(&cart::newCartController, Scope::Session);
                registry.putPermanent<PriceGroupsController>(Scope::Session);
            },
        .modules =
            [] {
                Registry& registry = Registry::instance();
                registry.putPermanent<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
                registry.putPermanent<HrmDepartmentsController>(Scope::Session);
                registry.putPermanent<HrmTeamsController>(Scope::Session);
                // Its start registers the repair masters that the start-up checklist follows.
                registry.putPermanent<RepairsController>(Scope::Session);
                registry.putPermanent<HrmLandingController>(&hrm_landing::newHrmLandingController, Scope::Session);
                // Read when the group runs, so the settings must be loaded by then. Switching the
                // bot on later registers nothing here until the group runs again.
                if (SettingsHelper::isCloudWhatsappBotEnabled())
                    registry.putPermanent<WhatsappBotController>(Scope::Session);
            },
    };
    // The More page's customers-and-suppliers list, which keeps the permission rule of its route.
    ShellHooks::installed.customersSuppliersPage = [] {
        PageScaffold list = makePageScaffold(QStringLiteral("Customers & Suppliers"));
        list.page->setObjectName(QStringLiteral("CustomersSuppliersMobileView"));
        // Stretch 1 gives the list all the height the scaffold's body has left.
        list.body->addWidget(new customers_suppliers::CustomersSuppliersView, 1);
        // The checker is returned as the outer widget, so whoever shows this page shows it through
        // the permission rule. The list itself is built first, whatever the checker then decides.
        return static_cast<QWidget*>(new PermissionCheckerView(
            {QStringLiteral("View Dr & Cr Accounts"), QStringLiteral("View All Accounts")}, list.page, true));
    };
    // The text is the key of the checklist line and must match the line's name to the letter. The
    // reloader finds the controller of the session that is running when it is called, so
    // registering it once is enough.
    StartupHelper::setReloader(QStringLiteral("Categories"),
                               reloadWhenRegistered<InventryController>([](auto* c) { return c->getCategories(); }));
    StartupHelper::setReloader(QStringLiteral("Account Groups"),
                               reloadWhenRegistered<AccountGroupsController>([](auto* c) { return c->getData(); }));
    StartupHelper::setReloader(QStringLiteral("Users Master"),
                               reloadWhenRegistered<UsersController>([](auto* c) { return c->getUsers(); }));
    StartupHelper::setReloader(QStringLiteral("Variations"),
                               reloadWhenRegistered<VariationsController>([](auto* c) { return c->getData(); }));
    StartupHelper::setReloader(QStringLiteral("Brands"),
                               reloadWhenRegistered<BrandsController>([](auto* c) { return c->getBarndsHandler(); }));
    // The controllers of the four repair lines are in none of the groups above; the start of
    // RepairsController registers them. Until then these reloaders find nothing and do nothing.
    StartupHelper::setReloader(QStringLiteral("Repair Status Master"),
                               reloadWhenRegistered<RepairStatusController>([](auto* c) { return c->getData(); }));
    StartupHelper::setReloader(QStringLiteral("Repair Checklist Master"),
                               reloadWhenRegistered<RepairCheckListController>([](auto* c) { return c->getData(); }));
    // The label does not say so, but library 1 is the complaints list and library 2, below, the
    // conditions list. Swapping the two would reload the wrong one without any error.
    StartupHelper::setReloader(QStringLiteral("Repair Support Library 1"),
                               reloadWhenRegistered<RepairComplaintsController>([](auto* c) { return c->getData(); }));
    StartupHelper::setReloader(QStringLiteral("Repair Support Library 2"),
                               reloadWhenRegistered<RepairConditionsController>([](auto* c) { return c->getData(); }));
}

}  // namespace kemora
