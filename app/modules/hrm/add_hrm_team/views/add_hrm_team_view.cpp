/*
 * Fills the widget edge to edge with a page scaffold that holds a single centred line of text.
 * Nothing here looks up a controller or reacts to input.
 */
#include "app/modules/hrm/add_hrm_team/views/add_hrm_team_view.h"

#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_hrm_team {

AddHrmTeamView::AddHrmTeamView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddHrmTeamView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("AddHrmTeamView"), this, true);
    outer->addWidget(page.page);
    auto* text =
        new CustomText(QStringLiteral("AddHrmTeamView is working"), {.size = 20, .align = Qt::AlignCenter}, page.page);
    text->setObjectName(QStringLiteral("placeholderText"));
    // The stretch of 1 lets the label take the body's spare space.
    page.body->addWidget(text, 1);
}

}  // namespace kemora::add_hrm_team
