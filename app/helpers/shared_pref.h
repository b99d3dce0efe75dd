// The one wrapper of the preferences store: text and boolean values under text keys, kept in
// "preferences.ini" in the preferences folder (installation::configFolder(), which tests redirect).
// Open it once with init(); every call before that fails (reads give nothing, writes false).
// Secrets never go here: they live in the secure store.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

class SharedPref {
public:
    // Opens the store (idempotent). False when the folder or file cannot be used.
    static bool init();
    static bool isOpen();
    static QString filePath();
    // Where a preferences file that did not read whole is kept when the store starts again from
    // what of it could be read.
    static QString damagedCopyPath();

    static std::optional<QString> readString(const QString& key);
    // A stored flag; nothing when absent or when the stored value is not a flag.
    static std::optional<bool> readBool(const QString& key);
    // True once the value is on disk.
    static bool writeString(const QString& key, const QString& value);
    static bool writeBool(const QString& key, bool value);
    static bool remove(const QString& key);

    // Closes the store (tests switch folders between cases).
    static void close();
};

}  // namespace kemora
