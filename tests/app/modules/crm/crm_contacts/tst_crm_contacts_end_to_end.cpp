// End to end on the stand-in server, in the program's own window: the contacts list's batch update
// sets a contact form field on every contact of the page.
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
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

namespace tst_crm_contacts_end_to_end {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::crm_end_to_end;
using custom_field_widget_model::DataLine;

class TestCrmContactsEndToEnd : public test::crm_end_to_end::CrmEndToEndTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startServices(); }
    void cleanupTestCase() { stopServices(); }

    // The contacts list's batch update on the demo: with a "Company" field on the contact form
    // (saved the way the field editor saves it), the check box ticks the page, the dialog sets
    // "Kemora Labs" on every contact, and the page read back from the demo shows it, in the grid's
    // ticks cleared and in the small layout's cards.
    void batchUpdateContactsOnTheDemo() {
        SignedInProgram prog(m_standin.base(), Toasts::shown, kWait);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        const CustomFieldWidgetModel companyField = CustomFieldWidgetModel::fromJson(
            QJsonObject{{"_id", "cf-company"}, {"title", "Company"}, {"type", "text"}, {"ref", "crmContact"}});
        QVERIFY(test::await(CrmServices::updateSettingsFormField(
            CrmServices::SettingsFormFields{.type = "crmContact", .general = {companyField}, .additional = {}})));
        fire(prog.nav->pushNamed(QStringLiteral("/crm-landing")));
        CrmLandingController* landing = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((landing = Registry::instance().findIfRegistered<CrmLandingController>()) != nullptr,
                                 kWait);
        QTRY_VERIFY_WITH_TIMEOUT(landing->crmSettings.value().contactFormLines &&
                                     landing->crmSettings.value().contactFormLines->general.size() == 1,
                                 kWait);
        QWidget* section = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((section = shownAll(window, QStringLiteral("crmSection2")).value(0)) != nullptr,
                                 kWait);
        QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(section->width() / 2, section->height() / 2));
        auto* contacts = Registry::instance().findIfRegistered<CrmContactsController>();
        QVERIFY(contacts);
        QTRY_VERIFY_WITH_TIMEOUT(!contacts->isLoading.value() && contacts->contacts.size() >= 2, kWait);
        QCheckBox* selectAll = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (selectAll = shownAll<QCheckBox>(window, QStringLiteral("batchSelect")).value(0)) != nullptr, kWait);
        QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(selectAll->width() / 2, selectAll->height() / 2));
        QCOMPARE(contacts->selectedIds.value().size(), contacts->contacts.size());
        QWidget* batch = shownAll(window, QStringLiteral("batchUpdate")).value(0);
        QVERIFY(batch);
        QTest::mouseClick(batch, Qt::LeftButton, {}, QPoint(batch->width() / 2, batch->height() / 2));
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownAll(window, QStringLiteral("batchUpdateDialog")).value(0)) != nullptr,
                                 kWait);
        auto* company = shownAll<CustomInputFormField>(dialog, QStringLiteral("batchField")).value(0);
        QVERIFY(company);
        company->lineEdit()->setFocus();
        QTest::keyClicks(company->lineEdit(), QStringLiteral("Kemora Labs"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_contacts_batch_1366x768.png")));
        const qsizetype count = contacts->contacts.size();
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownAll(window, QStringLiteral("batchUpdateDialog")).isEmpty(), kWait);
        // The page read back from the demo: every contact has the company, nothing is ticked.
        const auto companyOf = [](const CrmContactModel& c) {
            for (const DataLine& l : c.dataLines)
                if (l.customFieldId.value_or(QString()) == QLatin1String("cf-company"))
                    return l.value.value_or(QString());
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            !contacts->isLoading.value() && contacts->contacts.size() == count &&
                std::all_of(contacts->contacts.begin(), contacts->contacts.end(),
                            [&](const CrmContactModel& c) { return companyOf(c) == QLatin1String("Kemora Labs"); }),
            kWait);
        QVERIFY(contacts->selectedIds.value().isEmpty());
        QVERIFY(!selectAll->isChecked());
        QCOMPARE(contacts->contacts.at(0).lastName.value_or(QString()),
                 QString("Nair"));  // the rest of the record kept
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_contacts_batched_1366x768.png")));
        // Loaded anew on a narrow window ("/crm-contacts"), the cards show the company among their
        // general fields.
        QVERIFY(prog.nav->back());
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().isRegistered<CrmContactsController>(), kWait);
        resizeUntilHeld(window, {400, 800}, kWait);
        if (QTest::currentTestFailed()) return;
        fire(prog.nav->pushNamed(QStringLiteral("/crm-contacts")));
        QList<QWidget*> cards;
        QTRY_VERIFY_WITH_TIMEOUT((cards = shownAll(window, QStringLiteral("contactCard"))).size() == int(count), kWait);
        for (QWidget* card : cards) {
            QStringList texts;
            for (QLabel* l : card->findChildren<QLabel*>()) texts << l->text();
            QVERIFY2(texts.contains(QStringLiteral("Company")) && texts.contains(QStringLiteral("Kemora Labs")),
                     qPrintable(texts.join('|')));
        }
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/crm_e2e_contacts_batched_400x800.png")));
    }
};

KEMORA_TEST_MAIN(TestCrmContactsEndToEnd)
}  // namespace tst_crm_contacts_end_to_end

#include "tst_crm_contacts_end_to_end.moc"
