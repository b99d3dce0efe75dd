/*
 * Builds the reminders page by placing the kit's reminders section, fed by the registered
 * RemindersController, in a page scaffold that fills the widget.
 */
#include "app/modules/crm/reminders/views/reminders_view.h"

#include "app/modules/crm/kit/bindings/reminders_binding.h"
#include "app/modules/crm/kit/views/reminders_section.h"
#include "app/platform/registry.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::reminders {

RemindersView::RemindersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RemindersView"));
    // Must run before the find below, so that a view built without its route still has a
    // controller to show.
    RemindersBinding::dependencies();
    PageScaffold s = makePageScaffold(QStringLiteral("Reminders"), this);
    s.body->addWidget(crm_kit::remindersSection(Registry::instance().find<RemindersController>(), s.page), 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::reminders
