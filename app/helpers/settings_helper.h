// The local settings document: loading it into the session at start, saving it, the questions
// screens ask of it, and the local copy of the business logo under Documents/Kemora/.cache.
// It reads the session through SessionAccess (the session state installs itself there).
#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {

class SettingsHelper {
public:
    // Reads "settingsData" into the session. Never stops start-up: a document that does not read
    // cleanly is kept under "settingsDataBackup", the session starts from what could be read (the
    // defaults, with the "Purple Theme"), it is saved, and a warning says so once. A document
    // without a preset theme gets the "Purple Theme" and is saved. False without a session or an
    // open preferences store.
    static bool init();
    // Writes the session's document under "settingsData"; true once stored.
    static bool saveSettings();

    static bool isCloudWhatsappBotEnabled();
    static bool isLocalWhatsappEnabled();
    static bool showProductImage();
    static bool isMrpDisabled();
    static bool isArabicEnabled();

    // [name, extension] of the last path segment of a URL or local path; nothing for "".
    static std::optional<QStringList> getImageNameFromUrl(const QString& url);
    // The image of a local file (null when it cannot be read), or the built-in logo for no path.
    static QImage getBusinessLogo(const QString& path);
    // The program's own mark ("assets/images/logo.png"; "logo_dark.png" is the same picture), shown
    // where the business has no logo of its own or its file cannot be read.
    static QImage builtInLogo();
    // Keeps a local copy of the business logo; downloads when there is none, when `forced`, when
    // the logo URL changed, or when the copy went missing. False when the business has no logo
    // or the copy cannot be written.
    static QCoro::Task<bool> cacheLogo(bool forced = false);

    // Makes a picked picture file the cached logo (fixed name, checked extension) and saves the
    // document; the cached path, or nothing when the file is no picture or cannot be kept.
    static std::optional<QString> adoptLogoFile(const QString& path);

    static QString cacheFolder();     // Documents/Kemora/.cache
    static QString warningText();     // the once-only warning about an unreadable document
    static QString logoCachedText();  // "Logo Caching Succesfull"
};

}  // namespace kemora
