// The portal's punch: the controller posts it, then shows the dialog that fits the outcome over a
// real navigator (the answer comes from the loopback server). The dialogs are grabbed to PNG at a
// large and a small window size.
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/navigator.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm_myportal_dashboard_controller {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {
// The request body as ready-made JSON text, handed to `postPunch` as it is.
const QString kPunch = R"({"action":"Punch In","qrCode":"loc-1-code","image":"hrm_attendance/p.png"})";

// Gives the shown, non-empty texts in object tree order. The rows below list their texts in that
// same order, as the comparison covers position and count.
QStringList labelTexts(const QWidget* root) {
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty()) out << l->text();
    return out;
}
}  // namespace

// Each data row gets a new host widget and navigator. The controller is given neither: it shows
// its dialog through the navigator registered as the current instance, and the test then reads the
// dialog from that same navigator.
class TestHrmMyportalDashboardController : public QObject {
    Q_OBJECT

    RouteTable m_table{{}};
    // Declared before the navigator, which holds a plain pointer to it, so that destruction in
    // reverse order also removes the navigator first.
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Navigator> m_nav;

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<QWidget>();
        m_host->show();
        m_nav = std::make_unique<Navigator>(m_host.get(), &m_table);
        // A page lies under the dialog, so the navigator still has something to show once the
        // dialog is closed.
        m_nav->push([] { return new QLabel(QStringLiteral("portal")); });
        // Without this the controller would not find this test's navigator, as `postPunch` takes
        // only the body.
        Navigator::setInstance(m_nav.get());
    }
    void cleanup() {
        // The registered pointer is cleared first, so it does not dangle once the navigator is
        // gone; then the navigator goes before the host it was built on.
        Navigator::setInstance(nullptr);
        m_nav.reset();
        m_host.reset();
    }

    // The rows cross two widths with a punch made and a punch refused, and add a small window
    // whose server fails outright.
    void punchShowsItsDialog_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("button");
        // The status is 200 in both cases, so the "success" field alone separates them.
        const QByteArray punched = R"({"success":true,"response":"Punched In at 09:02"})";
        const QByteArray refused = R"({"success":false,"response":"Invalid QR Code"})";
        QTest::newRow("large, punched")
            << 1366 << 200 << punched << true
            << QStringList{"Successfully Check In", "You Have Successfully Check out of your present Have a nice day"}
            << "OK";
        // In the small window the title is the server's own message; the wide one above shows a
        // fixed title instead.
        QTest::newRow("small, punched")
            << 420 << 200 << punched << true
            << QStringList{"Punched In at 09:02", "You Have Successfully Made a Check of Your Present. Have A Nice Day"}
            << "OK";
        // The wide refusal has two texts, the fixed title and the server's reason. The small one
        // below has "Please try again later." between them.
        QTest::newRow("large, refused") << 1366 << 200 << refused << false
                                        << QStringList{"Oops! Something Went Wrong", "Invalid QR Code"} << "Retry";
        QTest::newRow("small, refused") << 420 << 200 << refused << false
                                        << QStringList{"Punch Failed", "Please try again later.", "Invalid QR Code"}
                                        << "Retry";
        // The body is not JSON and the status is 502, so there is no reason to show and just the
        // fixed texts remain.
        QTest::newRow("small, no answer") << 420 << 502 << QByteArray("Bad gateway") << false
                                          << QStringList{"Punch Failed", "Please try again later."} << "Retry";
    }
    void punchShowsItsDialog() {
        QFETCH(int, width);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, made);
        QFETCH(QStringList, texts);
        QFETCH(QString, button);
        // Done before the punch, so the dialog is built for the row's width and not for the size
        // the host got in `init`.
        m_host->resize(width, 768);
        Fixture fx;
        // The content type follows the status, so the 502 row looks like a gateway's plain text
        // error and not like an answer of the service.
        fx.server.setFallback(
            test::ScriptedAnswer::raw(body, status, status == 200 ? "application/json" : "text/plain"));
        HrmMyportalDashboardController controller;
        // Waits for the whole exchange. The result must be false for a refusal and for a failed
        // request alike, and the dialog stays open after the task ends.
        QCOMPARE(test::await(controller.postPunch(kPunch)), made);
        // The loading flag must be down again after failures too, not just after a punch that was
        // made.
        QCOMPARE(controller.isLoading.value(), false);
        QCOMPARE(fx.server.requests.size(), 1);
        // The fallback would answer a wrong address just as well, so the path needs its own check.
        QCOMPARE(fx.server.requests.first().rawPath, QByteArray("/api/v1/hrm/attendance/verify/qrcode"));

        QVERIFY(m_nav->isDialogOnTop());
        QWidget* dialog = m_nav->currentWidget();
        // Pending events are handled first, so the labels are read in their final state.
        QCoreApplication::processEvents();
        QCOMPARE(labelTexts(dialog), texts);

        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        // `mkpath` also succeeds when the folder already exists, so rows and runs can share it.
        QDir().mkpath(dir);
        // Comma and space become one underscore, and the remaining spaces are replaced when
        // saving: "large, punched" gives "punch_dialog_large_punched.png".
        QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
        QVERIFY(m_host->grab().save(dir + QStringLiteral("/punch_dialog_") + name.replace(' ', '_') + ".png"));

        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("punchDialogButton"));
        QVERIFY(close);
        QCOMPARE(close->text(), button);
        // The click closes the dialog at once, whichever text the button carries; the check after
        // it does not wait.
        close->click();
        QVERIFY(!m_nav->isDialogOnTop());
    }
};

KEMORA_TEST_MAIN(TestHrmMyportalDashboardController)
}  // namespace tst_hrm_myportal_dashboard_controller
#include "tst_hrm_myportal_dashboard_controller.moc"
