#include "app/modules/hrm/hrm_myportal_dashboard/views/punch_response_widgets.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kemora::hrm_myportal_dashboard {
namespace {

struct Face {
    QStyle::StandardPixmap picture;
    QString title;
    QString body;
    QString detail;  // the server's words, when any
    QString button;
};

QWidget* faceWidget(const Face& face) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("punchDialog"));
    box->setMinimumWidth(300);
    box->setMaximumWidth(420);
    box->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);

    auto* picture = new QLabel;
    // The style may hold only a small face of its icon: drawn at one size for both dialogs.
    const QPixmap pixmap = QApplication::style()->standardIcon(face.picture).pixmap(96, 96);
    picture->setPixmap(pixmap.width() < 96 ? pixmap.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                           : pixmap);
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);

    auto addText = [layout](const QString& text, bool strong) {
        if (text.isEmpty()) return;
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);  // the server's words are shown, never interpreted
        if (strong) {
            QFont f = label->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.3);
            label->setFont(f);
        }
        layout->addWidget(label);
    };
    addText(face.title, true);
    addText(face.body, false);
    addText(face.detail, false);

    auto* button = new QPushButton(face.button);
    button->setObjectName(QStringLiteral("punchDialogButton"));
    QObject::connect(button, &QPushButton::clicked, box, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    layout->addWidget(button);
    return box;
}

void show(QWidget* (*content)(const QString&, bool), const QString& message) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The face follows the window, not the dialog's own (narrow) width.
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    // Closed by its button or Escape, never by a stray click outside.
    DialogOptions options;
    options.dismissible = false;
    options.closeOnEscape = true;
    nav->showDialog([content, message, small] { return content(message, small); }, options);
}

}  // namespace

QWidget* successCheckInContent(const QString& message, bool smallScreen) {
    if (smallScreen)
        return faceWidget({QStyle::SP_DialogApplyButton, message,
                           QStringLiteral("You Have Successfully Made a Check of Your Present. Have A Nice Day"),
                           QString(), QStringLiteral("OK")});
    return faceWidget({QStyle::SP_DialogApplyButton, QStringLiteral("Successfully Check In"),
                       QStringLiteral("You Have Successfully Check out of your present Have a nice day"), QString(),
                       QStringLiteral("OK")});
}

QWidget* errorCheckInContent(const QString& message, bool smallScreen) {
    if (smallScreen)
        return faceWidget({QStyle::SP_MessageBoxCritical, QStringLiteral("Punch Failed"),
                           QStringLiteral("Please try again later."), message, QStringLiteral("Retry")});
    return faceWidget({QStyle::SP_MessageBoxCritical, QStringLiteral("Oops! Something Went Wrong"), QString(), message,
                       QStringLiteral("Retry")});
}

void successCheckInDialog(const QString& message) { show(&successCheckInContent, message); }
void errorCheckInDialog(const QString& message) { show(&errorCheckInContent, message); }

}  // namespace kemora::hrm_myportal_dashboard
