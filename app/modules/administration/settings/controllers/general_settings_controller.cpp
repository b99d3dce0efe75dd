/*
 * Reads and changes the general switches, which live in two places. Arabic, bill-by-bill,
 * dashboard lock and private mode are flags on the session, written one at a time through
 * writeFlag and awaited. The rest, theme included, are fields of the settings document, edited by
 * a lambda given to changeDocument. The getters keep no copy, so they show what the session holds
 * when asked. Both kinds of setter pass their outcome to tell along with the text for the user.
 */
#include "app/modules/administration/settings/controllers/general_settings_controller.h"

#include "app/data/constant/theme_list.h"
#include "app/session/session_state.h"

namespace kemora {

// With no session, this getter and the three after it answer false.
bool GeneralSettingsController::isArabicEnabled() const {
    return session() && session()->isArabicEnabled.value();
}
bool GeneralSettingsController::billByBillManagement() const {
    return session() && session()->billByBillManagement.value();
}
bool GeneralSettingsController::isDashboardLoacked() const {
    return session() && session()->isDashboardLoacked.value();
}
bool GeneralSettingsController::isPrivateModeEnabled() const {
    return session() && session()->isPrivateModeEnabled.value();
}

// A field that was never set in the document reads as false, here and in the getters below.
bool GeneralSettingsController::isMrpDisabled() const {
    return documentOfSession().isMrpDisabled.value_or(false);
}
// Two things may be absent, the tax block and the flag inside it, and either one gives false.
bool GeneralSettingsController::isTaxFirst() const {
    const SettingsModel d = documentOfSession();
    return d.tax && d.tax->isTaxFirst.value_or(false);
}
bool GeneralSettingsController::enableProductImage() const {
    return documentOfSession().showProductImage.value_or(false);
}
bool GeneralSettingsController::isStrictBatchWiseInventoryEnabled() const {
    return documentOfSession().isStrictBatchWiseInventoryEnabled.value_or(false);
}
bool GeneralSettingsController::enableGst() const {
    const SettingsModel d = documentOfSession();
    return d.tax && d.tax->isGstEnable.value_or(false);
}
bool GeneralSettingsController::enableVat() const {
    const SettingsModel d = documentOfSession();
    return d.tax && d.tax->isVatEnable.value_or(false);
}
bool GeneralSettingsController::enablePriceGroup() const {
    return documentOfSession().isPriceGroupActive.value_or(false);
}
// Empty both when no theme is stored and when the stored one has no id.
QString GeneralSettingsController::currentThemeId() const {
    const SettingsModel d = documentOfSession();
    return d.theme ? d.theme->id.value_or(QString()) : QString();
}

QCoro::Task<> GeneralSettingsController::handleArabic(bool value) {
    auto w = writeFlag(QStringLiteral("isArabicEnabled"), value);
    const bool ok = co_await std::move(w);
    // Grows by one dot per call, so the value differs from the one before, whether or not the
    // write worked.
    refreshToggle.set(refreshToggle.value() + QLatin1Char('.'));
    tell(ok, savedText());
}
QCoro::Task<> GeneralSettingsController::setbillByBillManagement(bool value) {
    auto w = writeFlag(QStringLiteral("billByBillManagement"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> GeneralSettingsController::setDashboardPasscode(bool value) {
    auto w = writeFlag(QStringLiteral("isDashboardLoacked"), value);
    tell(co_await std::move(w), savedText());
}
QCoro::Task<> GeneralSettingsController::setPrivateMode(bool value) {
    auto w = writeFlag(QStringLiteral("isPrivateModeEnabled"), value);
    tell(co_await std::move(w), savedText());
}

void GeneralSettingsController::setMrp(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isMrpDisabled = value; }, false), savedText());
}

namespace {
// Gives a document without a tax block one that starts from false, so that a setter can change a
// single flag: turning GST on there leaves VAT false, not unset. The reference points into d and
// is good only as long as d is.
settings_model::Tax& taxOf(SettingsModel& d) {
    if (!d.tax) d.tax = settings_model::Tax{false, false, false};
    return *d.tax;
}
}  // namespace

void GeneralSettingsController::setTaxFirst(bool value) {
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isTaxFirst = value; }, true), savedText());
}
void GeneralSettingsController::enableProductImageHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.showProductImage = value; }, true), savedText());
}
void GeneralSettingsController::enableStrictBatchWiseInventory(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isStrictBatchWiseInventoryEnabled = value; }, true), savedText());
}
// GST and VAT are separate switches: neither setter touches the other's flag.
void GeneralSettingsController::enableGstHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isGstEnable = value; }, true), savedText());
}
void GeneralSettingsController::enableVatHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { taxOf(d).isVatEnable = value; }, true), savedText());
}
void GeneralSettingsController::enablePriceGroupHandler(bool value) {
    tell(changeDocument([&](SettingsModel& d) { d.isPriceGroupActive = value; }, true), savedText());
}

void GeneralSettingsController::setTheme(const QString& id) {
    const QList<ThemeModel>& presets = themeList();
    // Starting from the first preset means that an id matching none still selects a theme; the
    // list must therefore not be empty. The whole preset is stored in the document, not just its
    // id.
    ThemeModel chosen = presets.first();
    for (const ThemeModel& t : presets)
        if (t.id == id) {
            chosen = t;
            break;
        }
    tell(changeDocument([&](SettingsModel& d) { d.theme = chosen; }, false),
         QStringLiteral("Theme Changed, Please Restart App"));
}

}  // namespace kemora
