/*
 * Builds the read-only page of one task in two layouts, large and small, that show the same facts
 * and tabs. Each layout makes its top bar once and a body that one closure, fill, rebuilds from
 * the controller when the task, the loading flag, the selected tab or the board's stages change. A
 * tab click therefore changes no widget itself: it writes selectedTab, and the refill shows the
 * result. The stages come from the board's TaskController, which this page looks up but doesn't
 * create, while its own controller is registered if missing.
 */
#include "app/modules/projects/task_detail/views/task_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task_detail/controllers/task_detail_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::task_detail {

namespace {

// The value is read as alpha, red, green, blue: FF is full opacity, then 3B, CF and 88.
const QColor kDetailGreen = QColor::fromRgba(0xFF3BCF88u);
const QColor kDetailRed = QColor::fromRgba(0xFFEB6363u);

// Registers the controller first if nobody has, so find has something to return even when the view
// is built without the route's binding.
TaskDetailController* detailController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<TaskDetailController>();
    return r.find<TaskDetailController>();
}

// Without a registered board the list is empty, and the stage progress then paints nothing. The
// lookup is repeated on each refill, so a board that appears later is picked up by the next one.
QList<TaskStageModel> boardStages() {
    if (auto* board = Registry::instance().findIfRegistered<TaskController>()) return board->stages.value();
    return {};
}

QString orNA(const QString& text) {
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// The stage progress: a numbered circle per stage (reached up to the task's stage: filled in the
// primary colour), a dashed line after all but the last, the stage's name below.
class StageProgress : public QWidget {
public:
    // reached is a position counted from 0, not a number of stages; the "reached" property holds
    // the number.
    StageProgress(QList<TaskStageModel> stages, int reached, QWidget* parent)
        : QWidget(parent), m_stages(std::move(stages)), m_reached(reached) {
        setObjectName(QStringLiteral("taskStageProgress"));
        setMinimumHeight(64);
        setProperty("reached", reachedCount());
    }
    // Counts the positions up to and including m_reached, capped by the list: with 4 stages,
    // position 1 gives 2, position 9 gives 4 and position -1 gives 0.
    int reachedCount() const {
        int n = 0;
        for (int i = 0; i < m_stages.size(); ++i) n += i <= m_reached ? 1 : 0;
        return n;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Leaves before the width is divided by the number of stages, which would be zero here.
        if (m_stages.isEmpty()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = int(m_stages.size());
        // Each stage gets an equal slice of the width: 400 pixels and 4 stages give 100 each, so
        // stage 2 starts at x = 100 and its circle at 104.
        const double share = double(width()) / n;
        QFont f = font();
        for (int i = 0; i < n; ++i) {
            const bool on = i <= m_reached;
            const QRectF circle(i * share + 4, 6, 24, 24);
            QColor grey(Qt::gray);
            grey.setAlphaF(0.5);
            p.setPen(on ? QPen(ThemeHelper::primaryColor(), 2) : Qt::NoPen);
            p.setBrush(on ? ThemeHelper::primaryColor() : grey);
            p.drawEllipse(circle);
            f.setPixelSize(11);
            f.setWeight(QFont::DemiBold);
            p.setFont(f);
            p.setPen(on ? QColor(Qt::white) : QColor(Qt::darkGray));
            p.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
            if (i + 1 < n) {
                // 15 dashes, alternately dark grey and clear.
                const double x0 = circle.right() + 4;
                // The dashes fill the slice between two circles. With a share of 100 the circle
                // ends at 28, the line starts at 32 and (100 - 32) / 15 gives steps of about 4.5,
                // ending near the next slice at 100. The lower limit of 1 keeps the step from
                // turning negative once a share is below 32.
                const double step = std::max(1.0, (share - 32) / 15);
                p.setPen(QPen(QColor(Qt::darkGray), 1.5));
                // Going up by 2 draws the even steps, 0 to 14, and leaves the odd ones clear: 8
                // dashes, at y = 18, the middle of the circles.
                for (int d = 0; d < 15; d += 2)
                    p.drawLine(QPointF(x0 + d * step, 18), QPointF(x0 + (d + 1) * step - 1, 18));
            }
            // The label's font has to be set before the name is drawn, because the painter's font
            // metrics decide where the name is cut off.
            f.setPixelSize(11);
            f.setWeight(QFont::Normal);
            p.setFont(f);
            p.setPen(inkColor());
            const QRectF label(i * share, 36, share, 22);
            p.drawText(
                label, Qt::AlignLeft | Qt::AlignVCenter,
                p.fontMetrics().elidedText(m_stages.at(i).name.value_or(QString()), Qt::ElideRight, int(share) - 4));
        }
    }

private:
    QList<TaskStageModel> m_stages;
    int m_reached;
};

QWidget* sectionHeader(const QString& title, QWidget* parent) {
    auto* bar = new QFrame(parent);
    // The style rule selects by this object name, so the tint and the rounded corners stay off the
    // text inside. HexArgb keeps the alpha in the colour; a plain name() would make the bar
    // opaque.
    bar->setObjectName(QStringLiteral("taskDetailHeader"));
    bar->setStyleSheet(QStringLiteral("#taskDetailHeader{background:%1;border-radius:4px;}")
                           .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(new CustomText(title, {.size = 14, .weight = 600}, bar));
    return bar;
}

// Lays label and value out in a 1 to 2 ratio. Adding value to the grid makes row its parent,
// whatever parent the caller created it with.
QWidget* labelValue(const QString& label, QWidget* value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}, row), 0, 0);
    grid->addWidget(value, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    return row;
}

// An empty name shows "N/A" as text, and the avatar is made from that same "N/A".
QWidget* person(const QString& name, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(getAvatharCustomSize(orNA(name), 22, 10, box));
    auto* text = new CustomText(orNA(name), {.size = 13}, box);
    text->setObjectName(QStringLiteral("personName"));
    row->addWidget(text, 1);
    return box;
}

// The left pane (and the small layout's column): status, the staff entries, the task's facts.
void fillFacts(QVBoxLayout* column, TaskDetailController* c, bool small, QWidget* parent) {
    // Works on a copy of the task taken at this moment; later changes reach the page by building
    // these widgets again, not by updating them.
    const TaskModel t = c->task.value();
    column->addWidget(sectionHeader(QStringLiteral("Task Status"), parent));
    column->addWidget(new StageProgress(boardStages(), c->stageIndex.value(), parent));
    column->addWidget(sectionHeader(QStringLiteral("Staff"), parent));
    for (const char* entry : {"Project", "Attachment", "Playbook"}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(QString::fromLatin1(entry), {.size = 13}, parent), 1);
        row->addWidget(
            new CustomText(QStringLiteral("View"), {.size = 12, .color = ThemeHelper::primaryColor()}, parent));
        auto* arrow = new QLabel(parent);
        arrow->setPixmap(iconPixmap(IconKind::chevronDown, QColor(Qt::gray), 14, parent->devicePixelRatioF()));
        row->addWidget(arrow);
        column->addLayout(row);
    }
    column->addWidget(sectionHeader(QStringLiteral("Task Info"), parent));
    // A task without a project and a project without a name both end as an empty string here, and
    // so as "N/A".
    auto* project =
        new CustomText(orNA(t.project ? t.project->name.value_or(QString()) : QString()), {.size = 13}, parent);
    project->setObjectName(QStringLiteral("taskProjectName"));
    column->addWidget(labelValue(QStringLiteral("Project Name :"), project, parent));
    column->addWidget(labelValue(QStringLiteral("Task Owner By :"),
                                 person(t.addedBy ? t.addedBy->name.value_or(QString()) : QString(), parent), parent));
    auto* staffBox = new QWidget(parent);
    staffBox->setObjectName(QStringLiteral("taskAssignees"));
    auto* staff = new QVBoxLayout(staffBox);
    staff->setContentsMargins(0, 0, 0, 0);
    // Adds a person per assigned user, in the task's order; with nobody assigned the box stays
    // empty beside its label.
    for (const UserModel& u : t.assignedStaffs) staff->addWidget(person(u.name.value_or(QString()), staffBox));
    column->addWidget(labelValue(QStringLiteral("Assign By :"), staffBox, parent));
    // Dates are shown in the viewer's time zone, which can move the day: 31 March 20:00 UTC reads
    // 01-04 at UTC+5:30. A missing creation date leaves the text blank, a missing deadline reads
    // "N/A".
    const QString start = t.createdAt ? t.createdAt->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const QString end =
        t.deadline ? t.deadline->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("N/A");
    auto* startText = new CustomText(start, {.size = 13, .color = kDetailGreen}, parent);
    startText->setObjectName(QStringLiteral("taskStartDate"));
    auto* endText = new CustomText(end, {.size = 13, .color = kDetailRed}, parent);
    endText->setObjectName(QStringLiteral("taskEndDate"));
    // Returns a layout without a parent; the caller must add it to another layout, which then owns
    // it. The widgets in it already belong to parent.
    const auto dated = [parent](const QString& label, QWidget* value) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(parent);
        icon->setPixmap(iconPixmap(IconKind::calendar, QColor(Qt::gray), 14, parent->devicePixelRatioF()));
        row->addWidget(icon);
        row->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}, parent));
        row->addWidget(value);
        row->addStretch(1);
        return row;
    };
    // The small layout stacks the two dates; the large one puts them side by side at equal widths.
    if (small) {
        column->addLayout(dated(QStringLiteral("Start Date : "), startText));
        column->addLayout(dated(QStringLiteral("End Date : "), endText));
    } else {
        auto* both = new QHBoxLayout;
        both->addLayout(dated(QStringLiteral("Start Date :"), startText), 1);
        both->addLayout(dated(QStringLiteral("End Date :"), endText), 1);
        column->addLayout(both);
    }
}

QWidget* tabs(TaskDetailController* c, QWidget* parent) {
    QPointer<TaskDetailController> self(c);
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (int i = 0; i < c->tabTitles.size(); ++i) {
        auto* tab = new MainTabButton(i == c->selectedTab.value(), c->tabTitles.at(i),
                                      {.isFirst = i == 0, .isLast = i + 1 == c->tabTitles.size()}, box);
        tab->setObjectName(QStringLiteral("taskDetailTab%1").arg(i));
        // The tab itself is the connection's context, so the handler goes away with the button at
        // a refill. self guards against a controller that is gone by the time of the click.
        QObject::connect(tab, &QAbstractButton::clicked, tab, [self, i] {
            if (self) self->selectedTab.set(i);
        });
        row->addWidget(tab, 1);
    }
    column->addLayout(row);
    // The tab pages hold nothing yet.
    static const char* const pages[] = {"CheckListView", "ActivityView", "CommentsView"};
    auto* page = new QWidget(box);
    // The index is clamped to the three names, so a selectedTab of 7 picks the last page, though
    // no tab button is then marked as selected.
    page->setObjectName(QString::fromLatin1(pages[qBound(0, c->selectedTab.value(), 2)]));
    page->setMinimumHeight(120);
    column->addWidget(page, 1);
    return box;
}

// inner must come without a parent or layout of its own to leave: the scroll area takes ownership
// of it, and the caller's layout then takes the scroll area.
QWidget* scrollingPane(QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* detailLayout(bool small) {
    TaskDetailController* c = detailController();
    QPointer<TaskDetailController> self(c);
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("TaskDetailSmallScreenView")
                              : QStringLiteral("TaskDetailLargeScreenView"));
    // An explicit minimum takes precedence over the one worked out from the contents, so the page
    // can shrink below them. It has to be 1, since 0 counts as not set.
    page->setMinimumSize(1, 1);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("taskDetailBar"));
    bar->setFixedHeight(56);
    bar->setStyleSheet(
        QStringLiteral("#taskDetailBar{border-bottom:1px solid %1;}").arg(appBarLineColor().name(QColor::HexArgb)));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 4, 12, 4);
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap =
                                       [] {
                                           if (Navigator* nav = Navigator::instance()) nav->goBack();
                                       },
                                   .icon = IconKind::chevronLeft},
                                  bar);
    back->setObjectName(QStringLiteral("back"));
    barRow->addWidget(back);
    auto* title = new CustomText(QString(), {.size = 17, .weight = 600}, bar);
    title->setObjectName(QStringLiteral("taskDetailTitle"));
    barRow->addWidget(title, 1);
    column->addWidget(bar);
    auto* bodyBox = new QWidget(page);
    auto* body = new QVBoxLayout(bodyBox);
    body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bodyBox, 1);
    // The closure holds plain pointers to children of page, so it is valid only while page lives;
    // the controller is held weakly and checked on each run.
    const auto fill = [self, body, bodyBox, title, small] {
        if (!self) return;
        // The old contents go first, or each refill would add another copy below the last. A
        // clicked tab is among the contents replaced here. The title sits in the bar, outside
        // body, and is just given new text.
        retireLayoutContents(body);
        title->setText(self->task.value().title.value_or(QString()));
        // The spinner takes the place of the whole body in the large layout; the small one keeps
        // showing the task it has while loading.
        if (!small && self->isLoading.value()) {
            auto* spinner = new Spinner(36, 3, bodyBox);
            spinner->setObjectName(QStringLiteral("taskDetailLoading"));
            body->addWidget(spinner, 1, Qt::AlignCenter);
            return;
        }
        if (small) {
            auto* inner = new QWidget;
            auto* col = new QVBoxLayout(inner);
            col->setContentsMargins(12, 12, 12, 12);
            col->setSpacing(10);
            fillFacts(col, self, true, inner);
            col->addWidget(tabs(self, inner));
            col->addStretch(1);
            body->addWidget(scrollingPane(inner), 1);
            return;
        }
        auto* row = new QHBoxLayout;
        auto* left = new QWidget;
        auto* leftCol = new QVBoxLayout(left);
        leftCol->setContentsMargins(16, 16, 16, 16);
        leftCol->setSpacing(10);
        fillFacts(leftCol, self, false, left);
        leftCol->addStretch(1);
        auto* right = new QWidget;
        auto* rightCol = new QVBoxLayout(right);
        rightCol->setContentsMargins(16, 16, 16, 16);
        rightCol->addWidget(tabs(self, right), 1);
        // The facts get one third of the width and the tabs two, each scrolling on its own.
        row->addWidget(scrollingPane(left), 1);
        row->addWidget(scrollingPane(right), 2);
        body->addLayout(row, 1);
    };
    // The first call fills the page at once from whatever the controller holds; the subscriptions
    // below repeat it on changes. stageIndex has none: it is read during a fill, and setArguments
    // sets it before the load whose isLoading change brings the next fill.
    fill();
    c->task.subscribe(page, fill);
    c->isLoading.subscribe(page, fill);
    c->selectedTab.subscribe(page, fill);
    // The board is followed only if it is registered when this layout is built.
    if (auto* board = Registry::instance().findIfRegistered<TaskController>()) board->stages.subscribe(page, fill);
    return page;
}

}  // namespace

TaskDetailView::TaskDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TaskDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Large builder first, small one last, the middle slot empty. Both read the tab and the task
    // from the controller, so a layout built anew shows the same state.
    column->addWidget(
        new ResponsiveWidget([] { return detailLayout(false); }, {}, [] { return detailLayout(true); }, this));
}

}  // namespace kemora::task_detail
