// The settings screen's controllers without a window, as the binding makes them: the menu, every
// switch and value against the real preferences file (read back as stored text), the passcode, the
// profile save against a loopback server, the printers and the WhatsApp template, and a refusing
// store that is never told as saved.
#include "app/data/constant/theme_list.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/administration/settings/bindings/settings_binding.h"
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

// The starting point of each test: preferences in a temporary folder, an in-memory secure store, a
// new session and the controllers as SettingsBinding registers them. Much of this is process-wide
// state (preferences, registry, secure store, hash iterations), so the constructor resets it
// before use and the destructor undoes it. Two fixtures must therefore not be alive at the same
// time.
struct Fixture {
    test::TempEnv env;
    test::ToastRecorder toasts;
    // Borrowed: SecureStore::install() takes over the object in the constructor. The pointer is
    // good until the destructor installs nullptr.
    MemorySecureStore* store = nullptr;
    // A QPointer turns null by itself if the session object is destroyed, unlike the plain
    // controller pointers below.
    QPointer<UserstateController> session;
    // This pointer and the ones after it are borrowed from the registry. After
    // SettingsBinding::release() they must not be used again; a test that goes on to a second
    // visit looks the new controllers up in the registry.
    SettingsMenuController* menu = nullptr;
    GeneralSettingsController* general = nullptr;
    PasscodeSettingsController* lock = nullptr;
    CompanySettingsController* company = nullptr;
    PosSettingsController* pos = nullptr;
    PrinterSettingsController* printer = nullptr;
    VoucherSettingsController* voucher = nullptr;
    BarcodeSettingsController* barcode = nullptr;
    ProductionSettingsController* production = nullptr;
    NotificationSettingsController* notification = nullptr;

    Fixture() {
        // The order matters: the store is closed, the config folder is pointed at this test's own
        // directory, and only then is the store opened, so that init() works on the new folder.
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        Registry::instance().reset();
        auto memory = std::make_unique<MemorySecureStore>();
        // The address has to be taken before the move on the next line, because the unique_ptr is
        // null afterwards.
        store = memory.get();
        SecureStore::install(std::move(memory));
        passcode_hash::setIterations(1000);
        // The session comes before SettingsHelper::init(), which puts the stored settings document
        // into the session's settingsModel, and before the binding that makes the controllers.
        session = Registry::instance().putPermanent<UserstateController>();
        SettingsHelper::init();
        SettingsBinding::dependencies();
        Registry& r = Registry::instance();
        menu = r.find<SettingsMenuController>();
        general = r.find<GeneralSettingsController>();
        lock = r.find<PasscodeSettingsController>();
        company = r.find<CompanySettingsController>();
        pos = r.find<PosSettingsController>();
        printer = r.find<PrinterSettingsController>();
        voucher = r.find<VoucherSettingsController>();
        barcode = r.find<BarcodeSettingsController>();
        production = r.find<ProductionSettingsController>();
        notification = r.find<NotificationSettingsController>();
    }
    // The registry is emptied first, so the session and the controllers are let go while the
    // secure store and the preferences are still in place. The later steps then take those away
    // and drop the config folder and the server address.
    ~Fixture() {
        Registry::instance().reset();
        passcode_hash::setIterations(0);
        SecureStore::install(nullptr);
        SharedPref::close();
        installation::reset();
    }
    // What another reader finds in the preferences file.
    QVariant stored(const QString& key) const {
        // Goes by the file path rather than through SharedPref, so it also works after a test has
        // closed the store. A key that was never written gives an invalid QVariant, which the
        // passcode test uses to tell "absent" from "empty".
        QSettings ini(SharedPref::filePath(), QSettings::IniFormat);
        return ini.value(key);
    }
    // The whole settings document is one JSON text under a single preference key. If the key is
    // missing or the text does not parse, the result is an empty object, and a lookup in it gives
    // an undefined value instead of an error.
    QJsonObject storedDocument() const {
        return QJsonDocument::fromJson(stored(QStringLiteral("settingsData")).toString().toUtf8()).object();
    }
    // The store refuses every write from here on.
    void refuseWrites() { SharedPref::close(); }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a partner named "_data" once per row
// of that partner. Each slot builds its own Fixture, so no test depends on what another one stored
// or on the order they run in.
class TestSettingsController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menu() {
        Fixture f;
        QStringList titles;
        for (const settings::SettingsMenuEntry& m : settings::settingsMenu()) titles << m.caption;
        // The order is part of the contract, because selectItem() takes a position: 1 is
        // "Company", 4 is "Voucher" and 8 is "Import". An entry put in the middle shifts the
        // indexes used in this file.
        QCOMPARE(titles, (QStringList{"General", "Company", "POS", "Printer", "Voucher", "Barcode", "Production",
                                      "Notification", "Import", "About"}));
        QCOMPARE(settings::settingsMenu().at(1).permission, QStringLiteral("Modify Settings"));
        QCOMPARE(settings::settingsMenu().at(8).permission, QStringLiteral("Modify Settings"));
        QCOMPARE(f.menu->pages, settings::settingsMenuPages());
        BusinessModel b;
        b.name = QStringLiteral("Acme");
        b.contactNo = QStringLiteral("9876");
        // The business is set after the controllers were made, so the company fields can't have
        // picked it up at construction.
        f.session->business.set(b);
        // Typed but not saved. Selecting "Company" below has to fill the fields from the session
        // again, so "edited" gives way to "Acme".
        f.company->businessName.setText(QStringLiteral("edited"));
        f.menu->selectItem(1);
        QCOMPARE(f.menu->selectedIndex.value(), 1);
        QCOMPARE(f.menu->pointedIndex.value(), 1);
        QCOMPARE(f.company->businessName.text.value(), QStringLiteral("Acme"));
        QCOMPARE(f.company->businessPhone.text.value(), QStringLiteral("9876"));
    }

    // The binding hands each controller the dialogs and pages it opens. A new visit gets new
    // controllers: none of the last visit's typing, the menu back at "General".
    void bindingAndVisits() {
        Fixture f;
        // The hooks are checked for being set, not called, so no dialog or page opens here.
        QVERIFY(f.lock->passcodeDialogHook);
        QVERIFY(f.notification->whatsappTemplateDialogHook);
        QVERIFY(f.printer->openPrintersHook && f.printer->closePrintersHook && f.printer->systemPrinterSheetHook);
        QVERIFY(Registry::instance().find<ImportSettingsController>()->confirmHook);
        f.barcode->barcodeShortCode.setText(QStringLiteral("typed"));
        f.menu->selectItem(4);
        QCOMPARE(f.menu->selectedPage(), SettingsPage::voucher);
        // The menu has ten entries, so the valid indexes are 0 to 9 and 10 is the first one
        // outside. The selection stays at 4.
        f.menu->selectItem(10);  // past the menu: no change
        QCOMPARE(f.menu->selectedIndex.value(), 4);
        // Ends the visit. From here the controller pointers in the fixture are stale, which is why
        // the checks below ask the registry again instead of using f.barcode or f.menu.
        SettingsBinding::release();
        QVERIFY(!Registry::instance().isRegistered<BarcodeSettingsController>());
        SettingsBinding::dependencies();
        // "typed" was never saved, so a new controller that still showed it would have got it from
        // state left over from the earlier visit.
        QVERIFY(Registry::instance().find<BarcodeSettingsController>()->barcodeShortCode.text.value().isEmpty());
        QCOMPARE(Registry::instance().find<SettingsMenuController>()->selectedPage(), SettingsPage::general);
    }

    // One row per control: the store, what it holds afterwards, the toast, and whether the value
    // survives a reload of the stored settings.
    void stores_data() {
        // The control name ties a row to the code that runs it: it must be a key of both tables in
        // stores(), the one that operates the switch and the one that reads it back.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("path");  // "pref:<key>" or "doc:<a.b>"
        QTest::addColumn<QString>("message");
        const QString restart = SettingsPageController::savedText();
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
        // A row that switches off. It shows that false is written out as a value, and that the
        // reload returns the stored false.
        QTest::newRow("Sales Person off") << "salesPerson" << false << "pref:isPOSSalesPersonEnabled" << restart;
        QTest::newRow("Printer V1") << "v1" << true << "doc:printer.isPosPrinterActive"
                                    << "Printer V1 is now Active";
        QTest::newRow("Printer V2 off") << "v2" << false << "doc:printer.isPdfPrinterActive"
                                        << "Printer V2 is now Desabled";
        QTest::newRow("Negative stock") << "negative" << true << "doc:production.isNegativeStock" << restart;
        QTest::newRow("Local WhatsApp") << "waLocal" << true << "doc:notification.whatsApp.isLocalActive" << restart;
        QTest::newRow("Cloud Api") << "waApi" << true << "doc:notification.whatsApp.isApiActive" << restart;
        QTest::newRow("Cloud Bot") << "waBot" << true << "doc:notification.whatsApp.isBotActive" << restart;
        // An empty message means that no toast at all is expected, not a toast with empty text.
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
        // Each row runs twice, first with a working store and then with a closed one, so a new row
        // covers the failure case as well. The Fixture is made inside the loop, so the second pass
        // does not see what the first one stored.
        for (const bool refuse : {false, true}) {
            Fixture f;
            // A document first made on this machine: no sections yet.
            f.session->settingsModel.set(SettingsModel());
            // Must come after the fixture is complete: its constructor needs the open store to
            // read the settings.
            if (refuse) f.refuseWrites();
            // The lambdas hold references to f and value, so the table is built anew in each pass
            // and must not outlive it. Entries with await() run a coroutine to its end before the
            // toasts and the file are checked; the others are plain calls.
            const QHash<QString, std::function<void()>> run{
                {"arabic", [&] { await(f.general->handleArabic(value)); }},
                {"billByBill", [&] { await(f.general->setbillByBillManagement(value)); }},
                {"dashboard", [&] { await(f.general->setDashboardPasscode(value)); }},
                {"private", [&] { await(f.general->setPrivateMode(value)); }},
                {"mrp", [&] { f.general->setMrp(value); }},
                {"taxFirst", [&] { f.general->setTaxFirst(value); }},
                {"image", [&] { f.general->enableProductImageHandler(value); }},
                {"batch", [&] { f.general->enableStrictBatchWiseInventory(value); }},
                {"gst", [&] { f.general->enableGstHandler(value); }},
                {"vat", [&] { f.general->enableVatHandler(value); }},
                {"priceGroup", [&] { f.general->enablePriceGroupHandler(value); }},
                {"mrpMain", [&] { await(f.pos->setMrpAsMainPrice(value)); }},
                {"salesPerson", [&] { await(f.pos->setSalesPerson(value)); }},
                {"v1", [&] { f.printer->printerHandler("v1", value); }},
                {"v2", [&] { f.printer->printerHandler("v2", value); }},
                {"negative", [&] { await(f.production->setIsNegativeStock(value)); }},
                {"waLocal", [&] { await(f.notification->setLocalWhatsApp(value)); }},
                {"waApi", [&] { await(f.notification->setCloudWhatsAppApi(value)); }},
                {"waBot", [&] { await(f.notification->setCloudWhatsAppBot(value)); }},
                {"dialogue", [&] { f.pos->setCustomerDialogue(value); }},
                {"posImage", [&] { f.pos->setShowPosImage(value); }},
            };
            // QHash::value() answers a missing key with an empty std::function, and calling that
            // throws. This check turns a mistyped control name into a readable test failure.
            QVERIFY(run.contains(control));
            run.value(control)();
            if (refuse) {
                // The whole list is compared, so a success toast shown next to the failure fails
                // the test, and so does a failure told twice.
                QCOMPARE(f.toasts.messages(), QStringList{SettingsPageController::failedText()});
                QCOMPARE(f.toasts.toasts.first().type, AlertType::error);
                // With the store closed there is nothing to read back, so the rest of the pass is
                // skipped.
                continue;
            }
            QCOMPARE(f.toasts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
            if (path.startsWith("pref:")) {
                // mid(5) cuts off "pref:". The value is compared as text, so the file has to hold
                // the word "true" or "false" and not 1 or 0.
                QCOMPARE(f.stored(path.mid(5)).toString(), value ? QStringLiteral("true") : QStringLiteral("false"));
            } else {
                QJsonValue v = f.storedDocument();
                // mid(4) cuts off "doc:" and the rest is walked one name at a time:
                // "doc:tax.isGstEnable" goes to the object "tax" and then to its "isGstEnable". A
                // missing section leaves v undefined instead of stopping the loop.
                for (const QString& k : path.mid(4).split('.')) v = v.toObject().value(k);
                // Needed for the rows that expect false: toBool() of an undefined value is also
                // false, so without this check "Printer V2 off" would pass with nothing stored.
                QVERIFY2(v.isBool(), qPrintable(path));
                QCOMPARE(v.toBool(), value);
            }
            // A fresh start reads it back.
            QVERIFY(SettingsHelper::init());
            // Together with SettingsHelper::init() above this brings the session back to what the
            // preferences hold, so the getters below don't just repeat what the switch left in
            // memory.
            await(f.session->loadSettings());
            // Made directly, outside the registry and after the reload, so these controllers can't
            // carry any state from the ones that operated the switch.
            struct {
                GeneralSettingsController general;
                PosSettingsController pos;
                PrinterSettingsController printer;
                ProductionSettingsController production;
                NotificationSettingsController notification;
            } fresh;
            const QHash<QString, std::function<bool()>> shown{
                {"arabic", [&] { return fresh.general.isArabicEnabled(); }},
                {"billByBill", [&] { return fresh.general.billByBillManagement(); }},
                {"dashboard", [&] { return fresh.general.isDashboardLoacked(); }},
                {"private", [&] { return fresh.general.isPrivateModeEnabled(); }},
                {"mrp", [&] { return fresh.general.isMrpDisabled(); }},
                {"taxFirst", [&] { return fresh.general.isTaxFirst(); }},
                {"image", [&] { return fresh.general.enableProductImage(); }},
                {"batch", [&] { return fresh.general.isStrictBatchWiseInventoryEnabled(); }},
                {"gst", [&] { return fresh.general.enableGst(); }},
                {"vat", [&] { return fresh.general.enableVat(); }},
                {"priceGroup", [&] { return fresh.general.enablePriceGroup(); }},
                {"mrpMain", [&] { return fresh.pos.mrpAsMainPrice(); }},
                {"salesPerson", [&] { return fresh.pos.isPOSSalesPersonEnabled(); }},
                {"v1", [&] { return fresh.printer.isPosPrinterActive(); }},
                {"v2", [&] { return fresh.printer.isPdfPrinterActive(); }},
                {"negative", [&] { return fresh.production.isNegativeStock(); }},
                {"waLocal", [&] { return fresh.notification.isLocalWhatsapp(); }},
                {"waApi", [&] { return fresh.notification.isCloudWhatsappApi(); }},
                {"waBot", [&] { return fresh.notification.isCloudWhatsappBot(); }},
                {"dialogue", [&] { return fresh.pos.isCustomerDataDialogueActive(); }},
                {"posImage", [&] { return fresh.pos.showPosImage(); }},
            };
            QCOMPARE(shown.value(control)(), value);
        }
    }

    // Two document switches in one visit both survive; "Disable M.R.P" is saved without a read-back
    // and is kept by the next switch.
    void twoSwitchesInOneVisit() {
        Fixture f;
        f.general->enableGstHandler(true);
        // Placed between the two tax switches on purpose: if enableVatHandler() started from a
        // copy of the document older than this call, saving it would wipe out isMrpDisabled.
        f.general->setMrp(true);
        f.general->enableVatHandler(true);
        // Loads the stored document into the session again, so the three getters below answer from
        // what was saved.
        QVERIFY(SettingsHelper::init());
        QVERIFY(f.general->enableGst());
        QVERIFY(f.general->enableVat());
        QVERIFY(f.general->isMrpDisabled());
        // GST and VAT share the "tax" section, so this also shows that writing one flag does not
        // replace the section and lose the other.
        const QJsonObject tax = f.storedDocument().value("tax").toObject();
        QCOMPARE(tax.value("isGstEnable").toBool(), true);
        QCOMPARE(tax.value("isVatEnable").toBool(), true);
    }

    void values_data() {
        // Expected values are given as text for both kinds of key. A number in the document is
        // turned into text before the comparison in values().
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");  // preference key, or "doc:<a.b>"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("barcode code") << "barcode"
                                      << "ABCDEFGHIJ"
                                      << "barcodeEecryptedCode"
                                      << "ABCDEFGHIJ"
                                      << "Barcode Short Code has been configured";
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
        // Choosing a design shows no toast, hence the empty message. This row also has a check of
        // its own at the end of values(), on the session's copy.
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
        // Starts from a document without sections, so a handler that stores into "posSettings" has
        // to create that section itself.
        f.session->settingsModel.set(SettingsModel());
        // Barcode, decimal, UPI and country code are typed into a text controller and then saved
        // by a handler without arguments. The other controls take the chosen value directly.
        if (control == "barcode") {
            f.barcode->barcodeShortCode.setText(text);
            f.barcode->saveBarcodeHortCodeHandler();
        } else if (control == "decimal") {
            f.pos->decimalController.setText(text);
            f.pos->saveDecimalHandler();
        } else if (control == "design")
            f.voucher->setInvoiceDesign(text);
        else if (control == "customer")
            f.pos->setDefaultCustomer(text);
        else if (control == "cash")
            f.pos->setDefaultPaymentAccount(text);
        else if (control == "bank")
            f.pos->setDefaultBankAccount(text);
        else if (control == "upi") {
            f.pos->upiIdController.setText(text);
            f.pos->upiIdHandler();
        } else if (control == "country") {
            f.pos->countryCodeController.setText(text);
            f.pos->countryCodeHandler();
        } else if (control == "layout")
            f.pos->setPosLayout(text);
        else if (control == "treatment")
            f.pos->setTaxTreatment(text);
        else
            QFAIL("unknown control");
        QCOMPARE(f.toasts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (key.startsWith("doc:")) {
            QJsonValue v = f.storedDocument();
            for (const QString& k : key.mid(4).split('.')) v = v.toObject().value(k);
            // This matters for the empty UPI id: toString() of an undefined value is also "", so
            // the comparison below could not tell a stored empty text from a missing key.
            QVERIFY2(!v.isUndefined(), "an empty value is stored, not left out");
            // A JSON number is written out as an integer first, so a layout stored as the number 2
            // and one stored as the text "2" both match the expected "2".
            QCOMPARE(v.isDouble() ? QString::number(v.toInt()) : v.toString(), expected);
            if (control == "layout") {
                // The new section holds the layout only (the writer spells the others as null).
                QStringList set;
                // Collects the names that have a real value. Just "posLayout" may remain, which
                // shows that creating the section does not fix defaults for settings nobody has
                // chosen.
                const QJsonObject pos = f.storedDocument().value("posSettings").toObject();
                for (auto it = pos.begin(); it != pos.end(); ++it)
                    if (!it.value().isNull()) set << it.key();
                QCOMPARE(set, QStringList{"posLayout"});
                QVERIFY(!f.pos->isCustomerDataDialogueActive());
            }
        } else {
            QCOMPARE(f.stored(key).toString(), expected);
        }
        // The design is stored as the text "5", while the session gets it at once as the integer
        // 5, without a reload.
        if (control == "design") QCOMPARE(f.session->invoiceDesign.value(), 5);
    }

    void refusedValues() {
        Fixture f;
        // The fixture is built with a working store and then closed, so the three saves below fail
        // at writing and not at setup.
        f.refuseWrites();
        f.barcode->saveBarcodeHortCodeHandler();
        f.pos->saveDecimalHandler();
        await(f.printer->savePrinterHandler());
        // The list is compared in call order. The barcode code and the decimals share the general
        // failure text, while the printers have a message of their own.
        QCOMPARE(f.toasts.messages(),
                 (QStringList{SettingsPageController::failedText(), SettingsPageController::failedText(),
                              QStringLiteral("Printers Failed")}));
    }

    void passcode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("four digits") << "1234" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three") << "123" << false;
        QTest::newRow("five") << "12345" << false;
        // The right length but not all digits, so a check that just counts characters would let it
        // through.
        QTest::newRow("letters") << "12a4" << false;
    }
    void passcode() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Fixture f;
        f.lock->passcodeController.setText(typed);
        // The result tells whether the change was accepted. After a refusal the session flag stays
        // off and the preference key is not written at all, not even as false.
        QCOMPARE(await(f.lock->confirmPasscode(true)), accepted);
        QCOMPARE(f.session->isPasscodeAuthEnabled.value(), accepted);
        QCOMPARE(f.stored("isPasscodeAuthEnabled").isValid(), accepted);
        // Never kept as typed: not in the preferences, and the secure store holds a digest.
        QVERIFY(!f.stored("passcode").isValid());
        // Read from the in-memory store directly, past the controller. After a refused passcode
        // the value is empty.
        const QString secure = await(f.store->read(QStringLiteral("passcode"))).value;
        if (accepted) {
            QVERIFY(!secure.isEmpty());
            QVERIFY(!secure.contains(typed));
            QCOMPARE(f.toasts.messages(), QStringList{SettingsPageController::savedText()});
            // Turning the lock off keeps the passcode.
            QVERIFY(await(f.lock->confirmPasscode(false)));
            // Turning the lock off changes the flag alone. The digest is compared with the one
            // read earlier, so it has been neither removed nor made again.
            QVERIFY(!f.session->isPasscodeAuthEnabled.value());
            QCOMPARE(await(f.store->read(QStringLiteral("passcode"))).value, secure);
        } else {
            QVERIFY(secure.isEmpty());
            QCOMPARE(f.toasts.messages(), QStringList{"Please enter your 4 digit passcode"});
        }
    }

    void company_data() {
        // The order of the fields is the order of the texts array in company(). The expected JSON
        // is parsed before it is compared, so its key order and spacing don't matter.
        QTest::addColumn<QStringList>("fields");  // name, mail, phone, phone 2, web site, TIN
        QTest::addColumn<bool>("withLogo");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("expectedData");
        QTest::newRow("all fields and a logo")
            << QStringList{"Acme", "a@b.c", "98", "97", "acme.in", "GST1"} << true << true
            << R"({"contactNo":"98","contactNo2":"97","folder":"logos","gstin":"GST1","mailId":"a@b.c","name":"Acme","website":"acme.in"})";
        // An empty field is missing from the data instead of being sent as "". "folder" is sent in
        // each case, even when all the fields are empty.
        QTest::newRow("empty fields left out")
            << QStringList{"Acme", "", "", "", "", ""} << false << true << R"({"folder":"logos","name":"Acme"})";
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << false << true << R"({"folder":"logos"})";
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
        // Points the program at the loopback server, and has to happen before saveBusinessData()
        // sends its request. The answer is scripted for PATCH on this one path.
        installation::setApiBaseUrl(server.baseUrl().toString());
        server.on(
            QStringLiteral("/business/self-update"),
            ScriptedAnswer::json(QJsonObject{{"success", success}, {"message", success ? "done" : "Logo too large"}}),
            "PATCH");
        // The position in this array is the link to the row: fields.at(0) goes into the name and
        // fields.at(5) into the GSTIN. A new field has to be added at the same place in both.
        TextController* texts[] = {&f.company->businessName,   &f.company->businessEmail,   &f.company->businessPhone,
                                   &f.company->businessPhone2, &f.company->businessWebsite, &f.company->businessGstin};
        for (int i = 0; i < 6; ++i) texts[i]->setText(fields.at(i));
        QString logo;
        if (withLogo) {
            logo = f.env.filePath("picked.png");
            // One plain colour, saved as PNG. The format is lossless, so the pixel of the cached
            // logo can be compared exactly further down.
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::red);
            QVERIFY(img.save(logo));
            f.company->logoPath.set(logo);
        }
        await(f.company->saveBusinessData());
        const QList<test::RecordedRequest> requests = server.requestsTo(QStringLiteral("/business/self-update"));
        // Exactly one request, also when the server refuses: the save is not sent a second time.
        QCOMPARE(requests.size(), 1);
        const auto parts = parseMultipart(requests.first());
        QByteArray data;
        bool file = false;
        // The profile travels as JSON in the part "data" and the picture in the part "theFile".
        // Without a logo the file part is left out altogether, which the comparison with withLogo
        // checks.
        for (const auto& p : parts) {
            if (p.name == "data") data = p.content;
            if (p.name == "theFile") file = true;
        }
        QCOMPARE(QJsonDocument::fromJson(data).object(), QJsonDocument::fromJson(expectedData.toUtf8()).object());
        QCOMPARE(file, withLogo);
        if (!success) {
            // A refusal tells the server's reason ("message" when it has no "response"), once.
            QCOMPARE(f.toasts.messages(), QStringList{"Logo too large"});
            QVERIFY(!f.toasts.messages().contains("Updated, Please restart the app"));
            // Leaving early is fine for the server address too, because the fixture's destructor
            // also calls installation::reset().
            return;
        }
        QVERIFY(f.toasts.messages().contains("Updated, Please restart the app"));
        if (withLogo) {
            // The picked picture is now the cached logo, under the fixed name.
            const QString cached = f.session->settingsModel.value().logoPath.value_or(QString());
            // The picked file was called picked.png, so this name shows that the session points at
            // a copy and not at the user's own file.
            QCOMPARE(QFileInfo(cached).fileName(), QStringLiteral("business_logo.png"));
            QCOMPARE(QImage(cached).pixelColor(0, 0), QColor(Qt::red));
            QCOMPARE(f.company->logoPath.value(), cached);
        }
        installation::reset();
    }

    void printers() {
        Fixture f;
        // A system printer is known by its name alone, so that name is put into the address, port,
        // vendor id and product id as well.
        f.printer->addPrinterHandler(PrinterSettingsController::systemPrinter("HP-Laser"));
        const PrinterModel p = f.session->printers.at(0);
        for (const std::optional<QString>& t : {p.name, p.address, p.port, p.vendorId, p.productId})
            QCOMPARE(t, "HP-Laser");
        QCOMPARE(p.type, "PrinterType.usb");
        // Drops the toasts so far, so the list below holds those of the role switches alone.
        f.toasts.clear();
        f.printer->togglePrinterRole(0, "Invoice");
        f.printer->togglePrinterRole(0, "Invoice");
        f.printer->togglePrinterRole(0, "KOT");
        // The toast is the role's new state as text: Invoice on, Invoice off again, then KOT on.
        // The roles are separate, so KOT does not depend on Invoice.
        QCOMPARE(f.toasts.messages(), (QStringList{"true", "false", "true"}));
        // The method stays within 0–1.
        f.printer->stepPrinterMethod(0, -1);
        // Stepping down from 0 stays at 0. The two steps up that follow give 1 and then 1 again,
        // not 2.
        QCOMPARE(f.session->printers.at(0).method, 0);
        f.printer->stepPrinterMethod(0, 1);
        f.printer->stepPrinterMethod(0, 1);
        QCOMPARE(f.session->printers.at(0).method, 1);
        f.toasts.clear();
        await(f.printer->savePrinterHandler());
        QCOMPARE(f.toasts.messages(), QStringList{"Printers Saved"});
        const QJsonArray saved = QJsonDocument::fromJson(f.stored("printers").toString().toUtf8()).array();
        QCOMPARE(saved.size(), 1);
        // The list is kept as a JSON array in one preference text. The vendor id and the KOT role
        // show that details and roles are saved along with the name.
        QCOMPARE(saved.at(0)["vendorId"].toString(), QStringLiteral("HP-Laser"));
        QCOMPARE(saved.at(0)["isForKot"].toBool(), true);
        f.printer->removePrinterHandler(0);
        await(f.printer->savePrinterHandler());
        // Removing a printer has to be followed by a save to reach the file. An empty list is
        // written as "[]", so the removed printer is not left in the old text.
        QCOMPARE(f.stored("printers").toString(), QStringLiteral("[]"));
        // A stored method outside 0–1 still loads.
        QVERIFY(SharedPref::writeString("printers", R"([{"name":"Old","type":"PrinterType.usb","method":4}])"));
        await(f.session->loadSettings());
        // The limit applies when stepping, not when loading: a stored 4 comes back as 4 and is not
        // pulled down to 1.
        QCOMPARE(f.session->printers.at(0).method, 4);
    }

    void whatsappTemplate() {
        Fixture f;
        // The last entry of the list is the line break. A value is appended with a space in front
        // of it even when the text is empty, so "" becomes " <br>" with a leading space.
        f.notification->appendTemplateValue(f.notification->whatsappTemplateValues.last().value);
        QCOMPARE(f.notification->whatsappTemplateController.text.value(), QStringLiteral(" <br>"));
        f.notification->appendTemplateValue("$phone");
        // Appending the same placeholder again is allowed, and both copies stay in the text.
        f.notification->appendTemplateValue("$phone");
        QCOMPARE(f.notification->whatsappTemplateController.text.value(), QStringLiteral(" <br> $phone $phone"));
        await(f.notification->setLocalWhatsAppTemplate());
        // The template is stored as it stands, with its leading space; trimming it would break
        // this comparison. The session's copy is updated by the same call.
        QCOMPARE(f.stored("localWhatsappTemplate").toString(), QStringLiteral(" <br> $phone $phone"));
        QCOMPARE(f.session->localWhatsappTemplate, QStringLiteral(" <br> $phone $phone"));
    }

    void theme() {
        Fixture f;
        f.general->setTheme("3.0");
        QCOMPARE(f.storedDocument().value("theme").toObject().value("id").toString(), QStringLiteral("3.0"));
        // An id that is not kept as given: after this call the stored theme is "1.02", neither
        // "9.9" nor the "3.0" chosen before. The user is still told that the theme changed.
        f.general->setTheme("9.9");
        QCOMPARE(f.storedDocument().value("theme").toObject().value("id").toString(), QStringLiteral("1.02"));
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Theme Changed, Please Restart App"));
    }
};

KEMORA_TEST_MAIN(TestSettingsController)
}  // namespace tst_settings_controller
#include "tst_settings_controller.moc"
