/*
 * Passes a requested pulse to one recorder kept for the whole run; while that is empty, nothing
 * happens.
 */
#include "app/helpers/haptics.h"

namespace kemora {

namespace {
std::function<void()>& hapticsRecorder() {
    static std::function<void()> recorder;
    return recorder;
}
}  // namespace

void Haptics::vibrate() {
    if (hapticsRecorder()) hapticsRecorder()();
}

void Haptics::setRecorder(std::function<void()> recorder) {
    hapticsRecorder() = std::move(recorder);
}

}  // namespace kemora
