// The arithmetic of splitting an amount over project lines. Amounts are compared in the smallest
// unit of money, so lines of 10.1 and 20.2 use up 30.3 exactly.
#pragma once

#include "app/data/models/transaction_model.h"

#include <QList>
#include <QString>

namespace kemora::project_split {

using transaction_model::ProjectLine;

// The amount minus the lines (a line without amount counts 0), in the smallest unit.
qint64 remainderUnits(const QList<ProjectLine>& lines, double amount);
// The same as a number (negative when the lines exceed the amount).
double remainder(const QList<ProjectLine>& lines, double amount);
// "Remaining <remainder> of <amount>", both with two decimals.
QString remainingText(const QList<ProjectLine>& lines, double amount);
// The lines use up the amount exactly.
bool isFullyUsed(const QList<ProjectLine>& lines, double amount);
// A line can be added: it names a project with an id and has an amount.
bool isCompleteLine(const ProjectLine& line);

}  // namespace kemora::project_split
