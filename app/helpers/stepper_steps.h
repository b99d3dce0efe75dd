// One step of a record's status list ("Status Logs"): what a controller builds and the stepper
// widget draws.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

struct CustomStepperDataModel {
    std::optional<QString> title;
    QString subtitle;
    bool isDone = false;
    bool isCurrent = false;
};

}  // namespace kemora
