// The repair desk's follow-up dialogs over the real navigator and the loopback server: the call-log
// panel (title, edited values, refusal, saving), the status dialog (permission, close callback) and
// the servicer dialog (closes on a click outside).
#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_call_logs_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_repair_dialogs {

using kemora::repairs_kit::changeStaffAssign;
using kemora::repairs_kit::changeStatusDialog;
using kemora::repairs_kit::showAddCallLogDialog;
using namespace kemora;

namespace {

// The number, status and customer name are the values the dialogs are expected to show, so
// changing one here means changing the assertions too.
JobSheetModel sheet() {
    JobSheetModel j;
    j.id = QStringLiteral("js1");
    j.jobSheetNo = QStringLiteral("JS-12");
    j.status = QStringLiteral("Received");
    AccountModel customer;
    customer.id = QStringLiteral("c1");
    customer.name = QStringLiteral("Asha Menon");
    j.customer = customer;
    return j;
}

// Searches all descendants and wants the whole text to match. "Edit Follow Up Log #" therefore
// also proves that nothing follows the sign.
bool hasLabel(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text) return true;
    return false;
}

}  // namespace

// Each test opens a dialog through its public function, fetches the controller that the dialog
// registered, and then acts through the widgets or awaits the controller's handler. The results
// are read from the toasts, the requests recorded by the server, the registry and the close
// callbacks.
class TestRepairDialogs : public QObject {
    Q_OBJECT
    test::HostWindow m_window;
    std::unique_ptr<test::TestServer> m_server;
    test::ToastRecorder* m_toasts = nullptr;
    // Set again in each init(), after the registry was emptied. It is not deleted by this class.
    UserstateController* m_session = nullptr;

    QWidget* top() const { return m_window.nav()->currentWidget(); }
    template <class W = QWidget>
    W* inTop(const QString& name) const {
        return top() ? top()->findChild<W*>(name) : nullptr;
    }
    // Replaces the whole user. The admin flag is off so that the listed permissions alone decide
    // what is allowed.
    void grantOnly(QStringList permissions) {
        UserModel u;
        u.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        u.role = role;
        m_session->user.set(u);
    }

private Q_SLOTS:
    // The order matters: the registry is emptied before the session is put into it, the clock is
    // fixed before a dialog can read it, and the server runs before its address is written to the
    // settings.
    void init() {
        Registry::instance().reset();
        // Friday, 1 March 2024, 10:15. The expected dates and times below depend on this moment.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 3, 1), QTime(10, 15)); });
        m_toasts = new test::ToastRecorder;
        m_server = std::make_unique<test::TestServer>();
        installation::reset();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        m_session = Registry::instance().put<UserstateController>();
        // Tests start without any permission; one that needs a permission grants it itself.
        grantOnly({});
        QVERIFY(m_window.open(QStringLiteral("Job sheet")));
    }
    // The window closes while registry and server still exist. Settings and clock are global, so
    // they are put back for the tests that follow.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        m_server.reset();
        installation::reset();
        timing::setNowOverride({});
        delete m_toasts;
    }

    void callLogPanelTitleAndValues() {
        showAddCallLogDialog(sheet());
        QCoreApplication::processEvents();
        QVERIFY(m_window.nav()->isDialogOnTop());
        QVERIFY(hasLabel(top(), QStringLiteral("Add Follow Up Log #JS-12")));
        // The panel registers its controller on opening, so it can be found only after
        // showAddCallLogDialog.
        auto* c = Registry::instance().find<RepairCallLogsController>();
        QCOMPARE(c->customerController.text.value(), QStringLiteral("Asha Menon"));
        // A new controller starts at the present moment.
        QCOMPARE(c->dateController.text.value(), QStringLiteral("01-03-2024"));
        QCOMPARE(c->timeController.text.value(), QStringLiteral("10:15"));
        QVERIFY(top()->grab().save(
            QDir(test::screenshotDir()).filePath(QStringLiteral("helpers_call_log_panel_1366.png"))));
        // "Cancel" closes the panel and removes the controller.
        CancelButton* cancel = nullptr;
        // Found by its title, as the button is not looked up by an object name here.
        for (CancelButton* b : top()->findChildren<CancelButton*>())
            if (b->options().title == QStringLiteral("Cancel")) cancel = b;
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(!m_window.nav()->isDialogOnTop());
        // The removal matters for the second half: the next opening gets a new controller and
        // carries nothing over from this one.
        QVERIFY(!Registry::instance().isRegistered<RepairCallLogsController>());
        CrmFollowUpLogModel log;
        log.id = QStringLiteral("l1");
        // Differs from the fixed clock in both date and time, so values taken from the present
        // moment would be noticed.
        log.date = QDateTime(QDate(2024, 2, 29), QTime(18, 5));
        log.outcome = QStringLiteral("Busy");
        log.direction = QStringLiteral("Outgoing");
        log.description = QStringLiteral("Call back later");
        JobSheetModel without = sheet();
        // Without a number the title must end after the sign, with no placeholder.
        without.jobSheetNo.reset();
        // Passing a log is what switches the panel to editing: the title, the fields and isEdit
        // all follow from it.
        showAddCallLogDialog(without, log);
        QCoreApplication::processEvents();
        QVERIFY(hasLabel(top(), QStringLiteral("Edit Follow Up Log #")));
        // Fetched again, because the earlier pointer belonged to the controller that was removed.
        c = Registry::instance().find<RepairCallLogsController>();
        QCOMPARE(c->dateController.text.value(), QStringLiteral("29-02-2024"));
        QCOMPARE(c->timeController.text.value(), QStringLiteral("18:05"));
        QCOMPARE(c->outcome.value(), QStringLiteral("Busy"));
        QCOMPARE(c->direction.value(), QStringLiteral("Outgoing"));
        QVERIFY(c->isEdit.value());
    }

    void savingACallLog() {
        // The answer has to be in place before the handler sends its request.
        m_server->on(QStringLiteral("/api/v1/crm/followups/logs/create"),
                     test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // The opener hears of a saved log (the job sheet's screen reloads its follow-up logs), once.
        int saved = 0;
        // Recorded inside the callback, since afterwards the dialog is closed in either order. It
        // proves that the panel closes before the opener is told.
        bool closedFirst = false;
        showAddCallLogDialog(sheet(), std::nullopt, [&] {
            ++saved;
            closedFirst = !m_window.nav()->isDialogOnTop();
        });
        QCoreApplication::processEvents();
        auto* c = Registry::instance().find<RepairCallLogsController>();
        // No outcome: refused, the panel stays.
        QVERIFY(!test::await(c->saveHandler()));
        // Date and time are already filled in from the clock, so the unset outcome is what causes
        // this refusal.
        QCOMPARE(saved, 0);
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Select Date, Time, Call Type and Call Outcome"));
        QVERIFY(m_window.nav()->isDialogOnTop());
        // The refusal happens before anything is sent.
        QVERIFY(m_server->requests.isEmpty());
        c->outcome.set(QStringLiteral("Answered"));
        c->descriptionController.setText(QStringLiteral("Ready on Friday"));
        // await runs the handler to its end, so the closing, the callback and the toast can be
        // checked right after it.
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(saved, 1);
        QVERIFY(closedFirst);
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Call Log Added Successfully"));
        const QList<test::RecordedRequest> sent =
            m_server->requestsTo(QStringLiteral("/api/v1/crm/followups/logs/create"));
        // One save makes one request. The check also guards the access to sent[0] below.
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent[0].json().toObject();
        QCOMPARE(body["refType"].toString(), QStringLiteral("JobSheet"));
        QCOMPARE(body["refId"].toString(), QStringLiteral("js1"));
        QCOMPARE(body["type"].toString(), QStringLiteral("call"));
        QCOMPARE(body["outcome"].toString(), QStringLiteral("Answered"));
        // The test never sets a direction; "Incoming" is the controller's default.
        QCOMPARE(body["direction"].toString(), QStringLiteral("Incoming"));
        // Converted to local time before comparing, so the test does not depend on the machine's
        // time zone or on the offset used in the body.
        QCOMPARE(QDateTime::fromString(body["date"].toString(), Qt::ISODateWithMs).toLocalTime(),
                 QDateTime(QDate(2024, 3, 1), QTime(10, 15)));
        // Stays registered with a cleared form: the next opening starts without date and time.
        QVERIFY(Registry::instance().isRegistered<RepairCallLogsController>());
        showAddCallLogDialog(sheet());
        QCoreApplication::processEvents();
        // Unlike Cancel, which removes the controller, saving keeps it. The second opening
        // therefore reuses the cleared form and does not fill in the present moment.
        QVERIFY(Registry::instance().find<RepairCallLogsController>()->dateController.text.value().isEmpty());
    }

    void statusDialogNeedsThePermissionAndReportsItsClose() {
        // Registered before the dialog opens, so the dialog finds a status list without asking the
        // server.
        auto* statuses = Registry::instance().put<RepairStatusController>();
        RepairStatusModel received, repaired;
        received.name = QStringLiteral("Received");
        repaired.name = QStringLiteral("Repaired");
        statuses->repairStatusList.assign({received, repaired});
        int closes = 0;
        // No permission was granted in init(), and the dialog opens all the same: the permission
        // is checked on saving.
        changeStatusDialog(sheet(), [&] { ++closes; });
        QCoreApplication::processEvents();
        QVERIFY(inTop(QStringLiteral("changeStatusDialog")));
        auto* c = Registry::instance().find<JobsheetActionsController>();
        // Starts with the job sheet's present status.
        QCOMPARE(c->statusController.text.value(), QStringLiteral("Received"));
        QVERIFY(!test::await(c->changeStatusHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("You Are Not Authorized For This"));
        // The refused change never reaches the server.
        QVERIFY(m_server->requests.isEmpty());
        // A click outside does nothing; Cancel closes, reports the close once and removes the controller.
        QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(m_window.nav()->isDialogOnTop());
        QVERIFY(
            top()->grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("helpers_change_status_1366.png"))));
        inTop<QAbstractButton>(QStringLiteral("cancelButton"))->click();
        // Waits, because the callback may run only after click() has returned.
        QTRY_COMPARE(closes, 1);
        QVERIFY(!Registry::instance().isRegistered<JobsheetActionsController>());
    }

    void statusChangeIsSentAndClosesTheDialog() {
        // Replaces the empty list from init(). The text must match the permission the handler
        // looks for.
        grantOnly({QStringLiteral("JobSheet Status Update")});
        // The path ends with the id of the job sheet, js1, while the id of the log entry travels
        // in the body.
        m_server->on(QStringLiteral("/api/v1/repair/jobsheet/status/update/js1"),
                     test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // An existing entry is handed in for editing. Its status differs from the sheet's
        // "Received", so the body shows which of the two was used.
        job_sheet_model::RepairLogModel entry;
        entry.id = QStringLiteral("log7");
        entry.type = QStringLiteral("StatusChangeLog");
        entry.status = QStringLiteral("Repaired");
        entry.description = QStringLiteral("Screen replaced");
        int closes = 0;
        changeStatusDialog(
            sheet(), [&] { ++closes; }, entry);
        QCoreApplication::processEvents();
        auto* c = Registry::instance().find<JobsheetActionsController>();
        // The note field is filled from the entry's description, and no test code writes to it.
        QCOMPARE(c->noteController.text.value(), QStringLiteral("Screen replaced"));
        QVERIFY(test::await(c->changeStatusHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Status Changed"));
        QTRY_COMPARE(closes, 1);
        const QJsonObject body = m_server->requests.last().json().toObject();
        // The whole object is compared, so an additional key would fail too. The _id is that of
        // the log entry, log7, and the description is sent as "comment".
        QCOMPARE(body, (QJsonObject{{"_id", "log7"}, {"status", "Repaired"}, {"comment", "Screen replaced"}}));
    }

    void servicerDialogClosesOnAClickOutside() {
        int closes = 0;
        changeStaffAssign(sheet(), [&] { ++closes; });
        QCoreApplication::processEvents();
        QVERIFY(inTop(QStringLiteral("changeServicerDialog")));
        // The point lies in the corner of the top widget, beside the dialog's box. The same click
        // leaves the status dialog open, so the two dialogs must not share this setting.
        QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!m_window.nav()->isDialogOnTop());
        // A click outside must report the close just like a button does, and only once.
        QTRY_COMPARE(closes, 1);
    }
};

KEMORA_TEST_MAIN(TestRepairDialogs)
}  // namespace tst_repair_dialogs
#include "tst_repair_dialogs.moc"
