/*
 * Shows the attendance QR code for staff to scan, as a centred dialog on larger windows and as a
 * bottom sheet on small ones. openAttendanceQrDesk() chooses between the two when it opens, and
 * both are built around the same QR box, which redraws itself whenever the controller's qrData or
 * isQrLoading changes. The buttons act through the controller, held by weak pointers.
 * newHrmLandingController() ties this together: it gives the controller the function that opens
 * the desk and a way to offer the top bar action that asks for a code.
 */
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/qr_code_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kemora::hrm_landing {

namespace {

// The theme's primary colour under the particle picture (fitted to the height) and the QR art.
class QrArtPanel : public QWidget {
public:
    // `roundedLeft`: the panel stands at the left edge of a dialog with rounded corners.
    explicit QrArtPanel(bool roundedLeft) : m_roundedLeft(roundedLeft) { setObjectName(QStringLiteral("qrArtPanel")); }

protected:
    // Paints in layers from back to front: colour, particles, art. The clip has to be set before
    // the first of them, or the square corners would already be filled. A picture that can't be
    // loaded is skipped, which leaves the plain colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_roundedLeft) {
            QPainterPath clip;
            // The rounded shape reaches 12 beyond the right edge, which pushes its right-hand
            // corners out of sight. In a panel 300 wide it runs to 312, so only the left corners
            // appear rounded and the right side meets the next column squarely.
            clip.addRoundedRect(QRectF(rect()).adjusted(0, 0, 12, 0), 12, 12);
            p.setClipPath(clip);
        }
        p.fillRect(rect(), ThemeHelper::primaryColor());
        const QPixmap particles(QStringLiteral(":/assets/images/bg_particle.png"));
        if (!particles.isNull() && height() > 0) {
            const QPixmap fitted = particles.scaledToHeight(height(), Qt::SmoothTransformation);
            // Centred across the width. A picture wider than the panel gets a negative x and loses
            // the same amount on both sides: 500 in a panel of 300 starts at -100.
            p.drawPixmap((width() - fitted.width()) / 2, 0, fitted);
        }
        QSvgRenderer art(QStringLiteral(":/assets/svg/qr_art.svg"));
        if (art.isValid()) {
            const QSizeF natural = art.defaultSize();
            const double side = qMin(width(), height()) * 0.7;
            // Fits the art's longer side to 70% of the panel's shorter one and keeps its
            // proportions. In a panel of 300 by 400 the side is 210, so art of 420 by 210 is
            // scaled by 0.5 to 210 by 105. An empty natural size would mean dividing by zero, so
            // it takes the scale 1.
            const double scale = natural.isEmpty() ? 1.0 : side / qMax(natural.width(), natural.height());
            const QSizeF s = natural * scale;
            art.render(&p, QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()));
        }
    }

private:
    bool m_roundedLeft;
};

// A white square with one child at a time: a spinner while loading, the code, or "N/A". It stays
// white under any theme, because QR readers expect dark modules on a light ground.
class QrBox : public QFrame {
public:
    QrBox(HrmLandingController* c, int side) : m_controller(c), m_side(side) {
        setObjectName(QStringLiteral("qrBox"));
        setFixedSize(side, side);
        // The selector by name limits the style to the box itself, so its children don't inherit
        // the background and the rounding.
        setStyleSheet(QStringLiteral("#qrBox { background: white; border-radius: 8px; }"));
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        c->qrData.subscribe(this, [this] { rebuild(); });
        c->isQrLoading.subscribe(this, [this] { rebuild(); });
        rebuild();
    }

private:
    void rebuild() {
        // Without a controller there is nothing to read, so the last content stays as it is.
        if (!m_controller) return;
        // Deleting the widget also takes it out of the layout, and the QPointer turns null by
        // itself. On the first call it is null, which delete accepts.
        delete m_content;
        if (m_controller->isQrLoading()) {
            auto* spinner = new Spinner(36, 3);
            spinner->setObjectName(QStringLiteral("qrLoading"));
            spinner->setColor(ThemeHelper::primaryColor());
            m_content = spinner;
        } else {
            // A text no QR symbol can carry shows as none held.
            auto* code =
                m_controller->qrData().isEmpty() ? nullptr : new QrCodeView(m_controller->qrData(), m_side / 12);
            // The code is tested after it is built, since only the encoder can tell whether the
            // text fits. The last constructor argument is a whole-number division: 200 gives 16
            // and 170 gives 14.
            if (code && code->isEncoded()) {
                code->setFixedSize(m_side, m_side);
                m_content = code;
            } else {
                // A rejected code has no parent, so it must be freed here. For an empty text the
                // pointer is null and this does nothing.
                delete code;
                auto* none = new QLabel(QStringLiteral("N/A"));
                none->setObjectName(QStringLiteral("qrEmpty"));
                none->setStyleSheet(QStringLiteral("color: #333333;"));
                none->setFont(appFont(14, 500));
                m_content = none;
            }
        }
        m_layout->addWidget(m_content, 0, Qt::AlignCenter);
    }

    QPointer<HrmLandingController> m_controller;
    int m_side;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
};

QLabel* deskText(const QString& text, double size, int weight, QColor color) {
    auto* label = new QLabel(text);
    label->setFont(appFont(size, weight));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QFrame* deskDivider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(128,128,128,60);"));
    return line;
}

// Content for the larger windows: art on the left, text and code on the right, with stretches
// above and below that centre the group vertically. The stretch factors 3 and 5 share the width,
// so a dialog 800 wide gives the art about 300 and the column about 500.
QWidget* deskDialogContent(HrmLandingController* c) {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("attendanceQrDesk"));
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new QrArtPanel(true), 3);

    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(24, 20, 24, 20);
    v->setSpacing(10);
    v->addStretch(1);
    v->addWidget(deskText(QStringLiteral("Punch In/Out: Scan QR Code Now"), 16, 600, inkColor()));
    v->addWidget(deskText(QStringLiteral("Scan below QR code to punch your entry using the mobile app"), 11, 400,
                          withOpacity(inkColor(), 0.6)));
    v->addWidget(deskDivider());
    v->addWidget(attendanceQrBox(c, 200), 0, Qt::AlignHCenter);
    QPointer<HrmLandingController> guard(c);
    auto* refresh =
        new RoundedIconButton(IconKind::refresh, RoundedIconOptions{.iconColor = Qt::white,
                                                                    .circleColor = ThemeHelper::primaryColor(),
                                                                    .rippleColor = Qt::white,
                                                                    .iconSize = 18,
                                                                    .onTap =
                                                                        [guard] {
                                                                            if (!guard) return;
                                                                            auto task = guard->refreshQrDataHandler();
                                                                            Q_UNUSED(task);
                                                                        },
                                                                    .tooltip = QStringLiteral("Refresh")});
    refresh->setObjectName(QStringLiteral("qrRefreshButton"));
    v->addWidget(refresh, 0, Qt::AlignHCenter);
    // Cancel doesn't close the dialog itself; it leaves that step to the controller.
    auto* cancel = new CancelButton([guard] {
        if (guard) guard->resetQrDataHandler(true);
    });
    cancel->setObjectName(QStringLiteral("cancelButton"));
    v->addWidget(cancel, 0, Qt::AlignHCenter);
    v->addStretch(1);
    row->addWidget(column, 5);
    return root;
}

// Content for small windows: the art becomes a header of fixed height, the box shrinks to 170, and
// there is no refresh button. The margins sit on the inner layout so that the header can run to
// the edges of the sheet.
QWidget* deskSheetContent(HrmLandingController* c) {
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 20);
    v->setSpacing(10);
    auto* header = new QrArtPanel(false);
    header->setFixedHeight(170);
    v->addWidget(header);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(20, 6, 20, 0);
    inner->setSpacing(10);
    inner->addWidget(deskText(QStringLiteral("Instant Access: Scan QR Code Now"), 15, 600, inkColor()));
    inner->addWidget(
        deskText(QStringLiteral("Scan to discover instant insights"), 11, 400, withOpacity(inkColor(), 0.6)));
    inner->addWidget(deskDivider());
    inner->addWidget(attendanceQrBox(c, 170), 0, Qt::AlignHCenter);
    QPointer<HrmLandingController> guard(c);
    auto* cancel = new CancelButton([guard] {
        if (guard) guard->resetQrDataHandler(true);
    });
    cancel->setObjectName(QStringLiteral("cancelButton"));
    inner->addWidget(cancel, 0, Qt::AlignHCenter);
    inner->addStretch(1);
    v->addLayout(inner, 1);
    body->setObjectName(QStringLiteral("attendanceQrDesk"));
    return body;
}

}  // namespace

// Returns a box without a parent, to be owned by the layout or widget it is placed in. The
// controller must not be null, as the box subscribes to it at once.
QWidget* attendanceQrBox(HrmLandingController* controller, int side) {
    return new QrBox(controller, side);
}

void openAttendanceQrDesk(HrmLandingController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    // Read once and captured below, so that the options and the content agree on the same form
    // even if the window changes size.
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    QPointer<HrmLandingController> c(controller);
    DialogOptions options;
    options.dismissible = false;
    options.closeOnEscape = true;
    if (small) {
        options.bottomSheet = true;
        // Empty margins and the bottom alignment let the sheet touch the window's edges, in line
        // with the full width its size function returns.
        options.margins = QMargins();
        options.alignment = Qt::AlignBottom | Qt::AlignHCenter;
    }
    auto task = nav->showDialog(
        [c, small]() -> QWidget* {
            if (!c) return new QWidget;
            if (small)
                return makeDialogFrame(
                    deskSheetContent(c), dialogBackground(),
                    [](QSize window) { return QSize(window.width(), qRound(window.height() * 0.8)); }, 0);
            // The size is a function of the window: 1600 by 900 gives a dialog of 800 by 540. The
            // sheet above takes the full width and 80% of the height, so 400 by 800 gives 400 by
            // 640.
            return makeDialogFrame(deskDialogContent(c), dialogBackground(), [](QSize window) {
                return QSize(qRound(window.width() * 0.5), qRound(window.height() * 0.6));
            });
        },
        options);
    Q_UNUSED(task);
}

// Creates the controller together with its hooks, so a controller made with plain `new` would lack
// both. It has no parent here, and the caller takes it over.
HrmLandingController* newHrmLandingController() {
    auto* c = new HrmLandingController;
    c->openQrDesk = openAttendanceQrDesk;
    // The top bar hook is set only when the controller calls this, not on creation. The inner
    // function captures nothing, and a tap with no registered controller does nothing.
    c->offerQrAction = [] {
        // The bars are built before any session: the action looks the controller up at each tap, so a
        // signed-out or switched session never reaches a removed one.
        TopBarHooks::instance().showAttendanceQr = [] {
            if (auto* landing = Registry::instance().findIfRegistered<HrmLandingController>())
                landing->getQrCodeHandler();
        };
    };
    return c;
}

}  // namespace kemora::hrm_landing
