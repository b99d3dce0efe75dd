// Speed of the way in: from process start to the first painted window, against the smallest Qt
// Widgets program measured in the same run, and from "signed in" to the shell with the start-up
// checklist complete against the stand-in server (its own process on loopback).
// The start-up bound is checked in the optimised bench build (`scripts/bench`); other builds print
// their figures and only have to paint at all.
#include "../auth/auth_fixture.h"

#include "app/modules/shell/kit/helpers/startup_helper.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/routes/my_app.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_shell_benchmark {

using kemora::shell_kit::StartupHelper;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

constexpr int kRounds = 7;
constexpr double kStartBound = 1.2;  // the program against the smallest Qt Widgets program

// Wall time from starting `program` to its line saying the window was painted; -1 without one.
qint64 timeToFirstPaint(const QString& program, const QString& configDir) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen by default; `scripts/bench` names a real window system (Xvfb) here.
    const QString platform = qEnvironmentVariable("KEMORA_START_PLATFORM", QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kemora.startup.info=true"));
    env.insert(QStringLiteral("KEMORA_CONFIG_DIR"), configDir);
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    qint64 at = -1;
    QByteArray seen;
    while (at < 0 && t.elapsed() < 10000 && p.state() != QProcess::NotRunning) {
        if (!p.waitForReadyRead(100)) continue;
        seen += p.readAllStandardError();
        if (seen.contains("first window painted")) at = t.elapsed();
    }
    p.kill();
    p.waitForFinished();
    return at;
}

qint64 median(QList<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

}  // namespace

class TestShellBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startToFirstPaint() {
        const QString dir = QCoreApplication::applicationDirPath();
        const QString kemora = dir + QStringLiteral("/../kemora");
        const QString minimal = dir + QStringLiteral("/kemora_minimal_window");
        QVERIFY2(QFileInfo::exists(kemora), qPrintable(kemora));
        QVERIFY2(QFileInfo::exists(minimal), qPrintable(minimal));
        QTemporaryDir config;
        // One start of each first, so that both find their libraries in the file cache.
        QVERIFY(timeToFirstPaint(kemora, config.path()) >= 0);
        QVERIFY(timeToFirstPaint(minimal, config.path()) >= 0);
        QList<qint64> ours, least;
        for (int i = 0; i < test::benchRounds(kRounds); ++i) {
            ours << timeToFirstPaint(kemora, config.path());
            least << timeToFirstPaint(minimal, config.path());
            QVERIFY(ours.last() >= 0 && least.last() >= 0);
        }
        const qint64 a = median(ours), b = median(least);
        qInfo("start to first painted window: Kemora %lld ms, smallest Qt Widgets program %lld ms (median of %d), %.2fx",
              a, b, test::benchRounds(kRounds), double(a) / double(qMax<qint64>(1, b)));
        KEMORA_BENCH_ROW("start to first painted window, against the smallest Qt Widgets program",
                         double(a) / double(qMax<qint64>(1, b)), kStartBound, "x");
    }

    void signedInToCompleteShell() {
        QProcess standin;
        standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(standin.waitForReadyRead(10000));
        const QString base = QString::fromUtf8(standin.readLine()).trimmed().section(QLatin1Char(' '), -1);
        QVERIFY2(base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(base));

        AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(base);
        timing::setScale(1.0);
        MyApp app;
        app.window()->resize(1366, 768);
        app.window()->show();
        AuthController* c = nullptr;
        QVERIFY(waitUntil([&] {
            c = Registry::instance().find<AuthController>();
            return c && c->isStartDone();
        }));
        c->userType.set(QStringLiteral("kemora_user"));
        c->phoneController.setText(QStringLiteral("9000000001"));
        await(c->getOtp());
        c->otpController.setText(QStringLiteral("123456"));

        // "Signed in": the code was accepted and the user is known to the session.
        QElapsedTimer t;
        qint64 signedIn = -1;
        QObject watch;
        f.state->user.subscribe(&watch, [&] {
            if (signedIn < 0) signedIn = t.elapsed();
        });
        t.start();
        auto submitting = c->submitOtp();
        Q_UNUSED(submitting);
        LayoutView* shell = nullptr;
        QVERIFY(waitUntil([&] {
            shell = app.window()->findChild<LayoutView*>();
            return shell && shell->currentLayout() != LayoutView::Layout::sync &&
                   f.state->startupControllerModel.value().isCompleted;
        }, 20000));
        const qint64 complete = t.elapsed();
        QVERIFY(signedIn >= 0);
        qInfo("code check %lld ms; signed in to the shell with the checklist complete: %lld ms", signedIn,
              complete - signedIn);
        // The loads answer before the first poll, so the first poll completes the checklist.
        QVERIFY2(complete - signedIn < 2 * StartupHelper::kPollIntervalMs - 500,
                 qPrintable(QString::number(complete - signedIn)));
        standin.kill();
        standin.waitForFinished();
    }
};

KEMORA_TEST_MAIN(TestShellBenchmark)
}  // namespace tst_shell_benchmark
#include "tst_shell_benchmark.moc"
