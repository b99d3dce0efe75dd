// The relative time of a follow-up log ("2 days ago", "3 hours left").
#pragma once

#include <QDateTime>
#include <QString>

namespace kemora {

// The relative time of `moment` from `now`: "<count> <unit>[s] ago" / "… left" by the first unit of
// year (365 days), month (30), week, day, hour, minute, second whose count is at least 1;
// "Just Now" under a second.
QString getDateTimeDuration(const QDateTime& moment, const QDateTime& now);

}  // namespace kemora
