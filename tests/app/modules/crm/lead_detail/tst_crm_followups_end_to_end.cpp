// End to end on the stand-in server in the program's own window: the administrator opens a lead
// from its card on the CRM board, adds a note with an attachment and a call log, and sees the note
// and the call after the lead reloads; the reminders list at 1366 × 768 and 600 × 900, its Excel
// export read back by exceljs.
#include "app/helpers/export/export_helper.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"
#include "app/platform/file_picker.h"
#include "app/platform/installation_settings.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/caught_exports.h"
#include "tests/support/file_write.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace tst_crm_followups_end_to_end {

using namespace kemora;
using namespace kemora::test;

namespace {

// Upper limit in milliseconds for one wait, not for a whole test: the QTRY macros poll and go on
// as soon as their condition holds, so a long limit costs time only when something fails.
constexpr int kWait = 20000;

// Stands in for the system file dialog, which a test can't operate. The coroutine finishes without
// suspending and answers with the preset path, whatever file types the caller asks for.
class OneFilePicker : public FilePicker {
public:
    QString path;
    QCoro::Task<std::optional<QString>> pickFile(QStringList) override { co_return path; }
};

}  // namespace

class TestCrmFollowupsEndToEnd : public QObject {
    Q_OBJECT
    test::StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // Drives the lead page through its widgets and checks the result twice: in the controller's
    // reloaded lead and on the visible page. The local objects are ordered so that the picker
    // outlives both the program and the guard that uninstalls it.
    void noteAndCallOnALead() {
        StandinAuthFixture f(m_standin.base());
        QTemporaryDir dir;
        OneFilePicker picker;
        picker.path = dir.filePath(QStringLiteral("quote.pdf"));
        QVERIFY(test::writeFile(picker.path, "%PDF-1.4 a quotation"));
        MyApp app;
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state, kWait);
        // A failed check inside a helper returns only from that helper, so the test has to ask for
        // the failure itself before using a window that never got signed in.
        if (QTest::currentTestFailed()) return;
        FilePicker::install(&picker);
        const auto restore = qScopeGuard([] { FilePicker::install(nullptr); });
        fire(app.navigator()->pushNamed(QStringLiteral("/crm-landing")));
        CrmLandingController* crm = nullptr;
        // The assignment sits inside the condition because the macro evaluates it again on every
        // poll; the pointer keeps the value from the poll that succeeded.
        QTRY_VERIFY_WITH_TIMEOUT((crm = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr,
                                 kWait);
        QTRY_VERIFY_WITH_TIMEOUT(crm->stages.size() == 4, kWait);
        QWidget* section = shown(window, QStringLiteral("crmSection1"));
        QVERIFY(section);
        click(section);
        BoardColumn* first = nullptr;
        // A column can be visible while its cards are still loading, so the wait also asks for at
        // least one row; index 0 is clicked below.
        QTRY_VERIFY_WITH_TIMEOUT(
            (first = shown<BoardColumn>(window, QStringLiteral("boardColumn"))) && first->model()->rowCount() > 0,
            kWait);
        const QRect card = first->list()->visualRect(first->model()->index(0));
        QTRY_VERIFY_WITH_TIMEOUT(first->list()->visualRect(first->model()->index(0)).isValid(), kWait);
        // The click goes to the viewport because visualRect() is in viewport coordinates and item
        // views take their mouse input there. The offset lands it inside the card: a card at (8,
        // 8) is clicked at (22, 22).
        QTest::mouseClick(first->list()->viewport(), Qt::LeftButton, {}, card.topLeft() + QPoint(14, 14));
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->currentName(), QString("/lead-detail"), kWait);
        LeadDetailController* c = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<LeadDetailController>()) != nullptr, kWait);
        // Waits for the lead itself, since the route and the controller can exist before its data.
        // The counts below are only a usable baseline once it has loaded; an id not yet set
        // compares as an empty string.
        QTRY_COMPARE_WITH_TIMEOUT(c->leadData.value().id.value_or(QString()), QString("ld-1"), kWait);
        const qsizetype notesBefore = c->leadData.value().notes.size();
        const qsizetype callsBefore = c->leadData.value().callLogs.size();
        // The note, with its file, from the Notes section's "New".
        c->selectedTab.set(1);
        QWidget* add = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((add = shown(window, QStringLiteral("newInSection"))) != nullptr, kWait);
        click(add);
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shown(window, QStringLiteral("noteDialog"))) != nullptr, kWait);
        auto* title = shown<CustomInputFormField>(dialog, QStringLiteral("noteTitleField"));
        QTest::keyClicks(title->lineEdit(), QStringLiteral("Quotation sent"));
        auto* text = shown<QPlainTextEdit>(dialog, QStringLiteral("noteDescriptionField"));
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Sent by mail with the price list"));
        // Attaching takes two steps: choosing the file, which the installed picker answers, and
        // then uploading it. The remove button marks the end of the upload, and saving waits for
        // it so that the note carries its attachment.
        click(shown(dialog, QStringLiteral("selectFile")));
        QWidget* upload = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((upload = shown(dialog, QStringLiteral("uploadFile"))) != nullptr, kWait);
        click(upload);
        QTRY_VERIFY_WITH_TIMEOUT(shown(dialog, QStringLiteral("removeAttachment")) != nullptr, kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/lead_detail_e2e_note_1366x768.png")));
        click(dialog->findChild<SaveButton*>());
        QTRY_VERIFY_WITH_TIMEOUT(!shown(window, QStringLiteral("noteDialog")), kWait);
        // Saved: the lead reloads and shows the note with its file.
        QTRY_COMPARE_WITH_TIMEOUT(c->leadData.value().notes.size(), notesBefore + 1, kWait);
        // Copied, so the checks don't depend on the controller's list staying unchanged. The
        // newest note is expected at the end of the list.
        const CrmNoteModel saved = c->leadData.value().notes.last();
        QCOMPARE(saved.title.value_or(QString()), QString("Quotation sent"));
        QCOMPARE(saved.attachments.size(), 1);
        bool shownOnPage = false;
        // The lambda runs afresh on each poll and searches the widgets again, because the reload
        // can replace those found earlier. Hidden labels don't count.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto* t : window->findChildren<CustomText*>(QStringLiteral("noteText")))
                    if (t->isVisible() && t->text() == QLatin1String("Sent by mail with the price list"))
                        shownOnPage = true;
                return shownOnPage;
            }(),
            kWait);
        // The call log from the Call section's "New": shown at once, without the refresh button.
        c->selectedTab.set(2);
        // The Notes and Call sections use the same object name for this button, so the tab has to
        // be switched before the lookup.
        QTRY_VERIFY_WITH_TIMEOUT((add = shown(window, QStringLiteral("newInSection"))) != nullptr, kWait);
        click(add);
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shown(window, QStringLiteral("callLogDialog"))) != nullptr, kWait);
        auto* outcome = shown<CustomDropDownList>(dialog, QStringLiteral("callLogOutcome"));
        QComboBox* combo = outcome->comboBox();
        const int answered = combo->findText(QStringLiteral("Answered"));
        combo->setCurrentIndex(answered);
        // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is emitted by hand to let handlers of a real choice run.
        Q_EMIT combo->activated(answered);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/lead_detail_e2e_call_1366x768.png")));
        click(dialog->findChild<SaveButton*>());
        QTRY_VERIFY_WITH_TIMEOUT(!shown(window, QStringLiteral("callLogDialog")), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(c->leadData.value().callLogs.size(), callsBefore + 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(shown(window, QStringLiteral("followupCard")) != nullptr, kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/lead_detail_e2e_calls_1366x768.png")));
    }

    // One size on each side of the 768 pixel width at which the test expects the layout to change:
    // 600 gives the small view, 1366 the large one.
    void remindersList_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("600x900") << QSize(600, 900);
    }
    void remindersList() {
        QFETCH(QSize, size);
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        window->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), size, kWait);
        fire(prog.nav->pushNamed(QStringLiteral("/reminders")));
        RemindersController* c = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<RemindersController>()) != nullptr, kWait);
        // Both halves are needed: isLoading can be false before the first request starts, and the
        // list can be filled while loading is still under way.
        QTRY_VERIFY_WITH_TIMEOUT(!c->reminders.isEmpty() && !c->isLoading.value(), kWait);
        const bool small = size.width() < 768;
        QTRY_VERIFY_WITH_TIMEOUT(
            shown(window, small ? QStringLiteral("RemindersSmallView") : QStringLiteral("RemindersLargeView")), kWait);
        if (small) {
            QTRY_VERIFY_WITH_TIMEOUT(shown(window, QStringLiteral("reminderCard")), kWait);
            QCOMPARE(shown<CustomText>(window, QStringLiteral("reminderCardTitle"))->text(),
                     QString("Call Meera about the quotation"));
        } else {
            ListGrid* list = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((list = shown<ListGrid>(window, QStringLiteral("RemindersTable"))) &&
                                         list->grid() && list->grid()->shown()->rowCount() == c->reminders.size(),
                                     kWait);
        }
        QVERIFY(grabSettled(window).save(screenshotDir() +
                                         QStringLiteral("/reminders_%1x%2.png").arg(size.width()).arg(size.height())));
        // The export is checked once, in the large view; the 600 pixel run ends with its
        // screenshot.
        if (small) return;
        test::TempEnv env;
        test::ExcelJsPeer excel;
        // A missing exceljs fails the test instead of skipping it, so the export can't go
        // unchecked unnoticed.
        if (!excel.available()) QFAIL(qPrintable(excel.error));
        QStringList opened;
        // Held until the test ends, so the export's path lands in the list instead of the file
        // being opened. The list is declared first and so outlives it.
        const auto restore = test::catchExports(opened);
        click(shown(window, QStringLiteral("exportExcel")));
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, kWait);
        QVERIFY(QFileInfo(opened.first()).fileName().endsWith(QStringLiteral("-Reports-Reminders.xlsx")));
        const QJsonArray sheet = excel.firstSheetRows(opened.first());
        QStringList titles;
        // Row 0 holds the column headings and row 1 the first reminder. Cells whose value isn't a
        // string come out as empty strings.
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QVERIFY2(titles.contains("Title") && titles.contains("Notify Before"), qPrintable(titles.join(',')));
        QStringList row;
        for (const QJsonValue& v : sheet.at(1).toArray()) row << v.toObject().value("value").toString();
        // contains() on a string list matches whole cells, so "Lead" must be a cell of its own,
        // and the notice time must be exported as the text "15.0 min", not as a bare number.
        QVERIFY2(row.contains("Call Meera about the quotation") && row.contains("15.0 min") && row.contains("Lead"),
                 qPrintable(row.join(',')));
    }
};

KEMORA_TEST_MAIN(TestCrmFollowupsEndToEnd)
}  // namespace tst_crm_followups_end_to_end
#include "tst_crm_followups_end_to_end.moc"
