/*
 * Sums project lines against an amount in whole money units; the text, the number and the
 * fully-used test all derive from that one integer remainder.
 */
#include "app/helpers/project_split.h"

#include "app/data/models/money.h"

namespace kemora::project_split {

qint64 remainderUnits(const QList<ProjectLine>& lines, double amount) {
    qint64 used = 0;
    // Each line is rounded before summing, so 30.3 less 10.1 and 20.2 is 3030 - 1010 - 2020 = 0,
    // without floating-point residue.
    for (const ProjectLine& line : lines) used += money::toUnits(line.amount.value_or(0), money::kDocumentPlaces);
    return money::toUnits(amount, money::kDocumentPlaces) - used;
}

double remainder(const QList<ProjectLine>& lines, double amount) {
    return static_cast<double>(remainderUnits(lines, amount)) / 100.0;
}

QString remainingText(const QList<ProjectLine>& lines, double amount) {
    return QStringLiteral("Remaining %1 of %2")
        .arg(QString::number(remainder(lines, amount), 'f', 2),
             QString::number(money::rounded(amount, money::kDocumentPlaces), 'f', 2));
}

bool isFullyUsed(const QList<ProjectLine>& lines, double amount) {
    return remainderUnits(lines, amount) == 0;
}

bool isCompleteLine(const ProjectLine& line) {
    // A zero amount passes; only an absent one fails.
    return line.project && line.project->id && !line.project->id->isEmpty() && line.amount.has_value();
}

}  // namespace kemora::project_split
