// The light and dark themes built from each of the four presets, colours that fall back without
// side effects, the theme of the run, and the bundled font and when its faces are registered.
#include "app/data/constant/theme_list.h"
#include "app/data/theme/themedata.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_themedata {

using namespace kemora;

class TestThemeData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void presetsBuildBothThemes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("primary");
        QTest::addColumn<uint>("darkBorder");
        QTest::addColumn<uint>("lightNavSelectedTitle");
        QTest::newRow("Default Theme") << 0 << 0xFF043B87u << 0xFF313236u << 0xFFFFFFFFu;
        QTest::newRow("Purple Theme") << 1 << 0xFF6963B5u << 0xFF575859u << 0xFF3C3333u;
        QTest::newRow("Green Theme") << 2 << 0xFF287F71u << 0xFF313236u << 0xFFFFFFFFu;
        QTest::newRow("Black Theme") << 3 << 0xFF000000u << 0xFF313236u << 0xFFFFFFFFu;
    }
    void presetsBuildBothThemes() {
        QFETCH(int, index);
        QFETCH(uint, primary);
        QFETCH(uint, darkBorder);
        QFETCH(uint, lightNavSelectedTitle);
        test::ToastRecorder toasts;
        const ThemeModel& preset = themeList().at(index);
        const ThemeConfig config(preset, preset);
        const ThemeData& light = config.lightThemeData;
        const ThemeData& dark = config.darkThemeData;

        QVERIFY(!light.dark);
        QVERIFY(dark.dark);
        QCOMPARE(light.palette.color(QPalette::Window).rgba(), QRgb(0xFFEBECF1));
        QCOMPARE(dark.palette.color(QPalette::Window).rgba(), QRgb(0xFF121212));
        QCOMPARE(light.primaryColor.rgba(), QRgb(primary));
        QCOMPARE(dark.primaryColor.rgba(), QRgb(primary));
        QCOMPARE(light.palette.color(QPalette::Highlight).rgba(), QRgb(primary));
        QCOMPARE(dark.palette.color(QPalette::Highlight).rgba(), QRgb(primary));
        QCOMPARE(dark.dividerColor.rgba(), QRgb(darkBorder));
        QCOMPARE(light.appBarBackground.rgba(), QRgb(0xFFFFFFFF));
        QCOMPARE(dark.appBarBackground.rgba(), QRgb(0xFF252525));
        QCOMPARE(light.appBarElevation, 1);
        QCOMPARE(dark.appBarElevation, 0);
        QCOMPARE(light.toolbarHeight, 55);
        QCOMPARE(dark.toolbarHeight, 55);
        QCOMPARE(light.bodyTextColor.rgba(), QRgb(0xFF071524));
        QCOMPARE(dark.bodyTextColor.rgba(), QRgb(0xFF071524));
        QCOMPARE(light.palette.color(QPalette::Text).rgba(), QRgb(0xFF071524));
        QCOMPARE(dark.palette.color(QPalette::Text).rgba(), QRgb(0xFFFFFFFF));
        QCOMPARE(dark.surface.rgba(), QRgb(0xFF142438));
        QCOMPARE(light.onSurface.rgba(), QRgb(primary));
        QCOMPARE(light.background.rgba(), QRgb(0xFFF6761A));
        QCOMPARE(dark.background.rgba(), QRgb(0xFF2196F3));
        QCOMPARE(dark.checkboxUnchecked.rgba(), QRgb(0xFF393D44));
        QCOMPARE(light.checkboxUnchecked.rgba(), QRgb(0xFFF0F5FF));
        QCOMPARE(dark.checkboxBorder.rgba(), QRgb(darkBorder));
        QCOMPARE(dark.backButtonFill.rgba(), QRgb(0xFF313131));
        QCOMPARE(light.backButtonFill.rgba(), QRgb(0x33FFFFFF));
        QCOMPARE(light.navSelectedLabel.rgba(), QRgb(lightNavSelectedTitle));
        QCOMPARE(dark.navSelectedLabel.rgba(), QRgb(0xFFFFFFFF));
        QCOMPARE(dark.navUnselectedLabel.rgba(), QRgb(0xFFAAABAC));
        QCOMPARE(light.radioUnselected.rgba(), QRgb(0xFF9E9E9E));
        QVERIFY(toasts.toasts.isEmpty());
    }

    void settingsThemeDrivesTheDrawnDetails() {
        // The run's theme gives the palette; the theme picked since gives check boxes, labels
        // and back buttons.
        const ThemeConfig config(themeList().at(0), themeList().at(1));
        QCOMPARE(config.lightThemeData.primaryColor.rgba(), QRgb(0xFF043B87));
        QCOMPARE(config.lightThemeData.checkboxBorder.rgba(), QRgb(0x1A1F1D2C));
        QCOMPARE(config.lightThemeData.navSelectedLabel.rgba(), QRgb(0xFF3C3333));
        QCOMPARE(config.darkThemeData.checkboxBorder.rgba(), QRgb(0xFF575859));
    }

    void missingColoursFallBackQuietly() {
        test::ToastRecorder toasts;
        ThemeModel broken = themeList().at(3);
        broken.darkTheme->primaryColor = QStringLiteral("not a colour");
        broken.darkTheme->bgColor.reset();
        const ThemeModel before = broken;
        const ThemeConfig config(broken, broken);
        // The same slot of the Purple preset.
        QCOMPARE(config.darkThemeData.primaryColor.rgba(), QRgb(0xFF6963B5));
        QCOMPARE(config.darkThemeData.palette.color(QPalette::Window).rgba(), QRgb(0xFF121212));
        QCOMPARE(config.lightThemeData.primaryColor.rgba(), QRgb(0xFF000000));  // untouched set
        QVERIFY(toasts.toasts.isEmpty());
        QCOMPARE(broken.toJson(), before.toJson());  // nothing replaced
    }

    void runThemeIsTakenOnce() {
        ThemeConfig::resetThemeModel();
        QCOMPARE(ThemeConfig::themeModel(&themeList().at(3)).id, std::optional<QString>("4.0"));
        QCOMPARE(ThemeConfig::themeModel(&themeList().at(1)).id, std::optional<QString>("4.0"));
        ThemeConfig::resetThemeModel();
        QCOMPARE(ThemeConfig::themeModel().id, std::optional<QString>("1.02"));
        ThemeConfig::resetThemeModel();
    }

    // Each face is bundled unpacked from the package's WOFF file and stored as it is: the same font
    // (every glyph's advance and the font's metrics, read by FreeType from both files), nothing to
    // inflate at start.
    void rubikFacesAreTheWoffFontsUnpacked_data() {
        QTest::addColumn<QString>("stem");
        for (const char* weight : {"400", "500", "600", "700"})
            QTest::newRow(weight) << QStringLiteral("rubik-latin-%1-normal").arg(QLatin1String(weight));
    }
    void rubikFacesAreTheWoffFontsUnpacked() {
        QFETCH(QString, stem);
        const QString bundled = QStringLiteral(":/fonts/rubik/%1.ttf").arg(stem);
        const QResource resource(bundled);
        QVERIFY2(resource.isValid(), qPrintable(bundled));
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        QFile unpacked(bundled);
        QVERIFY(unpacked.open(QIODevice::ReadOnly));
        const QByteArray sfnt = unpacked.readAll();
        QCOMPARE(sfnt.left(4), QByteArray("\x00\x01\x00\x00", 4));  // a TrueType file, not a WOFF one
        QFile woff(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
                   QStringLiteral("/assets/fonts/node_modules/@fontsource/rubik/files/%1.woff").arg(stem));
        QVERIFY2(woff.open(QIODevice::ReadOnly), qPrintable(woff.fileName()));
        const QRawFont fromWoff(woff.readAll(), 40);
        const QRawFont fromSfnt(sfnt, 40);
        QVERIFY(fromWoff.isValid() && fromSfnt.isValid());
        QCOMPARE(fromSfnt.familyName(), fromWoff.familyName());
        QCOMPARE(fromSfnt.weight(), fromWoff.weight());
        QCOMPARE(fromSfnt.ascent(), fromWoff.ascent());
        QCOMPARE(fromSfnt.descent(), fromWoff.descent());
        const QString text = QStringLiteral("Kemora ₹ 1,234.50 — Invoice No. INV-0042 (Qty 3 × 99.90) @ 18 % GST");
        const QList<quint32> glyphs = fromSfnt.glyphIndexesForString(text);
        QCOMPARE(glyphs, fromWoff.glyphIndexesForString(text));
        QCOMPARE(fromSfnt.advancesForGlyphIndexes(glyphs), fromWoff.advancesForGlyphIndexes(glyphs));
        QCOMPARE(fromSfnt.fontTable("glyf"), fromWoff.fontTable("glyf"));
    }

    void rubikIsBundled() {
        // A build without the faces would draw every screen in a fallback font: that is a fault of
        // the build (scripts/setup installs the package), never a reason to pass.
        QVERIFY2(QFile::exists(":/fonts/rubik/rubik-latin-400-normal.ttf"),
                 "Rubik is not bundled in this build: run scripts/setup (npm @fontsource/rubik)");
        const QString family = ThemeConfig::loadBundledFonts();
        QCOMPARE(family, QStringLiteral("Rubik"));
        const ThemeConfig config(themeList().at(1), themeList().at(1));
        QCOMPARE(config.lightThemeData.fontFamily, QStringLiteral("Rubik"));
        QCOMPARE(QFontInfo(config.lightThemeData.font).family(), QStringLiteral("Rubik"));
    }

    // The medium and semibold files are registered after the start's first paint: they are families
    // of their own, so no text drawn in the program's font changes with them, whatever its weight or
    // size; once registered, both are there. (One pass: a face registered stays for the process.)
    void otherFacesChangeNoText() {
        const QString family = ThemeConfig::loadBundledFonts();
        QCOMPARE(family, QStringLiteral("Rubik"));
        const QStringList others = {QStringLiteral("Rubik Medium"), QStringLiteral("Rubik SemiBold")};
        for (const QString& other : others) QVERIFY2(!QFontDatabase::families().contains(other), qPrintable(other));
        const auto draw = [&](int weight, int pixels) {
            QFont font(family);
            font.setPixelSize(pixels);
            font.setWeight(QFont::Weight(weight));
            QImage image(720, 2 * pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Sign in to Kemora · ₹ 1,234.50 · Invoice INV-0042"));
            return image;
        };
        const QList<int> weights = {400, 500, 600, 700};
        const QList<int> sizes = {12, 14, 16, 22};
        QList<QImage> before;
        for (int weight : weights)
            for (int pixels : sizes) before << draw(weight, pixels);
        ThemeConfig::loadOtherBundledFaces();
        for (const QString& other : others) QVERIFY2(QFontDatabase::families().contains(other), qPrintable(other));
        int i = 0;
        for (int weight : weights)
            for (int pixels : sizes)
                QVERIFY2(draw(weight, pixels) == before.at(i++),
                         qPrintable(QStringLiteral("weight %1, %2 px").arg(weight).arg(pixels)));
    }
};

KEMORA_TEST_MAIN(TestThemeData)
}  // namespace tst_themedata
#include "tst_themedata.moc"
