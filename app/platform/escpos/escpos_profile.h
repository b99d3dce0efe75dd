// Printer capability profiles: which code table number a printer model gives each code page, and
// which optional commands it understands.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace kemora::escpos {

struct CapabilityProfile {
    QString name;
    QHash<QString, int> codePages;  // code page name ("WPC1252") -> ESC t number
    // Whether the printer takes GS ( D, which turns off the real-time commands (DLE DC4) that a
    // printer would otherwise act on even inside the data of another command.
    bool realTimeDisable = false;

    // The built-in profiles: "default" and "XP-N160I". Any other name has no profile.
    static std::optional<CapabilityProfile> load(const QString& name);
};

}  // namespace kemora::escpos
