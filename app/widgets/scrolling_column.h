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
    QWidget* body = nullptr;  // already the scroll area's widget
    QVBoxLayout* column = nullptr;
};

struct ScrollingColumnOptions {
    QWidget* parent = nullptr;  // the scroll area's (a layout it is added to takes it over anyway)
    Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAsNeeded;  // off where the page scrolls down only
};

ScrollingColumn scrollingColumn(const ScrollingColumnOptions& options = {});

}  // namespace kemora
