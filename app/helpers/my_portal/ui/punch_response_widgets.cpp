/*
 * Shows the outcome of a punch in a modal dialog. showPunchResponseDialog chooses between success
 * and failure, the chosen function fills a PunchContent with the texts and proportions for a small
 * or wide window, and openPunchDialog builds the widgets from it. The choice between small and
 * wide is made once, before the dialog opens, so its texts do not change while it is up.
 */
#include "app/helpers/my_portal/ui/punch_response_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/helpers/ui/alert_helper.h"
#include "app/helpers/ui/dialogue.h"
#include "app/routes/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora {

namespace {

// With maxLines above 0 the height is capped at that many lines plus 2 pixels, and longer text is
// cut off: a line spacing of 15 and two lines give 32. With 0 the label grows with its text.
QLabel* line(const QString& text, double size, int weight, int maxLines = 0) {
    auto* label = new QLabel(text);
    label->setFont(appFont(size, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (maxLines > 0) label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * maxLines + 2);
    return label;
}

// The defaults suit the wide window; the small layouts override the shares they need.
struct PunchContent {
    QString picture;
    QString title;
    double titleSize = 20;
    QString detail;
    int detailLines = 0;
    QString button;
    bool primaryButton = false;  // white on the primary colour, with a refresh icon
    double widthShare = 0.4, heightShare = 0.55;
};

void openPunchDialog(const PunchContent& c) {
    Navigator* nav = Navigator::instance();
    // Without a navigator there is nowhere to show the dialog, and the outcome passes silently.
    if (!nav) return;
    DialogOptions options;
    options.dismissible = false;
    options.closeOnEscape = true;
    options.margins = QMargins();
    // The builder captures the content by value, so it does not depend on the caller's local
    // PunchContent, which ends with the calling function.
    auto task = nav->showDialog(
        [c] {
            auto* body = new QWidget;
            body->setAttribute(Qt::WA_TranslucentBackground);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(8);
            // This stretch and its twin after the button share the spare height, which keeps the
            // content vertically centred.
            column->addStretch(1);
            column->addWidget(illustrationWidget(c.picture, 120, 140), 0, Qt::AlignHCenter);
            auto* title = line(c.title, c.titleSize, 500);
            title->setObjectName(QStringLiteral("title"));
            column->addWidget(title);
            auto* detail = line(c.detail, 12, 400, c.detailLines);
            detail->setObjectName(QStringLiteral("detail"));
            column->addWidget(detail);
            column->addSpacing(8);
            // The tap only goes back, for "Retry" as for "OK": no new punch is sent from here, the
            // user starts it again.
            IconButtonOptions o{.bgColor = ThemeHelper::primaryColor(),
                                .titleColor = QColor(Qt::white),
                                .iconColor = QColor(Qt::white),
                                .onTap = [] { navigatorBack(); },
                                .title = c.button,
                                .size = 14,
                                .titleWeight = 500,
                                .icon = c.primaryButton ? IconKind::refresh : IconKind::none,
                                .gap = c.primaryButton ? 6 : 0,
                                .radius = 6};
            auto* button = new IconButtonV2(o);
            button->setObjectName(QStringLiteral("button"));
            button->setFixedSize(150, 45);
            column->addWidget(button, 0, Qt::AlignHCenter);
            column->addStretch(1);
            // The size function keeps its own copies of the two shares. A window of 1000 by 800
            // with 0.4 and 0.55 gives a dialog of 400 by 440.
            const double w = c.widthShare, h = c.heightShare;
            QWidget* frame = makeDialogFrame(body, dialogBackground(), [w, h](QSize window) {
                return QSize(qRound(window.width() * w), qRound(window.height() * h));
            }, 8);
            frame->setObjectName(QStringLiteral("punchDialog"));
            return frame;
        },
        options);
    // The result is ignored because every way of closing means the same. With nav as the context,
    // the callback is not run once nav is gone.
    QCoro::connect(std::move(task), nav, [](const NavResult&) {});
}

// No navigator counts as a wide window, which has no effect since openPunchDialog then shows
// nothing.
bool small() {
    Navigator* nav = Navigator::instance();
    return nav && ResponsiveWidget::isSmallScreen(nav->host());
}

}  // namespace

void successCheckInDialog(const QString& message) {
    PunchContent c;
    c.picture = QStringLiteral("assets/svg/success_checkin.svg");
    c.button = QStringLiteral("OK");
    if (small()) {
        c.title = message;
        c.detail = QStringLiteral("You Have Successfully Made a Check of Your Present. Have A Nice Day");
        c.detailLines = 2;
        c.widthShare = 0.9;
        c.heightShare = 0.41;
    } else {
        c.title = QStringLiteral("Successfully Check In");
        c.detail = QStringLiteral("You Have Successfully Check out of your present Have a nice day");
    }
    openPunchDialog(c);
}

void errorCheckInDialog(const QString& message) {
    PunchContent c;
    c.picture = QStringLiteral("assets/svg/qr_error_state.svg");
    c.button = QStringLiteral("Retry");
    // Trimming serves the test alone: a reason of blanks counts as none, while a real one is shown
    // exactly as received.
    c.detail = message.trimmed().isEmpty() ? QStringLiteral("Please try again later.") : message;
    if (small()) {
        c.title = QStringLiteral("Punch Failed");
        c.widthShare = 0.9;
        c.heightShare = 0.45;
    } else {
        c.title = QStringLiteral("Oops! Something Went Wrong");
        c.titleSize = 22;
        c.primaryButton = true;
    }
    openPunchDialog(c);
}

void showPunchResponseDialog(bool answered, bool accepted, const QString& response) {
    // Tested first because without an answer neither `accepted` nor `response` carries a meaning;
    // the default text appears instead.
    if (!answered) {
        errorCheckInDialog();
    } else if (accepted) {
        successCheckInDialog(response);
    } else {
        errorCheckInDialog(response);
    }
}

}  // namespace kemora
