// The printer set-up page: find a receipt printer (USB printers of the system, or a typed network
// address), connect, print a test ticket and add it to the session's printers.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kemora {

class AddPrinterController;

}  // namespace kemora

namespace kemora::settings {

class AddPrinterView : public QWidget {
    Q_OBJECT
public:
    explicit AddPrinterView(QWidget* parent = nullptr);
    AddPrinterController* controller() const { return m_controller; }

private:
    void redrawDevices();
    void redrawState();

    AddPrinterController* m_controller;
    QComboBox* m_type = nullptr;
    QVBoxLayout* m_devices = nullptr;
    QWidget* m_networkBox = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_port = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_empty = nullptr;
};

}  // namespace kemora::settings
