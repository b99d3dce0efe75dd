// The body shared by the stored settings fuzzer and its corpus replay test: start-up reads whatever
// text is stored under "settingsData" (a file the user or another version may have changed). Nothing
// may crash, and what start-up then saves must read back cleanly on the next start (no recovery, no
// backup, nothing more to save) and be saved again unchanged.
#pragma once

#include "app/data/models/settings_model.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void feedStoredSettings(const QByteArray& data) {
    const StoredSettings first = readStoredSettings(data);
    const QByteArray saved = settingsModelToJson(first.settings);
    const StoredSettings next = readStoredSettings(saved);
    const QByteArray savedAgain = settingsModelToJson(next.settings);
    if (next.needsSave || next.backupText || !next.issues.isEmpty() || savedAgain != saved) {
        std::fprintf(stderr, "saved settings do not read back cleanly:\n%s\n%s\n", saved.constData(),
                     savedAgain.constData());
        for (const RecordIssue& issue : next.issues)
            std::fprintf(stderr, "  %s: %s\n", qPrintable(issue.path), qPrintable(issue.problem));
        std::abort();
    }
}

}  // namespace kemora::fuzz
