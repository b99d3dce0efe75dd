// The frameless scrolling column most forms, lists and filter panels are laid out in: a scroll area
// without a frame whose body follows its width, and the vertical layout of that body.
#pragma once

#include <Qt>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kemora {

struct ScrollingColumn {
    QScrollArea* scroll = nullptr;
    QWidget* body = nullptr;  // the scroll area's widget (scrollingColumnToFill: not yet)
    QVBoxLayout* column = nullptr;
};

struct ScrollingColumnOptions {
    QWidget* parent = nullptr;  // the scroll area's (a layout it is added to takes it over anyway)
    Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAsNeeded;  // off where the page scrolls down only
};

ScrollingColumn scrollingColumn(const ScrollingColumnOptions& options = {});

struct ScrollingColumnToFillOptions {
    QWidget* parent = nullptr;
    Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAsNeeded;
    // The body is filled as the scroll area's child (its font and palette, a child's size) rather
    // than as a window of its own.
    bool bodyUnderScroll = false;
};

// The same column for a body filled before it enters the area: what is built reads the body's
// size and looks while it is filled, and those differ once it is the area's widget. The caller
// hands it over with `scroll->setWidget(body)` when it is filled.
ScrollingColumn scrollingColumnToFill(const ScrollingColumnToFillOptions& options = {});

}  // namespace kemora
