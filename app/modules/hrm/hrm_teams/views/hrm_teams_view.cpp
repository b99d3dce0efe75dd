/*
 * Builds a placeholder page: a scaffold laid edge to edge with a single centred text, and no
 * controller or data behind it.
 */
#include "app/modules/hrm/hrm_teams/views/hrm_teams_view.h"

#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::hrm_teams {

HrmTeamsView::HrmTeamsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmTeamsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("HrmTeamsView"), this, true);
    outer->addWidget(page.page);
    auto* text =
        new CustomText(QStringLiteral("HrmTeamsView is working"), {.size = 20, .align = Qt::AlignCenter}, page.page);
    text->setObjectName(QStringLiteral("placeholderText"));
    // The stretch of 1 gives the text the free height of the body, so it stands in the middle.
    page.body->addWidget(text, 1);
}

}  // namespace kemora::hrm_teams
