// A scroll bar painted in bands shows the plain bar's pixels whatever its length, place, state or
// orientation, and a tall bar is drawn on nothing of 96 rows or more.
#include "app/widgets/banded_scroll_bar.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QTest>

namespace tst_banded_scroll_bar {

using namespace kemora;

namespace {

// Fusion, noting the height of what each scroll bar is drawn on.
class DeviceRecorder : public QProxyStyle {
public:
    DeviceRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar) rows << painter->device()->height();
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable QList<int> rows;
};

const QPoint kOutside(-1, -1);

void setUp(QScrollBar& bar, DeviceRecorder& style, QSize size, int value, bool enabled) {
    bar.setStyle(&style);
    bar.setRange(0, 12000);
    bar.setPageStep(700);
    bar.setValue(value);
    bar.setEnabled(enabled);
    bar.resize(size);
}

}  // namespace

class TestBandedScrollBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsThePlainBarsPixels_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        // Where the pointer rests on the bar; none when outside it.
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("tall, at the top") << int(Qt::Vertical) << QSize(12, 700) << 0 << true << false << kOutside;
        QTest::newRow("tall, in the middle")
            << int(Qt::Vertical) << QSize(14, 733) << 6000 << true << false << kOutside;
        QTest::newRow("tall, at the end") << int(Qt::Vertical) << QSize(12, 700) << 12000 << true << false << kOutside;
        QTest::newRow("tall, disabled") << int(Qt::Vertical) << QSize(12, 500) << 3000 << false << false << kOutside;
        QTest::newRow("tall, its handle held") << int(Qt::Vertical) << QSize(12, 700) << 0 << true << true << kOutside;
        QTest::newRow("one band and a row")
            << int(Qt::Vertical) << QSize(12, BandedScrollBar::kBandRows + 1) << 4000 << true << false << kOutside;
        QTest::newRow("short") << int(Qt::Vertical) << QSize(12, 80) << 4000 << true << false << kOutside;
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QSize(900, 12) << 4000 << true << false << kOutside;
        // The pointer resting on the handle or on an arrow: the part shown hovered as the plain bar
        // shows it.
        QTest::newRow("tall, hovered on the handle")
            << int(Qt::Vertical) << QSize(12, 700) << 0 << true << false << QPoint(6, 40);
        QTest::newRow("tall, hovered on the lower arrow")
            << int(Qt::Vertical) << QSize(14, 733) << 6000 << true << false << QPoint(7, 728);
        QTest::newRow("horizontal, hovered on the handle")
            << int(Qt::Horizontal) << QSize(900, 12) << 4000 << true << false << QPoint(300, 6);
        // The handle at many places, its ends on both sides of the bands' edges.
        for (int value = 250; value < 12000; value += 490)
            QTest::addRow("tall, the handle at %d", value)
                << int(Qt::Vertical) << QSize(12, 611) << value << true << false << kOutside;
    }
    void paintsThePlainBarsPixels() {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(QPoint, pointer);
        DeviceRecorder style;
        const auto along = static_cast<Qt::Orientation>(orientation);
        QScrollBar plain(along);
        BandedScrollBar banded(along);
        const QList<QScrollBar*> bars{&plain, &banded};
        setUp(plain, style, size, value, enabled);
        setUp(banded, style, size, value, enabled);
        if (pressed) {
            for (QScrollBar* bar : bars) {
                bar->show();
                QVERIFY(QTest::qWaitForWindowExposed(bar));
                QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(size.width() / 2, 30));
                QVERIFY(bar->isSliderDown());
            }
        }
        const bool hovered = pointer != kOutside;
        QImage unhovered;
        if (hovered) unhovered = plain.grab().toImage();
        // Each bar grabbed with the pointer on it (the windows lie one over the other).
        const auto grabbed = [&](QScrollBar& bar) {
            if (hovered) {
                bar.show();
                if (!QTest::qWaitForWindowExposed(&bar)) return QImage();
                QTest::mouseMove(&bar, pointer);
                if (!bar.underMouse()) return QImage();
            }
            style.rows.clear();
            return bar.grab().toImage();
        };
        const QImage a = grabbed(plain);
        QVERIFY(!a.isNull());
        QCOMPARE(style.rows, QList<int>{size.height()});
        // The part under the pointer is drawn as hovered: the bar's pixels change.
        if (hovered) QVERIFY(a != unhovered);
        const QImage b = grabbed(banded);
        QCOMPARE(b, a);
        const bool bands = along == Qt::Vertical && size.height() > BandedScrollBar::kBandRows && !pressed;
        if (bands) {
            QCOMPARE(style.rows.size(), (size.height() + BandedScrollBar::kBandRows - 1) / BandedScrollBar::kBandRows);
            for (int rows : std::as_const(style.rows)) QVERIFY2(rows < 96, qPrintable(QString::number(rows)));
        } else {
            QCOMPARE(style.rows, QList<int>{size.height()});
        }
        if (pressed)
            for (QScrollBar* bar : bars) QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(size.width() / 2, 30));
    }

    // Under a widget whose style sheet holds no rule for scroll bars, a bar drawn by the application's
    // style shows what a plain bar drawn through the sheet's style shows, tall or short.
    void drawnByTheApplicationStyleUnderASheet_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("tall, at the top") << int(Qt::Vertical) << QSize(12, 700) << 0 << true;
        QTest::newRow("tall, in the middle") << int(Qt::Vertical) << QSize(14, 733) << 6000 << true;
        QTest::newRow("tall, disabled") << int(Qt::Vertical) << QSize(12, 500) << 3000 << false;
        QTest::newRow("short") << int(Qt::Vertical) << QSize(12, 80) << 4000 << true;
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QSize(900, 12) << 12000 << true;
    }
    void drawnByTheApplicationStyleUnderASheet() {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(bool, enabled);
        QFrame sheeted;
        sheeted.setStyleSheet(QStringLiteral("QFrame { background: #eef2f7; color: #223344; border: none; }"));
        QPalette pal = sheeted.palette();
        pal.setColor(QPalette::Base, QColor(0xfb, 0xfc, 0xfe));
        sheeted.setPalette(pal);
        const auto along = static_cast<Qt::Orientation>(orientation);
        auto* plain = new QScrollBar(along, &sheeted);
        auto* drawn = new BandedScrollBar(along, &sheeted);
        drawn->setDrawnByApplicationStyle(true);
        for (QScrollBar* bar : {plain, static_cast<QScrollBar*>(drawn)}) {
            bar->setRange(0, 12000);
            bar->setPageStep(700);
            bar->setValue(value);
            bar->setEnabled(enabled);
            bar->resize(size);
        }
        sheeted.resize(size.width() * 2, size.height() * 2);
        sheeted.ensurePolished();
        // The bars are behind the sheet's style, which is not the application's.
        QVERIFY(drawn->style() != QApplication::style());
        const QImage a = plain->grab().toImage();
        QVERIFY(!a.isNull());
        QCOMPARE(drawn->grab().toImage(), a);
    }
};

KEMORA_TEST_MAIN(TestBandedScrollBar)

}  // namespace tst_banded_scroll_bar

#include "tst_banded_scroll_bar.moc"
