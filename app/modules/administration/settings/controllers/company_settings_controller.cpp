/*
 * Fills the company form from the session, lets the user pick a logo, and sends both to the
 * business service. logoPath ties the steps together: it starts as the cached logo, a pick
 * replaces it, and the save compares it with the cache to decide what happens to the file. The
 * coroutines check after waiting that the controller still exists.
 */
#include "app/modules/administration/settings/controllers/company_settings_controller.h"

#include "app/helpers/settings_helper.h"
#include "app/platform/picture_picker.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

void CompanySettingsController::initBusinessData() {
    SessionState* s = session();
    if (!s) return;
    const std::optional<QString> cached = s->settingsModel.value().logoPath;
    if (cached && !cached->isEmpty()) logoPath.set(*cached);
    const BusinessModel& b = s->business.value();
    businessName.setText(b.name.value_or(QString()));
    businessEmail.setText(b.mailId.value_or(QString()));
    businessPhone.setText(b.contactNo.value_or(QString()));
    // This value may be text or a number. The number goes through qint64 because QString::number
    // keeps six digits of a double: 1234567890 would read 1.23457e+09.
    const QJsonValue second = b.contactNo2;
    businessPhone2.setText(second.isString()   ? second.toString()
                           : second.isDouble() ? QString::number(qint64(second.toDouble()))
                                               : QString());
    businessWebsite.setText(b.website.value_or(QString()));
    businessGstin.setText(b.gstin.value_or(QString()));
}

QCoro::Task<> CompanySettingsController::pickLogoImage() {
    QPointer<CompanySettingsController> self(this);
    auto pick = PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    const PictureResult r = co_await std::move(pick);
    if (!self) co_return;
    tellPickFailure(r);
    if (r.picked() && !r.pictures.isEmpty()) logoPath.set(r.pictures.first().path);
}

BuisinessServices::BusinessProfile CompanySettingsController::businessProfile() const {
    return {.name = businessName.text.value(),
            .mailId = businessEmail.text.value(),
            .contactNo = businessPhone.text.value(),
            .contactNo2 = businessPhone2.text.value(),
            .website = businessWebsite.text.value(),
            .gstin = businessGstin.text.value()};
}

QCoro::Task<> CompanySettingsController::saveBusinessData() {
    // Holds isSaving until the coroutine ends, logo step included; the test below fails while
    // another save holds it.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    QPointer<CompanySettingsController> self(this);
    // Read once, so the comparison below concerns the file that was sent, even if another logo is
    // picked during the save.
    const QString path = logoPath.value();
    auto call = BuisinessServices::updateBusinessData(businessProfile(), path);
    const bool ok = co_await std::move(call);
    if (!self || !ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Updated, Please restart the app"));
    // The session is looked up after the wait and may be gone; the path is then compared with an
    // empty string.
    const QString cached = session() ? session()->settingsModel.value().logoPath.value_or(QString()) : QString();
    if (!path.isEmpty() && path != cached) {
        // The business still names its old logo until the next start: keep the picked file as the
        // cached copy instead of fetching the old one under the new one's place.
        const std::optional<QString> kept = SettingsHelper::adoptLogoFile(path);
        if (kept) logoPath.set(*kept);
        co_return;
    }
    auto fetch = SettingsHelper::cacheLogo(true);
    co_await std::move(fetch);
}

QCoro::Task<> CompanySettingsController::refetchLogo() {
    QPointer<CompanySettingsController> self(this);
    auto fetch = SettingsHelper::cacheLogo(true);
    co_await std::move(fetch);
    if (self && session()) {
        const std::optional<QString> cached = session()->settingsModel.value().logoPath;
        // Without a cached file, the logo on the page stays as it was.
        if (cached && !cached->isEmpty()) logoPath.set(*cached);
    }
}

}  // namespace kemora
