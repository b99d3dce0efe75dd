/*
 * Shows the saved sessions as tappable rows in one card and passes each action to the
 * AuthController by row index. The page picks a large or a small layout by size, and both build
 * their card with the same function. A change of the session list or of the loading state replaces
 * the whole card, which keeps the indexes held by the rows in step with the list. The rename
 * dialog works on the same indexes and edits the name through a text controller that the
 * AuthController owns.
 */
#include "app/modules/shell/auth/views/saved_sessions_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::auth {

// Three sessions give 450 whatever the window. Four in a window 800 high give 600, and in one 500
// high 375, so the share can also be less than the fixed height. The cast drops the fraction.
int sessionCardHeight(int sessionCount, int windowHeight) {
    return sessionCount > 3 ? static_cast<int>(windowHeight * 0.75) : 450;
}

namespace {

// A person outline: head and shoulders.
QPixmap userGlyph(const QColor& color, int size) {
    // Twice the pixels with a device pixel ratio of 2 keeps the outline sharp on dense screens,
    // while the drawing below still counts in logical units: size 22 makes a 44 by 44 pixmap
    // painted as 22 by 22.
    QPixmap pm(size * 2, size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.8));
    p.drawEllipse(QRectF(size * 0.32, size * 0.08, size * 0.36, size * 0.36));
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. That half is the shoulders; the lower one would end at 1.32 times the size, below
    // the pixmap.
    p.drawArc(QRectF(size * 0.12, size * 0.52, size * 0.76, size * 0.8), 0, 180 * 16);
    return pm;
}

QWidget* badge(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("badge"));
    label->setFont(appFont(10, 600));
    // The colour is chosen by the displayed text itself, so rewording "Expired" where the text
    // comes from needs the same change here.
    const QString color =
        text == QLatin1String("Expired") ? QStringLiteral("#E5484D") : ThemeHelper::primaryColor().name();
    label->setStyleSheet(
        QStringLiteral("QLabel{color:white;background:%1;border-radius:6px;padding:1px 7px;}").arg(color));
    // Keeps the pill as wide as its text; in the small layout's column it would otherwise stretch
    // over the row.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

// Builds one row from the session at `index`, which must be in range. The reference to the session
// serves only while building; the tap handlers keep the index and look the session up again
// through the controller, so a row is valid only as long as the list keeps its order.
QWidget* sessionRow(AuthController* c, int index, bool small) {
    const SessionModel& s = c->sessions.at(index);
    auto* row = new TapFrame([c, index] { c->sessionLoginHandler(index); });
    row->setObjectName(QStringLiteral("sessionRow"));
    row->setFrameShape(QFrame::NoFrame);
    // The name selector limits the border to the row; a bare declaration would also draw it under
    // the labels inside.
    row->setStyleSheet(QStringLiteral("#sessionRow{border-bottom:1px solid rgba(128,128,128,0.25);}"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 10, 8, 10);
    layout->setSpacing(12);
    auto* avatar = new QLabel;
    avatar->setFixedSize(40, 40);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(userGlyph(ThemeHelper::primaryColor(), 22));
    // A radius of 20 is half the fixed 40, which makes a circle. HexArgb is needed because the
    // default colour name leaves out the alpha, and the tint would turn solid.
    avatar->setStyleSheet(QStringLiteral("QLabel{border-radius:20px;background:%1;}")
                              .arg(withOpacity(ThemeHelper::primaryColor(), 0.15).name(QColor::HexArgb)));
    layout->addWidget(avatar);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QHBoxLayout;
    auto* accountName = new QLabel(s.sessionName.value_or(QString()));
    accountName->setObjectName(QStringLiteral("sessionTitle"));
    accountName->setFont(appFont(14, 600));
    title->addWidget(accountName);
    const QString badgeText = AuthController::getUserTypeName(s.userType);
    auto* name = new QLabel(s.name.value_or(QString()));
    name->setObjectName(QStringLiteral("sessionSubtitle"));
    name->setFont(appFont(12));
    // With room to spare the badge stands beside the account name; on a small screen it gets its
    // own line under the subtitle, so that it takes no width from the name.
    if (!small) title->addWidget(badge(badgeText));
    title->addStretch();
    texts->addLayout(title);
    texts->addWidget(name);
    if (small) texts->addWidget(badge(badgeText));
    layout->addLayout(texts, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(iconPixmap(IconKind::arrowRight, inkColor(), 16));
    layout->addWidget(arrow);
    auto* more = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap = [c, index, small] { openRenameDialog(c, index, small); },
                                   .icon = IconKind::more,
                                   .iconsize = 18});
    more->setObjectName(QStringLiteral("sessionMenu"));
    more->setAccessibleName(QStringLiteral("More"));
    layout->addWidget(more);
    return row;
}

// Logo, divider, the rows and "Add Account", in a white rounded card.
QWidget* sessionCard(AuthController* c, bool small) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("sessionCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#sessionCard{background:%1;border-radius:14px;}")
            .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name()));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 18, 0, 0);
    layout->setSpacing(0);
    auto* logo = new QHBoxLayout;
    logo->addStretch();
    logo->addWidget(new SvgPicture(QStringLiteral("assets/icons/icon.svg"), {40, 40}));
    logo->addWidget(authText(QStringLiteral("Kemora"), 22, 700, Qt::AlignVCenter));
    logo->addStretch();
    layout->addLayout(logo);
    layout->addSpacing(14);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color:rgba(128,128,128,0.3);"));
    layout->addWidget(divider);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* rows = pane.column;
    scroll->setObjectName(QStringLiteral("sessionList"));
    // Clears the scroll area and the content widget in its viewport, so that the card's own colour
    // shows behind the rows.
    scroll->setStyleSheet(QStringLiteral("QScrollArea,QScrollArea>QWidget>QWidget{background:transparent;}"));
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < c->sessions.size(); ++i) rows->addWidget(sessionRow(c, i, small));
    // Takes up the spare height, so a few rows stay at the top instead of spreading over the card.
    rows->addStretch();
    scroll->setWidget(list);
    // The list alone has a stretch factor: it gets the height left by the logo and the button,
    // which stay in place while the rows scroll.
    layout->addWidget(scroll, 1);
    IconButtonOptions add{.bgColor = ThemeHelper::primaryColor(),
                          .titleColor = QColor(Qt::white),
                          .iconColor = QColor(Qt::white),
                          .onTap = [c, card] { c->handleAddAccount(ResponsiveWidget::isSmallScreen(card)); },
                          .title = QStringLiteral("Add Account"),
                          .size = 14,
                          .titleWeight = 500,
                          .icon = IconKind::add,
                          .gap = 8,
                          .radius = 0,
                          .verticalPadding = 14};
    // The second tap action exists only in the large layout; in the small one it stays unset.
    if (!small) add.onTap2 = [c] { c->eneableTestMode(); };
    auto* addButton = new IconButtonV2(add);
    addButton->setObjectName(QStringLiteral("addAccountButton"));
    addButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(addButton);
    return card;
}

// Colours a page through its palette; the auto-fill flag is what makes a plain widget paint its
// Window role. The primary colour is laid on more strongly in the dark theme, 0.2 against 0.08.
void tint(QWidget* page) {
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, withOpacity(ThemeHelper::primaryColor(), getThemeStatus() ? 0.08 : 0.2));
    page->setPalette(pal);
}

}  // namespace

UsersSessionView::UsersSessionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UsersSessionView"));
    AuthController* c = ensureAuthController();
    showBySize(
        this, [c] { return new UsersSessionLargeScreenView(c); }, [c] { return new UsersSessionSmallScreenView(c); });
    // Attached to the page and not to a card, because the cards are replaced whenever isLoading
    // changes.
    new LoadingOverlay(c->isLoading, this);
}

UsersSessionLargeScreenView::UsersSessionLargeScreenView(AuthController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("UsersSessionLargeScreenView"));
    tint(this);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    c->sessions.subscribe(this, [this] { rebuild(); });
    c->isLoading.subscribe(this, [this] { rebuild(); });
    // Builds the first card at once, without waiting for a change of either value.
    rebuild();
}

// Replaces the card instead of patching it: after row 0 of three is removed, the old row 1 must
// answer to index 0. The change may come from a tap inside the old card, so a plain delete here
// could destroy a button whose handler is still running. On the first call there is no old card
// and m_card is null.
void UsersSessionLargeScreenView::rebuild() {
    retireFromLayout(layout(), m_card);
    m_card = sessionCard(m_c, false);
    m_card->setFixedSize(450, sessionCardHeight(static_cast<int>(m_c->sessions.size()), window()->height()));
    layout()->addWidget(m_card);
}

void UsersSessionLargeScreenView::resizeEvent(QResizeEvent* event) {
    // The 75 % share follows the window, so with five sessions a shrink from 1000 to 800 takes the
    // card from 750 to 600 without a rebuild. The check covers a resize before the first card
    // exists.
    if (m_card) m_card->setFixedHeight(sessionCardHeight(static_cast<int>(m_c->sessions.size()), window()->height()));
    QWidget::resizeEvent(event);
}

UsersSessionSmallScreenView::UsersSessionSmallScreenView(AuthController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("UsersSessionSmallScreenView"));
    tint(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    // Centred by stretches, not by alignment: an aligned card would take only its content's narrow
    // width; this way it is as wide as the page allows, at most 450, and never holds the window wide.
    m_row = new QHBoxLayout;
    m_row->addStretch(0);
    m_row->addStretch(0);
    layout->addLayout(m_row, 1);
    c->sessions.subscribe(this, [this] { rebuild(); });
    c->isLoading.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void UsersSessionSmallScreenView::rebuild() {
    retireFromLayout(m_row, m_card);
    m_card = sessionCard(m_c, true);
    m_card->setMaximumWidth(450);
    m_card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Index 1 lies between the two stretches, which must both stay in the row when the old card
    // leaves. With the only stretch factor the card takes the width first: a page 400 wide leaves
    // it 370 after the margins, one 600 wide stops it at 450.
    m_row->insertWidget(1, m_card, 1);
}

void openRenameDialog(AuthController* c, int index, bool small) {
    if (index < 0 || index >= c->sessions.size()) return;
    // Set before the dialog opens, since its field is bound to this controller and so starts with
    // the present name; a session without one starts empty.
    c->sessionNameController.setText(c->sessions.at(index).sessionName.value_or(QString()));
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Measured once on opening, so the card's width does not follow a later resize of the window.
    const int windowWidth = nav->host()->window()->width();
    auto dialog = nav->showDialog([c, index, small, windowWidth] {
        QVBoxLayout* layout = nullptr;
        // A small window 400 wide gives 360. In the large layout a third of the window counts only
        // above 1080: 1200 gives 400, while 900 would give 300 and is raised to 360.
        const int width = small ? static_cast<int>(windowWidth * 0.9) : qMax(360, windowWidth / 3);
        QWidget* card = dialogCard(width, &layout);
        card->setObjectName(QStringLiteral("renameDialog"));
        auto* field = new CustomInputFormField({.controller = &c->sessionNameController, .required = false});
        field->setObjectName(QStringLiteral("accountNameField"));
        layout->addWidget(new FormChildWithTitle(QStringLiteral("Account name"), field));
        auto* row = new QHBoxLayout;
        auto* remove = new IconButtonV2({.bgColor = QColor::fromRgba(palette::kAccent),
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = [c, index] { c->sessionDeleteHandler(index); },
                                         .title = QStringLiteral("Remove"),
                                         .icon = IconKind::remove,
                                         .gap = 6,
                                         .verticalPadding = 10});
        remove->setObjectName(QStringLiteral("removeSession"));
        auto* save = new SaveButton(QStringLiteral("Save"), [c, index] { c->sessionNameEditingHandler(index); },
                                    {.height = 40, .expand = true});
        save->setObjectName(QStringLiteral("saveSession"));
        // Matches the expanding Save button, so that the two share the row's width.
        remove->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(remove);
        row->addWidget(save);
        layout->addLayout(row);
        return card;
    });
    Q_UNUSED(dialog);
}

}  // namespace kemora::auth
