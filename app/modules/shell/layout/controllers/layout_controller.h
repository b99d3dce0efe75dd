// The shell's own state: the pulse of the sync panel's mark and the chosen bottom tab.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

class QVariantAnimation;

namespace kemora {

class LayoutController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    QVariantAnimation* animationController = nullptr;  // 1 s forward, 1 s back, for as long as it lives
    Rx<double> animation{1.0};                         // the mark's scale, 1.0 to 1.2
    Rx<int> selectedIndex{0};                          // the marked bottom tab

    void onInit() override;
    // Marks tab `index` and shows its page: 0 "/dashboard", 1 "/sales", 2 "/inventry", 3 "/more".
    void indexHandler(int index);

    static QStringList tabCaptions();
    static QStringList tabRoutes();
};

// A controller without state, kept for the menu's views.
class MenuController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
