// The list of cash-register days at "/day-register".
#pragma once

#include <QWidget>

namespace kemora {
class DayRegisterController;
}

namespace kemora::day_register {

// Opens "/add-day-register" for the loaded register with that id ([true, register]).
void openRegisterForm(DayRegisterController* c, const QString& id);

class DayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget* parent = nullptr);
};

}  // namespace kemora::day_register
