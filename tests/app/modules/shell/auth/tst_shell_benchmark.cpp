// Speed of the way in: from process start to the first painted window, against the smallest Qt
// Widgets programs measured in the same run (one window with one label, which pays for the font set
// as every window with text does; and one empty window, printed as a figure), on the offscreen
// platform and on the window system `scripts/bench` names (Xvfb); and from "signed in" to the shell
// with the start-up checklist complete against the stand-in server (its own process on loopback).
// The start-up bound (1.1 times the one-label window) holds on the real window system, checked in
// the optimised bench build (`scripts/bench`); offscreen, which no user meets, is a printed figure,
// and other builds print their figures and only have to paint at all.
#include "tests/support/auth_fixture.h"

#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/routes/my_app.h"
#include "app/session/ui/startup_helper.h"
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

using kemora::StartupHelper;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Each start is 60-80 ms and the bound's margin 7 ms: eleven rounds left the median a loaded start
// from over it.
constexpr int kRounds = 21;
constexpr double kStartBound = 1.1;  // the program against the one-label window

// Wall time (ns) from starting `program` to its line saying the window was painted; -1 without one.
qint64 timeToFirstPaint(const QString& program, const QString& platform, const QString& configDir) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
        if (seen.contains("first window painted")) at = t.nsecsElapsed();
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
    void startToFirstPaint_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen") << QStringLiteral("offscreen");
        // `scripts/bench` names a real window system (Xvfb) here.
        const QString named = qEnvironmentVariable("KEMORA_START_PLATFORM");
        if (!named.isEmpty() && named != QLatin1String("offscreen")) QTest::newRow(qPrintable(named)) << named;
    }

    void startToFirstPaint() {
        QFETCH(QString, platform);
        const QString dir = QCoreApplication::applicationDirPath();
        const QStringList programs = {dir + QStringLiteral("/../kemora"), dir + QStringLiteral("/kemora_label_window"),
                                      dir + QStringLiteral("/kemora_minimal_window")};
        for (const QString& program : programs) QVERIFY2(QFileInfo::exists(program), qPrintable(program));
        QTemporaryDir config;
        // One start of each first, so that all find their libraries in the file cache.
        for (const QString& program : programs) QVERIFY(timeToFirstPaint(program, platform, config.path()) >= 0);
        QList<qint64> times[3];
        const int rounds = test::benchRounds(kRounds);
        for (int i = 0; i < rounds; ++i) {
            // Each program first in turn: a burst of load on the shared machine falls on all alike.
            for (int k = 0; k < 3; ++k) {
                const int which = (i + k) % 3;
                times[which] << timeToFirstPaint(programs.at(which), platform, config.path());
                QVERIFY(times[which].last() >= 0);
            }
        }
        const double ours = median(times[0]) / 1e6, withLabel = median(times[1]) / 1e6, bare = median(times[2]) / 1e6;
        const double againstLabel = ours / qMax(0.001, withLabel);
        const double againstEmpty = ours / qMax(0.001, bare);
        qInfo(
            "start to first painted window (%s): Kemora %.1f ms, one-label window %.1f ms, empty window %.1f ms "
            "(median of %d): %.2fx, %.2fx",
            qPrintable(platform), ours, withLabel, bare, rounds, againstLabel, againstEmpty);
        const QByteArray measure = "start to first painted window, " + platform.toUtf8();
        const QByteArray label = measure + ", against a one-label Qt Widgets window";
        const QByteArray empty = measure + ", against the smallest Qt Widgets program";
        // The bound holds where a user meets the program, a real window system; offscreen is printed
        // beside it for comparison.
        if (platform == QLatin1String("offscreen"))
            test::printBenchFigure(label.constData(), againstLabel, "x");
        else
            KEMORA_BENCH_ROW(label.constData(), againstLabel, kStartBound, "x");
        test::printBenchFigure(empty.constData(), againstEmpty, "x");
    }

    void signedInToCompleteShell() {
        QProcess standin;
        standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(standin.waitForReadyRead(10000));
        const QString base = QString::fromUtf8(standin.readLine()).trimmed().section(QLatin1Char(' '), -1);
        QVERIFY2(base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(base));

        StandinAuthFixture f(base);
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
        QVERIFY(waitUntil(
            [&] {
                shell = app.window()->findChild<LayoutView*>();
                return shell && shell->currentLayout() != LayoutView::Layout::sync &&
                       f.state->startupControllerModel.value().isCompleted;
            },
            20000));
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
