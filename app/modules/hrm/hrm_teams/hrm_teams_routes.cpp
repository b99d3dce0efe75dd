// "/hrm-teams": a placeholder page, reached by its name only.
#include "app/modules/hrm/hrm_teams/bindings/hrm_teams_binding.h"
#include "app/modules/hrm/hrm_teams/views/hrm_teams_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_teams {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-teams"),
                   {.bind = &HrmTeamsBinding::dependencies, .page = [] { return new HrmTeamsView; }});
}

}  // namespace kemora::hrm_teams
