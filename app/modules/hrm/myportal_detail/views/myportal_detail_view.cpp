/*
 * Draws the staff member's page of the portal as one scrolling column: a profile, a leave picture
 * with set figures and the documents. The constructor has the session's controller registered,
 * finds it and gives ResponsiveWidget a builder that ends in smallScreenView. The fill step there
 * reads isLoading and hrmUser and builds either a loading mark or the panels. The panels copy
 * their texts out of the record when they are made, so a later change reaches the screen only
 * through another fill.
 */
#include "app/modules/hrm/myportal_detail/views/myportal_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/myportal_detail_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::myportal_detail {

namespace {

// The ground is picked when a panel is built, not while it is painted, so a panel keeps its colour
// until the next rebuild.
QColor panelGround() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
}

// The name serves twice: as the object name and as the selector of the style sheet, so it has to
// be a valid style sheet id.
QFrame* panel(const char* name, int radius, QWidget* parent, bool shadow = false) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The "#name" selector keeps ground and rounding on this frame; a bare rule would also style
    // the widgets inside it. The first arg call fills %1 and %2 together, which leaves %3 for the
    // radius.
    frame->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                             .arg(QString::fromLatin1(name), panelGround().name())
                             .arg(radius));
    if (shadow) {
        auto* effect = new QGraphicsDropShadowEffect(frame);
        // The top byte is the alpha: 0x19 is 25 of 255, so the shadow is black at about 10 %.
        effect->setColor(QColor::fromRgba(0x19000000));
        effect->setOffset(0, 4);
        effect->setBlurRadius(10);
        frame->setGraphicsEffect(effect);
    }
    return frame;
}

// Label and value have the same stretch of 1, so the values of rows below each other line up at
// the middle. The object name goes to the value, not to the row.
QWidget* row(const QString& label, const QString& value, QWidget* parent, const char* name) {
    auto* line = new QWidget(parent);
    auto* r = new QHBoxLayout(line);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new CustomText(label, {.size = 14, .weight = 500}, line), 1);
    auto* v = new CustomText(value, {.size = 14}, line);
    v->setObjectName(QString::fromLatin1(name));
    r->addWidget(v, 1);
    return line;
}

QFrame* thinDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    // HexArgb writes the alpha into the colour's name; the plain name() would drop it and give a
    // solid grey line.
    line->setStyleSheet(QStringLiteral("background: %1;").arg(withOpacity(Qt::gray, 0.5).name(QColor::HexArgb)));
    return line;
}

QLabel* statusMark(IconKind icon, const QColor& color, const char* name, QWidget* parent) {
    auto* mark = new QLabel(parent);
    mark->setObjectName(QString::fromLatin1(name));
    mark->setFixedSize(25, 25);
    mark->setPixmap(iconPixmap(icon, color, 25));
    return mark;
}

// Missing fields never stop the panel: an absent value becomes an empty text, "N/A" or false,
// depending on the row. An empty record therefore still gives a complete panel.
QWidget* profilePanel(const HrmUserModel& s, QWidget* parent) {
    QFrame* frame = panel("portalProfile", 9, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    // A missing part counts as empty while the joining space stays, so a record with neither name
    // gives a single space.
    const QString fullName = s.firstName.value_or(QString()) + QLatin1Char(' ') + s.lastName.value_or(QString());
    const QString image = s.image.value_or(QString());
    // Only an https address is loaded as a photo; a missing image or another kind of address falls
    // to the avatar made from the name.
    if (image.startsWith(QLatin1String("https://"))) {
        auto* photo = new NetworkImage(image, QSize(58, 58), &paintImagePlaceholder, frame);
        // Half of the 58 pixel side, which rounds the square photo into a circle.
        photo->setRadius(29);
        head->addWidget(photo);
    } else {
        head->addWidget(getAvatharCustomSize(fullName, 58, 20, frame));
    }
    auto* who = new QVBoxLayout;
    auto* name = new CustomText(fullName, {.size = 17, .weight = 600}, frame);
    name->setObjectName(QStringLiteral("portalStaffName"));
    who->addWidget(name);
    auto* uid = new CustomText(QStringLiteral("ID: ") + s.uId.value_or(QString()), {.size = 13}, frame);
    uid->setObjectName(QStringLiteral("portalStaffUid"));
    who->addWidget(uid);
    head->addLayout(who, 1);
    const bool verified = s.isVerified.value_or(false);
    // The check icon stays in both cases and the colour tells them apart: solid green when
    // verified, the primary colour at 10 % when not. A record without the flag counts as not
    // verified.
    head->addWidget(statusMark(IconKind::check,
                               verified ? QColor::fromRgba(0xFF3BCF88) : withOpacity(ThemeHelper::primaryColor(), 0.1),
                               verified ? "staffVerified" : "staffUnverified", frame));
    const bool active = s.isActive.value_or(false);
    // Here icon and colour both change, and a missing flag counts as inactive.
    head->addWidget(statusMark(active ? IconKind::user : IconKind::minusCircle,
                               active ? ThemeHelper::primaryColor() : QColor::fromRgba(0xFFF6761A),
                               active ? "staffActive" : "staffInactive", frame));
    column->addLayout(head);
    column->addWidget(thinDivider(frame));
    column->addSpacing(4);
    column->addWidget(
        row(QStringLiteral("Location :"), MyportalDetailController::locationsText(s), frame, "portalStaffLocations"));
    column->addWidget(row(QStringLiteral("Date of birth :"), s.dob.value_or(QString()), frame, "portalStaffDob"));
    // A fixed text: no field of the record is read for this row.
    column->addWidget(row(QStringLiteral("Blood Group :"), QStringLiteral("N/A"), frame, "portalStaffBlood"));
    column->addWidget(
        row(QStringLiteral("Phone No :"), MyportalDetailController::phoneText(s), frame, "portalStaffPhone"));
    column->addWidget(
        row(QStringLiteral("Email id :"), s.mailId.value_or(QStringLiteral("N/A")), frame, "portalStaffMail"));
    column->addWidget(
        row(QStringLiteral("Salary :"), MyportalDetailController::salaryText(s), frame, "portalStaffSalary"));
    return frame;
}

// A ring filled to 70 % in the primary colour over its 20 % tint (the leave panel is a fixed picture).
class LeaveRing : public QWidget {
public:
    explicit LeaveRing(QWidget* parent) : QWidget(parent) { setFixedSize(110, 110); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 20 wide and is drawn half to either side of its path. Pulling the path in by
        // 10 lets the ring's outer edge touch the 110 pixel square without being cut, with a hole
        // of 70 across.
        const QRectF r = QRectF(rect()).adjusted(10, 10, -10, -10);
        p.setPen(QPen(withOpacity(ThemeHelper::primaryColor(), 0.2), 20, Qt::SolidLine, Qt::FlatCap));
        // Angles are in sixteenths of a degree, so 360 * 16 is the full circle of the tint; it is
        // painted first, so that the share lies on top.
        p.drawArc(r, 0, 360 * 16);
        p.setPen(QPen(ThemeHelper::primaryColor(), 20, Qt::SolidLine, Qt::FlatCap));
        // It starts at 90 degrees, the top of the ring, and the minus sign makes it run clockwise.
        // 70 % of 360 degrees is about 252, so it ends left of the bottom, at roughly 8:24 on a
        // clock face.
        p.drawArc(r, 90 * 16, -int(0.7 * 360 * 16));
    }
};

// Takes no record: the shares in the legend and the arc of LeaveRing are written separately, so a
// change to one of them needs the same change in the other.
QWidget* leavePanel(QWidget* parent) {
    QFrame* frame = panel("portalLeave", 9, parent);
    auto* r = new QHBoxLayout(frame);
    r->setContentsMargins(14, 14, 14, 14);
    auto* left = new QVBoxLayout;
    left->addWidget(new CustomText(QStringLiteral("Total Leave"), {.size = 17, .weight = 600}, frame));
    // The choice has no entries and its callback does nothing. A fill colour is given only in the
    // light theme.
    auto* year = new CustomDropDownList(
        QStringLiteral("Year"), {}, [](const QString&, FocusNode*) {},
        {.fillColor = getThemeStatus() ? std::optional<QColor>(QColor(Qt::white)) : std::nullopt}, frame);
    year->setFixedSize(150, 35);
    left->addWidget(year);
    // Captures by reference, which holds because the lambda is called only within this function.
    // Its lines join the left column in the order of the calls.
    const auto legend = [&](const QColor& colour, const QString& share, const QString& caption) {
        auto* line = new QHBoxLayout;
        auto* mark = new QFrame(frame);
        mark->setFixedSize(17, 17);
        mark->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name(QColor::HexArgb)));
        line->addWidget(mark);
        line->addWidget(new CustomText(share, {.size = 13, .weight = 600}, frame));
        line->addWidget(new CustomText(caption, {.size = 13}, frame), 1);
        left->addLayout(line);
    };
    legend(ThemeHelper::primaryColor(), QStringLiteral("70 %"), QStringLiteral("Present"));
    legend(withOpacity(ThemeHelper::primaryColor(), 0.2), QStringLiteral("30 %"), QStringLiteral("Leave"));
    r->addLayout(left, 1);
    r->addWidget(new LeaveRing(frame));
    return frame;
}

QWidget* documentsPanel(const HrmUserModel& s, QWidget* parent) {
    QFrame* frame = panel("portalDocuments", 4, parent, true);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 10, 14, 14);
    const QColor dividerColour = getThemeStatus() ? QColor::fromRgba(0x1A1F1D2C) : withOpacity(Qt::gray, 0.5);
    // Counted by index because a divider goes before each entry but the first: three attachments
    // get two dividers.
    for (int i = 0; i < s.attachments.size(); ++i) {
        const hrm_user_model::Attachment& a = s.attachments.at(i);
        if (i > 0) {
            auto* d = new QFrame(frame);
            d->setFixedHeight(1);
            d->setStyleSheet(QStringLiteral("background: %1;").arg(dividerColour.name(QColor::HexArgb)));
            column->addWidget(d);
        }
        QList<QWidget*> children;
        // Both the file and its path may be missing; either case ends as an empty path.
        const QString path = a.file ? a.file->path.value_or(QString()) : QString();
        // A path that is not https is replaced by an empty one, so no other kind of address is
        // passed on. The picture gets no parent here; it goes to the tile through the list of
        // children.
        auto* picture = new NetworkImage(path.startsWith(QLatin1String("https://")) ? path : QString(), QSize(220, 140),
                                         &paintImagePlaceholder);
        children << picture;
        // A staff member cannot verify or attach documents from the portal (no service does it), so
        // only the verified mark is offered; "Verify Now" and the upload controls would do nothing.
        if (a.isVerified.value_or(false)) {
            auto* button = new IconButtonV2(
                {.bgColor = ThemeHelper::primaryColor(),
                 .titleColor = QColor(Qt::white),
                 .onTap = [] { snackbarV2(AlertType::success, QStringLiteral("Atachment Already Verified")); },
                 .title = QStringLiteral("Verified")});
            button->setObjectName(QStringLiteral("attachmentVerify"));
            children << button;
        }
        auto* tile = new CustomExpansionTile(a.type.value_or(QStringLiteral("N/A")), children, {}, frame);
        tile->setObjectName(QStringLiteral("attachmentTile"));
        column->addWidget(tile);
    }
    frame->setVisible(!s.attachments.isEmpty());  // nothing to show or do without documents
    return frame;
}

// Returns the scroll area without a parent, for the caller to place. Its content comes entirely
// from fill.
QWidget* smallScreenView(MyportalDetailController* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("MyportalDetailSmallscreenView"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The controller belongs to the session and can go at sign-out while the page is still there,
    // so the lambda holds it through a guarded pointer.
    QPointer<MyportalDetailController> self(c);
    const auto fill = [self, scroll] {
        if (!self) return;
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(10);
        // Loading is tested first, so a record left from before is not shown while a new one is on
        // its way.
        if (self->isLoading.value()) {
            column->addWidget(new CustomLoading(body), 0, Qt::AlignCenter);
        } else {
            // A copy, so the panels are built from one state of the record.
            const HrmUserModel s = self->hrmUser.value();
            column->addWidget(profilePanel(s, body));
            column->addWidget(leavePanel(body));
            column->addWidget(documentsPanel(s, body));
            column->addStretch(1);
        }
        swapScrollContent(scroll, body);
    };
    c->hrmUser.subscribe(scroll, fill);
    c->isLoading.subscribe(scroll, fill);
    // The first content is made here instead of waiting for a change; the body is complete before
    // it is swapped in.
    fill();
    return scroll;
}

}  // namespace

MyportalDetailView::MyportalDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MyportalDetailView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Registry& r = Registry::instance();
    // Repeats what the route's binding does, because the page made through the portal's hook is
    // created directly, without that binding. It has to come before find.
    r.lazyPutIfMissing<MyportalDetailController>(Scope::Session);
    QPointer<MyportalDetailController> c(r.find<MyportalDetailController>());
    // The builder may run later than this constructor, so it checks the controller again and gives
    // an empty widget when it is gone.
    const auto build = [c]() -> QWidget* { return c ? smallScreenView(c) : new QWidget; };
    // The same builder stands in the first and the last place, so wide and narrow screens get the
    // same page.
    layout->addWidget(new ResponsiveWidget(build, nullptr, build, this));
}

}  // namespace kemora::myportal_detail
