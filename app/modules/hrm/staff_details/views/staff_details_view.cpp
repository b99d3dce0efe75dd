// One staff member: the identity card, the sample leave card, the ID card with the Code 128 barcode
// of the unique id, and the documents; a large and a small layout over the page's controller.
#include "app/modules/hrm/staff_details/views/staff_details_view.h"

#include "app/data/models/hrm_user_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/widgets/staff_id_card.h"
#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/registry.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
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

QWidget* identityCard(StaffDetailsController* c, bool large, QWidget* parent) {
    const HrmUserModel& s = c->staff();
    QFrame* frame = staffCard("identityCard", 9, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(20, 20, 20, 20);
    auto* head = new QHBoxLayout;
    head->addWidget(staffPhotoOrInitials(s, large ? 80 : 58, frame));
    auto* who = new QVBoxLayout;
    auto* name = new CustomText(staffFullName(s), {.size = 17, .weight = 600}, frame);
    name->setObjectName(QStringLiteral("staffName"));
    who->addWidget(name);
    auto* uid = new CustomText(QStringLiteral("ID: ") + s.uId.value_or(QString()), {.size = 13, .color = QColor(Qt::gray)}, frame);
    uid->setObjectName(QStringLiteral("staffUid"));
    who->addWidget(uid);
    head->addLayout(who, 1);
    const HrmUserModel record = s;
    auto* edit = new RoundedIconButton(IconKind::edit, {.iconColor = ThemeHelper::primaryColor(), .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                        .rippleColor = ThemeHelper::primaryColor(),
                                                        .onTap = [record] { if (HrmHooks::installed.openStaffForm) HrmHooks::installed.openStaffForm(&record); }},
                                       frame);
    edit->setObjectName(QStringLiteral("staffEdit"));
    edit->setEnabled(record.id.has_value());
    head->addWidget(edit, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(dividerLine());
    if (large) {
        const QString in = s.shift ? hrm_user_model::shownShiftTime(s.shift->inTime) : QString();
        const QString out = s.shift ? hrm_user_model::shownShiftTime(s.shift->outTime) : QString();
        column->addWidget(staffDetailRow(QStringLiteral("Location : "), c->locationsText(), frame, "staffLocations"));
        column->addWidget(staffDetailRow(QStringLiteral("Date of birth : "), s.dob.value_or(QString()), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Blood Group : "), QStringLiteral("N/A"), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Salary Type : "), s.salaryType.value_or(QString()), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Shift : "), s.shift ? s.shift->name.value_or(QString()) : QString(), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Punch In : "), in, frame));
        column->addWidget(staffDetailRow(QStringLiteral("Punch Out : "), out, frame));
        column->addWidget(staffDetailRow(QStringLiteral("Salary : "), c->staffSalaryText(), frame, "staffSalary"));
    } else {
        column->addWidget(staffDetailRow(QStringLiteral("Location :"), c->locationsText(), frame, "staffLocations"));
        column->addWidget(staffDetailRow(QStringLiteral("Date of birth :"), s.dob.value_or(QString()), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Blood Group :"), QStringLiteral("N/A"), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Phone No :"), staffDigitsOr(s.phone, QStringLiteral("N/A")), frame, "staffPhone"));
        column->addWidget(staffDetailRow(QStringLiteral("Email id :"), s.mailId.value_or(QStringLiteral("N/A")), frame));
        column->addWidget(staffDetailRow(QStringLiteral("Salary :"), c->accountSalaryText(), frame, "staffSalary"));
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
        const QRectF r = QRectF(rect()).adjusted(12, 12, -12, -12);
        p.setPen(QPen(withOpacity(ThemeHelper::primaryColor(), 0.2), 20, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(r, 0, 360 * 16);
        p.setPen(QPen(ThemeHelper::primaryColor(), 20, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(r, 90 * 16, -int(0.7 * 360 * 16));
    }
};

QWidget* leaveCard(QWidget* parent) {
    QFrame* frame = staffCard("leaveCard", 9, parent);
    auto* r = new QHBoxLayout(frame);
    r->setContentsMargins(20, 16, 20, 16);
    auto* left = new QVBoxLayout;
    left->addWidget(new CustomText(QStringLiteral("Total Leave"), {.size = 15, .weight = 600}, frame));
    const auto legend = [&](const QColor& colour, const QString& share) {
        auto* line = new QHBoxLayout;
        auto* mark = new QFrame(frame);
        mark->setFixedSize(12, 12);
        mark->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name(QColor::HexArgb)));
        line->addWidget(mark);
        line->addWidget(new CustomText(share + QStringLiteral("  Present"), {.size = 12}, frame), 1);
        left->addLayout(line);
    };
    legend(ThemeHelper::primaryColor(), QStringLiteral("70 %"));
    legend(withOpacity(ThemeHelper::primaryColor(), 0.2), QStringLiteral("30 %"));
    left->addStretch(1);
    r->addLayout(left, 1);
    r->addWidget(new Ring(frame));
    return frame;
}

QWidget* documentsCard(const HrmUserModel& s, bool large, QWidget* parent) {
    QFrame* frame = staffCard("documentsCard", 4, parent, true);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(new CustomText(QStringLiteral("Documents"), {.size = 15, .weight = 600}, frame));
    if (large && s.attachments.isEmpty()) {
        column->addWidget(new CustomText(QStringLiteral("No Attachments Found"), {.size = 13, .color = QColor(Qt::gray)}, frame));
        column->addStretch(1);
        return frame;
    }
    for (int i = 0; i < 5; ++i) {
        auto* sample = new QLabel(frame);
        sample->setPixmap(iconPixmap(IconKind::idCard, withOpacity(ThemeHelper::primaryColor(), 0.6), 64));
        auto* verified = new IconButtonV2({.bgColor = QColor::fromRgba(0xFF3BCF88), .titleColor = QColor(Qt::white), .title = QStringLiteral("Verified")});
        column->addWidget(new CustomExpansionTile(QStringLiteral("Aadhar Card"), {sample, verified}, {}, frame));
    }
    column->addWidget(new CustomText(QStringLiteral("Attach File"), {.size = 13, .weight = 500}, frame));
    auto* upload = new IconButtonV2({.bgColor = Qt::transparent, .title = QStringLiteral("Upload"), .icon = IconKind::download, .gap = 6, .showBorder = true});
    upload->setMinimumHeight(60);
    column->addWidget(upload);
    column->addWidget(new IconButtonV2({.bgColor = QColor::fromRgba(0xFF3BCF88), .titleColor = QColor(Qt::white), .title = QStringLiteral("All Documents Verified")}));
    column->addStretch(1);
    return frame;
}

QWidget* content(StaffDetailsController* c, bool large) {
    auto* body = new QWidget;
    body->setObjectName(large ? QStringLiteral("StaffDetailsLargeScreenView") : QStringLiteral("StaffDetailsSmallScreenView"));
    const HrmUserModel& s = c->staff();
    if (large) {
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(20, 10, 20, 20);
        grid->setSpacing(16);
        grid->addWidget(identityCard(c, true, body), 0, 0);
        grid->addWidget(leaveCard(body), 1, 0);
        auto* idTitle = new QVBoxLayout;
        idTitle->addWidget(new CustomText(QStringLiteral("Id Proof"), {.size = 15, .weight = 600}, body));
        idTitle->addWidget(hrm_kit::staffIdCard(s, body));
        idTitle->addStretch(1);
        grid->addLayout(idTitle, 0, 1, 2, 1);
        grid->addWidget(documentsCard(s, true, body), 0, 2, 2, 1);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 2);
        grid->setRowStretch(2, 1);
    } else {
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(10);
        column->addWidget(identityCard(c, false, body));
        column->addWidget(leaveCard(body));
        column->addWidget(new CustomText(QStringLiteral("Id Proof"), {.size = 15, .weight = 600}, body));
        column->addWidget(hrm_kit::staffIdCard(s, body), 0, Qt::AlignHCenter);
        column->addWidget(documentsCard(s, false, body));
        column->addStretch(1);
    }
    return body;
}

// The page body: the loading card while loading, else the cards; rebuilt on each change.
QWidget* detailsLayout(StaffDetailsController* c, bool large) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QPointer<StaffDetailsController> self(c);
    const auto fill = [self, scroll, large] {
        if (!self) return;
        QWidget* next;
        if (self->loading()) {
            next = new QWidget;
            auto* centre = new QVBoxLayout(next);
            centre->addWidget(new CustomLoading(next), 0, Qt::AlignCenter);
        } else {
            next = content(self, large);
        }
        swapScrollContent(scroll, next);
    };
    c->loading.subscribe(scroll, fill);
    c->staff.subscribe(scroll, fill);
    fill();
    return scroll;
}

}  // namespace

StaffDetailsView::StaffDetailsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StaffDetailsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("Staff Details"), this);
    page.body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page.page);
    QPointer<StaffDetailsController> c(Registry::instance().find<StaffDetailsController>());
    page.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? detailsLayout(c, true) : new QWidget; }, nullptr,
                                              [c]() -> QWidget* { return c ? detailsLayout(c, false) : new QWidget; }, page.page));
}

}  // namespace kemora::staff_details
