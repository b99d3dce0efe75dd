// A confirmation whose buttons run the caller's code; each callback closes the dialog itself
// (navigator back) and then does its work.
#pragma once

#include "app/platform/ui/navigator.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

class ConfirmationHelper {
public:
    // The value the dialog was closed with (nothing when closed without one).
    static QCoro::Task<NavResult> confirmationPopup(QString message, std::function<void()> onYes,
                                                    std::function<void()> onNo);
    // The question before a deletion: "No" closes it; "Yes" runs `onYes`, which leaves it open until
    // its work is done and then closes it.
    static void askBeforeDeleting(QString message, std::function<void()> onYes);
    // The plain question: "Yes" and "No" close it with their answer; true for "Yes".
    static QCoro::Task<bool> askYesNo(QString message);
};

}  // namespace kemora
