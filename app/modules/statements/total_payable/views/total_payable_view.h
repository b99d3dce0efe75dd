// The "/total-payable" page: the payables over the shared bill report layouts.
#pragma once

#include <QWidget>

namespace kemora::total_payable {

class TotalPayableView : public QWidget {
    Q_OBJECT
public:
    explicit TotalPayableView(QWidget* parent = nullptr);
};

}  // namespace kemora::total_payable
