// Correcting a stored day register: its opening and closing days and balances ("/add-day-register",
// arguments [edit flag, register]).
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <optional>

namespace kemora {

class AddDayRegisterController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};            // a save is on its way: another is refused, Save is off
    DayRegisterModel dayRegister;        // the register being corrected
    TextController startDateController;  // "dd-MM-yyyy"
    TextController endDateController;
    TextController openingBalanceController;
    TextController closingBalanceController;
    FocusNode startDateFocusNode, endDateFocusNode, openingBalanceFocusNode, closingBalanceFocusNode, cancelFocusNode,
        saveFocusNode;

    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    void onInit() override;

    // The day a date field's picker opens on: the day the field holds, else today.
    QDate pickerStartDate(const TextController& field) const;
    // Sends the correction (each day at 00:00 local time). False when a field is empty or no number,
    // or the request failed; the form then keeps its content. `leave` runs after a good answer.
    QCoro::Task<bool> saveHandler();
    std::function<void()> leave;  // set by the binding that makes this controller

    // The balance fields' filter: digits, at most one point and two decimals.
    static bool isBalanceInput(const QString& text);
};

}  // namespace kemora
