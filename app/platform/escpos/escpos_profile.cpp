#include "app/platform/escpos/escpos_profile.h"

namespace kemora::escpos {

std::optional<CapabilityProfile> CapabilityProfile::load(const QString& name) {
    // Both follow the common Epson numbering of the code tables we can encode text for.
    if (name == QLatin1String("default") || name == QLatin1String("XP-N160I"))
        return CapabilityProfile{name, {{QStringLiteral("CP1252"), 16}}};
    return std::nullopt;
}

}  // namespace kemora::escpos
