/*
 * Shows the payment accounts in one of two layouts, both working on the one registered controller
 * and both placed behind the same permission check. The wide layout adds refresh, PDF and Excel
 * buttons to the list's bar, the narrow one just refresh. The buttons go to the controller when
 * tapped, so an export takes the grid's state of that moment.
 */
#include "app/modules/accounts/payment_accounts/views/payment_accounts_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/payment_accounts/controllers/payment_accounts_controller.h"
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

namespace kemora::payment_accounts {

namespace {

// Registers the controller first if it is missing, so the layouts can be built even when no route
// has run its binding. It uses the same factory as the binding, so the controller is made alike
// either way.
PaymentAccountsController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<PaymentAccountsController>(&accounts_kit::newAccountList<PaymentAccountsController>);
    return r.find<PaymentAccountsController>();
}

// The grid is taken by value because the coroutine can outlive the tap that started it; a
// reference to the caller's snapshot would dangle after the first suspension. Without a session or
// a business name the export gets an empty name.
QCoro::Task<> exportCsv(GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToCsv(QStringLiteral("Payment Accounts"), std::move(grid),
                                       s ? s->business.value().name.value_or(QString()) : QString());
}

}  // namespace

PaymentAccountsView::PaymentAccountsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaymentAccountsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget(
        []() -> QWidget* {
            PaymentAccountsController* c = controller();
            // The builder uses the plain pointer while it runs, but the buttons keep a guarded
            // one: a tap after the controller is destroyed then does nothing.
            QPointer<PaymentAccountsController> self(c);
            auto* view = new accounts_kit::AccountListLarge(
                c, {.title = QStringLiteral("Payment Accounts"), .menu = accounts_kit::RowMenu::parties});
            view->setObjectName(QStringLiteral("PaymentAccountsLargeView"));
            auto* refresh = new IconButtonV2({.bgColor = Qt::transparent,
                                              .onTap =
                                                  [self] {
                                                      if (self) self->refreshData();
                                                  },
                                              .icon = IconKind::refresh});
            refresh->setObjectName(QStringLiteral("refreshButton"));
            auto* pdf = new PdfButton([self] {
                if (self) fire(plutoToPdf(QStringLiteral("Payment Accounts"), self->grid.gridState()));
            });
            auto* excel = new ExcelButton([self] {
                if (self) fire(exportCsv(self->grid.gridState()));
            });
            excel->setObjectName(QStringLiteral("excelButton"));
            view->bar()->addWidget(refresh);
            view->bar()->addWidget(pdf);
            view->bar()->addWidget(excel);
            view->bar()->addSpacing(5);
            return view;
        },
        {},
        []() -> QWidget* {
            PaymentAccountsController* c = controller();
            QPointer<PaymentAccountsController> self(c);
            auto* view = new accounts_kit::AccountListMobile(
                c, {.title = QStringLiteral("Payment Accounts"), .menu = accounts_kit::RowMenu::parties});
            view->setObjectName(QStringLiteral("PaymentAccountsMobileView"));
            auto* refresh = new RefreshButtonMobile([self] {
                if (self) self->refreshData();
            });
            refresh->setObjectName(QStringLiteral("refreshButton"));
            view->bar()->addWidget(refresh);
            return view;
        });
    // The permission check wraps the switcher rather than a single layout, so changing the
    // window's width cannot lead around it.
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View Payment Accounts"), QStringLiteral("View All Accounts")}, switcher, false, this));
}

}  // namespace kemora::payment_accounts
