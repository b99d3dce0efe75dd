// The session's side of the default templates and document resources.
#pragma once

#include "app/templates/default_helper.h"

namespace kemora {

class SessionState;

// The four kinds' template lists and chosen default ids, as the session holds them now.
DefaultTemplateSources defaultTemplateSourcesOf(const SessionState& state);
// The template of `kind` the session chose as default; nothing when there is none (see defaultTemplateFrom).
std::optional<TemplateModel> getDefaultTemplateHelper(const SessionState& state, const QString& kind);
// The session values, logo path and price code a document reads.
templates::first_generation::TemplateResources templateResourcesOf(const SessionState& state);

}  // namespace kemora
