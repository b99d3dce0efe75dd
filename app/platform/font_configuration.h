// The system's font configuration (fontconfig), read on a thread of its own from the program's
// start. Reading it (every configuration file, then the font caches) is the largest single step on
// the way to the first window, and it needs nothing of Qt: started before QApplication, it runs
// while the window system's connection is made, which mostly waits on the display server.
#pragma once

namespace kemora {

// Starts the reading; nothing where the platform has no fontconfig, or when already started.
void startReadingFontConfiguration();

// Returns once the reading started above has ended (at once when none was started). The first use
// of the font set calls it first: meanwhile, Qt would read the whole configuration a second time.
void waitForFontConfiguration();

}  // namespace kemora
