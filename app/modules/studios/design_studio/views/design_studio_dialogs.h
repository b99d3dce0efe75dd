// The designer's dialogs: the element library ("Add new widget", a row's "Add New Item"), the row
// menu ("Copy" / "Paste") and the colour picker (the questions are the studios kit's).
#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPoint>
#include <QString>
#include <optional>

namespace kemora {
class DesignStudioController;
}

namespace kemora::design_studio {

QCoro::Task<bool> showLibraryDialog(DesignStudioController* c, bool rowDialog);
QCoro::Task<int> showRowMenu(QPoint globalPos, bool offerPaste);
QCoro::Task<std::optional<QColor>> pickColour(QColor start);

}  // namespace kemora::design_studio
