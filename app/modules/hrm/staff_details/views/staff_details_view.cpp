// One staff member: the identity card, the sample leave card, the ID card with the Code 128 barcode
// of the unique id, and the documents; a large and a small layout over the page's controller.
#include "app/modules/hrm/staff_details/views/staff_details_view.h"

#include "app/data/models/hrm_user_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/widgets/staff_id_card.h"
#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/registry.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::staff_details {

using hrm_kit::staffCard;
using hrm_kit::staffCardGround;
using hrm_kit::staffDetailRow;
using hrm_kit::staffDigitsOr;
using hrm_kit::staffPhotoOrInitials;

namespace {

// `text`, or "N/A" when it is empty.
QString orNa(const QString& text) {
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// Builds both forms of the card from the same parts: the photo, the title (name, id and edit
// button) and a block of detail lines. Only where the parts are attached, and which lines are
// shown, depends on large.
QWidget* identityCard(StaffDetailsController* c, bool large, QWidget* parent) {
    const HrmUserModel& s = c->staff();
    QFrame* frame = staffCard("identityCard", 9, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(20, 20, 20, 20);
    QWidget* photo = staffPhotoOrInitials(s, large ? 122 : 58, frame);
    photo->setObjectName(QStringLiteral("staffPhoto"));
    auto* who = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    auto* name = new CustomText(staffFullName(s), {.size = 17, .weight = 600}, frame);
    name->setObjectName(QStringLiteral("staffName"));
    names->addWidget(name);
    auto* uid = new CustomText(QStringLiteral("ID: ") + s.uId.value_or(QString()),
                               {.size = 13, .color = QColor(Qt::gray)}, frame);
    uid->setObjectName(QStringLiteral("staffUid"));
    names->addWidget(uid);
    title->addLayout(names, 1);
    // A copy for the edit button: the controller's record can be replaced later, while a tap needs
    // the one shown on this card.
    const HrmUserModel record = s;
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = ThemeHelper::primaryColor(),
                                        .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                        .rippleColor = ThemeHelper::primaryColor(),
                                        .onTap =
                                            [record] {
                                                // The form belongs to another page and is reached
                                                // through a hook that may not be installed; then a
                                                // tap does nothing. The address passed is that of
                                                // the button's own copy, so it is good only as long
                                                // as the button's handler lives.
                                                if (HrmHooks::installed.openStaffForm)
                                                    HrmHooks::installed.openStaffForm(&record);
                                            }},
                                       frame);
    edit->setObjectName(QStringLiteral("staffEdit"));
    // A record without an id, such as the empty one left when loading failed, cannot be edited.
    edit->setEnabled(record.id.has_value());
    title->addWidget(edit, 0, Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(photo, 0, Qt::AlignTop);
    column->addLayout(top);
    if (large) {
        // Name, divider and lines beside the photo.
        who->addLayout(title);
        // The wide form: the photo on the left, and beside it one column with title, divider and
        // lines.
        top->addLayout(who, 1);
    } else {
        // On a narrow card the lines run under the photo's row at the full width.
        top->addLayout(title, 1);
        column->addLayout(who);
    }
    // Must come after the branch above: in the wide form the title is already in this column, so
    // the divider lands under it. In the narrow form it is the column's first item, below the
    // photo's row.
    who->addWidget(dividerLine());
    if (large) {
        // Two columns of lines beside the photo.
        auto* columns = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        // No shift gives an empty text here, which orNa below turns into "N/A".
        const QString in = s.shift ? hrm_user_model::shownShiftTime(s.shift->inTime) : QString();
        const QString out = s.shift ? hrm_user_model::shownShiftTime(s.shift->outTime) : QString();
        left->addWidget(staffDetailRow(QStringLiteral("Location : "), c->locationsText(), frame, "staffLocations"));
        left->addWidget(
            staffDetailRow(QStringLiteral("Date of birth : "), s.dob.value_or(QString()), frame, "staffDob"));
        left->addWidget(staffDetailRow(QStringLiteral("Blood Group : "), QStringLiteral("N/A"), frame));
        // value_or makes a missing value empty and orNa then replaces it, so missing and empty
        // both show "N/A".
        left->addWidget(staffDetailRow(QStringLiteral("Salary Type : "), orNa(s.salaryType.value_or(QString())), frame,
                                       "staffSalaryType"));
        right->addWidget(staffDetailRow(QStringLiteral("Shift : "),
                                        orNa(s.shift ? s.shift->name.value_or(QString()) : QString()), frame,
                                        "staffShift"));
        right->addWidget(staffDetailRow(QStringLiteral("Punch In : "), orNa(in), frame, "staffPunchIn"));
        right->addWidget(staffDetailRow(QStringLiteral("Punch Out : "), orNa(out), frame, "staffPunchOut"));
        // The wide card shows the record's own salary, the narrow one that of the salary account.
        // With 25000 in the record and no account, the wide card reads "25000.0" and the narrow
        // one "N/A".
        right->addWidget(staffDetailRow(QStringLiteral("Salary : "), c->staffSalaryText(), frame, "staffSalary"));
        columns->addLayout(left, 1);
        columns->addSpacing(20);
        columns->addLayout(right, 1);
        who->addLayout(columns);
    } else {
        who->addWidget(staffDetailRow(QStringLiteral("Location :"), c->locationsText(), frame, "staffLocations"));
        who->addWidget(staffDetailRow(QStringLiteral("Date of birth :"), s.dob.value_or(QString()), frame, "staffDob"));
        who->addWidget(staffDetailRow(QStringLiteral("Blood Group :"), QStringLiteral("N/A"), frame));
        // The narrow card has phone and mail in place of salary type, shift and punch times.
        who->addWidget(staffDetailRow(QStringLiteral("Phone No :"), staffDigitsOr(s.phone, QStringLiteral("N/A")),
                                      frame, "staffPhone"));
        who->addWidget(staffDetailRow(QStringLiteral("Email id :"), s.mailId.value_or(QStringLiteral("N/A")), frame));
        who->addWidget(staffDetailRow(QStringLiteral("Salary :"), c->accountSalaryText(), frame, "staffSalary"));
    }
    return frame;
}

// A ring filled to a share, in the theme colour on its 20 % tint.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent) { setFixedSize(120, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 20 wide pen reaches 10 to either side of its path, so the path is pulled in by 10 to
        // keep the ring inside the 120 pixel square; the hole is 80 across.
        const QRectF r = QRectF(rect()).adjusted(10, 10, -10, -10);
        p.setPen(QPen(withOpacity(ThemeHelper::primaryColor(), 0.2), 20, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree, so this is the whole circle. The tint goes
        // first and the share is painted over it.
        p.drawArc(r, 0, 360 * 16);
        p.setPen(QPen(ThemeHelper::primaryColor(), 20, Qt::SolidLine, Qt::FlatCap));
        // From the top (90 degrees) and, by the negative span, clockwise over about 252 of the 360
        // degrees. The 0.7 matches the "70 %" written in leaveCard, and the two have to be changed
        // together.
        p.drawArc(r, 90 * 16, -int(0.7 * 360 * 16));
    }
};

// Reads nothing from the record, so the card looks the same for any staff member.
QWidget* leaveCard(bool large, QWidget* parent) {
    QFrame* frame = staffCard("leaveCard", 9, parent);
    // Only the wide card has a fixed height, as it stands in a row beside the identity card; the
    // narrow one takes the height of its content.
    if (large) frame->setFixedHeight(180);
    auto* r = new QHBoxLayout(frame);
    r->setContentsMargins(16, 12, 16, 12);
    auto* left = new QVBoxLayout;
    left->addWidget(new CustomText(QStringLiteral("Total Leave"), {.size = 15, .weight = 600}, frame));
    // The year choice has no entries: the panel's figures are a fixed picture.
    auto* year = new CustomDropDownList(
        QStringLiteral("Year"), {}, [](const QString&, FocusNode*) {},
        {.fillColor = getThemeStatus() ? std::optional<QColor>(QColor(Qt::white)) : std::nullopt}, frame);
    year->setObjectName(QStringLiteral("staffLeaveYear"));
    year->setFixedSize(150, 35);
    left->addWidget(year);
    // Adds a line of colour mark, share and caption to the left column. The captures are
    // references to locals, so it must not be kept beyond this function.
    const auto legend = [&](const QColor& colour, const QString& share, const QString& caption) {
        auto* line = new QHBoxLayout;
        auto* mark = new QFrame(frame);
        mark->setFixedSize(12, 12);
        mark->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name(QColor::HexArgb)));
        line->addWidget(mark);
        line->addWidget(new CustomText(share, {.size = 12, .weight = 600}, frame));
        line->addWidget(new CustomText(caption, {.size = 12}, frame), 1);
        left->addLayout(line);
    };
    legend(ThemeHelper::primaryColor(), QStringLiteral("70 %"), QStringLiteral("Present"));
    legend(withOpacity(ThemeHelper::primaryColor(), 0.2), QStringLiteral("30 %"), QStringLiteral("Leave"));
    left->addStretch(1);
    r->addLayout(left, 1);
    // The left column has the stretch, so the ring keeps its own size at the right edge.
    r->addWidget(new Ring(frame), 0, Qt::AlignVCenter);
    return frame;
}

// The staff member's own papers, one expandable entry each, titled by its kind; a verified one says
// so. (No upload or verification is offered here: the service takes neither from this page.)
QWidget* attachmentList(const HrmUserModel& s, QWidget* parent) {
    // One tile per attachment in the record's order. The tiles share one object name, so a search
    // by that name finds several.
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("staffDocumentList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < s.attachments.size(); ++i) {
        const hrm_user_model::Attachment& paper = s.attachments.at(i);
        // A divider goes between entries, not before the first.
        if (i > 0) column->addWidget(dividerLine());
        QList<QWidget*> body;
        const QString file = paper.file ? paper.file->name.value_or(QString()) : QString();
        // An attachment without a file name gets no line for it, so an unverified one opens to
        // nothing.
        if (!file.isEmpty()) body << new CustomText(file, {.size = 13}, list);
        if (paper.isVerified.value_or(false)) {
            // Made without a parent and handed to the tile with the other body widgets.
            auto* verified = new QLabel(QStringLiteral("Verified"));
            verified->setObjectName(QStringLiteral("staffDocumentVerified"));
            verified->setStyleSheet(QStringLiteral("color: #3BCF88; font-weight: 600;"));
            body << verified;
        }
        const QString kind = paper.type.value_or(QString());
        // A missing kind and an empty one are both titled "Attachment".
        auto* tile = new CustomExpansionTile(kind.isEmpty() ? QStringLiteral("Attachment") : kind, body, {}, list);
        tile->setObjectName(QStringLiteral("staffDocument"));
        column->addWidget(tile);
    }
    // Takes up the spare height, so a few tiles stay at the top instead of spreading over the
    // card.
    column->addStretch(1);
    return list;
}

QWidget* documentsCard(const HrmUserModel& s, bool large, QWidget* parent) {
    QFrame* frame = staffCard("documentsCard", 4, parent, true);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    // The wide card is always 530 high, with or without documents; a longer list scrolls inside
    // it.
    if (large) frame->setFixedHeight(530);
    // The empty case returns early with a centred note, so no scroll area is made for it.
    if (s.attachments.isEmpty()) {
        auto* none = new CustomText(QStringLiteral("No Attachments Found"),
                                    {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}, frame);
        none->setObjectName(QStringLiteral("staffNoAttachments"));
        column->addWidget(none, 1);
        return frame;
    }
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QWidget* list = attachmentList(s, scroll);
    scroll->setWidget(list);
    // These two calls have to follow setWidget, which switches the widget's background filling on.
    // With it off in both, the card's ground shows through the list.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    column->addWidget(scroll, 1);
    return frame;
}

// Builds the whole page for one state of the record and returns it without a parent, for the
// caller to place. The texts are fixed at this moment; a change of the record needs a new call.
QWidget* content(StaffDetailsController* c, bool large) {
    auto* body = new QWidget;
    body->setObjectName(large ? QStringLiteral("StaffDetailsLargeScreenView")
                              : QStringLiteral("StaffDetailsSmallScreenView"));
    const HrmUserModel& s = c->staff();
    auto* column = new QVBoxLayout(body);
    if (large) {
        column->setContentsMargins(20, 10, 20, 20);
        column->setSpacing(16);
        auto* top = new QHBoxLayout;
        top->setSpacing(16);
        // Stretches of 3 and 1 give the identity card about three quarters of the row.
        top->addWidget(identityCard(c, true, body), 3);
        top->addWidget(leaveCard(true, body), 1, Qt::AlignTop);
        column->addLayout(top);
        column->addWidget(new CustomText(QStringLiteral("Id Proof"), {.size = 15, .weight = 600}, body));
        auto* proof = new QHBoxLayout;
        proof->setSpacing(16);
        QWidget* card = hrm_kit::staffIdCard(s, body);
        // A fixed width leaves the rest of the row to the documents card, the only one with a
        // stretch.
        card->setFixedWidth(320);
        proof->addWidget(card, 0, Qt::AlignTop);
        proof->addWidget(documentsCard(s, true, body), 1, Qt::AlignTop);
        column->addLayout(proof);
    } else {
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(10);
        column->addWidget(identityCard(c, false, body));
        column->addWidget(leaveCard(false, body));
        column->addWidget(new CustomText(QStringLiteral("Id Proof"), {.size = 15, .weight = 600}, body));
        column->addWidget(hrm_kit::staffIdCard(s, body), 0, Qt::AlignHCenter);
        column->addWidget(documentsCard(s, false, body));
    }
    // Keeps the cards at their own heights at the top when the screen is taller than they are.
    column->addStretch(1);
    return body;
}

// The page body: the loading card while loading, else the cards; rebuilt on each change.
QWidget* detailsLayout(StaffDetailsController* c, bool large) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The controller ends with the page, so the lambda checks that it is still there before
    // reading it.
    QPointer<StaffDetailsController> self(c);
    const auto fill = [self, scroll, large] {
        if (!self) return;
        QWidget* next;
        // The record is set while loading is still true, because the attendance is fetched after
        // it. That change therefore shows the loading mark again, and the cards come when loading
        // turns false.
        if (self->loading()) {
            next = new QWidget;
            auto* centre = new QVBoxLayout(next);
            centre->addWidget(new CustomLoading(next), 0, Qt::AlignCenter);
        } else {
            // Without a record these are the cards of an empty one, mostly "N/A" and blank lines.
            next = content(self, large);
        }
        swapScrollContent(scroll, next);
    };
    // Both values lead to the same fill, which reads them afresh. The attendance has no
    // subscription, as no card here shows it.
    c->loading.subscribe(scroll, fill);
    c->staff.subscribe(scroll, fill);
    // The first content; the subscriptions cover the changes after it.
    fill();
    return scroll;
}

}  // namespace

StaffDetailsView::StaffDetailsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StaffDetailsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The frame with the title bar is made first because the cards go into its body; the body's
    // margins are cleared, as content sets its own.
    PageScaffold page = makePageScaffold(QStringLiteral("Staff Details"), this);
    page.body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page.page);
    // Nothing is registered here, so the route's binding has to run before the view is made.
    QPointer<StaffDetailsController> c(Registry::instance().find<StaffDetailsController>());
    // The layouts are made by builders that can run after the constructor, so they test the
    // guarded pointer and fall back to an empty widget.
    page.body->addWidget(
        new ResponsiveWidget([c]() -> QWidget* { return c ? detailsLayout(c, true) : new QWidget; }, nullptr,
                             [c]() -> QWidget* { return c ? detailsLayout(c, false) : new QWidget; }, page.page));
}

}  // namespace kemora::staff_details
