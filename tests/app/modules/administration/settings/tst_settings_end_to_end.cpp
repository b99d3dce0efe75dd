// End to end on the stand-in server in the program's own window: the administrator signs in, opens
// the settings in the shell, turns "Enable GST" on, renames the business and saves; the profile
// arrives at the server, and after a restart (the stored settings read again) GST is still on.
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/drop_downs.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

namespace tst_settings_end_to_end {

using namespace kemora;
using namespace kemora::test;

class TestSettingsEndToEnd : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // What the stand-in kept of the last profile update.
    QJsonObject lastUpdate(const QString& token) {
        QNetworkAccessManager net;
        const QString api = m_standin.base().endsWith(QLatin1String("/api/v1"))
                                ? m_standin.base()
                                : m_standin.base() + QStringLiteral("/api/v1");
        QNetworkRequest request(QUrl(api + QStringLiteral("/standin/settings/last-update")));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply = net.get(request);
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished() && !done.wait(10000)) return {};
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void gstAndBusinessName() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<layout::LayoutView*>();
        // The preferences in a folder of this test, opened and read as the program does at start.
        TempEnv env;
        SharedPref::close();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        installation::setApiBaseUrl(m_standin.base());
        QVERIFY(SharedPref::init());
        auto closePrefs = qScopeGuard([] { SharedPref::close(); });
        QVERIFY(SettingsHelper::init());
        shell->navigator()->push(QStringLiteral("/settings"));

        // "Enable GST", clicked.
        administration_kit::TooggleSwichCardV2* gst = nullptr;
        QTRY_VERIFY((gst = test::shown<administration_kit::TooggleSwichCardV2>(window, QStringLiteral("Enable GST"))));
        const bool before = gst->value();
        QVERIFY(!before);
        SwitchControl* toggle = nullptr;
        QTRY_VERIFY((toggle = gst->findChild<SwitchControl*>()) && toggle->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(gst->value());
        QTRY_VERIFY2(toasts.messages().contains(SettingsPageController::savedText()),
                     qPrintable(toasts.messages().join('|')));

        // "Company": rename and save.
        auto* menu = test::shown<QListWidget>(window, QStringLiteral("settingsMenu"));
        QVERIFY(menu);
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(1)).center());
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = test::shown<QLineEdit>(window, QStringLiteral("businessName"))));
        QVERIFY(!name->text().isEmpty());  // filled from the session
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Renamed Traders"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/settings_e2e_company_1366x768.png")));
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Updated, Please restart the app")),
                                  qPrintable(toasts.messages().join('|')), 20000);
        const QJsonObject kept = lastUpdate(prog.f.state->token.value());
        QCOMPARE(kept.value("count").toInt(), 1);
        QCOMPARE(kept.value("data").toObject().value("name").toString(), QStringLiteral("Renamed Traders"));
        QCOMPARE(kept.value("data").toObject().value("folder").toString(), QStringLiteral("logos"));

        // A restart: the preferences store opened again and the settings read back.
        SharedPref::close();
        QVERIFY(SharedPref::init());
        prog.f.state->settingsModel.set(SettingsModel());
        QVERIFY(SettingsHelper::init());
        const SettingsModel& doc = prog.f.state->settingsModel.value();
        QVERIFY(doc.tax && doc.tax->isGstEnable.value_or(false));
    }
};

KEMORA_TEST_MAIN(TestSettingsEndToEnd)
}  // namespace tst_settings_end_to_end
#include "tst_settings_end_to_end.moc"
