#include "app/platform/font_configuration.h"

#ifdef KEMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
#include <thread>

namespace kemora {

namespace {

struct Reading {
    std::mutex mutex;
    std::thread thread;
    // A program that ends before its first window (its preferences cannot be opened) still waits.
    ~Reading() {
        if (thread.joinable()) thread.join();
    }
};

Reading& reading() {
    static Reading r;
    return r;
}

}  // namespace

void startReadingFontConfiguration() {
#ifdef KEMORA_HAVE_FONTCONFIG
    Reading& r = reading();
    const std::lock_guard lock(r.mutex);
    if (r.thread.joinable()) return;
    // FcInit loads the configuration and the fonts' caches into fontconfig's current configuration,
    // which Qt's font database then takes as it is.
    r.thread = std::thread([] { FcInit(); });
#endif
}

void waitForFontConfiguration() {
    Reading& r = reading();
    const std::lock_guard lock(r.mutex);
    if (r.thread.joinable()) r.thread.join();
}

}  // namespace kemora
