// The job card wizard's outline: five steps, the second current. No step holds content yet.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QStringList>

namespace kemora {

class JobcardWizardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    enum class StepState { done, current, pending };

    const QStringList stepTitles{QStringLiteral("Step1"), QStringLiteral("Step2"), QStringLiteral("Step3"),
                                 QStringLiteral("Step4"), QStringLiteral("Step5")};
    Rx<int> currentStep{1};

    static StepState stateOf(int index, int current) {
        return index < current ? StepState::done : index == current ? StepState::current : StepState::pending;
    }
};

}  // namespace kemora
