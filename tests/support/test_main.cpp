#include "tests/support/test_main.h"

#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <cstdlib>
#include <ctime>

namespace kemora::test {

void setTimeZone(const char* tz) {
    qputenv("TZ", tz);
    tzset();
}

void prepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_HASH_SEED", "0");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "kemora.*.debug=false");
    setTimeZone("Asia/Kolkata");
    // Preferences, caches and documents go to throw-away test locations, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    app.setOrganizationName(QStringLiteral("KemoraTests"));
    app.setApplicationName(QStringLiteral("kemora-tests"));
}

}  // namespace kemora::test
