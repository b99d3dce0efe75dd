// The job card wizard's outline: the column of steps and the pane of the current step.
#pragma once

class QWidget;
class QString;

namespace kemora::jobcard_wizard {

QWidget* jobcardWizardView();
// One row of the step column: its marker, "STEP n" and the title, and the connector bar below
// the marker (none for the last step).
QWidget* customStepperRepairWidget(int current, int index, const QString& title, bool isLast);

}  // namespace kemora::jobcard_wizard
