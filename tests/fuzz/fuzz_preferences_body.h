// The body shared by the preferences fuzzer and its corpus replay test: start-up opens the preferences
// file (a text file the user, a tool or another version may have changed) and reads its flags and
// values. The input is the whole file.
//
// Beyond not crashing:
// - whatever the file holds, the store opens (a store that does not open keeps the program from
//   starting);
// - a flag reads only from the words "true" and "false", and as that word;
// - values written after it persist: read back after the store is opened again, with every value
//   start-up read before the write unchanged.
#pragma once

#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void preferencesFail(const char* what, const QString& key = {}, const QString& detail = {}) {
    std::fprintf(stderr, "preferences: %s [%s] [%s]\n", what, qPrintable(key), qPrintable(detail.left(200)));
    std::abort();
}

// The keys start-up reads.
inline const QStringList& startKeys() {
    static const QStringList keys{QStringLiteral("settingsData"),
                                  QStringLiteral("cachedLogoUrl"),
                                  QStringLiteral("isDarkMode"),
                                  QStringLiteral("isMrpAsMainPrice"),
                                  QStringLiteral("isPasscodeAuthEnabled"),
                                  QStringLiteral("printers"),
                                  QStringLiteral("barcodeEecryptedCode"),
                                  QStringLiteral("billByBillManagement"),
                                  QStringLiteral("invoiceDesign"),
                                  QStringLiteral("isDashboardLoacked"),
                                  QStringLiteral("isArabicEnabled"),
                                  QStringLiteral("localWhatsappTemplate"),
                                  QStringLiteral("isPrivateModeEnabled"),
                                  QStringLiteral("isPOSSalesPersonEnabled"),
                                  QStringLiteral("decimal"),
                                  QStringLiteral("defaultCustomer"),
                                  QStringLiteral("defaultPaymentAccount"),
                                  QStringLiteral("defaultBankAccount")};
    return keys;
}

struct StartValues {
    QList<std::optional<QString>> texts;
    QList<std::optional<bool>> flags;
};

inline StartValues readStartValues() {
    StartValues v;
    for (const QString& key : startKeys()) {
        const std::optional<QString> text = SharedPref::readString(key);
        const std::optional<bool> flag = SharedPref::readBool(key);
        if (flag && (!text || *text != (*flag ? QLatin1String("true") : QLatin1String("false"))))
            preferencesFail("a flag read from a text that is no flag word", key,
                            text.value_or(QStringLiteral("(none)")));
        v.texts << text;
        v.flags << flag;
    }
    return v;
}

inline void feedPreferences(const QByteArray& data) {
    // A stored value may name any type (a "@Variant" of a picture, set aside as damage): read as
    // the program reads it, in a GUI application (the replay tests already have one).
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_preferences";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);  // never destroyed: a static one would outlive Qt's thread storage
    }
    static QTemporaryDir folder;
    static const bool redirected = [] {
        installation::setConfigFolder(folder.path());
        return true;
    }();
    Q_UNUSED(redirected);
    SharedPref::close();
    {
        QFile file(SharedPref::filePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            preferencesFail("the fixture cannot be written");
    }
    if (!SharedPref::init()) preferencesFail("the store does not open");
    const StartValues before = readStartValues();

    const QString probe = QStringLiteral("Ünïcode = value; [x] \"quoted\"\n#not a comment");
    if (!SharedPref::writeString(QStringLiteral("localWhatsappTemplate"), probe))
        preferencesFail("a value not written");
    if (!SharedPref::writeBool(QStringLiteral("isDarkMode"), true)) preferencesFail("a flag not written");
    SharedPref::close();
    if (!SharedPref::init()) preferencesFail("the store written does not open again");
    const StartValues after = readStartValues();
    for (qsizetype i = 0; i < startKeys().size(); ++i) {
        const QString& key = startKeys().at(i);
        if (key == QLatin1String("localWhatsappTemplate")) {
            if (after.texts.at(i) != probe)
                preferencesFail("a value written reads as another", key, after.texts.at(i).value_or(QString()));
        } else if (key == QLatin1String("isDarkMode")) {
            if (after.flags.at(i) != true) preferencesFail("a flag written reads as another", key);
        } else if (after.texts.at(i) != before.texts.at(i)) {
            preferencesFail("a value start-up read changed by another's write", key,
                            before.texts.at(i).value_or(QStringLiteral("(none)")) + QStringLiteral(" → ") +
                                after.texts.at(i).value_or(QStringLiteral("(none)")));
        }
    }
    SharedPref::close();
}

}  // namespace kemora::fuzz
