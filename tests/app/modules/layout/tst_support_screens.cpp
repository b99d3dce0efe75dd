// The help-and-support, ticket and chat screens: the shake of the ticket-type chooser on a test
// clock, the ticket forms' side dialog, the day strip, the dashed connector, the carousel, the
// received message's line limit, and the screens in both layouts.
#include "../auth/auth_fixture.h"

#include "app/modules/shell/chat/widgets/chat_widgets.h"
#include "app/modules/shell/help_support/controllers/help_support_controller.h"
#include "app/modules/shell/help_support/widgets/support_widgets.h"
#include "app/platform/timing.h"
#include "app/widgets/drop_downs.h"
#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace tst_support_screens {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::help_support;

// Finds a widget by object name on the page now on top of the navigator. The top page is read
// afresh on each poll, because a push or a goBack() can put another page there while the test
// waits. The page itself is tried before its children, so a page's own name works as well as the
// name of something inside it. Existing is not enough: the wait ends well only once the widget is
// visible.
QWidget* waitFor(AuthFixture& f, const char* name) {
    QWidget* found = nullptr;
    waitUntil([&] {
        QWidget* top = f.nav->currentWidget();
        const QString wanted = QString::fromLatin1(name);
        found = !top ? nullptr : top->objectName() == wanted ? top : top->findChild<QWidget*>(wanted);
        return found && found->isVisible();
    });
    return found;
}

// The window is shown before the push, since a child of a hidden window never counts as visible
// and waitFor() would wait in vain. The result of pushNamed() is held only until this function
// returns and is not awaited, so callers follow with waitFor() before they touch the page.
void open(AuthFixture& f, const QString& route) {
    f.window->show();
    auto opening = f.nav->pushNamed(route);
    Q_UNUSED(opening);
}

// Time for the shake stands still unless a test moves m_now by hand, so offsets can be checked at
// exact moments without sleeping. The screen tests build their own AuthFixture, with a window size
// where the layout matters, and find widgets by object name; those names are therefore part of
// what the screens must keep.
class TestSupportScreens : public QObject {
    Q_OBJECT

    double m_now = 0;

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so a row starts at
    // 1000 whatever the row before it added. The lambda reads m_now when it is called, which is
    // why a plain m_now += moves the clock of a shake already running.
    void init() {
        m_now = 1000;
        ShakeWidget::setClock([this] { return m_now; });
    }
    // The clock lambda holds a pointer to this test object, so it is taken out again after each
    // test.
    void cleanup() { ShakeWidget::setClock({}); }

    // The expected offsets fit 40 * (0.5 - |0.5 - v|), where v is the usual out-bounce curve over
    // 500 ms. At 272.7 ms v is 0.75, which gives 10; at 409.1 ms it is 0.9375, which gives 2.5. At
    // 181.8 ms v touches 1 for the first time, so the content is back at 0 while the shake still
    // runs.
    void shakeFollowsTheBounce_data() {
        QTest::addColumn<double>("ms");
        QTest::addColumn<double>("offset");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("first peak") << 128.6 << 20.0;
        QTest::newRow("back") << 181.8 << 0.0;
        QTest::newRow("second peak") << 272.7 << 10.0;
        QTest::newRow("third peak") << 409.1 << 2.5;
        QTest::newRow("end") << 500.0 << 0.0;
        QTest::newRow("after the end") << 900.0 << 0.0;
    }
    void shakeFollowsTheBounce() {
        QFETCH(double, ms);
        QFETCH(double, offset);
        ShakeWidget shake(new QLabel(QStringLiteral("chooser")));
        shake.setShake(true, QStringLiteral("k1"));
        // The shake began at 1000, so the row's time is the time since its start. The offset is
        // read after tick(), which brings it up to the moved clock.
        m_now += ms;
        shake.tick();
        // The times in the rows are rounded to a tenth of a millisecond, so the offset is compared
        // with a small tolerance rather than exactly.
        QVERIFY2(std::abs(shake.currentOffset() - offset) < 0.05, qPrintable(QString::number(shake.currentOffset())));
        // The end belongs to the finished state: at exactly 500 ms the shake no longer runs,
        // whereas at 409.1 ms it does.
        QCOMPARE(shake.isRunning(), ms < 500);
    }

    void shakeRestartsOnlyForANewKey() {
        ShakeWidget shake(new QLabel(QStringLiteral("chooser")));
        shake.setShake(true, QStringLiteral("k1"));
        // 600 ms is past the 500 ms of the shake, so the first run is over before the same key is
        // given again.
        m_now += 600;
        shake.tick();
        QVERIFY(!shake.isRunning());
        shake.setShake(true, QStringLiteral("k1"));  // a rebuild with the same key
        QVERIFY(!shake.isRunning());
        shake.setShake(true, QStringLiteral("k2"));
        // Counted from the start under k2, this is the first peak. Had the time still counted from
        // k1, it would be 728.6 ms, long past the end, and the offset would be 0.
        m_now += 128.6;
        shake.tick();
        QVERIFY(std::abs(shake.currentOffset() - 20) < 0.05);
        shake.setShake(false, QStringLiteral("k3"));  // disabled: the content stands still
        QCOMPARE(shake.currentOffset(), 0.0);
    }

    void createTicketWithoutTypeWarnsAndShakes() {
        AuthFixture f;
        open(f, QStringLiteral("/help-support"));
        QWidget* create = waitFor(f, "createTicket");
        QVERIFY(create);
        auto* c = Registry::instance().find<HelpSupportController>();
        // Taken while the help page is on top, and used for the whole test; the refused presses
        // below open no dialog, so the page stays there.
        auto* shake = f.nav->currentWidget()->findChild<ShakeWidget*>();
        QVERIFY(shake);
        QTest::mouseClick(static_cast<QAbstractButton*>(create), Qt::LeftButton);
        QCOMPARE(f.toasts.messages(), QStringList{"Please select ticket type"});
        QCOMPARE(f.toasts.toasts.first().type, AlertType::warning);
        QVERIFY(c->shakeTypeChooser.value());
        QVERIFY(shake->isRunning());
        m_now += 200;
        shake->tick();
        // The second press comes 328.6 ms into the first shake. Another 128.6 ms later the offset
        // must be 20, the first peak of a new run; without the restart it would be 457.2 ms into
        // the old one, where the offset is only about 0.14.
        m_now += 128.6;  // a press during the shake starts it again from the beginning
        QTest::mouseClick(static_cast<QAbstractButton*>(create), Qt::LeftButton);
        QCOMPARE(f.toasts.messages().size(), 2);
        m_now += 128.6;
        shake->tick();
        QVERIFY(std::abs(shake->currentOffset() - 20) < 0.05);
        QVERIFY(!f.nav->isDialogOnTop());
        // Runs the second shake out, so that isRunning() after the choice below could only be true
        // if the choice had started a new one.
        m_now += 1000;
        shake->tick();
        // Choosing a type afterwards does not shake again.
        QTest::mouseClick(f.nav->currentWidget()->findChild<QRadioButton*>("ticketTypeSupport"), Qt::LeftButton);
        QCOMPARE(c->ticketType.value(), 1);
        QVERIFY(!shake->isRunning());
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/help_support_1366x768.png")));
    }

    // The two wide rows differ in the form and in whether it has a day strip. The small row
    // repeats the service form below the 768 limit, where the dialog takes the whole width.
    void ticketFormOpensAtTheRightEdge_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("dayStrip");
        QTest::newRow("service, large") << QSize(1366, 768) << "ticketTypeService" << "createServiceTicket" << true;
        QTest::newRow("support, large") << QSize(1366, 768) << "ticketTypeSupport" << "createSupportTicket" << false;
        QTest::newRow("service, small") << QSize(400, 800) << "ticketTypeService" << "createServiceTicket" << true;
    }
    void ticketFormOpensAtTheRightEdge() {
        QFETCH(QSize, size);
        QFETCH(QString, type);
        QFETCH(QString, form);
        QFETCH(bool, dayStrip);
        AuthFixture f(size);
        open(f, QStringLiteral("/help-support"));
        QVERIFY(waitFor(f, "createTicket"));
        QWidget* page = f.nav->currentWidget();
        QRadioButton* radio = nullptr;
        // Takes a visible button, as another with the same object name may sit in a part of the
        // page that is not shown, and a click there would say nothing about the screen. The same
        // holds for the create button below.
        for (auto* r : page->findChildren<QRadioButton*>(type))
            if (r->isVisible()) radio = r;
        QVERIFY(radio);
        QTest::mouseClick(radio, Qt::LeftButton);
        QAbstractButton* create = nullptr;
        for (auto* b : page->findChildren<QAbstractButton*>("createTicket"))
            if (b->isVisible()) create = b;
        QTest::mouseClick(create, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return f.nav->isDialogOnTop(); }));
        // The dialog is now the navigator's current widget, so the form is looked up there and no
        // longer in page, which still points to the screen beneath.
        QWidget* body = f.nav->currentWidget()->findChild<QWidget*>(form);
        QVERIFY(body);
        QTRY_VERIFY(body->isVisible());
        // The form's own position is relative to its parent, so it is mapped to the window before
        // its edges are compared with the window's size.
        const QRect inWindow(body->mapTo(f.window.get(), QPoint(0, 0)), body->size());
        if (size.width() >= 768) {
            // A third of 1366 is 455 in whole numbers; two pixels either way are allowed for
            // rounding in the layout.
            QVERIFY2(std::abs(inWindow.width() - size.width() / 3) <= 2, qPrintable(QString::number(inWindow.width())));
            // QRect::right() is left + width - 1, so a form flush with the edge of a window 1366
            // wide ends at 1365.
            QCOMPARE(inWindow.right(), size.width() - 1);
        } else {
            QCOMPARE(inWindow.width(), size.width());
        }
        auto* strip = body->findChild<DayStrip*>();
        QCOMPARE(strip != nullptr, dayStrip);
        if (strip) {
            // The strip covers ten days from today, so index 9 is today plus 9. Today comes from
            // timing::now(), the app's own time, not from QDate. Nothing is marked, index -1,
            // until a cell is clicked.
            QCOMPARE(strip->days().size(), 10);
            QCOMPARE(strip->days().first(), timing::now().date());
            QCOMPARE(strip->days().at(9), timing::now().date().addDays(9));
            QCOMPARE(strip->markedIndex(), -1);
            QTest::mouseClick(strip->cells().at(3), Qt::LeftButton);
            QCOMPARE(strip->markedIndex(), 3);
        }
        QCOMPARE(body->findChild<CustomDropDownList*>("ticketTypeDrop")->comboBox()->count() <= 1, true);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/%1_%2x%3.png").arg(form).arg(size.width()).arg(size.height())));
        QVERIFY(!f.nav->dismissTopDialog());  // a click outside leaves it open
        QAbstractButton* confirm = nullptr;
        QAbstractButton* cancel = nullptr;
        for (auto* b : body->findChildren<QAbstractButton*>()) {
            if (b->text() == QLatin1String("Create Ticket")) confirm = b;
            if (b->text() == QLatin1String("Cancel")) cancel = b;
        }
        QVERIFY(confirm && cancel);
        // Pressing Create Ticket on the untouched form leaves the dialog up; only Cancel, pressed
        // next, takes it away.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(f.nav->isDialogOnTop());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !f.nav->isDialogOnTop(); }));
        QVERIFY(radio->isChecked());  // the chosen type stays marked
    }

    // A dash is 5 long and the next one starts 8 further on, which leaves a gap of 3. The last
    // start below the height of 50 is 48, and that dash keeps its full length, so it ends at 53,
    // beyond the given size. A height of 0 has no start below it and gives no dashes.
    void dashedConnector() {
        const QList<QLineF> dashes = DashedLineVerticalPainter::dashes(QSizeF(1, 50));
        QCOMPARE(dashes.size(), 7);
        QList<double> starts;
        for (const QLineF& l : dashes) {
            starts << l.y1();
            QCOMPARE(l.x1(), 0.0);
            QCOMPARE(l.y2() - l.y1(), 5.0);
        }
        QCOMPARE(starts, (QList<double>{0, 8, 16, 24, 32, 40, 48}));
        QCOMPARE(dashes.last().y2(), 53.0);
        QVERIFY(DashedLineVerticalPainter::dashes(QSizeF(1, 0)).isEmpty());
    }

    void carouselMovesOnAndWraps() {
        // The scale has to be set before the slider is built, as the timer's interval is compared
        // with the scaled value straight after.
        timing::setScale(0.01);  // 4 s → 40 ms, the slide 8 ms
        TicketSlider slider;
        slider.resize(400, 200);
        slider.show();
        QCOMPARE(slider.autoPlayTimer()->interval(), timing::scaled(4000));
        // The spy is connected before the event loop runs, so the first page change cannot be
        // missed. wait() then runs the loop until that change arrives.
        QSignalSpy changed(&slider, &TicketSlider::pageChanged);
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
        QCOMPARE(slider.currentIndex(), 1);
        QTRY_COMPARE(slider.currentIndex(), 2);
        QTRY_COMPARE(slider.currentIndex(), 0);  // from the third page on to the first
        // With the timer stopped, only the click on the dot can move the carousel to the third
        // page, and nothing carries it on before the check sees it.
        slider.autoPlayTimer()->stop();
        QTest::mouseClick(slider.dots().at(2), Qt::LeftButton);
        QTRY_COMPARE(slider.currentIndex(), 2);
        // The scale is not tied to the slider, so it has to be put back by hand for the tests that
        // follow.
        timing::setScale(1);
    }

    void expansionTileToggles() {
        QLabel* answer = new QLabel(QStringLiteral("answer"));
        MyExpansionTile tile(QStringLiteral("What Try and bey srvice"), {answer});
        // The tile must be on screen first: in a hidden parent the answer would be invisible even
        // when expanded, and the checks below would tell nothing about the toggle.
        tile.show();
        QVERIFY(!tile.isExpanded());
        QVERIFY(!answer->isVisible());
        QTest::mouseClick(tile.arrowButton(), Qt::LeftButton);
        QVERIFY(tile.isExpanded() && tile.showsUpArrow());
        QVERIFY(answer->isVisible());
        QTest::mouseClick(tile.arrowButton(), Qt::LeftButton);
        QVERIFY(!tile.isExpanded() && !tile.showsUpArrow());
    }

    void receivedMessageIsCutAfterFiveLines() {
        // 200 words are far more than five lines of width 200 can hold, so the text must be cut.
        // The last line kept then ends in the single ellipsis character, not in three full stops.
        // The short text fits on one line of 300 and comes back unchanged, without an ellipsis.
        const QString longText = QStringLiteral("word ").repeated(200).trimmed();
        const QFont font = appFont(13);
        const QStringList lines = chat::ReplyCaht::cutLines(longText, font, 200);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        const QStringList shortOnes = chat::ReplyCaht::cutLines(QStringLiteral("I'm doing well, thank you!"), font, 300);
        QCOMPARE(shortOnes, QStringList{"I'm doing well, thank you!"});
    }

    // The 768 and 767 rows stand on either side of the limit: 768 already gets the large layout,
    // 767 still the small one.
    void screensInBothLayouts_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chat large") << "/chat" << QSize(1366, 768) << "chatLarge";
        QTest::newRow("chat 768 is large") << "/chat" << QSize(768, 700) << "chatLarge";
        QTest::newRow("chat small") << "/chat" << QSize(400, 800) << "chatSmall";
        QTest::newRow("help small") << "/help-support" << QSize(400, 800) << "helpSupportSmall";
        QTest::newRow("help 767 is small") << "/help-support" << QSize(767, 800) << "helpSupportSmall";
    }
    void screensInBothLayouts() {
        QFETCH(QString, route);
        QFETCH(QSize, size);
        QFETCH(QString, shown);
        AuthFixture f(size);
        open(f, route);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for as long as waitFor() uses it.
        QVERIFY(waitFor(f, shown.toLatin1().constData()));
        // Drops the leading slash, so that /help-support at 767 by 800 is saved as
        // help-support_767x800.png.
        QString name = route.mid(1);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
    }

    void smallChatOpensConversationAndProfile() {
        AuthFixture f({400, 800});
        open(f, QStringLiteral("/chat"));
        QWidget* tile = waitFor(f, "chatTile");
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QWidget* conversation = waitFor(f, "replyCaht");
        QVERIFY(conversation);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/chat_conversation_400x800.png")));
        QTest::mouseClick(f.nav->currentWidget()->findChild<QAbstractButton*>("profileMenu"), Qt::LeftButton);
        QVERIFY(waitFor(f, "chatProfile"));
        // One step back from the profile must show the chat again, so the step is checked by what
        // is on top afterwards and not just by its return value.
        QVERIFY(f.nav->goBack());
        QVERIFY(waitFor(f, "chatMobile"));
    }

    void largeChatRowDoesNothing() {
        AuthFixture f;
        open(f, QStringLiteral("/chat"));
        QWidget* tile = waitFor(f, "chatTile");
        QVERIFY(tile);
        const int depth = f.nav->depth();
        QTest::mouseClick(tile, Qt::LeftButton);
        // Lets work queued by the click run before the depth is compared; a page pushed a little
        // later would otherwise go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(f.nav->depth(), depth);
    }

    void smallTicketsOpenConversationAndActivity() {
        AuthFixture f({400, 800});
        open(f, QStringLiteral("/help-support"));
        QVERIFY(waitFor(f, "helpSupportSmall"));
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/help_support_home_400x800.png")));
        auto* c = Registry::instance().find<HelpSupportController>();
        QTest::mouseClick(f.nav->currentWidget()->findChild<QAbstractButton*>("tabTickets"), Qt::LeftButton);
        QCOMPARE(c->selectedTab.value(), 1);
        QWidget* tickets = waitFor(f, "ticketsSmall");
        QVERIFY(tickets);
        QCOMPARE(tickets->findChildren<QWidget*>("tappableTicketCard").size(), 15);
        auto* filter = tickets->findChild<CustomDropDownList*>("ticketFilter");
        QCOMPARE(filter->value(), QStringLiteral("All"));
        filter->comboBox()->setCurrentText(QStringLiteral("Closed"));
        QCOMPARE(tickets->findChildren<QWidget*>("tappableTicketCard").size(), 15);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/tickets_400x800.png")));
        // The cards are looked up again after the filter changed, so no pointer from before the
        // change is used. Index 7 is the eighth of the 15.
        QTest::mouseClick(tickets->findChildren<QWidget*>("tappableTicketCard").at(7), Qt::LeftButton);
        QWidget* chatPage = waitFor(f, "ticketChatSmall");
        QVERIFY(chatPage);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/ticket_chat_400x800.png")));
        QTest::mouseClick(chatPage->findChild<QAbstractButton*>("openActivity"), Qt::LeftButton);
        QWidget* activity = waitFor(f, "ticketActivitySmall");
        QVERIFY(activity);
        // The small activity page lists four rows, the large details below five; both offer
        // viewMoreActivity.
        QCOMPARE(activity->findChildren<QWidget*>("activityRow").size(), 4);
        QVERIFY(activity->findChild<QWidget*>("viewMoreActivity"));
        // The activity lies on top of the ticket's chat, so going back once lands in the chat and
        // not in the list of tickets.
        QVERIFY(f.nav->goBack());
        QVERIFY(waitFor(f, "ticketChatSmall"));
    }

    void largeTicketOpensDetails() {
        AuthFixture f;
        open(f, QStringLiteral("/help-support"));
        QVERIFY(waitFor(f, "helpSupportLarge"));
        QTest::mouseClick(f.nav->currentWidget()->findChildren<QWidget*>("tappableTicketCard").first(), Qt::LeftButton);
        QWidget* details = waitFor(f, "ticketDetails");
        QVERIFY(details);
        QCOMPARE(details->findChildren<QWidget*>("activityRow").size(), 5);
        QVERIFY(details->findChild<QWidget*>("viewMoreActivity"));
        // The divider exists only when getThemeStatus() is true. Comparing the two lets the test
        // hold under either theme.
        QCOMPARE(details->findChild<QWidget*>("replyDivider") != nullptr, getThemeStatus());
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/ticket_details_1366x768.png")));
    }
};

KEMORA_TEST_MAIN(TestSupportScreens)
}  // namespace tst_support_screens
#include "tst_support_screens.moc"
