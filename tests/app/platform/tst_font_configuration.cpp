// The system's font configuration read on a thread of its own: started twice and waited for twice,
// each call returns, and the font set Qt then builds on that configuration holds the system's faces
// and the program's own.
#include "app/data/theme/themedata.h"
#include "app/platform/font_configuration.h"
#include "tests/support/test_main.h"

#include <QFontDatabase>
#include <QFontInfo>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_font_configuration {
using namespace kemora;

class TestFontConfiguration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readBesideTheStart() {
        // As the program starts: before anything asks the font set.
        startReadingFontConfiguration();
        startReadingFontConfiguration();
        waitForFontConfiguration();
        waitForFontConfiguration();
        // scripts/setup installs DejaVu: a system face Qt found through the configuration read.
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")),
                 qPrintable(QFontDatabase::families().join(QStringLiteral(", "))));
        QCOMPARE(ThemeConfig::loadBundledFonts(), QStringLiteral("Rubik"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Rubik"))).family(), QStringLiteral("Rubik"));
        // A reading started once the font set is there ends as soon.
        startReadingFontConfiguration();
        waitForFontConfiguration();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }
};

KEMORA_TEST_MAIN(TestFontConfiguration)
}  // namespace tst_font_configuration
#include "tst_font_configuration.moc"
