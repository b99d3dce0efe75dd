#include "app/modules/shell/help_support/views/ticket_views.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/help_support/widgets/support_widgets.h"
#include "app/modules/shell/kit/widgets/chat_widgets.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::help_support {

namespace {

bool tvLight() {
    return getThemeStatus();
}
QColor tvInk() {
    return tvLight() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}
QColor tvTint() {
    return tvLight() ? QColor::fromRgba(0xFFF4F2FD) : ThemeHelper::getDarkThemeColor(3);
}

// A card that reacts to a tap as a whole.
class TappableCard : public TicketCard {
public:
    TappableCard(std::function<void()> onTap, QWidget* parent) : TicketCard(parent), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("tappableTicketCard"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

void pushPage(std::function<QWidget*()> page) {
    if (Navigator* nav = Navigator::instance()) auto opening = nav->push(std::move(page));
}

QWidget* ticketHeader(bool withPill, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    icon->setObjectName(QStringLiteral("ticketIcon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedSize(54, 54);
    icon->setPixmap(iconPixmap(IconKind::ticket, accentColor(), 26, icon->devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: white; border-radius: 27px;"));
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(inkLabel(QStringLiteral("Ticket# 2023-CS123"), 15, Qt::white, 600, box, true));
    texts->addWidget(inkLabel(QStringLiteral("Last Status : 2 days Ago"), 12, Qt::white, 400, box, true));
    row->addLayout(texts, 1);
    if (withPill) {
        row->addWidget(priorityPill(Qt::white, box), 0, Qt::AlignVCenter);
    }
    return box;
}

QWidget* statusStrip(QWidget* parent) {
    auto* strip = filledArea(tvTint(), parent, QStringLiteral("statusStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 10, 16, 10);
    row->addWidget(inkLabel(QStringLiteral("Resolve date : 12-03-2024"), 12, tvInk(), 500, strip, true));
    row->addStretch();
    row->addWidget(inkLabel(QStringLiteral("Status : Pending"), 12, tvInk(), 500, strip, true));
    return strip;
}

QWidget* conversationArea(QWidget* parent) {
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(10);
    column->addWidget(new shell_kit::SendCaht(inner));
    column->addWidget(
        new shell_kit::ReplyCaht(QStringLiteral("I'm doing well, thank you! How can I help you today?"), inner));
    column->addStretch();
    return plainScroll(inner, parent);
}

QWidget* activityRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("activityRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(20);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    auto* circle = new QLabel(row);
    circle->setObjectName(QStringLiteral("activityIcon"));
    circle->setAlignment(Qt::AlignCenter);
    circle->setFixedSize(46, 46);
    circle->setPixmap(iconPixmap(IconKind::clock, QColor(Qt::gray), 20, circle->devicePixelRatioF()));
    circle->setStyleSheet(QStringLiteral("background: #ECF2FE; border-radius: 23px;"));
    left->addWidget(circle);
    auto* dash = new DashedLineVerticalPainter(row);
    left->addWidget(dash, 0, Qt::AlignHCenter);
    h->addLayout(left);
    auto* texts = new QVBoxLayout;
    auto* sentence = inkLabel(
        QStringLiteral("Ticket created by Ananya Rao and first contacted by the support desk within the hour."), 12,
        tvInk(), 500, row, true);
    sentence->setMaximumHeight(2 * QFontMetrics(sentence->font()).lineSpacing() + 2);
    texts->addWidget(sentence);
    texts->addWidget(inkLabel(QStringLiteral("Tue 13 dec, 2023"), 11, Qt::gray, 400, row, true));
    texts->addStretch();
    h->addLayout(texts, 1);
    return row;
}

QWidget* viewMoreRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("viewMoreActivity"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(3, 0, 0, 0);
    auto* circle = new QLabel(row);
    circle->setFixedSize(40, 40);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(iconPixmap(IconKind::chevronDown, Qt::white, 18, row->devicePixelRatioF()));
    circle->setStyleSheet(QStringLiteral("background: #111111; border-radius: 20px;"));
    h->addWidget(circle);
    h->addWidget(inkLabel(QStringLiteral("View More Activity"), 13, tvInk(), 500, row, true), 1);
    return row;
}

QWidget* roundedBox(QWidget* parent, const QString& name) {
    auto* box = filledArea(tvLight() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2), parent, name);
    return box;
}

// The ticket form's body: drop-downs, the day strip of a service ticket, title, description, upload.
QWidget* ticketFormBody(bool service) {
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(12);
    auto* drops = new QHBoxLayout;
    drops->setSpacing(10);
    auto* type = new CustomDropDownList(
        QStringLiteral("Select ticket type"), {}, [](const QString&, FocusNode*) {}, {}, inner);
    type->setObjectName(QStringLiteral("ticketTypeDrop"));
    auto* subject = new CustomDropDownList(
        QStringLiteral("Select subject type"), {}, [](const QString&, FocusNode*) {}, {}, inner);
    subject->setObjectName(QStringLiteral("subjectTypeDrop"));
    drops->addWidget(new FormChildWithTitle(QStringLiteral("Ticket Type"), type, {}, inner), 1);
    drops->addWidget(new FormChildWithTitle(QStringLiteral("Subject Type"), subject, {}, inner), 1);
    column->addLayout(drops);
    if (service) {
        column->addWidget(inkLabel(QStringLiteral("Select Date"), 13, tvInk(), 400, inner, true));
        auto* frame = new QFrame(inner);
        frame->setObjectName(QStringLiteral("dayStripFrame"));
        frame->setStyleSheet(
            QStringLiteral("#dayStripFrame { border: 1px solid rgba(128,128,128,128); border-radius: 8px; }"));
        auto* fl = new QVBoxLayout(frame);
        fl->setContentsMargins(4, 4, 4, 4);
        fl->addWidget(new DayStrip(frame));
        column->addWidget(frame);
    }
    auto* title = new CustomInputFormField({}, inner);
    title->setObjectName(QStringLiteral("ticketTitle"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title, {}, inner));
    auto* description = new CustomInputFormField({}, inner);
    description->setObjectName(QStringLiteral("ticketDescription"));
    description->setMinimumHeight(5 * 20 + 20);
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {}, inner));
    column->addWidget(inkLabel(QStringLiteral("Attach Files"), 13, tvInk(), 400, inner, true));
    auto* upload = filledArea(tvTint(), inner, QStringLiteral("uploadBox"));
    auto* ur = new QHBoxLayout(upload);
    ur->setContentsMargins(16, 16, 16, 16);
    auto* pic = new QLabel(upload);
    pic->setObjectName(QStringLiteral("uploadPicture"));
    pic->setPixmap(iconPixmap(IconKind::arrowUp, accentColor(), 30, pic->devicePixelRatioF()));
    ur->addWidget(pic);
    auto* texts = new QVBoxLayout;
    texts->addWidget(inkLabel(
        QStringLiteral("Drag & drop files or <u><span style='color:%1'>Browse</span></u>").arg(accentColor().name()),
        13, tvInk(), 500, upload, true));
    texts->addWidget(
        inkLabel(QStringLiteral("Supported formates: JPEG, PNG, GIF, MP4, PDF,"), 11, Qt::gray, 400, upload, true));
    ur->addLayout(texts, 1);
    column->addWidget(upload);
    column->addStretch();
    return inner;
}

QWidget* ticketForm(bool service, QWidget* self) {
    auto* scroll = plainScroll(ticketFormBody(service), nullptr);
    // "Create Ticket" keeps nothing and sends nothing: the form has no ticket service behind it.
    return new SideDialogueWrapper(
        service ? QStringLiteral("Service Ticket") : QStringLiteral("Support Ticket"), scroll, [] {},
        {.saveLabel = QStringLiteral("Create Ticket")}, self);
}

}  // namespace

TicketsSmallScreenView::TicketsSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ticketsSmall"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Tickets"), this);
    layout->addWidget(s.page);
    s.body->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    column->addWidget(new TicketCard(inner));
    auto* banner = filledArea(accentColor(), inner, QStringLiteral("createBanner"));
    auto* bl = new QVBoxLayout(banner);
    bl->setContentsMargins(16, 16, 16, 16);
    bl->addWidget(inkLabel(QStringLiteral("How Can You Help You"), 16, Qt::white, 600, banner, true));
    bl->addWidget(inkLabel(QStringLiteral("Experiencing home screen data issue, please assist"), 12, Qt::white, 400,
                           banner, true));
    auto* bar = new QPushButton(QStringLiteral("Create Ticket"), banner);
    bar->setObjectName(QStringLiteral("bannerCreateTicket"));
    bar->setStyleSheet(QStringLiteral("background: white; color: #071524; border-radius: 6px; padding: 10px;"));
    bl->addWidget(bar);
    column->addWidget(banner);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(inkLabel(QStringLiteral("All Tickets"), 15, tvInk(), 600, inner, true), 1);
    auto* filter = new CustomDropDownList(
        QString(), dropDownItems({"All", "Open", "Closed"}), [](const QString&, FocusNode*) {},
        {.initialvalue = QStringLiteral("All")}, inner);
    filter->setObjectName(QStringLiteral("ticketFilter"));
    filter->setFixedWidth(100);
    filterRow->addWidget(filter);
    column->addLayout(filterRow);
    for (int i = 0; i < 15; ++i)
        column->addWidget(new TappableCard([] { pushPage([] { return new TicketChatSmallScreenView; }); }, inner));
    column->addStretch();
    s.body->addWidget(plainScroll(inner, s.page));
}

CreateSupportTicketView::CreateSupportTicketView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("createSupportTicket"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ticketForm(false, this));
}

CreateServiceTicketView::CreateServiceTicketView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("createServiceTicket"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ticketForm(true, this));
}

TicketDetailsView::TicketDetailsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ticketDetails"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    auto* list = roundedBox(this, QStringLiteral("ticketListPanel"));
    auto* lc = new QVBoxLayout(list);
    auto* head = new QHBoxLayout;
    head->addWidget(shell_kit::makeSquareBackButton(false, list));
    head->addWidget(inkLabel(QStringLiteral("Support"), 17, tvInk(), 600, list, true), 1);
    lc->addLayout(head);
    auto* fr = new QHBoxLayout;
    fr->addWidget(inkLabel(QStringLiteral("All Tickets"), 14, tvInk(), 600, list, true), 1);
    auto* filter = new CustomDropDownList(
        QString(), dropDownItems({"All", "Open", "Closed"}), [](const QString&, FocusNode*) {},
        {.initialvalue = QStringLiteral("All")}, list);
    filter->setFixedWidth(100);
    fr->addWidget(filter);
    lc->addLayout(fr);
    lc->addWidget(
        new CustomInputFormField({.hintText = QStringLiteral("Search here..."), .prefixIcon = IconKind::search}, list));
    auto* cards = new QWidget;
    auto* cc = new QVBoxLayout(cards);
    cc->setContentsMargins(0, 0, 0, 0);
    cc->setSpacing(10);
    for (int i = 0; i < 15; ++i) cc->addWidget(new TicketCard(cards));
    lc->addWidget(plainScroll(cards, list), 1);
    row->addWidget(list, 1);

    auto* talk = roundedBox(this, QStringLiteral("ticketConversationPanel"));
    auto* tc = new QVBoxLayout(talk);
    tc->setContentsMargins(0, 0, 0, 0);
    tc->setSpacing(0);
    auto* band = filledArea(ThemeHelper::primaryColor(), talk);
    auto* bandRow = new QVBoxLayout(band);
    bandRow->setContentsMargins(16, 14, 16, 14);
    bandRow->addWidget(ticketHeader(true, band));
    tc->addWidget(band);
    tc->addWidget(statusStrip(talk));
    tc->addWidget(conversationArea(talk), 1);
    if (tvLight()) {
        QWidget* line = dividerLine();
        line->setObjectName(QStringLiteral("replyDivider"));
        tc->addWidget(line);
    }
    tc->addWidget(shell_kit::makeReplyBar(talk));
    row->addWidget(talk, 1);

    auto* activity = roundedBox(this, QStringLiteral("ticketActivityPanel"));
    auto* ac = new QVBoxLayout(activity);
    ac->addWidget(inkLabel(QStringLiteral("Ticket Activity"), 16, tvInk(), 600, activity, true));
    ac->addWidget(inkLabel(QStringLiteral("When customers have problems,"), 12, Qt::gray, 400, activity, true));
    for (int i = 0; i < 5; ++i) ac->addWidget(activityRow(activity));
    ac->addWidget(viewMoreRow(activity));
    ac->addStretch();
    row->addWidget(activity, 1);
}

TicketChatSmallScreenView::TicketChatSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ticketChatSmall"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = filledArea(accentColor(), this);
    bar->setFixedHeight(100);
    auto* br = new QHBoxLayout(bar);
    br->setContentsMargins(16, 0, 16, 0);
    br->addWidget(ticketHeader(false, bar), 1);
    auto* activity = new QPushButton(QStringLiteral("Activity"), bar);
    activity->setObjectName(QStringLiteral("openActivity"));
    activity->setStyleSheet(QStringLiteral("background: white; color: %1; border-radius: 14px; padding: 6px 14px;")
                                .arg(accentColor().name()));
    connect(activity, &QPushButton::clicked, this, [] { pushPage([] { return new TicketActivitySmallScreenView; }); });
    br->addWidget(activity);
    column->addWidget(bar);
    column->addWidget(statusStrip(this));
    column->addWidget(conversationArea(this), 1);
    auto* bottom = shell_kit::makeReplyBar(this);
    bottom->setStyleSheet(QStringLiteral("#replyBar { border-top: 1px solid rgba(128,128,128,80); }"));
    column->addWidget(bottom);
}

TicketActivitySmallScreenView::TicketActivitySmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ticketActivitySmall"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Ticket Activity"), this);
    layout->addWidget(s.page);
    s.body->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(new TicketCard(inner));
    column->addWidget(inkLabel(QStringLiteral("Ticket Activity"), 16, tvInk(), 600, inner, true));
    auto* box = roundedBox(inner, QStringLiteral("activityBox"));
    auto* bc = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) bc->addWidget(activityRow(box));
    bc->addWidget(viewMoreRow(box));
    column->addWidget(box);
    column->addStretch();
    s.body->addWidget(plainScroll(inner, s.page));
}

}  // namespace kemora::help_support
