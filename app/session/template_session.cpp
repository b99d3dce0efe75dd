#include "app/session/template_session.h"

#include "app/session/session_state.h"

namespace kemora {

templates::template_values::TemplateSession templateSessionOf(const SessionState& state) {
    templates::template_values::TemplateSession session;
    session.business = state.business.value();
    session.location = state.selectedLocation.value();
    session.currency = state.currency();
    session.upiId = state.settingsModel.value().upiId;
    session.priceCode = state.barcodeEecryptedCode.value();
    return session;
}

}  // namespace kemora
