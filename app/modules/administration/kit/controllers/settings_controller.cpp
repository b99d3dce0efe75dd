/*
 * Carries out the choices made on the settings pages and stores them in one of two places. Most
 * document settings pass through changeDocument, which edits the session's settings document and
 * saves it, while flags and defaults are written under single keys with SharedPref, the flags by
 * writeFlag with a reload of the user state afterwards. The getters read the session back, so they
 * give defaults when there is none. Dialogs and sheets are reached through hooks that can be
 * unset. Printers are edited in the session's list first and stored by a separate save, and the
 * imports pick a file before handing it on.
 */
#include "app/modules/administration/kit/controllers/settings_controller.h"

#include "app/data/api/services/business_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/constant/theme_list.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/picture_picker.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace kemora {

namespace {

// A copy of the session's settings document (empty without a session).
SettingsModel settingsDocOfSession() {
    const SessionState* s = SessionState::current();
    // Without a session the default document makes the getters built on it return their fallbacks,
    // so they need no null test of their own.
    return s ? s->settingsModel.value() : SettingsModel();
}

}  // namespace

QString SettingsController::savedText() {
    return QStringLiteral("Please restart the app before continue");
}
QString SettingsController::failedText() {
    return QStringLiteral("Settings could not be saved");
}

SettingsController::SettingsController(QObject* parent) : Controller(parent) {
    whatsappTemplateValues = {
        {QStringLiteral("$phone"), QStringLiteral("Phone Number")},
        {QStringLiteral("$customerName"), QStringLiteral("Customer Name")},
        {QStringLiteral("$invoiceNumber"), QStringLiteral("Invoice Number")},
        {QStringLiteral("$totalAmount"), QStringLiteral("Total Amount")},
        {QStringLiteral("$subTotal"), QStringLiteral("Sub Total")},
        {QStringLiteral("$uId"), QStringLiteral("Unique Id")},
        {QStringLiteral("$discount"), QStringLiteral("Discount")},
        {QStringLiteral("<br>"), QStringLiteral("Line Break")},
    };
    const QString modify = QStringLiteral("Modify Settings");
    drawerItems = {
        {QStringLiteral("General"), QStringLiteral("general"), {}, {}},
        {QStringLiteral("POS"), QStringLiteral("pos"), {}, {}},
        {QStringLiteral("Printer"), QStringLiteral("printer"), {}, {}},
        {QStringLiteral("Voucher"), QStringLiteral("voucher"), {}, {}},
        {QStringLiteral("Barcode"), QStringLiteral("barcode"), {}, {}},
        {QStringLiteral("Production"), QStringLiteral("production"), {}, {}},
        {QStringLiteral("Notification"), QStringLiteral("notification"), {}, {}},
        {QStringLiteral("Import"), QStringLiteral("import"), modify, {}},
        {QStringLiteral("About"), QStringLiteral("about"), {}, {}},
    };
}

SettingsController::~SettingsController() = default;

SessionState* SettingsController::session() const {
    return SessionState::current();
}
// The result can be null when no user state is registered; the callers here test it before use.
UserstateController* SettingsController::userstate() const {
    return Registry::instance().find<UserstateController>();
}

void SettingsController::onInit() {
    // Inserted at position 1, which puts Company between General and POS and moves the items after
    // it by one. It carries an action, so a tap on it fills the company fields through
    // initBusinessData.
    drawerItems.insert(1, {QStringLiteral("Company"), QStringLiteral("company"), QStringLiteral("Modify Settings"),
                           [this] { initBusinessData(); }});
    if (SessionState* s = session()) {
        const SettingsModel& doc = s->settingsModel.value();
        upiIdController.setText(doc.upiId.value_or(QString()));
        countryCodeController.setText(doc.defaultCountryCode.value_or(QString()));
    }
}

void SettingsController::onReady() {
    if (UserstateController* u = userstate()) {
        // With the passcode lock on, the check is started as soon as the page is ready, with a
        // callback that does nothing.
        if (u->isPasscodeAuthEnabled.value()) u->passcodeAuth([] {}, false);
        whatsappTemplateController.setText(u->localWhatsappTemplate);
    }
}

void SettingsController::selectItem(int index) {
    if (index < 0 || index >= drawerItems.size()) return;
    // The item's action runs between the two indexes: by the time selectedIndex changes,
    // initBusinessData has filled the company fields, so a panel built on that change finds them
    // ready. An index outside the list changes neither.
    pointedIndex.set(index);
    if (drawerItems.at(index).onTap) drawerItems.at(index).onTap();
    selectedIndex.set(index);
}

// The given message is for success alone; a failure shows failedText instead, whatever the caller
// passed.
void SettingsController::tell(bool stored, const QString& message) {
    if (stored)
        snackbarV2(AlertType::success, message);
    else
        snackbarV2(AlertType::error, failedText());
}

// Applies the change to the session's document, then saves it; the result is true when the steps
// that ran succeeded. Without a session nothing is changed and the result is false, which callers
// using tell report as a failed save. readBack additionally loads the stored document again.
bool SettingsController::changeDocument(const std::function<void(SettingsModel&)>& change, bool readBack) {
    SessionState* s = session();
    if (!s) return false;
    s->settingsModel.update(change);
    // The text grows by one dot with each change, so its value differs from the one before and
    // whatever listens to it is told, whichever setting was changed.
    refreshToggle.set(refreshToggle.value() + QLatin1Char('.'));
    bool ok = SettingsHelper::saveSettings();
    // Read back so the next switch acts on the stored document, as the rest of the program will.
    if (ok && readBack) ok = SettingsHelper::init();
    return ok;
}

// Writes one flag and then waits for the user state to reload its settings, so a caller's message
// comes after the reload. The result is false when the write failed or when this controller was
// destroyed during the wait. The key is taken by value because it has to live in the coroutine.
QCoro::Task<bool> SettingsController::writeFlag(QString key, bool value) {
    QPointer<SettingsController> self(this);
    const bool ok = SharedPref::writeBool(key, value);
    if (UserstateController* u = userstate()) {
        auto reload = u->loadSettings();
        co_await std::move(reload);
    }
    co_return self&& ok;
}

// ---- General ------------------------------------------------------------------------------------

bool SettingsController::isArabicEnabled() const {
    // This flag and the four after it come from the session's own observable values, not from the
    // settings document, and are false without a session. Their writers go through writeFlag.
    return session() && session()->isArabicEnabled.value();
}
bool SettingsController::billByBillManagement() const {
    return session() && session()->billByBillManagement.value();
}
bool SettingsController::isPasscodeAuthEnabled() const {
    return session() && session()->isPasscodeAuthEnabled.value();
}
bool SettingsController::isDashboardLoacked() const {
    return session() && session()->isDashboardLoacked.value();
}
bool SettingsController::isPrivateModeEnabled() const {
    return session() && session()->isPrivateModeEnabled.value();
}

bool SettingsController::isMrpDisabled() const {
    // From here the getters read a copy of the settings document. A setting missing from the
    // document counts as off, and so does one whose enclosing group, such as tax, is missing.
    return settingsDocOfSession().isMrpDisabled.value_or(false);
}
bool SettingsController::isTaxFirst() const {
    const SettingsModel d = settingsDocOfSession();
    return d.tax && d.tax->isTaxFirst.value_or(false);
}
bool SettingsController::enableProductImage() const {
    return settingsDocOfSession().showProductImage.value_or(false);
}
bool SettingsController::isStrictBatchWiseInventoryEnabled() const {
    return settingsDocOfSession().isStrictBatchWiseInventoryEnabled.value_or(false);
}
bool SettingsController::enableGst() const {
    const SettingsModel d = settingsDocOfSession();
    return d.tax && d.tax->isGstEnable.value_or(false);
}
bool SettingsController::enableVat() const {
    const SettingsModel d = settingsDocOfSession();
    return d.tax && d.tax->isVatEnable.value_or(false);
}
bool SettingsController::enablePriceGroup() const {
    return settingsDocOfSession().isPriceGroupActive.value_or(false);
}
QString SettingsController::currentThemeId() const {
    const SettingsModel d = settingsDocOfSession();
    return d.theme ? d.theme->id.value_or(QString()) : QString();
}

QCoro::Task<> SettingsController::handleArabic(bool value) {
    auto w = writeFlag(QStringLiteral("isArabicEnabled"), value);
    const bool ok = co_await std::move(w);
    // changeDocument raises this signal for document settings, but writeFlag does not, so the
    // language switch has to raise it itself.
    refreshToggle.set(refreshToggle.value() + QLatin1Char('.'));
    tell(ok, savedText());
}
QCoro::Task<> SettingsController::setbillByBillManagement(bool value) {
    auto w = writeFlag(QStringLiteral("billByBillManagement"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> SettingsController::setDashboardPasscode(bool value) {
    auto w = writeFlag(QStringLiteral("isDashboardLoacked"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> SettingsController::setPrivateMode(bool value) {
    auto w = writeFlag(QStringLiteral("isPrivateModeEnabled"), value);
    tell(co_await std::move(w), savedText());
}

QCoro::Task<> SettingsController::setPasscodeAuth(bool value) {
    // Emptied before the dialog opens so that digits typed in an earlier attempt are not taken
    // over. Nothing is stored in this method; without a dialog hook the call ends here.
    passcodeController.clear();
    if (passcodeDialogHook) {
        // The dialog calls confirmPasscode on "Yes"; "No" closes it and changes nothing.
        auto dialog = passcodeDialogHook(value);
        co_await std::move(dialog);
    }
}

// Finishes the passcode dialog. For switching on, the typed passcode is checked and stored before
// the flag is written, so the lock is not switched on by a call whose passcode was refused. False
// means that the attempt stopped early; true means that it ran to its end, with tell reporting
// whether the flag could be written.
QCoro::Task<bool> SettingsController::confirmPasscode(bool value) {
    QPointer<SettingsController> self(this);
    UserstateController* u = userstate();
    if (!u) co_return false;
    if (value) {
        // Exactly four digits pass: "0427" is accepted with its leading zero, while "427" and
        // "12a4" are refused. The expression is static, so it is built once and reused.
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        const QString typed = passcodeController.text.value();
        if (!fourDigits.match(typed).hasMatch()) {
            snackbarV2(AlertType::error, QStringLiteral("Please enter your 4 digit passcode"));
            co_return false;
        }
        auto store = u->storePasscode(typed);
        const bool stored = co_await std::move(store);
        // Tested after each wait, because the snackbar branch and the cleared text field below
        // belong to a controller that may be gone by then.
        if (!self) co_return false;
        if (!stored) {
            snackbarV2(AlertType::error, failedText());
            co_return false;
        }
    }
    // Turning the lock off keeps the stored passcode: turning it on again asks for a new one anyway.
    auto w = writeFlag(QStringLiteral("isPasscodeAuthEnabled"), value);
    const bool ok = co_await std::move(w);
    if (!self) co_return false;
    // Cleared once the flag write has finished, so the passcode does not stay in the text field.
    passcodeController.clear();
    tell(ok, savedText());
    co_return true;
}

void SettingsController::setMrp(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isMrpDisabled = value; }, false), savedText());
}

namespace {
// Gives the tax group for writing and creates it with its three flags off when the document has
// none. An existing group is kept, so a change of one flag leaves the others: with GST on, setting
// isTaxFirst keeps GST on. The reference points into the document passed in and must not outlive
// it.
settings_model::Tax& taxOf(SettingsModel& d) {
    if (!d.tax) d.tax = settings_model::Tax{false, false, false};
    return *d.tax;
}
}  // namespace

void SettingsController::setTaxFirst(bool value) {
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isTaxFirst = value; }, true), savedText());
}
void SettingsController::enableProductImageHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.showProductImage = value; }, true), savedText());
}
void SettingsController::enableStrictBatchWiseInventory(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isStrictBatchWiseInventoryEnabled = value; }, true), savedText());
}
void SettingsController::enableGstHandler(bool value) {
    // GST and VAT are separate flags; switching one on does not switch the other off.
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isGstEnable = value; }, true), savedText());
}
void SettingsController::enableVatHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isVatEnable = value; }, true), savedText());
}
void SettingsController::enablePriceGroupHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isPriceGroupActive = value; }, true), savedText());
}

void SettingsController::setTheme(const QString& id) {
    const QList<ThemeModel>& presets = themeList();
    // An id that matches no preset ends with the first one, so the list of presets must not be
    // empty. The document receives the whole chosen theme, not just its id.
    ThemeModel chosen = presets.first();
    for (const ThemeModel& t : presets)
        if (t.id == id) {
            chosen = t;
            break;
        }
    tell(changeDocument([&](SettingsModel& d) { d.theme = chosen; }, false),
         QStringLiteral("Theme Changed, Please Restart App"));
}

// ---- Company ------------------------------------------------------------------------------------

void SettingsController::initBusinessData() {
    // Runs on each tap of the Company item, so the text fields start again from the session's
    // business. Without a session they keep what they hold.
    SessionState* s = session();
    if (!s) return;
    const std::optional<QString> cached = s->settingsModel.value().logoPath;
    // An empty or missing cached path does not overwrite logoPath, so a picture chosen before
    // stays selected.
    if (cached && !cached->isEmpty()) logoPath.set(*cached);
    const BusinessModel& b = s->business.value();
    businessName.setText(b.name.value_or(QString()));
    businessEmail.setText(b.mailId.value_or(QString()));
    businessPhone.setText(b.contactNo.value_or(QString()));
    // The second number may be stored as JSON text or as a JSON number. A number goes through
    // qint64 because formatting the double directly would turn 1234567890 into "1.23457e+09". Any
    // other kind, null included, gives an empty field.
    const QJsonValue second = b.contactNo2;
    businessPhone2.setText(second.isString()   ? second.toString()
                           : second.isDouble() ? QString::number(qint64(second.toDouble()))
                                               : QString());
    businessWebsite.setText(b.website.value_or(QString()));
    businessGstin.setText(b.gstin.value_or(QString()));
}

// Lets the user choose a logo and remembers its path. Nothing is sent yet: saveBusinessData passes
// the path on when the page is saved.
QCoro::Task<> SettingsController::pickLogoImage() {
    QPointer<SettingsController> self(this);
    auto pick = PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    const PictureResult r = co_await std::move(pick);
    if (!self) co_return;
    tellPickFailure(r);
    // Both tests are needed, since first() may not be called on an empty list.
    if (r.picked() && !r.pictures.isEmpty()) logoPath.set(r.pictures.first().path);
}

BuisinessServices::BusinessProfile SettingsController::businessProfile() const {
    return {.name = businessName.text.value(),
            .mailId = businessEmail.text.value(),
            .contactNo = businessPhone.text.value(),
            .contactNo2 = businessPhone2.text.value(),
            .website = businessWebsite.text.value(),
            .gstin = businessGstin.text.value()};
}

QCoro::Task<> SettingsController::saveBusinessData() {
    // The guard lives until the coroutine ends, so it covers the request and the logo work after
    // it on every way out. When it tests false, nothing is sent.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    QPointer<SettingsController> self(this);
    // Taken once before the request: if another picture is picked during the wait, the comparison
    // below still concerns the file that was sent.
    const QString path = logoPath.value();
    auto call = BuisinessServices::updateBusinessData(businessProfile(), path);
    const bool ok = co_await std::move(call);
    if (!self || !ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Updated, Please restart the app"));
    const QString cached = session() ? session()->settingsModel.value().logoPath.value_or(QString()) : QString();
    // Tells a newly picked file from the cached one. With "new.png" picked and "logo.png" cached,
    // the picked file is adopted and the method ends; when the two are equal or no path is set,
    // the logo is fetched again below.
    if (!path.isEmpty() && path != cached) {
        // The business still names its old logo until the next start: keep the picked file as the
        // cached copy instead of fetching the old one under the new one's place.
        const std::optional<QString> kept = SettingsHelper::adoptLogoFile(path);
        // When the file could not be adopted, logoPath stays on the picked file.
        if (kept) logoPath.set(*kept);
        co_return;
    }
    auto fetch = SettingsHelper::cacheLogo(true);
    co_await std::move(fetch);
}

QCoro::Task<> SettingsController::refetchLogo() {
    QPointer<SettingsController> self(this);
    auto fetch = SettingsHelper::cacheLogo(true);
    co_await std::move(fetch);
    // The path is read from the session's document after the fetch has ended, as the fetch call
    // itself gives nothing that is used here. An empty path leaves the shown logo in place.
    if (self && session()) {
        const std::optional<QString> cached = session()->settingsModel.value().logoPath;
        if (cached && !cached->isEmpty()) logoPath.set(*cached);
    }
}

// ---- Barcode, decimals, voucher -----------------------------------------------------------------

void SettingsController::saveBarcodeHortCodeHandler() {
    // The key is part of the stored data, so it has to keep exactly this spelling: a code saved
    // under it is not found under another.
    tell(SharedPref::writeString(QStringLiteral("barcodeEecryptedCode"), barcodeShortCode.text.value()),
         QStringLiteral("Barcode Short Code has been configured"));
}

void SettingsController::saveDecimalHandler() {
    tell(SharedPref::writeString(QStringLiteral("decimal"), decimalController.text.value()),
         QStringLiteral("Decimal configured"));
}

void SettingsController::setInvoiceDesign(const QString& value) {
    bool ok = false;
    const int design = value.toInt(&ok);
    // Text that is no whole number is ignored without a message, and neither the session nor the
    // stored value changes. "3" sets the session's design to 3 and stores "3".
    if (!ok) return;
    // The session is updated before the write, so the new design applies in the running program
    // without a restart. Success is silent and a failed write is reported.
    if (SessionState* s = session()) s->invoiceDesign.set(design);
    if (!SharedPref::writeString(QStringLiteral("invoiceDesign"), QString::number(design)))
        snackbarV2(AlertType::error, failedText());
}

// ---- POS ----------------------------------------------------------------------------------------

bool SettingsController::mrpAsMainPrice() const {
    return session() && session()->isMrpAsMainPrice.value();
}
bool SettingsController::isPOSSalesPersonEnabled() const {
    return session() && session()->isPOSSalesPersonEnabled.value();
}
bool SettingsController::showPosImage() const {
    return settingsDocOfSession().showPosImage.value_or(false);
}
bool SettingsController::isCustomerDataDialogueActive() const {
    const SettingsModel d = settingsDocOfSession();
    return d.posSettings && d.posSettings->isCustomerDataDialogueActive.value_or(false);
}
int SettingsController::posLayout() const {
    const SettingsModel d = settingsDocOfSession();
    // Layout 1 stands in when the document has no POS settings or no layout in them.
    return d.posSettings && d.posSettings->posLayout ? int(*d.posSettings->posLayout) : 1;
}
QString SettingsController::defaultProductTaxTreatment() const {
    const SettingsModel d = settingsDocOfSession();
    return d.posSettings ? d.posSettings->defaultProductTaxTreatment.value_or(QString()) : QString();
}

QCoro::Task<> SettingsController::setMrpAsMainPrice(bool value) {
    auto w = writeFlag(QStringLiteral("isMrpAsMainPrice"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> SettingsController::setSalesPerson(bool value) {
    auto w = writeFlag(QStringLiteral("isPOSSalesPersonEnabled"), value);
    tell(co_await std::move(w), savedText());
}

void SettingsController::setShowPosImage(bool value) {
    // Reports a failure but stays silent on success, unlike the switches that go through tell.
    if (!changeDocument([&](SettingsModel& d) { d.showPosImage = value; }, false))
        snackbarV2(AlertType::error, failedText());
}
void SettingsController::setCustomerDialogue(bool value) {
    if (!changeDocument([&](SettingsModel& d) { d.posSettings.emplace().isCustomerDataDialogueActive = value; }, false))
        snackbarV2(AlertType::error, failedText());
}
void SettingsController::setPosLayout(const QString& value) {
    bool ok = false;
    const int layout = value.toInt(&ok);
    // A value that does not parse as a whole number ends the call before the document is touched.
    // The message below repeats the text as it was given, not the parsed number.
    if (!ok) return;
    tell(changeDocument([&](SettingsModel& d) { d.posSettings.emplace().posLayout = layout; }, false),
         QStringLiteral("Layout ") + value + QStringLiteral(" Applied Successfully"));
}
void SettingsController::setTaxTreatment(const QString& value) {
    tell(changeDocument([&](SettingsModel& d) { d.posSettings.emplace().defaultProductTaxTreatment = value; }, false),
         QStringLiteral("Tax Treatment ") + value + QStringLiteral(" Applied Successfully"));
}
void SettingsController::upiIdHandler() {
    // The text goes into the settings document as typed, as does the country code below. onInit
    // fills both fields from the same two document entries.
    const QString text = upiIdController.text.value();
    tell(changeDocument([&](SettingsModel& d) { d.upiId = text; }, false), QStringLiteral("UPI ID Updated"));
}
void SettingsController::countryCodeHandler() {
    const QString text = countryCodeController.text.value();
    tell(changeDocument([&](SettingsModel& d) { d.defaultCountryCode = text; }, false),
         QStringLiteral("Country Code Updated"));
}
void SettingsController::setDefaultCustomer(const QString& id) {
    // This default and the two below are stored as bare ids under keys of their own. They bypass
    // changeDocument, so the session's document is not changed and its refresh signal is not
    // raised.
    tell(SharedPref::writeString(QStringLiteral("defaultCustomer"), id),
         QStringLiteral("Default customer has been configured"));
}
void SettingsController::setDefaultPaymentAccount(const QString& id) {
    tell(SharedPref::writeString(QStringLiteral("defaultPaymentAccount"), id),
         QStringLiteral("Default Payment Account has been configured"));
}
void SettingsController::setDefaultBankAccount(const QString& id) {
    tell(SharedPref::writeString(QStringLiteral("defaultBankAccount"), id),
         QStringLiteral("Default Bank Account has been configured"));
}

// ---- Printer ------------------------------------------------------------------------------------

bool SettingsController::isPosPrinterActive() const {
    const SettingsModel d = settingsDocOfSession();
    return d.printer && d.printer->isPosPrinterActive.value_or(false);
}
bool SettingsController::isPdfPrinterActive() const {
    const SettingsModel d = settingsDocOfSession();
    return d.printer && d.printer->isPdfPrinterActive.value_or(false);
}

void SettingsController::printerHandler(const QString& kind, bool value) {
    // Any kind other than "v1" is treated as the second printer. Kind "v2" with true sets
    // isPdfPrinterActive and announces "Printer V2 is now Active".
    const bool v1 = kind == QLatin1String("v1");
    const bool ok = changeDocument(
        [&](SettingsModel& d) {
            settings_model::Printer& p = d.printer.emplace();
            (v1 ? p.isPosPrinterActive : p.isPdfPrinterActive) = value;
        },
        false);
    tell(ok, QStringLiteral("Printer %1 is now %2")
                 .arg(v1 ? QStringLiteral("V1") : QStringLiteral("V2"),
                      value ? QStringLiteral("Active") : QStringLiteral("Desabled")));
}

void SettingsController::addPrinterHandler(const PrinterModel& printer) {
    // The printer is added to the session's list alone; savePrinterHandler has to run for it to be
    // stored. The call also goes back one screen, so it belongs at the end of a screen that adds a
    // printer.
    if (SessionState* s = session()) s->printers.append(printer);
    if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success,
               QStringLiteral("Printer ") + printer.name.value_or(QString()) + QStringLiteral(" Added"));
}

void SettingsController::removePrinterHandler(int index) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    s->printers.removeAt(index);
}

void SettingsController::togglePrinterRole(int index, const QString& role) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    // The entry is changed as a copy and put back with replace, so the list itself sees the
    // change. The flag pointer below points into this copy and must not be used after it.
    PrinterModel p = s->printers.at(index);
    std::optional<bool>* flag = role == QLatin1String("Invoice")   ? &p.isForInvoice
                                : role == QLatin1String("Barcode") ? &p.isForBarcode
                                : role == QLatin1String("Reports") ? &p.isForReports
                                : role == QLatin1String("KOT")     ? &p.isForKot
                                                                   : nullptr;
    // A role other than the four names leaves the printer as it is. A flag that was not set counts
    // as off, so its first toggle turns it on.
    if (!flag) return;
    *flag = !flag->value_or(false);
    const bool now = flag->value();
    s->printers.replace(index, p);
    // The message is the bare new state of the role, "true" or "false".
    snackbarV2(AlertType::success, now ? QStringLiteral("true") : QStringLiteral("false"));
}

void SettingsController::stepPrinterMethod(int index, int delta) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    PrinterModel p = s->printers.at(index);
    // An unset method counts as 0. Stepping by 1 gives 1, and a further step stays at 1 and ends
    // below without a replace. A stored 5 stepped by -1 gives 4, which the clamp brings to 1.
    const qint64 now = p.method.value_or(0);
    // Only 0 and 1 are served by the dispatch; a stored other value still loads and steps back in.
    p.method = std::clamp<qint64>(now + delta, 0, 1);
    if (p.method == now) return;
    s->printers.replace(index, p);
}

void SettingsController::stepPrinterBillType(int index, int delta) {
    SessionState* s = session();
    if (!s || index < 0 || index >= s->printers.size()) return;
    PrinterModel p = s->printers.at(index);
    // An unset bill type counts as 0, so a first step by 1 stores 1.
    p.billType = p.billType.value_or(0) + delta;
    s->printers.replace(index, p);
}

// Stores the session's whole printer list, then has the user state load its settings again before
// the page is closed and success is told. A failed write ends early, so the page stays open with
// the list as edited.
QCoro::Task<> SettingsController::savePrinterHandler() {
    QPointer<SettingsController> self(this);
    SessionState* s = session();
    // The session test comes first in the expression, so its printers are not touched when there
    // is no session; that case is reported like a failed write.
    const bool ok = s && savePrinterModels(
                             [](const QString& key, const QByteArray& text) {
                                 // The serialised printers arrive as UTF-8 bytes, while the
                                 // preference store takes a string, so the text is converted here.
                                 return SharedPref::writeString(key, QString::fromUtf8(text));
                             },
                             s->printers.value());
    if (!ok) {
        snackbarV2(AlertType::error, QStringLiteral("Printers Failed"));
        co_return;
    }
    if (UserstateController* u = userstate()) {
        auto reload = u->loadSettings();
        co_await std::move(reload);
    }
    if (!self) co_return;
    if (closePrintersHook) closePrintersHook();
    snackbarV2(AlertType::success, QStringLiteral("Printers Saved"));
}

// Builds a printer entry from a single id, the one thing the discovery gives. The id fills the
// name and each address field, so it can be used whichever of them is read. All roles start off
// and have to be switched on with togglePrinterRole.
PrinterModel SettingsController::systemPrinter(const QString& id) {
    PrinterModel p;
    p.name = id;
    p.address = id;
    p.port = id;
    p.vendorId = id;
    p.productId = id;
    p.type = QStringLiteral("PrinterType.usb");
    p.isForInvoice = false;
    p.isForBarcode = false;
    p.isForReports = false;
    p.isForKot = false;
    p.method = 0;
    p.billType = 0;
    return p;
}

// Searches for USB printers, lets the user choose one in a sheet and adds it to the session's
// list. Each wait may outlast the controller, hence the tests after both.
QCoro::Task<> SettingsController::setPrinter() {
    QPointer<SettingsController> self(this);
    auto discover = printing::ThermalPrinterManager::instance().discover(printing::TransportType::usb);
    const QStringList ids = co_await std::move(discover);
    if (!self || !systemPrinterSheetHook) co_return;
    auto sheet = systemPrinterSheetHook(ids);
    const std::optional<QString> chosen = co_await std::move(sheet);
    // No value means that the sheet was left without a choice; the list then stays as it was.
    if (!self || !chosen) co_return;
    addPrinterHandler(systemPrinter(*chosen));
    if (closePrintersHook) closePrintersHook();
    snackbarV2(AlertType::success, QStringLiteral("Printer ") + *chosen + QStringLiteral(" has been cofigured!"));
}

QCoro::Task<> SettingsController::connectAll() {
    // The connection belongs to the print controller, so without one registered there is nothing
    // to connect and the call ends quietly. disconnectAll works the same way.
    if (auto* dispatch = Registry::instance().find<PrintInvoiceControllerV2>()) {
        auto c = dispatch->connectPosPrinter();
        co_await std::move(c);
    }
}

void SettingsController::disconnectAll() {
    if (auto* dispatch = Registry::instance().find<PrintInvoiceControllerV2>()) dispatch->disconnectPosPrinter();
}

// ---- Production ---------------------------------------------------------------------------------

bool SettingsController::isNegativeStock() const {
    const SettingsModel d = settingsDocOfSession();
    return d.production && d.production->isNegativeStock.value_or(false);
}

// Nothing is awaited here: a QCoro task starts at once, so the document is changed and saved
// before the call returns. The co_return is needed to make the body a coroutine that yields the
// task.
QCoro::Task<> SettingsController::setIsNegativeStock(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.production.emplace().isNegativeStock = value; }, false), savedText());
    co_return;
}

// ---- Notification -------------------------------------------------------------------------------

namespace {
settings_model::WhatsApp& whatsAppOf(SettingsModel& d) {
    return d.notification.emplace().whatsApp.emplace();
}
// Reads one of the WhatsApp flags, chosen by a pointer to member, so the three getters share the
// walk through the optional groups. A missing notification or WhatsApp group counts as off. The
// plain pointer from get() is needed because the ->* operator is not provided by the standard
// smart pointers.
bool whatsAppFlag(const SettingsModel& d, std::optional<bool> settings_model::WhatsApp::*flag) {
    return d.notification && d.notification->whatsApp && (d.notification->whatsApp.get()->*flag).value_or(false);
}
}  // namespace

bool SettingsController::isLocalWhatsapp() const {
    return whatsAppFlag(settingsDocOfSession(), &settings_model::WhatsApp::isLocalActive);
}
bool SettingsController::isCloudWhatsappApi() const {
    return whatsAppFlag(settingsDocOfSession(), &settings_model::WhatsApp::isApiActive);
}
bool SettingsController::isCloudWhatsappBot() const {
    return whatsAppFlag(settingsDocOfSession(), &settings_model::WhatsApp::isBotActive);
}

QCoro::Task<> SettingsController::setLocalWhatsApp(bool value) {
    // As in setIsNegativeStock, this and the next two switches finish their work before the call
    // returns.
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isLocalActive = value; }, false), savedText());
    co_return;
}
QCoro::Task<> SettingsController::setCloudWhatsAppApi(bool value) {
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isApiActive = value; }, false), savedText());
    co_return;
}
QCoro::Task<> SettingsController::setCloudWhatsAppBot(bool value) {
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isBotActive = value; }, false), savedText());
    co_return;
}

void SettingsController::showWhatsappTemplateDialog() {
    if (whatsappTemplateDialogHook) whatsappTemplateDialogHook();
}

void SettingsController::appendTemplateValue(const QString& token) {
    // The token is joined with a space: "Hello" and "$phone" give "Hello $phone". It goes to the
    // end of the text, wherever the cursor stands, and is not stored until
    // setLocalWhatsAppTemplate runs.
    whatsappTemplateController.setText(whatsappTemplateController.text.value() + QLatin1Char(' ') + token);
}

QCoro::Task<> SettingsController::setLocalWhatsAppTemplate() {
    // The write comes before the reload, so the reload can already find the new template. Its
    // result is kept and told after the wait.
    const bool ok =
        SharedPref::writeString(QStringLiteral("localWhatsappTemplate"), whatsappTemplateController.text.value());
    if (UserstateController* u = userstate()) {
        // The guard is needed in this branch alone: without a user state nothing suspends, so the
        // controller cannot vanish in between.
        QPointer<SettingsController> self(this);
        auto reload = u->loadSettings();
        co_await std::move(reload);
        if (!self) co_return;
    }
    tell(ok, savedText());
}

// ---- Import -------------------------------------------------------------------------------------

QCoro::Task<> SettingsController::productExcelImport() {
    // Runs in steps that may each end the import: pick a file, confirm, send, report. The
    // controller is tested after each wait, since the page can be closed while a dialog or the
    // request is open.
    QPointer<SettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path) co_return;
    // The question is asked when a hook is set; without one the import goes straight on.
    if (confirmHook) {
        auto ask = confirmHook(QStringLiteral("Are you sure you want to import"));
        const bool yes = co_await std::move(ask);
        if (!self || !yes) co_return;
    }
    // Raised after the choice and the confirmation, so leaving either dialog never shows the busy
    // state. It is lowered after success and failure alike.
    importBusy.set(true);
    auto call = ProductServices::importProducts(*path);  // to the session's location
    const bool ok = co_await std::move(call);
    if (!self) co_return;
    importBusy.set(false);
    // A failed import shows no message from this method.
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
}

QCoro::Task<> SettingsController::accountExcelImport() {
    // Same course as productExcelImport, with its own question and the account service as the
    // target; both share importBusy.
    QPointer<SettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path) co_return;
    if (confirmHook) {
        auto ask = confirmHook(QStringLiteral("Are you sure you want to import accounts?"));
        const bool yes = co_await std::move(ask);
        if (!self || !yes) co_return;
    }
    importBusy.set(true);
    auto call = MasterServices::importAccounts(*path);
    const bool ok = co_await std::move(call);
    if (!self) co_return;
    importBusy.set(false);
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
}

QCoro::Task<> SettingsController::salesImport() {
    QPointer<SettingsController> self(this);
    auto pick = FilePicker::instance().pickFile({QStringLiteral("csv"), QStringLiteral("xlsx")});
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path) co_return;
    // The import screen takes the workbook itself ({"name", "bytes"}): read here, off the window's
    // thread, so that a file that cannot be read is told at once.
    const QString file = *path;
    // The lambda holds its own copy of the path and touches no member, because it runs on a pool
    // thread while the controller may be destroyed. No value means that the file could not be
    // opened; an empty file gives an empty array and counts as read.
    QFuture<std::optional<QByteArray>> reading = QtConcurrent::run([file]() -> std::optional<QByteArray> {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    });
    const std::optional<QByteArray> bytes = co_await reading;
    // The pool thread finishes its reading even when the controller is gone; the bytes are then
    // dropped here.
    if (!self) co_return;
    if (!bytes) {
        snackbarV2(AlertType::error, QStringLiteral("The file could not be read"));
        co_return;
    }
    if (Navigator* nav = Navigator::instance()) {
        const QString route = QStringLiteral("/import-sales-from-excel");
        const QVariantMap workbook{{QStringLiteral("name"), QFileInfo(file).fileName()},
                                   {QStringLiteral("bytes"), *bytes}};
        // The arguments carry the route first and the workbook second, the same order in which the
        // custom field settings page reads its own. For "/data/may.xlsx" the name passed is
        // "may.xlsx", without the folder.
        auto open = nav->pushNamed(route, QVariantList{route, workbook});
        co_await std::move(open);
    }
}

}  // namespace kemora
