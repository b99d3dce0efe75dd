/*
 * Fills the controllers' static hooks with lambdas that build or open the matching views. Nothing
 * is shown while this runs: a view appears only when a controller later calls its hook. Most
 * lambdas get what they need as arguments, while the attendance action asks the registry at each
 * tap. Running the function again simply replaces the hooks with equal ones.
 */
#include "app/modules/module_views.h"

#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/controllers/business_switch_controller.h"
#include "app/modules/auth/views/auth_pages.h"
#include "app/modules/auth/views/business_switch_dialog.h"
#include "app/modules/coming_soon/views/coming_soon_view.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/modules/dashboard/views/session_dialogs.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/views/punch_response_widgets.h"
#include "app/modules/more/controllers/more_controller.h"
#include "app/modules/print_invoice/controllers/print_invoice_controller_v2.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/top_bars.h"

#include <QPointer>

namespace kemora {

void installModuleViews() {
    // The whole set of pages is assigned at once, so a member not named here is reset to its
    // default. Designated initialisers must keep the order in which the struct declares its
    // members.
    AuthController::pages = {
        .login = [] { return createLoginView(); },
        .verifyOtp = [] { return createVerifyOtpView(); },
        .deviceUnauthorised = [](const UserDeviceModel& device) { return createDeviceUnauthorisedView(device); },
        .countryPicker = [](AuthController* c) { openCountryPicker(c); },
        .platformChooser = [](AuthController* c) { openPlatformChooser(c); },
    };
    BusinessSwitchController::openChooser = [](BusinessSwitchController* controller, bool narrow) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        // The dialog's factory keeps a guarded pointer, which turns null if the controller is
        // destroyed before the factory runs.
        QPointer<BusinessSwitchController> c(controller);
        auto dialog = nav->showDialog([c] { return businessSwitchDialog(c); }, {.dismissible = true, .bottomSheet = narrow});
        Q_UNUSED(dialog);
    };

    UserstateController::loadingView = [] { return loadingDialog(); };
    UserstateController::passcodeView = [](UserstateController* session, bool isClosable) {
        return passcodeDialog(session, isClosable);
    };
    UserstateController::closeGuard = [](UserstateController* session) -> QObject* { return new WindowCloseGuard(session); };

    HrmLandingController::openQrDesk = [](HrmLandingController* controller) { openAttendanceQrDesk(controller); };
    // Calling this hook only installs the bar's action; the code itself is requested when the
    // action is triggered.
    HrmLandingController::offerQrAction = [] {
        // The bars are built before any session: the action looks the controller up at each tap, so a
        // signed-out or switched session never reaches a removed one.
        TopBarHooks::instance().showAttendanceQr = [] {
            if (auto* c = Registry::instance().findIfRegistered<HrmLandingController>()) c->getQrCodeHandler();
        };
    };

    HrmMyportalDashboardController::showPunchSuccess = [](const QString& message) { successCheckInDialog(message); };
    HrmMyportalDashboardController::showPunchError = [](const QString& message) { errorCheckInDialog(message); };

    // The stand-alone customers-and-suppliers list keeps the permission rule of its route.
    MoreController::customersSuppliersPage = [] {
        auto* list = new ComingSoonView;
        list->setObjectName(QStringLiteral("CustomersSuppliersMobileView"));
        // The cast makes the lambda return a plain QWidget pointer, not the checker's own type.
        // The list is handed to the checker, which is the widget the caller gets.
        return static_cast<QWidget*>(new PermissionCheckerView(
            {QStringLiteral("View Dr & Cr Accounts"), QStringLiteral("View All Accounts")}, list, true));
    };
    MoreController::categoryPage = [] {
        auto* page = new ComingSoonView;
        page->setObjectName(QStringLiteral("CategoryView"));
        return static_cast<QWidget*>(page);
    };

    // Bytes and title are captured by value, because the hook's reference arguments may be gone
    // when the navigator runs the factory. Without a navigator no preview opens.
    PrintInvoiceControllerV2::openPreview = [](const QByteArray& bytes, const QString& title) {
        if (Navigator* nav = Navigator::instance()) {
            auto page = nav->push([bytes, title] { return new PdfPreviewCommon(bytes, title, true); });
            Q_UNUSED(page);
        }
    };
}

}  // namespace kemora
