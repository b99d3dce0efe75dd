// Settings of the installation, not of the user: where the REST server and the live channel are,
// and the API key the server issued for this program. They come from "installation.ini" in the
// preferences folder and can be overridden by environment variables (tests, a staging server):
//   KEMORA_API_BASE_URL  the REST base, ending in "/api/v1"
//   KEMORA_API_KEY       the API key sent as "x-api-key"
//   KEMORA_SOCKET_URL    the live channel's server
//   KEMORA_TRANSLATE_URL the text-translation service (optional; without it nothing is translated)
//   KEMORA_INVOICE_WEB_URL the public invoice pages, which a sale's link points to
//   KEMORA_CONFIG_DIR    the preferences folder itself
// Nothing here is compiled in and nothing is logged (the API key is a secret of the installation).
#pragma once

#include <QString>

class QUrl;

namespace kemora::installation {

// The folder of the preferences and of "installation.ini".
QString configFolder();
QString configFilePath();

// The REST base without a trailing "/" (empty when not configured).
QString apiBaseUrl();
QString apiKey();
QString socketUrl();
// The address of the text-translation service; empty when the installation has none.
QString translateUrl();
// The web address of the public invoice pages, without a trailing "/" (empty when not configured).
QString invoiceWebUrl();
// The maker's contacts and pages shown by the about page and the side menu, by name: "supportPhone",
// "supportEmail", "whatsappLink", "facebookUrl", "instagramUrl", "youtubeUrl", "privacyPolicyUrl",
// "termsUrl", "rightsNotice", and the developers' "whatsappTestNumber" (the testing page's
// recipient). Each comes from KEMORA_<NAME IN CAPITALS WITH UNDERSCORES> or the
// configuration file's key of that name; empty when neither has it.
QString contactValue(const QString& name);

// True for an address the program may talk to: https, or plain http to this computer (a test or
// development server). Everything else (http to another machine, ftp:, file:, no host) is refused,
// so that no token, key or business data crosses a network unencrypted.
bool isSafeServerUrl(const QUrl& url);
// Why the REST base cannot be used, as a message for the user; empty when it can.
QString apiBaseUrlProblem();

// Setters for tests and tools; they win over the file and the environment until reset().
void setApiBaseUrl(const QString& url);
void setApiKey(const QString& key);
void setSocketUrl(const QString& url);
void setTranslateUrl(const QString& url);
void setInvoiceWebUrl(const QString& url);
void setConfigFolder(const QString& folder);
// Forgets the overrides and the values read, so the next call reads file and environment again.
void reset();

}  // namespace kemora::installation
