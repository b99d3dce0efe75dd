// Theme colours read from the settings' theme: the colour or the default theme's same slot, never a
// changed, saved or announced theme; the avatar initials and colours.
#include "app/data/constant/theme_list.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/avathar_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/app/helpers/session_prefs.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QSet>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_theme_helper {
using namespace kemora;

namespace {

// Checks the colours, paddings and avatar initials that the helpers compute. A test puts a theme
// into the settings of its session through useTheme(), then reads colours through static calls
// that take no session, so what links the two is the session found through SessionAccess. The
// colour tests then look back at the same settings, the toasts or the stored preferences to prove
// that a read has no side effects. The session must be open before a theme is set, which init()
// sees to before each test and cleanup() undoes.
struct ThemeSession : SessionAccess {
    // Mutable because sessionSettings() is const yet hands out a pointer through which the
    // settings can be changed.
    mutable Rx<SettingsModel> settings;
    QString sessionToken() const override { return {}; }
    bool sessionTestMode() const override { return false; }
    QString sessionLocationId() const override { return {}; }
    Rx<SettingsModel>* sessionSettings() const override { return &settings; }
};

// The id must be that of a preset, since the result is dereferenced at once. An unknown id is
// tested by overwriting the id of a returned model instead, as builtInThemes() does.
ThemeModel preset(const char* id) {
    return *findPresetTheme(QString::fromLatin1(id));
}

}  // namespace

class TestThemeHelper : public test::SessionPrefsTest<ThemeSession> {
    Q_OBJECT

    void useTheme(ThemeModel theme) {
        session->settings.update([&](SettingsModel& s) { s.theme = std::move(theme); });
    }

private Q_SLOTS:
    void init() {
        openSessionPrefs();
        // colourTexts() edits only the light half of a theme, so its expected values hold only
        // while the light palette is in force.
        QVERIFY(getThemeStatus());  // the test style's palette is light
    }
    void cleanup() { closeSessionPrefs(); }

    void colourTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("expected");
        const quint32 purplePrimary = 0xFF6963B5;
        QTest::newRow("0x, lower case") << "0xff287f71" << 0xFF287F71u;
        QTest::newRow("eight digits") << "FF287F71" << 0xFF287F71u;
        // The text is read as a plain hex number with alpha in the top byte, so six digits leave
        // that byte 0 and the colour is fully transparent rather than opaque.
        QTest::newRow("six digits: alpha 0") << "287F71" << 0x00287F71u;
        QTest::newRow("empty: default theme") << "" << purplePrimary;
        // Only a lower-case 0x prefix is accepted; a hash or 0X makes the whole text unreadable,
        // even with eight good digits after it.
        QTest::newRow("hash: default theme") << "#FF287F71" << purplePrimary;
        QTest::newRow("capital X: default theme") << "0XFF287F71" << purplePrimary;
        QTest::newRow("garbage: default theme") << "teal" << purplePrimary;
    }
    void colourTexts() {
        QFETCH(QString, text);
        QFETCH(quint32, expected);
        ThemeModel green = preset("3.0");
        green.lightTheme->primaryColor = text;
        useTheme(green);
        QCOMPARE(ThemeHelper::primaryColor().rgba(), expected);
        // Asked again, the same: nothing was replaced meanwhile.
        QCOMPARE(ThemeHelper::primaryColor().rgba(), expected);
        // The header is the primary colour at a fifth of its alpha: 255 gives 51, and the
        // six-digit row stays at 0.
        QCOMPARE(ThemeHelper::getTableHeaderColor().alpha(), qRound(qAlpha(expected) * 0.2));
        QVERIFY(toasts->toasts.isEmpty());
        QVERIFY(!SharedPref::readString(QStringLiteral("settingsData")));
        QCOMPARE(session->settings.value().theme->id, std::optional<QString>(QStringLiteral("3.0")));
        // Even unreadable text such as "teal" must stay in the settings as it was; the fallback is
        // only in the returned colour.
        QCOMPARE(session->settings.value().theme->lightTheme->primaryColor, std::optional<QString>(text));
    }

    // "Default Theme" has no gradient: the default theme's gradient shows, and the choice is kept.
    void defaultThemeKeptWithoutGradient() {
        useTheme(preset("1.02"));
        const QList<QColor> gradient = ThemeHelper::getDashBoardGradientColors();
        QCOMPARE(gradient.size(), 2);
        QCOMPARE(gradient.at(0).rgba(), 0xFF7B53E0u);
        QCOMPARE(gradient.at(1).rgba(), 0xFF523797u);
        QCOMPARE(session->settings.value().theme->id, std::optional<QString>(QStringLiteral("1.02")));
        QVERIFY(toasts->toasts.isEmpty());
        QVERIFY(!SharedPref::readString(QStringLiteral("settingsData")));
    }

    void noSessionGivesDefaultTheme() {
        SessionAccess::uninstall(session.get());
        QCOMPARE(ThemeHelper::primaryColor().rgba(), 0xFF6963B5u);
        QVERIFY(toasts->toasts.isEmpty());
    }

    void darkColours_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("1") << 1 << 0xFF121212u;
        QTest::newRow("2") << 2 << 0xFF252525u;
        QTest::newRow("3") << 3 << 0xFF313131u;
        QTest::newRow("4") << 4 << 0xFF393D44u;
        // Numbers outside 1 to 4 fall back to colour 1 on either side of the range.
        QTest::newRow("7 is colour 1") << 7 << 0xFF121212u;
        QTest::newRow("0 is colour 1") << 0 << 0xFF121212u;
    }
    void darkColours() {
        QFETCH(int, n);
        useTheme(preset("3.0"));
        QTEST(ThemeHelper::getDarkThemeColor(n).rgba(), "expected");
    }

    void borderColours() {
        useTheme(preset("3.0"));
        QCOMPARE(getBorderColor(false, true).alpha(), 0);
        // Alpha 0x1A is 26 of 255, so this border is 1F1D2C at about a tenth of full opacity.
        QCOMPARE(getBorderColor(true, true).rgba(), 0x1A1F1D2Cu);
        QCOMPARE(getBorderColor(false, false).rgba(), 0xFF313236u);
        QCOMPARE(ThemeHelper::getNavBarLightBgColor().rgba(), 0xFFFFFFFFu);
        QCOMPARE(ThemeHelper::getNavBarDarkBgColor().rgba(), 0xFF252525u);
        QCOMPARE(ThemeHelper::getSelectedIconBgColor().rgba(), 0xFF287F71u);
    }

    void builtInThemes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("nullOrEmpty");
        QTest::newRow("green") << "3.0" << false;
        QTest::newRow("default") << "1.02" << false;
        QTest::newRow("unknown id") << "9.9" << true;
        QTest::newRow("no id") << QString() << true;
    }
    void builtInThemes() {
        QFETCH(QString, id);
        ThemeModel t = preset("3.0");
        // A null string becomes an absent id, not an empty one. The rest of the model stays that
        // of 3.0, so the verdict rests on the id alone: "9.9" counts as empty although its colours
        // are all there.
        t.id = id.isNull() ? std::optional<QString>() : std::optional<QString>(id);
        QTEST(ThemeHelper::isObjectNullOrEmpty(&t), "nullOrEmpty");
    }

    void paddings() {
        QCOMPARE(ThemeHelper::getAppPadding(true).left(), 10);
        QCOMPARE(ThemeHelper::getAppPadding(false).top(), 15);
        QCOMPARE(ThemeHelper::getAppPaddingV2(false).right(), 12);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "ravi kumar"
                                   << "RK";
        QTest::newRow("three words") << "Ravi Kumar Nair"
                                     << "RK";
        QTest::newRow("one word") << "anita"
                                  << "A";
        // Initials come from the first two pieces between single spaces, and an empty piece still
        // takes a place. Here the pieces are "", "ravi" and "kumar", so only R is left; with two
        // leading spaces both places are empty.
        QTest::newRow("leading space") << " ravi kumar"
                                       << "R";
        QTest::newRow("two leading spaces") << "  ravi"
                                            << "";
        QTest::newRow("two spaces between") << "ravi  kumar"
                                            << "R";
        QTest::newRow("empty") << ""
                               << "";
    }
    void initials() {
        QFETCH(QString, name);
        QTEST(AvatharHelper::initials(name), "initials");
    }

    void randomColoursCoverTheFive() {
        QSet<QRgb> seen;
        // Draws until five different colours have turned up. The limit of 500 ends the loop if one
        // never comes, and the size check then fails.
        for (int i = 0; i < 500 && seen.size() < 5; ++i) seen.insert(AvatharHelper::getRandomColor().rgba());
        QCOMPARE(seen.size(), 5);
        QVERIFY(seen.contains(0xFFFBAF55));
    }
};

KEMORA_TEST_MAIN(TestThemeHelper)
}  // namespace tst_theme_helper
#include "tst_theme_helper.moc"
