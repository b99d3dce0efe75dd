// A small entry form built from the shared widgets, grabbed offscreen at the large and the small
// size: every field is inside the window and no two overlap. The PNGs are kept under
// build/<preset>/screenshots/ for a look.
#include "app/platform/text_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "tests/support/png_file.h"
#include "tests/support/settled_grab.h"
#include "tests/support/settled_paint.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_widget_screenshot {
using namespace kemora;

namespace {

struct CustomerForm {
    TextController name, phone, city, notes;
    FocusNode nameFocus, phoneFocus, cityFocus;
    QString mode = QStringLiteral("Cash");
    bool active = true;
    QString kind = QStringLiteral("Product");
};

// Marks a widget as one of the form's items whose geometry the test checks.
template <class W>
W* item(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    w->setProperty("formItem", true);
    return w;
}

QWidget* largeForm(CustomerForm* f) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(15, 15, 15, 15);
    auto* grid = new QWidget;
    auto* g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(20);
    g->setVerticalSpacing(12);
    g->addWidget(item(new FormChildWithTitle(QStringLiteral("Name"),
                                             new CustomInputFormField({.controller = &f->name,
                                                                       .hintText = QStringLiteral("Customer name"),
                                                                       .focusNode = &f->nameFocus,
                                                                       .nextfocusNode = &f->phoneFocus}),
                                             {.isRequired = true}),
                      "name"),
                 0, 0);
    g->addWidget(item(new FormChildWithTitle(QStringLiteral("Phone"),
                                             new CustomInputFormField({.controller = &f->phone,
                                                                       .hintText = QStringLiteral("Phone"),
                                                                       .focusNode = &f->phoneFocus,
                                                                       .nextfocusNode = &f->cityFocus,
                                                                       .keyboardType = InputKind::phone})),
                      "phone"),
                 0, 1);
    g->addWidget(item(new FormChildWithTitle(
                          QStringLiteral("Payment Mode"),
                          new CustomDropDownList(
                              QStringLiteral("Select"),
                              dropDownItems({QStringLiteral("Cash"), QStringLiteral("Card"), QStringLiteral("UPI")}),
                              [](const QString&, FocusNode*) {}, {.initialvalue = f->mode, .isRequired = true}),
                          {.isRequired = true}),
                      "mode"),
                 1, 0);
    g->addWidget(item(new FormChildWithTitle(QStringLiteral("City"),
                                             new CustomInputFormField({.controller = &f->city,
                                                                       .hintText = QStringLiteral("City"),
                                                                       .focusNode = &f->cityFocus,
                                                                       .required = false})),
                      "city"),
                 1, 1);
    g->addWidget(
        item(new FormChildWithTitle(QStringLiteral("Type"), new CustomToggleButtons(
                                                                {QStringLiteral("Product"), QStringLiteral("Service")},
                                                                f->kind, [](const QString&) {}, 260)),
             "kind"),
        2, 0);
    g->addWidget(item(new CustomToggleButtonV2(f->active, [](bool) {}, {.label = QStringLiteral("Active")}), "active"),
                 2, 1);
    column->addWidget(
        item(new ContainerWrapper(grid, {.title = QStringLiteral("Customer Details"),
                                         .subtitle = QStringLiteral("Please fill in the information below, Required *"),
                                         .innerBorder = true}),
             "card"));
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(item(new RefreshButton([] {}, true), "refresh"));
    row->addWidget(item(new ExcelButton([] {}, QStringLiteral("Export")), "excel"));
    row->addWidget(item(new PdfButton([] {}), "pdf"));
    row->addWidget(item(new FilterButton([] {}), "filter"));
    row->addWidget(item(new ResetButton([] {}), "reset"));
    row->addStretch(1);
    row->addWidget(item(new CancelButton([] {}), "cancel"));
    row->addWidget(item(new SaveButton(QStringLiteral("Save"), [] {}), "save"));
    column->addWidget(bar);
    column->addWidget(item(new CustomLoading, "loading"), 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* smallForm(CustomerForm* f) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(12);
    auto* fields = new QWidget;
    auto* fl = new QVBoxLayout(fields);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(12);
    fl->addWidget(item(new CustomInputFormFieldMobile({.controller = &f->name,
                                                       .hintText = QStringLiteral("Customer name"),
                                                       .focusNode = &f->nameFocus,
                                                       .labelText = QStringLiteral("Name")}),
                       "name"));
    fl->addWidget(item(new CustomInputFormFieldMobile({.controller = &f->phone,
                                                       .focusNode = &f->phoneFocus,
                                                       .keyboardType = InputKind::phone,
                                                       .labelText = QStringLiteral("Phone")}),
                       "phone"));
    fl->addWidget(item(
        new CustomDropDownListMobile(
            QStringLiteral("Select"),
            dropDownItems({QStringLiteral("Cash"), QStringLiteral("Card"), QStringLiteral("UPI")}),
            [](const QString&, FocusNode*) {}, {.initialvalue = f->mode, .labelText = QStringLiteral("Payment Mode")}),
        "mode"));
    fl->addWidget(item(new CustomInputFormFieldMobile({.controller = &f->city,
                                                       .focusNode = &f->cityFocus,
                                                       .required = false,
                                                       .labelText = QStringLiteral("City")}),
                       "city"));
    fl->addWidget(item(new CustomToggleButtons(
                           {QStringLiteral("Product"), QStringLiteral("Service")}, f->kind, [](const QString&) {}, 300),
                       "kind"));
    fl->addWidget(item(new CustomCheckboxMobile(QStringLiteral("Active"), f->active, [](bool) {}), "active"));
    column->addWidget(
        item(new ContainerWrapper(fields, {.title = QStringLiteral("Customer Details"), .titleInside = true}, page),
             "card"));
    column->addStretch(1);
    column->addWidget(item(new ActionButtonsSmallScreen([] {}), "actions"));
    return page;
}

// A window on a diagonal gradient, as the dashboard's banner is: a part of it repainted alone fills
// the gradient from that part's own spans.
class GradientGround : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient ground(QPointF(0, 0), QPointF(width(), height()));
        ground.setColorAt(0, QColor(18, 24, 61));
        ground.setColorAt(0.5, QColor(120, 40, 160));
        ground.setColorAt(1, QColor(250, 180, 40));
        p.fillRect(rect(), ground);
    }
};

// A dot over the ground, see-through around it, that can be lit.
class Dot : public QWidget {
public:
    using QWidget::QWidget;
    bool lit = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(lit ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(rect().adjusted(3, 3, -3, -3));
    }
};

}  // namespace

class TestWidgetScreenshot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formFitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ScreenClass>("layout");
        QTest::addColumn<QString>("file");
        QTest::newRow("1366x768") << QSize(1366, 768) << ScreenClass::large << "widgets_form_1366x768.png";
        QTest::newRow("600x900") << QSize(600, 900) << ScreenClass::small << "widgets_form_600x900.png";
    }
    void formFitsTheWindow() {
        QFETCH(QSize, size);
        QFETCH(ScreenClass, layout);
        QFETCH(QString, file);
        CustomerForm form;
        form.name.setText(QStringLiteral("Ravi Kumar"));
        form.phone.setText(QStringLiteral("+91 98470 12345"));
        QWidget window;
        window.setAutoFillBackground(true);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        auto* sw =
            new ResponsiveWidget([&form] { return largeForm(&form); }, nullptr, [&form] { return smallForm(&form); });
        l->addWidget(sw);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(sw->shownLayout(), layout);
        QCoreApplication::processEvents();

        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), size);
        // The suite's PNG writer: the file reads back as the very picture grabbed.
        const QString path = QDir(kemora::test::screenshotDir()).filePath(file);
        QVERIFY(kemora::test::savePng(shot, path));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), shot.convertToFormat(QImage::Format_RGB32));

        QList<QWidget*> items;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->property("formItem").toBool() && w->isVisible()) items << w;
        QVERIFY2(items.size() >= 7, qPrintable(QString::number(items.size())));
        const QRect inside = window.rect();
        auto rectOf = [&window](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        for (QWidget* w : items) {
            const QRect r = rectOf(w);
            QVERIFY2(inside.contains(r), qPrintable(w->objectName() + QStringLiteral(" leaves the window")));
            QVERIFY2(r.width() >= w->minimumSizeHint().width() || w->minimumSizeHint().width() <= 0,
                     qPrintable(w->objectName() + QStringLiteral(" is squeezed")));
            QVERIFY2(r.height() > 0 && r.width() > 0, qPrintable(w->objectName()));
        }
        for (int i = 0; i < items.size(); ++i) {
            for (int j = i + 1; j < items.size(); ++j) {
                if (items[i]->isAncestorOf(items[j]) || items[j]->isAncestorOf(items[i])) continue;
                QVERIFY2(!rectOf(items[i]).intersects(rectOf(items[j])),
                         qPrintable(items[i]->objectName() + QStringLiteral(" overlaps ") + items[j]->objectName()));
            }
        }
        // The typed text is shown in the fields of either layout.
        const auto* name = window.findChild<CustomInputFormField*>();
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Ravi Kumar"));
    }

    // The settled picture of a shown window is the window as it was last drawn, once nothing moves:
    // the same as the window drawn afresh then, at a size wider than the offscreen screen too, after
    // an animation has run out, and beside a widget that paints the same picture again every frame.
    void settledPictureIsTheWindowAsDrawn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("motion");
        QTest::newRow("still, wide") << QSize(1366, 768) << QString();
        QTest::newRow("still, narrow") << QSize(600, 900) << QString();
        QTest::newRow("animated") << QSize(1366, 768) << QStringLiteral("animation");
        QTest::newRow("repainted alike") << QSize(600, 900) << QStringLiteral("repaint");
    }
    void settledPictureIsTheWindowAsDrawn() {
        QFETCH(QSize, size);
        QFETCH(QString, motion);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* moving = new QLabel(QStringLiteral("0"));
        column->addWidget(moving);
        column->addWidget(new QLabel(QStringLiteral("Ledger")));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVariantAnimation animation;
        animation.setStartValue(0);
        animation.setEndValue(1000);
        animation.setDuration(300);
        QObject::connect(&animation, &QVariantAnimation::valueChanged, moving,
                         [moving](const QVariant& v) { moving->setText(QString::number(v.toInt())); });
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, moving, qOverload<>(&QWidget::update));
        if (motion == QLatin1String("animation")) animation.start();
        if (motion == QLatin1String("repaint")) repaint.start(5);
        const QImage settled = kemora::test::grabSettled(&window);
        QCOMPARE(settled.size(), size);
        QCOMPARE(animation.state(), QAbstractAnimation::Stopped);
        QCOMPARE(moving->text(), motion == QLatin1String("animation") ? QStringLiteral("1000") : QStringLiteral("0"));
        QCOMPARE(settled, window.grab().toImage());
    }

    // A window whose last repaint was one part of it: its backing store holds the ground of that part
    // filled from its own spans, which may round otherwise than the whole window's fill. The settled
    // picture is the whole window drawn afresh, so it is the same as a grab, pixel for pixel.
    void settledPictureIsTheWholeWindowDrawn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("dot");
        QTest::newRow("wide, a dot mid-window") << QSize(1366, 768) << QRect(611, 333, 17, 17);
        QTest::newRow("narrow, a dot near the edge") << QSize(600, 900) << QRect(571, 47, 23, 23);
    }
    void settledPictureIsTheWholeWindowDrawn() {
        QFETCH(QSize, size);
        QFETCH(QRect, dot);
        GradientGround window;
        auto* mark = new Dot(&window);
        mark->setGeometry(dot);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        (void)kemora::test::grabSettled(&window);
        kemora::test::SettledPaint paints(&window);
        mark->lit = true;
        mark->update();
        QVERIFY(paints.wait(5000));
        QCOMPARE(paints.paints(), 2);  // the dot's part only: the ground under it, then the dot
        // The fixture holds the fault: the backing store as it stands is not the window drawn afresh.
        const QImage* asLeft = kemora::test::settled_detail::shownPicture(&window);
        QVERIFY(asLeft);
        QVERIFY(*asLeft != window.grab().toImage());
        const QImage settled = kemora::test::grabSettled(&window);
        QCOMPARE(settled.size(), size);
        QCOMPARE(settled, window.grab().toImage());
    }

    // A widget shown in the last turn before a picture is in it: its paint, asked for by an event it
    // posts to itself, is done with the window's repaint before the backing store is read. Without
    // that, the backing store lacked a card a list had just built and shown (only the ground where it
    // stands) though the card was drawn a turn later, and the frame read as settled.
    void widgetShownLastIsPainted_data() {
        QTest::addColumn<bool>("byLayout");
        QTest::newRow("shown itself") << false;
        QTest::newRow("shown by the layout it joined") << true;
    }
    void widgetShownLastIsPainted() {
        QFETCH(bool, byLayout);
        const QColor ground(0x12, 0x12, 0x12), cardColour(0x25, 0x25, 0x25);
        QWidget window;
        QPalette grounded = window.palette();
        grounded.setColor(QPalette::Window, ground);
        window.setPalette(grounded);
        window.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&window);
        column->addStretch(1);
        window.resize(600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        (void)kemora::test::grabSettled(&window);
        auto* card = new QFrame;
        card->setAutoFillBackground(true);
        QPalette filled = card->palette();
        filled.setColor(QPalette::Window, cardColour);
        card->setPalette(filled);
        card->setFixedSize(552, 105);
        if (byLayout) {
            // A widget joining the layout of a shown one is shown by a queued call.
            column->insertWidget(0, card);
            QVERIFY(!card->isVisible());
            QCoreApplication::sendPostedEvents(card, QEvent::MetaCall);
            column->activate();
        } else {
            card->setParent(&window);
            card->move(12, 12);
            card->show();
        }
        QVERIFY(card->isVisible());
        kemora::test::settled_detail::paintAskedFor(&window);
        const QImage* shown = kemora::test::settled_detail::shownPicture(&window);
        QVERIFY(shown);
        const QPoint middle = card->mapTo(&window, card->rect().center());
        QCOMPARE(QColor(shown->pixel(middle)), cardColour);
        QCOMPARE(QColor(shown->pixel(window.width() / 2, window.height() - 20)), ground);
    }

    // Translucent pictures keep their alpha; a file that cannot be written is refused.
    void pngFilesReadBack() {
        QImage picture(37, 21, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x * 7, y * 12, (x * y) % 256, (x + y) * 5));
        const QString path = QDir(kemora::test::screenshotDir()).filePath(QStringLiteral("widgets_png_alpha.png"));
        QVERIFY(kemora::test::savePng(picture, path));
        const QImage back(path);
        QVERIFY(back.hasAlphaChannel());
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), picture);
        QVERIFY(!kemora::test::savePng(picture, QStringLiteral("/nonexistent-folder/x.png")));
        QVERIFY(!kemora::test::savePng(QImage(), path));
    }

    // Pictures the tests save through Qt's own calls read back as they were drawn, whichever writer
    // the runner gives them (tests/support/test_main.cpp): translucent or opaque colours, grey levels,
    // a picture's texts, another format, a quality asked for.
    void picturesSavedThroughQtReadBack_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("as");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("pixmap");
        QTest::addColumn<bool>("exact");  // lossless: every pixel back
        // A file named "t…" carries a text.
        QTest::newRow("translucent PNG") << int(QImage::Format_ARGB32_Premultiplied) << "a.png" << QByteArray() << -1
                                         << false << true;
        QTest::newRow("opaque PNG of a pixmap")
            << int(QImage::Format_RGB32) << "b.PNG" << QByteArray() << -1 << true << true;
        QTest::newRow("PNG named by its format")
            << int(QImage::Format_RGB888) << "c.shot" << QByteArray("png") << -1 << false << true;
        QTest::newRow("translucent PNG with a text")
            << int(QImage::Format_ARGB32) << "t.png" << QByteArray() << -1 << false << true;
        QTest::newRow("grey levels") << int(QImage::Format_Grayscale8) << "d.png" << QByteArray() << -1 << false
                                     << true;
        QTest::newRow("a quality asked for")
            << int(QImage::Format_RGB32) << "e.png" << QByteArray() << 0 << false << true;
        QTest::newRow("JPEG") << int(QImage::Format_RGB32) << "f.jpg" << QByteArray() << -1 << false << false;
    }
    void picturesSavedThroughQtReadBack() {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, as);
        QFETCH(int, quality);
        QFETCH(bool, pixmap);
        QFETCH(bool, exact);
        QImage picture(29, 17, QImage::Format(format));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor(x * 8, y * 15, (x * y) % 256, 255 - (x + y) * 5));
        const bool withText = name.startsWith(QLatin1Char('t'));
        if (withText) picture.setText(QStringLiteral("Title"), QStringLiteral("texts kept"));
        const QString path = QDir(kemora::test::screenshotDir()).filePath(QStringLiteral("widgets_saved_") + name);
        QFile::remove(path);
        const char* saveAs = as.isEmpty() ? nullptr : as.constData();
        QVERIFY(pixmap ? QPixmap::fromImage(picture).save(path, saveAs, quality) : picture.save(path, saveAs, quality));
        const QImage back(path, saveAs);
        QVERIFY(!back.isNull());
        QCOMPARE(back.size(), picture.size());
        if (!exact) return;
        QCOMPARE(back.hasAlphaChannel(), picture.hasAlphaChannel());
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
        if (withText) QCOMPARE(back.text(QStringLiteral("Title")), QStringLiteral("texts kept"));
    }
};

KEMORA_TEST_MAIN(TestWidgetScreenshot)
}  // namespace tst_widget_screenshot
#include "tst_widget_screenshot.moc"
