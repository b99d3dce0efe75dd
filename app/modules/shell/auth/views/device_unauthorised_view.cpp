#include "app/modules/shell/auth/views/device_unauthorised_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/controllers/business_switch_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/widgets/auth_widgets.h"
#include "app/session/ui/userstate_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::auth {

QWidget* createDeviceUnauthorisedView(const UserDeviceModel& device) { return new DeviceUnauthorisedView(device); }

QString DeviceUnauthorisedView::titleFor(const UserDeviceModel& device) {
    return QStringLiteral("Device ") +
           (device.isBlacklisted.value_or(false) ? QStringLiteral("Blocked") : QStringLiteral("Unauthorised"));
}

QString DeviceUnauthorisedView::lineFor(const UserDeviceModel& device) {
    if (device.isBlacklisted.value_or(false)) return QStringLiteral("Your Device Is Blocked. Please Contact Admin");
    if (device.isBlacklisted == std::optional<bool>(false) && device.isWhitelisted == std::optional<bool>(false))
        return QStringLiteral("Your Device Is Awaiting Approval. Please Contact Admin");
    return {};
}

namespace {
QWidget* accountMenu(QWidget* page) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("accountMenu"));
    button->setText(QStringLiteral("Account"));
    button->setIcon(makeIcon(IconKind::settings, ThemeHelper::primaryColor(), 20));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    auto* menu = new QMenu(button);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, page] {
        menu->clear();
        auto* state = Registry::instance().find<UserstateController>();
        if (!state) return;
        menu->addAction(getThemeStatus() ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"), state,
                        [state] { state->toggleDarkMode(); });
        menu->addAction(QStringLiteral("Switch Business"), state, [page] {
            Registry& registry = Registry::instance();
            registry.lazyPutIfMissing<BusinessSwitchController>(Scope::Session);
            if (auto* c = registry.find<BusinessSwitchController>())
                c->switchToBusinessDialog(ResponsiveWidget::isSmallScreen(page));
        });
        menu->addAction(QStringLiteral("Logout"), state, [state] {
            if (!Navigator::instance() || !UserstateController::logoutQuestionView) return;
            auto dialog = Navigator::instance()->showDialog([state] { return UserstateController::logoutQuestionView(state); },
                                                            {.dismissible = false});
            Q_UNUSED(dialog);
        });
    });
    button->setMenu(menu);
    return button;
}
}  // namespace

DeviceUnauthorisedView::DeviceUnauthorisedView(UserDeviceModel device, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceUnauthorisedView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("appBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(16, 8, 16, 8);
    barLayout->addWidget(authText(QStringLiteral("Device Unauthorised"), 16, 600));
    barLayout->addStretch();
    barLayout->addWidget(accountMenu(this));
    outer->addWidget(bar);

    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setAlignment(Qt::AlignHCenter);
    column->addSpacing(60);
    column->addWidget(new SvgPicture(QStringLiteral("assets/svg/device_unauthorised.svg"), {220, 165}), 0,
                      Qt::AlignHCenter);
    auto* title = authText(titleFor(device), 22, 600, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("deviceTitle"));
    column->addWidget(title);
    if (const QString line = lineFor(device); !line.isEmpty()) {
        auto* l = authText(line, 14, 400, Qt::AlignCenter);
        l->setObjectName(QStringLiteral("deviceLine"));
        column->addWidget(l);
    }
    column->addSpacing(16);
    auto* help = new QWidget;
    help->setMaximumWidth(1000);
    auto* helpLayout = new QVBoxLayout(help);
    const QList<QPair<QString, QString>> entries = {
        {QStringLiteral("Why am i seeing this message?"),
         QStringLiteral("This is because your login device hasn’t been approved by the admin yet. Kemora requires "
                        "admin approval for every new login device.")},
        {QStringLiteral("How can this be resolved?"),
         QStringLiteral("The admin needs to approve your login device. To resolve this:\n1. The admin should click the "
                        "top-right menu (Show Menu).\n2. Navigate to My Business > Login Information. \n3. Find your "
                        "device and select Action > Allow.")},
        {QStringLiteral("What if my device still isn’t authorised?"),
         QStringLiteral("Contact your admin to ensure the device approval process is completed successfull")},
    };
    for (const auto& [question, answer] : entries) {
        helpLayout->addWidget(new CustomExpansionTile(question, {authText(answer, 13)}));
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        helpLayout->addWidget(divider);
    }
    column->addWidget(help);
    auto* line = new QFrame;
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(ThemeHelper::primaryColor().name()));
    column->addWidget(line);
    column->addWidget(new SvgPicture(QStringLiteral("assets/icons/icon.svg"), {40, 40}), 0, Qt::AlignHCenter);
    column->addStretch();
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
}

}  // namespace kemora::auth
