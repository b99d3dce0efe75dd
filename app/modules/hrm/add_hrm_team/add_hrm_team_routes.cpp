// "/add-hrm-team": a placeholder page, reached by its name only.
#include "app/modules/hrm/add_hrm_team/bindings/add_hrm_team_binding.h"
#include "app/modules/hrm/add_hrm_team/views/add_hrm_team_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_hrm_team {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-hrm-team"),
                   {.bind = &AddHrmTeamBinding::dependencies, .page = [] { return new AddHrmTeamView; }});
}

}  // namespace kemora::add_hrm_team
