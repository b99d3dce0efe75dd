// What the core layer (REST client, services, settings helper) reads of the session state.
// The session state itself (SessionState, app/session) sits above the platform and the data; it
// installs itself here when it starts, so the REST client never depends on it. Until then the
// defaults hold: no token, test mode off, no location chosen.
#pragma once

#include "app/platform/rx.h"

#include <QString>
#include <QStringList>

namespace kemora {

namespace settings_model {
struct SettingsModel;
}
using settings_model::SettingsModel;

class SessionAccess {
public:
    virtual ~SessionAccess() = default;
    virtual QString sessionToken() const = 0;       // bearer token; empty before sign-in
    virtual bool sessionTestMode() const = 0;       // failures show the exception's own text
    virtual QString sessionLocationId() const = 0;  // empty when no location (or one without id)
    // The business's "country"; empty when it has none.
    virtual QString sessionBusinessCountry() const { return {}; }
    // The session state's permission check: an administrator, or a role holding any of `names`.
    // Denies by default, so that a session that cannot tell never unlocks a guarded call.
    virtual bool sessionHasPermission(const QStringList& names) const {
        (void)names;
        return false;
    }
    // The local settings document of the session (nullptr when the session keeps none).
    virtual Rx<SettingsModel>* sessionSettings() const { return nullptr; }
    // The business's "logo" URL; empty when unset.
    virtual QString sessionBusinessLogo() const { return {}; }
    // The preference "isArabicEnabled" as the session holds it.
    virtual bool sessionArabicEnabled() const { return false; }

    // The installed session (nullptr when none). The caller keeps ownership.
    static const SessionAccess* current();
    static void install(const SessionAccess* session);
    static void uninstall(const SessionAccess* session);  // only when it is the installed one

    // Shorthands with the defaults above when nothing is installed.
    static QString currentToken();
    static bool testMode();
    static QString currentLocationId();
    static QString currentBusinessCountry();
    static bool permitted(const QStringList& names);  // false when nothing is installed
};

}  // namespace kemora
