/*
 * Runs a leaving step only after the user has agreed to lose what was typed. One coroutine opens
 * the popup and waits; the popup's two buttons hand true or false to the navigator's `back`, and
 * that value resumes the coroutine. Pages and dialogs share it and differ in the step they pass
 * in.
 */
#include "app/widgets/leave_guard.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/permission_checker_view.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

namespace kemora {

namespace {

// `leave` is taken by value so that it lives in the coroutine's frame while the popup is open.
QCoro::Task<> askThenLeave(std::function<void()> leave) {
    const NavResult answer = co_await ConfirmationHelper::confirmationPopup(
        QStringLiteral("All unsaved data will be cleared"),
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    // An empty answer, from a question closed without a choice, counts as "No".
    if (answer && answer->toBool()) leave();
}

}  // namespace

void askToLeavePage() {
    auto task = askThenLeave([] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    Q_UNUSED(task);
}

void installDialogLeaveQuestion() {
    Navigator::setLeaveQuestion([](std::function<void()> leave) {
        auto task = askThenLeave(std::move(leave));
        Q_UNUSED(task);
    });
}

void askBeforeLeaving(QWidget* page, std::function<bool()> holdsData) {
    QPointer<QWidget> self(page);
    Navigator::setBackGuard(page, [self, holdsData = std::move(holdsData)] {
        // Looked up at each back gesture, not at installation, so a permission settled later
        // counts. With neither gate nor `holdsData`, the question is asked.
        auto* gate = self ? self->findChild<PermissionCheckerView*>() : nullptr;
        if ((gate && !gate->isGranted()) || (holdsData && !holdsData())) {
            if (Navigator* nav = Navigator::instance()) nav->back();
            return;
        }
        askToLeavePage();
    });
}

QWidget* askingBeforeLeaving(QWidget* page) {
    askBeforeLeaving(page);
    return page;
}

void guardedBack() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // A form shown as a dialog: its Cancel closes it, once the navigator has asked (it asks before
    // the press reaches the button while the dialog holds typed data, and presses it when agreed).
    if (nav->isDialogOnTop() && !nav->topDialogHoldsData()) {
        nav->back();
        return;
    }
    // `goBack` runs the page's guard, while the guard itself leaves with `back`.
    nav->goBack();
}

QHBoxLayout* cancelAndSaveRow(QWidget* save) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), {.width = 140, .height = 42});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    return buttons;
}

}  // namespace kemora
