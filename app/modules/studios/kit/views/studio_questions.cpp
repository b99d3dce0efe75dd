/*
 * Asks the user through a dialog and hands the answer back to the awaiting coroutine. The buttons
 * close the dialog with true or false through the navigator, and that result decides what the
 * coroutine returns. Closing without a result counts as a refusal in both questions.
 */
#include "app/modules/studios/kit/views/studio_questions.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/widget_style.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace kemora::studios_kit {

// The caption is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle by the time it resumes.
QCoro::Task<std::optional<QString>> askHeadTitle(QString caption) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    // Shared between the field's callback, which writes it, and the coroutine, which reads it
    // after the dialog has closed; the text therefore doesn't depend on the field still existing.
    auto typed = std::make_shared<QString>();
    auto shown = nav->showDialog([caption, typed]() -> QWidget* {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("headDialog"));
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(20, 10, 20, 10);
        auto* title = new QLabel(caption, content);
        title->setFont(appFont(16, 600));
        column->addWidget(title);
        column->addWidget(new CustomTextField(
            {.title = QStringLiteral("Title")}, [typed](const QString& text) { *typed = text; }, content));
        auto* add = new SaveButton(QStringLiteral("Add"), [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        });
        add->setObjectName(QStringLiteral("headAdd"));
        add->setFixedSize(200, 45);
        column->addWidget(add, 0, Qt::AlignHCenter);
        return makeDialogFrame(content, !getThemeStatus() ? QColor(0xFF142438) : QColor(Qt::white), {});
    });
    const NavResult result = co_await std::move(shown);
    // "Add" on an untouched field passes this check and returns an empty title, which is not the
    // same as nothing.
    if (!(result && result->toBool())) co_return std::nullopt;
    co_return *typed;
}

QCoro::Task<bool> askQuestion(QString message) {
    const auto answer = co_await ConfirmationHelper::confirmationPopup(
        std::move(message),
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    co_return answer && answer->toBool();
}

}  // namespace kemora::studios_kit
