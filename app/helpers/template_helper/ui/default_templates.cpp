/*
 * Reads template lists, default ids, session values and the logo path out of the state controller
 * and packs them into plain structs, so that the template choice and the renderer work on values
 * taken at the moment of the call.
 */
#include "app/helpers/template_helper/ui/default_templates.h"

#include "app/helpers/template_helper/ui/template_session.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"

namespace kemora {

DefaultTemplateSources defaultTemplateSourcesOf(const UserstateController& state) {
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

std::optional<TemplateModel> getDefaultTemplateHelper(const UserstateController& state, const QString& kind) {
    return defaultTemplateFrom(kind, defaultTemplateSourcesOf(state));
}

TemplateHelper::TemplateResources templateResourcesOf(const UserstateController& state) {
    TemplateHelper::TemplateResources r;
    r.session = templateSessionOf(state);
    // A settings model without a logo path gives an empty path here, not an error.
    r.logoPath = state.settingsModel.value().logoPath.value_or(QString());
    return r;
}

}  // namespace kemora
