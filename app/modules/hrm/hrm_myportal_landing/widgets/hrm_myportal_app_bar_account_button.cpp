#include "app/modules/hrm/hrm_myportal_landing/widgets/hrm_myportal_app_bar_account_button.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/navigation_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::hrm_myportal_landing {

namespace {

UserstateController* portalButtonSession() {
    return Registry::instance().find<UserstateController>();
}

QPushButton* dialogButton(const QString& text, const QString& background, const QString& ink, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 5px;"
                                    " padding: 10px 25px; }")
                         .arg(background, ink));
    return b;
}

// "Do you want to save this account?": 90 % of the window wide; "No" forgets the saved key, "Yes"
// keeps it for a faster next sign-in.
QWidget* portalLogoutDialog() {
    const bool light = getThemeStatus();
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("hrmPortalLogoutDialog"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#hrmPortalLogoutDialog { background: %1; border-radius: 10px; }")
                            .arg(light ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name()));
    if (QWidget* host = Navigator::instance() ? Navigator::instance()->host() : nullptr)
        card->setFixedWidth(qRound(host->width() * 0.9));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 20, 16, 20);
    auto* picture = new kemora::SvgPicture(QStringLiteral("assets/svg/exit_svg.svg"), {140, 140});
    picture->setObjectName(QStringLiteral("logoutPicture"));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* question = new QLabel(QStringLiteral("Do you want to save this account?"), card);
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    question->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: 500; color: %1;")
                                .arg(light ? QStringLiteral("#111111") : QStringLiteral("white")));
    column->addWidget(question);
    auto* line =
        new QLabel(QStringLiteral("By saving your session.\n You will be able to login faster next time"), card);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("font-size: 12pt; color: grey;"));
    column->addWidget(line);
    column->addSpacing(10);
    auto* row = new QHBoxLayout;
    QPointer<UserstateController> s(portalButtonSession());
    const auto signOut = [s](bool keep) {
        Navigator::instance()->back();
        if (s) s->logoutV2(keep);
    };
    QPushButton* cancel =
        dialogButton(QStringLiteral("Cancel"), QStringLiteral("#EEEEEE"), QStringLiteral("#111111"), card);
    QPushButton* no = dialogButton(QStringLiteral("No"), QStringLiteral("#EF5350"), QStringLiteral("white"), card);
    QPushButton* yes = dialogButton(QStringLiteral("Yes"), QStringLiteral("#3BCF88"), QStringLiteral("white"), card);
    QObject::connect(cancel, &QPushButton::clicked, card, [] { Navigator::instance()->back(); });
    QObject::connect(no, &QPushButton::clicked, card, [signOut] { signOut(false); });
    QObject::connect(yes, &QPushButton::clicked, card, [signOut] { signOut(true); });
    row->addStretch();
    for (QPushButton* b : {cancel, no, yes}) {
        row->addWidget(b);
        row->addStretch();
    }
    column->addLayout(row);
    return card;
}

void openLogoutQuestion() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Only its buttons close it: a stray click must not decide about the saved sign-in.
    auto dialog = nav->showDialog([] { return portalLogoutDialog(); }, {.dismissible = false, .margins = QMargins()});
    Q_UNUSED(dialog);
}

}  // namespace

HrmMyPortalAppBarAccountButton::HrmMyPortalAppBarAccountButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("hrmMyPortalAccountButton"));
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Account"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        QMenu* menu = buildMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(QPoint(0, 50)));
    });
}

QStringList HrmMyPortalAppBarAccountButton::entryCaptions() {
    return {QStringLiteral("Notifications"),
            getThemeStatus() ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"), QStringLiteral("Settings"),
            QStringLiteral("Logout")};
}

QMenu* HrmMyPortalAppBarAccountButton::buildMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hrmMyPortalAccountMenu"));
    const bool light = getThemeStatus();
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; padding: 4px; } QMenu::item { padding: 8px 24px; }")
                            .arg(light ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(4).name()));
    const QStringList captions = entryCaptions();
    const QColor ink = light ? QColor(0x11, 0x11, 0x11) : QColor(Qt::white);
    menu->addAction(makeIcon(IconKind::bell, ink, 18), captions.at(0), menu, [] {
        if (Navigator* nav = Navigator::instance()) {
            auto opening = nav->pushNamed(QStringLiteral("/notifications"));
            Q_UNUSED(opening);
        }
    });
    menu->addAction(makeIcon(light ? IconKind::moon : IconKind::sun, ink, 18), captions.at(1), menu, [] {
        if (UserstateController* s = portalButtonSession()) s->toggleDarkMode();
    });
    // A portal session has no shell: the route is recorded and shows once a shell opens.
    menu->addAction(makeIcon(IconKind::settings, ink, 18), captions.at(2), menu,
                    [] { Registry::instance().put<NavigationController>()->navigateTo(QStringLiteral("/settings")); });
    menu->addAction(makeIcon(IconKind::logout, ink, 18), captions.at(3), menu, [] { openLogoutQuestion(); });
    return menu;
}

void HrmMyPortalAppBarAccountButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const QRectF circle(0.5, 0.5, width() - 1, height() - 1);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.setBrush(light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3));
    p.drawEllipse(circle);
    // A user mark of 20: head and shoulders.
    const QColor ink = light ? QColor(0x44, 0x44, 0x44) : QColor(0xEE, 0xEE, 0xEE);
    const QPointF c = circle.center();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(0, -4), 4.0, 4.0);
    QPainterPath shoulders;
    shoulders.moveTo(c + QPointF(-8, 9));
    shoulders.cubicTo(c + QPointF(-8, 1), c + QPointF(8, 1), c + QPointF(8, 9));
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

}  // namespace kemora::hrm_myportal_landing
