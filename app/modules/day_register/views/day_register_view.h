// The list of cash-register days at "/day-register".
#pragma once

#include <QWidget>

namespace kemora::day_register {

class DayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget* parent = nullptr);
};

}  // namespace kemora::day_register
