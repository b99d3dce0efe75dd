// Replays the colour text fuzz corpus through its body as an ordinary test, and checks what the
// readers make of the named texts: the server's theme, status and stage colours and the stored
// templates' colours.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_colour_text_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_colour_text_corpus {

using namespace kemora;

QByteArray seed(const QString& name) {
    return fuzz::corpusSeed("colour_text", name);
}

// A colour as AARRGGBB, or "none" when the text does not read.
QString shown(const std::optional<QColor>& colour) {
    return colour ? QString::number(colour->rgba(), 16).rightJustified(8, QLatin1Char('0')) : QStringLiteral("none");
}

class TestColourTextCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"colour_text"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedColourText(input);
    }

    void namedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("theme");   // parseColorText (themes and stages)
        QTest::addColumn<QString>("status");  // parseStatusColorText
        QTest::addColumn<QString>("stored");  // a template's colorFromText
        QTest::newRow("stage") << "stage_0xFF7c5ee9"
                               << "ff7c5ee9"
                               << "ff7c5ee9"
                               << "ff7c5ee9";
        // Six digits: transparent as a theme colour, opaque as a status; no colour for a template without "0x".
        QTest::newRow("status 08d966") << "status_six_digits_08d966"
                                       << "0008d966"
                                       << "ff08d966"
                                       << "none";
        QTest::newRow("status ff6464") << "status_six_digits_ff6464"
                                       << "00ff6464"
                                       << "ffff6464"
                                       << "none";
        QTest::newRow("stored signed black") << "template_stored_signed_black"
                                             << "none"
                                             << "none"
                                             << "ff000000";
        // Decimal digits are hexadecimal too: a theme reads the last eight as AARRGGBB.
        QTest::newRow("stored unsigned blue") << "template_stored_unsigned_blue"
                                              << "78190335"
                                              << "78190335"
                                              << "ff0000ff";
        QTest::newRow("template hex") << "template_0xFF888888"
                                      << "ff888888"
                                      << "ff888888"
                                      << "ff888888";
        QTest::newRow("capital 0X") << "template_capital_0X"
                                    << "none"
                                    << "none"
                                    << "ff00ff00";
        QTest::newRow("blanks around") << "blanks_around"
                                       << "ff000000"
                                       << "ff000000"
                                       << "ff000000";
        QTest::newRow("css hash") << "css_hash_refused"
                                  << "none"
                                  << "none"
                                  << "none";
        QTest::newRow("colour name") << "named_refused"
                                     << "none"
                                     << "none"
                                     << "none";
        QTest::newRow("seventeen digits") << "seventeen_digits_refused"
                                          << "none"
                                          << "none"
                                          << "none";
        QTest::newRow("prefix only") << "prefix_only_refused"
                                     << "none"
                                     << "none"
                                     << "none";
        QTest::newRow("arabic digits") << "arabic_digits_refused"
                                       << "none"
                                       << "none"
                                       << "none";
        QTest::newRow("minus only") << "minus_only_refused"
                                    << "none"
                                    << "none"
                                    << "none";
    }
    void namedTexts() {
        QFETCH(QString, name);
        const QString text = QString::fromUtf8(seed(name));
        QTEST(shown(parseColorText(text)), "theme");
        QTEST(shown(parseStatusColorText(text)), "status");
        QTEST(shown(templates::first_generation::colorFromText(text)), "stored");
    }

    // A theme from the server: the slots that read are its own, the others the purple preset's.
    void serverThemes() {
        const auto read = [](const QString& name) {
            return ThemeModel::fromJson(QJsonDocument::fromJson(seed(name)).object());
        };
        const ThemeModel server = read(QStringLiteral("theme_default_from_server.json"));
        QCOMPARE(themeColor(&server, false, ThemeColorSlot::primaryColor).rgba(), 0xFF043B87u);
        QCOMPARE(navBarColor(&server, true, NavBarColorSlot::bgColor).rgba(), 0xFF252525u);
        const ThemeModel& purple = purplePresetTheme();
        QCOMPARE(navBarColor(&server, true, NavBarColorSlot::subTitleColor),
                 navBarColor(&purple, true, NavBarColorSlot::subTitleColor));

        const ThemeModel broken = read(QStringLiteral("theme_broken_slots.json"));
        for (ThemeColorSlot slot :
             {ThemeColorSlot::primaryColor, ThemeColorSlot::appbarBgColor, ThemeColorSlot::bgColor,
              ThemeColorSlot::borderColor, ThemeColorSlot::color3, ThemeColorSlot::gradient1Color1})
            QCOMPARE(themeColor(&broken, false, slot), themeColor(&purple, false, slot));
        QCOMPARE(themeColor(&broken, false, ThemeColorSlot::gradient1Color2).rgba(), 0xFF7B53E0u);
        QCOMPARE(navBarColor(&broken, false, NavBarColorSlot::bgColor),
                 navBarColor(&purple, false, NavBarColorSlot::bgColor));
    }
};

KEMORA_TEST_MAIN(TestColourTextCorpus)
}  // namespace tst_colour_text_corpus
#include "tst_colour_text_corpus.moc"
