// Colour texts to colours with no side effects, and the fallback of a theme slot: the slot of the
// theme, else the same slot of the "Purple Theme" preset, else the fixed colour.
#include "app/data/constant/theme_list.h"
#include "app/data/theme/color_helper.h"
#include "app/platform/toasts.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QJsonDocument>
#include <QTest>

// Runs colour texts and small theme objects through the colour readers and compares the results as
// AARRGGBB numbers. The metatype lets a row carry an optional colour, where an empty one stands
// for a text that must not read; the macro has to stay outside any namespace and ahead of its use
// in the rows. Text reading is tested first, then the fallback of single slots, and finally each
// slot of the built-in presets in light and dark.
Q_DECLARE_METATYPE(std::optional<QRgb>)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_theme_colors {
using namespace kemora;

// Each _data slot fills the rows for the slot of the same name; the preset test has none and loops
// by itself.
class TestThemeColors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void statusColors_data();
    void statusColors();
    void slotFallbacks_data();
    void slotFallbacks();
    void everyPresetResolvesEverySlot();
};

void TestThemeColors::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QRgb>>("expected");
    QTest::newRow("prefixed, opaque") << "0xFF043B87" << std::optional<QRgb>(0xFF043B87u);
    QTest::newRow("no prefix, lower case") << "ffffffff" << std::optional<QRgb>(0xFFFFFFFFu);
    QTest::newRow("alpha 0x1A") << "0x1AFFFFFF" << std::optional<QRgb>(0x1AFFFFFFu);
    QTest::newRow("transparent kept") << "0x00043B87" << std::optional<QRgb>(0x00043B87u);
    // The digits are taken as one number, so six of them leave the top byte 0: FF0000 becomes
    // 00FF0000, red but fully transparent.
    QTest::newRow("six digits for a theme: alpha 0") << "0xFF0000" << std::optional<QRgb>(0x00FF0000u);
    // Nine digits still read; the leading 1 lies above bit 31 and drops off, leaving FF043B87.
    QTest::newRow("more than eight digits: the low 32 bits") << "0x1FF043B87" << std::optional<QRgb>(0xFF043B87u);
    QTest::newRow("blanks around") << " 0xFF000000 " << std::optional<QRgb>(0xFF000000u);
    QTest::newRow("empty") << "" << std::optional<QRgb>();
    QTest::newRow("only the prefix") << "0x" << std::optional<QRgb>();
    QTest::newRow("garbage") << "purple" << std::optional<QRgb>();
    QTest::newRow("hash form") << "#FF043B87" << std::optional<QRgb>();
    QTest::newRow("sign") << "-FF" << std::optional<QRgb>();
    // Seventeen hexadecimal digits do not fit in 64 bits, and the text is refused instead of being
    // cut to its low part.
    QTest::newRow("too long") << "0x11112222333344445" << std::optional<QRgb>();
    // Blanks are accepted around the text but not within it.
    QTest::newRow("inner blank") << "0xFF 043B87" << std::optional<QRgb>();
}

void TestThemeColors::parse() {
    QFETCH(QString, text);
    QFETCH(std::optional<QRgb>, expected);
    // Created before the readers are called, so that a message they raised would be recorded.
    test::ToastRecorder toasts;
    const std::optional<QColor> c = parseColorText(text);
    // QCOMPARE leaves the function on a mismatch, so the next line dereferences c only when it
    // holds a colour.
    QCOMPARE(c.has_value(), expected.has_value());
    if (expected) QCOMPARE(c->rgba(), *expected);
    // The form with a fallback gives the caller's colour for a text that does not read.
    QCOMPARE(getStringToColor(text, Qt::red).rgba(), expected.value_or(QColor(Qt::red).rgba()));
    QVERIFY(toasts.messages().isEmpty());
}

// Differs from the theme reader in the six-digit case: the alpha is filled with FF, so ff6464
// gives FFFF6464 where a theme would get 00FF6464.
void TestThemeColors::statusColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QRgb>>("expected");
    QTest::newRow("six digits are opaque") << "ff6464" << std::optional<QRgb>(0xFFFF6464u);
    QTest::newRow("palette blue") << "0975c1" << std::optional<QRgb>(0xFF0975C1u);
    QTest::newRow("six digits with prefix") << "0x08d966" << std::optional<QRgb>(0xFF08D966u);
    // With eight digits the given alpha stays, here 80.
    QTest::newRow("eight digits as given") << "0x80f5ab2b" << std::optional<QRgb>(0x80F5AB2Bu);
    QTest::newRow("empty") << "" << std::optional<QRgb>();
    QTest::newRow("garbage") << "red" << std::optional<QRgb>();
}

void TestThemeColors::statusColors() {
    QFETCH(QString, text);
    QFETCH(std::optional<QRgb>, expected);
    const std::optional<QColor> c = parseStatusColorText(text);
    QCOMPARE(c.has_value(), expected.has_value());
    if (expected) QCOMPARE(c->rgba(), *expected);
}

// Rows go down the fallback order: the theme's own slot, the purple preset's slot, the fixed
// colour. The expected values repeat the preset's colours, so editing that preset means editing
// these rows.
void TestThemeColors::slotFallbacks_data() {
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRgb>("expected");
    // Slots travel through the table as int, which needs no metatype of their own, and are cast
    // back in the test.
    const int primary = int(ThemeColorSlot::primaryColor);
    const int color3 = int(ThemeColorSlot::color3);
    const int gradient2 = int(ThemeColorSlot::gradient1Color2);
    QTest::newRow("own colour") << QByteArray(R"({"lightTheme":{"primaryColor":"0xFF112233"}})") << false << primary
                                << QRgb(0xFF112233u);
    QTest::newRow("missing slot: the purple preset's")
        << QByteArray(R"({"lightTheme":{"bgColor":"0xFF000000"}})") << false << primary << QRgb(0xFF6963B5u);
    QTest::newRow("garbage slot: the purple preset's")
        << QByteArray(R"({"darkTheme":{"color3":"dark grey"}})") << true << color3 << QRgb(0xFF313131u);
    // An empty text counts as unreadable, so it falls back like garbage does.
    QTest::newRow("empty text slot") << QByteArray(R"({"darkTheme":{"color3":""}})") << true << color3
                                     << QRgb(0xFF313131u);
    // The theme exists here but has neither a light nor a dark set; in the next row there is no
    // theme whatsoever.
    QTest::newRow("no set at all") << QByteArray(R"({})") << true << gradient2 << QRgb(0xFF523797u);
    QTest::newRow("no theme at all") << QByteArray() << false << primary << QRgb(0xFF6963B5u);
    // Neither this theme nor the preset fills color1, so the result is the fixed colour, 0 in all
    // four channels.
    QTest::newRow("not in the preset either: the fixed colour")
        << QByteArray(R"({"lightTheme":{}})") << false << int(ThemeColorSlot::color1) << QRgb(0u);
}

void TestThemeColors::slotFallbacks() {
    QFETCH(QByteArray, theme);
    QFETCH(bool, dark);
    QFETCH(int, slot);
    QFETCH(QRgb, expected);
    test::ToastRecorder toasts;
    std::optional<ThemeModel> t;
    // Empty bytes leave t unset, which reaches themeColor as a null pointer; "{}" makes a theme
    // with nothing in it.
    if (!theme.isEmpty()) t = ThemeModel::fromJson(QJsonDocument::fromJson(theme).object());
    // Taken before the colour is read, to compare with the theme's JSON afterwards.
    const QJsonObject before = t ? t->toJson() : QJsonObject();
    QCOMPARE(themeColor(t ? &*t : nullptr, dark, ThemeColorSlot(slot)).rgba(), expected);
    // Reading a colour changes nothing and tells nobody.
    QCOMPARE(t ? t->toJson() : QJsonObject(), before);
    QVERIFY(toasts.messages().isEmpty());
}

// Goes through presets, both modes and all slots, so a preset with a mistyped colour fails here
// rather than quietly showing a fallback.
void TestThemeColors::everyPresetResolvesEverySlot() {
    for (const ThemeModel& preset : themeList()) {
        for (bool dark : {false, true}) {
            // Casting the counter to the enum relies on the slots being numbered from 0 without
            // gaps, up to the count.
            for (int s = 0; s < theme_model::kThemeColorSlotCount; ++s) {
                const auto slot = ThemeColorSlot(s);
                const auto* set = dark ? preset.darkTheme.get() : preset.lightTheme.get();
                const auto* text = theme_model::colorText(set, slot);
                const QColor c = themeColor(&preset, dark, slot);
                QVERIFY(c.isValid());
                // Two separate cases are skipped: no pointer to a text, and an optional without a
                // value. For those only the validity of the fallback colour is checked.
                if (text && *text) {
                    // Every colour a preset holds reads, and reads as itself.
                    QVERIFY2(parseColorText(**text), qPrintable(**text));
                    // Compared with the preset's own text, since a valid colour alone could also
                    // come from the fallback.
                    QCOMPARE(c, *parseColorText(**text));
                }
            }
            // The navigation bar has its own slots and its own light and dark sets, hence a second
            // loop.
            for (int s = 0; s < theme_model::kNavBarColorSlotCount; ++s) {
                const auto slot = NavBarColorSlot(s);
                const auto* set = dark ? preset.navBarDarkTheme.get() : preset.navBarLightTheme.get();
                const auto* text = theme_model::colorText(set, slot);
                const QColor c = navBarColor(&preset, dark, slot);
                QVERIFY(c.isValid());
                if (text && *text) QCOMPARE(c, *parseColorText(**text));
            }
        }
    }
    // Left out by every preset: the fixed colour.
    QCOMPARE(navBarColor(&themeList().at(0), false, NavBarColorSlot::hoverColor).rgba(), fixedFallbackColor().rgba());
    // The Default Theme has no gradient: the purple preset's.
    QCOMPARE(themeColor(&themeList().at(0), false, ThemeColorSlot::gradient1Color1).rgba(), QRgb(0xFF7B53E0u));
}

KEMORA_TEST_MAIN(TestThemeColors)
}  // namespace tst_theme_colors
#include "tst_theme_colors.moc"
