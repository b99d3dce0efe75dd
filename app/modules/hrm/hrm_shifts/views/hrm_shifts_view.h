// "/hrm-shifts": the shifts of the business, a grid from 768 px and one card per shift below.
#pragma once

#include <QWidget>

namespace kemora::hrm_shifts {

class HrmShiftsView : public QWidget {
    Q_OBJECT
public:
    explicit HrmShiftsView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_shifts
