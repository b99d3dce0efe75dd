// The pictures of the four department icons, drawn by the department list and the department editor.
#pragma once

#include <QPixmap>
#include <QString>

namespace kemora::hrm_kit {

// The picture of a department icon (by its picture name, HrmDepartmentsController::getDepartmentIcon).
QPixmap departmentPicture(const QString& pictureName, int size);

}  // namespace kemora::hrm_kit
