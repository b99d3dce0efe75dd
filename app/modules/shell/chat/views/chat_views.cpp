/*
 * Builds the sample chat screens from fixed content: a page that offers a wide and a narrow
 * layout, plus a conversation page and a profile page that are pushed on the navigator. Each
 * constructor builds its whole widget tree at once and takes its colours from the theme at that
 * moment; CvTwoLayers instead reads them at each paint. The cv helpers supply the pieces the
 * layouts share, such as scroll areas, messages and contact rows. The conversation page is reached
 * through the hook set at route registration, and its menu leads on to the profile.
 */
#include "app/modules/shell/chat/views/chat_views.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/chat/controllers/chat_controller.h"
#include "app/modules/shell/kit/widgets/chat_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::chat {

using shell_kit::ChatList;
using shell_kit::makeReplyBar;
using shell_kit::makeSquareBackButton;
using shell_kit::ReplyCaht;
using shell_kit::sampleAvatar;
using shell_kit::SampleContact;
using shell_kit::SendCaht;
using shell_kit::StatusSectionWidget;

namespace {

// True stands for the light theme; the light or dark choices in this file branch on this.
bool cvLight() {
    return getThemeStatus();
}
QColor cvInk() {
    return cvLight() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}
// Both branches must be a QColor for the conditional to compile, hence the explicit QColor around
// white.
QColor cvSurface() {
    return cvLight() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

// Puts content in a scroll area that paints no background of its own. Viewport and content would
// each fill themselves with the palette colour and hide the tinted panel or rounded sheet behind,
// so the filling is turned off on both.
QScrollArea* cvScrolling(QWidget* content, QWidget* parent) {
    QScrollArea* scroll = plainScroll(content, parent);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

// One sent message followed by one reply, whose text is the only part that differs between
// callers. The closing stretch keeps both at the top when the view is taller than they are.
QWidget* cvConversation(const QString& reply, QWidget* parent) {
    auto* inner = new QWidget(parent);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(10);
    column->addWidget(new SendCaht(inner));
    column->addWidget(new ReplyCaht(reply, inner));
    column->addStretch();
    return inner;
}

// The contact rows "Email", "Phone No" and "Address", each with a round icon.
QWidget* cvContactRows(QWidget* parent) {
    // The parent may be null: the profile page passes none, and CvTwoLayers adopts the box
    // afterwards.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(14);
    const QList<std::tuple<IconKind, QString, QString>> rows{{IconKind::mail, "Email", SampleContact::email()},
                                                             {IconKind::phone, "Phone No", SampleContact::phone()},
                                                             {IconKind::location, "Address", SampleContact::address()}};
    for (const auto& [icon, title, value] : rows) {
        auto* row = new QHBoxLayout;
        // The circle is decoration only, so the button is disabled. In the light theme its fill
        // has alpha 26 of 255, about a tenth of full strength.
        auto* circle = new RoundedIconButton(
            icon,
            {.iconColor = ThemeHelper::primaryColor(),
             .circleColor = cvLight() ? QColor(124, 94, 233, 26) : ThemeHelper::getDarkThemeColor(3),
             .disabled = true},
            box);
        row->addWidget(circle);
        auto* texts = new QVBoxLayout;
        texts->addWidget(inkLabel(title, 12, Qt::gray, 400, box));
        texts->addWidget(inkLabel(value, 13, cvInk(), 500, box));
        // Stretch 1 gives the texts all the width the circle leaves.
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    // Takes up the spare height, so the rows stay together at the top instead of spreading out.
    column->addStretch();
    return box;
}

// The contact-information panel: "Contact info", the avatar with the name and e-mail, the rows.
QWidget* cvContactInfo(QWidget* parent) {
    auto* panel = filledArea(cvSurface(), parent, QStringLiteral("chatContactInfo"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addWidget(inkLabel(QStringLiteral("Contact info"), 16, cvInk(), 600, panel));
    auto* pic = new QLabel(panel);
    pic->setPixmap(sampleAvatar(54, panel->devicePixelRatioF()));
    column->addWidget(pic, 0, Qt::AlignHCenter);
    column->addWidget(inkLabel(SampleContact::name(), 15, cvInk(), 600, panel), 0, Qt::AlignHCenter);
    column->addWidget(inkLabel(SampleContact::email(), 12, Qt::gray, 400, panel), 0, Qt::AlignHCenter);
    // The rows get the remaining height, which keeps the title, avatar and name packed at the top.
    column->addWidget(cvContactRows(panel), 1);
    return panel;
}

// The small layouts' two layers: the primary-coloured upper half and the rounded sheet over it.
class CvTwoLayers : public QWidget {
public:
    // Takes ownership of both widgets by becoming their parent, so callers may create them without
    // one. Neither may be null, as resizeEvent uses them unchecked. They sit in no layout: their
    // size hints do not reach this widget, and only resizeEvent places them. Adopting them here,
    // before this widget is first shown, lets them appear together with it.
    CvTwoLayers(QWidget* top, QWidget* sheet, QWidget* parent) : QWidget(parent), m_top(top), m_sheet(sheet) {
        top->setParent(this);
        sheet->setParent(this);
    }

protected:
    // Paints back to front: page colour, primary half, circles, then the sheet, which must come
    // last to cover what lies under it. At a height of 800 the primary colour fills 0 to 400 and
    // the sheet runs from 200 to 846. The primary colour reaches below the sheet's top edge so
    // that it, not the page colour, shows in the cut-off upper corners.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), cvLight() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(1));
        p.fillRect(QRect(0, 0, width(), height() / 2), ThemeHelper::primaryColor());
        // The background elements over the primary half.
        p.setPen(QPen(QColor(255, 255, 255, 30), 2));
        // The centres run from 15% of the width to its right edge (0.15 + 5 * 0.17 = 1.0), where
        // the last circle is half cut off, and alternate between 30 and 90 from the top. No brush
        // is set yet, so only outlines appear.
        for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(width() * (0.15 + i * 0.17), 30 + (i % 2) * 60), 18, 18);
        // Without this the sheet would get the circles' translucent outline.
        p.setPen(Qt::NoPen);
        p.setBrush(cvSurface());
        // The extra 46 equals the corner radius and pushes the lower corners below the widget, so
        // the sheet meets the bottom edge with straight sides.
        const QRectF sheet(0, height() * 0.25, width(), height() * 0.75 + 46);
        p.drawRoundedRect(sheet, 46, 46);
    }
    // The quarter used here must match the sheet's top in paintEvent, or the content drifts off
    // the painted sheet. At a height of 800 the top widget gets 0 to 200 and the sheet's content
    // 220 to 800; the gap of 20 keeps that content below the sheet's edge.
    void resizeEvent(QResizeEvent*) override {
        m_top->setGeometry(0, 0, width(), height() / 4);
        m_sheet->setGeometry(0, int(height() * 0.25) + 20, width(), height() - int(height() * 0.25) - 20);
    }

private:
    // Both are children of this widget and are deleted with it; the pointers serve only to place
    // them.
    QWidget* m_top;
    QWidget* m_sheet;
};

}  // namespace

ChatView::ChatView(QWidget* parent) : QWidget(parent) {
    // Relies on the route's bind having registered the controller. The result is not kept, because
    // the screens read nothing from it.
    Registry::instance().find<ChatController>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builders are passed instead of finished widgets, which leaves creating a layout to
    // ResponsiveWidget.
    layout->addWidget(new ResponsiveWidget([] { return new ChatLargeScreenViewView; }, nullptr,
                                           [] { return new ChatSmallScreenViewView; }, this));
}

ChatLargeScreenViewView::ChatLargeScreenViewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatLarge"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    auto* left = filledArea(cvSurface(), this, QStringLiteral("chatUsersPanel"));
    auto* leftColumn = new QVBoxLayout(left);
    // No side margins here, so the status row and the chat list can use the full panel width; the
    // heading and the search field bring their own margins of 20.
    leftColumn->setContentsMargins(0, 14, 0, 0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(20, 0, 20, 0);
    head->addWidget(makeSquareBackButton(false, left));
    head->addWidget(inkLabel(QStringLiteral("Active Users"), 16, cvInk(), 600, left), 1);
    leftColumn->addLayout(head);
    leftColumn->addWidget(new StatusSectionWidget(false, left));
    auto* search =
        new CustomInputFormField({.hintText = QStringLiteral("Search..."), .prefixIcon = IconKind::search}, left);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(20, 0, 20, 0);
    searchRow->addWidget(search);
    leftColumn->addLayout(searchRow);
    auto* all = inkLabel(QStringLiteral("All Chats"), 14, cvInk(), 600, left);
    all->setContentsMargins(20, 8, 0, 4);
    leftColumn->addWidget(all);
    // Only the list stretches, so it scrolls while the heading, status row and search field stay
    // in place.
    leftColumn->addWidget(cvScrolling(new ChatList(false), left), 1);
    row->addWidget(left, 2);

    auto* right = new QWidget(this);  // corners of radius 4
    right->setObjectName(QStringLiteral("chatConversationPanel"));
    right->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector limits the rule to this widget; a bare declaration would also reach its
    // children and give them the background and radius. HexArgb writes the colour with its alpha.
    right->setStyleSheet(QStringLiteral("#chatConversationPanel { background: %1; border-radius: 4px; }")
                             .arg(cvSurface().name(QColor::HexArgb)));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    // The header: the primary colour with the panel's rounded upper corners.
    auto* header = new QWidget(right);
    header->setObjectName(QStringLiteral("chatHeader"));
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(QStringLiteral("#chatHeader { background: %1; border-top-left-radius: 4px; "
                                         "border-top-right-radius: 4px; }")
                              .arg(ThemeHelper::primaryColor().name()));
    header->setFixedHeight(80);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    auto* pic = new QLabel(header);
    pic->setPixmap(sampleAvatar(54, devicePixelRatioF()));
    headerRow->addWidget(pic);
    auto* names = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;  // the contact's name and its verify badge
    nameRow->setSpacing(6);
    nameRow->addWidget(inkLabel(SampleContact::name(), 15, Qt::white, 600, header));
    auto* verified = new QLabel(header);
    verified->setObjectName(QStringLiteral("chatVerified"));
    verified->setPixmap(iconPixmap(IconKind::check, Qt::white, 16, verified->devicePixelRatioF()));
    nameRow->addWidget(verified);
    nameRow->addStretch(1);
    names->addLayout(nameRow);
    names->addWidget(inkLabel(QStringLiteral("online"), 11, Qt::white, 400, header));
    headerRow->addLayout(names, 1);
    auto* more = new QLabel(header);  // the "more" mark: no action on this sample page
    more->setObjectName(QStringLiteral("chatMore"));
    more->setPixmap(iconPixmap(IconKind::more, Qt::white, 22, more->devicePixelRatioF()));
    headerRow->addWidget(more);
    rightColumn->addWidget(header);
    QColor tint = ThemeHelper::primaryColor();
    // The light theme shows the primary colour at a fifth of its strength behind the messages; the
    // dark theme uses the same shade as cvSurface.
    tint.setAlphaF(0.2);
    auto* messages = filledArea(cvLight() ? tint : ThemeHelper::getDarkThemeColor(2), right);
    auto* messagesColumn = new QVBoxLayout(messages);
    messagesColumn->setContentsMargins(0, 0, 0, 0);
    messagesColumn->addWidget(cvScrolling(
        cvConversation(QStringLiteral("I'm doing well, thank you! How can I help you today?"), messages), messages));
    // The messages take all spare height, which holds the header at the top and the reply bar at
    // the bottom.
    rightColumn->addWidget(messages, 1);
    rightColumn->addWidget(makeReplyBar(right));
    row->addWidget(right, 4);
    // The contact's details beside the conversation: kept, but not shown on this sample page.
    QWidget* info = cvContactInfo(this);
    // An explicitly hidden child stays hidden when its parent is shown, and a hidden widget takes
    // no space in a layout. The visible split is therefore 2 to 4, one third for the chats and two
    // thirds for the conversation; showing this panel would make it 2 to 4 to 2.
    info->setVisible(false);
    row->addWidget(info, 2);
}

ChatSmallScreenViewView::ChatSmallScreenViewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatSmall"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // This widget and the sheet start without a parent and are filled first; CvTwoLayers adopts
    // both at the end of the constructor.
    auto* top = new QWidget;
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(16, 12, 16, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(makeSquareBackButton(true, top));
    head->addWidget(inkLabel(QStringLiteral("Chats"), 17, Qt::white, 600, top), 1);
    topColumn->addLayout(head);
    topColumn->addWidget(new StatusSectionWidget(true, top));
    // Keeps the heading and status row at the top of the quarter that CvTwoLayers gives this
    // widget.
    topColumn->addStretch();

    auto* sheet = new QWidget;
    auto* sheetColumn = new QVBoxLayout(sheet);
    sheetColumn->setContentsMargins(16, 10, 16, 0);
    auto* pills = new QHBoxLayout;
    pills->addWidget(new RoundedIconButtonMobile(
        IconKind::edit, Qt::transparent, ThemeHelper::primaryColor(), [] {}, {}, 20, nullptr, 8, sheet));
    pills->addStretch();
    auto* direct = inkLabel(QStringLiteral("Direct Message"), 12, Qt::white, 500, sheet);
    direct->setStyleSheet(QStringLiteral("background: %1; border-radius: 14px; padding: 6px 12px;")
                              .arg(ThemeHelper::primaryColor().name()));
    pills->addWidget(direct);
    QColor tint = ThemeHelper::primaryColor();
    tint.setAlphaF(0.1);
    auto* group = inkLabel(QStringLiteral("Group"), 12, cvInk(), 500, sheet);
    // HexArgb is needed because the tint has an alpha of 0.1; the default name format drops alpha
    // and would give the full primary colour.
    group->setStyleSheet(QStringLiteral("background: %1; border-radius: 14px; padding: 6px 12px;")
                             .arg((cvLight() ? tint : ThemeHelper::getDarkThemeColor(3)).name(QColor::HexArgb)));
    pills->addWidget(group);
    sheetColumn->addLayout(pills);
    sheetColumn->addWidget(inkLabel(QStringLiteral("Today"), 14, cvInk(), 600, sheet));
    sheetColumn->addWidget(cvScrolling(new ChatList(true), sheet), 1);
    layout->addWidget(new CvTwoLayers(top, sheet, this));
}

ChatMobileView::ChatMobileView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatMobile"));
    // The scroll area below lets through whatever is behind it, so the page has to fill its own
    // background.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = filledArea(ThemeHelper::primaryColor(), this);
    bar->setFixedHeight(100);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(makeSquareBackButton(true, bar));
    auto* names = new QVBoxLayout;
    names->addWidget(inkLabel(SampleContact::name(), 16, Qt::white, 600, bar));
    auto* online = new QHBoxLayout;
    online->setSpacing(6);
    QLabel* dot = shell_kit::dotLabel(QColor::fromRgba(0xFF3BCF88), 8, bar);
    dot->setObjectName(QStringLiteral("chatOnlineDot"));
    online->addWidget(dot);
    online->addWidget(inkLabel(QStringLiteral("Online"), 11, Qt::white, 400, bar));
    online->addStretch();
    names->addLayout(online);
    row->addLayout(names, 1);
    auto* menu = new RoundedIconButtonMobile(
        IconKind::menu, Qt::transparent, Qt::white,
        [] {
            // Without a navigator the press does nothing. The page builder captures nothing, so it
            // does not depend on this page staying alive.
            if (Navigator* nav = Navigator::instance())
                auto opening = nav->push([] { return new ChatProfileMobileView; });
        },
        QStringLiteral("Profile"), 20, nullptr, 8, bar);
    menu->setObjectName(QStringLiteral("profileMenu"));
    row->addWidget(menu);
    column->addWidget(bar);
    column->addWidget(cvScrolling(cvConversation(QStringLiteral("I'm doing well, thank you!"), this), this), 1);
}

ChatProfileMobileView::ChatProfileMobileView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatProfile"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget;
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(16, 12, 16, 0);
    // The alignment keeps the button at its own size; without it the column would offer it the
    // full width.
    topColumn->addWidget(makeSquareBackButton(true, top), 0, Qt::AlignLeft);
    auto* pic = new QLabel(top);
    pic->setPixmap(sampleAvatar(64, devicePixelRatioF()));
    topColumn->addWidget(pic, 0, Qt::AlignHCenter);
    topColumn->addWidget(inkLabel(SampleContact::name(), 16, Qt::white, 600, top), 0, Qt::AlignHCenter);
    topColumn->addWidget(inkLabel(SampleContact::email(), 12, Qt::white, 400, top), 0, Qt::AlignHCenter);
    // The contact rows serve directly as the sheet, so they are created without a parent and
    // adopted here.
    layout->addWidget(new CvTwoLayers(top, cvContactRows(nullptr), this));
}

}  // namespace kemora::chat
