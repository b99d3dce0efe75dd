// The help-and-support, ticket and chat screens: the shake of the ticket-type chooser on a test
// clock, the ticket forms' side dialog, the day strip, the dashed connector, the carousel, the
// received message's line limit, and the screens in both layouts.
#include "tests/support/auth_fixture.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/help_support/controllers/help_support_controller.h"
#include "app/modules/shell/help_support/widgets/support_widgets.h"
#include "app/modules/shell/kit/widgets/chat_widgets.h"
#include "app/platform/timing.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tst_support_screens {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::help_support;

// Looks the page up afresh on each poll, because a push or a dialog changes the navigator's
// current widget while the wait runs. The name may belong to the page itself or to a widget inside
// it. Being present is not enough to end the wait: a page can hold a hidden widget of that name,
// so visibility is part of the condition.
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

// A mark drawn as a picture, not as glyph text.
bool drawnMark(QWidget* root, const char* name) {
    // A null root and a missing label both give false, so a renamed label fails the test instead
    // of passing unnoticed. Of several labels with the name, findChild hands back one, so the
    // check speaks for that one alone.
    auto* label = root ? root->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label && label->text().isEmpty() && !label->pixmap().isNull();
}

// The labels under `root` that spell a mark with a text glyph.
QStringList glyphTexts(QWidget* root) {
    // Returns the offending texts rather than a flag, so that comparing with an empty QStringList
    // prints them on failure. A label holding two of the marks is listed twice. Hidden labels are
    // searched too, since findChildren does not look at visibility.
    QStringList found;
    for (QLabel* l : root->findChildren<QLabel*>())
        for (const QChar c : {QChar(0x25CF), QChar(0x2714), QChar(0x2713), QChar(0x22EE), QChar(0x2715)})
            if (l->text().contains(c)) found << l->text();
    return found;
}

// The window is shown before the push because isVisible(), which waitFor relies on, stays false
// for widgets of a window that is not shown. The value pushNamed returns is dropped here; tests
// learn of the new page by waiting for its name.
void open(AuthFixture& f, const QString& route) {
    f.window->show();
    auto opening = f.nav->pushNamed(route);
    Q_UNUSED(opening);
}

// Qt Test calls init() before and cleanup() after each test function and each data row, so m_now
// and the shake clock start fresh every time. A slot ending in _data fills the table that the slot
// of the same name reads with QFETCH. Tests that need the application build their own AuthFixture;
// the widget tests make the widget alone.
class TestSupportScreens : public QObject {
    Q_OBJECT

    double m_now = 0;

private Q_SLOTS:
    // The shake reads its time from m_now through this lambda, so a test moves time by adding to
    // m_now and then calls tick() to have the widget take note of it. No test has to sleep for a
    // shake.
    void init() {
        m_now = 1000;
        ShakeWidget::setClock([this] { return m_now; });
    }
    // The installed lambda captures this object, so it is taken out again after each test and
    // cannot outlive what it refers to.
    void cleanup() { ShakeWidget::setClock({}); }

    // The rows fit 40 * (0.5 - |0.5 - v|), where v is the usual bounce-out curve over 500 ms. At
    // 128.6 ms, t = 0.257 and v = 7.5625 * t * t, about 0.5, which gives 20. At 500 / 2.75 = 181.8
    // ms v reaches 1 and the offset is 0. At 272.7 ms v = 0.75, giving 10, and at 409.1 ms v =
    // 0.9375, giving 2.5.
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
        m_now += ms;
        shake.tick();
        // The times in the table are rounded to a tenth of a millisecond, hence a tolerance
        // instead of an exact comparison.
        QVERIFY2(std::abs(shake.currentOffset() - offset) < 0.05, qPrintable(QString::number(shake.currentOffset())));
        // The end belongs to the finished state: at exactly 500 ms the shake no longer runs.
        QCOMPARE(shake.isRunning(), ms < 500);
    }

    // The key is what tells a new request from a repeated one. The first shake is over after 600
    // ms, beyond its 500; the same key then leaves the widget still, while k2 starts a new shake
    // at 1600, whose first peak of 20 is due at 1728.6.
    void shakeRestartsOnlyForANewKey() {
        ShakeWidget shake(new QLabel(QStringLiteral("chooser")));
        shake.setShake(true, QStringLiteral("k1"));
        m_now += 600;
        shake.tick();
        QVERIFY(!shake.isRunning());
        shake.setShake(true, QStringLiteral("k1"));  // a rebuild with the same key
        QVERIFY(!shake.isRunning());
        shake.setShake(true, QStringLiteral("k2"));
        m_now += 128.6;
        shake.tick();
        QVERIFY(std::abs(shake.currentOffset() - 20) < 0.05);
        shake.setShake(false, QStringLiteral("k3"));  // disabled: the content stands still
        QCOMPARE(shake.currentOffset(), 0.0);
    }

    // Walks through the press with no type chosen: a warning, a shake and no dialog. The shake is
    // looked up on the current page and driven by m_now, while the controller found in the
    // registry shows the state behind the screen.
    void createTicketWithoutTypeWarnsAndShakes() {
        AuthFixture f;
        open(f, QStringLiteral("/help-support"));
        QWidget* create = waitFor(f, "createTicket");
        QVERIFY(create);
        auto* c = Registry::instance().find<HelpSupportController>();
        auto* shake = f.nav->currentWidget()->findChild<ShakeWidget*>();
        QVERIFY(shake);
        QTest::mouseClick(static_cast<QAbstractButton*>(create), Qt::LeftButton);
        // Compares the whole list, so a second toast from the same press would fail here as well.
        QCOMPARE(f.toasts.messages(), QStringList{"Please select ticket type"});
        QCOMPARE(f.toasts.toasts.first().type, AlertType::warning);
        QVERIFY(c->shakeTypeChooser.value());
        QVERIFY(shake->isRunning());
        m_now += 200;
        shake->tick();
        m_now += 128.6;  // a press during the shake starts it again from the beginning
        QTest::mouseClick(static_cast<QAbstractButton*>(create), Qt::LeftButton);
        QCOMPARE(f.toasts.messages().size(), 2);
        m_now += 128.6;
        shake->tick();
        // The presses come at 1000 and 1328.6 and this tick at 1457.2. Counted from the second
        // press that is 128.6 ms, the first peak of 20; counted from the first it would be 457.2
        // ms, where the offset is close to 0. The check therefore proves the restart.
        QVERIFY(std::abs(shake->currentOffset() - 20) < 0.05);
        QVERIFY(!f.nav->isDialogOnTop());
        // Lets the second shake run out, so that a shake seen after the type is chosen could come
        // from nothing but that choice.
        m_now += 1000;
        shake->tick();
        // Choosing a type afterwards does not shake again.
        auto* support = f.nav->currentWidget()->findChild<QRadioButton*>("ticketTypeSupport");
        QCOMPARE(support->text(), QStringLiteral("Support"));  // its support-agent mark is an icon
        QVERIFY(!support->icon().isNull());
        QTest::mouseClick(support, Qt::LeftButton);
        // The support type is stored as 1 in the controller; the value is set by the radio
        // button's click, without a press on the create button.
        QCOMPARE(c->ticketType.value(), 1);
        QVERIFY(!shake->isRunning());
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/help_support_1366x768.png")));
    }

    // The service form carries a day strip and the support form does not. The sizes lie on both
    // sides of the 768 limit that the test uses to choose between the side dialog and the
    // full-width form.
    void ticketFormOpensAtTheRightEdge_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("dayStrip");
        QTest::newRow("service, large") << QSize(1366, 768) << "ticketTypeService"
                                        << "createServiceTicket" << true;
        QTest::newRow("support, large") << QSize(1366, 768) << "ticketTypeSupport"
                                        << "createSupportTicket" << false;
        QTest::newRow("service, small") << QSize(400, 800) << "ticketTypeService"
                                        << "createServiceTicket" << true;
    }
    void ticketFormOpensAtTheRightEdge() {
        QFETCH(QSize, size);
        QFETCH(QString, type);
        QFETCH(QString, form);
        QFETCH(bool, dayStrip);
        AuthFixture f(size);
        open(f, QStringLiteral("/help-support"));
        QVERIFY(waitFor(f, "createTicket"));
        // Kept from before the dialog opens, because currentWidget() means the dialog afterwards.
        // The radio button found in this page is read again at the end.
        QWidget* page = f.nav->currentWidget();
        QRadioButton* radio = nullptr;
        // More than one button may bear the name within the page, so the visible one is picked; a
        // click on a hidden one would not reach the screen the user sees. The create button below
        // is chosen in the same way.
        for (auto* r : page->findChildren<QRadioButton*>(type))
            if (r->isVisible()) radio = r;
        QVERIFY(radio);
        QTest::mouseClick(radio, Qt::LeftButton);
        QAbstractButton* create = nullptr;
        for (auto* b : page->findChildren<QAbstractButton*>("createTicket"))
            if (b->isVisible()) create = b;
        QTest::mouseClick(create, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return f.nav->isDialogOnTop(); }));
        // The dialog is now the navigator's current widget, so the form is searched for there and
        // not in the page beneath.
        QWidget* body = f.nav->currentWidget()->findChild<QWidget*>(form);
        QVERIFY(body);
        QTRY_VERIFY(body->isVisible());
        // The form's own geometry is relative to its parent. Mapping its origin to the window
        // makes its width and right edge comparable with the window's size.
        const QRect inWindow(body->mapTo(f.window.get(), QPoint(0, 0)), body->size());
        if (size.width() >= 768) {
            // A third of 1366 is 455 in whole pixels; two pixels either way are allowed for
            // rounding in the layout.
            QVERIFY2(std::abs(inWindow.width() - size.width() / 3) <= 2, qPrintable(QString::number(inWindow.width())));
            // QRect::right() is left + width - 1, so a form flush with the edge of a 1366 wide
            // window ends at 1365.
            QCOMPARE(inWindow.right(), size.width() - 1);
        } else {
            QCOMPARE(inWindow.width(), size.width());
        }
        auto* strip = body->findChild<DayStrip*>();
        // Checks both directions: the service form must have the strip and the support form must
        // not.
        QCOMPARE(strip != nullptr, dayStrip);
        if (strip) {
            QCOMPARE(strip->days().size(), 10);
            // The days run from today to nine days ahead, ten in all. Today comes from
            // timing::now(), the application's own clock, and not from QDate::currentDate().
            QCOMPARE(strip->days().first(), timing::now().date());
            QCOMPARE(strip->days().at(9), timing::now().date().addDays(9));
            // -1 stands for no day marked; a click on the fourth cell then marks index 3.
            QCOMPARE(strip->markedIndex(), -1);
            QTest::mouseClick(strip->cells().at(3), Qt::LeftButton);
            QCOMPARE(strip->markedIndex(), 3);
        }
        QCOMPARE(body->findChild<CustomDropDownList*>("ticketTypeDrop")->comboBox()->count() <= 1, true);
        QVERIFY(grabSettled(f.window.get())
                    .save(screenshotDir() +
                          QStringLiteral("/%1_%2x%3.png").arg(form).arg(size.width()).arg(size.height())));
        QVERIFY(!f.nav->dismissTopDialog());  // a click outside leaves it open
        QAbstractButton* confirm = nullptr;
        QAbstractButton* cancel = nullptr;
        // These two buttons are told apart by their visible text, so a change of wording in the
        // form has to be carried over here.
        for (auto* b : body->findChildren<QAbstractButton*>()) {
            if (b->text() == QLatin1String("Create Ticket")) confirm = b;
            if (b->text() == QLatin1String("Cancel")) cancel = b;
        }
        QVERIFY(confirm && cancel);
        // Apart from a day in the service form nothing has been filled in, and confirming leaves
        // the dialog open. Cancel is what closes it.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(f.nav->isDialogOnTop());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !f.nav->isDialogOnTop(); }));
        QVERIFY(radio->isChecked());  // the chosen type stays marked
    }

    // A dash is 5 long with a gap of 3, so one starts every 8 units for as long as the start lies
    // above the height. For a height of 50 that gives 0 to 48, seven dashes, and the last runs on
    // to 53 because a dash is not cut at the end. A height of 0 has no start and yields an empty
    // list.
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

    // Lets the automatic play go through the three pages with shortened times: 0 to 1, on to 2 and
    // round to 0. The later steps are polled with QTRY_COMPARE, since the page changes when the
    // timer fires and not at a call of the test.
    void carouselMovesOnAndWraps() {
        timing::setScale(0.01);  // 4 s → 40 ms, the slide 8 ms
        TicketSlider slider;
        slider.resize(400, 200);
        slider.show();
        QCOMPARE(slider.autoPlayTimer()->interval(), timing::scaled(4000));
        QSignalSpy changed(&slider, &TicketSlider::pageChanged);
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
        QCOMPARE(slider.currentIndex(), 1);
        QTRY_COMPARE(slider.currentIndex(), 2);
        QTRY_COMPARE(slider.currentIndex(), 0);  // from the third page on to the first
        // With the timer stopped, the move to page 2 can come from the dot alone.
        slider.autoPlayTimer()->stop();
        QTest::mouseClick(slider.dots().at(2), Qt::LeftButton);
        QTRY_COMPARE(slider.currentIndex(), 2);
        timing::setScale(1);
    }

    // A real press-move-release drag pages the carousel: the press lands on a card's text, the pages
    // follow the pointer and snap on release. A drag, like a dot tap, holds the automatic play from
    // the press until the move has reached its page; the next automatic step then waits a whole
    // interval (and slides) from there, and goes on from the page reached.
    void carouselManualMoveHoldsAutoPlay_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("slots");  // the drag, in page slots; negative: to the left
        QTest::addColumn<int>("page");
        QTest::newRow("half a page left: the next page") << "drag" << -0.5 << 1;
        QTest::newRow("half a page right: round to the last") << "drag" << 0.5 << 2;
        QTest::newRow("a quarter left: the neighbour") << "drag" << -0.25 << 1;
        QTest::newRow("a tenth: back to where it was") << "drag" << -0.1 << 0;
        QTest::newRow("a page and a half left: two on") << "drag" << -1.5 << 2;
        QTest::newRow("third dot") << "dot" << 0.0 << 2;
    }
    void carouselManualMoveHoldsAutoPlay() {
        QFETCH(QString, how);
        QFETCH(double, slots);
        QFETCH(int, page);
        timing::setScale(0.05);  // 4 s → 200 ms, the slide 40 ms
        // The scale is shared by the whole process. The guard puts it back even when a failed
        // check leaves the function early.
        const auto restore = qScopeGuard([] { timing::setScale(1); });
        TicketSlider slider;
        slider.autoPlayTimer()->stop();  // nothing moves by itself before the manual move
        slider.resize(400, 220);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QElapsedTimer clock;
        clock.start();
        QList<qint64> reachedAt;
        QList<int> reached;
        // The time is taken inside the signal handler. The QTRY checks below poll at intervals,
        // and a time read there would include the polling delay.
        connect(&slider, &TicketSlider::pageReached, &slider, [&](int index) {
            reachedAt << clock.elapsed();
            reached << index;
        });
        if (how == QLatin1String("drag")) {
            QLabel* text = nullptr;
            // The card's text is a child of the page, so pressing on it shows that the carousel
            // also gets a drag that begins on its content.
            for (QLabel* l : slider.pages().at(0)->findChildren<QLabel*>())
                if (l->text() == QLatin1String("How to deposit money to my portal?")) text = l;
            QVERIFY(text);
            QWidget* vp = slider.viewport();
            const QPoint start = text->mapTo(vp, text->rect().center());
            // One slot is the distance between neighbouring pages, a fraction of the viewport's
            // width. With a slot of 320, for example, -0.5 slots make a dx of -160, and the
            // position must then read 0.5.
            const double slot = vp->width() * TicketSlider::kViewportFraction;
            const int dx = qRound(slots * slot);
            QTest::mousePress(text, Qt::LeftButton, {}, text->rect().center());
            QVERIFY(!slider.autoPlayTimer()->isActive());
            // Moves and the release go to the box that stays put: the card under the pointer moves
            // with the drag.
            for (int step = 1; step <= 4; ++step) QTest::mouseMove(vp, start + QPoint(dx * step / 4, 0));
            // Dragging left is a negative dx but raises the position, so the two cancel out.
            // During the drag the position is not wrapped: half a slot to the right reads -0.5,
            // not 2.5.
            QVERIFY2(std::abs(slider.position() + dx / slot) < 0.01, qPrintable(QString::number(slider.position())));
            QVERIFY(!slider.autoPlayTimer()->isActive());
            QTest::mouseRelease(vp, Qt::LeftButton, {}, start + QPoint(dx, 0));
        } else {
            QTest::mouseClick(slider.dots().at(page), Qt::LeftButton);
        }
        QVERIFY(slider.isSliding());
        QVERIFY(!slider.autoPlayTimer()->isActive());  // held while the manual move slides
        // The first page reached is the manual move's goal. Any automatic step in between would
        // have been recorded ahead of it.
        QTRY_COMPARE(reached.size(), 1);
        QCOMPARE(reached.first(), page);
        QCOMPARE(slider.currentIndex(), page);
        // After the slide the position is a plain page number again: the drag to the right, which
        // went below 0, ends at exactly 2.
        QCOMPARE(slider.position(), double(page));
        // The automatic play goes on from the page reached, a whole interval after it was reached.
        QTRY_COMPARE(reached.size(), 2);
        QCOMPARE(reached.at(1), (page + 1) % slider.pageCount());
        // With these scaled times the gap is at least 200 + 40 / 2 = 220 ms. A timer restarted at
        // the release, or a step that jumped without sliding, would come out shorter. Half a slide
        // is left as slack.
        QVERIFY2(reachedAt.at(1) - reachedAt.at(0) >= timing::scaled(4000) + timing::scaled(800) / 2,
                 qPrintable(QString::number(reachedAt.at(1) - reachedAt.at(0))));
    }

    // Holding the carousel without moving holds the automatic play; letting go starts a whole
    // interval again.
    void carouselHeldWithoutMoving() {
        timing::setScale(0.05);
        const auto restore = qScopeGuard([] { timing::setScale(1); });
        TicketSlider slider;
        slider.autoPlayTimer()->stop();
        slider.resize(400, 220);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // Started once the window is exposed, so that the time spent waiting for the window does
        // not use up the interval before the press.
        slider.autoPlayTimer()->start();
        QTest::mousePress(slider.viewport(), Qt::LeftButton);
        QVERIFY(!slider.autoPlayTimer()->isActive());
        QTest::mouseRelease(slider.viewport(), Qt::LeftButton);
        // Nothing was moved, so there is no slide to wait for and the timer runs again directly
        // after the release.
        QVERIFY(!slider.isSliding());
        QVERIFY(slider.autoPlayTimer()->isActive());
        QSignalSpy changed(&slider, &TicketSlider::pageChanged);
        QVERIFY(changed.wait(5000));
        // The next step goes to page 1, so the press and release have left the carousel on page 0.
        QCOMPARE(changed.first().at(0).toInt(), 1);
    }

    // Pages of 16 : 9 on 0.8 of the width, no higher than the box; the centre page in the middle,
    // the side pages 0.3 smaller.
    void carouselPagesAreSixteenByNine_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("page");
        QTest::newRow("400: as high as the box") << 400 << QSize(302, 170);
        QTest::newRow("767: as high as the box") << 767 << QSize(302, 170);
        QTest::newRow("300: 0.8 of the width") << 300 << QSize(240, 135);
    }
    void carouselPagesAreSixteenByNine() {
        QFETCH(int, width);
        QFETCH(QSize, page);
        TicketSlider slider;
        slider.autoPlayTimer()->stop();
        slider.resize(width, 220);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // The viewport may get its final width after the window is exposed, and the page geometry
        // follows from it, so this is waited for before anything is measured.
        QTRY_COMPARE(slider.viewport()->width(), width);
        const QRect centre = slider.pages().at(0)->geometry();
        QCOMPARE(centre.size(), page);
        QVERIFY(std::abs(centre.center().x() - width / 2) <= 1);
        QCOMPARE(centre.top(), qRound((TicketSlider::kHeight - page.height()) / 2.0));
        // With three pages in a ring, pages 1 and 2 are the two neighbours of page 0. For a centre
        // page of 302 by 170 they are about 211 by 119; one pixel is allowed for rounding.
        for (int side : {1, 2}) {
            const QSize s = slider.pages().at(side)->size();
            QVERIFY2(std::abs(s.width() - page.width() * 0.7) <= 1 && std::abs(s.height() - page.height() * 0.7) <= 1,
                     qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height())));
        }
    }

    // The tile's bottom border takes the theme's border colour; when the theme changes it moves to
    // the new one over 200 ms (driven here through the animation's own time), and is drawn so.
    void expansionTileBorderFollowsTheTheme() {
        timing::setTransitionScale(1);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([before] {
            QApplication::setPalette(before);
            timing::setTransitionScale(0);
        });
        QWidget box;  // the list that holds the tile, as on the screen
        auto* column = new QVBoxLayout(&box);
        // The tile is made on the heap with the box as its parent; the box deletes it, and the
        // reference is valid as long as the box lives.
        auto& tile = *new MyExpansionTile(QStringLiteral("How do tickets get issued"), {}, &box);
        column->addWidget(&tile);
        box.resize(300, 60);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QColor light = getBorderColor(true, false);
        const QColor dark = getBorderColor(false, false);
        QVERIFY(light != dark);
        QCOMPARE(tile.borderColor(), light);
        QPalette night = before;
        // Changing the Window colour alone is enough to switch the theme: getThemeStatus() is true
        // for light and reads false once this palette is in force.
        night.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x2A));
        QApplication::setPalette(night);
        QCoreApplication::sendPostedEvents();  // the palette reaches the widgets as a posted event (no timer runs here)
        QVERIFY(!getThemeStatus());
        QVariantAnimation* a = tile.borderAnimation();
        QCOMPARE(a->state(), QAbstractAnimation::Running);
        QCOMPARE(a->duration(), MyExpansionTile::kBorderMs);
        QCOMPARE(tile.borderTarget(), dark);
        QCOMPARE(tile.borderColor(), light);
        // Paused so that real time cannot move the colour between setting the half-way point and
        // reading it. At 100 of 200 ms each channel should be the mean of light and dark; red and
        // alpha are compared.
        a->pause();
        a->setCurrentTime(MyExpansionTile::kBorderMs / 2);
        const QColor half = tile.borderColor();
        QVERIFY2(std::abs(half.redF() - (light.redF() + dark.redF()) / 2) < 0.02 &&
                     std::abs(half.alphaF() - (light.alphaF() + dark.alphaF()) / 2) < 0.02,
                 qPrintable(half.name(QColor::HexArgb)));
        // Set up before the animation resumes, so the finished signal cannot slip by. The same spy
        // serves the way back below, as wait() looks for a new emission.
        QSignalSpy done(a, &QAbstractAnimation::finished);
        a->resume();
        QVERIFY(done.wait(5000));
        QCOMPARE(tile.borderColor(), dark);
        const QImage drawn = tile.grab().toImage();
        // The border line is drawn at the bottom, over the page's own colour.
        QVERIFY(drawn.pixelColor(drawn.width() / 2, drawn.height() - 1) !=
                drawn.pixelColor(drawn.width() / 2, drawn.height() - 4));
        QVERIFY(drawn.save(screenshotDir() + QStringLiteral("/support_expansion_tile_dark.png")));
        // Back to the light theme: the same way back.
        QApplication::setPalette(before);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(tile.borderTarget(), light);
        QVERIFY(done.wait(5000));
        QCOMPARE(tile.borderColor(), light);
    }

    // The answer widgets are handed to the tile, which keeps them hidden until it is opened. The
    // arrow button switches the state both ways, and the arrow's direction has to follow it.
    void expansionTileToggles() {
        QLabel* answer = new QLabel(QStringLiteral("answer"));
        MyExpansionTile tile(QStringLiteral("What Try and bey srvice"), {answer});
        tile.show();
        QVERIFY(!tile.isExpanded());
        QVERIFY(!answer->isVisible());
        QTest::mouseClick(tile.arrowButton(), Qt::LeftButton);
        QVERIFY(tile.isExpanded() && tile.showsUpArrow());
        QVERIFY(answer->isVisible());
        QTest::mouseClick(tile.arrowButton(), Qt::LeftButton);
        QVERIFY(!tile.isExpanded() && !tile.showsUpArrow());
    }

    // On the screen itself: the small layout's carousel paged by a drag in the window, the large
    // layout's questions with one opened.
    void carouselAndQuestionsOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small: the carousel") << QSize(400, 800);
        QTest::newRow("large: the questions") << QSize(1366, 768);
    }
    void carouselAndQuestionsOnTheScreen() {
        QFETCH(QSize, size);
        // Full-length times are used here, since the carousel runs inside the real screen and the
        // drag should not compete with a sped-up automatic play.
        timing::setScale(1);
        AuthFixture f(size);
        open(f, QStringLiteral("/help-support"));
        const bool small = size.width() < 768;
        QVERIFY(waitFor(f, small ? "helpSupportSmall" : "helpSupportLarge"));
        const QString file =
            screenshotDir() + QStringLiteral("/help_support_%1_%2x%3.png")
                                  .arg(small ? QStringLiteral("carousel") : QStringLiteral("questions"))
                                  .arg(size.width())
                                  .arg(size.height());
        if (small) {
            TicketSlider* slider = nullptr;
            // The assignment sits inside the condition so that the search is repeated on each try,
            // until the carousel exists and is visible.
            QTRY_VERIFY((slider = f.nav->currentWidget()->findChild<TicketSlider*>()) && slider->isVisible());
            QTRY_VERIFY(!slider->isSliding());
            // The automatic play may already have turned a page by now, so the expected page is
            // counted from wherever the carousel stands at rest. From the last page the drag leads
            // round to the first.
            const int from = slider->currentIndex();
            QCOMPARE(slider->pages().at(from)->size(), TicketSlider::pageSize(slider->viewport()->width()).toSize());
            QSignalSpy reached(slider, &TicketSlider::pageReached);
            QWidget* vp = slider->viewport();
            const QPoint start = vp->rect().center();
            QTest::mousePress(vp, Qt::LeftButton, {}, start);
            // Five steps of 30 make 150 pixels to the left. On a slot of 320 that is 0.47, enough
            // to turn one page and too little for two.
            for (int step = 1; step <= 5; ++step) QTest::mouseMove(vp, start - QPoint(30 * step, 0));
            QTest::mouseRelease(vp, Qt::LeftButton, {}, start - QPoint(150, 0));
            QVERIFY(reached.wait(10000));
            QCOMPARE(reached.first().at(0).toInt(), (from + 1) % slider->pageCount());
            QCOMPARE(slider->currentIndex(), (from + 1) % slider->pageCount());
        } else {
            QList<MyExpansionTile*> tiles;
            QTRY_VERIFY(!(tiles = f.nav->currentWidget()->findChildren<MyExpansionTile*>()).isEmpty());
            QTest::mouseClick(tiles.first()->arrowButton(), Qt::LeftButton);
            // Opening one question leaves the others alone. The check needs at least two tiles, as
            // first and last would otherwise be the same one.
            QVERIFY(tiles.first()->isExpanded() && !tiles.last()->isExpanded());
            QCOMPARE(tiles.last()->borderColor(), getBorderColor(getThemeStatus(), false));
        }
        QVERIFY(grabSettled(f.window.get()).save(file));
    }

    // Two hundred words need far more than five lines at a width of 200, so the text is cut and
    // its fifth line ends with an ellipsis. A text that fits comes back unchanged as a single
    // line, without one.
    void receivedMessageIsCutAfterFiveLines() {
        const QString longText = QStringLiteral("word ").repeated(200).trimmed();
        const QFont font = appFont(13);
        const QStringList lines = shell_kit::ReplyCaht::cutLines(longText, font, 200);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        const QStringList shortOnes =
            shell_kit::ReplyCaht::cutLines(QStringLiteral("I'm doing well, thank you!"), font, 300);
        QCOMPARE(shortOnes, QStringList{"I'm doing well, thank you!"});
    }

    // 768 and 767 stand on the two sides of the limit: 768 is the narrowest large layout and 767
    // the widest small one.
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
        // The temporary from toLatin1() lives until the whole expression is done, so the pointer
        // stays valid throughout the wait.
        QVERIFY(waitFor(f, shown.toLatin1().constData()));
        // Drops the leading slash, which would otherwise split the screenshot's file name into a
        // path.
        QString name = route.mid(1);
        QVERIFY(grabSettled(f.window.get())
                    .save(screenshotDir() +
                          QStringLiteral("/%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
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
        // The green online dot before "Online" is painted, and no mark of the page is a glyph.
        QWidget* page = f.nav->currentWidget();
        QVERIFY(drawnMark(page, "chatOnlineDot"));
        const QImage dot = page->findChild<QLabel*>("chatOnlineDot")->pixmap().toImage();
        // The centre pixel is taken because the rim of a painted dot may be blended with its
        // surroundings. rgb() leaves the alpha out of the comparison.
        QCOMPARE(dot.pixelColor(dot.width() / 2, dot.height() / 2).rgb(), QColor::fromRgba(0xFF3BCF88).rgb());
        QCOMPARE(glyphTexts(page), QStringList());
        QTest::mouseClick(f.nav->currentWidget()->findChild<QAbstractButton*>("profileMenu"), Qt::LeftButton);
        QVERIFY(waitFor(f, "chatProfile"));
        // The profile lies above the conversation in the navigator, so going back once uncovers
        // the page the profile was opened from.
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
        // Lets a page push that was merely posted take effect, so that the depth is not compared
        // too early.
        QCoreApplication::processEvents();
        QCOMPARE(f.nav->depth(), depth);
        // The conversation header's verify badge and "more" mark are icons, not glyph text.
        // So are the rows' verify badge and read ticks and the reply bar's attachment and photo icons.
        QWidget* page = f.nav->currentWidget();
        for (const char* mark :
             {"chatVerified", "chatMore", "chatTileVerified", "chatTileRead", "replyAttach", "replyAddPhoto"})
            QVERIFY2(drawnMark(page, mark), mark);
        QCOMPARE(glyphTexts(page), QStringList());
        // The conversation header is primary-coloured with rounded upper corners.
        {
            QWidget* header = page->findChild<QWidget*>("chatHeader");
            const QImage shot = grabSettled(f.window.get());
            const qreal dpr = shot.devicePixelRatio();
            const QPoint corner = header->mapTo(f.window.get(), QPoint(0, 0));
            const QPoint inside = header->mapTo(f.window.get(), QPoint(header->width() / 2, 10));
            // mapTo() counts in logical pixels and the grabbed image in physical ones, hence the
            // factor: with a ratio of 2, a point 10 below the header's top is row 20 further down
            // in the image. The header's very corner must show another colour, since the rounding
            // cuts it off.
            QCOMPARE(shot.pixelColor(inside * dpr).rgb(), ThemeHelper::primaryColor().rgb());
            QVERIFY(shot.pixelColor(corner * dpr).rgb() != ThemeHelper::primaryColor().rgb());
        }
        // The contact-information panel stands beside the conversation, hidden.
        auto* info = page->findChild<QWidget*>("chatContactInfo");
        QVERIFY(info);
        QVERIFY(!info->isVisible());
        QStringList infoTexts;
        // findChildren also returns labels of a hidden panel, so its texts can be checked without
        // opening it.
        for (QLabel* l : info->findChildren<QLabel*>()) infoTexts << l->text();
        for (const char* text : {"Contact info", "Email", "Phone No", "Address"})
            QVERIFY2(infoTexts.contains(QLatin1String(text)), text);
    }

    void smallTicketsOpenConversationAndActivity() {
        AuthFixture f({400, 800});
        open(f, QStringLiteral("/help-support"));
        QVERIFY(waitFor(f, "helpSupportSmall"));
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/help_support_home_400x800.png")));
        auto* c = Registry::instance().find<HelpSupportController>();
        // "Home": a header 200 high whose 56-high bar (with the way back) stays pinned as the page scrolls.
        QWidget* home = waitFor(f, "helpSupportHome");
        QVERIFY(home);
        QWidget* header = home->findChild<QWidget*>("homeHeader");
        QWidget* pinned = home->findChild<QWidget*>("homeHeaderBar");
        QVERIFY(header && pinned);
        QCOMPARE(header->height(), 200);
        QCOMPARE(pinned->height(), 56);
        QVERIFY(pinned->findChild<QWidget*>("back"));
        QCOMPARE(pinned->mapTo(home, QPoint(0, 0)), QPoint(0, 0));
        auto* scroll = home->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // A shorter window, so that the page scrolls well past the header.
        f.window->resize(400, 560);
        // The range has to exceed 100 first; a scroll bar clamps a larger value to its maximum,
        // and the header would then not move by the full 100.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 100);
        scroll->verticalScrollBar()->setValue(100);
        QTRY_COMPARE(header->mapTo(home, QPoint(0, 0)).y(), -100);
        QVERIFY(pinned->isVisible());
        QCOMPARE(pinned->mapTo(home, QPoint(0, 0)), QPoint(0, 0));
        // Row 28 is the middle of the 56-high bar. childAt() gives the topmost child there, so
        // this shows that the bar lies above the scrolled content and is not merely in the right
        // place beneath it.
        QWidget* atTop = home->childAt(QPoint(home->width() / 2, 28));
        QVERIFY(atTop && (atTop == pinned || pinned->isAncestorOf(atTop)));
        QVERIFY(grabSettled(f.window.get())
                    .save(screenshotDir() + QStringLiteral("/help_support_home_scrolled_400x560.png")));
        scroll->verticalScrollBar()->setValue(0);
        f.window->resize(400, 800);
        // Each tab's icon takes its filled form while it is the page shown.
        auto* homeTab = f.nav->currentWidget()->findChild<QToolButton*>("tabHome");
        auto* ticketsTab = f.nav->currentWidget()->findChild<QToolButton*>("tabTickets");
        QVERIFY(homeTab && ticketsTab && !homeTab->icon().isNull() && !ticketsTab->icon().isNull());
        // Both pictures are taken while Home is shown. After the switch each has to differ from
        // its earlier self: Home loses its filled form and Tickets gains it.
        const QImage homeActive = homeTab->icon().pixmap(22, 22).toImage();
        const QImage ticketsIdle = ticketsTab->icon().pixmap(22, 22).toImage();
        QTest::mouseClick(f.nav->currentWidget()->findChild<QAbstractButton*>("tabTickets"), Qt::LeftButton);
        QCOMPARE(c->selectedTab.value(), 1);
        QVERIFY(homeTab->icon().pixmap(22, 22).toImage() != homeActive);
        QVERIFY(ticketsTab->icon().pixmap(22, 22).toImage() != ticketsIdle);
        QWidget* tickets = waitFor(f, "ticketsSmall");
        QVERIFY(tickets);
        QCOMPARE(tickets->findChildren<QWidget*>("tappableTicketCard").size(), 15);
        auto* filter = tickets->findChild<CustomDropDownList*>("ticketFilter");
        QCOMPARE(filter->value(), QStringLiteral("All"));
        filter->comboBox()->setCurrentText(QStringLiteral("Closed"));
        // Choosing Closed changes the filter's value but not the list: the same 15 cards remain.
        QCOMPARE(tickets->findChildren<QWidget*>("tappableTicketCard").size(), 15);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/tickets_400x800.png")));
        QTest::mouseClick(tickets->findChildren<QWidget*>("tappableTicketCard").at(7), Qt::LeftButton);
        QWidget* chatPage = waitFor(f, "ticketChatSmall");
        QVERIFY(chatPage);
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/ticket_chat_400x800.png")));
        QTest::mouseClick(chatPage->findChild<QAbstractButton*>("openActivity"), Qt::LeftButton);
        QWidget* activity = waitFor(f, "ticketActivitySmall");
        QVERIFY(activity);
        // The small layout lists four activity rows, the large details page five; both offer to
        // show more.
        QCOMPARE(activity->findChildren<QWidget*>("activityRow").size(), 4);
        QVERIFY(activity->findChild<QWidget*>("viewMoreActivity"));
        // The activity page was pushed above the ticket's conversation, so one step back shows the
        // conversation again and not the ticket list.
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
        // The divider exists in the light theme and is left out entirely in the dark one, so its
        // presence has to equal the theme status.
        QCOMPARE(details->findChild<QWidget*>("replyDivider") != nullptr, getThemeStatus());
        // The priority pills' red dots (cards and the conversation header) are painted, not "●"; the
        // reply bar's attachment and photo icons are pictures.
        const QList<QLabel*> dots = details->findChildren<QLabel*>("priorityDot");
        // The dots of the cards and of the conversation header are counted together, so a change
        // in the number of sample tickets shown on this page changes this number too.
        QCOMPARE(dots.size(), 16);
        for (QLabel* dot : dots) QVERIFY(dot->text().isEmpty() && !dot->pixmap().isNull());
        QVERIFY(drawnMark(details, "replyAttach") && drawnMark(details, "replyAddPhoto"));
        QCOMPARE(glyphTexts(details), QStringList());
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + QStringLiteral("/ticket_details_1366x768.png")));
    }
};

// Placed inside the namespace so that the class can be named without a qualifier. As the Q_OBJECT
// class is defined in a .cpp file, its moc output has to be included after it, at the end.
KEMORA_TEST_MAIN(TestSupportScreens)
}  // namespace tst_support_screens
#include "tst_support_screens.moc"
