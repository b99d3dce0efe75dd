#include "app/modules/shell/notifications/views/notifications_view.h"

#include "app/helpers/notification_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/shell/notifications/controllers/notifications_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/steppers.h"
#include "app/widgets/widget_style.h"

#include <QDebug>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::notifications {

namespace {

bool testMode() {
    SessionState* state = SessionState::current();
    return state && state->isTestMode.value();
}

QString welcome() {
    return QStringLiteral("Welcome To Kemora");
}

struct TestButton {
    QString label;
    QString objectName;
    std::function<void()> action;
};

TestButton notificationButton() {
    return {QStringLiteral("Test Notification"), QStringLiteral("testNotification"), [] {
                NotificationService::showNotification(QStringLiteral("Move On!"), QStringLiteral("Welcome Kemora"));
            }};
}

QList<TestButton> toastButtons() {
    return {
        {QStringLiteral("Test SnackBar info"), QStringLiteral("testSnackInfo"),
         [] { snackbarV2(AlertType::info, welcome()); }},
        {QStringLiteral("Test SnackBar warning"), QStringLiteral("testSnackWarning"),
         [] { snackbarV2(AlertType::warning, welcome()); }},
        {QStringLiteral("Test SnackBar error"), QStringLiteral("testSnackError"),
         [] { snackbarV2(AlertType::error, welcome()); }},
        {QStringLiteral("Test SnackBar success"), QStringLiteral("testSnackSuccess"),
         [] { snackbarV2(AlertType::success, welcome()); }},
    };
}

QWidget* makeButton(const TestButton& b, QWidget* parent) {
    auto* button = new SaveButton(b.label, b.action, {.width = 220, .height = 40}, nullptr, {}, parent);
    button->setObjectName(b.objectName);
    return button;
}

// The list of notifications: nothing feeds it yet, so it says so instead of standing blank.
QWidget* emptyList(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("No notifications"), parent);
    label->setObjectName(QStringLiteral("notificationList"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: grey; padding: 24px;"));
    return label;
}

QScrollArea* scrollColumn(QWidget* parent, QVBoxLayout** column) {
    const ScrollingColumn pane = scrollingColumnToFill({.parent = parent, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    *column = pane.column;
    (*column)->setContentsMargins(10, 10, 10, 10);
    (*column)->setSpacing(8);
    scroll->setWidget(inner);
    return scroll;
}

QList<StepItem> sampleStages() {
    return {
        {QStringLiteral("New"), QColor(0xFFA5D6A7)},
        {QStringLiteral("Contacted"), QColor(0xFF81C784)},
        {QStringLiteral("Interested"), QColor(0xFF66BB6A)},
        {QStringLiteral("Qualified"), QColor(0xFF43A047)},
        {QStringLiteral("Negotiation/Lost"), QColor(0xFFBDBDBD)},
        {QStringLiteral("Won/Churned"), QColor(0xFFBDBDBD)},
    };
}

}  // namespace

NotificationsView::NotificationsView(QWidget* parent) : QWidget(parent) {
    Registry::instance().find<NotificationsController>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([] { return new NotificationLargeScreenView; }, nullptr,
                                           [] { return new NotificationSmallScreenView; }, this));
}

NotificationLargeScreenView::NotificationLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notificationLarge"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Notification"), this);
    layout->addWidget(s.page);
    QVBoxLayout* column = nullptr;
    s.body->setContentsMargins(0, 0, 0, 0);
    s.body->addWidget(scrollColumn(s.page, &column));
    if (testMode()) {
        column->addWidget(makeButton(notificationButton(), this));
        column->addWidget(makeButton({QStringLiteral("Test SnackBar Loading"), QStringLiteral("testSnackLoading"),
                                      [] { snackbarV2(AlertType::loading, QStringLiteral("Work in progress")); }},
                                     this));
        for (const TestButton& b : toastButtons()) column->addWidget(makeButton(b, this));
    }
    column->addWidget(emptyList(this));
    auto* stepper = new CustomStepper(sampleStages(), 3, this);
    stepper->setObjectName(QStringLiteral("stageStepper"));
    column->addWidget(stepper);
    column->addStretch();
}

NotificationSmallScreenView::NotificationSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notificationSmall"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Notification"), this);
    layout->addWidget(s.page);
    // No filter exists for an empty list; the button stands as the bar's usual end.
    s.actions->addWidget(new FilterButtonMobile([] {}, IconKind::filter, s.page));
    QVBoxLayout* column = nullptr;
    s.body->setContentsMargins(0, 0, 0, 0);
    s.body->addWidget(scrollColumn(s.page, &column));
    if (testMode()) {
        column->addWidget(makeButton(notificationButton(), this));
        for (const TestButton& b : toastButtons()) column->addWidget(makeButton(b, this));
        auto* launcher = new SettingsButtonV2(
            QStringLiteral("URl Launcher"), IconKind::arrowRight, ThemeHelper::primaryColor(),
            [] {
                []() -> QCoro::Task<> {
                    if (!co_await openUrl(QString::fromLatin1(kLauncherTestUrl)))
                        qWarning().noquote() << "Could not launch " << kLauncherTestUrl;
                }();
            },
            this);
        launcher->setObjectName(QStringLiteral("urlLauncher"));
        column->addWidget(launcher);
    }
    column->addWidget(emptyList(this));
    column->addStretch();
}

}  // namespace kemora::notifications
