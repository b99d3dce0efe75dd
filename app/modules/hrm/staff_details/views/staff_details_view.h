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

// The staff ID card (StaffIdCard): photo band, name, department, phone, birth date, e-mail and the
// Code 128 barcode of the unique id. The staff portal's settings page shows it too.
QWidget* staffIdCard(const HrmUserModel& staff, QWidget* parent = nullptr);

}  // namespace kemora::staff_details
