// Colour texts and the light and dark themes built from each of the four presets.
#include "app/data/constant.h"
#include "app/data/theme/themedata.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QFontInfo>
#include <QtTest>

using namespace kemora;

// Checks how colour texts are parsed and how the light and dark themes come out of the preset
// JSON. The data-driven slots take their expected values from the rows of their _data twins. The
// colour and preset tests also look at a toast recorder, so a text that fails to parse or a colour
// that falls back has to do so silently. The run theme is state kept by ThemeConfig between calls,
// so the test that uses it resets it before and after.
class TestThemeData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Where reads is false the argb column is a mere filler: the test compares it only for texts
    // that parse.
    void colourTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<uint>("argb");
        QTest::newRow("upper") << "0xFF043B87" << true << 0xFF043B87u;
        QTest::newRow("lower, no prefix") << "ffffffff" << true << 0xFFFFFFFFu;
        QTest::newRow("capital X") << "0X1aFFFFFF" << true << 0x1AFFFFFFu;
        // Without an alpha pair the top byte stays zero: "ff6464" gives 0x00FF6464, a fully
        // transparent colour, not an opaque red.
        QTest::newRow("six digits: transparent") << "ff6464" << true << 0x00FF6464u;
        QTest::newRow("transparent") << "0x00043B87" << true << 0x00043B87u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("prefix only") << "0x" << false << 0u;
        QTest::newRow("garbage") << "0xZZ043B87" << false << 0u;
        QTest::newRow("name") << "red" << false << 0u;
    }
    void colourTexts() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(uint, argb);
        test::ToastRecorder toasts;
        const auto colour = parseThemeColor(text);
        QCOMPARE(colour.has_value(), reads);
        // Read only when a colour is expected, since an empty optional must not be dereferenced.
        // rgba() keeps the alpha byte, which rgb() would report as FF, hiding the transparent
        // rows.
        if (reads) QCOMPARE(colour->rgba(), QRgb(argb));
        QVERIFY(toasts.toasts.isEmpty());  // reading a colour never shows anything
    }

    // The index is the position in the preset array; the row name is just a label. Only the
    // primary and the dark border differ by row: the other colours the test compares are literals
    // that hold for all four presets.
    void presetsBuildBothThemes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("primary");
        QTest::addColumn<uint>("darkBorder");
        QTest::newRow("Default Theme") << 0 << 0xFF043B87u << 0xFF313236u;
        QTest::newRow("Purple Theme") << 1 << 0xFF6963B5u << 0xFF575859u;
        QTest::newRow("Green Theme") << 2 << 0xFF287F71u << 0xFF313236u;
        QTest::newRow("Black Theme") << 3 << 0xFF000000u << 0xFF313236u;
    }
    void presetsBuildBothThemes() {
        QFETCH(int, index);
        QFETCH(uint, primary);
        QFETCH(uint, darkBorder);
        test::ToastRecorder toasts;
        const QJsonObject preset = themePresetsJson().at(index).toObject();
        // One preset serves as both arguments, so the light and the dark theme checked below come
        // from the same row.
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
        QCOMPARE(dark.dividerColor.rgba(), QRgb(darkBorder));
        QCOMPARE(light.appBarBackground.rgba(), QRgb(0xFFFFFFFF));
        QCOMPARE(dark.appBarBackground.rgba(), QRgb(0xFF252525));
        QCOMPARE(light.appBarElevation, 1);
        QCOMPARE(dark.appBarElevation, 0);
        QCOMPARE(light.toolbarHeight, 55);
        QCOMPARE(light.bodyTextColor.rgba(), QRgb(0xFF071524));
        QCOMPARE(dark.bodyTextColor.rgba(), QRgb(0xFF071524));
        QCOMPARE(light.palette.color(QPalette::Text).rgba(), QRgb(0xFF071524));
        QCOMPARE(dark.surface.rgba(), QRgb(0xFF142438));
        QCOMPARE(light.onSurface.rgba(), QRgb(primary));
        QCOMPARE(dark.checkboxUnchecked.rgba(), QRgb(0xFF393D44));
        QCOMPARE(light.checkboxUnchecked.rgba(), QRgb(0xFFF0F5FF));
        QCOMPARE(dark.backButtonFill.rgba(), QRgb(0xFF313131));
        // White at alpha 0x33, which is 51 of 255 or 20 percent, so the alpha is part of what is
        // compared.
        QCOMPARE(light.backButtonFill.rgba(), QRgb(0x33FFFFFF));
        // Every colour the themes read is in every preset: nothing fell back, nothing was said.
        for (const QColor& c : {light.checkboxBorder, dark.checkboxBorder, light.navSelectedLabel,
                                light.navUnselectedLabel, dark.navSelectedLabel, dark.navUnselectedLabel})
            QVERIFY(c.isValid());
        QVERIFY(toasts.toasts.isEmpty());
    }

    void missingColoursFallBackQuietly() {
        test::ToastRecorder toasts;
        QJsonObject broken = themePresetsJson().at(3).toObject();
        // value() hands back a copy, so the changes to darkSet count only once it is inserted into
        // broken again. The presets themselves stay as they are.
        QJsonObject darkSet = broken.value("darkTheme").toObject();
        // Two ways for a colour to be unusable: a text that does not parse here, and a key that is
        // absent on the next line.
        darkSet.insert("primaryColor", "not a colour");
        darkSet.remove("bgColor");
        broken.insert("darkTheme", darkSet);
        const ThemeConfig config(broken, broken);
        // The same slot of the Purple preset.
        QCOMPARE(config.darkThemeData.primaryColor.rgba(), QRgb(0xFF6963B5));
        // Every preset gives this dark window colour, so the check shows that a missing bgColor is
        // filled, not which preset filled it.
        QCOMPARE(config.darkThemeData.palette.color(QPalette::Window).rgba(), QRgb(0xFF121212));
        QCOMPARE(config.lightThemeData.primaryColor.rgba(), QRgb(0xFF000000));  // untouched set
        QVERIFY(toasts.toasts.isEmpty());
    }

    // The first call after a reset fixes the model: Black, id 4.0, is still returned when Purple
    // is passed next. After another reset, a call without a preset gives the model with id 1.02.
    void runThemeIsTakenOnce() {
        ThemeConfig::resetThemeModel();
        const QJsonObject black = themePresetsJson().at(3).toObject();
        QCOMPARE(ThemeConfig::themeModel(black).value("id").toString(), QStringLiteral("4.0"));
        QCOMPARE(ThemeConfig::themeModel(themePresetsJson().at(1).toObject()).value("id").toString(),
                 QStringLiteral("4.0"));
        ThemeConfig::resetThemeModel();
        QCOMPARE(ThemeConfig::themeModel().value("id").toString(), QStringLiteral("1.02"));
        // Leaves no model behind for whatever runs next in this process.
        ThemeConfig::resetThemeModel();
    }

    // The fonts are loaded before the check for the file, so loading also runs in a build without
    // Rubik; only the comparisons are skipped there.
    void rubikWhenBundled() {
        const QString family = ThemeConfig::loadBundledFonts();
        if (!QFile::exists(":/fonts/rubik/rubik-latin-400-normal.woff"))
            QSKIP("Rubik is not bundled in this build (scripts/setup installs it)");
        QCOMPARE(family, QStringLiteral("Rubik"));
        const ThemeConfig config(themePresetsJson().at(1).toObject(), themePresetsJson().at(1).toObject());
        // QFontInfo reports the font actually matched, while QFont::family() would repeat the
        // requested name even if Rubik had not been registered.
        QCOMPARE(QFontInfo(config.lightThemeData.font).family(), QStringLiteral("Rubik"));
    }
};

KEMORA_TEST_MAIN(TestThemeData)
#include "tst_themedata.moc"
