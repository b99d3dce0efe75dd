/*
 * Builds the bar along the top of the window and swaps it when the window's width class changes.
 * TopNav is the lasting widget: it watches its window for resizes, and its rebuild asks topNav for
 * either the small bar or the large one, which also serves medium windows. Both bars are an
 * AppBarFrame filled with custom-painted buttons whose taps go to the navigator, the shell or the
 * shared TopBarHooks. Session permissions, the repair caption and the bot setting are read while a
 * bar is built, so a bar on show keeps what it was built with. The business logo and the bot
 * indicator are the parts that refresh themselves.
 */
#include "app/widgets/top_bars.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/toast_overlay.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

namespace kemora {

namespace {

// The ground of the search box and of the framed buttons: white when getThemeStatus() is true,
// otherwise a shade of the dark theme. It is asked at each paint, so a repaint is enough to pick
// up a theme change.
QColor boxColor() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
}

// Does nothing while there is no navigator.
void openPage(const QString& route) {
    if (Navigator* nav = Navigator::instance()) nav->pushNamed(route);
}

SessionState* topBarSession() {
    return SessionState::current();
}

// Without a session the QR button is left out. The answer is taken once per bar, since the callers
// ask it while building.
bool canShowAttendanceQr() {
    SessionState* s = topBarSession();
    return s && s->handlePermissionCheck({QStringLiteral("Manage HRM Module"), QStringLiteral("Generate HRM QR")});
}

QString repairCaption() {
    if (SessionState* s = topBarSession()) {
        // Each level of the settings is optional and must be tested before the next is read. If
        // any of them is absent, the plain "Repair" is used.
        const BusinessSettings& b = s->businessSettings.value();
        if (b.repairModuleSettings && b.repairModuleSettings->labels && b.repairModuleSettings->labels->repair)
            return *b.repairModuleSettings->labels->repair;
    }
    return QStringLiteral("Repair");
}

// The buttons look their hook up in TopBarHooks at the tap, not when they are built, so a hook set
// after the bar exists still works. An empty one does nothing.
void runHook(const BarAction& hook) {
    if (hook) hook();
}

// The frame of both bars: a fixed height and a line along the bottom edge.
class AppBarFrame : public QWidget {
public:
    // The name is more than a label: TopNav::isSmallBar tells the two bars apart by it.
    AppBarFrame(int height, const char* name) {
        setObjectName(QLatin1String(name));
        setFixedHeight(height);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
        // The line fills the lowest pixel row. The rows of both bars keep a bottom margin of 1 so
        // that no button covers it.
        p.fillRect(QRect(0, height() - 1, width(), 1), appBarLineColor());
    }
};

// The search box of the large bar; it has nothing behind it yet and says so when tapped.
class SearchBox : public QWidget {
public:
    SearchBox() {
        setObjectName(QStringLiteral("topBarSearch"));
        setFixedHeight(33);
        setMinimumWidth(120);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(appBarLineColor(), 1));
        p.setBrush(boxColor());
        // The half pixel inset puts the 1 wide outline on pixel centres, so it stays sharp and
        // inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        p.setPen(getThemeStatus() ? QColor::fromRgba(0xFF868686) : QColor(Qt::white));
        p.setFont(appFont(13));
        // The 40 kept free at the right holds the icon, which is 18 wide and starts 30 from the
        // edge.
        p.drawText(rect().adjusted(14, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Search here..."));
        p.drawPixmap(width() - 30, (height() - 18) / 2, iconPixmap(IconKind::search, ThemeHelper::primaryColor(), 18));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release outside the box does nothing, so a press can be called off by dragging away.
        if (rect().contains(e->position().toPoint()))
            snackbarV2(AlertType::info, QStringLiteral("Can't be used right now"));
    }
};

// The shell is held as a plain pointer: null makes the tap do nothing, and a shell that is given
// must outlive the button. The width is capped at 33; the small bar passes 28 to fit its narrower
// slot.
QAbstractButton* menuButton(ShellHost* shell, int width) {
    auto* b = new AppbarIconButton(
        [shell] {
            if (shell) shell->openDrawer();
        },
        {.icon = IconKind::menu, .radius = 8, .height = 33, .width = std::min(width, 33)});
    b->setObjectName(QStringLiteral("drawerButton"));
    return b;
}

// Follows the bot's connected flag while shown: green when connected, red otherwise.
AppbarIconButton* whatsappIndicator() {
    auto* b = new AppbarIconButton([] { runHook(TopBarHooks::instance().showWhatsappBotStatus); },
                                   {.svgPath = QStringLiteral("assets/svg/whatsapp_icon.svg")});
    b->setObjectName(QStringLiteral("whatsappIndicator"));
    const auto update = [b] {
        b->setBorderColor(
            QColor::fromRgba(WhatsappBot::current()->isConnected() ? palette::kSuccess : palette::kError));
    };
    // Colours the border at once, without waiting a whole interval for the first poll.
    update();
    // The bot door has no signal of its own; its flag is read once a second while the bar lives.
    auto* poll = new QTimer(b);
    poll->setInterval(timing::scaled(1000));
    QObject::connect(poll, &QTimer::timeout, b, update);
    poll->start();
    return b;
}

}  // namespace

QColor appBarLineColor() {
    return getBorderColor(getThemeStatus(), false);
}

// One set of hooks for the whole program, made at the first call. Both bars read it.
TopBarHooks& TopBarHooks::instance() {
    static TopBarHooks hooks;
    return hooks;
}

// ---- buttons --------------------------------------------------------------------------------

AppBarButton::AppBarButton(const QString& label, IconKind icon, BarAction onTap, BarAction onLongPress, QWidget* parent)
    : QAbstractButton(parent),
      m_icon(icon),
      m_onTap(std::move(onTap)),
      m_onLongPress(std::move(onLongPress)),
      m_longPress(new QTimer(this)) {
    // The label is stored as the button's text, which sizeHint and paintEvent read back.
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the button as the pointer enters and leaves, which the hover tint in
    // paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(33);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(timing::scaled(500));
    connect(m_longPress, &QTimer::timeout, this, [this] {
        // With no long press action the flag stays false, so holding the button for long still
        // counts as a tap.
        if (!m_onLongPress) return;
        // Set before the action runs, so the click that follows on release is already known to
        // belong to a long press.
        m_longPressed = true;
        m_onLongPress();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Qt still emits clicked when a held button is released; without this test a long press
        // would run both actions.
        if (m_longPressed) return;
        if (m_onTap) m_onTap();
    });
}

QSize AppBarButton::sizeHint() const {
    // The circle, a gap of 8, the text and 12 of room after it: a text 50 wide gives 103. The 33
    // and the 8 must match paintEvent, and the font must be the same one.
    return {33 + 8 + QFontMetrics(appFont(13)).horizontalAdvance(text()) + 12, 33};
}

// Clears the flag of the previous press and starts the 500 ms count (before scaling). If the timer
// fires before the release, the press has become a long one.
void AppBarButton::mousePressEvent(QMouseEvent* event) {
    m_longPressed = false;
    m_longPress->start();
    QAbstractButton::mousePressEvent(event);
}

void AppBarButton::mouseReleaseEvent(QMouseEvent* event) {
    // Stopped before the base class emits clicked: a tap action that runs for long must not let
    // the timer fire as well.
    m_longPress->stop();
    QAbstractButton::mouseReleaseEvent(event);
}

void AppBarButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor ground = boxColor();
    p.setPen(QPen(appBarLineColor(), 1));
    p.setBrush(ground);
    p.drawRoundedRect(box, 10, 10);
    // The tint is a second pass over the ground, and focus (0.2) wins over hover (0.1). The circle
    // comes after it and so keeps its full colour.
    if (hasFocus() || underMouse()) {
        p.setBrush(withOpacity(ThemeHelper::primaryColor(), hasFocus() ? 0.2 : 0.1));
        p.drawRoundedRect(box, 10, 10);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::primaryColor());
    p.drawEllipse(QRectF(0, 0, 33, 33));
    p.drawPixmap(QPoint(8, 8), iconPixmap(m_icon, Qt::white, 16, devicePixelRatioF()));
    p.setPen(inkColor());
    p.setFont(appFont(13));
    p.drawText(QRect(33 + 8, 0, width() - 41, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// The round, icon-only button of the small bar. The 16 wide icon sits at (32 - 16) / 2 = 8, the
// middle of the circle.
AppBarButtonMobile::AppBarButtonMobile(IconKind icon, BarAction onTap, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

void AppBarButtonMobile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::primaryColor());
    p.drawEllipse(QRectF(0, 0, 32, 32));
    p.drawPixmap(QPoint(8, 8), iconPixmap(m_icon, Qt::white, 16, devicePixelRatioF()));
}

// The size comes from the options and is fixed here; changing the options later would not resize
// the button.
AppbarIconButton::AppbarIconButton(BarAction onTap, AppbarIconOptions options, QWidget* parent)
    : QAbstractButton(parent), m_options(std::move(options)) {
    setFixedSize(m_options.width, m_options.height);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

// From here on the given colour replaces the theme's line colour. The bot indicator calls this at
// every poll.
void AppbarIconButton::setBorderColor(const QColor& color) {
    m_options.borderColor = color;
    update();
}

QColor AppbarIconButton::borderColor() const {
    // With no colour set, the theme's line colour is looked up at each paint instead of being
    // stored.
    return m_options.borderColor.value_or(appBarLineColor());
}

void AppbarIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borderColor(), 1));
    p.setBrush(boxColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_options.radius, m_options.radius);
    // The picture is 23 across and centred: a 33 by 33 button leaves 5 on each side, while the 28
    // wide menu button leaves 2.5 left and right.
    const QRectF inner((width() - 23) / 2.0, (height() - 23) / 2.0, 23, 23);
    // svgPath is given without the resource prefix, which is added here. A path takes precedence
    // over an icon, and with neither the button is an empty box.
    const QString resource = QStringLiteral(":/") + m_options.svgPath;
    if (!m_options.svgPath.isEmpty() && QFile::exists(resource)) {
        QSvgRenderer(resource).render(&p, inner);
    } else if (!m_options.svgPath.isEmpty()) {
        // No bundled picture: a chat glyph in the border's colour tells what the button is.
        p.drawPixmap(inner.topLeft(), iconPixmap(IconKind::chat, borderColor(), 23, devicePixelRatioF()));
    } else if (m_options.icon != IconKind::none) {
        p.drawPixmap(inner.topLeft(), iconPixmap(m_options.icon, inkColor(), 23, devicePixelRatioF()));
    }
}

// ---- the bars --------------------------------------------------------------------------------

QWidget* appBarLargeScreen(QWidget* context, ShellHost* shell) {
    // The bar is returned without a parent; TopNav::rebuild gives it one by adding it to its
    // layout. The widgets made without a parent below get theirs from the rows in the same way.
    auto* bar = new AppBarFrame(55, "appBarLargeScreen");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 12, 1);
    row->setSpacing(8);
    auto* leading = new QWidget;
    leading->setObjectName(QStringLiteral("leadingSlot"));
    // The slot keeps its 50 even when empty, so the search box starts at the same place with or
    // without the menu button.
    leading->setFixedWidth(50);
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(10, 0, 0, 0);
    // The drawer button appears on medium windows only; larger ones leave the slot empty.
    if (ResponsiveWidget::isMediumScreen(context)) leadingRow->addWidget(menuButton(shell, 33));
    row->addWidget(leading);
    // The one item with a stretch, so it takes the width the buttons leave over.
    row->addWidget(new SearchBox, 1);
    // Sets the object name and hands the widget back, so a button can be made, named and added in
    // one expression.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    if (canShowAttendanceQr())
        row->addWidget(named(new AppBarButton(QStringLiteral("Get QR"), IconKind::qrCode,
                                              [] { runHook(TopBarHooks::instance().showAttendanceQr); }),
                             "qrButton"));
    row->addWidget(
        named(new AppBarButton(QStringLiteral("Tables"), IconKind::table, [] { openPage(QStringLiteral("/tables")); }),
              "tablesButton"));
    row->addWidget(
        named(new AppBarButton(repairCaption(), IconKind::wrench, [] { openPage(QStringLiteral("/repairs")); }),
              "repairButton"));
    row->addWidget(named(new AppBarButton(QStringLiteral("Projects"), IconKind::folder,
                                          [] { openPage(QStringLiteral("/project-landing")); }),
                         "projectsButton"));
    row->addWidget(
        named(new AppBarButton(QStringLiteral("Sale"), IconKind::cart, [] { openPage(QStringLiteral("/pos")); }),
              "saleButton"));
    row->addWidget(named(
        new AppBarButton(QStringLiteral("POS"), IconKind::cartCheckout, [] { openPage(QStringLiteral("/pos-v2")); }),
        "posButton"));
    if (SettingsHelper::isCloudWhatsappBotEnabled()) row->addWidget(whatsappIndicator());
    row->addWidget(named(new AppbarIconButton(
                             [shell] {
                                 if (shell) shell->navigateTo(QStringLiteral("/settings"));
                             },
                             {.icon = IconKind::settings}),
                         "settingsButton"));
    row->addWidget(new AccountButtonLarge({.width = 32, .height = 32}, shell));
    return bar;
}

QWidget* appBarSmallScreen(ShellHost* shell) {
    auto* bar = new AppBarFrame(50, "appBarSmallScreen");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 8, 1);
    row->setSpacing(6);
    auto* leading = new QWidget;
    leading->setObjectName(QStringLiteral("leadingSlot"));
    // Exactly the left margin of 2 plus the 28 wide menu button.
    leading->setFixedWidth(30);
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(2, 0, 0, 0);
    leadingRow->addWidget(menuButton(shell, 28));
    row->addWidget(leading);

    // The business logo, redrawn when the settings change; a tap opens the drawer too.
    auto* logo = new QPushButton;
    logo->setObjectName(QStringLiteral("businessLogo"));
    logo->setFlat(true);
    logo->setFixedHeight(40);
    logo->setCursor(Qt::PointingHandCursor);
    const auto drawLogo = [logo] {
        QString path;
        // The path stays empty without a session or a logo in the settings. The null test further
        // down catches the case where no image comes back.
        if (SessionState* s = topBarSession()) path = s->settingsModel.value().logoPath.value_or(QString());
        QImage scaled = SettingsHelper::getBusinessLogo(path).scaledToHeight(40, Qt::SmoothTransformation);
        // Scaling a null image gives a null image, so this one test after the scaling is enough.
        if (scaled.isNull()) {
            // No business logo cached (and no picture file of the fallback ships): the program's own logo.
            QSvgRenderer program(QStringLiteral(":/assets/icons/icon.svg"));
            // The proportions come from the picture: a natural size of 120 by 60 gives 80 by 40.
            // An empty size is taken as square, which also avoids dividing by zero.
            const QSizeF natural = program.defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(program.defaultSize());
            scaled =
                QImage(QSize(qRound(40 * natural.width() / natural.height()), 40), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it is cleared before the logo is drawn over
            // it.
            scaled.fill(Qt::transparent);
            QPainter paint(&scaled);
            program.render(&paint, QRectF(QPointF(0, 0), QSizeF(scaled.size())));
        }
        QPixmap rounded(scaled.size());
        rounded.fill(Qt::transparent);
        QPainter p(&rounded);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rounded.rect()), 6, 6);
        // The corners are cut by clipping, so whatever the image has there stays transparent.
        p.setClipPath(clip);
        p.drawImage(0, 0, scaled);
        // Painting must be finished before the pixmap is copied into the icon.
        p.end();
        logo->setIcon(QIcon(rounded));
        logo->setIconSize(rounded.size());
        // The button follows the logo's width up to 160, so a very wide logo cannot push the other
        // buttons out.
        logo->setFixedWidth(std::min(rounded.width(), 160));
    };
    // Draws once directly, which also covers the case without a session. The subscription below is
    // made only if a session exists at this moment.
    drawLogo();
    if (SessionState* s = topBarSession()) s->settingsModel.subscribe(logo, drawLogo);
    QObject::connect(logo, &QPushButton::clicked, logo, [shell] {
        if (shell) shell->openDrawer();
    });
    row->addWidget(logo);
    row->addStretch(1);

    // Used only while the bar is built, in the order the buttons stand. The names match those of
    // the large bar, so the same action has the same object name in both.
    const auto add = [row](IconKind icon, BarAction tap, const char* name) {
        auto* b = new AppBarButtonMobile(icon, std::move(tap));
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
    };
    if (canShowAttendanceQr())
        add(
            IconKind::qrCode, [] { runHook(TopBarHooks::instance().showAttendanceQr); }, "qrButton");
    add(
        IconKind::table, [] { openPage(QStringLiteral("/tables")); }, "tablesButton");
    add(
        IconKind::folder, [] { openPage(QStringLiteral("/project-landing")); }, "projectsButton");
    add(
        IconKind::wrench, [] { openPage(QStringLiteral("/repairs")); }, "repairButton");
    add(
        IconKind::cartCheckout, [] { openPage(QStringLiteral("/pos-v2")); }, "posButton");
    if (SettingsHelper::isCloudWhatsappBotEnabled()) row->addWidget(whatsappIndicator());
    row->addWidget(new AccountButtonMobile(shell));
    return bar;
}

// The context is measured for the width class here; medium windows also get the large bar, which
// then adds its menu button.
QWidget* topNav(QWidget* context, ShellHost* shell) {
    return ResponsiveWidget::isSmallScreen(context) ? appBarSmallScreen(shell) : appBarLargeScreen(context, shell);
}

// ---- the switching bar -----------------------------------------------------------------------

TopNav::TopNav(ShellHost* shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("topNav"));
    // ToastOverlay::relayout looks for this property and starts its stack below the widget. It
    // sits on TopNav and not on the inner bar, so it survives a rebuild.
    setProperty(kToastsStayBelow, true);
    auto* column = new QHBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
}

bool TopNav::isSmallBar() const {
    return m_bar && m_bar->objectName() == QLatin1String("appBarSmallScreen");
}

// Called at every resize of the window, so it returns early unless the kind of bar changes. The
// first call finds no bar and always builds one.
void TopNav::rebuild() {
    const int cls = static_cast<int>(ResponsiveWidget::classOf(window()->width()));
    // Large and extra large share one bar; small and medium each have their own.
    const int shown = std::min(cls, static_cast<int>(ResponsiveWidget::classOf(ResponsiveWidget::largeFrom)));
    // An extra large window is capped to large, so growing from large to extra large keeps the bar
    // on show. Going from medium to large does rebuild, because the menu button has to go.
    if (shown == m_class && m_bar) return;
    m_class = shown;
    if (m_bar) {
        layout()->removeWidget(m_bar);
        // deleteLater leaves the old bar alive until the event loop runs again, so it is hidden to
        // keep it from showing beside the new one.
        m_bar->hide();
        m_bar->deleteLater();
    }
    m_bar = topNav(this, m_shell);
    layout()->addWidget(m_bar);
    // Takes over the fixed height of the new bar, 50 for the small one and 55 for the large one.
    setFixedHeight(m_bar->height());
}

bool TopNav::event(QEvent* event) {
    // No bar exists until one of these events arrives. ParentChange is sent only to the widget
    // that was moved itself, so Show is needed to notice a new window after an ancestor was moved.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
        if (m_watched != window()) {
            // The filter moves along with the widget, so a window it has left no longer reports to
            // it.
            if (m_watched) m_watched->removeEventFilter(this);
            m_watched = window();
            m_watched->installEventFilter(this);
        }
        rebuild();
    }
    return QWidget::event(event);
}

bool TopNav::eventFilter(QObject* watched, QEvent* event) {
    // The window is watched and not this widget, because the width class is measured on the
    // window's width.
    if (watched == m_watched && event->type() == QEvent::Resize) rebuild();
    return QWidget::eventFilter(watched, event);
}

// The object name also goes into the style sheet, so it must be a valid selector name. The
// selector keeps the border off the labels inside, which a bare border rule would reach too.
InactiveSearchBox::InactiveSearchBox(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(36);
    setMinimumWidth(90);
    setMaximumWidth(260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("#%1{border:1px solid %2;border-radius:8px;}")
                      .arg(objectName, ThemeHelper::getCommenBorderColor().name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(new CustomText(QStringLiteral("Search here..."), {.size = 12, .color = QColor(Qt::gray)}), 1);
    auto* icon = new QLabel(this);
    icon->setPixmap(iconPixmap(IconKind::search, QColor(Qt::gray), 16, devicePixelRatioF()));
    row->addWidget(icon);
}

void InactiveSearchBox::mouseReleaseEvent(QMouseEvent* event) {
    // As in SearchBox, only a release inside the box counts as a tap.
    if (rect().contains(event->position().toPoint()))
        snackbarV2(AlertType::info, QStringLiteral("Can't be used right now"));
}

}  // namespace kemora
