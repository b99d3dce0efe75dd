#include "app/session/default_templates.h"

#include "app/session/session_state.h"
#include "app/session/template_session.h"

namespace kemora {

DefaultTemplateSources defaultTemplateSourcesOf(const SessionState& state) {
    DefaultTemplateSources s;
    s.jobSheet = state.jobsheetTemplateList.value();
    s.kot = state.kotTemplateList.value();
    s.invoicePos = state.invoicePOSTemplateList.value();
    s.kotPos = state.kotPOSTemplateList.value();
    s.jobSheetId = state.defaultJobsheetTemplateId.value();
    s.kotId = state.defaultKotTemplateId.value();
    s.invoicePosId = state.defaultInvoicePOSTemplateId.value();
    s.kotPosId = state.defaultKotPOSTemplateId.value();
    return s;
}

std::optional<TemplateModel> getDefaultTemplateHelper(const SessionState& state, const QString& kind) {
    return defaultTemplateFrom(kind, defaultTemplateSourcesOf(state));
}

templates::first_generation::TemplateResources templateResourcesOf(const SessionState& state) {
    templates::first_generation::TemplateResources r;
    r.session = templateSessionOf(state);
    r.logoPath = state.settingsModel.value().logoPath.value_or(QString());
    for (const SessionState::DocumentAsset& f : state.invoiceFonts) r.fonts.append({f.name, f.bytes});
    for (const SessionState::DocumentAsset& i : state.invoiceIcons) r.icons.append({i.name, i.bytes});
    return r;
}

}  // namespace kemora
