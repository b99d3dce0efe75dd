#include "app/modules/hrm/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/widgets/portal_loading_overlay.h"
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kemora::hrm_myportal_dashboard {

namespace {

const QColor kInk = QColor::fromRgba(0xFF111111);

QString timeText(const std::optional<QDateTime>& t) {
    return t ? t->toLocalTime().toString(QStringLiteral("hh:mm AP")) : QStringLiteral("N/A");
}

QFrame* roundBox(const char* name, const QColor& ground, int radius, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                             .arg(QString::fromLatin1(name), ground.name(QColor::HexArgb))
                             .arg(radius));
    return frame;
}

// A figure card of the small dashboard: the icon on its coloured circle, the title and the value.
QWidget* figureCard(const QString& title, const QString& value, const QColor& circle, IconKind icon, QWidget* parent) {
    QFrame* frame = roundBox("portalFigureCard",
                             getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2), 8, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    auto* badge = new QLabel(frame);
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(iconPixmap(icon, Qt::white, 16));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 16px;").arg(circle.name()));
    head->addWidget(badge);
    head->addWidget(new CustomText(title, {.size = 13, .weight = 500}, frame), 1);
    column->addLayout(head);
    auto* figure = new CustomText(value, {.size = 20, .weight = 600}, frame);
    figure->setObjectName(QStringLiteral("portalFigureValue"));
    column->addWidget(figure);
    // The HRM cards' default caption after their rising line; the portal gives no caption of its own.
    auto* foot = new QHBoxLayout;
    foot->setSpacing(4);
    auto* trend = new QLabel(frame);
    trend->setPixmap(iconPixmap(IconKind::chart, QColor::fromRgba(0xFF52C41Au), 14, frame->devicePixelRatioF()));
    foot->addWidget(trend);
    auto* caption = new CustomText(QStringLiteral("This Month"), {.size = 11, .color = QColor(Qt::gray)}, frame);
    caption->setObjectName(QStringLiteral("portalFigureCaption"));
    foot->addWidget(caption, 1);
    column->addLayout(foot);
    return frame;
}

// The work-time ring: filled to 70 % in the primary colour over its 20 % tint, "N/A" inside; the
// fill grows to its share when the card is drawn.
class WorkRing : public QWidget {
public:
    explicit WorkRing(QWidget* parent) : QWidget(parent), m_grow(new QVariantAnimation(this)) {
        setObjectName(QStringLiteral("workRing"));
        setFixedSize(80, 80);
        m_grow->setStartValue(0.0);
        m_grow->setEndValue(kShare);
        m_grow->setDuration(timing::scaled(800));
        m_grow->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_fill = v.toDouble();
            setProperty("fill", m_fill);
            update();
        });
        setProperty("fill", m_fill);
        m_grow->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
        p.setPen(QPen(withOpacity(ThemeHelper::primaryColor(), 0.2), 10, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(r, 0, 360 * 16);
        p.setPen(QPen(ThemeHelper::primaryColor(), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r, 90 * 16, -int(m_fill * 360 * 16));
        p.setPen(kInk);  // on the white inner box in both themes
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("N/A"));
    }

private:
    static constexpr double kShare = 0.7;
    QVariantAnimation* m_grow;
    double m_fill = 0.0;
};

QWidget* timeColumn(const QString& label, const QString& value, const char* name, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 0, 4, 0);
    column->addWidget(new CustomText(
        label, {.size = 12, .color = withOpacity(Qt::black, 0.54), .weight = 500, .align = Qt::AlignCenter}, box));
    auto* v = new CustomText(value, {.size = 13, .color = kInk, .weight = 600, .align = Qt::AlignCenter}, box);
    v->setObjectName(QString::fromLatin1(name));
    column->addWidget(v);
    return box;
}

QFrame* vLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
    return line;
}

// The punch card's content for one staff record and one dashboard record.
QWidget* punchCardContent(HrmMyportalDashboardController* c, QWidget* parent) {
    const HrmUserModel& staff = c->hrmUser.value();
    const MyPortalDashboardDataModel& day = c->dashboardData.value();
    auto* content = new QWidget(parent);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto* head = new QHBoxLayout;
    auto* photoRing = new QWidget(content);
    photoRing->setFixedSize(50, 50);
    photoRing->setStyleSheet(QStringLiteral("background: white; border-radius: 25px;"));
    auto* photoLayout = new QVBoxLayout(photoRing);
    photoLayout->setContentsMargins(0, 0, 0, 0);
    const QString image = staff.image.value_or(QString());
    // Without a photo, or when it fails, the picture of a user stands in the white circle.
    const auto userPicture = [](QPainter& p, const QRect& r) {
        const int side = r.width() * 3 / 5;
        p.drawPixmap(QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side),
                     iconPixmap(IconKind::user, QColor(0xFF9E9E9E), side));
    };
    auto* photo = new NetworkImage(image.startsWith(QLatin1String("https://")) ? image : QString(), QSize(50, 50),
                                   userPicture, photoRing);
    photo->setRadius(25);
    photoLayout->addWidget(photo);
    head->addWidget(photoRing);
    auto* who = new QVBoxLayout;
    const bool light = getThemeStatus();
    auto* name =
        new CustomText(staff.firstName.value_or(QString()) + QLatin1Char(' ') + staff.lastName.value_or(QString()),
                       {.size = 16, .color = light ? kInk : QColor(Qt::white), .weight = 600}, content);
    name->setObjectName(QStringLiteral("punchStaffName"));
    who->addWidget(name);
    who->addWidget(new CustomText(
        staff.department ? staff.department->name.value_or(QString()) : QString(),
        {.size = 12, .color = light ? withOpacity(Qt::black, 0.54) : withOpacity(Qt::white, 0.6)}, content));
    head->addLayout(who, 1);
    auto* badge =
        new CustomText(day.punchInTime ? QStringLiteral("P") : QStringLiteral("A"),
                       {.size = 22, .color = QColor(Qt::white), .weight = 600, .align = Qt::AlignCenter}, content);
    badge->setObjectName(QStringLiteral("punchBadge"));
    badge->setFixedSize(44, 44);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(ThemeHelper::primaryColor().name()));
    head->addWidget(badge);
    column->addLayout(head);

    QFrame* inner = roundBox("punchTimes", Qt::white, 10, content);
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(8, 10, 8, 10);
    auto* times = new QHBoxLayout;
    times->addWidget(
        timeColumn(QStringLiteral("DATE"),
                   day.date ? day.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("N/A"),
                   "punchDate", inner),
        1);
    times->addWidget(vLine(inner));
    times->addWidget(timeColumn(QStringLiteral("IN TIME"), timeText(day.punchInTime), "punchInTime", inner), 1);
    times->addWidget(vLine(inner));
    times->addWidget(timeColumn(QStringLiteral("OUT TIME"), timeText(day.punchOutTime), "punchOutTime", inner), 1);
    innerColumn->addLayout(times);
    auto* divider = new QFrame(inner);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
    innerColumn->addWidget(divider);
    auto* work = new QHBoxLayout;
    work->addWidget(new WorkRing(inner));
    auto* workText = new QVBoxLayout;
    workText->addWidget(
        new CustomText(QStringLiteral("00h 00m 00s"), {.size = 16, .color = kInk, .weight = 600}, inner));
    workText->addWidget(
        new CustomText(QStringLiteral("Work Time"), {.size = 12, .color = withOpacity(Qt::black, 0.54)}, inner));
    work->addLayout(workText, 1);
    innerColumn->addLayout(work);
    column->addWidget(inner);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    QPointer<HrmMyportalDashboardController> self(c);
    const QList<std::pair<QString, IconKind>> buttons{{QStringLiteral("Punch In"), IconKind::arrowRight},
                                                      {QStringLiteral("Break"), IconKind::clock},
                                                      {QStringLiteral("Punch Out"), IconKind::logout}};
    const QList<int> shares{28, 26, 30};
    for (int i = 0; i < buttons.size(); ++i) {
        const QString action = buttons.at(i).first;
        const bool off = HrmMyportalDashboardController::isDisabled(day, action);
        const QColor ink = off ? withOpacity(kInk, 0.5) : kInk;
        auto* button = new IconButtonV2({.bgColor = off ? withOpacity(Qt::white, 0.2) : QColor(Qt::white),
                                         .titleColor = ink,
                                         .iconColor = ink,
                                         .onTap =
                                             [self, action] {
                                                 if (!self) return;
                                                 auto flow = self->punchHandler(action);
                                                 Q_UNUSED(flow);
                                             },
                                         .title = action,
                                         .size = 12,
                                         .titleWeight = 500,
                                         .icon = buttons.at(i).second,
                                         .gap = 5,
                                         .showBorder = true},
                                        content);
        button->setObjectName(QStringLiteral("punchButton"));
        button->setAccessibleName(action);
        button->setProperty("dimmed", off);
        button->setFixedHeight(50);
        actions->addWidget(button, shares.at(i));
    }
    column->addLayout(actions);
    return content;
}

QWidget* smallScreenView(HrmMyportalDashboardController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmMyportalDashboardSmallscreenView"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(10);
    figures->addWidget(figureCard(QStringLiteral("Attendances"), QStringLiteral("N/A"), QColor::fromRgba(0xFF92D268),
                                  IconKind::check, body),
                       1);
    figures->addWidget(figureCard(QStringLiteral("Absents"), QStringLiteral("N/A"), QColor::fromRgba(0xFFDC7B7B),
                                  IconKind::minusCircle, body),
                       1);
    column->addLayout(figures);

    QFrame* punchCard = roundBox(
        "punchCard",
        getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.2) : ThemeHelper::getDarkThemeColor(2), 10, body);
    punchCard->setMinimumHeight(315);
    auto* cardLayout = new QVBoxLayout(punchCard);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(punchCard);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    QPointer<HrmMyportalDashboardController> self(c);
    auto* holder = new QPointer<QWidget>();
    const auto fill = [self, punchCard, cardLayout, holder] {
        if (!self) return;
        retireFromLayout(cardLayout, *holder);
        *holder = punchCardContent(self, punchCard);
        cardLayout->addWidget(*holder);
    };
    QObject::connect(punchCard, &QObject::destroyed, [holder] { delete holder; });
    c->hrmUser.subscribe(punchCard, fill);
    c->dashboardData.subscribe(punchCard, fill);
    fill();

    auto* overlay = new hrm_kit::PortalLoadingOverlay(page);
    const auto loading = [self, overlay] { overlay->setVisible(self && self->isLoading.value()); };
    c->isLoading.subscribe(overlay, loading);
    loading();
    return page;
}

}  // namespace

HrmMyportalDashboardView::HrmMyportalDashboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmMyportalDashboardView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<HrmMyportalDashboardController>(&hrm_kit::newPortalDashboard, Scope::Session);
    QPointer<HrmMyportalDashboardController> c(r.find<HrmMyportalDashboardController>());
    // The portal shows its pages only on small windows; a wide window opened on the route by name
    // gets the same page.
    const auto build = [c]() -> QWidget* { return c ? smallScreenView(c) : new QWidget; };
    layout->addWidget(new ResponsiveWidget(build, nullptr, build, this));
}

}  // namespace kemora::hrm_myportal_dashboard
