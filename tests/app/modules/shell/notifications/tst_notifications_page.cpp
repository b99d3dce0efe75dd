// The notifications page: its test buttons by layout and test mode, and what each one does.
#include "tests/support/auth_fixture.h"

#include "app/helpers/notification_helper.h"
#include "app/modules/shell/notifications/views/notifications_view.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>

namespace tst_notifications_page {

using namespace kemora;
using namespace kemora::test;

struct RecordingNotifier : DesktopNotifier {
    bool setUp(const QString&) override { return true; }
    bool isAllowed() const override { return true; }
    void requestPermission() override {}
    void show(const QString&, const QString& title, const QString& body) override { shown << title + '|' + body; }
    QStringList shown;
};

QStringList testButtons(QWidget* page) {
    QStringList names;
    for (auto* b : page->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(QLatin1String("test")) || b->objectName() == QLatin1String("urlLauncher"))
            names << b->objectName();
    return names;
}

class TestNotificationsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsFollowLayoutAndTestMode_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("stepper");
        const QStringList toasts{"testSnackInfo", "testSnackWarning", "testSnackError", "testSnackSuccess"};
        QTest::newRow("large, test mode")
            << QSize(1366, 768) << true << (QStringList{"testNotification", "testSnackLoading"} + toasts) << true;
        QTest::newRow("768 is large") << QSize(768, 700) << true
                                      << (QStringList{"testNotification", "testSnackLoading"} + toasts) << true;
        QTest::newRow("small, test mode")
            << QSize(767, 800) << true << (QStringList{"testNotification"} + toasts + QStringList{"urlLauncher"})
            << false;
        QTest::newRow("large, no test mode") << QSize(1366, 768) << false << QStringList{} << true;
        QTest::newRow("small, no test mode") << QSize(400, 800) << false << QStringList{} << false;
    }
    void buttonsFollowLayoutAndTestMode() {
        QFETCH(QSize, size);
        QFETCH(bool, testMode);
        QFETCH(QStringList, buttons);
        QFETCH(bool, stepper);
        AuthFixture f(size);
        f.state->isTestMode.set(testMode);
        f.window->show();
        auto opening = f.nav->pushNamed(QStringLiteral("/notifications"));
        Q_UNUSED(opening);
        QVERIFY(waitUntil(
            [&] { return f.nav->currentWidget() && f.nav->currentWidget()->findChild<QWidget*>("notificationList"); }));
        QWidget* page = f.nav->currentWidget();
        QTRY_COMPARE(testButtons(page), buttons);
        QCOMPARE(page->findChild<QWidget*>("stageStepper") != nullptr, stepper);
        const QString name = QStringLiteral("/notifications_%1x%2%3.png")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(testMode ? "_test" : "");
        QVERIFY(grabSettled(f.window.get()).save(screenshotDir() + name));
    }

    void buttonsShowTheirToastsAndNotification() {
        AuthFixture f;
        RecordingNotifier notifier;
        setDesktopNotifier(&notifier);
        f.state->isTestMode.set(true);
        f.window->show();
        auto opening = f.nav->pushNamed(QStringLiteral("/notifications"));
        Q_UNUSED(opening);
        QVERIFY(waitUntil(
            [&] { return f.nav->currentWidget() && f.nav->currentWidget()->findChild<QWidget*>("testSnackLoading"); }));
        QWidget* page = f.nav->currentWidget();
        const QStringList order{"testNotification", "testSnackLoading", "testSnackInfo",
                                "testSnackWarning", "testSnackError",   "testSnackSuccess"};
        for (const QString& n : order) QTest::mouseClick(page->findChild<QAbstractButton*>(n), Qt::LeftButton);
        setDesktopNotifier(nullptr);
        QCOMPARE(notifier.shown, QStringList{"Move On!|Welcome Kemora"});
        QCOMPARE(f.toasts.messages(), (QStringList{"Work in progress", "Welcome To Kemora", "Welcome To Kemora",
                                                   "Welcome To Kemora", "Welcome To Kemora"}));
        QList<AlertType> kinds;
        for (const Toast& t : f.toasts.toasts) kinds << t.type;
        QCOMPARE(kinds, (QList<AlertType>{AlertType::loading, AlertType::info, AlertType::warning, AlertType::error,
                                          AlertType::success}));
    }
};

KEMORA_TEST_MAIN(TestNotificationsPage)
}  // namespace tst_notifications_page
#include "tst_notifications_page.moc"
