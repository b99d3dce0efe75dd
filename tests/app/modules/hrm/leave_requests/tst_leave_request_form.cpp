// The leave requests page in the program's window: "Search" opens "New Leave Request", "Send" sends
// nothing, and the date survives reopening.
#include "app/modules/hrm/leave_requests/controllers/leave_requests_controller.h"
#include "tests/app/modules/hrm/kit/myportal_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

namespace tst_leave_request_form {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::myportal;

// Runs on the portal fixture without scripting an answer, since the page is expected to send
// nothing. The single test carries one dialog through opening, sending, typing, closing and
// reopening, so its steps depend on their order.
class TestLeaveRequestForm : public test::myportal::MyportalTest {
    Q_OBJECT

private Q_SLOTS:
    // "Search" opens "New Leave Request"; "Send" sends nothing; the date survives reopening.
    void leaveRequests() {
        m_f->window->resize(1366, 768);
        // The window system may apply a resize later, so the test waits for the width before the
        // page is built for it.
        QTRY_COMPARE(m_f->window->width(), 1366);
        // The result is kept but not awaited; the wait for the "leaveSearch" button below tells
        // that the page is there.
        auto open = m_f->nav->pushNamed(QStringLiteral("/leave-requests"));
        Q_UNUSED(open);
        QTRY_VERIFY(m_f->window->findChild<QAbstractButton*>(QStringLiteral("leaveSearch")));
        // Looked up, not created, so this must come after the page has opened.
        auto* c = Registry::instance().find<LeaveRequestsController>();
        QVERIFY(c);
        // Several buttons may carry this name, so hidden ones are passed over. With none visible
        // nothing is clicked, and the wait for the dialog after the call fails.
        const auto search = [&] {
            for (auto* b : m_f->window->findChildren<QAbstractButton*>(QStringLiteral("leaveSearch")))
                if (b->isVisible()) b->click();
        };
        search();
        QTRY_VERIFY(m_f->nav->isDialogOnTop());
        QWidget* dialog = m_f->nav->currentWidget();
        QVERIFY(shownTexts(dialog).contains(QStringLiteral("New Leave Request")));
        // Emptied so that a message found below can only come from "Send".
        m_f->toasts.clear();
        dialog->findChild<QAbstractButton*>(QStringLiteral("leaveSend"))->click();
        QCoreApplication::processEvents();
        QVERIFY(m_f->nav->isDialogOnTop());
        QVERIFY(m_f->toasts.messages().isEmpty());
        // Nothing has been recorded since the fixture was built, so this covers opening the page
        // as well as "Send".
        QVERIFY(m_f->server.requests.isEmpty());
        auto* date = dialog->findChild<CustomInputDateFormField*>(QStringLiteral("leaveDate"));
        QVERIFY(date);
        QLineEdit* dateLine = date->findChild<QLineEdit*>();
        dateLine->setFocus();
        // Typed key by key, as a user would, so the field's own input handling runs; the check
        // below shows the text reaching the controller.
        QTest::keyClicks(dateLine, QStringLiteral("12-03-2026"));
        QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(QStringLiteral("leaveComments")), QStringLiteral("Family"));
        QCOMPARE(c->leaveDateText.text.value(), QStringLiteral("12-03-2026"));
        save(m_f->window.get(), QStringLiteral("leave_request_1366x768"));
        m_f->nav->back();
        QTRY_VERIFY(!m_f->nav->isDialogOnTop());
        search();
        QTRY_VERIFY(m_f->nav->isDialogOnTop());
        // Fetched again, because the earlier pointer belongs to the dialog that was closed.
        dialog = m_f->nav->currentWidget();
        QCOMPARE(
            dialog->findChild<CustomInputDateFormField*>(QStringLiteral("leaveDate"))->findChild<QLineEdit*>()->text(),
            QStringLiteral("12-03-2026"));
        // The date came back because the controller holds it; the comment "Family" did not, so the
        // field starts empty each time the dialog opens.
        QCOMPARE(dialog->findChild<QPlainTextEdit*>(QStringLiteral("leaveComments"))->toPlainText(), QString());
        m_f->nav->back();
    }
};

KEMORA_TEST_MAIN(TestLeaveRequestForm)
}  // namespace tst_leave_request_form

#include "tst_leave_request_form.moc"
