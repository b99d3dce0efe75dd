// The list of cash-register days at "/day-register".
#pragma once

#include <QWidget>

namespace kemora {
class DayRegisterController;
}

namespace kemora::day_register {

// Opens "/add-day-register" for the loaded register with that id ([true, register]).
void openRegisterForm(DayRegisterController* c, const QString& id);

// The filter side panel: "Date:" with the chosen range, "Select Date"; "Filter" reloads the list
// within the range, "Reset" clears it and reloads.
void openFilterMenuHandler(DayRegisterController* c);

class DayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget* parent = nullptr);
};

}  // namespace kemora::day_register
