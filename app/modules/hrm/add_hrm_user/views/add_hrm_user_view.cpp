/*
 * Shows one centred line of fixed text inside a page scaffold that covers the whole widget. No
 * controller is read and no signal is connected.
 */
#include "app/modules/hrm/add_hrm_user/views/add_hrm_user_view.h"

#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_hrm_user {

AddHrmUserView::AddHrmUserView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddHrmUserView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("AddHrmUserView"), this, true);
    outer->addWidget(page.page);
    auto* text =
        new CustomText(QStringLiteral("AddHrmUserView is working"), {.size = 20, .align = Qt::AlignCenter}, page.page);
    text->setObjectName(QStringLiteral("placeholderText"));
    // With a stretch of 1 the label grows into the body's free space.
    page.body->addWidget(text, 1);
}

}  // namespace kemora::add_hrm_user
