// End to end on the stand-in server and the real socket.io server, in the program's own window: the
// administrator signs in, opens the CRM from the side menu, drags a lead to another stage and a lead
// down its own stage; the moved lead is in its new stage after the reload and after the CRM home is
// opened again, and the reorder reached the live channel. A lead is created with a new contact, and
// one with a contact made for it; the top bar and the small layout's add buttons.
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "tests/app/modules/crm/kit/crm_end_to_end_fixture.h"
#include "tests/support/test_main.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <algorithm>

namespace tst_crm_landing_end_to_end {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::crm_end_to_end;

// The CRM home opened in the signed-in window, its controller once the page has made it; null (and
// the test failed) when it never came.
CrmLandingController* openLanding(SignedInProgram& prog) {
    fire(prog.nav->pushNamed(QStringLiteral("/crm-landing")));
    CrmLandingController* c = nullptr;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr, kWait);
    }();
    return c;
}

class TestCrmLandingEndToEnd : public test::crm_end_to_end::CrmEndToEndTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startServices(); }
    void cleanupTestCase() { stopServices(); }

    void moveLeadsOnTheDemo() {
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        // The live channel of this run is the real socket.io server.
        test::openLiveChannel(m_peer.url(), QStringLiteral("tok-demo"), kWait);
        if (QTest::currentTestFailed()) return;

        auto openCrm = [&] {
            return test::openBoard<CrmLandingController>(prog.nav, window, QStringLiteral("/crm-landing"),
                                                         QStringLiteral("crmSection1"), kWait);
        };
        CrmLandingController* c = openCrm();
        QVERIFY(c);
        QCOMPARE(leadIds(c->stages.at(0)), (QStringList{"ld-1", "ld-2", "ld-3"}));
        QCOMPARE(leadIds(c->stages.at(1)), (QStringList{"ld-4"}));
        QList<BoardColumn*> cols = shownAll<BoardColumn>(window, QStringLiteral("boardColumn"));
        BoardColumn* from = cols.at(0);
        BoardColumn* to = cols.at(1);
        QTRY_VERIFY_WITH_TIMEOUT(from->list()->visualRect(from->model()->index(1)).isValid(), kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_board_1366x768.png")));
        // "Hotel Malabar billing" from "New Enquiry" to "Quotation Sent", by mouse.
        const QPoint start = test::boardCardRect(from, 1).center() - QPoint(40, 0);
        test::dragBoardCard(from, start, to, QPoint(40, 30));
        QTRY_VERIFY_WITH_TIMEOUT(c->stages.size() == 4 && leadIds(c->stages.at(1)) == (QStringList{"ld-4", "ld-2"}),
                                 kWait);
        QCOMPARE(leadIds(c->stages.at(0)), (QStringList{"ld-1", "ld-3"}));
        // The first lead one place down its stage: the event reaches the live channel, then the reload.
        const int loads = m_peer.count(QStringLiteral("EVENT onStageItemIndexUpdated"));
        // The reload builds the board anew: look for its columns again until they are all there.
        QTRY_COMPARE_WITH_TIMEOUT((cols = shownAll<BoardColumn>(window, QStringLiteral("boardColumn"))).size(), 4,
                                  kWait);
        from = cols.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(from->list()->visualRect(from->model()->index(1)).isValid(), kWait);
        const QRect first = from->list()->visualRect(from->model()->index(0));
        const QPoint handle = from->delegate()->handleRect(first).center();
        const QPoint below = from->list()->visualRect(from->model()->index(1)).bottomLeft() + QPoint(20, 4);
        QTest::mousePress(from->list()->viewport(), Qt::LeftButton, {}, handle);
        QTest::mouseMove(from->list()->viewport(), handle + QPoint(0, 15));
        QTest::mouseMove(from->list()->viewport(), below);
        QTest::mouseRelease(from->list()->viewport(), Qt::LeftButton, {}, below);
        QVERIFY(m_peer.waitFor(QStringLiteral("EVENT onStageItemIndexUpdated"), loads + 1, kWait));
        QString event;
        for (const QString& l : m_peer.lines)
            if (l.startsWith(QLatin1String("EVENT onStageItemIndexUpdated ack "))) event = l;
        QCOMPARE(QJsonDocument::fromJson(event.section(QStringLiteral(" ack "), 1).toUtf8()).array().at(0).toObject(),
                 (QJsonObject{{"id", "ld-1"}, {"oldIndex", 0}, {"newIndex", 2}}));
        // The CRM home opened again reads the move back from the server.
        QVERIFY(prog.nav->back());
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().isRegistered<CrmLandingController>(), kWait);
        // The dashboard's and contacts' controllers went with the CRM home.
        QVERIFY(!Registry::instance().isRegistered<CrmDashboardController>());
        QVERIFY(!Registry::instance().isRegistered<CrmContactsController>());
        c = openCrm();
        QVERIFY(c);
        QCOMPARE(leadIds(c->stages.at(1)), (QStringList{"ld-4", "ld-2"}));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_moved_1366x768.png")));
        SocketService::closeSocket();
    }

    // A lead created from a column's "+", with a contact created inside its dialog: the contact the
    // demo stored is the lead's, and the lead shows on the board with it.
    void createLeadWithANewContact() {
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        CrmLandingController* c = openLanding(prog);
        if (!c) return;
        QTRY_COMPARE_WITH_TIMEOUT(c->stages.size(), 4, kWait);
        QWidget* section = shownAll(window, QStringLiteral("crmSection1")).value(0);
        QVERIFY(section);
        QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(section->width() / 2, section->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(window, QStringLiteral("addLead")).isEmpty(), kWait);
        const QStringList before = leadIds(c->stages.at(0));
        QWidget* add = shownAll(window, QStringLiteral("addLead")).first();
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownAll(window, QStringLiteral("leadDialog")).value(0)) != nullptr, kWait);
        const auto type = [](QWidget* root, const QString& name, const QString& text) {
            auto* field = shownAll<CustomInputFormField>(root, name).value(0);
            QVERIFY2(field, qPrintable(name));
            field->lineEdit()->setFocus();
            QTest::keyClicks(field->lineEdit(), text);
        };
        type(dialog, QStringLiteral("leadName"), QStringLiteral("Solar rooftop billing"));
        QWidget* createContact = shownAll(dialog, QStringLiteral("leadCreateContact")).value(0);
        QVERIFY(createContact);
        QTest::mouseClick(createContact, Qt::LeftButton, {},
                          QPoint(createContact->width() / 2, createContact->height() / 2));
        QWidget* contactDialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (contactDialog = shownAll(window, QStringLiteral("contactDialog")).value(0)) != nullptr, kWait);
        type(contactDialog, QStringLiteral("contactFirstName"), QStringLiteral("Anu"));
        type(contactDialog, QStringLiteral("contactLastName"), QStringLiteral("Raj"));
        type(contactDialog, QStringLiteral("contactPhone"), QStringLiteral("9847000003"));
        type(contactDialog, QStringLiteral("contactEmail"), QStringLiteral("anu@example.com"));
        QTest::mouseClick(contactDialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(window, QStringLiteral("contactDialog")).isEmpty(), kWait);
        auto* lead = Registry::instance().findIfRegistered<AddStageItemController>();
        QVERIFY(lead);
        QTRY_VERIFY_WITH_TIMEOUT(lead->stageItem.value().contact.has_value(), kWait);
        QVERIFY(lead->stageItem.value().contact->id.value_or(QString()).startsWith(QLatin1String("ct-new-")));
        QCOMPARE(lead->contactController.text.value(), QString("Anu  Raj"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_lead_dialog_1366x768.png")));
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(window, QStringLiteral("leadDialog")).isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c->stages.size() == 4 && leadIds(c->stages.at(0)).size() == before.size() + 1, kWait);
        const StageItemModel created = c->stages.at(0).stageItemLines.last();
        QCOMPARE(created.name.value_or(QString()), QString("Solar rooftop billing"));
        QVERIFY(created.contact.has_value());
        QCOMPARE(created.contact->firstName.value_or(QString()), QString("Anu"));
        QTRY_COMPARE_WITH_TIMEOUT(
            shownAll<BoardColumn>(window, QStringLiteral("boardColumn")).value(0)
                ? shownAll<BoardColumn>(window, QStringLiteral("boardColumn")).first()->model()->rowCount()
                : -1,
            int(before.size()) + 1, kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_lead_created_1366x768.png")));
    }

    // "Auto Create Contact": the switch swaps the contact picker for "Name", "Email" and "Phone"
    // (all needed; what was typed stays while it goes back and forth); the save makes the contact
    // on the demo and the lead carries it.
    void leadWithAnAutoCreatedContact() {
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        CrmLandingController* c = openLanding(prog);
        if (!c) return;
        QTRY_COMPARE_WITH_TIMEOUT(c->stages.size(), 4, kWait);
        QWidget* section = shownAll(window, QStringLiteral("crmSection1")).value(0);
        QVERIFY(section);
        QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(section->width() / 2, section->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(window, QStringLiteral("addLead")).isEmpty(), kWait);
        const qsizetype before = c->stages.at(0).stageItemLines.size();
        QWidget* add = shownAll(window, QStringLiteral("addLead")).first();
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownAll(window, QStringLiteral("leadDialog")).value(0)) != nullptr, kWait);
        const auto type = [](QWidget* root, const QString& name, const QString& text) {
            auto* field = shownAll<CustomInputFormField>(root, name).value(0);
            QVERIFY2(field, qPrintable(name));
            field->lineEdit()->setFocus();
            QTest::keyClicks(field->lineEdit(), text);
        };
        const auto flip = [&] {
            auto* toggle = shownAll<CustomToggleButtonV2>(dialog, QStringLiteral("leadAutoCreateContact")).value(0);
            QVERIFY(toggle);
            QWidget* sw = toggle->switchControl();
            QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(sw->width() / 2, sw->height() / 2));
        };
        type(dialog, QStringLiteral("leadName"), QStringLiteral("Kitchen fit-out"));
        QVERIFY(!shownAll(dialog, QStringLiteral("leadContact")).isEmpty());
        flip();
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(dialog, QStringLiteral("leadContact")).isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(dialog, QStringLiteral("leadContactPhone")).isEmpty(), kWait);
        // All three are needed.
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QVERIFY(!shownAll(window, QStringLiteral("leadDialog")).isEmpty());
        const auto emptyMessages = [&] {
            int n = 0;
            for (QLabel* l : dialog->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QLatin1String("This field can't be empty")) ++n;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(emptyMessages() >= 3, kWait);
        type(dialog, QStringLiteral("leadContactName"), QStringLiteral("Kiran Menon"));
        type(dialog, QStringLiteral("leadContactEmail"), QStringLiteral("kiran@example.com"));
        type(dialog, QStringLiteral("leadContactPhone"), QStringLiteral("98470x00099"));
        QCOMPARE(shownAll<CustomInputFormField>(dialog, QStringLiteral("leadContactPhone")).value(0)->text(),
                 QStringLiteral("9847000099"));
        flip();
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(dialog, QStringLiteral("leadContact")).isEmpty(), kWait);
        flip();
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(dialog, QStringLiteral("leadContactName")).isEmpty(), kWait);
        QCOMPARE(shownAll<CustomInputFormField>(dialog, QStringLiteral("leadContactName")).value(0)->text(),
                 QStringLiteral("Kiran Menon"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_lead_auto_contact_1366x768.png")));
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(window, QStringLiteral("leadDialog")).isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c->stages.size() == 4 && c->stages.at(0).stageItemLines.size() == before + 1, kWait);
        const StageItemModel created = c->stages.at(0).stageItemLines.last();
        QCOMPARE(created.name.value_or(QString()), QString("Kitchen fit-out"));
        QVERIFY(created.contact.has_value());
        QVERIFY(!created.contact->id.value_or(QString()).isEmpty());
        QCOMPARE(created.contact->firstName.value_or(QString()), QString("Kiran"));
        QCOMPARE(created.contact->lastName.value_or(QString()), QString("Menon"));
        QCOMPARE(created.contact->email.value_or(QString()), QString("kiran@example.com"));
        // On a small window the dialog shows the same switch and fields.
        resizeUntilHeld(window, {420, 800}, kWait);
        if (QTest::currentTestFailed()) return;
        c->openLead(std::nullopt, std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownAll(window, QStringLiteral("leadDialog")).value(0)) != nullptr, kWait);
        flip();
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(dialog, QStringLiteral("leadContactPhone")).isEmpty(), kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_lead_auto_contact_420x800.png")));
    }

    // The CRM bar: the business logo, the search box and the account button on a large window, the
    // account button on a small one; there the floating "+" of the contacts section creates a
    // contact on the demo (the list reloaded with it) and that of the reminders opens a new
    // reminder. The dashboard and the settings have none.
    void topBarAndSmallAddButtons() {
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        CrmLandingController* c = openLanding(prog);
        if (!c) return;
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(window, QStringLiteral("crmLogo")).isEmpty(), kWait);
        // The demo business has no logo of its own: the program's mark stands in the box.
        auto* logo = qobject_cast<QLabel*>(shownAll(window, QStringLiteral("crmLogo")).value(0));
        QVERIFY(logo && !logo->pixmap().isNull());
        QVERIFY(!shownAll(window, QStringLiteral("crmSearchBox")).isEmpty());
        QVERIFY(!shownAll(window, QStringLiteral("crmAccount")).isEmpty());
        QVERIFY(shownAll(window, QStringLiteral("crmAddFloating")).isEmpty());
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_top_bar_1366x768.png")));
        resizeUntilHeld(window, {420, 800}, kWait);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(window, QStringLiteral("crmBottomBar")).isEmpty(), kWait);
        QVERIFY(!shownAll(window, QStringLiteral("crmAccount")).isEmpty());
        QVERIFY(shownAll(window, QStringLiteral("crmAddFloating")).isEmpty());  // the dashboard
        const auto choose = [&](int section) {
            QWidget* b = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (b = shownAll(window, QStringLiteral("crmSection%1").arg(section)).value(0)) != nullptr, kWait);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            QTRY_COMPARE_WITH_TIMEOUT(c->selectedSection.value(), section, kWait);
        };
        choose(2);
        auto* contacts = Registry::instance().findIfRegistered<CrmContactsController>();
        QVERIFY(contacts);
        QTRY_VERIFY_WITH_TIMEOUT(!contacts->isLoading.value() && !contacts->contacts.isEmpty(), kWait);
        QWidget* fab = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((fab = shownAll(window, QStringLiteral("crmAddFloating")).value(0)) != nullptr, kWait);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_contacts_add_420x800.png")));
        QTest::mouseClick(fab, Qt::LeftButton, {}, QPoint(fab->width() / 2, fab->height() / 2));
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownAll(window, QStringLiteral("contactDialog")).value(0)) != nullptr,
                                 kWait);
        const auto type = [](QWidget* root, const QString& name, const QString& text) {
            auto* field = shownAll<CustomInputFormField>(root, name).value(0);
            QVERIFY2(field, qPrintable(name));
            field->lineEdit()->setFocus();
            QTest::keyClicks(field->lineEdit(), text);
        };
        type(dialog, QStringLiteral("contactFirstName"), QStringLiteral("Farhan"));
        type(dialog, QStringLiteral("contactLastName"), QStringLiteral("Ali"));
        type(dialog, QStringLiteral("contactPhone"), QStringLiteral("9847000077"));
        type(dialog, QStringLiteral("contactEmail"), QStringLiteral("farhan@example.com"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_contact_dialog_420x800.png")));
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(window, QStringLiteral("contactDialog")).isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(contacts->contacts.begin(), contacts->contacts.end(),
                                             [](const CrmContactModel& x) {
                                                 return x.firstName.value_or(QString()) == QLatin1String("Farhan");
                                             }),
                                 kWait);
        choose(3);
        QTRY_VERIFY_WITH_TIMEOUT((fab = shownAll(window, QStringLiteral("crmAddFloating")).value(0)) != nullptr, kWait);
        QTest::mouseClick(fab, Qt::LeftButton, {}, QPoint(fab->width() / 2, fab->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!shownAll(window, QStringLiteral("reminderDialog")).isEmpty(), kWait);
        auto* reminder = Registry::instance().findIfRegistered<AddReminderController>();
        QVERIFY(reminder);
        QVERIFY(!reminder->isEditMode.value());
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_reminder_add_420x800.png")));
    }
};

KEMORA_TEST_MAIN(TestCrmLandingEndToEnd)
}  // namespace tst_crm_landing_end_to_end

#include "tst_crm_landing_end_to_end.moc"
