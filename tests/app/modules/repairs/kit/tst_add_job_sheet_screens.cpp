// The job sheet intake in the program's own window, signed in against the stand-in service: the
// desk's "Add New", a customer found by phone, a device and model picked, saved ("Added" and the job
// card print dialog), the new job sheet on the desk's list and back in the form from its card's edit;
// grabbed at 1366 × 768 and 400 × 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/widgets/check_line_widget.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace tst_add_job_sheet_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

QList<QWidget*> shownAll(QWidget* root, const QString& name) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) out << w;
    return out;
}

// The titles of the designer's pool cards, as shown.
QStringList titlesOfPool(QWidget* designer) {
    QStringList out;
    for (QWidget* card : shownAll(designer, QStringLiteral("designerPoolCard")))
        out << card->findChild<QLabel*>(QStringLiteral("designerPoolTitle"))->text();
    return out;
}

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
    PickerCore* picker = nullptr;
    QTRY_VERIFY((picker = shown<PickerCore>(root, name)) != nullptr);
    QTRY_VERIFY(picker->isEnabled());
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(picker->optionCount() > 0 && !picker->isLoading(), 10000);
    picker->choose(0);
}

// Opens the customer search by `opener`, types `typed` and waits for the one card of `name`.
QAbstractButton* searchCustomer(Navigator* nav, QAbstractButton* opener, const char* typed, const char* name) {
    if (!opener) return nullptr;
    QTest::mouseClick(opener, Qt::LeftButton);
    QLineEdit* query = nullptr;
    if (!test::waitUntil([&] {
            return (query = shown<QLineEdit>(nav->currentWidget(), QStringLiteral("customerSearch"))) != nullptr;
        }))
        return nullptr;
    QTest::keyClicks(query, QString::fromLatin1(typed));
    QAbstractButton* card = nullptr;
    test::waitUntil([&] {
        const QList<QWidget*> cards = shownAll(nav->currentWidget(), QStringLiteral("customerCard"));
        card = cards.size() == 1 ? qobject_cast<QAbstractButton*>(cards.first()) : nullptr;
        return card && card->accessibleName() == QLatin1String(name);
    });
    return card && card->accessibleName() == QLatin1String(name) ? card : nullptr;
}

}  // namespace

class TestAddJobSheetScreens : public QObject {
    Q_OBJECT
    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("add_job_sheet_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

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

    void routeOnlyPages() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        fire(nav->pushNamed(QStringLiteral("/add-jobsheet-bundle")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        auto* b = Registry::instance().find<AddJobsheetBundleController>();
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("bundlePhone")));
        // No lines yet: the table says so.
        QLabel* empty = nullptr;
        QTRY_VERIFY((empty = shown<QLabel>(page, QStringLiteral("bundleLinesEmpty"))) != nullptr);
        QCOMPARE(empty->text(), QStringLiteral("Add Job Sheets"));
        save(window, QStringLiteral("bundle_empty"));
        // A small window has no bundle form: it asks for the desktop layout.
        window->resize(700, 900);
        QTRY_VERIFY(window->width() == 700 && nav->currentWidget()->findChild<SwitchToDesktopModView*>() &&
                    nav->currentWidget()->findChild<SwitchToDesktopModView*>()->isVisible());
        save(window, QStringLiteral("bundle_empty"));
        window->resize(1366, 768);
        QTRY_VERIFY(window->width() == 1366 &&
                    shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("bundleComplaintSuggestions")));
        page = nav->currentWidget();
        // The complaint's suggestions: each tapped one appended to the complaint, the picker kept open.
        // The picker offers what the complaints master holds (it asks for nothing itself).
        Registry::instance().lazyPutIfMissing<RepairComplaintsController>(Scope::Session);
        auto* complaints = Registry::instance().find<RepairComplaintsController>();
        if (complaints->items.isEmpty()) QVERIFY(test::await(complaints->getData()));
        QVERIFY(complaints->items.size() >= 2);
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleComplaintSuggestions")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QList<QAbstractButton*> offered;
        QTRY_VERIFY(
            (offered = nav->currentWidget()->findChildren<QAbstractButton*>(QStringLiteral("suggestionAdd"))).size() >=
            2);
        const QString firstTitle = offered.at(0)->accessibleName(), secondTitle = offered.at(1)->accessibleName();
        save(window, QStringLiteral("bundle_suggestions"));
        QTest::mouseClick(offered.at(0), Qt::LeftButton);
        QTest::mouseClick(offered.at(1), Qt::LeftButton);
        QTRY_COMPARE(b->complaintsController.text.value(), firstTitle + QStringLiteral(",") + secondTitle);
        QVERIFY(nav->isDialogOnTop());
        nav->back();
        QTRY_VERIFY(!nav->isDialogOnTop());
        b->complaintsController.clear();
        // "Search Customer": a typed name, the tapped card fills the customer.
        QAbstractButton* found = searchCustomer(
            nav, shown<QAbstractButton>(page, QStringLiteral("bundleSearchCustomer")), "Biju", "Biju Menon");
        QVERIFY(found);
        QCOMPARE(b->customersList.size(), 1);
        save(window, QStringLiteral("bundle_customer_search"));
        QTest::mouseClick(found, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        QTRY_COMPARE(b->nameController.text.value(), QStringLiteral("Biju Menon"));
        QCOMPARE(b->phoneController.text.value(), QStringLiteral("9447011122"));
        QCOMPARE(b->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-biju"));
        // "Add Customer": the account saved on the stand-in becomes the bundle's customer.
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleAddCustomer")), Qt::LeftButton);
        QWidget* accountName = nullptr;
        QTRY_VERIFY((accountName = shown(nav->currentWidget(), QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(accountName->findChild<QLineEdit*>(), QStringLiteral("Joseph Varghese"));
        QTest::keyClicks(shown(nav->currentWidget(), QStringLiteral("phoneField"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847033344"));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b->nameController.text.value(), QStringLiteral("Joseph Varghese"), 10000);
        QCOMPARE(b->phoneController.text.value(), QStringLiteral("9847033344"));
        QVERIFY(!b->selectedCustomer.value().id.value_or(QString()).isEmpty());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        // The pickers' "+": the masters' quick-add forms over the bundle.
        for (const char* quickAdd : {"bundleAddDevice", "bundleAddModel"}) {
            QTest::mouseClick(shown<QAbstractButton>(page, QString::fromLatin1(quickAdd)), Qt::LeftButton);
            QTRY_VERIFY2(nav->isDialogOnTop(), quickAdd);
            nav->back();
            QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        }
        b->phoneController.clear();
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundlePhone"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847000002"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundlePhoneSearch")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b->nameController.text.value(), QStringLiteral("Anil Kumar"), 10000);
        for (const char* serial : {"SN-A", "SN-B"}) {
            pickFirst(page, QStringLiteral("bundleDevice"), QStringLiteral("Smart"));
            QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundleSerial"))->findChild<QLineEdit*>(),
                             QString::fromLatin1(serial));
            QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleAddLine")), Qt::LeftButton);
        }
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 2);
        save(window, QStringLiteral("bundle"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleLineRemove")), Qt::LeftButton);
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 1);
        QTRY_COMPARE(b->bundle.value().itemLines.first().serialNumber.value_or(QString()), QStringLiteral("SN-B"));
        test::ToastRecorder toasts;
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleSave")), Qt::LeftButton);
        QCOMPARE(toasts.messages(), QStringList{AddJobsheetBundleController::notAvailableText()});
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/repair-bundle-details")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-bundle-details"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet")).size(), 25);
        QList<QWidget*> cards = nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet"));
        std::sort(cards.begin(), cards.end(),
                  [](QWidget* a, QWidget* b) { return a->property("line").toInt() < b->property("line").toInt(); });
        QCOMPARE(cards.at(0)->property("column").toInt(), 0);
        QCOMPARE(cards.at(1)->property("column").toInt(), 1);
        QTRY_VERIFY(cards.at(1)->geometry().left() > cards.at(0)->geometry().right());
        save(window, QStringLiteral("bundle_details"));
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("wizardStep")).size(), 5);
        auto* pane = shown<QLabel>(nav->currentWidget(), QStringLiteral("wizardPane"));
        QVERIFY(pane);
        QCOMPARE(pane->text(), QStringLiteral("Step 2 View"));
        // The step column and the pane stand on white cards in the light theme.
        for (const char* name : {"wizardSteps", "wizardPane"}) {
            QWidget* card = shown(nav->currentWidget(), QString::fromLatin1(name));
            QVERIFY2(card, name);
            QTRY_VERIFY2(card->width() > 20 && card->grab().toImage().pixelColor(
                                                   card->width() - 5, card->height() - 5) == QColor(Qt::white),
                         name);
        }
        save(window, QStringLiteral("wizard"));
        nav->back();

        // "Features & Options": the demo's switches and the captions the desk shows.
        fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("feature_password")));
        QCOMPARE(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_repair"))->findChild<QLineEdit*>()->text(),
                 QStringLiteral("Repair"));
        QVERIFY(!shown<QWidget>(nav->currentWidget(), QStringLiteral("label_password"))
                     ->isEnabled());  // the demo's password is off
        QVERIFY(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_estimatedCost"))->isEnabled());
        save(window, QStringLiteral("form_settings"));
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("label_password")));  // hidden while off
        save(window, QStringLiteral("form_settings"));
        resizeUntilHeld(window, {1366, 768});
        nav->back();

        // The notification settings: four switches, the template with its placeholders.
        fire(nav->pushNamed(QStringLiteral("/repair-notification-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-notification-settings"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("notificationSwitch")).size(), 4);
        // The cards flow in their order: three of the 350-wide cards in the first line of a wide window.
        const auto cardTops = [nav] {
            QList<int> tops;
            for (QWidget* w : shownAll(nav->currentWidget(), QStringLiteral("notificationSwitch")))
                tops << w->mapTo(nav->currentWidget(), QPoint(0, 0)).y();
            return tops;
        };
        QTRY_COMPARE(cardTops().size(), 4);
        QCOMPARE(cardTops().at(1), cardTops().at(0));
        QCOMPARE(cardTops().at(2), cardTops().at(0));
        QVERIFY(cardTops().at(3) > cardTops().at(0));
        QTest::mouseClick(shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("notificationPlaceholders")),
                          Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QAbstractButton* first = nullptr;
        QTRY_VERIFY((first = shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("placeholderAdd"))) !=
                    nullptr);
        const QString token = first->accessibleName();
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QTRY_COMPARE(shown<QPlainTextEdit>(nav->currentWidget(), QStringLiteral("notificationTemplate"))->toPlainText(),
                     QLatin1Char(' ') + token);
        save(window, QStringLiteral("notification_settings"));
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("notificationTemplate")));
        QTRY_VERIFY(cardTops().size() == 4 && cardTops().at(1) > cardTops().at(0));  // one a line
        save(window, QStringLiteral("notification_settings"));
        nav->back();
        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("wizardPane")));
        save(window, QStringLiteral("wizard"));
    }

    // "Manage Custom Fields" on "Features & Options": the demo's two job sheet fields dragged from the
    // pool onto the general line, reordered by their grips, sent back and dropped again, saved; the
    // next intake form shows them. Then "Add Customer" on the intake form, and the small form's check
    // lines in columns. Narrow windows come first: a page over the shell cannot make the window
    // narrower than the shell's wide layout allows.
    void designerAndIntakeCustomer() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        resizeUntilHeld(window, {400, 800});
        fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QWidget* settingsPage = nav->currentWidget();
        const auto openDesigner = [&]() -> QWidget* {
            QAbstractButton* manage = nullptr;
            [&] {
                QTRY_VERIFY((manage = shown<QAbstractButton>(settingsPage, QStringLiteral("manageCustomFields"))) !=
                            nullptr);
            }();
            if (!manage) return nullptr;
            QTest::mouseClick(manage, Qt::LeftButton);
            QWidget* designer = nullptr;
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT(
                    (designer = shown(nav->currentWidget(), QStringLiteral("repairFieldDesigner"))) != nullptr, 10000);
            }();
            return designer;
        };
        // Presses on `handle`, drags past the start distance and releases at `at` of `target`.
        const auto dragTo = [](QWidget* handle, QWidget* target, QPoint at) {
            const QPoint start(handle->width() / 2, handle->height() / 2);
            QTest::mousePress(handle, Qt::LeftButton, {}, start);
            QTest::mouseMove(handle, start + QPoint(0, 15));
            const QPoint end = handle->mapFromGlobal(target->mapToGlobal(at));
            QTest::mouseMove(handle, end);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
        };
        RepairCustomizeFieldController* d = nullptr;
        const auto generalTitles = [&d] {
            QStringList out;
            for (const CustomFieldWidgetModel& field : d->generalFormLines) out << field.title.value_or(QString());
            return out;
        };

        // ---- narrow: "C.F", one column; both lines empty, the two fields in the pool ----
        QCOMPARE(shown<QAbstractButton>(settingsPage, QStringLiteral("manageCustomFields"))->text(),
                 QStringLiteral("C.F"));
        QWidget* designer = openDesigner();
        QVERIFY(designer);
        d = Registry::instance().find<RepairCustomizeFieldController>();
        QVERIFY(d);
        QTRY_COMPARE(d->unusedFields.size(), 2);
        QTRY_COMPARE(designer->width(), 400);
        QCOMPARE(shownAll(designer, QStringLiteral("designerEmpty")).size(), 2);
        QCOMPARE(shownAll(designer, QStringLiteral("designerPoolCard")).size(), 2);
        QCOMPARE(shown<QLabel>(designer, QStringLiteral("designerPoolType"))->text(), QStringLiteral("Textarea"));
        save(window, QStringLiteral("designer_empty"));
        // The first card onto the general line; a click outside closes the designer and keeps it.
        QWidget* generalLine = shown(designer, QStringLiteral("designerGeneral"));
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 50));
        QTRY_COMPARE(generalTitles(), QStringList{"Technician Notes"});
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 1);
        QVERIFY(
            !shown(generalLine, QStringLiteral("designerTrailingGap")));  // narrow: only the additional line has one
        save(window, QStringLiteral("designer"));
        // It covers the narrow window: Escape closes it, keeping the line as a click outside would.
        const QPointer<QWidget> closing(designer);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QTRY_VERIFY(!closing);
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));

        // ---- wide: "Manage Custom Fields" shows the unsaved line again ----
        resizeUntilHeld(window, {1366, 768});
        designer = openDesigner();
        QVERIFY(designer);
        QCOMPARE(Registry::instance().find<RepairCustomizeFieldController>(), d);
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 1);
        QCOMPARE(generalTitles(), QStringList{"Technician Notes"});
        QCOMPARE(titlesOfPool(designer), QStringList{"Warranty"});
        generalLine = shown(designer, QStringLiteral("designerGeneral"));
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 10));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        QVERIFY(!shown(designer, QStringLiteral("designerPoolCard")));
        // The textarea shows only its grip and minus; the select field's preview is a drop-down.
        QList<QWidget*> rows = shownAll(designer, QStringLiteral("designerRow"));
        QVERIFY(rows.at(0)->findChild<QWidget*>(QStringLiteral("customFieldPreviewEmpty")));
        QVERIFY(rows.at(1)->findChild<QWidget*>(QStringLiteral("customFieldPreview")));
        // The first row's grip released low on the second row: Warranty, Technician Notes.
        dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), rows.at(1), QPoint(20, rows.at(1)->height() - 2));
        QTRY_COMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
        // A grip released on the other line, or below the trailing gap: nothing moves.
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        QWidget* additional = shown(designer, QStringLiteral("designerAdditional"));
        QWidget* trailing =
            shown(shown(designer, QStringLiteral("designerGeneral")), QStringLiteral("designerTrailingGap"));
        QVERIFY(trailing);
        QCOMPARE(trailing->height(), 50);
        for (const auto& [target, at] : {std::pair{additional, QPoint(20, additional->height() / 2)},
                                         std::pair{trailing, QPoint(20, trailing->height() - 4)}}) {
            rows = shownAll(designer, QStringLiteral("designerRow"));
            dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), target, at);
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
            QCOMPARE(d->additionalFormLines.size(), 0);
        }
        // High in the trailing gap: the gap after the last row, so the first row ends the line.
        rows = shownAll(designer, QStringLiteral("designerRow"));
        dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), trailing, QPoint(20, 4));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // The last to the top.
        rows = shownAll(designer, QStringLiteral("designerRow"));
        dragTo(shown(rows.at(1), QStringLiteral("designerGrip")), rows.at(0), QPoint(20, 2));
        QTRY_COMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // A row's minus sends it to the pool; dragged back, it ends the line again.
        QTest::mouseClick(shown<QAbstractButton>(shownAll(designer, QStringLiteral("designerRow")).at(0),
                                                 QStringLiteral("designerRemove")),
                          Qt::LeftButton);
        QTRY_COMPARE(generalTitles(), QStringList{"Technician Notes"});
        QTRY_COMPARE(titlesOfPool(designer), QStringList{"Warranty"});
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 10));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // "Custom Field": a new job sheet field, once saved, waits in the pool.
        QTest::mouseClick(shown(designer, QStringLiteral("createCustomField")), Qt::LeftButton);
        QWidget* create = nullptr;
        QTRY_VERIFY((create = shown(nav->currentWidget(), QStringLiteral("createCustomFieldDialog"))) != nullptr);
        auto* editor = Registry::instance().find<CreateCustomFieldController>();
        QCOMPARE(editor->customField.value().ref.value_or(QString()), QStringLiteral("jobSheet"));
        QTest::keyClicks(shown(create, QStringLiteral("fieldLabel"))->findChild<QLineEdit*>(),
                         QStringLiteral("Colour"));
        editor->setType(QStringLiteral("text"));
        QTest::mouseClick(shown(create, QStringLiteral("saveCustomField")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(titlesOfPool(designer), QStringList{"Colour"}, 10000);
        QCOMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QCOMPARE(shown<QLabel>(designer, QStringLiteral("designerPoolType"))->text(), QStringLiteral("Text"));
        save(window, QStringLiteral("designer"));

        // ---- "Save": "Success", the designer closes, the session and the stand-in hold the lines ----
        test::ToastRecorder toasts;
        QAbstractButton* saveButton = nullptr;
        for (QAbstractButton* b : designer->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Save")) saveButton = b;
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Success")), 10000);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QVERIFY(!Registry::instance().isRegistered<RepairCustomizeFieldController>());
        QCOMPARE(prog.f.state->businessSettings.value().repairModuleSettings->formFieldLines->general.size(), 2);
        QVERIFY(prog.f.state->businessSettings.value()
                    .repairModuleSettings->features.has_value());  // the other settings stay
        nav->back();
        QTRY_VERIFY(nav->names() != QStringList{});
        // The check list on (the demo business keeps it off), for the small form below.
        BusinessSettings withChecks = prog.f.state->businessSettings.value();
        (*withChecks.repairModuleSettings->features)[QStringLiteral("preRepairCheckList")].isEnabled = true;
        prog.f.state->businessSettings.set(withChecks);
        const QStringList shell = nav->names();

        // ---- the next intake form: the general custom fields in the saved order ----
        fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        auto* c = Registry::instance().find<AddJobSheetController>();
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormLarge")));
        QStringList formFields;
        for (const CustomFieldWidgetModel& field : c->generalFormWidgets) formFields << field.title.value_or(QString());
        QCOMPARE(formFields, (QStringList{"Technician Notes", "Warranty"}));
        bool warrantyShown = false;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith(QLatin1String("Warranty"))) warrantyShown = true;
        QVERIFY(warrantyShown);

        // ---- "Add Customer": the saved account becomes the job sheet's customer ----
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeAddCustomer")), Qt::LeftButton);
        QWidget* name = nullptr;
        QTRY_VERIFY((name = shown(nav->currentWidget(), QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Meera Nair"));
        QTest::keyClicks(shown(nav->currentWidget(), QStringLiteral("phoneField"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847011122"));
        save(window, QStringLiteral("add_customer"));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c->nameController.text.value(), QStringLiteral("Meera Nair"), 10000);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847011122"));
        QVERIFY(!c->selectedCustomer.value().id.value_or(QString()).isEmpty());
        QCOMPARE(c->selectedCustomer.value().type.value_or(QString()), QStringLiteral("sundry-debtors"));
        // Found again through "Search Customer": the stand-in kept it.
        c->nameController.clear();
        c->phoneController.clear();
        QAbstractButton* found = searchCustomer(
            nav, shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), "Meera", "Meera Nair");
        QVERIFY(found);
        QCOMPARE(c->customersList.size(), 1);
        QTest::mouseClick(found, Qt::LeftButton);
        QTRY_COMPARE(c->nameController.text.value(), QStringLiteral("Meera Nair"));
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847011122"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        nav->back();
        QTRY_COMPARE(nav->names(), shell);

        // ---- the small form's check lines: as many columns as its width holds ----
        resizeUntilHeld(window, {400, 800});
        fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        c = Registry::instance().find<AddJobSheetController>();
        page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
        pickFirst(page, QStringLiteral("intakeDevice"), QStringLiteral("Smart"));
        QTRY_COMPARE(c->jobSheet.value().device->id.value_or(QString()), QStringLiteral("rd-1"));
        pickFirst(page, QStringLiteral("intakeModel"), QStringLiteral("iPhone"));
        QTRY_COMPARE(c->jobSheet.value().checkList.value_or(QList<job_sheet_model::CheckList>{}).size(), 3);
        const auto columnsShown = [&] {
            QSet<int> lefts;
            for (QWidget* line : shownAll(page, QStringLiteral("intakeCheckLine")))
                lefts.insert(line->mapTo(window, QPoint(0, 0)).x());
            return int(lefts.size());
        };
        for (const QSize size : {QSize(400, 800), QSize(767, 800)}) {
            resizeUntilHeld(window, size);
            QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
            QWidget* holder = shown(page, QStringLiteral("intakeCheckList"));
            QVERIFY(holder);
            // Never wider than the form: the lines fit the width, not the width the lines.
            QTRY_VERIFY(holder->width() < size.width());
            // A line's choices take three quarters of a narrow window: one line to a row.
            const int columns = AddJobSheetController::flowColumns(
                holder->width(), repairs_kit::CheckLineWidget::choicesWidth(size.width()), 15);
            QCOMPARE(columns, 1);
            QTRY_COMPARE(shownAll(page, QStringLiteral("intakeCheckLine")).size(), 3);
            QTRY_COMPARE(columnsShown(), columns);

            QWidget* box = holder->findChildren<QWidget*>().value(0);
            QVERIFY(box);
            QTRY_COMPARE(box->property("targetHeight").toInt(), AddJobSheetController::checkListHeight(3, columns, 86));
            QTRY_COMPARE(box->height(),
                         AddJobSheetController::checkListHeight(3, columns, 86));  // the growth has ended
            // Every choice whole: inside the list's width, all three on each line.
            const int holderRight = holder->mapTo(window, QPoint(holder->width(), 0)).x();
            for (QWidget* line : shownAll(page, QStringLiteral("intakeCheckLine"))) {
                const QList<QWidget*> choices = shownAll(line, QStringLiteral("checkChoice"));
                QCOMPARE(choices.size(), 3);
                for (QWidget* choice : choices) {
                    QVERIFY2(choice->mapTo(window, QPoint(choice->width(), 0)).x() <= holderRight,
                             qPrintable(choice->property("choice").toString() + QStringLiteral(" is cut")));
                    QVERIFY(choice->width() >= 80);
                }
            }
            if (auto* scroll = shown<QScrollArea>(page, QStringLiteral("intakeFormSmall")))
                scroll->ensureWidgetVisible(holder);
            save(window, QStringLiteral("small_check_list"));
        }

        // ---- the small form's customer search: a sheet over the whole window, the accounts' cards ----
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
        found = searchCustomer(nav, shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), "Meera",
                               "Meera Nair");
        QVERIFY(found);
        QWidget* sheet = shown(nav->currentWidget(), QStringLiteral("searchCustomersView"));
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->width(), 400);
        QTRY_VERIFY(sheet->height() >= 780);
        auto* accountCard = found->findChild<accounts_kit::AccountCard*>();
        QVERIFY(accountCard);
        QCOMPARE(accountCard->account().name.value_or(QString()), QStringLiteral("Meera Nair"));
        QTRY_VERIFY(accountCard->width() > 360);
        save(window, QStringLiteral("customer_search"));
        // The card's menu mark opens the account's menu, not the choice.
        QWidget* mark = shown(found, QStringLiteral("customerCardMenu"));
        QVERIFY(mark);
        QCOMPARE(mark->geometry(), accountCard->menuMark().translated(accountCard->pos()));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mark->mapTo(window, mark->rect().center()));
        const QString firstEntry = QStringLiteral("cardMenu_") + accountCard->menuEntries().value(0);
        QTRY_VERIFY(shown(nav->currentWidget(), firstEntry));
        QVERIFY(c->nameController.text.value().isEmpty());
        save(window, QStringLiteral("customer_search_menu"));
        nav->back();
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("searchCustomersView")));
        // A tap on the card itself (on its painted name and figures) chooses the account.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, accountCard->mapTo(window, QPoint(60, 90)));
        QTRY_COMPARE(c->nameController.text.value(), QStringLiteral("Meera Nair"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QTRY_VERIFY(!nav->isDialogOnTop());
        // No accounts: the empty-state picture and "No Result Found".
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), Qt::LeftButton);
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("searchCustomersView")));
        QTRY_VERIFY(!shownAll(nav->currentWidget(), QStringLiteral("customerCard")).isEmpty());
        c->customersList.clear();
        QWidget* empty = nullptr;
        QTRY_VERIFY((empty = shown(nav->currentWidget(), QStringLiteral("customerSearchEmpty"))) != nullptr);
        QVERIFY(empty->findChild<EmptyDataWidget*>());
        bool noResult = false;
        for (QLabel* l : empty->findChildren<QLabel*>())
            noResult = noResult || l->text() == QLatin1String("No Result Found");
        QVERIFY(noResult);
        save(window, QStringLiteral("customer_search_empty"));
        nav->back();
        QTRY_VERIFY(!nav->isDialogOnTop());
    }

    // "Features & Options": a switch tapped shows the value the save sends, and a second tap takes it
    // back (the tap used to report the opposite of a value the switch never changed, so the feature
    // was saved on whichever way it was tapped). "Approval Required" the same.
    void switchesShowWhatIsSaved() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        Navigator* nav = prog.nav;
        const auto saved = [&prog] { return *prog.f.state->businessSettings.value().repairModuleSettings; };
        const auto passwordSaved = [&] {
            return (*saved().features)[QStringLiteral("password")].isEnabled.value_or(false);
        };
        const auto approvalSaved = [&] { return saved().spareParts->isApprovalRequired.value_or(false); };
        // Opens the page, taps the two switches `taps` times each, checks what they show and saves.
        const auto tapAndSave = [&](int taps, bool expected) {
            fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
            QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
            QWidget* page = nav->currentWidget();
            CustomSwitch* password = nullptr;
            QTRY_VERIFY((password = shown<CustomSwitch>(page, QStringLiteral("feature_password"))) != nullptr);
            auto* approval = shown<CustomSwitch>(page, QStringLiteral("approvalRequired"));
            QVERIFY(approval);
            // "Additional Labels" in two rows: the status picker, "Repair" and "JobSheet", then the other four.
            const auto top = [page](const char* name) {
                QWidget* w = shown(page, QString::fromLatin1(name));
                return w ? w->mapTo(page, QPoint(0, 0)).y() : -1;
            };
            QVERIFY(top("defaultStatus") >= 0);
            QCOMPARE(top("label_repair"), top("label_jobSheet"));
            for (const char* name : {"label_serialNumber", "label_device", "label_deviceModel"})
                QCOMPARE(top(name), top("label_problemReportedByCustomer"));
            QVERIFY(top("label_problemReportedByCustomer") > top("label_repair"));
            QCOMPARE(password->value(), taps % 2 == 1 ? !expected : expected);  // what was saved before
            for (int i = 0; i < taps; ++i) {
                QTest::mouseClick(password, Qt::LeftButton);
                QTest::mouseClick(approval, Qt::LeftButton);
            }
            QCOMPARE(password->value(), expected);
            QCOMPARE(approval->value(), expected);
            QTRY_COMPARE(password->knobPosition(), expected ? 1.0 : 0.0);  // drawn at its side
            QCOMPARE(shown<QWidget>(page, QStringLiteral("label_password"))->isEnabled(), expected);
            QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("formSettingsSave")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(nav->currentName() != QStringLiteral("/repair-form-settings"), 10000);
            QCOMPARE(passwordSaved(), expected);
            QCOMPARE(approvalSaved(), expected);
        };
        QVERIFY(!passwordSaved());  // the demo's
        QVERIFY(!approvalSaved());
        tapAndSave(1, true);
        if (QTest::currentTestFailed()) return;
        tapAndSave(1, false);  // a tap takes it back
        if (QTest::currentTestFailed()) return;
        tapAndSave(2, false);  // two taps leave it as it was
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

KEMORA_TEST_MAIN(TestAddJobSheetScreens)
}  // namespace tst_add_job_sheet_screens
#include "tst_add_job_sheet_screens.moc"
