/*
 * Opens modal content through the Navigator and paints the panel it sits in. Each opener does
 * nothing when there is no navigator; otherwise it fills a DialogOptions and hands showDialog() a
 * builder that wraps the content in a DialogFrame. The frame takes its size from the host window
 * and works it out again whenever that window resizes. The task showDialog() returns goes to
 * whenClosed(), which turns the result into the caller's callback, so the openers themselves never
 * wait.
 */
#include "app/widgets/dialogue.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/responsive_widget.h"

#include <QCoro/QCoroTask>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace kemora {

// The panel under the dialogs opened here. It sets its own fixed size from the window and
// m_sizeFor, so content that wants more room has to scroll or shrink inside it.
class DialogFrame : public QWidget {
public:
    DialogFrame(QWidget* child, QColor background, std::function<QSize(QSize)> sizeFor, double radius)
        : m_background(std::move(background)), m_sizeFor(std::move(sizeFor)), m_radius(radius) {
        setObjectName(QStringLiteral("dialogFrame"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
        // Without a navigator there is no window to follow: fit() then runs just once, against the
        // fallback size of 1366 × 768.
        if (Navigator* nav = Navigator::instance()) {
            m_window = nav->host();
            // The host is watched because the frame has a fixed size and would not notice a window
            // resize by itself. Qt drops the filter when the frame is destroyed.
            m_window->installEventFilter(this);
        }
        fit();
    }
    // Neither setter repaints or resizes, so both are called right after construction, before the
    // frame is shown.
    void setTopOnlyCorners(bool top) { m_topOnly = top; }
    void setEdgeLines(QColor color) { m_edges = std::move(color); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter only observes: returning false lets the window handle its own resize as
        // usual.
        if (watched == m_window && event->type() == QEvent::Resize) fit();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const QRectF r = rect();
        if (m_topOnly) {
            // The rounded rectangle is made m_radius taller than the frame and then cut back to
            // it, which leaves the lower corners square. For a frame 400 high with radius 12 the
            // shape is 412 high, and its lower arcs lie between 400 and 412, outside the clip.
            path.addRoundedRect(r.adjusted(0, 0, 0, m_radius), m_radius, m_radius);
            path = path.intersected([&] {
                QPainterPath clip;
                clip.addRect(r);
                return clip;
            }());
        } else {
            path.addRoundedRect(r, m_radius, m_radius);
        }
        p.fillPath(path, m_background);
        // m_edges starts as an invalid colour, which means no lines. The half-pixel offsets put
        // the 1-wide pen exactly on the first and the last pixel row, so the lines are not smeared
        // over two rows by antialiasing.
        if (m_edges.isValid()) {
            p.setPen(QPen(m_edges, 1));
            p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
            p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
        }
    }

private:
    void fit() {
        // With no size function the frame keeps the size its layout gives it.
        if (!m_sizeFor) return;
        const QSize window = m_window ? m_window->size() : QSize(1366, 768);
        // The wanted size is cut to the window first and then kept at 1 × 1 or more. A dialog of
        // 500 × 900 in a window of 1366 × 768 becomes 500 × 768.
        setFixedSize(m_sizeFor(window).boundedTo(window).expandedTo(QSize(1, 1)));
    }

    QColor m_background;
    std::function<QSize(QSize)> m_sizeFor;
    double m_radius;
    QWidget* m_window = nullptr;
    bool m_topOnly = false;
    QColor m_edges;
};

// The frame's layout takes the child as its own, so deleting the frame deletes the content. The
// frame itself is returned without a parent, for the caller to place.
QWidget* makeDialogFrame(QWidget* child, QColor background, std::function<QSize(QSize)> sizeFor, double radius) {
    return new DialogFrame(child, std::move(background), std::move(sizeFor), radius);
}

// getThemeStatus() is true for the light theme, hence the negation here and in the openers below.
QColor dialogBackground() {
    return !getThemeStatus() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
}

namespace {

// Runs `onClose` once the dialog is gone, only when it closed with a value.
void whenClosed(QCoro::Task<NavResult> task, CloseCallback onClose, Navigator* nav) {
    // `nav` is the context of the connection: if the navigator is destroyed before the dialog
    // closes, the callback is not run.
    QCoro::connect(std::move(task), nav, [onClose = std::move(onClose)](const NavResult& result) {
        // An absent result and an invalid QVariant both count as closing without a value.
        // `onClose` may be empty, as it is for the small-screen sheet and the side panel.
        if (onClose && result && result->isValid()) onClose(*result);
    });
}

// A downward swipe over a dismissible sheet (pressed anywhere its contents let the press through,
// the drag handle included) closes it, as a tap outside does.
class SwipeToClose : public QObject {
public:
    using QObject::QObject;

protected:
    // One filter serves several nested widgets, so positions are kept in global coordinates, which
    // are the same for all of them. It never consumes an event; the contents still receive every
    // press and release.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() == Qt::LeftButton) m_from = e->globalPosition().toPoint();
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                // The start point is taken out on the first release seen. An unhandled release
                // travels on to the parent widgets, which are filtered too, and they then find no
                // start point, so one swipe asks for one closing only.
                const std::optional<QPoint> from = std::exchange(m_from, std::nullopt);
                if (!from || e->button() != Qt::LeftButton) break;
                // The move must be at least 80 down and more than twice as far down as sideways.
                // 100 down and 40 across closes the sheet; 100 down and 60 across does not, since
                // 100 is not above 120.
                const QPoint moved = e->globalPosition().toPoint() - *from;
                // Closed once the press has been handled: the sheet must outlive the event's way up. As a
                // tap outside, it asks first when the sheet holds typed data.
                if (moved.y() >= kSwipeDistance && moved.y() > 2 * std::abs(moved.x()))
                    QMetaObject::invokeMethod(
                        this,
                        [] {
                            // The navigator is looked up again when the queued call runs. If the
                            // sheet, and this filter with it, is gone by then, Qt discards the
                            // call.
                            if (Navigator* nav = Navigator::instance()) nav->dismissTopDialog();
                        },
                        Qt::QueuedConnection);
                break;
            }
            default:
                break;
        }
        return false;
    }

private:
    static constexpr int kSwipeDistance = 80;
    std::optional<QPoint> m_from;
};

// Without a context the host window is measured; with no navigator either, the screen counts as
// large.
bool smallScreen(QWidget* context) {
    if (context) return ResponsiveWidget::isSmallScreen(context);
    Navigator* nav = Navigator::instance();
    return nav && ResponsiveWidget::isSmallScreen(nav->host());
}

}  // namespace

void CustomDialogue::showDialogue(QWidget* context, DialogContent child, CloseCallback onClose, int width, int height,
                                  bool barrierDismissible) {
    (void)context;
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The colour is chosen at the time of the call and captured, so the builder uses the theme
    // that held then.
    const QColor background = !getThemeStatus() ? QColor::fromRgba(0xFF142438) : QColor(Qt::white);
    DialogOptions options;
    options.dismissible = barrierDismissible;
    auto task = nav->showDialog(
        [child = std::move(child), background, width, height] {
            // The window size is ignored here because fit() already cuts the result to the window.
            return makeDialogFrame(child(), background, [width, height](QSize) { return QSize(width, height); });
        },
        options);
    whenClosed(std::move(task), std::move(onClose), nav);
}

void CustomDialogue::showBottomSheet(QWidget* context, DialogContent child, CloseCallback onClose, bool dismissible) {
    (void)context;
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QColor background = !getThemeStatus() ? QColor::fromRgba(0xFF071524) : QColor::fromRgba(0xFFEBECF1);
    DialogOptions options;
    options.dismissible = dismissible;
    options.bottomSheet = true;
    // Empty margins and a radius of 0 let the sheet cover the window from edge to edge.
    options.margins = QMargins();
    options.alignment = Qt::AlignBottom | Qt::AlignHCenter;
    auto task = nav->showDialog(
        [child = std::move(child), background] {
            return makeDialogFrame(
                child(), background, [](QSize window) { return window; }, 0);
        },
        options);
    whenClosed(std::move(task), std::move(onClose), nav);
}

void CustomDialogue::showAdaptiveDialogue(QWidget* context, DialogContent child, CloseCallback onClose, int width,
                                          int height) {
    // `context` matters only for this choice; both openers ignore it.
    if (smallScreen(context))
        showBottomSheet(context, std::move(child), std::move(onClose), true);
    else
        showDialogue(context, std::move(child), std::move(onClose), width, height, true);
}

void customBottomSheetMobile(std::function<QList<QWidget*>()> children, bool isDismissible) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    DialogOptions options;
    options.dismissible = isDismissible;
    options.bottomSheet = true;
    options.margins = QMargins();
    options.alignment = Qt::AlignBottom | Qt::AlignHCenter;
    auto task = nav->showDialog(
        [children = std::move(children), isDismissible] {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(0);
            auto* handle = new QWidget;
            handle->setObjectName(QStringLiteral("dragHandle"));
            handle->setFixedSize(100, 5);
            handle->setStyleSheet(QStringLiteral("background: rgba(128,128,128,26); border-radius: 2px;"));
            column->addWidget(handle, 0, Qt::AlignHCenter);
            column->addSpacing(40);
            // The children are made when the sheet opens, and the layout hands them to `body`,
            // which the scroll area owns in turn.
            for (QWidget* w : children()) column->addWidget(w);
            column->addSpacing(10);
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(body);
            // setWidget() turns the body's background fill on, which makes Qt count the body as opaque
            // and skip the scrim and the sheet's ground beneath it; the frame paints the ground.
            body->setAutoFillBackground(false);
            scroll->viewport()->setAutoFillBackground(false);
            scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
            // The height is measured once, after all children are in. With 400 wanted in a window
            // 768 high the sheet is 400 high; with 900 wanted it is 768 and scrolls. Content that
            // grows later scrolls as well, since `wanted` stays fixed.
            const int wanted = body->sizeHint().height();
            auto* frame = new DialogFrame(
                scroll, dialogBackground(),
                [wanted](QSize window) { return QSize(window.width(), qMin(wanted, window.height())); }, 12);
            // It stands on the window's lower edge: round corners there would let the page peep through.
            frame->setTopOnlyCorners(true);
            if (isDismissible) {
                // The filter is a child of the frame, so it lives exactly as long as the sheet.
                auto* swipe = new SwipeToClose(frame);
                for (QWidget* w :
                     {static_cast<QWidget*>(frame), static_cast<QWidget*>(scroll), scroll->viewport(), body, handle})
                    w->installEventFilter(swipe);
            }
            return frame;
        },
        options);
    // The sheet's own code closes it; nothing waits for it.
    whenClosed(std::move(task), {}, nav);
}

void openFilterSideDialogue(DialogContent child, bool isDismissable, std::function<void()> binding) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    DialogOptions options;
    options.binding = std::move(binding);
    options.margins = QMargins();
    // The form is chosen once, when the panel opens. A later window resize changes the frame's
    // size but does not turn a side panel into a sheet or back.
    const bool small = smallScreen(nullptr);
    if (small) {
        // Only the content's own buttons close the sheet.
        options.dismissible = false;
        options.alignment = Qt::AlignTop | Qt::AlignHCenter;
        options.margins = QMargins(0, 50, 0, 0);
    } else {
        options.dismissible = isDismissable;
        options.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    auto task = nav->showDialog(
        [child = std::move(child), small] {
            if (small) {
                auto* frame = new DialogFrame(
                    child(), dialogBackground(),
                    [](QSize window) {
                        // The second limit keeps the sheet inside the window below its top margin
                        // of 50. A window 800 high gives 680 (85 %, below 750); one 300 high gives
                        // 250, because 85 % would be 255.
                        return QSize(window.width(), qMin(qRound(window.height() * 0.85), window.height() - 50));
                    },
                    12);
                frame->setObjectName(QStringLiteral("sidePanelSheet"));
                frame->setTopOnlyCorners(true);
                frame->setEdgeLines(QColor::fromRgba(0x1A1F1D2C));
                return frame;
            }
            // The width is an integer division: a window 1366 wide gives a panel of 455.
            auto* frame = new DialogFrame(
                child(), dialogBackground(), [](QSize window) { return QSize(window.width() / 3, window.height()); },
                0);
            frame->setObjectName(QStringLiteral("sidePanel"));
            return frame;
        },
        options);
    whenClosed(std::move(task), {}, nav);
}

}  // namespace kemora
