// A bundled picture draws what its file draws when parsed anew for the paint, on whatever ground it
// stands (a page, the loading veil, the welcome panel; light and dark), and parses its file once
// however often it is painted.
#include "app/data/theme/themedata.h"
#include "app/platform/rx.h"
#include "app/widgets/auth_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/theme_palette.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_svg_picture {

using namespace kemora;

namespace {

// Swallows a widget's paints: the window grabbed so shows what lies under it.
class PaintEater : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

// What the window showed under and in the picture's rectangle, grabbed with the picture and without.
struct Grabs {
    QImage shown;
    QImage ground;
    QRect area;
};

Grabs grabAround(QWidget* window, SvgPicture* picture) {
    Grabs g;
    g.area = QRect(picture->mapTo(window, QPoint(0, 0)), picture->size());
    g.shown = window->grab().toImage();
    PaintEater eater;
    picture->installEventFilter(&eater);
    g.ground = window->grab().toImage();
    picture->removeEventFilter(&eater);
    return g;
}

// The picture as a renderer made from the file for this one paint draws it, over `ground`.
QImage drawnFromTheFile(const QImage& ground, const QRect& area, const QString& asset) {
    QImage image = ground;
    QSvgRenderer svg(QStringLiteral(":/") + asset);
    QSizeF box = svg.defaultSize();
    box.scale(area.size(), Qt::KeepAspectRatio);
    QPainter p(&image);
    p.translate(area.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF((area.width() - box.width()) / 2, (area.height() - box.height()) / 2), box));
    return image;
}

SvgPicture* onlyPicture(QWidget* root) {
    const QList<SvgPicture*> pictures = root->findChildren<SvgPicture*>();
    return pictures.size() == 1 ? pictures.constFirst() : nullptr;
}

}  // namespace

class TestSvgPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs first in its process: the file has not been parsed before it.
    void parsesItsFileOnce() {
        const QString asset = QStringLiteral("assets/svg/success.svg");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* small = new SvgPicture(asset, {40, 40});
        auto* large = new SvgPicture(asset, {200, 140});
        column->addWidget(small);
        column->addWidget(large);
        const int before = SvgPicture::filesRead();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        small->repaint();
        large->repaint();
        QCOMPARE(SvgPicture::filesRead(), before + 1);
        for (int i = 0; i < 5; ++i) {
            small->repaint();
            large->repaint();
            window.grab();
        }
        QCOMPARE(SvgPicture::filesRead(), before + 1);
    }

    // A picture where the program shows one, in both themes, as the file draws it at that size.
    void drawsWhatItsFileDraws_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true})
            for (const char* where : {"page icon", "page drawing", "wide box", "veil", "welcome panel"})
                QTest::addRow("%s %s", where, dark ? "dark" : "light") << QString::fromLatin1(where) << dark;
    }
    void drawsWhatItsFileDraws() {
        QFETCH(QString, where);
        QFETCH(bool, dark);
        const test::ThemePalette theme(dark);

        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(700, 500);
        auto* column = new QVBoxLayout(&window);
        Rx<bool> busy{true};
        if (where == QLatin1String("page icon"))
            column->addWidget(new SvgPicture(QStringLiteral("assets/icons/icon.svg"), {56, 56}));
        else if (where == QLatin1String("page drawing"))
            column->addWidget(new SvgPicture(QStringLiteral("assets/svg/noInternet.svg"), {200, 140}));
        // A box of other proportions than the drawing's: the drawing centred in it.
        else if (where == QLatin1String("wide box"))
            column->addWidget(new SvgPicture(QStringLiteral("assets/svg/welcome.svg"), {300, 90}));
        else if (where == QLatin1String("veil"))
            new LoadingOverlay(busy, &window);
        else
            column->addWidget(welcomePanel());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SvgPicture* picture = onlyPicture(&window);
        QVERIFY(picture);
        QTRY_VERIFY(picture->isVisible());

        // Twice: a picture painted before draws the same again.
        for (int round = 0; round < 2; ++round) {
            const Grabs g = grabAround(&window, picture);
            const QImage expected = drawnFromTheFile(g.ground, g.area, picture->asset()).copy(g.area);
            const QImage shown = g.shown.copy(g.area);
            QVERIFY2(shown != g.ground.copy(g.area), "the picture drew nothing");
            QCOMPARE(shown, expected);
        }
    }

    // The veil is filled in bands of fewer rows than the raster engine hands to its threads, and
    // shows what one fill of it over the page shows: every row of its edge, across the bands' seams,
    // the page's ground under the veil's colour.
    void veilInBandsIsOneFill_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("within a band") << 80;
        QTest::newRow("a band and a row") << 91;
        QTest::newRow("a tall page") << 700;
    }
    void veilInBandsIsOneFill() {
        QFETCH(int, height);
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(300, height);
        Rx<bool> busy{true};
        new LoadingOverlay(busy, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(window.palette().window().color());
        {
            QPainter p(&expected);
            p.fillRect(expected.rect(), QColor(10, 14, 40, 150));
        }
        QVERIFY(expected.pixel(0, 0) != QColor(window.palette().window().color()).rgba());
        for (int y = 0; y < shown.height(); ++y)
            for (int x : {0, 1, shown.width() - 1})
                QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
};

KEMORA_TEST_MAIN(TestSvgPicture)
}  // namespace tst_svg_picture
#include "tst_svg_picture.moc"
