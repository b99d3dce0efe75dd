/*
 * Builds a FormIconButton whose callback runs guardedBack(), and names it backButton so it can be
 * looked up by object name.
 */
#include "app/widgets/back_control.h"

#include "app/widgets/buttons.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/widget_style.h"

namespace kemora {

QWidget* backControl(QWidget* parent) {
    auto* back = new FormIconButton(
        IconKind::chevronLeft, [] { guardedBack(); }, {}, parent);
    back->setObjectName(QStringLiteral("backButton"));
    return back;
}

}  // namespace kemora
