/*
 * Builds a frameless scroll area, a body and the body's vertical layout, differing only in when
 * the body enters the area.
 */
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

namespace {

QScrollArea* framelessArea(QWidget* parent, Qt::ScrollBarPolicy horizontalBar) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(horizontalBar);
    return scroll;
}

}  // namespace

ScrollingColumn scrollingColumn(const ScrollingColumnOptions& options) {
    auto* scroll = framelessArea(options.parent, options.horizontalBar);
    auto* body = new QWidget;
    // From here the scroll area owns the body.
    scroll->setWidget(body);
    return {scroll, body, new QVBoxLayout(body)};
}

ScrollingColumn scrollingColumnToFill(const ScrollingColumnToFillOptions& options) {
    auto* scroll = framelessArea(options.parent, options.horizontalBar);
    // Without bodyUnderScroll the body has no parent, so it belongs to the caller until setWidget
    // takes it.
    auto* body = new QWidget(options.bodyUnderScroll ? scroll : nullptr);
    return {scroll, body, new QVBoxLayout(body)};
}

}  // namespace kemora
