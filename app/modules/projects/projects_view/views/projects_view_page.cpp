/*
 * Wraps the projects list in a page that paints its own background, so the shell underneath does
 * not show through, and asks for its way back.
 */
#include "app/modules/projects/projects_view/views/projects_view_page.h"

#include "app/modules/projects/kit/views/projects_view_view.h"

#include <QVBoxLayout>
#include <QWidget>

namespace kemora::projects_view {

QWidget* projectsViewPage() {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(projects_kit::projectsView(true));
    return page;
}

}  // namespace kemora::projects_view
