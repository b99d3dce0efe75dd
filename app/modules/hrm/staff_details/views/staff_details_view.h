// "/staff-details": one staff member over the page's StaffDetailsController.
#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QWidget>

namespace kemora::staff_details {

class StaffDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit StaffDetailsView(QWidget* parent = nullptr);
};

}  // namespace kemora::staff_details
