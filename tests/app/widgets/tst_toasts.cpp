// Toasts: what reaches the sink, and the overlay's cards on screen (position, stacking, closing,
// above dialogs).
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/toast_overlay.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_toasts {

using namespace kemora;

class TestToasts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { timing::setScale(1.0); }

    void recorderSeesCallsInOrder() {
        test::ToastRecorder rec;
        snackbarV2(AlertType::success, QStringLiteral("Saved"));
        snackbarV2(AlertType::error, QStringLiteral("Download Failed: x"), {.isPlaySound = true});
        snackbarV2(AlertType::warning, QStringLiteral("Several WhatsApp windows"), {.duration = 60});
        snackbarV2(AlertType::loading, QStringLiteral("Printing"), {.duration = 5});
        snackbar(false, QStringLiteral("No"));
        snackbar(true, QStringLiteral("Yes"));
        QCOMPARE(rec.toasts.size(), 6);
        const QList<AlertType> types{AlertType::success, AlertType::error, AlertType::warning,
                                     AlertType::loading, AlertType::error, AlertType::success};
        const QStringList titles{"Success", "Oops!", "Warning", "LOADING", "Oops!", "Success"};
        const QList<int> durations{3, 3, 60, 30, 3, 3};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(rec.toasts.at(i).type, types.at(i));
            QCOMPARE(rec.toasts.at(i).title, titles.at(i));
            QCOMPARE(rec.toasts.at(i).durationSeconds, durations.at(i));
        }
        QCOMPARE(rec.messages().at(1), QStringLiteral("Download Failed: x"));
        QCOMPARE(rec.toasts.at(1).playSound, true);
        QCOMPARE(rec.toasts.at(0).playSound, false);
        QCOMPARE(rec.sounds, 1);
    }

    void position_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("centred");
        QTest::newRow("767: top centre") << 767 << true;
        QTest::newRow("768: top right") << 768 << false;
    }
    void position() {
        QFETCH(int, windowWidth);
        QFETCH(bool, centred);
        QMainWindow window;
        window.resize(windowWidth, 600);
        window.show();
        ToastOverlay overlay(&window);
        snackbarV2(AlertType::info, QStringLiteral("Hello"));
        QWidget* card = overlay.openCards().value(0);
        QVERIFY(card);
        const int centreX = card->geometry().center().x();
        if (centred)
            QVERIFY(qAbs(centreX - windowWidth / 2) <= 2);
        else
            QCOMPARE(card->geometry().right(), windowWidth - 10 - 1);
        QVERIFY(card->geometry().top() <= 20);
        // Resizing afterwards does not move a toast to the other position.
        const int width = centred ? 1200 : 600;
        window.resize(width, 600);
        // The overlay lays its cards out again on the next turn: the card lands where its own kind
        // of toast goes in the new width, not where the other kind would.
        const QPointer<QWidget> shown = card;  // a toast closes itself after a while
        QTRY_VERIFY(shown &&
                    shown->x() == qMax(0, centred ? (width - shown->width()) / 2 : width - shown->width() - 10));
        QCOMPARE(card->property("smallScreen").toBool(), centred);
    }

    // The four custom cards carry a round badge in their colour with the product's logo in white;
    // the loading toast turns a round spinner instead.
    void badgesAndSpinner_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void badgesAndSpinner() {
        QFETCH(QSize, size);
        QMainWindow window;
        window.resize(size);
        window.show();
        ToastOverlay overlay(&window);
        const QList<QPair<AlertType, QColor>> kinds{{AlertType::success, QColor(0x3B, 0xCF, 0x88)},
                                                    {AlertType::error, QColor(0xEB, 0x63, 0x63)},
                                                    {AlertType::warning, QColor(0xF6, 0x76, 0x1A)}};
        for (const auto& [type, colour] : kinds) snackbarV2(type, QStringLiteral("Saved"));
        snackbarV2(AlertType::loading, QStringLiteral("Printing"));
        const QList<QWidget*> cards = overlay.openCards();
        QCOMPARE(cards.size(), 4);
        for (int i = 0; i < 3; ++i) {
            auto* badge = cards.at(i)->findChild<QLabel*>(QStringLiteral("toastBadge"));
            QVERIFY(badge);
            const QImage picture = badge->pixmap().toImage();
            const qreal ratio = picture.devicePixelRatio();
            // The rim in the type's colour, the middle partly white: the logo.
            QCOMPARE(QColor(picture.pixel(int(17 * ratio), int(2 * ratio))).rgb(), kinds.at(i).second.rgb());
            int white = 0;
            for (int y = int(10 * ratio); y < int(25 * ratio); ++y)
                for (int x = int(10 * ratio); x < int(25 * ratio); ++x)
                    white += picture.pixelColor(x, y) == QColor(Qt::white);
            QVERIFY2(white > 10, qPrintable(QString::number(white)));
        }
        // Every card closes through a cross icon of 15, not a text glyph.
        for (QWidget* card : cards) {
            auto* close = card->findChild<QPushButton*>(QStringLiteral("toastClose"));
            QVERIFY(close && close->text().isEmpty() && !close->icon().isNull());
            QCOMPARE(close->iconSize(), QSize(15, 15));
            QCOMPARE(close->size(), QSize(35, 35));
        }
        QWidget* spinner = cards.at(3)->findChild<QWidget*>(QStringLiteral("toastSpinner"));
        QVERIFY(spinner);
        QCOMPARE(spinner->width(), spinner->height());
        QVERIFY(!cards.at(3)->findChild<QLabel*>(QStringLiteral("toastBadge")));
        QVERIFY(window.grab().save(test::screenshotDir() +
                                   QStringLiteral("/toasts_%1x%2.png").arg(size.width()).arg(size.height())));
    }

    void twoToastsCloseIndependently() {
        QMainWindow window;
        window.resize(1200, 700);
        window.show();
        ToastOverlay overlay(&window);
        snackbarV2(AlertType::success, QStringLiteral("first"));
        snackbarV2(AlertType::error, QStringLiteral("second"));
        QList<QWidget*> cards = overlay.openCards();
        QCOMPARE(cards.size(), 2);
        QVERIFY(cards.at(1)->y() > cards.at(0)->y());  // stacked, not on top of each other
        QTest::mouseClick(cards.at(0)->findChild<QPushButton*>(QStringLiteral("toastClose")), Qt::LeftButton);
        QCOMPARE(overlay.openCards().size(), 1);
        QCOMPARE(overlay.openCards().first()->property("toastMessage").toString(), QStringLiteral("second"));
    }

    void closesByItselfAfterDuration() {
        timing::setScale(0.02);  // 3 s → 60 ms, 30 s → 600 ms
        QMainWindow window;
        window.resize(1200, 700);
        window.show();
        ToastOverlay overlay(&window);
        QElapsedTimer clock;
        clock.start();
        snackbarV2(AlertType::success, QStringLiteral("short"));
        snackbarV2(AlertType::loading, QStringLiteral("long"), {.duration = 1});
        // When each card goes is measured, not polled, so a busy machine cannot hide the order.
        QHash<QString, qint64> closedAt;
        for (QWidget* card : overlay.openCards()) {
            const QString name = card->property("toastMessage").toString();
            connect(card, &QObject::destroyed, this,
                    [&closedAt, &clock, name] { closedAt.insert(name, clock.elapsed()); });
        }
        QVERIFY(test::waitUntil([&] { return closedAt.size() == 2; }, 5000));
        QVERIFY(closedAt.value(QStringLiteral("short")) < closedAt.value(QStringLiteral("long")));
        QVERIFY(closedAt.value(QStringLiteral("short")) >= 60);
        // The loading toast ignores the asked duration (1 s → 20 ms) and lives 30 s (600 ms).
        QVERIFY(closedAt.value(QStringLiteral("long")) >= 590);
    }

    // A long message is shown whole, wrapped, and stays until it can have been read; only a runaway
    // text is cut (at twelve lines).
    void longMessageIsShownWhole() {
        timing::setScale(0.02);
        QMainWindow window;
        window.resize(1200, 700);
        window.show();
        ToastOverlay overlay(&window);
        const QString keychain = QStringLiteral(
            "No system keychain answers on this computer: you can sign in and work, but the sign-in will not be "
            "remembered, so the next start asks for a new code");
        QElapsedTimer clock;
        clock.start();
        snackbarV2(AlertType::warning, keychain);
        QWidget* card = overlay.openCards().first();
        auto* message = card->findChild<QLabel*>(QStringLiteral("toastMessage"));
        QCOMPARE(message->text().simplified(), keychain);
        QVERIFY(!message->text().contains(QChar(0x2026)));
        QVERIFY(message->text().count(QLatin1Char('\n')) >= 3);  // more than the three lines of a short one
        qint64 closedAfter = -1;
        connect(card, &QObject::destroyed, this, [&closedAfter, &clock] { closedAfter = clock.elapsed(); });
        QVERIFY(test::waitUntil([&] { return closedAfter >= 0; }, 10000));
        // Longer than the 3 s asked (60 ms at this scale): the reading time of its length.
        QVERIFY2(closedAfter >= timing::scaled(ToastOverlay::readingMs(keychain)) - 5,
                 qPrintable(QString::number(closedAfter)));
        QVERIFY(ToastOverlay::readingMs(keychain) > 3000);

        const QString runaway = QStringLiteral("word ").repeated(400);
        snackbarV2(AlertType::error, runaway);
        auto* cut = overlay.openCards().last()->findChild<QLabel*>(QStringLiteral("toastMessage"));
        QCOMPARE(cut->text().count(QLatin1Char('\n')), 11);
        QVERIFY(cut->text().endsWith(QChar(0x2026)));
    }

    // Every line of the message must fit the label the card gives it: a line wider than the label
    // is clipped at the card's edge without an ellipsis.
    void messageLinesFitTheCard_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        const QString otp = QStringLiteral("OTP Has been sent via WhatsApp");
        const QString longText =
            QStringLiteral("The invoice could not be saved because the ledger is locked ").repeated(3);
        QTest::newRow("otp, large") << QSize(1366, 768) << otp << int(AlertType::success);
        QTest::newRow("otp, small") << QSize(400, 800) << otp << int(AlertType::success);
        QTest::newRow("long, large") << QSize(1366, 768) << longText << int(AlertType::error);
        QTest::newRow("long, small") << QSize(400, 800) << longText << int(AlertType::error);
        QTest::newRow("long loading, large") << QSize(1366, 768) << longText << int(AlertType::loading);
        QTest::newRow("one long word") << QSize(1366, 768) << QStringLiteral("x").repeated(120) << int(AlertType::info);
    }
    void messageLinesFitTheCard() {
        QFETCH(QSize, window);
        QFETCH(QString, text);
        QFETCH(int, type);
        QMainWindow host;
        host.resize(window);
        host.show();
        ToastOverlay overlay(&host);
        snackbarV2(static_cast<AlertType>(type), text);
        QWidget* card = overlay.openCards().first();
        auto* message = card->findChild<QLabel*>(QStringLiteral("toastMessage"));
        QVERIFY(test::waitUntil([&] { return card->isVisible() && message->width() > 0; }, 2000));
        const QFontMetrics fm(message->font());
        const int room = message->contentsRect().width();
        for (const QString& line : message->text().split(QLatin1Char('\n')))
            QVERIFY2(fm.horizontalAdvance(line) <= room,
                     qPrintable(QStringLiteral("%1 px in %2: %3").arg(fm.horizontalAdvance(line)).arg(room).arg(line)));
        QVERIFY(message->geometry().right() < card->width());
    }

    void showsAboveModalDialog() {
        QMainWindow window;
        window.resize(1200, 700);
        auto* host = new QWidget;
        window.setCentralWidget(host);
        window.show();
        ToastOverlay overlay(&window);
        Navigator nav(host, &AppPages::table());
        nav.pushNamed(QStringLiteral("/home"));
        snackbarV2(AlertType::info, QStringLiteral("before the dialog"));
        nav.showDialog([] { return new QLabel(QStringLiteral("modal")); }, {.dismissible = false});
        snackbarV2(AlertType::info, QStringLiteral("after the dialog"));
        // The overlay raises its cards on the turn after the dialog opened: wait for that.
        const auto cardsOnTop = [&] {
            for (QWidget* card : overlay.openCards()) {
                QWidget* hit = window.childAt(card->mapTo(&window, card->rect().center()));
                if (!hit || (hit != card && !card->isAncestorOf(hit))) return false;
            }
            return true;
        };
        QCOMPARE(overlay.openCards().size(), 2);
        QTRY_VERIFY(cardsOnTop());
        nav.back();
    }
};

KEMORA_TEST_MAIN(TestToasts)
}  // namespace tst_toasts
#include "tst_toasts.moc"
