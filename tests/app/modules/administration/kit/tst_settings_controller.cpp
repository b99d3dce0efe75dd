// The settings screen's controller without a window: every switch and value against the real
// preferences file (read back as stored text), the passcode, the profile save against a loopback
// server, the printers and the WhatsApp template, and a refusing store that is never told as saved.
#include "app/data/constant/theme_list.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/administration/kit/controllers/settings_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace tst_settings_controller {

using namespace kemora;
using kemora::test::await;
using kemora::test::ScriptedAnswer;
using kemora::test::services_table::parseMultipart;

namespace {

// Drives the settings controller through its public handlers and then checks three places: the
// toasts shown, the session's values and what was really stored. A Fixture sets up a temporary
// preferences file, an in-memory secure store, a session and a controller, and its destructor
// undoes these process-wide settings, so tests don't depend on each other's order. The
// table-driven tests name a control in a row and map that name to a call. Closing the preferences
// makes writes fail, which is how the refusal cases are produced.
struct Fixture {
    test::TempEnv env;
    test::ToastRecorder toasts;
    // Owned by SecureStore once installed; this pointer is only for looking inside and is valid
    // until the destructor installs nullptr.
    MemorySecureStore* store = nullptr;
    // A QPointer turns null by itself if the session object is deleted, for example by a registry
    // reset.
    QPointer<UserstateController> session;
    SettingsController* c = nullptr;

    Fixture() {
        // Whatever an earlier test left open is closed and reset before the folder is changed;
        // init then opens the preferences inside the temporary folder and not in a real user's.
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        Registry::instance().reset();
        auto memory = std::make_unique<MemorySecureStore>();
        // The address is taken before the move, because the unique_ptr is empty afterwards.
        store = memory.get();
        SecureStore::install(std::move(memory));
        // A low round count keeps the passcode tests quick; it applies to the whole process, so
        // the destructor sets it again.
        passcode_hash::setIterations(1000);
        // The session is registered before the controller, which works on its state: selectItem,
        // for instance, fills the company fields from the session's business.
        session = Registry::instance().putPermanent<UserstateController>();
        SettingsHelper::init();
        c = Registry::instance().put<SettingsController>();
    }
    ~Fixture() {
        // The registry goes first, while the preferences and the secure store are still there for
        // its objects.
        Registry::instance().reset();
        passcode_hash::setIterations(0);
        SecureStore::install(nullptr);
        SharedPref::close();
        installation::reset();
    }
    // What another reader finds in the preferences file.
    QVariant stored(const QString& key) const {
        // A separate QSettings on the same path, so the answer doesn't come through SharedPref. A
        // key that was never written gives an invalid QVariant, which the passcode test uses to
        // tell "absent" from "empty".
        QSettings ini(SharedPref::filePath(), QSettings::IniFormat);
        return ini.value(key);
    }
    QJsonObject storedDocument() const {
        // The whole settings document is JSON text under one key. A missing or unreadable text
        // gives an empty object, and lookups in it are Undefined.
        return QJsonDocument::fromJson(stored(QStringLiteral("settingsData")).toString().toUtf8()).object();
    }
    // The store refuses every write from here on.
    void refuseWrites() { SharedPref::close(); }
};

}  // namespace

class TestSettingsController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Positions matter here, since selectItem takes an index: the permission checks at 1 and 8 are
    // for "Company" and "Import" in the list above.
    void menu() {
        Fixture f;
        QStringList titles;
        for (const SettingsDrawerModel& m : f.c->drawerItems) titles << m.title;
        QCOMPARE(titles, (QStringList{"General", "Company", "POS", "Printer", "Voucher", "Barcode", "Production",
                                      "Notification", "Import", "About"}));
        QCOMPARE(f.c->drawerItems.at(1).permission, QStringLiteral("Modify Settings"));
        QCOMPARE(f.c->drawerItems.at(8).permission, QStringLiteral("Modify Settings"));
        BusinessModel b;
        b.name = QStringLiteral("Acme");
        b.contactNo = QStringLiteral("9876");
        f.session->business.set(b);
        // Text typed but not saved is to be thrown away: selecting the company page replaces
        // "edited" with the session's "Acme".
        f.c->businessName.setText(QStringLiteral("edited"));
        f.c->selectItem(1);
        QCOMPARE(f.c->selectedIndex.value(), 1);
        QCOMPARE(f.c->pointedIndex.value(), 1);
        QCOMPARE(f.c->businessName.text.value(), QStringLiteral("Acme"));
        QCOMPARE(f.c->businessPhone.text.value(), QStringLiteral("9876"));
    }

    // One row per control: the store, what it holds afterwards, the toast, and whether the value
    // survives a reload of the stored settings.
    void stores_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("value");
        // The prefix picks the place to look: a preference key of its own, or a dotted path into
        // the settings document.
        QTest::addColumn<QString>("path");  // "pref:<key>" or "doc:<a.b>"
        QTest::addColumn<QString>("message");
        const QString restart = SettingsController::savedText();
        QTest::newRow("Enable Arabic") << "arabic" << true << "pref:isArabicEnabled" << restart;
        QTest::newRow("Bill By Bill") << "billByBill" << true << "pref:billByBillManagement" << restart;
        QTest::newRow("Dashboard Passcode") << "dashboard" << true << "pref:isDashboardLoacked" << restart;
        QTest::newRow("Private Mode") << "private" << true << "pref:isPrivateModeEnabled" << restart;
        QTest::newRow("Disable M.R.P") << "mrp" << true << "doc:isMrpDisabled" << restart;
        QTest::newRow("Tax First") << "taxFirst" << true << "doc:tax.isTaxFirst" << restart;
        QTest::newRow("Product Image") << "image" << true << "doc:showProductImage" << restart;
        QTest::newRow("Strict batching") << "batch" << true << "doc:isStrictBatchWiseInventoryEnabled" << restart;
        QTest::newRow("Enable GST") << "gst" << true << "doc:tax.isGstEnable" << restart;
        QTest::newRow("Enable VAT") << "vat" << true << "doc:tax.isVatEnable" << restart;
        QTest::newRow("Price Group") << "priceGroup" << true << "doc:isPriceGroupActive" << restart;
        QTest::newRow("MRP as Main Price") << "mrpMain" << true << "pref:isMrpAsMainPrice" << restart;
        // Switched off instead of on, so the stored text has to be "false"; a key that was never
        // written would read as empty text and fail.
        QTest::newRow("Sales Person off") << "salesPerson" << false << "pref:isPOSSalesPersonEnabled" << restart;
        // The printer switches announce their own state instead of the restart text, and the
        // wording is compared letter by letter.
        QTest::newRow("Printer V1") << "v1" << true << "doc:printer.isPosPrinterActive"
                                    << "Printer V1 is now Active";
        QTest::newRow("Printer V2 off") << "v2" << false << "doc:printer.isPdfPrinterActive"
                                        << "Printer V2 is now Desabled";
        QTest::newRow("Negative stock") << "negative" << true << "doc:production.isNegativeStock" << restart;
        QTest::newRow("Local WhatsApp") << "waLocal" << true << "doc:notification.whatsApp.isLocalActive" << restart;
        QTest::newRow("Cloud Api") << "waApi" << true << "doc:notification.whatsApp.isApiActive" << restart;
        QTest::newRow("Cloud Bot") << "waBot" << true << "doc:notification.whatsApp.isBotActive" << restart;
        // An empty message means that success shows no toast at all. The refused run of the same
        // row still expects the failure toast.
        QTest::newRow("Customer Dialogue") << "dialogue" << true << "doc:posSettings.isCustomerDataDialogueActive"
                                           << "";
        QTest::newRow("Show Image") << "posImage" << true << "doc:showPosImage"
                                    << "";
    }
    void stores() {
        QFETCH(QString, control);
        QFETCH(bool, value);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // The row runs twice, each time with a new Fixture: first with a working store, then with
        // one that refuses, so the first run can't leave a value behind for the second.
        for (const bool refuse : {false, true}) {
            Fixture f;
            // A document first made on this machine: no sections yet.
            f.session->settingsModel.set(SettingsModel());
            if (refuse) f.refuseWrites();
            SettingsController* c = f.c;
            // Handlers that return a task are awaited, so the write has finished before the
            // checks; the others are done when they return. The lambdas capture by reference and
            // are only good within this pass of the loop.
            const QHash<QString, std::function<void()>> run{
                {"arabic", [&] { await(c->handleArabic(value)); }},
                {"billByBill", [&] { await(c->setbillByBillManagement(value)); }},
                {"dashboard", [&] { await(c->setDashboardPasscode(value)); }},
                {"private", [&] { await(c->setPrivateMode(value)); }},
                {"mrp", [&] { c->setMrp(value); }},
                {"taxFirst", [&] { c->setTaxFirst(value); }},
                {"image", [&] { c->enableProductImageHandler(value); }},
                {"batch", [&] { c->enableStrictBatchWiseInventory(value); }},
                {"gst", [&] { c->enableGstHandler(value); }},
                {"vat", [&] { c->enableVatHandler(value); }},
                {"priceGroup", [&] { c->enablePriceGroupHandler(value); }},
                {"mrpMain", [&] { await(c->setMrpAsMainPrice(value)); }},
                {"salesPerson", [&] { await(c->setSalesPerson(value)); }},
                {"v1", [&] { c->printerHandler("v1", value); }},
                {"v2", [&] { c->printerHandler("v2", value); }},
                {"negative", [&] { await(c->setIsNegativeStock(value)); }},
                {"waLocal", [&] { await(c->setLocalWhatsApp(value)); }},
                {"waApi", [&] { await(c->setCloudWhatsAppApi(value)); }},
                {"waBot", [&] { await(c->setCloudWhatsAppBot(value)); }},
                {"dialogue", [&] { c->setCustomerDialogue(value); }},
                {"posImage", [&] { c->setShowPosImage(value); }},
            };
            // For an unknown name QHash::value would return an empty std::function, and calling
            // that throws; a misspelt row fails here instead.
            QVERIFY(run.contains(control));
            run.value(control)();
            if (refuse) {
                // Exactly one toast, of type error, and no success message beside it. The stored
                // value is not looked at in this pass.
                QCOMPARE(f.toasts.messages(), QStringList{SettingsController::failedText()});
                QCOMPARE(f.toasts.toasts.first().type, AlertType::error);
                continue;
            }
            QCOMPARE(f.toasts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
            if (path.startsWith("pref:")) {
                // The preference is compared as text, so a missing key, which reads as "", is not
                // mistaken for a stored false.
                QCOMPARE(f.stored(path.mid(5)).toString(), value ? QStringLiteral("true") : QStringLiteral("false"));
            } else {
                QJsonValue v = f.storedDocument();
                // "doc:tax.isGstEnable" loses its four-character prefix and splits into "tax" and
                // "isGstEnable", so the loop first steps into the tax object and then to the flag.
                for (const QString& k : path.mid(4).split('.')) v = v.toObject().value(k);
                // toBool() gives false for a missing value too, which would let the "Printer V2
                // off" row pass with nothing stored; so the type is checked first.
                QVERIFY2(v.isBool(), qPrintable(path));
                QCOMPARE(v.toBool(), value);
            }
            // A fresh start reads it back.
            QVERIFY(SettingsHelper::init());
            // The session is loaded again from what was stored, and a second controller is built
            // outside the registry, so the values below don't come from the controller that made
            // the change.
            await(f.session->loadSettings());
            auto* fresh = new SettingsController;
            const QHash<QString, std::function<bool()>> shown{
                {"arabic", [&] { return fresh->isArabicEnabled(); }},
                {"billByBill", [&] { return fresh->billByBillManagement(); }},
                {"dashboard", [&] { return fresh->isDashboardLoacked(); }},
                {"private", [&] { return fresh->isPrivateModeEnabled(); }},
                {"mrp", [&] { return fresh->isMrpDisabled(); }},
                {"taxFirst", [&] { return fresh->isTaxFirst(); }},
                {"image", [&] { return fresh->enableProductImage(); }},
                {"batch", [&] { return fresh->isStrictBatchWiseInventoryEnabled(); }},
                {"gst", [&] { return fresh->enableGst(); }},
                {"vat", [&] { return fresh->enableVat(); }},
                {"priceGroup", [&] { return fresh->enablePriceGroup(); }},
                {"mrpMain", [&] { return fresh->mrpAsMainPrice(); }},
                {"salesPerson", [&] { return fresh->isPOSSalesPersonEnabled(); }},
                {"v1", [&] { return fresh->isPosPrinterActive(); }},
                {"v2", [&] { return fresh->isPdfPrinterActive(); }},
                {"negative", [&] { return fresh->isNegativeStock(); }},
                {"waLocal", [&] { return fresh->isLocalWhatsapp(); }},
                {"waApi", [&] { return fresh->isCloudWhatsappApi(); }},
                {"waBot", [&] { return fresh->isCloudWhatsappBot(); }},
                {"dialogue", [&] { return fresh->isCustomerDataDialogueActive(); }},
                {"posImage", [&] { return fresh->showPosImage(); }},
            };
            // The name is looked up without a check of its own, so a new row needs an entry in
            // this table as well as in the one above.
            QCOMPARE(shown.value(control)(), value);
            delete fresh;
        }
    }

    // Two document switches in one visit both survive; "Disable M.R.P" is saved without a read-back
    // and is kept by the next switch.
    void twoSwitchesInOneVisit() {
        Fixture f;
        f.c->enableGstHandler(true);
        f.c->setMrp(true);
        f.c->enableVatHandler(true);
        QVERIFY(SettingsHelper::init());
        QVERIFY(f.c->enableGst());
        QVERIFY(f.c->enableVat());
        QVERIFY(f.c->isMrpDisabled());
        // Both flags live in the same "tax" object. A save that wrote a new section instead of
        // changing the existing one would lose isGstEnable, which was set first.
        const QJsonObject tax = f.storedDocument().value("tax").toObject();
        QCOMPARE(tax.value("isGstEnable").toBool(), true);
        QCOMPARE(tax.value("isVatEnable").toBool(), true);
    }

    void values_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // Unlike in stores_data, a plain preference key has no prefix here; only document paths
        // are marked.
        QTest::addColumn<QString>("key");  // preference key, or "doc:<a.b>"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("barcode code") << "barcode"
                                      << "ABCDEFGHIJ"
                                      << "barcodeEecryptedCode"
                                      << "ABCDEFGHIJ"
                                      << "Barcode Short Code has been configured";
        // Clearing the field is a valid save: the toast is the same as for a filled one, with no
        // complaint about missing input. The empty decimal below works alike.
        QTest::newRow("empty barcode code") << "barcode"
                                            << ""
                                            << "barcodeEecryptedCode"
                                            << ""
                                            << "Barcode Short Code has been configured";
        QTest::newRow("decimal") << "decimal"
                                 << "3"
                                 << "decimal"
                                 << "3"
                                 << "Decimal configured";
        QTest::newRow("empty decimal") << "decimal"
                                       << ""
                                       << "decimal"
                                       << ""
                                       << "Decimal configured";
        // The design is applied without a toast. Besides the stored text, the test checks that the
        // session holds it as the number 5.
        QTest::newRow("A5 TAX") << "design"
                                << "5"
                                << "invoiceDesign"
                                << "5"
                                << "";
        QTest::newRow("default customer") << "customer"
                                          << "c1"
                                          << "defaultCustomer"
                                          << "c1"
                                          << "Default customer has been configured";
        QTest::newRow("cash account") << "cash"
                                      << "a1"
                                      << "defaultPaymentAccount"
                                      << "a1"
                                      << "Default Payment Account has been configured";
        QTest::newRow("bank account") << "bank"
                                      << "a1"
                                      << "defaultBankAccount"
                                      << "a1"
                                      << "Default Bank Account has been configured";
        // For a document value, empty must still be written: the test fails if "upiId" is absent.
        QTest::newRow("empty UPI id") << "upi"
                                      << ""
                                      << "doc:upiId"
                                      << ""
                                      << "UPI ID Updated";
        QTest::newRow("country code") << "country"
                                      << "971"
                                      << "doc:defaultCountryCode"
                                      << "971"
                                      << "Country Code Updated";
        QTest::newRow("Layout 2") << "layout"
                                  << "2"
                                  << "doc:posSettings.posLayout"
                                  << "2"
                                  << "Layout 2 Applied Successfully";
        QTest::newRow("tax treatment") << "treatment"
                                       << "Inclusive"
                                       << "doc:posSettings.defaultProductTaxTreatment"
                                       << "Inclusive"
                                       << "Tax Treatment Inclusive Applied Successfully";
    }
    void values() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        Fixture f;
        // Starting from an empty document makes the handlers create the section they write to,
        // which the layout check below relies on.
        f.session->settingsModel.set(SettingsModel());
        SettingsController* c = f.c;
        // Some handlers read the text field, so it is filled first; the others take the value as
        // an argument.
        if (control == "barcode") {
            c->barcodeShortCode.setText(text);
            c->saveBarcodeHortCodeHandler();
        } else if (control == "decimal") {
            c->decimalController.setText(text);
            c->saveDecimalHandler();
        } else if (control == "design")
            c->setInvoiceDesign(text);
        else if (control == "customer")
            c->setDefaultCustomer(text);
        else if (control == "cash")
            c->setDefaultPaymentAccount(text);
        else if (control == "bank")
            c->setDefaultBankAccount(text);
        else if (control == "upi") {
            c->upiIdController.setText(text);
            c->upiIdHandler();
        } else if (control == "country") {
            c->countryCodeController.setText(text);
            c->countryCodeHandler();
        } else if (control == "layout")
            c->setPosLayout(text);
        else if (control == "treatment")
            c->setTaxTreatment(text);
        else
            QFAIL("unknown control");
        QCOMPARE(f.toasts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (key.startsWith("doc:")) {
            QJsonValue v = f.storedDocument();
            // "doc:posSettings.posLayout" becomes the steps "posSettings" and "posLayout"; a
            // missing step makes the result Undefined.
            for (const QString& k : key.mid(4).split('.')) v = v.toObject().value(k);
            QVERIFY2(!v.isUndefined(), "an empty value is stored, not left out");
            // The document may hold a number or a text, while the table has text only, so a number
            // 2 is turned into "2" before the comparison.
            QCOMPARE(v.isDouble() ? QString::number(v.toInt()) : v.toString(), expected);
            if (control == "layout") {
                // The new section holds the layout only (the writer spells the others as null).
                QStringList set;
                const QJsonObject pos = f.storedDocument().value("posSettings").toObject();
                // Keys whose value is null count as not set. Choosing a layout must not fill in
                // the section's other settings, so only "posLayout" may remain.
                for (auto it = pos.begin(); it != pos.end(); ++it)
                    if (!it.value().isNull()) set << it.key();
                QCOMPARE(set, QStringList{"posLayout"});
                // A null flag in the new section has to read as off.
                QVERIFY(!c->isCustomerDataDialogueActive());
            }
        } else {
            QCOMPARE(f.stored(key).toString(), expected);
        }
        if (control == "design") QCOMPARE(f.session->invoiceDesign.value(), 5);
    }

    void refusedValues() {
        Fixture f;
        f.refuseWrites();
        // The fields are left empty on purpose: what counts is the failed write. The toasts are
        // expected in call order, and the printers have a failure text of their own.
        f.c->saveBarcodeHortCodeHandler();
        f.c->saveDecimalHandler();
        await(f.c->savePrinterHandler());
        QCOMPARE(f.toasts.messages(), (QStringList{SettingsController::failedText(), SettingsController::failedText(),
                                                   QStringLiteral("Printers Failed")}));
    }

    void passcode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("four digits") << "1234" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three") << "123" << false;
        QTest::newRow("five") << "12345" << false;
        // The right length but not all digits, so counting characters alone would wrongly accept
        // it.
        QTest::newRow("letters") << "12a4" << false;
    }
    void passcode() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Fixture f;
        f.c->passcodeController.setText(typed);
        // One flag decides all three checks: what the handler returns, whether the session's lock
        // is on, and whether the preference was written.
        QCOMPARE(await(f.c->confirmPasscode(true)), accepted);
        QCOMPARE(f.session->isPasscodeAuthEnabled.value(), accepted);
        // After a refusal the key must not exist at all; a stored "false" would fail here as well.
        QCOMPARE(f.stored("isPasscodeAuthEnabled").isValid(), accepted);
        // Never kept as typed: not in the preferences, and the secure store holds a digest.
        QVERIFY(!f.stored("passcode").isValid());
        const QString secure = await(f.store->read(QStringLiteral("passcode"))).value;
        if (accepted) {
            // Checked before the next line, because an empty digest would trivially not contain
            // the passcode.
            QVERIFY(!secure.isEmpty());
            // Only done for accepted input: every string contains the empty one, so the "empty"
            // row could never pass this check.
            QVERIFY(!secure.contains(typed));
            QCOMPARE(f.toasts.messages(), QStringList{SettingsController::savedText()});
            // Turning the lock off keeps the passcode.
            QVERIFY(await(f.c->confirmPasscode(false)));
            QVERIFY(!f.session->isPasscodeAuthEnabled.value());
            // The stored digest is the same as before the lock was turned off.
            QCOMPARE(await(f.store->read(QStringLiteral("passcode"))).value, secure);
        } else {
            QVERIFY(secure.isEmpty());
            QCOMPARE(f.toasts.messages(), QStringList{"Please enter your 4 digit passcode"});
        }
    }

    void company_data() {
        // The order must match the texts array in company(), which is filled by position, and a
        // row needs all six entries.
        QTest::addColumn<QStringList>("fields");  // name, mail, phone, phone 2, web site, TIN
        QTest::addColumn<bool>("withLogo");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("expectedData");
        QTest::newRow("all fields and a logo")
            << QStringList{"Acme", "a@b.c", "98", "97", "acme.in", "GST1"} << true << true
            << R"({"contactNo":"98","contactNo2":"97","folder":"logos","gstin":"GST1","mailId":"a@b.c","name":"Acme","website":"acme.in"})";
        // Fields left empty are not sent as "" but are missing from the data, while "folder" is
        // sent even when there is no logo.
        QTest::newRow("empty fields left out")
            << QStringList{"Acme", "", "", "", "", ""} << false << true << R"({"folder":"logos","name":"Acme"})";
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << false << true << R"({"folder":"logos"})";
        // The request is the same as for a successful save; only the server's answer differs.
        QTest::newRow("refused") << QStringList{"Acme", "", "", "", "", ""} << false << false
                                 << R"({"folder":"logos","name":"Acme"})";
    }
    void company() {
        QFETCH(QStringList, fields);
        QFETCH(bool, withLogo);
        QFETCH(bool, success);
        QFETCH(QString, expectedData);
        Fixture f;
        test::TestServer server;
        // Set after the Fixture is built, since its constructor resets the installation settings.
        // There is no "/api/v1" in this base URL, so the path below starts at "/business".
        installation::setApiBaseUrl(server.baseUrl().toString());
        server.on(
            QStringLiteral("/business/self-update"),
            ScriptedAnswer::json(QJsonObject{{"success", success}, {"message", success ? "done" : "Logo too large"}}),
            "PATCH");
        TextController* texts[] = {&f.c->businessName,   &f.c->businessEmail,   &f.c->businessPhone,
                                   &f.c->businessPhone2, &f.c->businessWebsite, &f.c->businessGstin};
        // The loop runs over exactly six fields, and at() asserts when a row has fewer.
        for (int i = 0; i < 6; ++i) texts[i]->setText(fields.at(i));
        QString logo;
        if (withLogo) {
            logo = f.env.filePath("picked.png");
            // One plain colour, saved as PNG, which loses nothing, so a single pixel is enough to
            // recognise the picture later.
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::red);
            QVERIFY(img.save(logo));
            f.c->logoPath.set(logo);
        }
        await(f.c->saveBusinessData());
        const QList<test::RecordedRequest> requests = server.requestsTo(QStringLiteral("/business/self-update"));
        // Exactly one request: this guards first() on the next lines against an empty list and
        // also catches a save that is sent twice.
        QCOMPARE(requests.size(), 1);
        const auto parts = parseMultipart(requests.first());
        QByteArray data;
        bool file = false;
        // The form carries its fields as one JSON text in "data" and the picture in "theFile". If
        // "data" were missing, the parsed object would be empty and match no row, since all of
        // them expect at least "folder".
        for (const auto& p : parts) {
            if (p.name == "data") data = p.content;
            if (p.name == "theFile") file = true;
        }
        // Both sides are parsed before they are compared, so key order and spacing don't matter.
        QCOMPARE(QJsonDocument::fromJson(data).object(), QJsonDocument::fromJson(expectedData.toUtf8()).object());
        QCOMPARE(file, withLogo);
        if (!success) {
            // A refusal tells the server's reason ("message" when it has no "response"), once.
            QCOMPARE(f.toasts.messages(), QStringList{"Logo too large"});
            QVERIFY(!f.toasts.messages().contains("Updated, Please restart the app"));
            return;
        }
        // Looks for the message among the toasts instead of comparing the whole list, so others
        // may appear beside it.
        QVERIFY(f.toasts.messages().contains("Updated, Please restart the app"));
        if (withLogo) {
            // The picked picture is now the cached logo, under the fixed name.
            const QString cached = f.session->settingsModel.value().logoPath.value_or(QString());
            QCOMPARE(QFileInfo(cached).fileName(), QStringLiteral("business_logo.png"));
            QCOMPARE(QImage(cached).pixelColor(0, 0), QColor(Qt::red));
            // The controller has moved from the picked file to the cached copy.
            QCOMPARE(f.c->logoPath.value(), cached);
        }
        // The early return above skips this line, but the Fixture's destructor does the same
        // reset.
        installation::reset();
    }

    void printers() {
        Fixture f;
        // A system printer has just its name, which is put into the name, address, port, vendor id
        // and product id alike, as the loop checks.
        f.c->addPrinterHandler(SettingsController::systemPrinter("HP-Laser"));
        const PrinterModel p = f.session->printers.at(0);
        for (const std::optional<QString>& t : {p.name, p.address, p.port, p.vendorId, p.productId})
            QCOMPARE(t, "HP-Laser");
        QCOMPARE(p.type, "PrinterType.usb");
        // Drops what adding the printer showed, so the list below holds the role toasts only.
        f.toasts.clear();
        // A toggle shows the new state as its toast: Invoice goes on and off again, "true" and
        // "false", and KOT goes on, "true". Only KOT is still set when the printers are saved.
        f.c->togglePrinterRole(0, "Invoice");
        f.c->togglePrinterRole(0, "Invoice");
        f.c->togglePrinterRole(0, "KOT");
        QCOMPARE(f.toasts.messages(), (QStringList{"true", "false", "true"}));
        // The method stays within 0–1.
        f.c->stepPrinterMethod(0, -1);
        QCOMPARE(f.session->printers.at(0).method, 0);
        // Two steps up from 0: the first reaches 1, the second has to stay there.
        f.c->stepPrinterMethod(0, 1);
        f.c->stepPrinterMethod(0, 1);
        QCOMPARE(f.session->printers.at(0).method, 1);
        f.toasts.clear();
        await(f.c->savePrinterHandler());
        QCOMPARE(f.toasts.messages(), QStringList{"Printers Saved"});
        const QJsonArray saved = QJsonDocument::fromJson(f.stored("printers").toString().toUtf8()).array();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0)["vendorId"].toString(), QStringLiteral("HP-Laser"));
        // The KOT role from the toggle above has reached the stored list.
        QCOMPARE(saved.at(0)["isForKot"].toBool(), true);
        f.c->removePrinterHandler(0);
        // Removing a printer changes the session's list; the save writes it. An empty list is
        // stored as "[]", so the key stays.
        await(f.c->savePrinterHandler());
        QCOMPARE(f.stored("printers").toString(), QStringLiteral("[]"));
        // A stored method outside 0–1 still loads.
        QVERIFY(SharedPref::writeString("printers", R"([{"name":"Old","type":"PrinterType.usb","method":4}])"));
        // The text was written past the controller. The 0–1 limit belongs to stepping, so loading
        // keeps the 4 as it is instead of correcting it.
        await(f.session->loadSettings());
        QCOMPARE(f.session->printers.at(0).method, 4);
    }

    void whatsappTemplate() {
        Fixture f;
        // The last offered value is the line break. A space is put in front of it even though the
        // text is still empty, hence the leading space.
        f.c->appendTemplateValue(f.c->whatsappTemplateValues.last().value);
        QCOMPARE(f.c->whatsappTemplateController.text.value(), QStringLiteral(" <br>"));
        // The same value may be added twice; each one goes to the end after a space, with no check
        // for repeats.
        f.c->appendTemplateValue("$phone");
        f.c->appendTemplateValue("$phone");
        QCOMPARE(f.c->whatsappTemplateController.text.value(), QStringLiteral(" <br> $phone $phone"));
        await(f.c->setLocalWhatsAppTemplate());
        // The text is kept exactly as built, leading space included, and is the same in the
        // preferences and in the session.
        QCOMPARE(f.stored("localWhatsappTemplate").toString(), QStringLiteral(" <br> $phone $phone"));
        QCOMPARE(f.session->localWhatsappTemplate, QStringLiteral(" <br> $phone $phone"));
    }

    void theme() {
        Fixture f;
        f.c->setTheme("3.0");
        QCOMPARE(f.storedDocument().value("theme").toObject().value("id").toString(), QStringLiteral("3.0"));
        // Asking for "9.9" stores "1.02": the request neither keeps the earlier "3.0" nor puts the
        // asked id into the document, and the usual toast is still shown.
        f.c->setTheme("9.9");
        QCOMPARE(f.storedDocument().value("theme").toObject().value("id").toString(), QStringLiteral("1.02"));
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Theme Changed, Please Restart App"));
    }
};

// The test class is declared in a .cpp, so the .moc file has to be included below it; without that
// the code behind Q_OBJECT and the list of test slots is missing.
KEMORA_TEST_MAIN(TestSettingsController)
}  // namespace tst_settings_controller
#include "tst_settings_controller.moc"
