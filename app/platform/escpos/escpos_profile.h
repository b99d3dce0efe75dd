// Printer capability profiles: which code table number a printer model gives each code page.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace kemora::escpos {

struct CapabilityProfile {
    QString name;
    QHash<QString, int> codePages;  // code page name ("CP1252") -> ESC t number

    // The built-in profiles: "default" and "XP-N160I". Any other name has no profile.
    static std::optional<CapabilityProfile> load(const QString& name);
};

}  // namespace kemora::escpos
