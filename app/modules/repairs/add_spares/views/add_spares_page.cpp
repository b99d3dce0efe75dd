/*
 * Puts the kit's spares form into a page frame without body margins, so the form reaches the
 * edges, and returns it wrapped in the guard that asks before leaving.
 */
#include "app/modules/repairs/add_spares/views/add_spares_page.h"

#include "app/modules/repairs/kit/views/add_spares_view.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_spares {

QWidget* addSparesPage() {
    PageScaffold frame = makePageScaffold(QStringLiteral("Add Spares"));
    frame.page->setObjectName(QStringLiteral("addSparesPage"));
    frame.body->setContentsMargins(0, 0, 0, 0);
    frame.body->addWidget(repairs_kit::addSparesView(), 1);
    return askingBeforeLeaving(frame.page);
}

}  // namespace kemora::add_spares
