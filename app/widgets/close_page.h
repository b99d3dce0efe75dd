// A page whose record was deleted closes itself. The delete ends while its question is still on top
// (the question closes after the answer), so the page is closed once it is the top entry again:
// at once when it already is, else when the stack next shows it on top.
#pragma once

#include "app/platform/ui/navigator.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace kemora {

// Closes the page that holds `page` with the result false, now or once the entries above it are gone.
inline void closePageWhenOnTop(QWidget* page) {
    Navigator* nav = Navigator::instance();
    if (!page || !nav) return;
    QPointer<QWidget> self(page);
    auto closeIfOnTop = [self, nav] {
        QWidget* top = nav->currentWidget();
        if (!self || !top || (top != self && !top->isAncestorOf(self))) return false;
        nav->back(false);
        return true;
    };
    if (closeIfOnTop()) return;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(nav, &Navigator::stackChanged, page, [once, closeIfOnTop] {
        if (closeIfOnTop()) QObject::disconnect(*once);
    });
}

}  // namespace kemora
