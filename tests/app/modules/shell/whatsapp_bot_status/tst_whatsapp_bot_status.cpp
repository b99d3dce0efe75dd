// The WhatsApp bot over a scripted WhatsApp Web driver: its events, starts, session folders,
// Re-Connect and cache repair, sending, and the status dialog that follows it.
#include "app/modules/shell/whatsapp_bot_status/views/whatsapp_bot_views.h"
#include "tests/app/modules/shell/kit/whatsapp_bot_fixture.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace tst_whatsapp_bot_status {

using namespace kemora;
using namespace kemora::test;
using whatsapp_bot_status::WhatsappBotStatusDialog;
using namespace kemora::test::whatsapp_bot;

// The phone in the test's hand: it scans the QR code shown.
class Phone : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // Emitted by the test by hand; the scripted driver of the sign-in test waits for it before it
    // completes its start.
    void scanned();
};

// The slots share the fixture's m_driver, which works in two directions: connectErrors, sendError
// and onConnect script what the bot meets, while connects, sent, logouts and closes record what
// the bot did. The script has to be in place before the bot starts, since the start uses it.
class TestWhatsappBotStatus : public test::whatsapp_bot::WhatsappBotTest {
    Q_OBJECT

private Q_SLOTS:
    // The link code is "123-456" before each event, so the link column tells whether the event
    // kept it or emptied it. An empty toast column means that no toast at all may appear.
    void eventsSetTheFields_data() {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("toast");
        QTest::newRow("disconnected") << int(WhatsappEvent::disconnected) << false << false << true << "123-456"
                                      << "WhatsApp disconnected";
        QTest::newRow("connected") << int(WhatsappEvent::connected) << true << false << true << "123-456"
                                   << "WhatsApp connected successfully";
        // Sets the same fields as "connected" but stays silent, so a sign-in that reports both
        // events is announced once.
        QTest::newRow("authenticated") << int(WhatsappEvent::authenticated) << true << false << true << "123-456"
                                       << "";
        // The one event here that ends the busy state: from now on the user has to act, not the
        // bot.
        QTest::newRow("waiting for login") << int(WhatsappEvent::waitingForLogin) << false << true << false << "123-456"
                                           << "";
        QTest::newRow("connecting") << int(WhatsappEvent::connectingWhatsapp) << false << false << true << "123-456"
                                    << "WhatsApp is connecting with server";
        QTest::newRow("downloading") << int(WhatsappEvent::downloadingChrome) << false << false << true << "123-456"
                                     << "Downloading dependencies";
        // The old code is dropped as soon as the page reports a change; the new one comes through
        // onLinkCode.
        QTest::newRow("link code changed") << int(WhatsappEvent::linkCodeChanged) << false << false << true << ""
                                           << "";
        QTest::newRow("logged out") << int(WhatsappEvent::loggedOut) << false << false << true << "123-456"
                                    << "";
    }
    // The event is played and checked from inside connect. Once connect has returned its error,
    // the bot handles a failed start, which changes the toasts and the busy state, and the event's
    // own effect could no longer be told apart.
    void eventsSetTheFields() {
        QFETCH(int, event);
        QFETCH(bool, connected);
        QFETCH(bool, waiting);
        QFETCH(bool, loading);
        QFETCH(QString, link);
        QFETCH(QString, toast);
        AuthFixture f;
        bool played = false;
        m_driver->onConnect = [&](const WhatsappConnectOptions& o) {
            o.onLinkCode(QStringLiteral("123-456"));
            // Connected first, so that the false expected after "disconnected" is a change and not
            // just the starting value.
            if (event == int(WhatsappEvent::disconnected)) o.onEvent(WhatsappEvent::connected);
            // Drops the toast of the "connected" played just before, so that the comparison sees
            // the toast of the row's event alone.
            f.toasts.clear();
            o.onEvent(WhatsappEvent(event));
            played = true;
        };
        m_driver->connectErrors << QStringLiteral("held");  // the start stays "busy" until the event says otherwise
        f.state->business.set(businessWithId(QStringLiteral("b1")));
        WhatsappBotController bot;
        QVERIFY(await(bot.setDirectory()));
        // Set to true beforehand, so that the false of the "waiting for login" row is the event's
        // doing.
        bot.isLoading.set(true);
        // Plays the events inside the start, as the page reports them.
        m_driver->onConnect = [&, inner = m_driver->onConnect](const WhatsappConnectOptions& o) {
            // inner is a copy of the handler set further up, taken before this lambda replaced it,
            // so the call does not come back here.
            inner(o);
            // A failing QCOMPARE leaves just this lambda, but the failure is still recorded for
            // the row.
            QCOMPARE(bot.isConnected.value(), connected);
            QCOMPARE(bot.isWaitingForLogin.value(), waiting);
            QCOMPARE(bot.isLoading.value(), loading);
            QCOMPARE(bot.linkCode.value(), link);
            QCOMPARE(f.toasts.messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        };
        await(bot.initWhatsappBot(true));
        // Without this a start that stopped before reaching the driver would pass with no
        // comparison made.
        QVERIFY(played);
    }

    // A start that ends with no bot is never silent: each kind of failure is told in a toast and in
    // the status dialog's list, and the QR code shown before it ends the busy state.
    void startFailureIsShown_data() {
        // failure is what the driver's connect returns; shown is what the user reads. They differ
        // where the bot has better words, and are equal where the driver's own text is passed on.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        // Handled apart from the other failures: the driver's text is replaced by one for the
        // user, and the toast is a warning that stays 60 seconds instead of an error that stays 3.
        QTest::newRow("profile in use") << WhatsappBotController::profileInUseError() << int(AlertType::warning) << 60
                                        << WhatsappBotController::profileInUseText();
        QTest::newRow("unavailable") << whatsapp_web::unavailableText() << int(AlertType::error) << 3
                                     << whatsapp_web::unavailableText();
        QTest::newRow("no sign-in in time")
            << "QR not scanned in time" << int(AlertType::error) << 3 << "QR not scanned in time";
        // A space and a line break count as no text, so the bot falls back to its general sentence
        // instead of showing a blank toast.
        QTest::newRow("no words of its own") << " \n"
                                             << int(AlertType::error) << 3 << "The WhatsApp bot could not start";
    }
    void startFailureIsShown() {
        QFETCH(QString, failure);
        QFETCH(int, type);
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        AuthFixture f;
        // Plays a start that gets as far as the QR code and then fails with the queued error. Both
        // the code and the error must be there afterwards.
        m_driver->onConnect = [](const WhatsappConnectOptions& o) {
            o.onEvent(WhatsappEvent::waitingForLogin);
            o.onQrCode(QStringLiteral("2@qr-one"));
        };
        m_driver->connectErrors << failure;
        auto bot = startedBot(f);
        // Waits for the failed start to end; the checks after it can then read the fields
        // directly.
        QTRY_COMPARE(bot->errors.value(), QStringList{shown});
        QCOMPARE(bot->qrCode.value(), QStringLiteral("2@qr-one"));
        QVERIFY(!bot->isLoading.value());
        // A failed start leaves no client behind, and that is how the bot can be told from a
        // started one.
        QCOMPARE(bot->whatsappClient, nullptr);
        // One toast for the whole start: waiting for the login and showing the QR code say
        // nothing.
        QCOMPARE(f.toasts.toasts.size(), 1);
        QCOMPARE(int(f.toasts.toasts.first().type), type);
        QCOMPARE(f.toasts.toasts.first().durationSeconds, seconds);
        QCOMPARE(f.toasts.toasts.first().message, shown);
        // The status dialog lists it under the QR code.
        f.window->show();
        auto* dialog = new WhatsappBotStatusDialog(bot.get(), f.window.get());
        dialog->setGeometry(0, 0, 480, 460);
        dialog->show();
        QLabel* line = nullptr;
        QTRY_VERIFY((line = shownChild<QLabel>(dialog, "botError")));
        QCOMPARE(line->text(), "* " + shown);
        // One row is enough for the pictures, since the rows differ in the text of the line and
        // not in the layout.
        if (QTest::currentDataTag() == QLatin1String("no sign-in in time")) {
            QVERIFY(grabSettled(dialog).save(screenshotDir() + QStringLiteral("/whatsapp_bot_start_failed.png")));
            dialog->setGeometry(0, 0, 320, 360);
            QVERIFY(grabSettled(dialog).save(screenshotDir() + QStringLiteral("/whatsapp_bot_start_failed_small.png")));
            // Too narrow for the two switches side by side: one stands under the other.
            if (QWidget* mode = shownChild(dialog, "loginModeSwitch"))
                QTRY_VERIFY(shownChild(dialog, "guiSwitch")->mapTo(dialog, QPoint()).y() >
                            mode->mapTo(dialog, QPoint()).y() + mode->height() / 2);
        }
        // The dialog follows the bot but belongs to the window, and the bot is destroyed before
        // the fixture's window. Deleted here, it cannot outlive the bot it points to.
        delete dialog;
    }

    // The same failure twice in a row must be told twice: neither the error list nor the toasts
    // may merge equal texts.
    void profileInUseWarnsEveryTime() {
        AuthFixture f;
        // One entry for each of the two starts below.
        m_driver->connectErrors << WhatsappBotController::profileInUseError()
                                << WhatsappBotController::profileInUseError();
        auto bot = startedBot(f);
        QTRY_COMPARE(bot->errors.value().size(), 1);
        // "QR" is the mode that asks for no phone number, so the second start depends on the
        // queued error alone.
        bot->loginMode.set(QStringLiteral("QR"));
        await(bot->initWhatsappBot(false));
        // QStringList(2, text) is a list with the same text twice.
        QCOMPARE(bot->errors.value(), QStringList(2, WhatsappBotController::profileInUseText()));
        QCOMPARE(f.toasts.toasts.size(), 2);
        for (const Toast& t : f.toasts.toasts) {
            QCOMPARE(t.type, AlertType::warning);
            QCOMPARE(t.durationSeconds, 60);
            QCOMPARE(t.message, WhatsappBotController::profileInUseText());
        }
        QVERIFY(!bot->isLoading.value());
        QCOMPARE(bot->whatsappClient, nullptr);
    }

    // Two bots one after the other share nothing but the stored preference. The first turns
    // headless off, which must reach the store at once and the browser at the next start.
    void headlessChoiceIsKeptForTheNextStart() {
        AuthFixture f;
        // The folder is set before the store is closed and opened again, so that init() works in
        // the test's own folder and finds no earlier choice.
        installation::setConfigFolder(m_env->filePath(QStringLiteral("config")));
        SharedPref::close();
        QVERIFY(SharedPref::init());
        {
            // The inner block ends this bot before the next one is made, so the second has to take
            // the choice from the store.
            auto bot = startedBot(f);
            QCOMPARE(m_driver->connects.size(), 1);
            QVERIFY(m_driver->connects.first().headless);  // nothing stored: headless
            QVERIFY(bot->isHeadless.value());
            await(bot->changeHeadlessMode());  // the "GUI" switch
            // The key holds "headless", the opposite of the "GUI" switch: switching the window on
            // stores false. The optional tells a stored false from nothing stored, which would
            // mean headless.
            QCOMPARE(SharedPref::readBool(WhatsappBotController::headlessKey()), std::optional<bool>(false));
            QCOMPARE(m_driver->connects.size(), 1);  // the running browser is left as it is
        }
        auto next = startedBot(f);
        QCOMPARE(m_driver->connects.size(), 2);
        QVERIFY(!m_driver->connects.last().headless);
        QVERIFY(!next->isHeadless.value());
        SharedPref::close();
    }

    // The sign-in belongs to a business, the browser does not: the session folder is named after
    // the business id under the common root, while both bots use the same browser folder.
    void eachBusinessHasItsSessionFolder() {
        AuthFixture f;
        auto first = startedBot(f, QStringLiteral("b1"));
        auto second = startedBot(f, QStringLiteral("b2"));
        const QDir root(WhatsappBotController::sessionsRoot());
        QCOMPARE(first->sessionDir, root.filePath(QStringLiteral("b1")));
        QCOMPARE(second->sessionDir, root.filePath(QStringLiteral("b2")));
        QVERIFY(QDir(first->sessionDir).exists() && QDir(second->sessionDir).exists());
        QCOMPARE(first->puppeterDir, second->puppeterDir);
        // The driver must be handed the folder of its own business. With the first one's folder,
        // b2 would start on b1's sign-in.
        QCOMPARE(m_driver->connects.at(1).sessionDir, second->sessionDir);
        QCOMPARE(m_driver->connects.at(1).browserDir, WhatsappBotController::browserFolder());
        // Owner-only: nobody else on the machine reads the WhatsApp sign-in.
        const QFile::Permissions perms = QFile::permissions(second->sessionDir);
        // One bit of the mask is enough to fail: 0700 leaves nothing after the "and", while 0750
        // leaves the group's read bit.
        QVERIFY(!(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    }

    // The id becomes a folder name, so each row would lead the bot astray if it were simply joined
    // to the sessions root: an empty id and "." name the root itself, "../x" a folder beside it,
    // and "a/b" a folder inside that of another id.
    void unsafeBusinessIdsAreRefused_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("climbs out") << QStringLiteral("../x");
        QTest::newRow("separator") << QStringLiteral("a/b");
        QTest::newRow("dot") << QStringLiteral(".");
    }
    void unsafeBusinessIdsAreRefused() {
        QFETCH(QString, id);
        AuthFixture f;
        // Another business's session that must survive whatever this one does.
        const QString other = QDir(WhatsappBotController::sessionsRoot()).filePath(QStringLiteral("b9"));
        QVERIFY(QDir().mkpath(other));
        QFile marker(QDir(other).filePath(QStringLiteral("keep")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        auto bot = startedBot(f, id);
        // An empty sessionDir is the mark of a refused id. The driver is not asked to connect, and
        // the refusal shows in the error list.
        QVERIFY(bot->sessionDir.isEmpty());
        QVERIFY(m_driver->connects.isEmpty());
        QVERIFY(!bot->errors.value().isEmpty());
        // Both are called although no session was opened. refreshQrCode(true) deletes the bot's
        // folders, and with a refused id that must not reach the root or the folder of b9.
        await(bot->refreshQrCode(true));
        await(bot->logoutHandler(true));
        QVERIFY(QFile::exists(QDir(other).filePath(QStringLiteral("keep"))));
        QVERIFY(QDir(WhatsappBotController::sessionsRoot()).exists());
    }

    // refreshQrCode(true) logs out, closes the browser and deletes both folders, then leaves the
    // bot stopped. With false, as the next test shows, it goes on to a new start.
    void longPressRepairsTheCache() {
        AuthFixture f;
        // No error is queued, so the start succeeds and the repair meets a bot that is signed in
        // and running.
        m_driver->onConnect = [](const WhatsappConnectOptions& o) { o.onEvent(WhatsappEvent::connected); };
        auto bot = startedBot(f);
        QTRY_VERIFY(bot->isConnected.value());
        // Removes the toast of the connection, so that the list below holds the repair's answer
        // alone.
        f.toasts.clear();
        await(bot->refreshQrCode(true));
        // Both folders go: the sign-in of the business and the browser's own files.
        QVERIFY(!QDir(bot->sessionDir).exists());
        QVERIFY(!QDir(bot->puppeterDir).exists());
        QCOMPARE(f.toasts.messages(), QStringList{"Cache repaired successfully"});
        QVERIFY(!bot->isConnected.value());
        QVERIFY(!bot->isLoading.value());
        // Exact counts, because the repair has to end the running session once, without a second
        // logout or close.
        QCOMPARE(m_driver->logouts, 1);
        QCOMPARE(m_driver->closes, 1);
        QCOMPARE(m_driver->connects.size(), 1);  // not started again
    }

    // refreshQrCode(false) is run three times, and what it does depends on loginMode and the phone
    // field: a QR start, a warning without a start, and a start with a pairing phone. The number
    // of recorded connects tells them apart.
    void reconnectSignsInAfresh() {
        AuthFixture f;
        int qr = 0;
        m_driver->onConnect = [&](const WhatsappConnectOptions& o) {
            o.onEvent(WhatsappEvent::waitingForLogin);
            // Each start without a pairing phone shows a code with a new number, so "qr-2" can
            // have come from the second start alone.
            if (!o.pairingPhone) o.onQrCode(QStringLiteral("qr-%1").arg(++qr));
        };
        // Two failures for the first two starts. The third finds the queue empty and is not
        // refused.
        m_driver->connectErrors << QStringLiteral("no scan") << QStringLiteral("no scan");
        auto bot = startedBot(f);
        QTRY_COMPARE(bot->qrCode.value(), QStringLiteral("qr-1"));
        // A file put into the session folder by hand plays the stored sign-in; its absence later
        // shows that the folder was emptied before the new start.
        QFile signIn(QDir(bot->sessionDir).filePath(QStringLiteral("Cookies")));
        QVERIFY(signIn.open(QIODevice::WriteOnly));
        signIn.close();
        // "QR" with an empty phone: logged out, the old sign-in gone, a new QR code.
        await(bot->refreshQrCode(false));
        QTRY_COMPARE(m_driver->connects.size(), 2);
        QCOMPARE(bot->qrCode.value(), QStringLiteral("qr-2"));
        QVERIFY(!QFile::exists(signIn.fileName()));
        QVERIFY(!m_driver->connects.last().pairingPhone);
        // "Code" with an empty phone: the warning, and the bot stays stopped.
        f.toasts.clear();
        bot->loginMode.set(QStringLiteral("Code"));
        await(bot->refreshQrCode(false));
        QCOMPARE(f.toasts.messages(), QStringList{"Please enter phone number"});
        // Still 2: the empty number is noticed before the driver is asked for anything.
        QCOMPARE(m_driver->connects.size(), 2);
        // With a number the pairing code is asked for that number.
        bot->phoneController.setText(QStringLiteral("919876543210"));
        await(bot->refreshQrCode(false));
        QTRY_COMPARE(m_driver->connects.size(), 3);
        // The number goes to the driver as typed; here nothing is put before it.
        QCOMPARE(m_driver->connects.last().pairingPhone, std::optional<QString>(QStringLiteral("919876543210")));
    }

    // The door is WhatsappBot::current(), through which the rest of the app reaches the bot. The
    // test follows one bot through its life: before the start, running, with a failing send, and
    // closed.
    void sendingGoesThroughTheDoor() {
        AuthFixture f;
        f.state->business.set(businessWithId(QStringLiteral("b1")));
        WhatsappBotController bot;
        // There is no client yet, so the message is dropped without a toast and without waiting
        // for a start.
        await(bot.sendMessage(QStringLiteral("919876543210"), QStringLiteral("hello")));  // before the first start
        QVERIFY(m_driver->sent.isEmpty());
        QCOMPARE(f.toasts.messages(), QStringList{});
        bot.onInit();
        // The client is set once the start has succeeded, so this is the point from which messages
        // can go out.
        QTRY_VERIFY(bot.whatsappClient);
        // The door has no state of its own to fall behind: it must answer what the bot's field
        // says.
        QCOMPARE(WhatsappBot::current()->isConnected(), bot.isConnected.value());
        await(
            WhatsappBot::current()->sendMessage(QStringLiteral("919876543210"), QStringLiteral("Job sheet received")));
        QCOMPARE(m_driver->sent, (QList<QPair<QString, QString>>{{"919876543210", "Job sheet received"}}));
        QCOMPARE(f.toasts.messages(), QStringList{"Message sent successfully"});
        f.toasts.clear();
        // A send the driver refuses must not be announced as a success, and it raises no other
        // toast either.
        m_driver->sendError = QStringLiteral("not connected");
        await(bot.sendMessage(QStringLiteral("919876543210"), QStringLiteral("again")));
        QCOMPARE(f.toasts.messages(), QStringList{});
        bot.onClose();
        // Closing leaves the door in place but not connected, so callers can still ask it without
        // finding null.
        QVERIFY(WhatsappBot::current() != nullptr);
        QVERIFY(!WhatsappBot::current()->isConnected());
        QVERIFY(QDir(bot.sessionDir).exists());  // the next session of the business starts signed in
    }

    void unavailableDriverSaysSo() {
        // With an empty factory the start gets no driver at all. It must end like a failed
        // connect, with the same text in the error list and in the toast and the busy state over.
        whatsapp_web::setFactory({});
        AuthFixture f;
        auto bot = startedBot(f);
        QTRY_COMPARE(bot->errors.value(), QStringList{whatsapp_web::unavailableText()});
        QCOMPARE(f.toasts.messages(), QStringList{whatsapp_web::unavailableText()});
        QVERIFY(!bot->isLoading.value());
    }

    // The bot is not started here. Its fields are set by hand, one step at a time, and the dialog
    // has to follow each of them: which panel it shows, and which controls stand in the sign-in
    // panel.
    void statusDialogFollowsTheBot() {
        AuthFixture f({1366, 768});
        f.state->business.set(businessWithId(QStringLiteral("b1")));
        WhatsappBotController bot;
        // Prepares the folders without starting the bot, so no event of a driver can disturb the
        // fields set below.
        QVERIFY(await(bot.setDirectory()));
        f.window->show();
        auto* dialog = new WhatsappBotStatusDialog(&bot, f.window.get());
        dialog->setGeometry(0, 0, 480, 460);
        dialog->show();
        // With nothing set the dialog is on the sign-in panel, but without a code: a placeholder
        // stands in its place, and there is no choice of login mode yet.
        QCOMPARE(dialog->shown(), WhatsappBotStatusDialog::Shown::signIn);
        QVERIFY(shownChild(dialog, "qrPlaceholder"));
        QVERIFY(!shownChild(dialog, "loginModeSwitch"));
        bot.isConnected.set(true);
        QCOMPARE(dialog->shown(), WhatsappBotStatusDialog::Shown::connected);
        QVERIFY(grabSettled(dialog).save(screenshotDir() + QStringLiteral("/whatsapp_bot_connected.png")));
        // isConnected is still true at this point, so the two fields compete.
        bot.isLoading.set(true);  // loading wins
        QCOMPARE(dialog->shown(), WhatsappBotStatusDialog::Shown::loading);
        // A turning spinner keeps changing the picture, so the wait for a still image has to leave
        // its surroundings out.
        QVERIFY(grabSettled(dialog, 10000, Settle::AroundSpinners)
                    .save(screenshotDir() + QStringLiteral("/whatsapp_bot_loading.png")));
        // Loading has to end before the other fields can show, as it hides both the connected and
        // the sign-in panel.
        bot.isLoading.set(false);
        bot.isConnected.set(false);
        bot.isWaitingForLogin.set(true);
        bot.qrCode.set(QStringLiteral("2@abcdefghijklmnop"));
        QTRY_VERIFY(shownChild<QrCodeView>(dialog, "qrCode"));
        QVERIFY(shownChild(dialog, "loginModeSwitch"));
        // The two switches stand in one row.
        const auto middle = [dialog](const char* name) {
            // Gives the height of the switch's middle within the dialog, or -100 if it is not
            // shown. As loginModeSwitch was found just above, a missing guiSwitch fails: 200
            // against -100 is 300 apart, not under 3.
            QWidget* w = shownChild(dialog, name);
            return w ? w->mapTo(dialog, w->rect().center()).y() : -100;
        };
        QTRY_VERIFY(qAbs(middle("loginModeSwitch") - middle("guiSwitch")) < 3);
        QVERIFY(!shownChild(dialog, "whatsappNumber"));  // "QR" mode: no number
        // The same text twice, as after two failed starts; each entry gets its own line.
        bot.errors.append(WhatsappBotController::profileInUseText());
        bot.errors.append(WhatsappBotController::profileInUseText());
        QTRY_VERIFY(!dialog->findChildren<QLabel*>("botError").isEmpty() && !shownChild(dialog, "qrPlaceholder"));
        QList<QLabel*> lines;
        // The lines are collected anew at each try, because the dialog may replace its labels
        // while it follows the list. isVisibleTo(dialog) leaves out labels that are hidden within
        // it.
        QTRY_COMPARE((lines =
                          [&] {
                              QList<QLabel*> shown;
                              for (QLabel* l : dialog->findChildren<QLabel*>("botError"))
                                  if (l->isVisibleTo(dialog)) shown << l;
                              return shown;
                          }())
                         .size(),
                     2);
        QCOMPARE(lines.first()->text(), "* " + WhatsappBotController::profileInUseText());
        QVERIFY(grabSettled(dialog).save(screenshotDir() + QStringLiteral("/whatsapp_bot_sign_in.png")));
        bot.loginMode.set(QStringLiteral("Code"));
        QTRY_VERIFY(shownChild(dialog, "whatsappNumber"));
        // The number can be typed as long as there is no link code. Once one is shown, the field
        // is locked, since the code was made for that number.
        QVERIFY(!shownChild(dialog, "whatsappNumber")->findChild<QLineEdit*>()->isReadOnly());
        bot.linkCode.set(QStringLiteral("ABCD-EFGH"));
        QTRY_VERIFY(shownChild<QLabel>(dialog, "linkCode"));
        QCOMPARE(shownChild<QLabel>(dialog, "linkCode")->text(), QStringLiteral("ABCD-EFGH"));
        QVERIFY(shownChild(dialog, "whatsappNumber")->findChild<QLineEdit*>()->isReadOnly());
        QVERIFY(grabSettled(dialog).save(screenshotDir() + QStringLiteral("/whatsapp_bot_link_code.png")));
    }

    // The whole road: the switch on, the bot started by the session, the QR code shown in the dialog the
    // top bar opens, the phone scans it, the dialog and the door turn connected, and a job sheet's
    // intake message goes out through the bot.
    void signInByQrThenAJobSheetMessageGoesThroughTheBot() {
        AuthFixture f({1366, 768});
        f.state->business.set(businessWithId(QStringLiteral("b1")));
        // Turns the bot on, turns on the local message for a new job sheet, and gives its
        // template, in which $jobSheetNumber is to be replaced.
        f.state->settingsModel.set(settingsModelFromJson(
            R"({"notification":{"whatsApp":{"isBotActive":true}},"repair":{"repairNotification":{"isAddJobSheetLocal":true,"localTemplateAddJobSheet":"Job $jobSheetNumber received"}}})"));
        Phone phone;
        m_driver->onConnect = [](const WhatsappConnectOptions& o) {
            o.onEvent(WhatsappEvent::initializing);
            o.onEvent(WhatsappEvent::waitingForLogin);
            o.onQrCode(QStringLiteral("2@first-qr"));
        };
        // The start completes once the phone has scanned the code.
        struct ScanningDriver final : WhatsappWebDriver {
            // inner is declared before state and is therefore initialised first: it copies s
            // before s is moved away. Both then share one state, so what inner records can be read
            // through m_driver.
            ScanningDriver(std::shared_ptr<FakeDriverState> s, Phone* p) : inner(s), state(std::move(s)), phone(p) {}
            QCoro::Task<QString> connect(WhatsappConnectOptions o) override {
                auto onEvent = o.onEvent;
                // Recorded and played before the wait, so the QR code reaches the bot while its
                // start is still open.
                state->connects << o;
                state->onConnect(o);
                // The coroutine rests here until the signal comes. An emission before this point
                // would be lost, so the test emits it after it has seen the code in the dialog.
                co_await qCoro(phone, &Phone::scanned);
                onEvent(WhatsappEvent::authenticated);
                onEvent(WhatsappEvent::connected);
                // inner.connect() is not called, so the shared flag it would look after is set by
                // hand; isConnected() is answered by inner.
                state->connected = true;
                // An empty string means that there was no error; a text here would make the start
                // fail.
                co_return QString();
            }
            // This and the calls below go to the plain fake, so a sent message lands in
            // m_driver->sent as in the other tests.
            QCoro::Task<QString> sendMessage(QString p, QString t) override { return inner.sendMessage(p, t); }
            QCoro::Task<> logout() override { return inner.logout(); }
            QCoro::Task<> disconnect() override { return inner.disconnect(); }
            void closeBrowser() override { inner.closeBrowser(); }
            bool isConnected() const override { return inner.isConnected(); }
            FakeDriver inner;
            std::shared_ptr<FakeDriverState> state;
            Phone* phone;
        };
        auto state = m_driver;
        // Set before the controller is made, because its start asks the factory for a driver. The
        // lambda holds the state by value but refers to phone, which must live as long as a driver
        // can be made or is running.
        whatsapp_web::setFactory([state, &phone] { return std::make_unique<ScanningDriver>(state, &phone); });
        // As the session does when the switch is on.
        auto* bot = Registry::instance().putPermanent<WhatsappBotController>(Scope::Session);
        QTRY_COMPARE(bot->qrCode.value(), QStringLiteral("2@first-qr"));
        // A QR code on show is not yet a sign-in, and the door must not say so.
        QVERIFY(!WhatsappBot::current()->isConnected());
        f.window->show();
        TopBarHooks::instance().showWhatsappBotStatus();  // the icon's tap
        QVERIFY(waitUntil([&] { return f.nav->isDialogOnTop(); }));
        auto* dialog = f.nav->currentWidget()->findChild<WhatsappBotStatusDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(shownChild<QrCodeView>(dialog, "qrCode"));
        QCOMPARE(shownChild<QrCodeView>(dialog, "qrCode")->text(), QStringLiteral("2@first-qr"));
        QVERIFY(
            grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/whatsapp_bot_dialog_qr_1366x768.png")));
        // Lets the waiting connect() go on: it reports authenticated and connected, and the bot
        // passes both on to the dialog and the door.
        Q_EMIT phone.scanned();
        QTRY_COMPARE(dialog->shown(), WhatsappBotStatusDialog::Shown::connected);
        QVERIFY(WhatsappBot::current()->isConnected());
        // contains() and not an exact list, as the events before it may have raised toasts too.
        QVERIFY(f.toasts.messages().contains(QStringLiteral("WhatsApp connected successfully")));
        QVERIFY(grabSettled(f.window.get())
                    .save(screenshotDir() + QStringLiteral("/whatsapp_bot_dialog_connected_1366x768.png")));

        JobSheetModel js;
        AccountModel customer;
        customer.name = QStringLiteral("Ravi");
        customer.phone = QStringLiteral("9847012345");
        js.customer = customer;
        js.jobSheetNo = QStringLiteral("JS-7");
        // Leaves the toasts of the sign-in behind, so that the last comparison sees the job
        // sheet's message alone.
        f.toasts.clear();
        await(repairs_kit::repair_helpers::sendLocalWhatsAppMessageAddJobSheet(js));
        QCOMPARE(m_driver->sent.size(), 1);
        // Just the end is compared, which leaves room for a country code before the customer's
        // number.
        QVERIFY(m_driver->sent.first().first.endsWith(QStringLiteral("9847012345")));
        // The template "Job $jobSheetNumber received" with jobSheetNo "JS-7" gives this text.
        QCOMPARE(m_driver->sent.first().second, QStringLiteral("Job JS-7 received"));
        QCOMPARE(f.toasts.messages(), QStringList{"Message sent successfully"});
        // Ends the permanent bot, and with it the driver that points to phone, while phone and the
        // fixture still exist.
        Registry::instance().reset();
    }

    // The route is opened with no bot made beforehand. The page shows its disconnected panel all
    // the same, and its button leads to the dialog where the bot can be followed.
    void statusPageShowsTheFixedPanel() {
        AuthFixture f({400, 800});
        f.window->show();
        auto opening = f.nav->pushNamed(QStringLiteral("/whatsapp-bot-status"));
        Q_UNUSED(opening);
        QVERIFY(waitUntil([&] {
            return f.nav->currentWidget() && f.nav->currentWidget()->findChild<QWidget*>("whatsappBotDisconnected");
        }));
        // Taken before the click, because the dialog would cover the page.
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/whatsapp_bot_status_400x800.png")));
        // "Re Connect" opens the bot's status dialog (the route's binding makes the bot on first use).
        auto* again = f.nav->currentWidget()->findChild<QAbstractButton*>("botReconnectPage");
        QVERIFY(again);
        QTest::mouseClick(again, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return f.nav->isDialogOnTop(); }));
        QVERIFY(f.nav->currentWidget()->findChild<WhatsappBotStatusDialog*>());
        QVERIFY(Registry::instance().isRegistered("WhatsappBotController"));
        Registry::instance().reset();
    }
};

KEMORA_TEST_MAIN(TestWhatsappBotStatus)
}  // namespace tst_whatsapp_bot_status

#include "tst_whatsapp_bot_status.moc"
