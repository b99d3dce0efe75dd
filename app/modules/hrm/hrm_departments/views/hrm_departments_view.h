// "/hrm-departments": a card per department of the session's list, "New" and a refresh; and the
// pictures of the four department icons, which the editor draws too.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace kemora::hrm_departments {

// The picture of a department icon (by its picture name, HrmDepartmentsController::getDepartmentIcon).
QPixmap departmentPicture(const QString& pictureName, int size);

class HrmDepartmentsView : public QWidget {
    Q_OBJECT
public:
    explicit HrmDepartmentsView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_departments
