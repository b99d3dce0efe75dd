// Readable in both themes: the contrast check itself on a fixture (a faint text and icon found, a
// plain one not), then the settings page and the cost-centre form in the program's own window
// against the stand-in, in the dark theme, at 1366 × 768 and 400 × 800: every text and icon the
// check reads in the picture reads at its ratio (the settings menu's icons and the form's subtitle
// were dark blue on dark grey). PNGs of each.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/helpers/theme_helper.h"
#include "app/routes/my_app.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/ink_style.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/widget_style.h"
#include "tests/support/contrast_check.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace tst_theme_contrast {

using namespace kemora;
using namespace kemora::test;

class TestThemeContrast : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // The check reads the picture: grey on white and a pale icon are found, with their ratios;
    // ink on white is not; a label covered by another widget is not read.
    void checkFindsFaintTextAndIcons() {
        QWidget root;
        root.setAutoFillBackground(true);
        QPalette pal = root.palette();
        pal.setColor(QPalette::Window, Qt::white);
        root.setPalette(pal);
        auto* column = new QVBoxLayout(&root);
        // The plain style: the check is under test here, not the program's ink rule.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto label = [&](const QString& text, const QColor& color, const char* name) {
            auto* l = new QLabel(text, &root);
            l->setStyle(plain.get());
            l->setObjectName(QString::fromLatin1(name));
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, color);
            l->setPalette(p);
            column->addWidget(l);
            return l;
        };
        label(QStringLiteral("Plain text reads"), QColor(0x07, 0x15, 0x24), "plain");
        label(QStringLiteral("Grey text does not"), QColor(0xBB, 0xBB, 0xBB), "faint");
        auto* icon = new QLabel(&root);
        icon->setObjectName(QStringLiteral("paleIcon"));
        QPixmap mark(20, 20);
        mark.fill(QColor(0xDD, 0xDD, 0xDD));
        icon->setPixmap(mark);
        icon->setFixedSize(28, 28);
        icon->setAlignment(Qt::AlignCenter);
        column->addWidget(icon);
        QLabel* hidden = label(QStringLiteral("Covered text"), QColor(0xCC, 0xCC, 0xCC), "covered");
        root.resize(300, 200);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        auto* cover = new QWidget(&root);
        cover->setAutoFillBackground(true);
        cover->setGeometry(hidden->geometry());
        cover->show();
        const QList<ContrastFinding> found = contrastFindings(&root, grabSettled(&root));
        QStringList names;
        for (const ContrastFinding& f : found) names << f.widget.section(QLatin1Char(' '), 0, 0);
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("QLabel#faint"), QStringLiteral("QLabel#paleIcon")}));
        for (const ContrastFinding& f : found) {
            if (f.widget.startsWith(QLatin1String("QLabel#faint"))) {
                QCOMPARE(f.kind, QStringLiteral("text"));
                QVERIFY2(f.ratio > 1.7 && f.ratio < 2.0, qPrintable(f.line()));  // #BBBBBB on white: 1.9:1
            } else {
                QCOMPARE(f.kind, QStringLiteral("icon"));
                QVERIFY2(f.ratio < 1.5, qPrintable(f.line()));
            }
        }
    }

    // The ground is the most common colour of the area (the lowest of equals), the ink the third
    // highest contrast against it counted pixel by pixel, so two stray pixels do not stand for the
    // text; an area of many colours, or of colours apart only in one channel, counts each apart.
    // Each row is checked against its known answer and against a plain count of the same samples.
    void measureReadsGroundAndInk_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRgb>("ground");
        QTest::addColumn<QRgb>("ink");
        const auto filled = [](QSize size, QRgb colour) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(colour);
            return image;
        };
        QImage text = filled({40, 20}, 0xFFFFFFFF);
        for (int x = 5; x < 30; x += 2) text.setPixel(x, 10, 0xFF000000);
        QTest::newRow("black text on white") << text << text.rect() << QRgb(0xFFFFFFFF) << QRgb(0xFF000000);
        QImage stray = filled({40, 20}, 0xFFFFFFFF);
        for (int x = 5; x < 30; ++x) stray.setPixel(x, 10, 0xFF888888);
        stray.setPixel(1, 1, 0xFF000000);
        stray.setPixel(2, 1, 0xFF000000);
        QTest::newRow("two stray black pixels over grey text")
            << stray << stray.rect() << QRgb(0xFFFFFFFF) << QRgb(0xFF888888);
        QImage halves = filled({20, 10}, 0xFF3366CC);
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x) halves.setPixel(x, y, 0xFF113355);
        QTest::newRow("two grounds of equal count") << halves << halves.rect() << QRgb(0xFF113355) << QRgb(0xFF3366CC);
        QTest::newRow("an area inside the picture")
            << halves << QRect(11, 2, 6, 6) << QRgb(0xFF113355) << QRgb(0xFF113355);
        // 65,536 colours apart only in red and green, over a 256 x 256 area read on a grid.
        QImage reds = filled({256, 256}, 0);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) reds.setPixel(x, y, qRgb(x, y, 0x40));
        QTest::newRow("a colour for every pixel") << reds << reds.rect() << QRgb(0) << QRgb(0);
        QImage noisy = filled({300, 120}, 0xFFF4F4F8);
        quint32 seed = 12345;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; x += 3) {
                seed = seed * 1664525u + 1013904223u;
                noisy.setPixel(x, y, 0xFF000000u | (seed >> 8));
            }
        QTest::newRow("a ground under noise of many colours")
            << noisy << QRect(3, 4, 290, 110) << QRgb(0xFFF4F4F8) << QRgb(0);
    }
    void measureReadsGroundAndInk() {
        QFETCH(QImage, picture);
        QFETCH(QRect, area);
        QFETCH(QRgb, ground);
        QFETCH(QRgb, ink);
        // The plain count: every sample of the same grid in an ordered map.
        const int step = std::max(1, int(std::sqrt(double(area.width()) * area.height() / 20000.0)));
        std::map<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); y += step)
            for (int x = area.left(); x <= area.right(); x += step) ++counts[picture.pixel(x, y) | 0xFF000000u];
        QRgb plainGround = counts.begin()->first;
        for (const auto& [colour, n] : counts)
            if (n > counts[plainGround]) plainGround = colour;
        QList<std::pair<double, QRgb>> byContrast;  // each pixel, the highest contrast first, then the lowest colour
        for (const auto& [colour, n] : counts)
            for (int i = 0; i < n; ++i) byContrast.append({-contrastRatio(colour, plainGround), colour});
        std::stable_sort(byContrast.begin(), byContrast.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const QRgb plainInk =
            byContrast.size() >= 3 && -byContrast.at(2).first > 1 ? byContrast.at(2).second : plainGround;
        QRgb gotGround = 0, gotInk = 0;
        double ratio = 0;
        QVERIFY(contrast_detail::measure(picture, area, gotGround, gotInk, ratio));
        QCOMPARE(gotGround, plainGround);
        QCOMPARE(gotInk, plainInk);
        QCOMPARE(ratio, contrastRatio(plainInk, plainGround));
        if (ground) QCOMPARE(gotGround, ground);
        if (ink) QCOMPARE(gotInk, ink);
    }

    // The theme's rule for ink: a dark blue primary is lightened on the dark cards until it reads,
    // its hue kept; faint colours and the other theme's inks are left alone.
    void readableInkOnTheThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("asked");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dark blue in dark") << true << QColor(0x04, 0x3B, 0x87) << kReadableIcon << false;
        QTest::newRow("purple text in dark") << true << QColor(0x69, 0x63, 0xB5) << kReadableText << false;
        QTest::newRow("white in dark") << true << QColor(Qt::white) << kReadableText << true;
        QTest::newRow("near black in dark (a light chip's ink)")
            << true << QColor(0x07, 0x15, 0x24) << kReadableText << true;
        QTest::newRow("faint blue in dark") << true << QColor::fromRgba(0x80043B87) << kReadableText << true;
        QTest::newRow("orange in light") << false << QColor(0xF6, 0x76, 0x1A) << kReadableText << false;
        QTest::newRow("white in light (a fill's ink)") << false << QColor(Qt::white) << kReadableText << true;
        QTest::newRow("ink in light") << false << QColor(0x07, 0x15, 0x24) << kReadableText << true;
    }
    void readableInkOnTheThemes() {
        QFETCH(bool, dark);
        QFETCH(QColor, asked);
        QFETCH(double, ratio);
        QFETCH(bool, kept);
        AuthFixture f;
        if (dark == getThemeStatus()) f.state->toggleDarkMode();
        const auto restore = qScopeGuard([&f] {
            if (!getThemeStatus()) f.state->toggleDarkMode();
        });
        const QColor got = readableInk(asked, ratio);
        if (kept) {
            QCOMPARE(got, asked);
            return;
        }
        const QColor ground = dark ? ThemeHelper::getDarkThemeColor(3) : QColor(0xE6, 0xE6, 0xEE);
        QVERIFY2(relativeContrast(got, ground) >= ratio, qPrintable(got.name()));
        QVERIFY2(relativeContrast(got, QColor(dark ? Qt::black : Qt::white)) >
                     relativeContrast(asked, QColor(dark ? Qt::black : Qt::white)),
                 qPrintable(got.name()));
        // The hue stays (a grey would do, but it would not be the theme's colour).
        QVERIFY2(qAbs(got.hslHue() - asked.hslHue()) <= 3, qPrintable(got.name()));
    }

    // Whatever way a screen gives a text a fixed colour (a palette, a style sheet, a button's
    // caption), the program's style draws it in the theme's ink rule: it reads in the picture.
    // A white caption on a fill and a disabled text are left as they are.
    void styleTextsTakeTheInkRule_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QColor>("asked");
        for (const bool dark : {false, true}) {
            const char* theme = dark ? "dark" : "light";
            QTest::addRow("%s: grey by palette", theme) << dark << QStringLiteral("palette") << QColor(Qt::gray);
            QTest::addRow("%s: grey by style sheet", theme) << dark << QStringLiteral("sheet") << QColor(Qt::gray);
            QTest::addRow("%s: success green by style sheet", theme)
                << dark << QStringLiteral("sheet") << QColor::fromRgba(palette::kSuccess);
            QTest::addRow("%s: orange caption of a button", theme)
                << dark << QStringLiteral("button") << QColor::fromRgba(palette::kAccent);
            QTest::addRow("%s: a dark purple", theme) << dark << QStringLiteral("sheet") << QColor(0x45, 0x42, 0x69);
        }
        QTest::addRow("light: white on a green fill") << false << QStringLiteral("fill") << QColor(Qt::white);
    }
    void styleTextsTakeTheInkRule() {
        QFETCH(bool, dark);
        QFETCH(QString, how);
        QFETCH(QColor, asked);
        AuthFixture f;
        if (dark == getThemeStatus()) f.state->toggleDarkMode();
        const auto restore = qScopeGuard([&f] {
            if (!getThemeStatus()) f.state->toggleDarkMode();
        });
        installInkStyle();
        QWidget root;
        root.setAutoFillBackground(true);
        QPalette pal = root.palette();
        const QColor ground = dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white);
        pal.setColor(QPalette::Window, ground);
        root.setPalette(pal);
        auto* column = new QVBoxLayout(&root);
        QWidget* text = nullptr;
        if (how == QLatin1String("button")) {
            auto* b = new QPushButton(QStringLiteral("Cancel the order"), &root);
            b->setFlat(true);
            b->setStyleSheet(
                QStringLiteral("QPushButton{color:%1;background:transparent;border:none;}").arg(asked.name()));
            text = b;
        } else {
            auto* l = new QLabel(QStringLiteral("Total Cash Collected"), &root);
            if (how == QLatin1String("palette")) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, asked);
                l->setPalette(p);
            } else if (how == QLatin1String("fill")) {
                l->setStyleSheet(QStringLiteral("QLabel{color:%1;background:#2E7D32;padding:4px;}").arg(asked.name()));
            } else {
                l->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(asked.name()));
            }
            text = l;
        }
        text->setFont(appFont(12, 400));
        column->addWidget(text);
        root.resize(320, 80);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        const QImage shot = grabSettled(&root);
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/theme_contrast_ink_rule_") +
                          QString::fromLatin1(QTest::currentDataTag())
                              .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")) +
                          QStringLiteral(".png")));
        QStringList faint;
        for (const ContrastFinding& finding : contrastFindings(&root, shot)) faint << finding.line();
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
        // What the screen asked is still what its widget holds: only the drawing is mended.
        QCOMPARE(text->palette().color(text->foregroundRole()), asked);
        if (how == QLatin1String("fill")) {
            // The fill's own ink stays: the brightest pixel of the label is its white.
            const QRect r = text->geometry();
            int brightest = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) brightest = qMax(brightest, qGray(shot.pixel(x, y)));
            QCOMPARE(brightest, 255);
        }
    }

    void darkScreensRead_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        for (const char* route : {"/settings", "/add-cost-centre"})
            for (const QSize size : {QSize(1366, 768), QSize(400, 800)})
                QTest::addRow("%s %dx%d", route, size.width(), size.height()) << QString::fromLatin1(route) << size;
    }
    void darkScreensRead() {
        QFETCH(QString, route);
        QFETCH(QSize, size);
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        if (getThemeStatus()) prog.f.state->toggleDarkMode();
        const auto restore = qScopeGuard([&prog] {
            if (!getThemeStatus()) prog.f.state->toggleDarkMode();
        });
        resizeUntilHeld(window, size);
        auto task = prog.nav->pushNamed(route);
        Q_UNUSED(task);
        QTRY_COMPARE(prog.nav->currentName(), route);
        const QImage shot = grabSettled(window);
        const QString file = screenshotDir() + QStringLiteral("/theme_contrast_dark_") + route.mid(1) +
                             QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY2(shot.save(file), qPrintable(file));
        QStringList faint;
        for (const ContrastFinding& finding : contrastFindings(window, shot)) faint << finding.line();
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }

    // The dialogs every form opens (the date and time pickers, the question box), in both themes at
    // 1366 x 768: every text reads on its own ground, the "Cancel" caption on its light fill too, and
    // the time picker takes the theme's ground (it stayed white in the dark theme).
    void dialogsRead_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("dialog");
        for (const bool dark : {false, true})
            for (const char* dialog : {"date picker", "time picker", "question"})
                QTest::addRow("%s %s", dark ? "dark" : "light", dialog) << dark << QString::fromLatin1(dialog);
    }
    void dialogsRead() {
        QFETCH(bool, dark);
        QFETCH(QString, dialog);
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        if (dark == getThemeStatus()) prog.f.state->toggleDarkMode();
        const auto restore = qScopeGuard([&prog] {
            if (!getThemeStatus()) prog.f.state->toggleDarkMode();
        });
        resizeUntilHeld(window, QSize(1366, 768));
        std::optional<QCoro::Task<std::optional<QDate>>> date;
        std::optional<QCoro::Task<std::optional<QTime>>> time;
        std::optional<QCoro::Task<bool>> question;
        if (dialog == QLatin1String("date picker"))
            date.emplace(selectDateHandler(QDate(2025, 3, 5)));
        else if (dialog == QLatin1String("time picker"))
            time.emplace(selectTimeFrom(QTime(16, 30)));
        else
            question.emplace(alertBox(QStringLiteral("Are you sure you want to delete this item?")));
        QTRY_VERIFY(prog.nav->isDialogOnTop());
        const QImage shot = grabSettled(window);
        const QString name = QString(dialog).replace(u' ', u'_') +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light")) +
                             QStringLiteral("_1366x768.png");
        QDir().mkpath(QStringLiteral("/tmp/147c-png"));
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/dialog_") + name));
        shot.save(QStringLiteral("/tmp/147c-png/") + name);
        QStringList faint;
        for (const ContrastFinding& finding : contrastFindings(window, shot)) faint << finding.line();
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
        // The secondary buttons measured on their own (inside their border), wherever the walk above
        // left them out.
        int buttons = 0;
        for (CancelButton* b : window->findChildren<CancelButton*>()) {
            if (!b->isVisible()) continue;
            QRgb ground = 0, ink = 0;
            double ratio = 0;
            QVERIFY(contrast_detail::measure(
                shot, QRect(b->mapTo(window, QPoint(0, 0)), b->size()).adjusted(4, 4, -4, -4), ground, ink, ratio));
            QVERIFY2(ratio >= kContrastText, qPrintable(QStringLiteral("%1:1, %2 on %3")
                                                            .arg(ratio, 0, 'f', 2)
                                                            .arg(QColor(ink).name(), QColor(ground).name())));
            ++buttons;
        }
        if (dialog != QLatin1String("question")) QVERIFY(buttons > 0);
        if (time) {
            QTimeEdit* edit = nullptr;
            for (QTimeEdit* e : window->findChildren<QTimeEdit*>(QStringLiteral("timePicker")))
                if (e->isVisible()) edit = e;
            QVERIFY(edit);
            const QPoint inside = edit->mapTo(window, QPoint(4, edit->height() / 2));
            const int grey = qGray(shot.pixel(inside * shot.devicePixelRatio()));
            QVERIFY2(dark ? grey < 128 : grey > 128, qPrintable(QString::number(grey)));
        }
        prog.nav->back();
        QTRY_VERIFY(!prog.nav->isDialogOnTop());
    }

private:
    static double relativeContrast(const QColor& a, const QColor& b) { return test::contrastRatio(a.rgb(), b.rgb()); }
};

KEMORA_TEST_MAIN(TestThemeContrast)
}  // namespace tst_theme_contrast
#include "tst_theme_contrast.moc"
