// A short vibration where the device has one. Desktops have none, so it does nothing there; tests
// install a recorder to see that a pulse was asked for.
#pragma once

#include <functional>

namespace kemora {

class Haptics {
public:
    static void vibrate();
    // Receives every pulse instead of the device (empty: back to nothing).
    static void setRecorder(std::function<void()> recorder);
};

}  // namespace kemora
