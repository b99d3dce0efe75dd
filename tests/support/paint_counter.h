// Counts the paint events the watched widgets receive: a test asks what a change repainted.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kemora::test {

class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace kemora::test
