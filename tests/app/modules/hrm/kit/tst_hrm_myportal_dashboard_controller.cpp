// The portal's punch: the controller posts it, then shows the dialog that fits the outcome over a
// real navigator (the answer comes from the loopback server). The dialogs are grabbed to PNG at a
// large and a small window size.
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/auth_widgets.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm_myportal_dashboard_controller {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {
// Designated initializers must follow the order in which the struct declares its fields. The
// values do not steer the outcome, since the server gives its fallback answer to whatever is
// posted.
const MyPortalServices::Punch kPunch{.action = "Punch In", .qrCode = "loc-1-code", .image = "hrm_attendance/p.png"};

// Empty and hidden labels are skipped, so a dialog without a server message yields a shorter list.
// The order is that of the object tree, and the test compares whole lists, so moving a label in
// the tree can break it.
QStringList labelTexts(const QWidget* root) {
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty()) out << l->text();
    return out;
}
}  // namespace

// One test function runs once per data row, each time in a newly opened window. A row sets the
// window width and the server's answer; the punch is then posted, and the dialog on top is checked
// for texts, picture, icon and width before its button closes it.
class TestHrmMyportalDashboardController : public QObject {
    Q_OBJECT

    RouteTable m_table{{}};
    // Declared before the window that is given its address, so it is destroyed after it.
    test::HostWindow m_window;

private Q_SLOTS:
    // A failed check here makes Qt Test skip the test function for that row, so it does not run
    // without a window.
    void init() { QVERIFY(m_window.open(QStringLiteral("portal"), QSize(1366, 768), &m_table)); }
    void cleanup() { m_window.close(); }

    void punchShowsItsDialog_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("button");
        // Both answers travel with HTTP 200: "success" in the body decides between them, not the
        // status.
        const QByteArray punched = R"({"success":true,"response":"Punched In at 09:02"})";
        const QByteArray refused = R"({"success":false,"response":"Invalid QR Code"})";
        // The wide dialog shows fixed texts, while the small one has the server's "Punched In at
        // 09:02" as its title.
        QTest::newRow("large, punched")
            << 1366 << 200 << punched << true
            << QStringList{"Successfully Check In", "You Have Successfully Check out of your present Have a nice day"}
            << "OK";
        QTest::newRow("small, punched")
            << 420 << 200 << punched << true
            << QStringList{"Punched In at 09:02", "You Have Successfully Made a Check of Your Present. Have A Nice Day"}
            << "OK";
        QTest::newRow("large, refused") << 1366 << 200 << refused << false
                                        << QStringList{"Oops! Something Went Wrong", "Please try again later.",
                                                       "Invalid QR Code"}
                                        << "Retry";
        QTest::newRow("small, refused") << 420 << 200 << refused << false
                                        << QStringList{"Punch Failed", "Please try again later.", "Invalid QR Code"}
                                        << "Retry";
        // A 502 with plain text carries no message from the service, so no third text is expected
        // after the two fixed ones.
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
        // Sized before the punch, so the dialog opens at the row's width; 1366 and 420 lie on
        // either side of the 768 used in the checks below.
        m_window.host()->resize(width, 768);
        Fixture fx;
        // The fallback answers whatever path is called, which is why the path is checked
        // separately after the punch.
        fx.server.setFallback(
            test::ScriptedAnswer::raw(body, status, status == 200 ? "application/json" : "text/plain"));
        HrmMyportalDashboardController controller;
        // Wired before the post, so that the dialogs are in place when the answer arrives.
        hrm_kit::wirePortalDashboard(&controller);
        // The task ends with the dialog still open, so the checks below can look at it without
        // waiting.
        QCOMPARE(test::await(controller.postPunch(kPunch)), made);
        QCOMPARE(controller.isLoading.value(), false);
        // Exactly one request, also in the 502 row: a failed punch is not sent again by itself.
        QCOMPARE(fx.server.requests.size(), 1);
        QCOMPARE(fx.server.requests.first().rawPath, QByteArray("/api/v1/hrm/attendance/verify/qrcode"));

        QVERIFY(m_window.nav()->isDialogOnTop());
        QWidget* dialog = m_window.nav()->currentWidget();
        // Lets posted events, such as pending layout work, run before the labels and sizes are
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(labelTexts(dialog), texts);
        // Its own picture; the wide failure's "Retry" carries the refresh icon.
        auto* picture = dialog->findChild<SvgPicture*>(QStringLiteral("punchPicture"));
        QVERIFY(picture);
        // The picture depends on the outcome alone, not on the width.
        QCOMPARE(picture->asset(), made ? QStringLiteral("assets/svg/success_checkin.svg")
                                        : QStringLiteral("assets/svg/qr_error_state.svg"));
        // True means no icon is expected. Of the five rows only the refused one at 1366 gives
        // false: not made, and 1366 is not below 768.
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("punchDialogButton"))->icon().isNull(),
                 made || width < 768);
        // At 1366 the dialog takes 0.4 of the width, 546.4 rounded to 546; at 420 it takes 0.9,
        // which is 378.
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("punchDialog"))->width(),
                 qRound(width * (width < 768 ? 0.9 : 0.4)));

        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        // The row's name becomes part of the file name: "small, no answer" turns into
        // "small_no_answer", saved as "punch_dialog_small_no_answer.png". Rows therefore need
        // distinct names, or one picture overwrites another.
        QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
        QVERIFY(m_window.host()->grab().save(dir + QStringLiteral("/punch_dialog_") + name.replace(' ', '_') + ".png"));

        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("punchDialogButton"));
        QVERIFY(close);
        QCOMPARE(close->text(), button);
        close->click();
        // Both "OK" and "Retry" close the dialog within the click itself, as there is no wait
        // here.
        QVERIFY(!m_window.nav()->isDialogOnTop());
    }
};

KEMORA_TEST_MAIN(TestHrmMyportalDashboardController)
}  // namespace tst_hrm_myportal_dashboard_controller
#include "tst_hrm_myportal_dashboard_controller.moc"
