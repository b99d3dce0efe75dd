// The questions both template designers ask: a yes / no question, and the title of a new table head.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora::studios_kit {

// "Add new Head": the typed title on "Add", nothing when closed otherwise.
QCoro::Task<std::optional<QString>> askHeadTitle(QString caption);
QCoro::Task<bool> askQuestion(QString message);

}  // namespace kemora::studios_kit
