/*
 * Shows either a screen or an "Access Denied" page, depending on what the current session says
 * about a list of permissions. The gate keeps both pages in one stacked layout; decide() asks
 * isGranted(), fills and refreshes the denied page when access is refused, and then switches the
 * stack. It runs once at construction and again when the session's user or selected location
 * changes. gateByEditMode() puts such a gate into a page and replaces it when a flag changes. The
 * desktop notice at the end makes no permission check and shares just the small text and bar
 * helpers with the gate.
 */
#include "app/widgets/permission_checker_view.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/rx.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kemora {

namespace {

// May be null, so callers test the result; isGranted() treats a missing session as a refusal.
SessionState* permissionSession() {
    return SessionState::current();
}

QLabel* deniedText(const QString& t, double size, int weight = 400, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(t);
    label->setFont(appFont(size, weight));
    label->setWordWrap(true);
    label->setAlignment(align);
    // Lets the reader mark and copy the text, the admin's contact number included.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A top bar: a back arrow when asked for.
QWidget* topBar(bool backButton) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    // Without the button the bar still takes its 56 pixels, so what stands below starts at the
    // same height either way.
    if (backButton) {
        auto* back = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                       .onTap = [] { navigatorBack(); },
                                       .icon = IconKind::chevronLeft,
                                       .iconsize = 22});
        back->setObjectName(QStringLiteral("back"));
        row->addWidget(back);
    }
    row->addStretch(1);
    return bar;
}

QWidget* deniedDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: rgba(128,128,128,60);"));
    return line;
}

// A thin line in the primary colour with the round logo badge on the middle of its lower edge.
class LogoRule : public QWidget {
public:
    // The badge reaches from y 8 to 52, plus half the pen's width, so a height of 60 holds it
    // without clipping.
    LogoRule() {
        setFixedHeight(60);
        setMaximumWidth(1000);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        p.fillRect(QRectF(0, 8, width(), 1.5), primary);
        // Centred on the width and hanging from the line: at a width of 1000 it runs from x 478 to
        // 522, with its top on the line's upper edge at y 8.
        const QRectF badge(width() / 2.0 - 22, 8 - 0, 44, 44);
        p.setPen(QPen(primary, 1.5));
        p.setBrush(dialogBackground());
        p.drawEllipse(badge);
        // The logo gets a 28 pixel square (44 less 8 on each side). If the resource can't be
        // loaded, a check mark is drawn in a 22 pixel square instead, which is why that inset is
        // 11 and the pixmap is asked for at 22.
        QSvgRenderer logo(QStringLiteral(":/assets/logos/logo_icon.svg"));
        if (logo.isValid())
            logo.render(&p, badge.adjusted(8, 8, -8, -8));
        else
            p.drawPixmap(badge.adjusted(11, 11, -11, -11).topLeft(),
                         iconPixmap(IconKind::check, primary, 22, devicePixelRatioF()));
    }
};

}  // namespace

// Trimming serves the test alone: a number of nothing but blanks counts as missing, while any
// other number is inserted as it was given. The tail starts with a blank, so both forms join
// without further spacing.
QString PermissionCheckerView::contactLine(const QString& contactNo) {
    const QString tail = QStringLiteral(" for assistance and request the necessary permissions for the section.");
    if (contactNo.trimmed().isEmpty()) return QStringLiteral("Reach out to your admin") + tail;
    return QStringLiteral("Reach out to your admin @") + contactNo + tail;
}

// The child must not be null, as it goes into the stack untested. The stack reparents both pages
// to this widget, which then owns them.
PermissionCheckerView::PermissionCheckerView(QStringList permissions, QWidget* child, bool showBackButton,
                                             QWidget* parent)
    : QWidget(parent),
      m_permissions(std::move(permissions)),
      m_child(child),
      m_denied(new QWidget),
      m_showBackButton(showBackButton),
      m_stack(new QStackedLayout(this)) {
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_child);
    // The denial page's contents are made the first time it is shown: nearly every gate grants, and
    // making them (a picture, three expanding tiles, a scroll area) was a tenth of opening a screen.
    m_denied->setObjectName(QStringLiteral("accessDenied"));
    m_stack->addWidget(m_denied);

    // Both subscriptions are tied to this widget. Without a session there is nothing to subscribe
    // to, and the call below shows the denied page.
    if (SessionState* s = permissionSession()) {
        s->user.subscribe(this, [this] { decide(); });
        s->selectedLocation.subscribe(this, [this] { decide(); });
    }
    // Comes after both addWidget() calls, because the stack can switch only to a widget it already
    // holds.
    decide();
}

// Must run once at most, since m_denied can take just one layout. decide() ensures this by testing
// m_contact, which is set in here.
void PermissionCheckerView::buildDeniedPage() {
    auto* page = new QVBoxLayout(m_denied);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(topBar(m_showBackButton));
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    // An empty spacer whose height decide() sets. It is looked up by this object name, so both
    // places must use the same one.
    auto* gap = new QWidget;
    gap->setObjectName(QStringLiteral("topGap"));
    column->addWidget(gap);
    auto* picture = new EmptyDataWidget(QStringLiteral("assets/svg/access_denid.svg"));
    picture->setFixedSize(200, 200);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* heading = deniedText(QStringLiteral("Access Denied"), 24, 600, Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("heading"));
    column->addWidget(heading);
    auto* line =
        deniedText(QStringLiteral("Access denied is a concise heading that succinctly."), 14, 400, Qt::AlignCenter);
    // Room for two lines of text and 2 spare pixels: with a line spacing of 19 the limit is 40.
    // Longer wrapped text would be cut off.
    line->setMaximumHeight(QFontMetrics(line->font()).lineSpacing() * 2 + 2);
    column->addWidget(line);

    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("helpCard"));
    card->setMaximumWidth(1000);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 10, 0, 10);
    cardColumn->setSpacing(0);
    cardColumn->addWidget(new CustomExpansionTile(
        QStringLiteral("Why am i seeing this message?"),
        {deniedText(QStringLiteral("This happens because you don’t have permission to access this page. The admin has "
                                   "restricted access to this section."),
                    13)}));
    cardColumn->addWidget(deniedDivider());
    cardColumn->addWidget(new CustomExpansionTile(
        QStringLiteral("How can this issue be resolved?"),
        {deniedText(QStringLiteral("The admin needs to update your role permissions. To fix this:"), 13),
         deniedText(QStringLiteral("1. Go to Dashboard > Users > Roles> Edit"), 13),
         deniedText(
             QStringLiteral("2. Toggle the permission for (e.g., enable \"View All Sales\" for accessing the sales "
                            "view window)."),
             13),
         deniedText(QStringLiteral("3. Save the changes."), 13)}));
    cardColumn->addWidget(deniedDivider());
    // Starts with the wording for no contact number; decide() puts in the current one right after
    // the page is built. Once set, this pointer also marks the page as built.
    m_contact = deniedText(contactLine({}), 13);
    m_contact->setObjectName(QStringLiteral("contactLine"));
    cardColumn->addWidget(
        new CustomExpansionTile(QStringLiteral("What should i do if the issue persists?"), {m_contact}));
    // The card and the rule under it take the width up to 1000, centred.
    auto centred = [column](QWidget* w) {
        w->setSizePolicy(QSizePolicy::Expanding, w->sizePolicy().verticalPolicy());
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(w, 1000);
        row->addStretch(1);
        column->addLayout(row);
    };
    centred(card);
    centred(new LogoRule);
    column->addSpacing(100);
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);
}

// An empty permission list is passed on as it is; what it means is settled by the session.
bool PermissionCheckerView::isGranted() const {
    SessionState* s = permissionSession();
    return s && s->handlePermissionCheck(m_permissions);
}

// The denied page is brought up to date before the switch, so it doesn't appear with the contact
// of an earlier location. When access is granted, a page built earlier is kept for the next
// refusal.
void PermissionCheckerView::decide() {
    const bool granted = isGranted();
    if (!granted) {
        if (!m_contact) buildDeniedPage();
        SessionState* s = permissionSession();
        // A location without a contact number gives an empty text here, and contactLine() then
        // leaves out the "@" part.
        m_contact->setText(contactLine(s ? s->selectedLocation.value().contactNo.value_or(QString()) : QString()));
        // A tenth of the window's height, so 800 gives 80. It is measured when decide() runs and
        // doesn't follow later resizing. While the gate has no parent, window() is the gate itself
        // and its own height counts.
        if (auto* gap = m_denied->findChild<QWidget*>(QStringLiteral("topGap")))
            gap->setFixedHeight(qMax(0, (window() ? window()->height() : 768) / 10));
    }
    m_stack->setCurrentWidget(granted ? m_child : m_denied);
}

// The page must not have a layout yet. The flag is captured by reference and read at each rebuild,
// so it has to live as long as the subscription. The two functions are kept by value and called
// for each build; screen() must therefore return a new widget every time, and input held in the
// old screen is not carried over.
void gateByEditMode(QWidget* page, const Rx<bool>& isEdit, std::function<QStringList(bool)> permissions,
                    std::function<QWidget*()> screen) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto build = [&isEdit, layout, permissions = std::move(permissions), screen = std::move(screen)] {
        // The old gate has to leave the column first, or the new one would be added beneath it.
        deleteLayoutRowsLater(layout);
        layout->addWidget(new PermissionCheckerView(permissions(isEdit.value()), screen(), true));
    };
    isEdit.subscribe(page, build);
    build();
}

SwitchToDesktopModView::SwitchToDesktopModView(bool hideAppBar, QWidget* parent, std::function<void()> withoutPageBelow)
    : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    if (!hideAppBar) page->addWidget(topBar(true));
    page->addStretch(1);
    page->addWidget(illustrationWidget(QStringLiteral("assets/svg/swith_desktop.svg"), 180, 180), 0, Qt::AlignHCenter);
    page->addSpacing(16);
    page->addWidget(deniedText(QStringLiteral("Switch Desktop for Full Functionality"), 20, 600, Qt::AlignCenter));
    page->addWidget(deniedText(QStringLiteral("Desktop Delivers Full Functionality"), 14, 400, Qt::AlignCenter));
    page->addSpacing(16);
    // Whether a page lies below is worked out at the click, not when the notice is made. An open
    // dialog counts as something to close even at depth 1. With depth 1 and no dialog, or with no
    // navigator, the owner's function runs if there is one; otherwise navigatorBack() is called.
    const auto leave = [withoutPageBelow = std::move(withoutPageBelow)] {
        Navigator* nav = Navigator::instance();
        const bool pageBelow = nav && (nav->isDialogOnTop() || nav->depth() > 1);
        if (!pageBelow && withoutPageBelow)
            withoutPageBelow();
        else
            navigatorBack();
    };
    auto* back = new IconButtonTo(ThemeHelper::primaryColor(), Qt::white, std::nullopt, leave,
                                  {.title = QStringLiteral("Back"), .size = 14, .showBorder = true});
    back->setObjectName(QStringLiteral("back"));
    back->setFixedWidth(100);
    page->addWidget(back, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

}  // namespace kemora
