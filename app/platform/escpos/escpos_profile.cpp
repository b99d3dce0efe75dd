#include "app/platform/escpos/escpos_profile.h"

namespace kemora::escpos {

std::optional<CapabilityProfile> CapabilityProfile::load(const QString& name) {
    // Both follow the common Epson numbering of the code tables we can encode text for. The
    // default profile stands for the Epson command set, which has GS ( D; the XP-N160I is not
    // known to take it, and an unknown command could print as text.
    const QHash<QString, int> tables{{QStringLiteral("WPC1252"), 16}};
    if (name == QLatin1String("default")) return CapabilityProfile{name, tables, true};
    if (name == QLatin1String("XP-N160I")) return CapabilityProfile{name, tables, false};
    return std::nullopt;
}

}  // namespace kemora::escpos
