/*
 * Registers a lazy factory that makes the project detail controller and fills its two hooks, so
 * that the controller can ask for the PDF page and the note dialog without knowing their widgets.
 * It has to run before the first lookup of the controller.
 */
#pragma once

#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/modules/projects/project_detail/views/project_detail_tabs.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora {

// Built at the first lookup of a layout (never for a user the permission gate refuses), released
// with the route.
struct ProjectDetailBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<ProjectDetailController>([] {
            auto* c = new ProjectDetailController;
            c->showPdf = [](const QByteArray& pdf, const QString& name) {
                if (Navigator* nav = Navigator::instance()) {
                    // The page builder keeps its own copies of the bytes and the name, so it does
                    // not depend on the caller's references.
                    auto task = nav->push([pdf, name] { return new PdfPreviewCommon(pdf, name, true); });
                    Q_UNUSED(task);
                }
            };
            c->openNoteDialog = [] {
                Navigator* nav = Navigator::instance();
                if (!nav) return;
                const QWidget* host = nav->host();
                // A host 1000 px wide gives a 400 px dialog; without a host it is 500.
                const int width = host ? int(host->width() / 2.5) : 500;
                CustomDialogue::showDialogue(
                    nullptr, [] { return project_detail::addNoteDialogBody(); }, {}, width, 420);
            };
            return c;
        });
    }
};

}  // namespace kemora
