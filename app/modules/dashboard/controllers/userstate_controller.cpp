#include "app/modules/dashboard/controllers/userstate_controller.h"

#include "app/platform/secure_store.h"

namespace kemora {

namespace {
BusinessSettings emptyBusinessSettings() {
    // Empty form-field lists and no lead sources until sign-in brings the business's own.
    business_settings_model::RepairModuleSettings repair;
    repair.formFieldLines = business_settings_model::FormFieldLines{};
    business_settings_model::CRMModuleSettings crm;
    crm.contactFormLines = business_settings_model::FormFieldLines{};
    crm.companyFormLines = business_settings_model::FormFieldLines{};
    BusinessSettings settings;
    settings.repairModuleSettings = std::move(repair);
    settings.crmModuleSettings = std::move(crm);
    return settings;
}
}  // namespace

UserstateController::UserstateController(QObject* parent) : Controller(parent) {
    businessSettings.set(emptyBusinessSettings());
}

UserstateController::~UserstateController() { SessionAccess::uninstall(this); }

void UserstateController::onInit() {
    storage = &SecureStore::instance();
    SessionAccess::install(this);
}

void UserstateController::onClose() { SessionAccess::uninstall(this); }

bool UserstateController::handlePermissionCheck(const QStringList& permissions) const {
    return user_model::isGranted(user.value(), permissions);
}

CurrencyModel UserstateController::currency() const {
    const LocationModel& location = selectedLocation.value();
    if (location.currency) return *location.currency;
    CurrencyModel rupee;
    rupee.id = QStringLiteral("637f47f6cfbb3b0941f21ca0");
    rupee.name = QStringLiteral("Rupee");
    rupee.shortName = QStringLiteral("INR");
    rupee.symbol = QStringLiteral("₹");
    rupee.isDecimalsAllowed = true;
    return rupee;
}

bool UserstateController::showLocationDataOnInvoice() const {
    return business.value().showLocationDataOnInvoice.value_or(false);
}

int UserstateController::getPosLayout() const {
    const auto& pos = settingsModel.value().posSettings;
    if (!pos || !pos->posLayout) return 1;
    return static_cast<int>(*pos->posLayout);
}

void UserstateController::setDeafultLocation() {
    const auto& locations = business.value().locations;
    if (!locations || locations->isEmpty()) return;
    selectedLocation.set(locations->first());
}

QString UserstateController::sessionLocationId() const { return selectedLocation.value().id.value_or(QString()); }

}  // namespace kemora
