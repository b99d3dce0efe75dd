/*
 * Reads and writes the point of sale's settings, which live in two places. Some are shared
 * preferences, written through writeFlag or SharedPref, and the rest belong to the session's
 * settings document, changed and saved through changeDocument. The getters read the session rather
 * than the stores and fall back to a default when there is no session or the value is unset.
 * Setters report through tell, apart from two document switches that speak up only on failure.
 */
#include "app/modules/administration/settings/controllers/pos_settings_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

namespace kemora {

void PosSettingsController::onInit() {
    // Without a session the fields are left as they are; with one, an unset value empties its
    // field.
    if (SessionState* s = session()) {
        const SettingsModel& doc = s->settingsModel.value();
        upiIdController.setText(doc.upiId.value_or(QString()));
        countryCodeController.setText(doc.defaultCountryCode.value_or(QString()));
    }
}

bool PosSettingsController::mrpAsMainPrice() const {
    return session() && session()->isMrpAsMainPrice.value();
}
bool PosSettingsController::isPOSSalesPersonEnabled() const {
    return session() && session()->isPOSSalesPersonEnabled.value();
}
bool PosSettingsController::showPosImage() const {
    return documentOfSession().showPosImage.value_or(false);
}
bool PosSettingsController::isCustomerDataDialogueActive() const {
    // documentOfSession returns a copy, so the check for posSettings and the read behind it see
    // the same document even if the session's changes.
    const SettingsModel d = documentOfSession();
    return d.posSettings && d.posSettings->isCustomerDataDialogueActive.value_or(false);
}
int PosSettingsController::posLayout() const {
    const SettingsModel d = documentOfSession();
    // Layout 1 stands in when the section or the number is missing, so callers always get a
    // number.
    return d.posSettings && d.posSettings->posLayout ? int(*d.posSettings->posLayout) : 1;
}
QString PosSettingsController::defaultProductTaxTreatment() const {
    const SettingsModel d = documentOfSession();
    return d.posSettings ? d.posSettings->defaultProductTaxTreatment.value_or(QString()) : QString();
}

// writeFlag also reloads the user state, so the toast appears only after that reload has ended.
QCoro::Task<> PosSettingsController::setMrpAsMainPrice(bool value) {
    auto w = writeFlag(QStringLiteral("isMrpAsMainPrice"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> PosSettingsController::setSalesPerson(bool value) {
    auto w = writeFlag(QStringLiteral("isPOSSalesPersonEnabled"), value);
    tell(co_await std::move(w), savedText());
}

// Success is silent here; only a failed save is told.
void PosSettingsController::setShowPosImage(bool value) {
    if (!changeDocument([&](SettingsModel& d) { d.showPosImage = value; }, false))
        snackbarV2(AlertType::error, failedText());
}
void PosSettingsController::setCustomerDialogue(bool value) {
    if (!changeDocument([&](SettingsModel& d) { d.posSettings.emplace().isCustomerDataDialogueActive = value; }, false))
        snackbarV2(AlertType::error, failedText());
}
void PosSettingsController::setPosLayout(const QString& value) {
    bool ok = false;
    const int layout = value.toInt(&ok);
    // Text that is not a whole number is dropped without a toast and leaves the document
    // untouched: "2" stores 2, "two" stores nothing.
    if (!ok) return;
    tell(changeDocument([&](SettingsModel& d) { d.posSettings.emplace().posLayout = layout; }, false),
         QStringLiteral("Layout ") + value + QStringLiteral(" Applied Successfully"));
}
void PosSettingsController::setTaxTreatment(const QString& value) {
    tell(changeDocument([&](SettingsModel& d) { d.posSettings.emplace().defaultProductTaxTreatment = value; }, false),
         QStringLiteral("Tax Treatment ") + value + QStringLiteral(" Applied Successfully"));
}
// The text is stored as typed, without a check that it is a number, and the user state is not
// reloaded here.
void PosSettingsController::saveDecimalHandler() {
    tell(SharedPref::writeString(QStringLiteral("decimal"), decimalController.text.value()),
         QStringLiteral("Decimal configured"));
}
void PosSettingsController::upiIdHandler() {
    // The text is stored as it stands, so an emptied field stores an empty string rather than an
    // unset value.
    const QString text = upiIdController.text.value();
    tell(changeDocument([&](SettingsModel& d) { d.upiId = text; }, false), QStringLiteral("UPI ID Updated"));
}
void PosSettingsController::countryCodeHandler() {
    const QString text = countryCodeController.text.value();
    tell(changeDocument([&](SettingsModel& d) { d.defaultCountryCode = text; }, false),
         QStringLiteral("Country Code Updated"));
}
// Writes the id to the preferences alone: neither the settings document nor the session is changed
// here. The two account setters below work the same way.
void PosSettingsController::setDefaultCustomer(const QString& id) {
    tell(SharedPref::writeString(QStringLiteral("defaultCustomer"), id),
         QStringLiteral("Default customer has been configured"));
}
void PosSettingsController::setDefaultPaymentAccount(const QString& id) {
    tell(SharedPref::writeString(QStringLiteral("defaultPaymentAccount"), id),
         QStringLiteral("Default Payment Account has been configured"));
}
void PosSettingsController::setDefaultBankAccount(const QString& id) {
    tell(SharedPref::writeString(QStringLiteral("defaultBankAccount"), id),
         QStringLiteral("Default Bank Account has been configured"));
}

}  // namespace kemora
