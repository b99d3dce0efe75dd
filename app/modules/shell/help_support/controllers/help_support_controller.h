// State of the help-and-support screen: the chosen ticket type, the small layout's tab and the shake
// of the type chooser when a ticket is asked for without a type. Nothing is loaded or sent.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <functional>

namespace kemora {

class HelpSupportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<QString> shakeKeySuffix;
    Rx<int> selectedTab{0};  // 0 home, 1 tickets, 2 FAQ
    Rx<bool> shakeTypeChooser{false};
    Rx<QString> shakeStamp;
    Rx<int> ticketType{0};  // 0 none, 1 support, 2 service

    // The form of the chosen type in a side dialog; without a type a warning and a new shake.
    void createTicketHandler();
    // A radio choice: 1 or 2; nothing turns it back to 0.
    void chooseTicketType(int type);
    // The identity of the shake: a new one starts the chooser's shake afresh.
    QString shakeKey() const { return shakeStamp.value() + shakeKeySuffix.value(); }

    // Opens the form of a type (1 or 2); filled by the module's routes with its views.
    static std::function<void(int type)>& openTicketForm();
};

}  // namespace kemora
