// The about page: the running build, the reseller partner or the product's artwork, the support
// contacts and the maker's pages. The build's values come from CMake, the contacts from the
// installation.
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/installation_settings.h"
#include "app/session/session_state.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#ifndef KEMORA_VERSION_TEXT
// Used when the build passes no version. A definition must be a quoted string literal, because
// versionCard() hands it to QStringLiteral, which takes nothing else.
#define KEMORA_VERSION_TEXT "V 0.0"
#endif
#ifndef KEMORA_BUILD_ID
#define KEMORA_BUILD_ID "0.0.0"
#endif
#ifndef KEMORA_BUILD_DATE
// With this empty default the "Last Updated On :" row still appears, with nothing after its label.
#define KEMORA_BUILD_DATE ""
#endif

namespace kemora::settings {

namespace {

// Starts the opening and returns at once. The result is dropped on purpose, so callers learn
// nothing about success or failure.
void openLink(const QString& address) {
    auto task = openUrl(address);  // a link the system cannot open leaves the page as it is
    Q_UNUSED(task);
}

// Builds a flat button that opens the address when clicked. It has no parent yet, so the caller
// must put it into a layout that ends up on a widget, or nobody owns it.
QPushButton* linkButton(const QString& text, const QString& address) {
    auto* b =
        new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));  // "&" is no shortcut here
    // The name keeps the text as passed, while the label carries the doubled mark: "Terms &
    // Conditions" is the name, "Terms && Conditions" the label text, and Qt draws the latter with
    // a single "&".
    b->setObjectName(text);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    // The address is captured by value because the click comes long after this function has
    // returned. With the button as context, the connection ends together with it.
    QObject::connect(b, &QPushButton::clicked, b, [address] { openLink(address); });
    return b;
}

// One of the maker's pages: its picture, 28 across, opening the page.
QToolButton* socialButton(const QString& name, const QString& picture, const QString& address) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setToolTip(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    const qreal ratio = 2.0;  // drawn sharp on high-density screens too
    // 28 across at ratio 2 gives a pixmap of 56 by 56 real pixels.
    QPixmap pixmap(QSize(28, 28) * ratio);
    // A new pixmap holds undefined pixels, so it is cleared first; otherwise they would show
    // wherever the picture paints nothing.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and copied into the icon
        // below; a pixmap should not be altered while a painter is still active on it.
        QPainter p(&pixmap);
        QSvgRenderer(QStringLiteral(":/") + picture).render(&p, QRectF(0, 0, 28 * ratio, 28 * ratio));
    }
    // Set only after drawing. The painter above works in raw pixels, 0 to 56; with the ratio
    // already set it would scale by 2 again, and three quarters of the picture would fall outside.
    // From here on the pixmap counts as 28 across.
    pixmap.setDevicePixelRatio(ratio);
    b->setIcon(QIcon(pixmap));
    b->setIconSize(QSize(28, 28));
    QObject::connect(b, &QToolButton::clicked, b, [address] { openLink(address); });
    return b;
}

// The common frame of the page's cards. The name serves as object name, and the frame comes back
// without a parent, to be owned through the layout it is added to.
QFrame* card(const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Builds the card from fixed texts and the three build macros, so its content is settled when the
// program is compiled and nothing is looked up here.
QWidget* versionCard() {
    QFrame* f = card(QStringLiteral("AboutVersion"));
    f->setMinimumHeight(300);
    auto* column = new QVBoxLayout(f);
    auto* band = new QHBoxLayout;
    // The update mark in a rounded square.
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("updateIcon"));
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: rgba(63, 81, 181, 31); border-radius: 10px;"));
    // The icon is rendered for the label's own pixel ratio, so that its 28 logical pixels stay
    // sharp inside the 48-pixel square.
    icon->setPixmap(iconPixmap(IconKind::refresh, QColor(0x3f, 0x51, 0xb5), 28, icon->devicePixelRatioF()));
    band->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Version up to date"));
    heading->setFont(appFont(13, 600));
    texts->addWidget(heading);
    texts->addWidget(new QLabel(QStringLiteral("<span style='color:#2e7d32'>●</span> Running on latest version")));
    band->addLayout(texts, 1);
    // No "Update" button: updates come with the installer, so there is nothing for one to do here.
    column->addLayout(band);
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Current Version :"), QStringLiteral(KEMORA_VERSION_TEXT)},
        {QStringLiteral("Build Identifier :"), QStringLiteral(KEMORA_BUILD_ID)},
        {QStringLiteral("Last Updated On :"), QStringLiteral(KEMORA_BUILD_DATE)},
    };
    // The value label takes the row's caption as its object name, colon included, for example
    // "Current Version :". Changing a caption therefore also changes the name by which the value
    // is found.
    for (const auto& [label, value] : rows) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label));
        auto* v = new QLabel(value);
        v->setObjectName(label);
        v->setFont(appFont(10, 500));
        row->addWidget(v, 1);
        column->addLayout(row);
    }
    column->addStretch();
    return f;
}

// Joins the parts that are present into one line. With address1 "12 Hill Road", an empty address2,
// city "Pune", state "Maharashtra" and pin code "411001" the result is "12 Hill Road, Pune,
// Maharashtra - 411001". Without an address the result is empty, which partnerCard() shows as "-".
QString joinAddress(const KemoraPartnerModel& p) {
    if (!p.address) return QString();
    const auto& a = *p.address;
    QStringList parts;
    // The braced list holds copies of the three optionals, and it lives as long as the loop, so
    // the reference s stays valid. Missing and empty parts are both skipped, so they leave no
    // stray comma.
    for (const std::optional<QString>& s : {a.address1, a.address2, a.city})
        if (s && !s->isEmpty()) parts << *s + QStringLiteral(", ");
    QString text = parts.join(QString()) + a.state.value_or(QString());
    if (a.pinCode && !a.pinCode->isEmpty()) text += QStringLiteral(" - ") + *a.pinCode;
    return text;
}

// Builds the reseller's card. Each field of the model may be missing: the text falls back to an
// empty string, and the contact rows then show a dash. The caller decides whether there is a
// partner at all.
QWidget* partnerCard(const KemoraPartnerModel& p) {
    QFrame* f = card(QStringLiteral("KemoraPartnerWidget"));
    f->setMinimumHeight(300);
    auto* column = new QVBoxLayout(f);
    auto* top = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* powered = new QLabel(QStringLiteral("Powered By"));
    powered->setFont(appFont(10));
    texts->addWidget(powered);
    auto* exclusive = new QLabel(QStringLiteral("Exclusive access for ") + p.companyName.value_or(QString()));
    exclusive->setWordWrap(true);
    exclusive->setFont(appFont(12, 600));
    texts->addWidget(exclusive);
    top->addLayout(texts, 1);
    // The function passed along draws a grey box icon. It is 24 across, so stepping back 12 from
    // the centre both ways puts it in the middle of the given rectangle.
    auto* logo =
        new NetworkImage(p.logoLight.value_or(QString()), QSize(165, 65), [](QPainter& painter, const QRect& r) {
            painter.drawPixmap(r.center() - QPoint(12, 12), iconPixmap(IconKind::box, Qt::gray, 24));
        });
    top->addWidget(logo);
    column->addLayout(top);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    // Adds one row of icon and text to the column. An empty text becomes "-", so the row keeps its
    // place; the name identifies the text label, not the row.
    auto item = [column](IconKind kind, const QString& text, const QString& name) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(iconPixmap(kind, Qt::darkGray, 16));
        row->addWidget(icon);
        auto* label = new QLabel(text.isEmpty() ? QStringLiteral("-") : text);
        label->setObjectName(name);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        column->addLayout(row);
    };
    item(IconKind::phone, p.contactNo.value_or(QString()), QStringLiteral("partnerPhone"));
    item(IconKind::mail, p.mailId.value_or(QString()), QStringLiteral("partnerMail"));
    // The website is the one row left out when empty; phone, mail and address stay and show a dash
    // instead.
    if (p.website && !p.website->isEmpty()) item(IconKind::arrowRight, *p.website, QStringLiteral("partnerWebsite"));
    item(IconKind::location, joinAddress(p), QStringLiteral("partnerAddress"));
    column->addStretch();
    return f;
}

// The product's own artwork, drawn: no picture file is needed.
class ArtworkCard : public QFrame {
public:
    ArtworkCard() {
        setObjectName(QStringLiteral("KemoraUniqueWidget"));
        setMinimumHeight(300);
    }

protected:
    // Everything is worked out from the current rect(), so the drawing follows any size the layout
    // gives the card.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(0x3f, 0x51, 0xb5));
        g.setColorAt(1, QColor(0x00, 0x96, 0x88));
        QPainterPath path;
        // The one-pixel inset keeps the smoothed edge of the rounded shape inside the widget,
        // where it is not clipped.
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
        p.fillPath(path, g);
        p.setPen(Qt::white);
        p.setFont(appFont(26, 700));
        // Moving top and bottom by the same amount shifts the rectangle without resizing it. The
        // name is centred 20 pixels above the middle and the line below it 40 pixels under the
        // middle, so the two are 60 apart.
        p.drawText(rect().adjusted(0, -20, 0, -20), Qt::AlignCenter, QStringLiteral("Kemora"));
        p.setFont(appFont(11));
        p.drawText(rect().adjusted(0, 40, 0, 40), Qt::AlignCenter, QStringLiteral("Business, in one place"));
    }
};

// Builds the support card for both layouts: picture above the texts when small, beside them when
// large. The contact values are read once here, so a later change shows only when the page is
// built again.
QWidget* supportCard(bool small) {
    QFrame* f = card(QStringLiteral("SupportWidget"));
    f->setMinimumHeight(small ? 485 : 300);
    // The cast gives both branches the common type QBoxLayout*; the two layout classes are
    // siblings, and the conditional would not compile without it.
    auto* box = small ? static_cast<QBoxLayout*>(new QVBoxLayout(f)) : new QHBoxLayout(f);
    auto* picture = new QLabel;
    picture->setPixmap(iconPixmap(IconKind::chat, QColor(0x3f, 0x51, 0xb5), small ? 160 : 120));
    picture->setAlignment(Qt::AlignCenter);
    box->addWidget(picture, 2);
    auto* middle = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("24/7 Assistance for All Your Needs."));
    heading->setFont(appFont(14, 600));
    middle->addWidget(heading);
    middle->addWidget(new QLabel(QStringLiteral("Expert Help at Your Fingertips Expert Help")));
    auto* contact = new QHBoxLayout;
    const QString phone = installation::contactValue(QStringLiteral("supportPhone"));
    auto* phoneItem = new QPushButton(makeIcon(IconKind::phone, Qt::darkGray, 16), phone);
    phoneItem->setObjectName(QStringLiteral("supportPhone"));
    phoneItem->setFlat(true);
    // The number is captured by value, since the local is gone by the time of the click.
    QObject::connect(phoneItem, &QPushButton::clicked, phoneItem,
                     [phone] { openLink(QStringLiteral("tel://") + phone); });
    contact->addWidget(phoneItem);
    // A divider, then the e-mail item: its icon and the address, with no action.
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("supportDivider"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(22);
    divider->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 120);"));
    contact->addWidget(divider);
    auto* mailIcon = new QLabel;
    mailIcon->setObjectName(QStringLiteral("supportEmailIcon"));
    mailIcon->setPixmap(iconPixmap(IconKind::mail, Qt::darkGray, 16, mailIcon->devicePixelRatioF()));
    contact->addWidget(mailIcon);
    auto* mail = new QLabel(installation::contactValue(QStringLiteral("supportEmail")));
    mail->setObjectName(QStringLiteral("supportEmail"));
    contact->addWidget(mail);
    contact->addStretch();
    middle->addLayout(contact);
    auto* social = new QHBoxLayout;
    social->addWidget(new QLabel(QStringLiteral("Follow us on : ")));
    // Each entry holds the shown name, the picture's path below ":/" and the key of the
    // installation contact that holds the link.
    const std::tuple<const char*, const char*, const char*> pages[] = {
        {"Facebook", "assets/svg/facebook.svg", "facebookUrl"},
        {"Instagram", "assets/svg/instagram.svg", "instagramUrl"},
        {"YouTube", "assets/svg/youtube.svg", "youtubeUrl"},
        {"WhatsApp", "assets/svg/whatsapp.svg", "whatsappLink"},
    };
    for (const auto& [name, picture, key] : pages)
        social->addWidget(socialButton(QString::fromLatin1(name), QString::fromLatin1(picture),
                                       installation::contactValue(QString::fromLatin1(key))));
    social->addStretch();
    middle->addLayout(social);
    middle->addStretch();
    box->addLayout(middle, 4);
    // The picture, the texts and this empty space share spare width 2:4:2, so on a large window
    // the texts take about the middle half.
    if (!small) box->addStretch(2);
    return f;
}

}  // namespace

// Builds the whole page from the session's state at this moment; nothing here subscribes to
// changes. The same cards serve both layouts, only their arrangement and the outer wrapping
// differ.
QWidget* buildAboutPage(bool small) {
    const SessionState* s = SessionState::current();
    // Without a session an empty business is used, which has no partner, so the page still opens
    // and shows the artwork.
    const BusinessModel business = s ? s->business.value() : BusinessModel();
    // A partner counts only when it has an id that is not empty. The order of the tests matters,
    // since each one guards the dereference that follows it.
    const bool partner = business.parentResellerPartner && business.parentResellerPartner->id &&
                         !business.parentResellerPartner->id->isEmpty();
    // Built on demand, so that just one of the two cards is created, and the partner is
    // dereferenced only after the test above has passed.
    auto second = [&]() -> QWidget* {
        return partner ? partnerCard(*business.parentResellerPartner) : new ArtworkCard;
    };
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(12);
    const QString rights = installation::contactValue(QStringLiteral("rightsNotice"));
    // Both links are created before the layouts part. Each branch has to place them, since they
    // have no owner until then.
    QPushButton* privacy =
        linkButton(QStringLiteral("Privacy Policy"), installation::contactValue(QStringLiteral("privacyPolicyUrl")));
    QPushButton* terms =
        linkButton(QStringLiteral("Terms & Conditions"), installation::contactValue(QStringLiteral("termsUrl")));
    if (small) {
        column->addWidget(versionCard());
        column->addWidget(second());
        column->addWidget(supportCard(true));
        auto* links = new QHBoxLayout;
        links->addStretch();
        links->addWidget(privacy);
        links->addWidget(terms);
        links->addStretch();
        column->addLayout(links);
        column->addWidget(new QLabel(rights), 0, Qt::AlignHCenter);
    } else {
        auto* top = new QHBoxLayout;
        top->addWidget(versionCard(), 1);
        top->addWidget(second(), 1);
        column->addLayout(top);
        column->addWidget(supportCard(false));
        auto* foot = new QHBoxLayout;
        foot->addWidget(new QLabel(rights));
        foot->addStretch();
        foot->addWidget(privacy);
        foot->addWidget(terms);
        column->addLayout(foot);
    }
    column->addStretch();
    // White in the light theme, the dark theme's second colour in the dark one.
    content->setObjectName(QStringLiteral("aboutGround"));
    // Asks Qt to paint the style sheet's background on this otherwise plain widget.
    content->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the colour does not spread to the cards and labels
    // inside. HexArgb writes the alpha as well: white becomes "#ffffffff".
    content->setStyleSheet(
        QStringLiteral("#aboutGround { background: %1; }")
            .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name(QColor::HexArgb)));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // The large layout returns the bare scroll area, while the small one wraps it in a page titled
    // "About". Both carry the same object name, so the page is found alike in either layout.
    if (!small) {
        scroll->setObjectName(QStringLiteral("AboutSettingsView"));
        return scroll;
    }
    PageScaffold scaffold = makePageScaffold(QStringLiteral("About"));
    scaffold.body->addWidget(scroll);
    scaffold.page->setObjectName(QStringLiteral("AboutSettingsView"));
    return scaffold.page;
}

}  // namespace kemora::settings
