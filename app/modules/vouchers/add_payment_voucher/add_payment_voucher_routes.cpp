// The payment voucher form's page, and the hooks of the three voucher forms filled with their
// dialogs: the cost-centre split, the project split, the bill-by-bill window, and the navigator's
// closing of a dialog and of a form.
#include "app/modules/vouchers/add_payment_voucher/bindings/add_payment_voucher_binding.h"
#include "app/modules/vouchers/add_payment_voucher/views/add_payment_voucher_page.h"
#include "app/modules/vouchers/add_payment_voucher/widgets/voucher_dialogs.h"
#include "app/modules/vouchers/kit/views/party_voucher_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"

#include <QMargins>
#include <QPointer>

namespace kemora::add_payment_voucher {

using namespace vouchers_kit;

namespace {

bool smallWindow() {
    Navigator* nav = Navigator::instance();
    return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
}

// A dialog three quarters of the window wide (a sheet on a small window takes the whole width).
QWidget* sized(QWidget* view, bool small) {
    Navigator* nav = Navigator::instance();
    if (nav && nav->host() && !small) view->setMinimumSize(nav->host()->width() * 3 / 4, nav->host()->height() * 2 / 3);
    return view;
}

QCoro::Task<> openCostCentres(VoucherForm* form, int index, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<VoucherForm> f(form);
    co_await nav->showDialog(
        [f, index, amount]() -> QWidget* { return sized(new CostCentreWiseEntryView(f, amount, index), false); },
        {.dismissible = false});
}

QCoro::Task<std::optional<ProjectLines>> openProjects(PartyVoucherController*, ProjectLines lines, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    const bool small = smallWindow();
    auto saved = std::make_shared<std::optional<ProjectLines>>();
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    o.binding = [] { Registry::instance().put<ProjectWiseEntryController>(); };
    co_await nav->showDialog(
        [small, lines, amount, saved]() -> QWidget* {
            const OnProjectLinesSaved onSave = [saved](const ProjectLines& l) { *saved = l; };
            if (small) return new ProjectWiseEntryMobileView(lines, amount, onSave);
            return sized(new ProjectWiseEntryLargeView(lines, amount, onSave), false);
        },
        o);
    co_return *saved;
}

QCoro::Task<> openBills(PartyVoucherController* form, int index, QString accountId, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    const bool small = smallWindow();
    QPointer<PartyVoucherController> f(form);
    QPointer<QWidget> host(nav->host());
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    if (small) {
        o.margins = QMargins();
        o.alignment = Qt::AlignBottom | Qt::AlignHCenter;
    }
    co_await nav->showDialog(
        [f, index, accountId, amount, small, host]() -> QWidget* {
            QWidget* view = sized(new BillWiseEntryView(f, index, accountId, amount, small), small);
            // The sheet spans the window's width and most of its height.
            if (small && host) view->setMinimumSize(host->width(), host->height() * 2 / 3);
            return view;
        },
        o);
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    VoucherForm::isSmallWindow = smallWindow;
    VoucherForm::openCostCentreDialog = openCostCentres;
    VoucherForm::closeDialog = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->isDialogOnTop()) nav->back();
    };
    // Only the form's own page: a form the user left is not closed from under another page.
    VoucherForm::closeForm = [](VoucherForm* form) {
        Navigator* nav = Navigator::instance();
        if (nav && form && nav->currentName() == form->routeName()) nav->back(true);
    };
    PartyVoucherController::openProjectSplit = openProjects;
    PartyVoucherController::openBillWindow = openBills;
    routes.addPage(QStringLiteral("/add-payment-voucher"),
                   {.bind = &AddPaymentVoucherBinding::dependencies, .page = [] { return addPaymentVoucherPage(); }});
}

}  // namespace kemora::add_payment_voucher
