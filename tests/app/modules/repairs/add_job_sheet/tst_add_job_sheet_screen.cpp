// The job sheet intake in the program's own window, signed in against the stand-in service: the
// desk's "Add New", a customer found by phone, a device and model picked, saved ("Added" and the job
// card print dialog), the new job sheet on the desk's list and back in the form from its card's edit;
// the device password masked; the required marks and their messages. Grabbed at 1366 × 768 and
// 400 × 800.
#include "tests/app/modules/repairs/kit/job_sheet_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace tst_add_job_sheet_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::job_sheet_window;

class TestAddJobSheetScreen : public test::job_sheet_window::JobSheetWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void intakeRoundTrip() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        QAbstractButton* repair = nullptr;
        QTRY_VERIFY((repair = shown<QAbstractButton>(window, QStringLiteral("repairButton"))) != nullptr);
        QTest::mouseClick(repair, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- the desk's "Add New" ----
        QAbstractButton* add = nullptr;
        QTRY_VERIFY((add = shown<QAbstractButton>(window, QStringLiteral("repairAddNew"))) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QWidget* page = nav->currentWidget();
        auto* c = Registry::instance().find<AddJobSheetController>();
        QVERIFY(c);
        QCOMPARE(c->statusController.text.value(),
                 QStringLiteral("New"));  // the business's default status, of the status master
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormLarge")));
        QVERIFY(shown(page, QStringLiteral("intakeCost")));  // the demo's features: cost and delivery date on,
        QVERIFY(shown(page, QStringLiteral("intakeDeliveryDate")));
        QVERIFY(!shown(page, QStringLiteral("intakePassword")));  // the password off
        save(window, QStringLiteral("new"));

        // ---- a customer by phone ----
        QLineEdit* phone = shown<QWidget>(page, QStringLiteral("intakePhone"))->findChild<QLineEdit*>();
        QTest::keyClicks(phone, QStringLiteral("9847000002"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakePhoneSearch")), Qt::LeftButton);
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847000002"));
        QTRY_COMPARE_WITH_TIMEOUT(c->nameController.text.value(), QStringLiteral("Anil Kumar"), 10000);
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-anil"));

        // ---- device, model (its check list), serial number, complaint ----
        pickFirst(page, QStringLiteral("intakeDevice"), QStringLiteral("Smart"));
        QTRY_COMPARE(c->jobSheet.value().device->id.value_or(QString()), QStringLiteral("rd-1"));
        // The phone's accessories appear; the charger is ticked.
        QTRY_VERIFY_WITH_TIMEOUT(shown(page, QStringLiteral("accessoryTile")), 10000);
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("accessoryTick")), Qt::LeftButton);
        QTRY_VERIFY(c->isAccessoryTicked(QStringLiteral("ra-1")));
        pickFirst(page, QStringLiteral("intakeModel"), QStringLiteral("iPhone"));
        QTRY_COMPARE(c->jobSheet.value().deviceModel->id.value_or(QString()), QStringLiteral("rm-1"));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeSerial"))->findChild<QLineEdit*>(),
                         QStringLiteral("IMEI-42"));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeComplaints"))->findChild<QLineEdit*>(),
                         QStringLiteral("Cracked screen"));
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("intakeCost"))->findChild<QLineEdit*>(),
                         QStringLiteral("1500"));
        // The demo business makes the cost and the delivery date required: both are given.
        c->deliveryDateController.setText(QStringLiteral("20-02-2027 17:30"));
        save(window, QStringLiteral("filled"));

        // ---- save: "Added", the print dialog over the desk ----
        test::ToastRecorder toasts;
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeSave")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Added")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(nav->isDialogOnTop(), 10000);
        auto* question = nav->currentWidget()->findChild<QLabel*>(QStringLiteral("question"));
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Print Job Card?"));
        save(window, QStringLiteral("print_dialog"));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- the desk's list shows it ----
        auto* desk = Registry::instance().find<RepairsController>();
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        desk->globalSearchController.setText(QStringLiteral("IMEI-42"));
        fire(desk->globalSearch());
        QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(window), QStringList{QStringLiteral("Job No: JS-200")}, 10000);
        const JobSheetModel stored = desk->jobSheetsList.value().first();
        QCOMPARE(stored.customer->name.value_or(QString()), QStringLiteral("Anil Kumar"));
        QCOMPARE(stored.device->name.value_or(QString()), QStringLiteral("Smartphone"));
        QCOMPARE(stored.deviceModel->name.value_or(QString()), QStringLiteral("iPhone 13"));
        QCOMPARE(stored.estimatedCost.value_or(0), 1500.0);
        QCOMPARE(stored.status.value_or(QString()), QStringLiteral("New"));
        QCOMPARE(stored.accessories->size(), 1);
        QCOMPARE(stored.checkList->size(), 3);  // the model's check list, rc-1

        // ---- back in the form from the card's edit: every input as saved ----
        desk->editJobSheetHandler(stored);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        auto* edit = Registry::instance().find<AddJobSheetController>();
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
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("intakeFormSmall")));
        save(window, QStringLiteral("edit"));
    }

    // The pages no screen opens, by their names: the bundle (a customer by phone, two lines, the
    // first removed, the save's word), its details and the wizard outline.
    // A customer's device password is typed masked on the large and the small form; "Show" shows it
    // while asked, "Hide" masks it again; what is typed is what is kept.
    void devicePasswordMasked() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        BusinessSettings settings = prog.f.state->businessSettings.value();
        business_settings_model::RepairModuleSettings repair = settings.repairModuleSettings
                                                                   ? *settings.repairModuleSettings
                                                                   : business_settings_model::RepairModuleSettings{};
        QMap<QString, business_settings_model::Feature> features =
            repair.features.value_or(QMap<QString, business_settings_model::Feature>{});
        features[QStringLiteral("password")].isEnabled = true;
        repair.features = features;
        settings.repairModuleSettings = repair;
        prog.f.state->businessSettings.set(settings);
        Navigator* nav = prog.nav;
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            resizeUntilHeld(window, size);
            fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
            QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
            QWidget* page = nav->currentWidget();
            QWidget* field = nullptr;
            QTRY_VERIFY((field = shown<QWidget>(page, QStringLiteral("intakePassword"))) != nullptr);
            auto* edit = field->findChild<QLineEdit*>();
            QVERIFY(edit);
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QTest::keyClicks(edit, QStringLiteral("2580"));
            QCOMPARE(Registry::instance().find<AddJobSheetController>()->passwordController.text.value(),
                     QStringLiteral("2580"));
            auto* reveal = shown<QAbstractButton>(page, QStringLiteral("intakePasswordShow"));
            QVERIFY(reveal);
            QCOMPARE(reveal->text(), QStringLiteral("Show"));
            save(window, QStringLiteral("password_masked"));
            QTest::mouseClick(reveal, Qt::LeftButton);
            QCOMPARE(edit->echoMode(), QLineEdit::Normal);
            QCOMPARE(reveal->text(), QStringLiteral("Hide"));
            QTest::mouseClick(reveal, Qt::LeftButton);
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QCOMPARE(edit->text(), QStringLiteral("2580"));
            nav->back();  // leaving on purpose: no question asked
            QTRY_VERIFY(nav->currentName() != QStringLiteral("/add-job-sheet"));
        }
    }

    // The intake's required Serial and Problem fields carry their "*"; the red line a refused save
    // puts under them goes once each is filled.
    // The fixed required fields, and the optional ones the business made required (estimated cost
    // and delivery date here): each marked "*" and told "This field can't be empty" when left empty.
    void intakeRequiredMarksAndMessages() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        BusinessSettings settings = prog.f.state->businessSettings.value();
        business_settings_model::RepairModuleSettings repair = settings.repairModuleSettings
                                                                   ? *settings.repairModuleSettings
                                                                   : business_settings_model::RepairModuleSettings{};
        QMap<QString, business_settings_model::Feature> features =
            repair.features.value_or(QMap<QString, business_settings_model::Feature>{});
        for (const char* key : {"estimatedCost", "expectedDeliveryDate"}) {
            features[QString::fromLatin1(key)].isEnabled = true;
            features[QString::fromLatin1(key)].isRequired = true;
        }
        repair.features = features;
        settings.repairModuleSettings = repair;
        prog.f.state->businessSettings.set(settings);
        fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormLarge")));
        for (const char* name : {"intakeSerial", "intakeComplaints", "intakeCost", "intakeDeliveryDate"}) {
            auto* field = shown<CustomInputFormField>(page, QString::fromLatin1(name));
            QVERIFY2(field, name);
            // The titled row around the field holds the mark.
            QWidget* row = field->parentWidget();
            while (row && !qobject_cast<FormChildWithTitle*>(row)) row = row->parentWidget();
            QVERIFY2(row && row->findChild<QWidget*>(QStringLiteral("requiredMark")), name);
        }
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeSave")), Qt::LeftButton);
        auto* serial = shown<CustomInputFormField>(page, QStringLiteral("intakeSerial"));
        auto* problem = shown<CustomInputFormField>(page, QStringLiteral("intakeComplaints"));
        QTRY_COMPARE(serial->errorText(), QStringLiteral("This field can't be empty"));
        QCOMPARE(problem->errorText(), QStringLiteral("This field can't be empty"));
        auto* cost = shown<CustomInputFormField>(page, QStringLiteral("intakeCost"));
        QVERIFY(cost);
        QCOMPARE(cost->errorText(), QStringLiteral("This field can't be empty"));
        saveSettled(window, QStringLiteral("add_job_sheet_required_features_empty"));
        QTest::keyClicks(serial->lineEdit(), QStringLiteral("IMEI-4471"));
        QTest::keyClicks(problem->lineEdit(), QStringLiteral("Screen cracked"));
        QCOMPARE(serial->errorText(), QString());
        QCOMPARE(problem->errorText(), QString());
        saveSettled(window, QStringLiteral("add_job_sheet_required_filled"));
    }
};

KEMORA_TEST_MAIN(TestAddJobSheetScreen)
}  // namespace tst_add_job_sheet_screen

#include "tst_add_job_sheet_screen.moc"
