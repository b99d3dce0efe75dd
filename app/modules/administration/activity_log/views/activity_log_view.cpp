/*
 * Draws the activity log page in a large and a small layout behind a permission check. Both
 * layouts use the same registered controller and share one frame: a bar with a back button over a
 * scrolling column, to which each adds the list and a pager. A click in the pager asks the
 * controller for a page; the answer changes the list and the paging figures, and the changed
 * figures make the slot build a new pager.
 */
#include "app/modules/administration/activity_log/views/activity_log_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/record_cards.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::activity_log {

namespace {

ActivityLogController* logController() {
    Registry& r = Registry::instance();
    // The route normally registers the controller; when the view is opened without it, the first
    // layout built registers one and later ones find it.
    return r.isRegistered<ActivityLogController>() ? r.find<ActivityLogController>() : r.put<ActivityLogController>();
}

// Holds the pager and builds it again, once per turn of the event loop, whenever a paging figure
// changes (an answer changes several at once).
class PagerSlot : public QWidget {
public:
    PagerSlot(ActivityLogController* c, bool older) : m_c(c), m_older(older) {
        setObjectName(QStringLiteral("pagerSlot"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // The first pager is built at once, so the slot isn't empty while the first request is
        // still running.
        rebuild();
        onPagingChanged(*c, this, [this] { scheduleRebuild(); });
    }

private:
    void scheduleRebuild() {
        // If an answer changes three figures, the first call starts the timer and the other two
        // return here, giving one rebuild instead of three.
        if (m_pending) return;
        m_pending = true;
        // The slot is the timer's context, so a slot destroyed before the timer fires is never
        // rebuilt.
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            rebuild();
        });
    }
    void rebuild() {
        // The old pager has to leave first, or each rebuild would add another one below it.
        retireLayoutRows(layout());
        if (!m_c) return;
        QPointer<ActivityLogController> c(m_c);
        // The callback holds its own guarded pointer and nothing of the slot, so a click after the
        // controller is gone does nothing.
        const PageChange change = [c](int page, int size) {
            if (c) fire(c->getData(page, size));
        };
        // The two pagers are different types, so one side is cast to give the conditional a common
        // type.
        QWidget* pager = m_older ? static_cast<QWidget*>(new PaginationWidget(pagingFigures(*m_c), change))
                                 : new PaginationWidgetV2(pagingFigures(*m_c), change, true);
        pager->setObjectName(QStringLiteral("activityPager"));
        layout()->addWidget(pager);
    }

    QPointer<ActivityLogController> m_c;
    bool m_older;
    bool m_pending = false;
};

// Fills the page with the bar and the scrolling column, and returns the column's layout for the
// caller to append its rows to.
QVBoxLayout* logPage(QWidget* page, bool small) {
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("activityBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // Together with the style below this gives three cases: a large page uses its window colour, a
    // small one is white when the theme status is true and takes the dark theme colour when it is
    // false.
    const QColor ground =
        small && !getThemeStatus() ? ThemeHelper::getDarkThemeColor(1) : page->palette().window().color();
    // The border colour is written with its alpha, which the short colour name would lose.
    bar->setStyleSheet(QStringLiteral("#activityBar { background: %1; border-bottom: 1px solid %2; }")
                           .arg((small && getThemeStatus() ? QColor(Qt::white) : ground).name(),
                                ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 6, 8, 6);
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, navigatorBack, bar);
    back->setObjectName(QStringLiteral("backButton"));
    barRow->addWidget(back);
    auto* title = new CustomText(QStringLiteral("Activity Logs"), {.size = 16, .weight = 600}, bar);
    title->setObjectName(QStringLiteral("pageTitle"));
    barRow->addWidget(title, 1);
    column->addWidget(bar);
    const ScrollingColumn pane = scrollingColumn({.parent = page});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* rows = pane.column;
    scroll->setObjectName(QStringLiteral("activityScroll"));
    body->setObjectName(QStringLiteral("activityBody"));
    // The bottom margin is zero because each layout ends with a spacing of its own.
    rows->setContentsMargins(small ? 10 : 20, small ? 10 : 16, small ? 10 : 20, 0);
    rows->setSpacing(0);
    column->addWidget(scroll, 1);
    return rows;
}

}  // namespace

ActivityLogView::ActivityLogView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ActivityLogView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* responsive =
        new ResponsiveWidget([] { return new ActivityLogLargeView; }, {}, [] { return new ActivityLogMobileView; });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports")}, responsive, true, this));
}

ActivityLogLargeView::ActivityLogLargeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ActivityLogLargeView"));
    ActivityLogController* c = logController();
    QVBoxLayout* rows = logPage(this, false);
    // The list widget gets a pointer to the controller's own list, so the controller must outlive
    // it.
    rows->addWidget(new ActivityLogsWidgetV2(&c->logs));
    rows->addWidget(new PagerSlot(c, false));
    rows->addSpacing(5);
    // The stretch takes up spare height, so a short log stays at the top of the page.
    rows->addStretch(1);
}

ActivityLogMobileView::ActivityLogMobileView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ActivityLogMobileView"));
    ActivityLogController* c = logController();
    QVBoxLayout* rows = logPage(this, true);
    rows->addSpacing(10);
    rows->addWidget(new ActivityLogsWidgetV2(&c->logs));
    // This gap keeps the pager well apart from the last entry on a small screen.
    rows->addSpacing(50);
    rows->addWidget(new PagerSlot(c, true));
    rows->addSpacing(20);
    rows->addStretch(1);
}

}  // namespace kemora::activity_log
