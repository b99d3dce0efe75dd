/*
 * Builds a static page with one centred line of text in a scaffold. It looks up no controller and
 * subscribes to nothing, so call-log data does not change it.
 */
#include "app/modules/repairs/repair_call_logs/views/repair_call_logs_view.h"

#include "app/widgets/page_scaffold.h"
#include "app/widgets/widget_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::repair_call_logs {

QWidget* repairCallLogsView() {
    PageScaffold frame = makePageScaffold(QStringLiteral("RepairCallLogsView"));
    frame.page->setObjectName(QStringLiteral("RepairCallLogsView"));
    auto* text = new QLabel(QStringLiteral("RepairCallLogsView is working"));
    text->setObjectName(QStringLiteral("placeholderText"));
    text->setFont(appFont(20));
    text->setAlignment(Qt::AlignCenter);
    // The stretch lets the label fill the spare height, so the alignment centres the text in the
    // body.
    frame.body->addWidget(text, 1);
    return frame.page;
}

}  // namespace kemora::repair_call_logs
