// "/repair-quality-check" opened by name carries no job sheet: the screen shows no lines and a
// save is refused by the services (no job sheet id).
#include "app/modules/repairs/kit/controllers/repair_hooks.h"
#include "app/modules/repairs/repair_quality_check/bindings/repair_quality_check_binding.h"
#include "app/modules/repairs/repair_quality_check/views/repair_quality_check_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::repair_quality_check {

void registerRoutes(ScreenRoutes& routes) {
    RepairHooks::installed.addQualityCheck = &addQualityCheckHandler;
    routes.addPage(QStringLiteral("/repair-quality-check"),
                   {.bind = &RepairQualityCheckBinding::dependencies, .page = [] {
                        PageScaffold frame = makePageScaffold(QStringLiteral("Quality Check"));
                        frame.page->setObjectName(QStringLiteral("qualityCheckPage"));
                        frame.body->setContentsMargins(0, 0, 0, 0);
                        frame.body->addWidget(repairQualityCheckView(), 1);
                        return frame.page;
                    }});
}

}  // namespace kemora::repair_quality_check
