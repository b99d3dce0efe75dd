// The "Bill To" dialog of the touch point of sale: the customer's phone (looked up on Enter or the
// search button), name, treatment, address, country, state and its code. It holds no state: every
// field is a text of the controller.
#pragma once

#include <QWidget>
#include <functional>

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

class CustomerDialog : public QWidget {
    Q_OBJECT
public:
    // `onSave`: what "Save" runs after closing when `isDirect`; otherwise Save goes on to step 2 of saving.
    // `small`: the one-column form of windows below 768.
    CustomerDialog(PosV2Controller* controller, bool isDirect, std::function<void()> onSave, bool small = false,
                   QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void save(bool direct);
    PosV2Controller* m_c;
    bool m_isDirect;
    std::function<void()> m_onSave;
    QWidget* m_phone = nullptr;
};

// Opens the dialog over the current screen: a bottom sheet below 768, else 60 % of the window's width.
void showCustomerDialog(std::function<void()> callBack, bool isDirect);

}  // namespace kemora::pos_v2
