// "/add-hrm-shift": the shift editor over the page's AddHrmShiftController.
#pragma once

#include <QWidget>

namespace kemora::add_hrm_shift {

class AddHrmShiftView : public QWidget {
    Q_OBJECT
public:
    explicit AddHrmShiftView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_hrm_shift
