// The body shared by the stored settings fuzzer and its corpus replay test: start-up reads whatever
// text is stored under "settingsData" (a file the user or another version may have changed). Nothing
// may crash; what start-up saves must read back cleanly on every later start (no recovery, no backup,
// nothing more to save); and the saved text must settle within three starts. (It may change twice: an
// empty store gives an empty document, written with null sections; null sections then read as their
// defaults, and a null "isTaxFirst" as false.)
#pragma once

#include "app/data/models/settings_model.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void feedStoredSettings(const QByteArray& data) {
    QByteArray saved = settingsModelToJson(readStoredSettings(data).settings);
    for (int start = 2; start <= 4; ++start) {
        const StoredSettings next = readStoredSettings(saved);
        const QByteArray savedNow = settingsModelToJson(next.settings);
        const bool settled = start < 4 || savedNow == saved;
        if (next.needsSave || next.backupText || !next.issues.isEmpty() || !settled) {
            std::fprintf(stderr, "saved settings, start %d (needsSave %d, backup %d, settled %d):\n%s\n%s\n", start,
                         int(next.needsSave), int(next.backupText.has_value()), int(settled), saved.constData(),
                         savedNow.constData());
            for (const RecordIssue& issue : next.issues)
                std::fprintf(stderr, "  %s: %s\n", qPrintable(issue.path), qPrintable(issue.problem));
            std::abort();
        }
        saved = savedNow;
    }
}

}  // namespace kemora::fuzz
