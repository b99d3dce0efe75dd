/*
 * Builds a page of fixed content: one line of text in a page scaffold, which a layout without
 * margins stretches over the whole widget.
 */
#include "app/modules/crm/meeting/views/meeting_view.h"

#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::meeting {

MeetingView::MeetingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MeetingView"));
    PageScaffold s = makePageScaffold(QStringLiteral("MeetingView"), this, true);
    // This stretch and the equal one after the text share the spare height, which keeps the line
    // vertically centred.
    s.body->addStretch(1);
    auto* text =
        new CustomText(QStringLiteral("MeetingView is working"), {.size = 20, .align = Qt::AlignCenter}, s.page);
    text->setObjectName(QStringLiteral("meetingViewText"));
    s.body->addWidget(text);
    s.body->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::meeting
