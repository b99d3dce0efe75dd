/*
 * Asks a Yes/No question in a navigator dialog and gives back the value the dialog was closed
 * with. The two shorter questions are built on confirmationPopup and differ from each other in
 * their callbacks: the answer is whatever a callback passes to the navigator's back().
 */
#include "app/widgets/confirmation_helper.h"

#include "app/widgets/alert_helper.h"
#include "app/widgets/dialogue.h"

#include <QWidget>

namespace kemora {

QCoro::Task<NavResult> ConfirmationHelper::confirmationPopup(QString message, std::function<void()> onYes,
                                                             std::function<void()> onNo) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    DialogOptions options;
    options.margins = QMargins(12, 12, 12, 12);
    // The builder keeps its own copies of the message and the callbacks. An empty callback is
    // replaced by one that does nothing, so its button can be pressed but leaves the dialog open.
    auto shown = nav->showDialog(
        [message, onYes = std::move(onYes), onNo = std::move(onNo)] {
            // The buttons only run the callbacks: each callback closes the dialog itself.
            QWidget* content =
                confirmDialogContent({.illustration = questionIllustration(message, ConfirmType::general),
                                      .message = message,
                                      .messageSize = 20,
                                      .line = QStringLiteral("Click Yes To Proceed"),
                                      .lineSize = 12,
                                      .lineWeight = 300,
                                      .onNo = onNo ? onNo : [] {},
                                      .onYes = onYes ? onYes : [] {}});
            QWidget* frame = makeDialogFrame(content, dialogBackground(), {});
            frame->setFixedWidth(400);
            return frame;
        },
        options);
    NavResult result = co_await std::move(shown);
    // A result that is present but holds an invalid value is turned into an empty one, so callers
    // have a single case for "no answer".
    co_return result && result->isValid() ? result : NavResult();
}

void ConfirmationHelper::askBeforeDeleting(QString message, std::function<void()> onYes) {
    auto shown = confirmationPopup(std::move(message), std::move(onYes), [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    // A QCoro task starts without being awaited, so this returns at once and the dialog's value is
    // dropped; the work hangs on onYes alone.
    Q_UNUSED(shown);
}

QCoro::Task<bool> ConfirmationHelper::askYesNo(QString message) {
    const auto answer = co_await confirmationPopup(
        std::move(message),
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    // No answer, be it a dialog closed without a value or no navigator at all, counts as "No".
    co_return answer && answer->toBool();
}

}  // namespace kemora
