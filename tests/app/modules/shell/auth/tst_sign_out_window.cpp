// Signing out in the program's window, signed in on the stand-in: "Logout", then "No" or "Yes" to
// "Do you want to save this account?". The saved account stays listed, no longer the default (its
// key kept only on "Yes"), nothing is sent once the session is gone, and no error is told for a
// sign-out that worked.
#include "app/data/api/base_api.h"
#include "app/platform/installation_settings.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/account_menu.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

namespace tst_sign_out_window {

using namespace kemora;
using namespace kemora::test;

class TestSignOutWindow : public QObject {
    Q_OBJECT

    StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void signOut_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void signOut() {
        QFETCH(bool, keep);
        ProgramAuthFixture f;
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        ToastRecorder toasts(true);
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        QWidget* account = nullptr;
        QTRY_VERIFY((account = test::shown<QWidget>(window, "accountButtonLarge")) != nullptr);
        const QString token = f.state->token.value();
        QVERIFY(!token.isEmpty());
        const QList<SessionModel> before = f.stored();
        QCOMPARE(before.size(), 1);

        QTest::mouseClick(account, Qt::LeftButton);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QAction* logout = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == u"Logout") logout = a;
        QVERIFY(logout);
        logout->trigger();
        menu->close();
        QWidget* answer = nullptr;
        QTRY_VERIFY((answer = test::shown<QWidget>(window, keep ? "logoutYes" : "logoutNo")) != nullptr);
        toasts.clear();
        // Every request the program starts from the answer on; a sign-out itself calls no service.
        QStringList started;
        ApiReq::setStartObserver([&started](const QByteArray& method, const QUrl& url) {
            started << QString::fromLatin1(method) + u' ' + url.path();
        });
        const auto unwatch = qScopeGuard([] { ApiReq::setStartObserver({}); });
        QTest::mouseClick(answer, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->names(), QStringList{QStringLiteral("/auth")}, 10000);
        QVERIFY(f.state->token.value().isEmpty());
        QCOMPARE(started, QStringList());
        QCOMPARE(toasts.messages(), QStringList());

        const QList<SessionModel> after = f.stored();
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.at(0).userId, before.at(0).userId);
        QCOMPARE(after.at(0).isDefault, std::optional<bool>(false));
        QCOMPARE(after.at(0).authKey.value_or(QStringLiteral("<absent>")),
                 keep ? before.at(0).authKey.value_or(QString()) : QString());
        QVERIFY(!before.at(0).authKey.value_or(QString()).isEmpty());
    }
};

KEMORA_TEST_MAIN(TestSignOutWindow)

}  // namespace tst_sign_out_window

#include "tst_sign_out_window.moc"
