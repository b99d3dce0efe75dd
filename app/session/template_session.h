// The session values a printed document reads, taken from the session state once per document.
#pragma once

#include "app/templates/template_values_core.h"

namespace kemora {

class SessionState;

templates::template_values::TemplateSession templateSessionOf(const SessionState& state);

}  // namespace kemora
