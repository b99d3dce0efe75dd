// "/hrm-departments": a card per department of the session's list, "New" and a refresh.
#pragma once

#include <QWidget>

namespace kemora::hrm_departments {

class HrmDepartmentsView : public QWidget {
    Q_OBJECT
public:
    explicit HrmDepartmentsView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_departments
