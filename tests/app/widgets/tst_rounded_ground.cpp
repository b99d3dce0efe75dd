// A card's painted rounded ground is the ground a style sheet's background with the same corner
// radii fills, pixel for pixel, over the ground it stands on.
#include "app/widgets/rounded_ground.h"
#include "tests/support/test_main.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace tst_rounded_ground {

using namespace kemora;

namespace {

struct Corners {
    int topLeft, topRight, bottomRight, bottomLeft;
};

const QColor kHost(0xe8, 0xec, 0xf1);

// `card` at (10, 10) over a host of the page's ground, 10 around it.
QImage grabOver(QWidget* card, QSize size) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, kHost);
    host.setPalette(palette);
    host.resize(size + QSize(20, 20));
    card->setParent(&host);
    card->setGeometry(QRect(QPoint(10, 10), size));
    return host.grab().toImage();
}

}  // namespace

class TestRoundedGround : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheetsGround_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("topLeft");
        QTest::addColumn<int>("topRight");
        QTest::addColumn<int>("bottomRight");
        QTest::addColumn<int>("bottomLeft");
        QTest::addColumn<QColor>("ground");
        // Every corner alike; the top two only (a picture's ground over a card); the right two only (a
        // badge at a card's left edge); four different ones.
        const QList<std::pair<const char*, Corners>> corners = {{"all 7", {7, 7, 7, 7}},
                                                                {"top 10", {10, 10, 0, 0}},
                                                                {"right 8", {0, 8, 8, 0}},
                                                                {"3 6 9 12", {3, 6, 9, 12}}};
        const QList<std::pair<const char*, QColor>> grounds = {{"light", QColor(0xee, 0xee, 0xee)},
                                                               {"dark", QColor(0x2b, 0x2f, 0x3a, 230)}};
        for (const QSize size : {QSize(214, 124), QSize(301, 124), QSize(57, 19), QSize(25, 25)})
            for (const auto& [cname, c] : corners)
                for (const auto& [gname, g] : grounds)
                    QTest::addRow("%d x %d, %s, %s", size.width(), size.height(), cname, gname)
                        << size << c.topLeft << c.topRight << c.bottomRight << c.bottomLeft << g;
    }
    void sheetsGround() {
        QFETCH(QSize, size);
        QFETCH(int, topLeft);
        QFETCH(int, topRight);
        QFETCH(int, bottomRight);
        QFETCH(int, bottomLeft);
        QFETCH(QColor, ground);
        auto* sheet = new QFrame;
        sheet->setObjectName(QStringLiteral("card"));
        sheet->setStyleSheet(
            QStringLiteral("QFrame#card { background: %1; border-top-left-radius: %2px; border-top-right-radius: %3px;"
                           " border-bottom-right-radius: %4px; border-bottom-left-radius: %5px; }")
                .arg(ground.name(QColor::HexArgb))
                .arg(topLeft)
                .arg(topRight)
                .arg(bottomRight)
                .arg(bottomLeft));
        const QImage expected = grabOver(sheet, size);
        const QImage got =
            grabOver(new RoundedGroundFrame(ground, topLeft, topRight, bottomRight, bottomLeft, nullptr), size);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
        // Not a blank on both sides: the ground is there (over the host's, to a unit of rounding), a
        // rounded corner's outermost pixel is not the ground's (wholly the host's from a radius of 7) and
        // a square one is.
        const auto over = [&](QColor c) {
            const auto mix = [&](double g, int h) {
                return int(std::lround(255 * g * ground.alphaF() + h * (1 - ground.alphaF())));
            };
            return QColor(mix(ground.redF(), c.red()), mix(ground.greenF(), c.green()), mix(ground.blueF(), c.blue()));
        };
        const QColor centre = got.pixelColor(10 + size.width() / 2, 10 + size.height() / 2);
        const QColor want = over(kHost);
        QVERIFY(std::abs(centre.red() - want.red()) <= 1 && std::abs(centre.green() - want.green()) <= 1 &&
                std::abs(centre.blue() - want.blue()) <= 1);
        const QColor topLeftPixel = got.pixelColor(10, 10);
        if (topLeft >= 7)
            QCOMPARE(topLeftPixel.rgb(), kHost.rgb());
        else if (topLeft > 0)
            QVERIFY(std::abs(topLeftPixel.red() - want.red()) > 1 || std::abs(topLeftPixel.blue() - want.blue()) > 1);
        else
            QVERIFY(std::abs(topLeftPixel.red() - want.red()) <= 1 && std::abs(topLeftPixel.blue() - want.blue()) <= 1);
    }
};

KEMORA_TEST_MAIN(TestRoundedGround)

}  // namespace tst_rounded_ground

#include "tst_rounded_ground.moc"
