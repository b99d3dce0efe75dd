// A placeholder page of the HRM back office, reached by its route name only.
#pragma once

#include <QWidget>

namespace kemora::add_hrm_user {

class AddHrmUserView : public QWidget {
    Q_OBJECT
public:
    explicit AddHrmUserView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_hrm_user
