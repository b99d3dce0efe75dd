// The test knob of every timer in the program: delays are written at their nominal length and
// scaled here, and "now" can be pinned, so that tests of debounces, polls and back-offs run fast.
#pragma once

#include <QDateTime>
#include <functional>

namespace kemora::timing {

// Nominal milliseconds → the delay to actually wait (nominal × scale, at least 0).
int scaled(int nominalMs);
void setScale(double factor);
double scale();

// The length of a purely visual transition (a page's fade in): nominal × its own scale, 1 in the
// program. Tests that look at screens set it to 0: every picture they take waits for the
// transitions to end, and none shows a half-drawn page.
int transition(int nominalMs);
void setTransitionScale(double factor);

QDateTime now();
void setNowOverride(std::function<QDateTime()> clock);  // empty function = the real clock

}  // namespace kemora::timing
