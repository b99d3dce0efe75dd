#include "app/modules/shell/layout/controllers/layout_controller.h"

#include "app/platform/registry.h"
#include "app/session/ui/navigation_controller.h"

#include <QVariantAnimation>

namespace kemora {

void LayoutController::onInit() {
    animationController = new QVariantAnimation(this);
    animationController->setDuration(1000);
    animationController->setStartValue(1.0);
    animationController->setEndValue(1.2);
    connect(animationController, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { animation.set(v.toDouble()); });
    // Forward, then back: the direction turns at each end.
    connect(animationController, &QVariantAnimation::finished, this, [this] {
        animationController->setDirection(animationController->direction() == QAbstractAnimation::Forward
                                              ? QAbstractAnimation::Backward
                                              : QAbstractAnimation::Forward);
        animationController->start();
    });
    animationController->start();
}

QStringList LayoutController::tabCaptions() {
    return {QStringLiteral("Home"), QStringLiteral("Invoice"), QStringLiteral("Stock"), QStringLiteral("More")};
}

QStringList LayoutController::tabRoutes() {
    return {QStringLiteral("/dashboard"), QStringLiteral("/sales"), QStringLiteral("/inventry"),
            QStringLiteral("/more")};
}

void LayoutController::indexHandler(int index) {
    selectedIndex.set(index);
    if (index < 0 || index >= tabRoutes().size()) return;
    if (auto* nav = Registry::instance().find<NavigationController>()) nav->navigateTo(tabRoutes().at(index));
}

}  // namespace kemora
