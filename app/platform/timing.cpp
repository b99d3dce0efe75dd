#include "app/platform/timing.h"

#include <cmath>

namespace kemora::timing {
namespace {
double g_scale = 1.0;
double g_transitionScale = 1.0;
std::function<QDateTime()> g_now;
}  // namespace

int scaled(int nominalMs) {
    if (nominalMs <= 0) return 0;
    return static_cast<int>(std::lround(nominalMs * g_scale));
}
void setScale(double factor) {
    g_scale = factor < 0 ? 0 : factor;
}
double scale() {
    return g_scale;
}

int transition(int nominalMs) {
    if (nominalMs <= 0) return 0;
    return static_cast<int>(std::lround(nominalMs * g_transitionScale));
}
void setTransitionScale(double factor) {
    g_transitionScale = factor < 0 ? 0 : factor;
}

QDateTime now() {
    return g_now ? g_now() : QDateTime::currentDateTime();
}
void setNowOverride(std::function<QDateTime()> clock) {
    g_now = std::move(clock);
}

}  // namespace kemora::timing
