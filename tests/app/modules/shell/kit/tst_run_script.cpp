// scripts/run as a newcomer meets it: with no server set for the installation it starts the demo (the
// stand-in on loopback, a line saying so with a demo user's number and code, the program pointed at
// it), and the program started that way reaches the sign-in page and a demo user signs in; with a
// server set it starts the program against that server and no stand-in. The script is driven with
// its test settings: nothing is built, and the program it starts is this test executable.
#include "tests/support/auth_fixture.h"

#include "app/helpers/shared_pref.h"
#include "app/helpers/socket_service.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/board/board_kit.h"
#include "tests/support/board_probe.h"
#include "tests/support/file_write.h"
#include "tests/support/settled_grab.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_run_script {

using namespace kemora;
using namespace kemora::test;

namespace {

// The environment of a newcomer's shell: a home of its own, no server address anywhere.
QProcessEnvironment freshEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"KEMORA_API_BASE_URL", "KEMORA_API_KEY", "KEMORA_SOCKET_URL", "KEMORA_CONFIG_DIR", "KEMORA_DEMO_SIGN_IN",
          "KEMORA_STANDIN_PORT", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("KEMORA_RUN_BUILD"),
               QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
    return env;
}

QString runScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/run");
}

const char kDemoLine[] = "This is the demo business on this computer";

// scripts/run with `options`, in an X server of its own, starting this executable to run the test
// function `child` of the class below: what it printed, and whether it ended normally with 0. A run
// that did not end within four minutes fails the calling test.
struct ChildRun {
    QString out;
    bool passed = false;
};
ChildRun runChildInXvfb(const QTemporaryDir& home, const QStringList& options, const QString& child) {
    QProcessEnvironment env = freshEnvironment(home);
    env.insert(QStringLiteral("KEMORA_RUN_PROGRAM"), QCoreApplication::applicationFilePath());
    env.insert(QStringLiteral("KEMORA_RUN_SCRIPT_CHILD"), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("xvfb-run"),
              QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                          QStringLiteral("bash"), runScript()} +
                  options +
                  QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-class"),
                              QStringLiteral("TestRunScript"), child});
    [&] { QVERIFY(run.waitForFinished(240000)); }();
    if (QTest::currentTestFailed()) return {};
    return {QString::fromUtf8(run.readAll()), run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0};
}

}  // namespace

class TestRunScript : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A server named by installation.ini or by the environment: the program starts against it as it
    // always did, and no stand-in is started. The program here is `env`, which shows what it was given.
    void configuredServerRunsAsBefore_data() {
        QTest::addColumn<bool>("byFile");
        QTest::newRow("installation.ini") << true;
        QTest::newRow("KEMORA_API_BASE_URL") << false;
    }
    void configuredServerRunsAsBefore() {
        QFETCH(bool, byFile);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = freshEnvironment(home);
        const QString server = QStringLiteral("https://books.example.com/api/v1");
        if (byFile) {
            const QString folder = home.filePath(QStringLiteral("config/Kemora/Kemora"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(test::writeFile(folder + QStringLiteral("/installation.ini"),
                                    "[General]\napiBaseUrl = " + server.toUtf8() + "\n"));
        } else {
            env.insert(QStringLiteral("KEMORA_API_BASE_URL"), server);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KEMORA_RUN_PROGRAM"), QStandardPaths::findExecutable(QStringLiteral("env")));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), {runScript()});
        QVERIFY(run.waitForFinished(60000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(run.exitCode() == 0, qPrintable(err));
        QVERIFY2(!out.contains(QLatin1String(kDemoLine)), qPrintable(out));
        QVERIFY2(!err.contains(QLatin1String("demo")), qPrintable(err));
        // The program's environment is the caller's: no address put in, no demo preferences.
        const QStringList lines = out.split(QLatin1Char('\n'));
        QCOMPARE(lines.contains(QStringLiteral("KEMORA_API_BASE_URL=") + server), !byFile);
        QVERIFY(
            lines.filter(QRegularExpression(QStringLiteral("^KEMORA_(CONFIG_DIR|API_KEY|DEMO_SIGN_IN)="))).isEmpty());
    }

    // The demo's preferences come with the point of sale's defaults of the demo business (its cash
    // and bank accounts and walk-in customer), so "Cash Sale" works at once; a default the user
    // set, and every other preference, stays as it was.
    void demoComesWithItsSaleDefaults_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("customer");
        QTest::newRow("fresh") << QByteArray() << "a-cash"
                               << "ac-walkin";
        QTest::newRow("the user's cash account")
            << QByteArray("[General]\ndecimal=3\ndefaultPaymentAccount=a-petty\n") << "a-petty"
            << "ac-walkin";
        QTest::newRow("no general section") << QByteArray("[window]\nwidth=900\n") << "a-cash"
                                            << "ac-walkin";
        QTest::newRow("customer cleared") << QByteArray("[General]\ndefaultCustomer=\n") << "a-cash"
                                          << "";
    }
    void demoComesWithItsSaleDefaults() {
        QFETCH(QByteArray, before);
        QFETCH(QString, cash);
        QFETCH(QString, customer);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral("demo-config"));
        QVERIFY(QDir().mkpath(config));
        if (!before.isEmpty()) {
            QVERIFY(test::writeFile(config + QStringLiteral("/preferences.ini"), before));
        }
        QProcessEnvironment env = freshEnvironment(home);
        env.insert(QStringLiteral("KEMORA_CONFIG_DIR"), config);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KEMORA_RUN_PROGRAM"), QStandardPaths::findExecutable(QStringLiteral("true")));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), {runScript(), QStringLiteral("--demo")});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        // Read as the program reads its preferences.
        installation::setConfigFolder(config);
        SharedPref::close();
        QVERIFY(SharedPref::init());
        QCOMPARE(SharedPref::readString(QStringLiteral("defaultPaymentAccount")).value_or(QStringLiteral("-")), cash);
        QCOMPARE(SharedPref::readString(QStringLiteral("defaultBankAccount")).value_or(QStringLiteral("-")),
                 QStringLiteral("a-bank"));
        QCOMPARE(SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QStringLiteral("-")), customer);
        if (before.contains("decimal"))
            QCOMPARE(SharedPref::readString(QStringLiteral("decimal")).value_or(QString()), QStringLiteral("3"));
        SharedPref::close();
        QSettings file(config + QStringLiteral("/preferences.ini"), QSettings::IniFormat);
        if (before.contains("width")) QCOMPARE(file.value(QStringLiteral("window/width")).toInt(), 900);
        installation::reset();
    }

    // No server set: the script starts the stand-in and says so, and the program it starts (this
    // executable, in an X server of its own) signs a demo user in through the window.
    void noServerRunsTheDemo() {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) QSKIP("xvfb-run is not installed");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const auto [out, passed] = runChildInXvfb(home, {}, QStringLiteral("demoUserSignsIn"));
        if (QTest::currentTestFailed()) return;
        QVERIFY2(passed, qPrintable(out));
        QVERIFY2(out.contains(QLatin1String(kDemoLine)), qPrintable(out));
        QVERIFY2(!out.contains(QLatin1String("Live updates are off")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("9000000001")) && out.contains(QLatin1String("123456")), qPrintable(out));
        // The child ran its sign-in, rather than skipping.
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("PASS +: \\S*TestRunScript::demoUserSignsIn\\(\\)"))),
                 qPrintable(out));
        // The preferences of the demo stay in the build folder, apart from a real installation's.
        QVERIFY(!QDir(home.filePath(QStringLiteral("config/Kemora"))).exists());
    }

    // The demo's live channel: a task dragged to the next stage on the board is saved through the
    // channel scripts/run started (the socket.io server handing the move to the stand-in) and is
    // still there when the board is opened again. Run by the program's part below, in scripts/run.
    void demoLiveChannelSavesATaskDrag() {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) QSKIP("xvfb-run is not installed");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const auto [out, passed] =
            runChildInXvfb(home, {QStringLiteral("--demo")}, QStringLiteral("demoTaskDragIsKept"));
        if (QTest::currentTestFailed()) return;
        QVERIFY2(passed, qPrintable(out));
        QVERIFY2(
            out.contains(QRegularExpression(QStringLiteral("PASS +: \\S*TestRunScript::demoTaskDragIsKept\\(\\)"))),
            qPrintable(out));
    }

    // Without node the demo still starts, and says once that live updates are off.
    void demoWithoutNodeSaysLiveUpdatesAreOff() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = freshEnvironment(home);
        // A PATH with bash's tools but no node.
        const QString bin = home.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        for (const char* tool : {"bash", "env", "grep", "sed", "mktemp", "mkfifo", "rm", "sleep", "mkdir", "cat",
                                 "dirname", "kill", "true"}) {
            const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            if (!found.isEmpty()) QVERIFY(QFile::link(found, bin + QLatin1Char('/') + QString::fromLatin1(tool)));
        }
        env.insert(QStringLiteral("PATH"), bin);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KEMORA_RUN_PROGRAM"), bin + QStringLiteral("/env"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(bin + QStringLiteral("/bash"), {runScript(), QStringLiteral("--demo")});
        QVERIFY(run.waitForFinished(60000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(run.exitCode() == 0, qPrintable(err));
        QVERIFY2(out.contains(QLatin1String(kDemoLine)), qPrintable(out));
        QCOMPARE(int(err.count(QLatin1String("Live updates are off"))), 1);
        // The program is given no channel.
        QVERIFY2(out.split(QLatin1Char('\n')).contains(QStringLiteral("KEMORA_SOCKET_URL=")), qPrintable(out));
    }

    // The program's part of the live-channel demo, started by scripts/run above.
    void demoTaskDragIsKept() {
        if (qEnvironmentVariableIsEmpty("KEMORA_RUN_SCRIPT_CHILD"))
            QSKIP("run by demoLiveChannelSavesATaskDrag through scripts/run");
        const QString socket = qEnvironmentVariable("KEMORA_SOCKET_URL");
        QVERIFY2(socket.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(socket));
        ProgramAuthFixture f;
        installation::reset();
        timing::setScale(1.0);
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        resizeUntilHeld(window, {1366, 768});
        // Signed in as demoUserSignsIn does: no window manager gives the window the focus here.
        const auto find = [window](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
        QTRY_VERIFY_WITH_TIMEOUT(
            find("addAccountButton") && find("addAccountButton")->isVisible() && !find("loadingOverlay")->isVisible(),
            30000);
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(find("phoneField") && find("phoneField")->isVisible(), 30000);
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000001"));
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(find("otpBoxes") && find("otpBoxes")->isVisible(), 30000);
        find("otpBoxes")->setFocus();
        QTest::keyClicks(find("otpBoxes"), QStringLiteral("123456"));
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->names() == QStringList{QStringLiteral("/layout")}, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->startupControllerModel.value().isCompleted, 30000);
        // Signed in, the program opened the demo's live channel.
        QTRY_VERIFY_WITH_TIMEOUT(SocketService::client() && SocketService::client()->isConnected(), 20000);
        test::ToastRecorder toasts;
        const auto openTasks = [&]() -> TaskController* {
            fire(app.navigator()->pushNamed(QStringLiteral("/task")));
            TaskController* c = nullptr;
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<TaskController>()) != nullptr,
                                         20000);
            }();
            if (!c) return nullptr;
            [&] { QTRY_COMPARE_WITH_TIMEOUT(c->stages.size(), 4, 20000); }();
            for (QWidget* s : window->findChildren<QWidget*>(QStringLiteral("taskSection1")))
                if (s->isVisible()) QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() / 2));
            return c;
        };
        const auto columns = [&] {
            QList<BoardColumn*> out;
            for (BoardColumn* b : window->findChildren<BoardColumn*>(QStringLiteral("boardColumn")))
                if (b->isVisible()) out << b;
            return out;
        };
        const auto titles = [](const TaskStageModel& stage) {
            QStringList out;
            for (const TaskModel& t : stage.taskLines) out << t.title.value_or(QString());
            return out;
        };
        TaskController* c = openTasks();
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && !c->isChangingStage.value(), 20000);
        QList<BoardColumn*> cols;
        QTRY_VERIFY_WITH_TIMEOUT((cols = columns()).size() == 4 && cols.at(0)->model()->rowCount() > 0 &&
                                     cols.at(0)->list()->visualRect(cols.at(0)->model()->index(0)).isValid(),
                                 20000);
        const QString moved = titles(c->stages.at(0)).value(0);
        QVERIFY(!moved.isEmpty());
        // The first "To Do" card dragged to "In Progress".
        BoardColumn* from = cols.at(0);
        BoardColumn* to = cols.at(1);
        const QPoint start = test::boardCardRect(from, 0).center() - QPoint(60, 0);
        test::dragBoardCard(from, start, to, QPoint(40, 30));
        QTRY_VERIFY_WITH_TIMEOUT(c->stages.size() == 4 && titles(c->stages.at(1)).contains(moved), 20000);
        QVERIFY(!titles(c->stages.at(0)).contains(moved));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isChangingStage.value() && !c->isLoading.value(), 20000);
        QVERIFY(!toasts.messages().contains(QStringLiteral("Not connected; the move was not saved")));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/run_demo_task_moved_1366x768.png")));
        // Opened again, the board reads the move back from the stand-in.
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().isRegistered<TaskController>(), 20000);
        c = openTasks();
        QVERIFY(c);
        QVERIFY(titles(c->stages.at(1)).contains(moved));
        QVERIFY(!titles(c->stages.at(0)).contains(moved));
        SocketService::closeSocket();
    }

    // The program's part of the demo, started by scripts/run above: the window reaches the sign-in
    // page against the stand-in the script started and the demo administrator signs in.
    void demoUserSignsIn() {
        if (qEnvironmentVariableIsEmpty("KEMORA_RUN_SCRIPT_CHILD"))
            QSKIP("run by noServerRunsTheDemo through scripts/run");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // What scripts/run handed over.
        const QString base = qEnvironmentVariable("KEMORA_API_BASE_URL");
        QVERIFY2(base.startsWith(QLatin1String("http://127.0.0.1:")) && base.endsWith(QLatin1String("/api/v1")),
                 qPrintable(base));
        QVERIFY(!qEnvironmentVariableIsEmpty("KEMORA_CONFIG_DIR"));

        // The saved session goes to an in-memory store, so that the sign-in does not depend on
        // whether this machine has a system keychain.
        ProgramAuthFixture f;
        installation::reset();  // the address and key again from the environment the script set
        QCOMPARE(installation::apiBaseUrl(), base);
        timing::setScale(1.0);
        MyApp app;
        app.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QWidget* w = app.window();
        const auto find = [w](const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name)); };
        QVERIFY(waitUntil([w] { return signInPageReady(w); }, 30000));
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return find("phoneField") && find("phoneField")->isVisible(); }, 30000));
        // The window says it is the demo, and how to sign in.
        QLabel* demo = nullptr;
        QVERIFY(waitUntil(
            [&] {
                for (QLabel* l : w->findChildren<QLabel*>(QStringLiteral("demoSignInLine")))
                    if (l->isVisible()) demo = l;
                return demo != nullptr;
            },
            30000));
        QCOMPARE(demo->text(),
                 QStringLiteral("Demo business on this computer: sign in with 9000000001 and the code 123456"));
        QVERIFY(w->grab().save(screenshotDir() + QStringLiteral("/run_demo_sign_in.png")));
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000001"));
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return find("otpBoxes") && find("otpBoxes")->isVisible(); }, 30000));
        find("otpBoxes")->setFocus();
        QTest::keyClicks(find("otpBoxes"), QStringLiteral("123456"));
        QVERIFY(waitUntil([&] { return app.navigator()->currentName() == QLatin1String("/layout"); }, 30000));
        QCOMPARE(f.state->userType.value(), QStringLiteral("kemora_user"));
        QCOMPARE(f.stored().size(), 1);
    }
};

KEMORA_TEST_MAIN(TestRunScript)
}  // namespace tst_run_script
#include "tst_run_script.moc"
