/*
 * Shows the customers and suppliers list around one controller taken from the registry: a grid
 * with a toolbar on wide windows, account cards with a search box on narrow ones. Both layouts
 * carry the same Dr/Cr switch, which writes the chosen tab to the controller and follows it when
 * it changes elsewhere. The refresh and export buttons read the controller at the moment of the
 * tap. Their callbacks hold it through a QPointer, so a tap after it is gone does nothing.
 */
#include "app/modules/accounts/customers_suppliers/views/customers_suppliers_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::customers_suppliers {

namespace {

// Registers the factory when it is missing before asking for the controller, because
// customersSuppliersMobileView is public and can be built where the route's binding has not run.
CustomersSuppliersController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<CustomersSuppliersController>(&accounts_kit::newAccountList<CustomersSuppliersController>);
    return r.find<CustomersSuppliersController>();
}

// The grid snapshot is taken by value: the coroutine may still need it after the button's callback
// has returned.
QCoro::Task<> exportCsv(int tab, GridSnapshot grid) {
    const QString title = CustomersSuppliersController::exportTitle(tab);
    // A tab without an export title ends here, before anything is written.
    if (title.isEmpty()) co_return;
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToCsv(title, std::move(grid),
                                       s ? s->business.value().name.value_or(QString()) : QString());
}

SegmentedControlWithActions* segments(CustomersSuppliersController* c, QWidget* owner) {
    QPointer<CustomersSuppliersController> self(c);
    auto* s =
        new SegmentedControlWithActions({QStringLiteral("Dr"), QStringLiteral("Cr")}, c->tabIndex(), [self](int i) {
            // The loading flag goes up before the tab changes, so whatever reacts to the new tab
            // already finds the list marked as loading.
            if (!self) return;
            self->isLoading.set(true);
            self->changeTabIndex(i);
        });
    s->setObjectName(QStringLiteral("tabSegments"));
    c->tabIndex.subscribe(owner, [s, self] {
        if (self) s->setSelectedIndex(self->tabIndex());
    });
    return s;
}

}  // namespace

CustomersSuppliersView::CustomersSuppliersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CustomersSuppliersView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget(
        []() -> QWidget* {
            // The lookup sits inside the builder, so each build of this layout uses the controller
            // registered at that time.
            CustomersSuppliersController* c = controller();
            QPointer<CustomersSuppliersController> self(c);
            auto* view = new accounts_kit::AccountListLarge(
                c, {.title = QStringLiteral("Customers & Suppliers"), .menu = accounts_kit::RowMenu::parties});
            view->setObjectName(QStringLiteral("CustomersSuppliersLargeScreenView"));
            // The switch takes slot 2 of a bar the kit has already built. The stretch in slot 3
            // pushes the three buttons added below to the far end.
            view->bar()->insertWidget(2, segments(c, view));
            view->bar()->insertStretch(3, 1);
            auto* refresh = new IconButtonV2({.bgColor = Qt::transparent,
                                              .onTap =
                                                  [self] {
                                                      if (self) self->getAccounts();
                                                  },
                                              .icon = IconKind::refresh});
            refresh->setObjectName(QStringLiteral("refreshButton"));
            auto* pdf = new PdfButton([self] {
                if (self)
                    fire(plutoToPdf(CustomersSuppliersController::exportTitle(self->tabIndex()),
                                    self->grid.gridState()));
            });
            auto* excel = new ExcelButton([self] {
                if (self) fire(exportCsv(self->tabIndex(), self->grid.gridState()));
            });
            excel->setObjectName(QStringLiteral("excelButton"));
            view->bar()->addWidget(refresh);
            view->bar()->addWidget(pdf);
            view->bar()->addWidget(excel);
            return view;
        },
        {}, [] { return customersSuppliersMobileView(false); });
    // The switcher goes inside the permission check and not straight into the column, so both
    // layouts stand behind the same two permissions.
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View Dr & Cr Accounts"), QStringLiteral("View All Accounts")}, switcher, false, this));
}

// With showTitle false the title is an empty string, which is how the page above uses it.
QWidget* customersSuppliersMobileView(bool showTitle) {
    CustomersSuppliersController* c = controller();
    auto* view = new accounts_kit::AccountListMobile(
        c, {.title = showTitle ? QStringLiteral("Customers & Suppliers") : QString(),
            .menu = accounts_kit::RowMenu::parties});
    view->setObjectName(QStringLiteral("CustomersSuppliersMobileView"));
    view->bar()->addWidget(segments(c, view));
    view->bar()->addSpacing(10);
    view->addSearch(QStringLiteral("Search accounts"));
    return view;
}

}  // namespace kemora::customers_suppliers
