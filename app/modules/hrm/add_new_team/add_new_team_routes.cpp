// "/add-new-team": the sample new-team form, reached by its name only.
#include "app/modules/hrm/add_new_team/bindings/add_new_team_binding.h"
#include "app/modules/hrm/add_new_team/views/add_new_team_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_team {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-team"), {.bind = &AddNewTeamBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new AddNewTeamView); }});
}

}  // namespace kemora::add_new_team
