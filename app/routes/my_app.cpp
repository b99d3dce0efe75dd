#include "app/routes/my_app.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/views/no_internet_dialog.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/ink_style.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/toast_overlay.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPoint>
#include <QRect>
#include <QScreen>

namespace kemora {

namespace {

Q_LOGGING_CATEGORY(lcStartup, "kemora.startup", QtWarningMsg)

// Says once when the window is first painted (category "kemora.startup", info level): what the
// start-up time is measured to.
class FirstPaintNotice : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            qCInfo(lcStartup, "first window painted");
            deleteLater();
        }
        return false;
    }
};

// Queues its work when the watched window's first paint event comes: the queued call runs after
// that paint, children included, has been sent.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(std::function<void()> work, QObject* parent) : QObject(parent), m_work(std::move(work)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> work = std::move(m_work);
                    deleteLater();
                    if (work) work();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

QSize MyApp::initialWindowSize(const QSize& available) {
    const QSize preferred(1366, 800);
    return available.isValid() ? preferred.boundedTo(available) : preferred;
}

MyApp::MyApp() {
    // Rubik for every text, not only where a screen asks for it by name (menus, toasts, placeholders).
    const QString family = ThemeConfig::loadBundledFonts();
    if (!family.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(family);
        QApplication::setFont(font);
    }
    // Before the palette: a new style would take the palette back to its own.
    installInkStyle();
    // The program's own light theme from the start (the stored dark theme replaces it once the
    // settings are read): Qt's default palette is not the light theme the switch leads back to.
    if (getThemeStatus()) QApplication::setPalette(ThemeConfig().lightThemeData.palette);
    m_window.setWindowTitle(QStringLiteral("Kemora"));
    // On a 1366 × 768 screen a fixed 1366 × 800 put the menu's last entries below its edge.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QSize size = initialWindowSize(free.size());
    m_window.resize(size);
    if (free.isValid()) {
        m_window.move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        if (size != initialWindowSize({})) m_window.setWindowState(Qt::WindowMaximized);
    }
    m_window.setProperty(shell_kit::WindowCloseGuard::property(), true);
    if (lcStartup().isInfoEnabled()) m_window.installEventFilter(new FirstPaintNotice(&m_window));
    auto* host = new QWidget(&m_window);
    m_window.setCentralWidget(host);
    m_toasts = std::make_unique<ToastOverlay>(&m_window);
    m_navigator = std::make_unique<Navigator>(host, &AppPages::table());
    Navigator::setInstance(m_navigator.get());
    installDialogLeaveQuestion();
    auth::installNoInternetDialog();
    layout::LayoutView::installSharedTopBar();
    auto first = m_navigator->pushNamed(QStringLiteral("/auth"));
    Q_UNUSED(first);
    // The faces no screen draws by default and the platform's connectivity events wait until the
    // first window is painted, however long the way to it takes.
    afterFirstPaint([] {
        ThemeConfig::loadOtherBundledFaces();
        if (auto* network = Registry::instance().findIfRegistered<NetworkManager>()) network->events()->start();
    });
}

void MyApp::afterFirstPaint(std::function<void()> work) {
    m_window.installEventFilter(new AfterFirstPaint(std::move(work), &m_window));
}

MyApp::~MyApp() {
    Navigator::setInstance(nullptr);
    m_navigator.reset();
    m_toasts.reset();
}

int runApplication(QApplication& app, std::function<void()> afterFirstPaint) {
    MyApp root;
    if (afterFirstPaint) root.afterFirstPaint(std::move(afterFirstPaint));
    root.window()->show();
    return app.exec();
}

}  // namespace kemora
