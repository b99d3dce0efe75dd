// The colour of a job sheet's status, from the statuses the repair status module holds.
#pragma once

#include <QColor>
#include <QString>

namespace kemora::repairs_kit {

namespace repair_helpers {
// The colour of the status of that name among the statuses RepairStatusController holds.
QColor getIndicatorColor(const QString& statusName);
}  // namespace repair_helpers

}  // namespace kemora::repairs_kit
