/*
 * Keeps one process-wide pointer to the installed session and answers the static shorthands
 * through it, falling back to an empty string or false while the pointer is null.
 */
#include "app/platform/session_access.h"

namespace kemora {
namespace {
const SessionAccess* g_session = nullptr;
}

const SessionAccess* SessionAccess::current() {
    return g_session;
}
void SessionAccess::install(const SessionAccess* session) {
    g_session = session;
}
// The comparison lets an older session leave late without clearing a newer one installed
// meanwhile.
void SessionAccess::uninstall(const SessionAccess* session) {
    if (g_session == session) g_session = nullptr;
}

QString SessionAccess::currentToken() {
    return g_session ? g_session->sessionToken() : QString();
}
bool SessionAccess::testMode() {
    return g_session && g_session->sessionTestMode();
}
QString SessionAccess::currentLocationId() {
    return g_session ? g_session->sessionLocationId() : QString();
}
QString SessionAccess::currentBusinessCountry() {
    return g_session ? g_session->sessionBusinessCountry() : QString();
}
bool SessionAccess::permitted(const QStringList& names) {
    return g_session && g_session->sessionHasPermission(names);
}

}  // namespace kemora
