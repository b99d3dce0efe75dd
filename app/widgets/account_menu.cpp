/*
 * Paints the account button in a wide and a mobile form and runs what follows a click on it. A
 * click builds a fresh menu, whose entries call the functions held in AccountMenuActions; the
 * stock set of these forwards to the current SessionState and the Navigator. Logout goes through a
 * question first, and the answer decides the flag handed to signOut. The mobile flag given to the
 * shared base at construction picks the menu's shade, the extra Settings entry and the layout of
 * the question. Theme colours are read again at each paint and each opening, so a theme change
 * needs no stored state here.
 */
#include "app/widgets/account_menu.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/widget_style.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace kemora {

namespace {

// Looked up at each call instead of being kept, so callers get the session of that moment and must
// check for null.
SessionState* menuSession() {
    return SessionState::current();
}

// Ground of the closed button in both forms. getThemeStatus() is true for the light theme, here
// and in the rest of the code.
QColor faceGround() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
}

// A picture of the bundled assets, or the user glyph when the program has none.
void drawUserImage(QPainter& p, const QRectF& area, bool light) {
    // The names tell the drawing's ink, not the theme: the light theme's white ground takes
    // user_dark.
    const QString resource =
        light ? QStringLiteral(":/assets/svg/user_dark.svg") : QStringLiteral(":/assets/svg/user_light.svg");
    if (QFile::exists(resource)) {
        QSvgRenderer(resource).render(&p, area);
        return;
    }
    // The glyph is a square as wide as the area, set at its top left corner, so it sits centred
    // only when the area is square too.
    p.drawPixmap(area.topLeft(), iconPixmap(IconKind::user, inkColor(), static_cast<int>(area.width())));
}

// Builds the block with the face, name and phone at the top of the menu. The widget comes back
// without a parent, so the caller must hand it to an owner; buildMenu gives it to a QWidgetAction.
// The compact form has tighter margins and a name one point size smaller.
QWidget* menuHeader(const QString& name, const QString& phone, bool compact) {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("accountHeader"));
    header->setMinimumHeight(48);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, compact ? 4 : 8, 12, compact ? 4 : 8);
    auto* face = new QLabel;
    face->setFixedSize(32, 32);
    face->setAlignment(Qt::AlignCenter);
    face->setPixmap(iconPixmap(IconKind::user, inkColor(), 20));
    face->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 6px;")
                            .arg(getBorderColor(getThemeStatus(), false).name()));
    row->addWidget(face);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* nameLabel = new QLabel(name);
    nameLabel->setObjectName(QStringLiteral("accountName"));
    nameLabel->setFont(appFont(compact ? 13 : 14, 500));
    // The plus sign is added here, so userPhone has to give the number without one.
    auto* phoneLabel = new QLabel(QStringLiteral("+") + phone);
    phoneLabel->setObjectName(QStringLiteral("accountPhone"));
    phoneLabel->setFont(appFont(11));
    phoneLabel->setStyleSheet(QStringLiteral("color: grey;"));
    texts->addWidget(nameLabel);
    texts->addWidget(phoneLabel);
    row->addLayout(texts, 1);
    return header;
}

// A flat button for the mobile question. QColor::name() writes #rrggbb, so any transparency in the
// two colours is dropped.
QPushButton* plainBox(const QString& text, const QColor& ground, const QColor& ink, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 5px; }")
                         .arg(ground.name(), ink.name()));
    return b;
}

}  // namespace

// The lambdas capture nothing and look up the session or navigator when they run. The set can
// therefore be made before a session exists: until then the actions do nothing and the name and
// phone come back empty.
AccountMenuActions AccountMenuActions::session() {
    AccountMenuActions a;
    a.openNotifications = [] {
        if (Navigator* nav = Navigator::instance()) nav->pushNamed(QStringLiteral("/notifications"));
    };
    a.toggleTheme = [] {
        if (SessionState* s = kemora::menuSession()) s->toggleDarkMode();
    };
    a.switchBusiness = [](bool narrow) {
        if (SessionState* s = kemora::menuSession()) s->openBusinessSwitch(narrow);
    };
    a.signOut = [](bool keep) {
        if (SessionState* s = kemora::menuSession()) s->signOut(keep);
    };
    a.userName = [] {
        SessionState* s = kemora::menuSession();
        return s ? s->user.value().name.value_or(QString()) : QString();
    };
    a.userPhone = [] {
        SessionState* s = kemora::menuSession();
        return s ? s->user.value().phone.value_or(QString()) : QString();
    };
    return a;
}

// The mobile flag is fixed for the button's life. The object name set from it tells the two forms
// apart in style sheets and lookups.
AccountButtonBase::AccountButtonBase(bool mobile, ShellHost* shell, AccountMenuActions actions, QWidget* parent)
    : QAbstractButton(parent), m_mobile(mobile), m_shell(shell), m_actions(std::move(actions)) {
    setObjectName(mobile ? QStringLiteral("accountButtonMobile") : QStringLiteral("accountButtonLarge"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &AccountButtonBase::openMenu);
}

// Builds the whole menu anew, so the theme, name and phone are those of the moment of opening. The
// menu is a child of the button and would pile up there with each click if the caller did not
// arrange its deletion, as openMenu does.
QMenu* AccountButtonBase::buildMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("accountMenu"));
    const bool light = getThemeStatus();
    const QColor ground = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(m_mobile ? 4 : 3);
    // The highlight colour is written as HexArgb because the plain name() would lose its 0.1
    // opacity and paint a solid bar.
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; }"
                                       "QMenu::item { min-height: 36px; padding: 6px 24px 6px 12px; }"
                                       "QMenu::item:selected { background: %4; }"
                                       "QMenu::separator { height: 1px; background: %3; }")
                            .arg(ground.name(), inkColor().name(), getBorderColor(light, false).name(),
                                 withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    const QString name = m_actions.userName ? m_actions.userName() : QString();
    const QString phone = m_actions.userPhone ? m_actions.userPhone() : QString();
    auto* header = new QWidgetAction(menu);
    header->setObjectName(QStringLiteral("accountHeaderAction"));
    header->setDefaultWidget(menuHeader(name, phone, m_mobile));
    menu->addAction(header);
    const QColor ink = inkColor();
    // Adds a separator and then the entry, so a line also parts the header from the first entry.
    // The function is copied into the connection, and an empty one makes the entry do nothing.
    // With the button as context, the connection ends when the button is destroyed.
    const auto entry = [&](IconKind icon, const QString& text, std::function<void()> run) {
        menu->addSeparator();
        QAction* a = menu->addAction(makeIcon(icon, ink, 20), text);
        connect(a, &QAction::triggered, this, [run = std::move(run)] {
            if (run) run();
        });
    };
    entry(IconKind::bell, QStringLiteral("Notifications"), m_actions.openNotifications);
    // The entry names the theme a click leads to, not the current one: in the light theme it shows
    // the moon and "Dark Theme".
    entry(light ? IconKind::moon : IconKind::sun, light ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"),
          m_actions.toggleTheme);
    if (m_mobile)
        entry(IconKind::settings, QStringLiteral("Settings"), [shell = m_shell] {
            if (shell) shell->navigateTo(QStringLiteral("/settings"));
        });
    // Measured while the menu is built and passed on as it was then, even if the window is resized
    // before the click.
    const bool narrow = ResponsiveWidget::isSmallScreen(this);
    entry(IconKind::swap, QStringLiteral("Switch Business"), [run = m_actions.switchBusiness, narrow] {
        if (run) run(narrow);
    });
    entry(IconKind::logout, QStringLiteral("Logout"), [self = QPointer<AccountButtonBase>(this)] {
        if (self) self->askLogout();
    });
    return menu;
}

// popup() returns at once, so the menu must outlive this function; WA_DeleteOnClose frees it when
// it closes.
void AccountButtonBase::openMenu() {
    QMenu* menu = buildMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Lines up the right edges of menu and button: with a button 32 wide and a menu 200 wide, x is
    // 32 - 200 = -168, so the menu extends to the left. It starts 40 below the button's top.
    const QPoint below = mapToGlobal(QPoint(width() - menu->sizeHint().width(), 40));
    menu->popup(below);
}

// Asks whether to keep the account before signing out; without a navigator nothing happens. Yes
// and No both sign out and differ only in the flag, while Cancel leaves the session as it is.
void AccountButtonBase::askLogout() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const bool mobile = m_mobile;
    // On mobile the question takes nine tenths of the window, cut to whole pixels: a window 375
    // wide gives 337.5, so 337.
    const int width = mobile ? static_cast<int>((window() ? window()->width() : 400) * 0.9) : 500;
    const auto signOut = m_actions.signOut;
    // The builder captures copies and not the button, so the question and its answers do not
    // depend on the button still existing.
    nav->showDialog(
        [mobile, width, signOut] {
            auto* card = new QWidget;
            card->setObjectName(QStringLiteral("logoutQuestion"));
            card->setFixedWidth(width);
            card->setAttribute(Qt::WA_StyledBackground);
            // The selector is the card's object name, which keeps the background and rounded
            // corners off the labels inside; renaming the card means changing both.
            card->setStyleSheet(
                QStringLiteral("#logoutQuestion { background: %1; border-radius: 10px; }")
                    .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name()));
            auto* column = new QVBoxLayout(card);
            column->setContentsMargins(20, 20, 20, 20);
            column->setSpacing(12);
            if (QFile::exists(QStringLiteral(":/assets/svg/exit_svg.svg"))) {
                QPixmap picture(120, 120);
                // A new QPixmap holds undefined pixels, so it is cleared before the drawing, which
                // need not cover all of it.
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                QSvgRenderer(QStringLiteral(":/assets/svg/exit_svg.svg")).render(&painter);
                // Painting has to end before the label takes the pixmap, which must not be copied
                // while a painter is active on it.
                painter.end();
                auto* image = new QLabel;
                image->setPixmap(picture);
                column->addWidget(image, 0, Qt::AlignHCenter);
            } else {
                auto* image = new QLabel;
                image->setPixmap(iconPixmap(IconKind::logout, ThemeHelper::primaryColor(), 64));
                column->addWidget(image, 0, Qt::AlignHCenter);
            }
            auto* question = new QLabel(QStringLiteral("Do you want to save this account?"));
            question->setObjectName(QStringLiteral("logoutTitle"));
            question->setFont(appFont(20, 500));
            question->setWordWrap(true);
            question->setAlignment(Qt::AlignCenter);
            column->addWidget(question);
            auto* explanation = new QLabel(
                mobile ? QStringLiteral("By saving your session,\n You will be able to login faster next time")
                       : QStringLiteral("By saving your session.\n You will be able to login faster next time"));
            explanation->setObjectName(QStringLiteral("logoutExplanation"));
            explanation->setFont(appFont(12));
            explanation->setStyleSheet(QStringLiteral("color: grey;"));
            explanation->setAlignment(Qt::AlignCenter);
            column->addWidget(explanation);
            // Takes the question down first and signs out second. In the other order back() could
            // act on something that signing out had opened instead of on the question.
            const auto answer = [signOut](bool keep) {
                if (Navigator* n = Navigator::instance()) n->back();
                if (signOut) signOut(keep);
            };
            auto* row = new QHBoxLayout;
            row->setSpacing(10);
            if (mobile) {
                QPushButton* cancel = plainBox(QStringLiteral("Cancel"), QColor::fromRgba(0xFFE0E0E0),
                                               QColor::fromRgba(0xFF111111), "logoutCancel");
                QPushButton* no = plainBox(QStringLiteral("No"), QColor::fromRgba(0xFFE0E0E0),
                                           QColor::fromRgba(0xFF111111), "logoutNo");
                QPushButton* yes =
                    plainBox(QStringLiteral("Yes"), QColor::fromRgba(palette::kSuccess), Qt::white, "logoutYes");
                QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
                    if (Navigator* n = Navigator::instance()) n->back();
                });
                QObject::connect(no, &QPushButton::clicked, no, [answer] { answer(false); });
                QObject::connect(yes, &QPushButton::clicked, yes, [answer] { answer(true); });
                row->addWidget(cancel, 1);
                row->addWidget(no, 1);
                row->addWidget(yes, 1);
            } else {
                // Three buttons of 200 do not fit a question 500 wide: they share its width, 40 high.
                const ActionButtonSize size{200, 40, true};
                auto* cancel = new CancelButton({}, QStringLiteral("Cancel"), size);
                auto* no = new SaveButton(
                    QStringLiteral("No"), [answer] { answer(false); }, size);
                auto* yes = new SaveButton(
                    QStringLiteral("Yes"), [answer] { answer(true); }, size);
                // Same object names as in the mobile row, so a lookup by name finds the buttons in
                // either layout.
                cancel->setObjectName(QStringLiteral("logoutCancel"));
                no->setObjectName(QStringLiteral("logoutNo"));
                yes->setObjectName(QStringLiteral("logoutYes"));
                row->addWidget(cancel, 1);
                row->addWidget(no, 1);
                row->addWidget(yes, 1);
            }
            column->addLayout(row);
            return card;
        },
        {.dismissible = false});
}

AccountButtonLarge::AccountButtonLarge(AccountButtonOptions options, ShellHost* shell, AccountMenuActions actions,
                                       QWidget* parent)
    : AccountButtonBase(false, shell, std::move(actions), parent), m_options(options) {
    setFixedSize(m_options.width, m_options.height);
}

void AccountButtonLarge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    p.setPen(QPen(getBorderColor(light, false), 1));
    p.setBrush(faceGround());
    // A pen 1 wide is centred on its path, so the half pixel inset puts the border on whole
    // pixels. At width 40 the path runs from 0.5 to 39.5 and the line fills the first and last
    // pixel columns instead of being cut at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_options.radius, m_options.radius);
    // Without a set size the image leaves 6 on each side of the shorter dimension: a button of 48
    // by 40 gives 28, drawn at x 10 and y 6.
    const int image = m_options.imageSize.value_or(std::min(width(), height()) - 12);
    drawUserImage(p, QRectF((width() - image) / 2.0, (height() - image) / 2.0, image, image), light);
}

AccountButtonMobile::AccountButtonMobile(ShellHost* shell, AccountMenuActions actions, QWidget* parent)
    : AccountButtonBase(true, shell, std::move(actions), parent) {
    setFixedSize(32, 32);
}

void AccountButtonMobile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(getBorderColor(getThemeStatus(), false), 1));
    p.setBrush(faceGround());
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The glyph of 20 is centred in the fixed 32 by (32 - 20) / 2 = 6, so a change of either size
    // must change this offset. The device pixel ratio is passed so that the glyph suits screens
    // with scaling.
    p.drawPixmap(QPoint(6, 6), iconPixmap(IconKind::user, inkColor(), 20, devicePixelRatioF()));
}

}  // namespace kemora
