/*
 * Asks the user for a date, a time or a barcode and hands the answer to the awaiting coroutine.
 * Each helper opens its widget through the Navigator and suspends; the widget answers by calling
 * back() with a value, which becomes the awaited result. The date and time pickers share
 * dialogFrame() and check the returned value before using it. The scanner page knows nothing of
 * the navigator's result: it passes its first usable code to a callback, and scanBarcodeHelper()
 * supplies one that goes back with that code.
 */
#include "app/widgets/picker_helpers.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/camera_scan_source.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora {

namespace {

// The value function is called when OK is pressed, not when the frame is built, so it reads what
// the user has chosen by then.
QWidget* dialogFrame(QWidget* body, std::function<QVariant()> value) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("pickerDialog"));
    // The frame paints its palette's Window colour itself, which is why selectTimeFrom() also sets
    // the palette on the frame.
    frame->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(body);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(new CancelButton());
    row->addWidget(new SaveButton(QStringLiteral("OK"), [value] {
        if (Navigator* nav = Navigator::instance()) nav->back(value());
    }));
    column->addLayout(row);
    return frame;
}

}  // namespace

// Returns nothing when there is no navigator, when the dialog closes without a value, or when the
// value isn't a valid date.
QCoro::Task<std::optional<QDate>> selectDateHandler(std::optional<QDate> initial) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    // Both bounds are themselves allowed. The optional is tested first, since reading an empty one
    // is undefined; a missing, invalid or out-of-range date makes the calendar start at today.
    const bool usable =
        initial && initial->isValid() && *initial >= kFirstPickableDate && *initial <= kLastPickableDate;
    const QDate first = usable ? *initial : timing::now().date();
    const NavResult result = co_await nav->showDialog([first] {
        auto* calendar = new QCalendarWidget;
        calendar->setObjectName(QStringLiteral("datePicker"));
        // Set before the selection, so that the calendar holds the selected date within these
        // bounds.
        calendar->setDateRange(kFirstPickableDate, kLastPickableDate);
        calendar->setSelectedDate(first);
        // If the calendar is gone when OK asks for its date, the guard is null and an empty
        // QVariant goes back, which the check after the await turns into no date.
        QPointer<QCalendarWidget> guard(calendar);
        return dialogFrame(calendar, [guard] { return guard ? QVariant(guard->selectedDate()) : QVariant(); });
    });
    // canConvert() looks at the type alone: a text can be converted to a date in principle, yet
    // "abc" gives an invalid one. Hence the extra isValid() test.
    if (!result || !result->canConvert<QDate>() || !result->toDate().isValid()) co_return std::nullopt;
    co_return result->toDate();
}

// Not a coroutine itself; it hands on the other function's task. The default QTime is invalid,
// which makes the picker start at the present time.
QCoro::Task<std::optional<QTime>> selectTimeHandler() {
    return selectTimeFrom(QTime());
}

QCoro::Task<std::optional<QTime>> selectTimeFrom(QTime initial) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    // Midnight is a valid time and is kept; just an invalid one, such as a default QTime, is
    // replaced by now.
    const QTime start = initial.isValid() ? initial : timing::now().time();
    const NavResult result = co_await nav->showDialog([start] {
        auto* edit = new QTimeEdit(start);
        edit->setObjectName(QStringLiteral("timePicker"));
        // A 12-hour display: 14:05 appears as 02:05 PM, while the value returned remains a QTime
        // of 14:05.
        edit->setDisplayFormat(QStringLiteral("hh:mm AP"));
        // The theme's grounds and ink, the selection on the theme's primary colour.
        const bool light = getThemeStatus();
        const QColor ground = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
        const QColor ink = light ? QColor(Qt::black) : QColor(Qt::white);
        QPalette themed;
        themed.setColor(QPalette::Base, ground);
        themed.setColor(QPalette::Window, ground);
        themed.setColor(QPalette::Button, ground);
        themed.setColor(QPalette::Text, ink);
        themed.setColor(QPalette::WindowText, ink);
        themed.setColor(QPalette::ButtonText, ink);
        themed.setColor(QPalette::Highlight, ThemeHelper::primaryColor());
        themed.setColor(QPalette::HighlightedText, Qt::white);
        edit->setPalette(themed);
        QPointer<QTimeEdit> guard(edit);
        QWidget* frame = dialogFrame(edit, [guard] { return guard ? QVariant(guard->time()) : QVariant(); });
        frame->setPalette(themed);
        return frame;
    });
    if (!result || !result->canConvert<QTime>() || !result->toTime().isValid()) co_return std::nullopt;
    co_return result->toTime();
}

// The camera picture under a darkened surround with the scan window cut out of it.
class ScannerPage : public QWidget {
public:
    // The page owns the source, which may be null, so its uses here are guarded. The accept
    // function may be empty and is called at most once, with the first usable code.
    ScannerPage(std::unique_ptr<BarcodeScanSource> source, std::function<void(QString)> accept, QWidget* parent)
        : QWidget(parent), m_source(std::move(source)), m_accept(std::move(accept)) {
        setObjectName(QStringLiteral("scannerPage"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        QWidget* picture = m_source ? m_source->createView(this) : nullptr;
        if (!picture) {
            // No camera, or nothing to read its pictures: the page says so; leaving it returns the
            // empty text.
            auto* error =
                new QLabel(canDecodeBarcodes() ? QStringLiteral("No camera available") : cannotDecodeText(), this);
            error->setObjectName(QStringLiteral("scannerError"));
            error->setAlignment(Qt::AlignCenter);
            picture = error;
        }
        column->addWidget(picture, 1);
        // Left out of the column so that it can lie over the picture; resizeEvent() gives it its
        // place.
        m_overlay = new Overlay(this);
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("scannerBottomBar"));
        // scanWindow() and resizeEvent() subtract the same 80 to get the picture's area, so the
        // three numbers must change together.
        bar->setFixedHeight(80);
        auto* barRow = new QHBoxLayout(bar);
        auto* caption = new QLabel(QStringLiteral("Scan QR Code To Continue Punching"), bar);
        caption->setObjectName(QStringLiteral("scannerCaption"));
        barRow->addWidget(caption, 1, Qt::AlignCenter);
        column->addWidget(bar);
        // The page's way back without a code: closing it returns the empty text to the caller,
        // whose page shows again.
        m_close = new IconButtonV2({.bgColor = QColor(0, 0, 0, 0x80),
                                    .iconColor = QColor(Qt::white),
                                    .onTap =
                                        [] {
                                            if (Navigator* n = Navigator::instance()) n->back();
                                        },
                                    .icon = IconKind::close,
                                    .iconsize = 20,
                                    .radius = 20,
                                    .horizontalPadding = 10,
                                    .verticalPadding = 10},
                                   this);
        m_close->setObjectName(QStringLiteral("scannerClose"));
        m_close->setAccessibleName(QStringLiteral("Close"));
        m_close->setToolTip(QStringLiteral("Close"));
        // The button isn't in the layout either, so nothing else would give it a size and a
        // position.
        m_close->resize(m_close->sizeHint());
        m_close->move(16, 16);
        // The buttons exist only for what the source supports, so their handlers can use m_source
        // without testing it again.
        if (m_source && m_source->canSwitchCamera()) {
            auto* flip = new QToolButton(this);
            flip->setObjectName(QStringLiteral("switchCamera"));
            flip->setText(QStringLiteral("Switch camera"));
            connect(flip, &QToolButton::clicked, this, [this] { m_source->switchCamera(); });
            barRow->addWidget(flip);
        }
        if (m_source && m_source->hasTorch()) {
            auto* torch = new QToolButton(this);
            torch->setObjectName(QStringLiteral("torch"));
            torch->setText(QStringLiteral("Torch"));
            torch->setCheckable(true);
            connect(torch, &QToolButton::toggled, this, [this](bool on) { m_source->setTorch(on); });
            barRow->addWidget(torch);
        }
        if (m_source) {
            connect(m_source.get(), &BarcodeScanSource::codeScanned, this, [this](const QString& text) {
                // A cancelled scan ("-1") or an empty code: keep scanning.
                const std::optional<QString> code = scannedCode(text);
                // A source may report the same code from several pictures in a row. The flag is
                // set before stop() and the callback, so later reports are dropped; with
                // scanBarcodeHelper()'s callback a second one would go back twice and could close
                // the page below as well.
                if (m_done || !code) return;
                m_done = true;
                m_source->stop();
                if (m_accept) m_accept(*code);
            });
            // Started after the signal is connected, so that a code reported at once isn't lost.
            m_source->start();
        }
    }
    ~ScannerPage() override {
        // After an accepted code this is the second stop(), so a source has to bear being stopped
        // twice.
        if (m_source) m_source->stop();  // the camera is released with the page
    }

    // The scan window, centred over the picture.
    QRectF scanWindow() const {
        // On a page of 400 by 880 the area is 400 by 800 with its centre at (200, 400), and the
        // window runs from (40, 240) to (360, 560). On a page narrower than 320 it reaches past
        // both sides.
        const QRectF area(0, 0, width(), height() - 80);
        return QRectF(area.center().x() - 160, area.center().y() - 160, 320, 320);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        m_overlay->setGeometry(0, 0, width(), height() - 80);
        // The order matters: the close button is raised last, or the darkened surround would cover
        // it.
        m_overlay->raise();
        m_close->raise();
    }

private:
    class Overlay : public QWidget {
    public:
        explicit Overlay(ScannerPage* page) : QWidget(page), m_page(page) {
            // Clicks pass through to the picture and controls underneath, although the overlay
            // lies above them.
            setAttribute(Qt::WA_TransparentForMouseEvents);
        }

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath surround;
            surround.addRect(rect());
            QPainterPath window;
            // The overlay's origin is the page's origin, so the page's coordinates can be used
            // here unchanged.
            window.addRoundedRect(m_page->scanWindow(), 10, 10);
            // fromRgba() keeps the alpha byte, 0xAE or about 68 percent; the QColor constructor
            // taking a QRgb would ignore it and paint solid black. The window is subtracted first,
            // so the picture inside stays undarkened.
            painter.fillPath(surround.subtracted(window), QColor::fromRgba(0xAE000000));
            painter.setPen(QPen(Qt::white, 3));
            painter.drawPath(window);
        }

    private:
        ScannerPage* m_page;
    };

    // Destroyed before the QWidget base deletes the child widgets, so the view made by the source
    // outlives it briefly and must not use it while being destroyed.
    std::unique_ptr<BarcodeScanSource> m_source;
    std::function<void(QString)> m_accept;
    Overlay* m_overlay = nullptr;
    QWidget* m_close = nullptr;
    bool m_done = false;
};

// Lets a caller bring its own source and callback; the callback decides what follows a scan, as
// the page doesn't close itself on a code.
QWidget* createScannerPage(std::unique_ptr<BarcodeScanSource> source, std::function<void(QString)> accept,
                           QWidget* parent) {
    return new ScannerPage(std::move(source), std::move(accept), parent);
}

// Without a navigator, or when the page is closed without a code, the result is an empty text, so
// callers can't tell these cases apart.
QCoro::Task<QString> scanBarcodeHelper() {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return QString();
    const NavResult result = co_await nav->push([] {
        return createScannerPage(createBarcodeScanSource(), [](const QString& code) {
            if (Navigator* n = Navigator::instance()) n->back(code);
        });
    });
    co_return result ? result->toString() : QString();
}

}  // namespace kemora
