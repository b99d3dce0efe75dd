#include "app/session/session_state.h"

namespace kemora {

namespace {
SessionState* g_installedSessionState = nullptr;
}  // namespace

BusinessSettings SessionState::emptyBusinessSettings() {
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

SessionState::SessionState() {
    businessSettings.set(emptyBusinessSettings());
}

SessionState::~SessionState() {
    uninstall(this);
}

SessionState* SessionState::current() {
    return g_installedSessionState;
}

void SessionState::install(SessionState* session) {
    g_installedSessionState = session;
    SessionAccess::install(session);
}

void SessionState::uninstall(SessionState* session) {
    if (g_installedSessionState == session) g_installedSessionState = nullptr;
    SessionAccess::uninstall(session);
}

bool SessionState::handlePermissionCheck(const QStringList& permissions) const {
    return user_model::isGranted(user.value(), permissions);
}

CurrencyModel SessionState::currency() const {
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

bool SessionState::showLocationDataOnInvoice() const {
    return business.value().showLocationDataOnInvoice.value_or(false);
}

int SessionState::getPosLayout() const {
    const auto& pos = settingsModel.value().posSettings;
    if (!pos || !pos->posLayout) return 1;
    return static_cast<int>(*pos->posLayout);
}

void SessionState::setDeafultLocation() {
    const auto& locations = business.value().locations;
    if (!locations || locations->isEmpty()) return;
    selectedLocation.set(locations->first());
}

QString SessionState::sessionLocationId() const {
    return selectedLocation.value().id.value_or(QString());
}

QString sessionLocationName(const QString& locationId) {
    const SessionState* s = SessionState::current();
    if (!s) return {};
    const auto& locations = s->business.value().locations;
    if (!locations) return {};
    for (const LocationModel& l : *locations)
        if (l.id && *l.id == locationId) return l.name.value_or(QString());
    return {};
}

}  // namespace kemora
