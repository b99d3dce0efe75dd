// Start-up: the application-wide services in their fixed order, then the window on "/auth".
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/font_configuration.h"
#include "app/platform/http_overrides.h"
#include "app/platform/registry.h"
#include "app/platform/ui/desktop_picture_picker.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/routes/session_controllers.h"
#include "app/session/ui/userstate_controller.h"
#include "app/templates/second_generation/get_template.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/file_share.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/tray_notifier.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The pictures, icons and sounds live in the ui library's resources; when that library is
    // linked statically (the release build) nothing else would pull them into the program.
    Q_INIT_RESOURCE(ui);
    using namespace kemora;
    // Beside the window system's connection (see font_configuration.h).
    startReadingFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kemora"));
    QApplication::setApplicationName(QStringLiteral("Kemora"));
    // The one HTTP client, before anything talks to a server.
    MyHttpOverrides::install();
    // Templates of version 2 or more print through the second-generation engine.
    templates::second_generation::installSecondGenerationEngine();
    // A PDF attachment opens in the shared preview page.
    setPdfPreviewOpener([](const QByteArray& bytes) {
        if (Navigator* nav = Navigator::instance())
            nav->push([bytes] { return new PdfPreviewCommon(bytes, QString(), true); });
    });
    PicturePicker::install(std::make_unique<DesktopPicturePicker>());
    installCameraScanSource();
    // The screens' routes, and the pages and dialogs that controllers open, before any controller starts.
    AppPages::table();
    // Whole-run controllers: the connectivity watch, then the session state (whose start installs
    // the window-close confirmation).
    Registry::instance().putPermanent<NetworkManager>();
    Registry::instance().putPermanent<UserstateController>(&buildSessionState);
    if (!SharedPref::init()) {
        std::fprintf(stderr, "Kemora cannot open its preferences in %s\n", qPrintable(SharedPref::filePath()));
        return 1;
    }
    if (!SettingsHelper::init()) {
        std::fprintf(stderr, "Kemora cannot load its local settings\n");
        return 1;
    }
    // Desktop notifications: the notifier is known from the start, but its tray icon (a window of
    // its own on a desktop with a tray, and the program's icon drawn for it) is set up once the first
    // window is painted, without waiting for the user's answer: nothing is notified before sign-in.
    TrayNotifier tray;
    setDesktopNotifier(&tray);
    // Once the first window is painted, work the first screen does not need: the tray icon; exports
    // and printed PDFs of earlier runs older than a day go (off the window thread: its worker would
    // compete with the way to that paint), and the route registrations are checked.
    const int code = runApplication(app, [] {
        NotificationService::init();
        removeStaleProgramFiles();
        AppPages::warnOfRegistrationProblems();
    });
    setDesktopNotifier(nullptr);
    return code;
}
