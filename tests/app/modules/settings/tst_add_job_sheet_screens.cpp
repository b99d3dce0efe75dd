// The job sheet intake in the program's own window, signed in against the stand-in service: the
// desk's "Add New", a customer found by phone, a device and model picked, saved ("Added" and the job
// card print dialog), the new job sheet on the desk's list and back in the form from its card's edit;
// grabbed at 1366 × 768 and 400 × 800.
#include "../auth/auth_fixture.h"
#include "../auth/sign_in_window.h"

#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tst_add_job_sheet_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// Visible descendants only, null when there is none. W defaults to QWidget, which is enough for
// the checks that merely ask whether something is on screen.
template <class W = QWidget>
W* shown(QWidget* root, const QString& name) {
    for (W* w : root->findChildren<W*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

// Large and small cards have names of their own, and only the visible ones are read, so the same
// call works in both layouts. Cards without a number label are left out. The texts are returned as
// shown, with their caption, for example "Job No: JS-200".
QStringList shownNumbers(QWidget* root) {
    QStringList out;
    for (const char* name : {"jobSheetCardLarge", "jobSheetCardSmall"})
        for (QWidget* card : root->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (card->isVisible())
                if (auto* l = card->findChild<QLabel*>(QStringLiteral("jobSheetNo"))) out << l->text().trimmed();
    return out;
}

// Types `text` into the picker and chooses its first offer.
void pickFirst(QWidget* root, const QString& name, const QString& text) {
    // The picker is looked up until it is visible, then waited for until enabled, because a
    // disabled field takes no keys.
    PickerCore* picker = nullptr;
    QTRY_VERIFY((picker = shown<PickerCore>(root, name)) != nullptr);
    QTRY_VERIFY(picker->isEnabled());
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    // An offer must exist before choose(0). Loading is asked about as well, so that the first
    // offer is not taken while the search for the typed text still runs.
    QTRY_VERIFY_WITH_TIMEOUT(picker->optionCount() > 0 && !picker->isLoading(), 10000);
    picker->choose(0);
}

}  // namespace

class TestAddJobSheetScreens : public QObject {
    Q_OBJECT
    test::StandinProcess m_standin;

    // The size in the file name lets one name serve two layouts: "edit" becomes
    // add_job_sheet_edit_1366x768.png and later add_job_sheet_edit_400x800.png.
    static void save(QWidget* w, const QString& name) {
        const QString file = screenshotDir() + QStringLiteral("/add_job_sheet_") + name + QStringLiteral("_") + QString::number(w->width()) +
                             QLatin1Char('x') + QString::number(w->height()) + QStringLiteral(".png");
        QVERIFY2(grabSettled(w).save(file), qPrintable(file));
    }
    // The lambda is called anew on each try, so the size is requested again until the window has
    // it, instead of asking once and only waiting.
    static void resize(QWidget* window, QSize size) {
        QTRY_VERIFY([&] {
            window->resize(size);
            return window->size() == size;
        }());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void intakeRoundTrip() {
        AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resize(window, {1366, 768});
        signInThroughWindow(window, app.navigator(), f.state);
        // A failed check inside the sign-in helper leaves only that helper, so the test has to ask
        // and stop here itself.
        if (QTest::currentTestFailed()) return;
        Navigator* nav = app.navigator();
        QAbstractButton* repair = nullptr;
        QTRY_VERIFY((repair = shown<QAbstractButton>(window, QStringLiteral("repairButton"))) != nullptr);
        QTest::mouseClick(repair, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- the desk's "Add New" ----
        QAbstractButton* add = nullptr;
        QTRY_VERIFY((add = shown<QAbstractButton>(window, QStringLiteral("repairAddNew"))) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        // This page is used up to the save, which closes it. Afterwards the current widget is
        // asked of the navigator again.
        QWidget* page = nav->currentWidget();
        auto* c = Registry::instance().find<AddJobSheetController>();
        QVERIFY(c);
        QCOMPARE(c->statusController.text.value(), QStringLiteral("Received"));  // the business's default status
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormLarge")));
        QVERIFY(shown(page, QStringLiteral("intakeCost")));        // the demo's features: cost and delivery date on,
        QVERIFY(shown(page, QStringLiteral("intakeDeliveryDate")));
        QVERIFY(!shown(page, QStringLiteral("intakePassword")));  // the password off
        save(window, QStringLiteral("new"));

        // ---- a customer by phone ----
        QLineEdit* phone = shown<QWidget>(page, QStringLiteral("intakePhone"))->findChild<QLineEdit*>();
        // The name belongs to a wrapping widget, so the line edit is found inside it; the other
        // intake fields are reached the same way.
        QTest::keyClicks(phone, QStringLiteral("9847000002"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakePhoneSearch")), Qt::LeftButton);
        // The typed number must be in the controller at once. The name below comes with the answer
        // to the search, so it is given up to ten seconds.
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847000002"));
        QTRY_COMPARE_WITH_TIMEOUT(c->nameController.text.value(), QStringLiteral("Anil Kumar"), 10000);
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-anil"));

        // ---- device, model (its check list), serial number, complaint ----
        pickFirst(page, QStringLiteral("intakeDevice"), QStringLiteral("Smart"));
        // The first offer for "Smart" must be the device rd-1. Its choice also brings the
        // accessories waited for below.
        QTRY_COMPARE(c->jobSheet.value().device->id.value_or(QString()), QStringLiteral("rd-1"));
        // The phone's accessories appear; the charger is ticked.
        QTRY_VERIFY_WITH_TIMEOUT(shown(page, QStringLiteral("accessoryTile")), 10000);
        // The first visible tick has to belong to ra-1, so this step depends on the order in which
        // the accessories are shown.
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("accessoryTick")), Qt::LeftButton);
        QTRY_VERIFY(c->isAccessoryTicked(QStringLiteral("ra-1")));
        pickFirst(page, QStringLiteral("intakeModel"), QStringLiteral("iPhone"));
        // The model follows the device, and pickFirst waits until its picker is enabled. Its check
        // list is not looked at here but in the stored job sheet, which must have three entries.
        QTRY_COMPARE(c->jobSheet.value().deviceModel->id.value_or(QString()), QStringLiteral("rm-1"));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeSerial"))->findChild<QLineEdit*>(), QStringLiteral("IMEI-42"));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeComplaints"))->findChild<QLineEdit*>(), QStringLiteral("Cracked screen"));
        // The cost is typed as 1500, read back from the desk's list as 1500.0 and shown in the
        // edit form as "1500.00".
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeCost"))->findChild<QLineEdit*>(), QStringLiteral("1500"));
        save(window, QStringLiteral("filled"));

        // ---- save: "Added", the print dialog over the desk ----
        test::ToastRecorder toasts;
        // The recorder is made before this click, so that the "Added" message cannot come before
        // it.
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeSave")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Added")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(nav->isDialogOnTop(), 10000);
        // While a dialog is on top, the navigator's current widget is the dialog, so the question
        // is searched for there.
        auto* question = nav->currentWidget()->findChild<QLabel*>(QStringLiteral("question"));
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Print Job Card?"));
        save(window, QStringLiteral("print_dialog"));
        // A single step back leads from the dialog to the desk, which shows that the intake form
        // had already gone when the dialog came up.
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- the desk's list shows it ("Received" is in no tab's type: the "All" tab) ----
        auto* desk = Registry::instance().find<RepairsController>();
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        // The search text goes into the controller and the search is started directly, without
        // keys. The serial number typed at intake singles out the new job sheet.
        desk->globalSearchController.setText(QStringLiteral("IMEI-42"));
        fire(desk->globalSearch());
        // The whole list is compared, so exactly one card may be visible; a second match would
        // fail the check as well.
        QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(window), QStringList{QStringLiteral("Job No: JS-200")}, 10000);
        // This is a copy of the list entry, and it is also what the edit step hands back to the
        // desk.
        const JobSheetModel stored = desk->jobSheetsList.value().first();
        QCOMPARE(stored.customer->name.value_or(QString()), QStringLiteral("Anil Kumar"));
        QCOMPARE(stored.device->name.value_or(QString()), QStringLiteral("Smartphone"));
        QCOMPARE(stored.deviceModel->name.value_or(QString()), QStringLiteral("iPhone 13"));
        QCOMPARE(stored.estimatedCost.value_or(0), 1500.0);
        QCOMPARE(stored.status.value_or(QString()), QStringLiteral("Received"));
        QCOMPARE(stored.accessories->size(), 1);
        QCOMPARE(stored.checkList->size(), 3);  // the model's check list, rc-1

        // ---- back in the form from the card's edit: every input as saved ----
        desk->editJobSheetHandler(stored);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        // The controller is fetched again because `c` came from the form that has been closed.
        auto* edit = Registry::instance().find<AddJobSheetController>();
        // Only the serial number is waited for. The fields after it are compared at once, so the
        // form must fill them no later than this one.
        QTRY_COMPARE_WITH_TIMEOUT(edit->serialNumberController.text.value(), QStringLiteral("IMEI-42"), 10000);
        QCOMPARE(edit->isEdit.value(), true);
        QCOMPARE(edit->phoneController.text.value(), QStringLiteral("9847000002"));
        QCOMPARE(edit->nameController.text.value(), QStringLiteral("Anil Kumar"));
        QCOMPARE(edit->deviceController.text.value(), QStringLiteral("Smartphone"));
        QCOMPARE(edit->modelController.text.value(), QStringLiteral("iPhone 13"));
        QCOMPARE(edit->complaintsController.text.value(), QStringLiteral("Cracked screen"));
        QCOMPARE(edit->estimatedCostController.text.value(), QStringLiteral("1500.00"));
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("intakeFormLarge")));
        save(window, QStringLiteral("edit"));

        // ---- the small form ----
        resize(window, {400, 800});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("intakeFormSmall")));
        save(window, QStringLiteral("edit"));
    }

    // The pages no screen opens, by their names: the bundle (a customer by phone, two lines, the
    // first removed, the save's word), its details and the wizard outline.
    void routeOnlyPages() {
        // The pages follow one another in one session, each opened by name and left with back().
        // The window size carries over from page to page, so a part that needs the large layout
        // has to restore it.
        AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resize(window, {1366, 768});
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        Navigator* nav = app.navigator();
        // The push is started without waiting for its result; the check of the current name below
        // is what waits for the page.
        fire(nav->pushNamed(QStringLiteral("/add-jobsheet-bundle")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        auto* b = Registry::instance().find<AddJobsheetBundleController>();
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("bundlePhone")));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundlePhone"))->findChild<QLineEdit*>(), QStringLiteral("9847000002"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundlePhoneSearch")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b->nameController.text.value(), QStringLiteral("Anil Kumar"), 10000);
        // The serial field is not cleared between the passes, so adding a line must empty it.
        // Otherwise the second line would read "SN-ASN-B" and the comparison with "SN-B" below
        // would fail.
        for (const char* serial : {"SN-A", "SN-B"}) {
            pickFirst(page, QStringLiteral("bundleDevice"), QStringLiteral("Smart"));
            QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundleSerial"))->findChild<QLineEdit*>(), QString::fromLatin1(serial));
            QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleAddLine")), Qt::LeftButton);
        }
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 2);
        save(window, QStringLiteral("bundle"));
        // Each line has a remove button of this name and the first visible one is clicked, so
        // "SN-A" goes and "SN-B" becomes the first line.
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleLineRemove")), Qt::LeftButton);
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 1);
        QTRY_COMPARE(b->bundle.value().itemLines.first().serialNumber.value_or(QString()), QStringLiteral("SN-B"));
        test::ToastRecorder toasts;
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleSave")), Qt::LeftButton);
        // The message must be there as soon as the click returns, and it must be the only one.
        QCOMPARE(toasts.messages(), QStringList{AddJobsheetBundleController::notAvailableText()});
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/repair-bundle-details")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-bundle-details"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet")).size(), 25);
        QList<QWidget*> cards = nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet"));
        // findChildren follows the object tree, not the places on screen, so the cards are sorted
        // by their "line" property before the first two are compared.
        std::sort(cards.begin(), cards.end(), [](QWidget* a, QWidget* b) { return a->property("line").toInt() < b->property("line").toInt(); });
        QCOMPARE(cards.at(0)->property("column").toInt(), 0);
        QCOMPARE(cards.at(1)->property("column").toInt(), 1);
        // The second card must start to the right of the first card's right edge, so the two stand
        // side by side without overlapping. It is polled because the geometry may settle after the
        // cards exist.
        QTRY_VERIFY(cards.at(1)->geometry().left() > cards.at(0)->geometry().right());
        save(window, QStringLiteral("bundle_details"));
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("wizardStep")).size(), 5);
        // The pane belongs to the large layout; at the end of this test the same page is opened at
        // 400 wide and must not show it.
        auto* pane = shown<QLabel>(nav->currentWidget(), QStringLiteral("wizardPane"));
        QVERIFY(pane);
        QCOMPARE(pane->text(), QStringLiteral("Step 2 View"));
        save(window, QStringLiteral("wizard"));
        nav->back();

        // "Features & Options": the demo's switches and the captions the desk shows.
        fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("feature_password")));
        QCOMPARE(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_repair"))->findChild<QLineEdit*>()->text(), QStringLiteral("Repair"));
        // In the large layout the caption of a feature that is off stays visible but disabled. In
        // the small one it disappears, as checked after the resize.
        QVERIFY(!shown<QWidget>(nav->currentWidget(), QStringLiteral("label_password"))->isEnabled());  // the demo's password is off
        QVERIFY(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_estimatedCost"))->isEnabled());
        save(window, QStringLiteral("form_settings"));
        resize(window, {400, 800});
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("label_password")));  // hidden while off
        save(window, QStringLiteral("form_settings"));
        // The notification settings come next and are pictured large first, so the window is
        // restored before this page is left.
        resize(window, {1366, 768});
        nav->back();

        // The notification settings: four switches, the template with its placeholders.
        fire(nav->pushNamed(QStringLiteral("/repair-notification-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-notification-settings"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("notificationSwitch")).size(), 4);
        QTest::mouseClick(shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("notificationPlaceholders")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QAbstractButton* first = nullptr;
        QTRY_VERIFY((first = shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("placeholderAdd"))) != nullptr);
        // The text is read before the click, because the dialog closes on it and its button may go
        // with it.
        const QString token = first->accessibleName();
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The placeholder is put in after a space even when the template is empty, so the result
        // is one space followed by the token.
        QTRY_COMPARE(shown<QPlainTextEdit>(nav->currentWidget(), QStringLiteral("notificationTemplate"))->toPlainText(), QLatin1Char(' ') + token);
        save(window, QStringLiteral("notification_settings"));
        resize(window, {400, 800});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("notificationTemplate")));
        save(window, QStringLiteral("notification_settings"));
        nav->back();
        // The window is still 400 by 800 from the step before, so the wizard now opens directly in
        // its small layout, and its picture gets a different file name from the large one.
        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("wizardPane")));
        save(window, QStringLiteral("wizard"));
    }
};

KEMORA_TEST_MAIN(TestAddJobSheetScreens)
}  // namespace tst_add_job_sheet_screens
#include "tst_add_job_sheet_screens.moc"
