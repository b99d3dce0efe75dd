// "/project-detail": opened with [the project's record id] by the projects list and the sale detail.
// The report's preview page and the add-note dialog are installed here.
#include "app/modules/projects/project_detail/bindings/project_detail_binding.h"
#include "app/modules/projects/project_detail/views/project_detail_tabs.h"
#include "app/modules/projects/project_detail/views/project_detail_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora::project_detail {

void registerRoutes(ScreenRoutes& routes) {
    ProjectDetailController::showPdf = [](const QByteArray& pdf, const QString& name) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([pdf, name] { return new PdfPreviewCommon(pdf, name, true); });
            Q_UNUSED(task);
        }
    };
    ProjectDetailController::openNoteDialog = [] {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        const QWidget* host = nav->host();
        const int width = host ? int(host->width() / 2.5) : 500;
        CustomDialogue::showDialogue(
            nullptr, [] { return addNoteDialogBody(); }, {}, width, 420);
    };
    routes.addPage(QStringLiteral("/project-detail"),
                   {.bind = &ProjectDetailBinding::dependencies, .page = [] { return projectDetailView(); }});
}

}  // namespace kemora::project_detail
