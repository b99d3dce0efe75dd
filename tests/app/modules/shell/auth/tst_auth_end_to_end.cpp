// End to end in a real window: the stand-in server (tests/standin) runs as its own process, the
// program's window signs in with the demo code, and lands on the page of the user type. Under the
// offscreen platform the test runs itself again in an X server of its own (xvfb-run). A back-office
// user then waits for the shell with the start-up checklist complete, saved as PNGs at two sizes.
// Signing in to the demo logs no record warning.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/toasts.h"
#include "app/routes/my_app.h"
#include "tests/support/record_warnings.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_auth_end_to_end {

using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Notes the failures told to the user and still shows every toast in the window.
struct FailuresSeen : ToastSink {
    ToastSink* next = toastSink();
    QStringList failures;
    FailuresSeen() { setToastSink(this); }
    ~FailuresSeen() override { setToastSink(next); }
    void showToast(const Toast& toast) override {
        if (toast.type == AlertType::error) failures << toast.message;
        if (next) next->showToast(toast);
    }
    void playSound() override {
        if (next) next->playSound();
    }
};

}  // namespace

class TestAuthEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signsInAndLands_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("hrm");
        QTest::addColumn<QString>("landing");
        QTest::newRow("administrator") << "9000000001" << false << "/layout";
        QTest::newRow("HRM user") << "9000000011" << true << "/hrm-myportal-landing";
    }
    void signsInAndLands() {
        QFETCH(QString, phone);
        QFETCH(bool, hrm);
        QFETCH(QString, landing);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
                QSKIP("xvfb-run is not installed");
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QStringLiteral("xvfb-run"),
                        {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                         QCoreApplication::applicationFilePath(), QStringLiteral("-platform"), QStringLiteral("xcb"),
                         QStringLiteral("-class"), QStringLiteral("TestAuthEndToEnd"),
                         QStringLiteral("signsInAndLands:") + QTest::currentDataTag()});
            QVERIFY(child.waitForFinished(120000));
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QProcess standin;
        standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(standin.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(standin.readLine()).trimmed();
        const QString base = line.section(QLatin1Char(' '), -1);
        QVERIFY2(base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(line));

        RecordWarnings recordWarnings;  // the demo's own data satisfies every record read at sign-in
        AuthFixture f;                  // in-memory secure store, session state
        f.nav.reset();
        installation::setApiBaseUrl(base);
        timing::setScale(1.0);
        MyApp app;
        FailuresSeen seen;
        app.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QWidget* w = app.window();
        const auto find = [w](const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name)); };
        QVERIFY(waitUntil([w] { return signInPageReady(w); }));
        if (hrm) {
            app.window()->resize(400, 800);
            QVERIFY(waitUntil([&] { return find("UsersSessionSmallScreenView") != nullptr; }));
        }
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        if (hrm) {
            QWidget* tile = nullptr;
            QVERIFY(waitUntil([&] {
                for (auto* t : w->findChildren<QWidget*>(QStringLiteral("platformTile")))
                    if (t->accessibleName() == QLatin1String("HRM My-Portal")) tile = t;
                return tile != nullptr;
            }));
            QTest::mouseClick(tile, Qt::LeftButton);
        }
        QVERIFY(waitUntil([&] { return find("phoneField") && find("phoneField")->isVisible(); }));
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, phone);
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return find("otpBoxes") && find("otpBoxes")->isVisible(); }));
        find("otpBoxes")->setFocus();
        QTest::keyClicks(find("otpBoxes"), QStringLiteral("123456"));
        QVERIFY(waitUntil([&] { return app.navigator()->currentName() == landing; }, 15000));
        QCOMPARE(app.navigator()->names(), QStringList{landing});
        QCOMPARE(f.state->userType.value(), hrm ? QStringLiteral("kemora_hrm_user") : QStringLiteral("kemora_user"));
        QCOMPARE(f.stored().size(), 1);
        if (!hrm) {
            // The shell around the dashboard once every checklist line has loaded from the stand-in.
            LayoutView* shell = nullptr;
            QVERIFY(waitUntil(
                [&] {
                    shell = w->findChild<LayoutView*>();
                    return shell && f.state->startupControllerModel.value().isCompleted &&
                           shell->currentLayout() != LayoutView::Layout::sync;
                },
                15000));
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                app.window()->resize(size);
                QVERIFY(waitUntil([&] { return app.window()->size() == size; }));
                const LayoutView::Layout expected =
                    size.width() >= 1366 ? LayoutView::Layout::large : LayoutView::Layout::small;
                QVERIFY(waitUntil([&] { return shell->currentLayout() == expected; }));
                const QString file = QStringLiteral("e2e_shell_%1x%2.png").arg(size.width()).arg(size.height());
                QVERIFY(grabSettled(app.window()).save(screenshotDir() + QLatin1Char('/') + file));
            }
            QCOMPARE(seen.failures, QStringList{});
        }
        QCOMPARE(recordWarnings.seen(), QStringList{});
        standin.kill();
        standin.waitForFinished();
    }
};

KEMORA_TEST_MAIN(TestAuthEndToEnd)
}  // namespace tst_auth_end_to_end
#include "tst_auth_end_to_end.moc"
