// Confirmation of an action that cannot be undone, and the colour picker dialog.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace kemora {

// The illustration at the top of the confirmation, by position.
enum class ConfirmType { general, error, addCustomer, leave };

// "Yes" → true; "No", Escape or a click outside → false.
QCoro::Task<bool> alertBox(QString message, ConfirmType type = ConfirmType::general);
// The same question, telling "No" (false) from a box closed without an answer (none).
QCoro::Task<std::optional<bool>> alertBoxAnswer(QString message, ConfirmType type = ConfirmType::general);
QString alertBoxLine();  // "Are you sure?, This action cannot be undone."
// Whether a question asks to delete something ("delete", "remove", "erase" as words, any case).
bool asksToDelete(const QString& question);
// The picture a question shows: the warning for a general question that deletes, else its type's.
QString questionIllustration(const QString& question, ConfirmType type);

// A colour wheel; "Select" closes it. Returns "0xFF" and the picked colour's six upper-case hex digits,
// or `current` unchanged when the wheel was not touched.
QCoro::Task<QString> showColorPicker(QString current);

}  // namespace kemora

class QWidget;
namespace kemora {

// The body both confirmations share: the illustration, the message (`messageSize`, centred, at most two
// lines), the fixed line, and "No" / "Yes" (200 × 40 each).
struct ConfirmContent {
    QString illustration;  // "assets/svg/success.svg", …
    QString message;
    double messageSize = 22;
    QString line;
    double lineSize = 14;
    int lineWeight = 400;
    std::function<void()> onNo;
    std::function<void()> onYes;
};
QWidget* confirmDialogContent(const ConfirmContent& content);

// An illustration asset: the bundled SVG when there is one, else a tinted round badge with `fallback`.
QWidget* illustrationWidget(const QString& assetPath, int width, int height);

}  // namespace kemora
