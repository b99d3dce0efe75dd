// The start-up checklist on a fake clock: the test moves time by hand, so the 16 seconds of a run
// pass at once and each poll is seen.
#include "tests/support/auth_fixture.h"

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_startup_checklist {

using kemora::StartupHelper;
using namespace kemora;
using namespace kemora::test;

namespace {

class FakeClock : public QObject {
    Q_OBJECT
public:
    qint64 now = 0;
    QCoro::Task<> sleep(int ms) {
        const qint64 until = now + ms;
        while (now < until) co_await qCoro(this, &FakeClock::advanced);
    }
    // Moves time in steps of 100 ms, so every sleeper wakes at its own moment.
    void advance(int ms) {
        for (int i = 0; i < ms / 100; ++i) {
            now += 100;
            Q_EMIT advanced();
            QCoreApplication::processEvents();
        }
    }
Q_SIGNALS:
    void advanced();
};

}  // namespace

class TestStartupChecklist : public QObject {
    Q_OBJECT
    FakeClock* clock = nullptr;
    TestServer server;  // answers nothing: a re-run load stays "loading"
    UserstateController* state = nullptr;

    const StartupControllerModel& model() const { return state->startupControllerModel.value(); }
    void completeAll() {
        for (const QString& name : StartupHelper::itemNames())
            StartupHelper::setStatusHandler(name, QStringLiteral("completed"));
    }
    QString statusOf(const QString& name) const {
        for (const auto& line : model().itemLines)
            if (line.name == name) return line.status;
        return {};
    }

private Q_SLOTS:
    void init() {
        Registry::instance().reset();
        server.setFallback(ScriptedAnswer::silence());
        installation::setApiBaseUrl(server.baseUrl().toString() + QStringLiteral("/api/v1"));
        state = Registry::instance().putPermanent<UserstateController>();
        clock = new FakeClock;
        StartupHelper::setSleeper([this](int ms) { return clock->sleep(ms); });
    }
    void cleanup() {
        AuthFixture::abortRequests();
        StartupHelper::setSleeper({});
        // A poller still asleep ends at its next wake-up: a later run owns the model.
        StartupHelper::handleLoading(QString::fromLatin1(UserstateController::kHrmUser));
        delete clock;
        Registry::instance().reset();
    }

    void allDoneCompletesAtTwoSeconds() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        QCOMPARE(model().itemLines.size(), 8);
        QCOMPARE(model().itemLines.first().status, QStringLiteral("Pending"));
        QVERIFY(model().isLoading);
        completeAll();
        clock->advance(1900);
        QVERIFY(!model().isCompleted);
        clock->advance(100);
        QVERIFY(model().isCompleted);
        QVERIFY(!model().isLoading);
        QVERIFY(!model().isError);
    }

    void anErrorRerunsAtTheNextPoll() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        completeAll();
        StartupHelper::setStatusHandler(QStringLiteral("day register"), QStringLiteral("error"));  // any case
        clock->advance(2000);
        QVERIFY(!model().isCompleted);
        QCOMPARE(model().errors, QStringList{"Day Register"});
        // The re-run of the day register started: without a server it reports "loading" first.
        QCOMPARE(statusOf(QStringLiteral("Day Register")), QStringLiteral("loading"));
        StartupHelper::setStatusHandler(QStringLiteral("Day Register"), QStringLiteral("completed"));
        clock->advance(2000);
        QVERIFY(model().isCompleted);
    }

    void aStatusMustBeExactlyCompleted() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        completeAll();
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("Completed"));
        StartupHelper::setStatusHandler(QStringLiteral("Not On The List"), QStringLiteral("error"));
        clock->advance(2000);
        QVERIFY(!model().isCompleted);
        QVERIFY(model().errors.isEmpty());
    }

    void aStuckItemGivesUpAtSixteenSecondsAndRetryRerunsIt() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        completeAll();
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("loading"));
        clock->advance(15900);
        QVERIFY(!model().isError);
        clock->advance(100);
        QVERIFY(model().isError);
        QVERIFY(!model().isLoading);
        QVERIFY(!model().isCompleted);
        StartupHelper::retryHandler();
        QCOMPARE(statusOf(QStringLiteral("Brands")), QStringLiteral("error"));
        QVERIFY(!model().isError);
        // No brands controller is registered here: the item stays in error, seen at the next poll.
        clock->advance(2000);
        QCOMPARE(model().errors, QStringList{"Brands"});
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("completed"));
        clock->advance(2000);
        QVERIFY(model().isCompleted);
    }

    // On the real timer with a timing scale faster than the clock (the tests' own), the eight rounds
    // pass in a blink: a load that answers after them, within the real sixteen seconds, still
    // completes the checklist instead of leaving it given up.
    void aLoadLateForFastRoundsStillCompletes() {
        StartupHelper::setSleeper({});
        const double was = timing::scale();
        timing::setScale(0.01);
        const auto restore = qScopeGuard([was] { timing::setScale(was); });
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        completeAll();
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("loading"));
        int rounds = 0;  // each round of the poller tells the model once
        QObject context;
        state->startupControllerModel.subscribe(&context, [&rounds] { ++rounds; });
        QTRY_VERIFY(rounds > StartupHelper::kPollCount);
        QVERIFY(!model().isError);
        QVERIFY(model().isLoading);
        StartupHelper::setStatusHandler(QStringLiteral("Brands"), QStringLiteral("completed"));
        QTRY_VERIFY(model().isCompleted);
        QVERIFY(!model().isError);
    }

    void aNewRunStopsTheStalePoller() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        clock->advance(1000);
        const quint64 first = StartupHelper::generation();
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));  // a new sign-in
        QCOMPARE(StartupHelper::generation(), first + 1);
        completeAll();
        // The old poller would wake at 2 s; the model is polled by the new one, at 3 s.
        clock->advance(1000);
        QVERIFY(!model().isCompleted);
        clock->advance(1000);
        QVERIFY(model().isCompleted);
        // The old run's remaining polls never mark an error.
        clock->advance(16000);
        QVERIFY(!model().isError);
        QVERIFY(model().isCompleted);
    }

    void hrmPortalHasNoChecklist() {
        StartupHelper::handleLoading(QStringLiteral("kemora_hrm_user"));
        QVERIFY(model().itemLines.isEmpty());
        QVERIFY(!model().isLoading);
    }

    void jsonForm() {
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        const QJsonObject json = model().toJson();
        QCOMPARE(json.value("itemLines").toArray().size(), 8);
        QCOMPARE(json.value("itemLines").toArray().at(0).toObject().value("name").toString(),
                 QStringLiteral("Categories"));
        QCOMPARE(json.value("isLoading").toBool(), true);
    }
};

KEMORA_TEST_MAIN(TestStartupChecklist)
}  // namespace tst_startup_checklist
#include "tst_startup_checklist.moc"
