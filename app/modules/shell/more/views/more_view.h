#pragma once

#include <QWidget>

namespace kemora::more {

// The More page: a grid of tiles from 768 wide, a list of rows in cards below.
class MoreView : public QWidget {
    Q_OBJECT
public:
    explicit MoreView(QWidget* parent = nullptr);
};

}  // namespace kemora::more
