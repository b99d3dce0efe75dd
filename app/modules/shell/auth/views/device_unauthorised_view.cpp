/*
 * Shows the page for a device the server did not let in, with a title, an optional line on its
 * state, fixed help texts and an account menu in the bar. The device's two optional flags choose
 * the wording once, when the page is built, and the device itself is not kept. The account menu is
 * filled anew at each opening from the UserstateController and the current theme. A small event
 * filter ties the gap above the picture to the height of the window.
 */
#include "app/modules/shell/auth/views/device_unauthorised_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/bindings/business_switch_binding.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::auth {

QWidget* createDeviceUnauthorisedView(const UserDeviceModel& device) {
    return new DeviceUnauthorisedView(device);
}

// Only an explicit blacklist flag gives "Device Blocked". A missing flag reads as not blocked, so
// the title falls back to "Device Unauthorised".
QString DeviceUnauthorisedView::titleFor(const UserDeviceModel& device) {
    return QStringLiteral("Device ") +
           (device.isBlacklisted.value_or(false) ? QStringLiteral("Blocked") : QStringLiteral("Unauthorised"));
}

QString DeviceUnauthorisedView::lineFor(const UserDeviceModel& device) {
    if (device.isBlacklisted.value_or(false)) return QStringLiteral("Your Device Is Blocked. Please Contact Admin");
    // Approval is said to be pending only when both flags came and both are false. With the
    // blacklist flag missing and the whitelist flag false, the title is "Device Unauthorised" and
    // the line stays empty.
    if (device.isBlacklisted == std::optional<bool>(false) && device.isWhitelisted == std::optional<bool>(false))
        return QStringLiteral("Your Device Is Awaiting Approval. Please Contact Admin");
    return {};
}

namespace {

// Keeps `target` at `share` of the window's height while `page` is shown.
class WindowHeightShare : public QObject {
public:
    // The page owns the filter, so nobody has to delete it. `m_target` is a bare pointer and has
    // to live as long as the page still receives events; the caller here passes a widget that sits
    // inside the page.
    WindowHeightShare(QWidget* target, double share, QWidget* page) : QObject(page), m_target(target), m_share(share) {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show counts as well as Resize, because a page not yet placed in its window is its own
        // window() and would give the wrong height. In a window 800 high a share of 0.1 sets the
        // target to 80.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            if (QWidget* w = qobject_cast<QWidget*>(watched)->window())
                m_target->setFixedHeight(qRound(w->height() * m_share));
        }
        // The event is only observed. Passing it to the base class lets the page handle it as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_target;
    double m_share;
};

// The user's picture at the right of the bar: it opens the account menu.
QIcon userPicture(int size) {
    // The pixmap has twice the pixels and a device pixel ratio of 2, so a size of 36 is painted on
    // 72 by 72 pixels while the drawing below still counts in units of 36. That keeps the picture
    // sharp on dense screens.
    QPixmap picture(size * 2, size * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addEllipse(QRectF(0, 0, size, size));
    // The clip has to be set before the SVG is rendered, as it is what cuts the picture to a
    // circle.
    p.setClipPath(round);
    QSvgRenderer(getThemeStatus() ? QStringLiteral(":/assets/svg/user_light.svg")
                                  : QStringLiteral(":/assets/svg/user_dark.svg"))
        .render(&p, QRectF(0, 0, size, size));
    return QIcon(picture);
}

QWidget* accountMenu(QWidget* page) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("accountMenu"));
    button->setToolTip(QStringLiteral("Account"));
    button->setAccessibleName(QStringLiteral("Account"));
    button->setIcon(userPicture(36));
    button->setIconSize({36, 36});
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("accountMenuEntries"));
    // Runs at each opening, so the entries follow the theme of that moment: a light theme offers
    // the dark one with a moon, a dark theme the light one with a sun. The clear comes before the
    // lookup, so without a user state the menu is left empty and not stale.
    const auto fill = [menu, page] {
        menu->clear();
        auto* state = Registry::instance().find<UserstateController>();
        if (!state) return;
        const QColor ink = inkColor();
        const bool light = getThemeStatus();
        // `state` is also the context object of the action, so the connection ends with it and the
        // bare pointer in the handler is not used after that.
        menu->addAction(makeIcon(light ? IconKind::moon : IconKind::sun, ink, 18),
                        light ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"), state,
                        [state] { state->toggleDarkMode(); });
        menu->addAction(makeIcon(IconKind::swap, ink, 18), QStringLiteral("Switch Business"), state, [page] {
            // The binding may have no controller to give, and then the entry does nothing. The
            // screen size is asked for at the click, so a page resized since it was built gets the
            // form of the dialog that fits now.
            if (auto* c = BusinessSwitchBinding::session())
                c->switchToBusinessDialog(ResponsiveWidget::isSmallScreen(page));
        });
        menu->addAction(makeIcon(IconKind::logout, ink, 18), QStringLiteral("Logout"), state, [state] {
            // The question's view is a callable held by the user state and may be unset, so it is
            // checked before it is called. The dialog is not dismissible.
            if (!Navigator::instance() || !state->logoutQuestionView) return;
            auto dialog = Navigator::instance()->showDialog([state] { return state->logoutQuestionView(state); },
                                                            {.dismissible = false});
            Q_UNUSED(dialog);
        });
    };
    // Opened beside the picture without holding up the caller, as the other account menus are.
    QObject::connect(button, &QToolButton::clicked, menu, [button, menu, fill] {
        // The menu has to be filled first, because its width depends on its entries. Its right
        // edge is lined up with the button's: with a menu 180 wide and a button 36 wide it starts
        // at x -144, just below the button.
        fill();
        menu->popup(button->mapToGlobal(QPoint(button->width() - menu->sizeHint().width(), button->height())));
    });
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
    // The page itself is passed in, as the menu measures it when "Switch Business" is chosen.
    barLayout->addWidget(accountMenu(this));
    outer->addWidget(bar);

    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setAlignment(Qt::AlignHCenter);
    // A free space of a tenth of the window's height above the picture, following its resizes.
    auto* gap = new QWidget;
    gap->setObjectName(QStringLiteral("deviceTopGap"));
    // A starting height that holds until the page's first Show or Resize event sets the real one.
    gap->setFixedHeight(60);
    column->addWidget(gap);
    auto* follow = new WindowHeightShare(gap, 0.1, this);
    Q_UNUSED(follow);
    column->addWidget(new SvgPicture(QStringLiteral("assets/svg/device_unauthorised.svg"), {220, 165}), 0,
                      Qt::AlignHCenter);
    auto* title = authText(titleFor(device), 22, 600, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("deviceTitle"));
    column->addWidget(title);
    // No label is added for an empty line, so no blank row stays under the title.
    if (const QString line = lineFor(device); !line.isEmpty()) {
        auto* l = authText(line, 14, 400, Qt::AlignCenter);
        l->setObjectName(QStringLiteral("deviceLine"));
        column->addWidget(l);
    }
    column->addSpacing(16);
    auto* help = new QWidget;
    // The help texts stop growing at 1000, which keeps their lines readable in a very wide window.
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
    // The colour is read once, so this rule keeps the primary colour the page was built with.
    line->setStyleSheet(QStringLiteral("background:%1;").arg(ThemeHelper::primaryColor().name()));
    column->addWidget(line);
    column->addWidget(new SvgPicture(QStringLiteral("assets/icons/icon.svg"), {40, 40}), 0, Qt::AlignHCenter);
    // The stretch takes the spare height, which keeps the content together at the top of a tall
    // window.
    column->addStretch();
    // The body goes in after its column has been filled, and the scroll area owns it from then on.
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
}

}  // namespace kemora::auth
