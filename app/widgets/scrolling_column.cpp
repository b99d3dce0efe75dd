#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

ScrollingColumn scrollingColumn(const ScrollingColumnOptions& options) {
    auto* scroll = new QScrollArea(options.parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(options.horizontalBar);
    auto* body = new QWidget;
    scroll->setWidget(body);
    return {scroll, body, new QVBoxLayout(body)};
}

}  // namespace kemora
