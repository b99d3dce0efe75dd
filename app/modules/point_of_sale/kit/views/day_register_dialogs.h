// The contents of the "Open Day Register" and "Close Day Register" dialogs.
#pragma once

#include <QWidget>

namespace kemora {
class DayRegisterController;
}

namespace kemora::point_of_sale_kit {

class OpenDayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit OpenDayRegisterView(DayRegisterController* controller, QWidget* parent = nullptr);
};

class CloseDayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit CloseDayRegisterView(DayRegisterController* controller, QWidget* parent = nullptr);
};

// Registers the controller when missing and opens the dialog (300 × 150).
void openDayRegisterDialog(bool opening);

}  // namespace kemora::point_of_sale_kit
