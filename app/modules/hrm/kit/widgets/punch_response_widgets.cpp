/*
 * Shows the outcome of a punch as a dialog and connects these dialogs to the dashboard's
 * controller. A result passes from the controller's callable to successCheckInDialog or
 * errorCheckInDialog, then through show, which picks the small or wide face and asks the navigator
 * to open it. The content functions only choose words, picture and size; faceWidget builds the
 * widget for all four faces.
 */
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::hrm_kit {
namespace {

// Everything in which the faces differ. The content functions fill it by position, so a new or
// moved field means changing each of their initialisers.
struct Face {
    QString picture;
    QString title;
    double titleSize;
    QString body;
    QString detail;  // the server's words, when any
    QString button;
    bool retry;    // the wide failure's "Retry": a refresh icon, white on the primary colour
    QSizeF share;  // of the window's width and height
};

// Builds the dialog from top to bottom: picture, up to three texts, button. The stretches at both
// ends keep the group centred in the height. The widget has no parent yet, so the receiver takes
// it over.
QWidget* faceWidget(const Face& face) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("punchDialog"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#punchDialog { background: %1; border-radius: 6px; }")
                           .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name()));
    // The size is a share of the navigator's host: 0.4 by 0.55 of a 1000 x 800 host gives 400 x
    // 440. Without a navigator or host no size is fixed and the contents decide, so a face can
    // still be built alone.
    if (QWidget* host = Navigator::instance() ? Navigator::instance()->host() : nullptr)
        box->setFixedSize(qRound(host->width() * face.share.width()), qRound(host->height() * face.share.height()));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addStretch(1);
    auto* picture = new SvgPicture(face.picture, QSize(120, 140));
    picture->setObjectName(QStringLiteral("punchPicture"));
    layout->addWidget(picture, 0, Qt::AlignHCenter);

    auto addText = [layout](const QString& text, double size, int weight) {
        // An empty text adds no label at all, so it leaves no blank line or extra spacing. This is
        // what makes the detail and an empty server message optional.
        if (text.isEmpty()) return;
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);  // the server's words are shown, never interpreted
        label->setFont(appFont(size, weight));
        layout->addWidget(label);
    };
    addText(face.title, face.titleSize, 500);
    addText(face.body, 12, 400);
    addText(face.detail, 12, 400);

    auto* button = new QPushButton(face.button);
    button->setObjectName(QStringLiteral("punchDialogButton"));
    button->setFixedSize(150, 45);
    button->setCursor(Qt::PointingHandCursor);
    if (face.retry) {
        button->setIcon(makeIcon(IconKind::refresh, Qt::white, 18));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; }")
                .arg(ThemeHelper::primaryColor().name()));
    }
    // The navigator is looked up at the click, not kept from the time of building. With the box as
    // context, the connection ends when the box is destroyed.
    QObject::connect(button, &QPushButton::clicked, box, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return box;
}

// Takes the content function as a pointer so that both results share the same navigator check,
// face choice and closing rules. Without a navigator nothing is shown.
void show(QWidget* (*content)(const QString&, bool), const QString& message) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The face follows the window, not the dialog's own (narrow) width.
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    // Closed by its button or Escape, never by a stray click outside.
    DialogOptions options;
    options.dismissible = false;
    options.closeOnEscape = true;
    // The builder holds copies of the pointer, the text and the flag, so it does not depend on
    // this function's locals whenever the navigator runs it.
    nav->showDialog([content, message, small] { return content(message, small); }, options);
}

}  // namespace

// On a small window the server's message is the title, and an empty one leaves the fixed sentence
// alone below the picture. The wide face has a fixed title.
QWidget* successCheckInContent(const QString& message, bool smallScreen) {
    const QString picture = QStringLiteral("assets/svg/success_checkin.svg");
    if (smallScreen)
        return faceWidget({picture,
                           message,
                           20,
                           QStringLiteral("You Have Successfully Made a Check of Your Present. Have A Nice Day"),
                           QString(),
                           QStringLiteral("OK"),
                           false,
                           {0.9, 0.41}});
    // The wide face has no button of its own to close it; "OK" does, as on small windows.
    return faceWidget({picture,
                       QStringLiteral("Successfully Check In"),
                       20,
                       QStringLiteral("You Have Successfully Check out of your present Have a nice day"),
                       QString(),
                       QStringLiteral("OK"),
                       false,
                       {0.4, 0.55}});
}

// Both faces put the server's reason last, below the fixed words, and faceWidget leaves it out
// when it is empty. Only the wide face sets the flag for the coloured button with the refresh
// icon.
QWidget* errorCheckInContent(const QString& message, bool smallScreen) {
    const QString picture = QStringLiteral("assets/svg/qr_error_state.svg");
    if (smallScreen)
        return faceWidget({picture,
                           QStringLiteral("Punch Failed"),
                           20,
                           QStringLiteral("Please try again later."),
                           message,
                           QStringLiteral("Retry"),
                           false,
                           {0.9, 0.45}});
    return faceWidget({picture,
                       QStringLiteral("Oops! Something Went Wrong"),
                       22,
                       QStringLiteral("Please try again later."),
                       message,
                       QStringLiteral("Retry"),
                       true,
                       {0.4, 0.55}});
}

void successCheckInDialog(const QString& message) {
    show(&successCheckInContent, message);
}
void errorCheckInDialog(const QString& message) {
    show(&errorCheckInContent, message);
}

// The controller receives the dialogs and the scanner as three callables. They capture nothing, so
// they hold no widget or controller alive, and wiring the same controller again just replaces
// them.
void wirePortalDashboard(HrmMyportalDashboardController* c) {
    c->showPunchSuccess = [](const QString& message) { successCheckInDialog(message); };
    c->showPunchError = [](const QString& message) { errorCheckInDialog(message); };
    c->scanCode = [] { return scanBarcodeHelper(); };
}

HrmMyportalDashboardController* newPortalDashboard() {
    // No parent is passed, so the caller has to see to the controller's lifetime.
    auto* c = new HrmMyportalDashboardController;
    wirePortalDashboard(c);
    return c;
}

}  // namespace kemora::hrm_kit
