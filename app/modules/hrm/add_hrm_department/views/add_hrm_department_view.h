// "/add-hrm-department": the department editor over the page's AddHrmDepartmentController.
#pragma once

#include <QWidget>

namespace kemora::add_hrm_department {

class AddHrmDepartmentView : public QWidget {
    Q_OBJECT
public:
    explicit AddHrmDepartmentView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_hrm_department
