/*
 * Builds a sample task page whose texts, numbers and dates are fixed in the code; no task is
 * loaded. One function, detailsLayout, makes both the wide and the compact form from the same
 * small helpers for chips, boxes, cards and tables, and its compact flag decides what is stacked,
 * stretched or left out. The page is built once per layout and has no subscriptions, so nothing on
 * it refreshes by itself. The controller matters only to the "Add Work Log" dialogue, whose two
 * date fields write into it.
 */
#include "app/modules/projects/task_details/views/task_details_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/task_details/controllers/task_details_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::task_details {

namespace {

// Fills both the "From" and "To" cells of the work log and the "Date" cell of the task log.
const QString kSampleTime = QStringLiteral("18-12-2026 10:30 AM");

// Registers the controller first if nobody has, so find has something to return even when the view
// is built without the route's binding.
TaskDetailsController* detailsController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<TaskDetailsController>();
    return r.find<TaskDetailsController>();
}

// color.name() writes red, green and blue without alpha, so a translucent colour would come out
// solid. The callers here pass opaque ones: 0xFFEB6363 becomes "#eb6363".
QLabel* sampleChip(const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(
        QStringLiteral("padding:3px 10px;border-radius:10px;color:white;background:%1;font-weight:600;")
            .arg(color.name()));
    return label;
}

// name serves twice, as the object name and as the selector in the style sheet, so it must be
// usable as a style sheet id. Selecting by it keeps the border and background off the widgets
// inside the box.
QFrame* sampleBox(QWidget* parent, const QString& name, bool tinted = false) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("#%1{border:1px solid %2;border-radius:8px;background:%3;}")
                             .arg(name, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb),
                                  tinted ? withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb)
                                         : QStringLiteral("transparent")));
    return frame;
}

// Returns the frame with its title and a divider already in a QVBoxLayout. The card functions
// below fetch that layout and append to it, so its type must stay in step with their casts.
QFrame* sampleCard(const QString& title, bool compact, QWidget* parent, const QString& name) {
    QFrame* frame = sampleBox(parent, name);
    // Wide cards are fixed at 300 so that the stretches between them take the spare room; compact
    // ones follow the width of the page.
    if (!compact) frame->setFixedWidth(300);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(new CustomText(title, {.size = 13, .color = QColor(Qt::gray), .weight = 600}, frame));
    column->addWidget(dividerLine());
    return frame;
}

QWidget* clientCard(bool compact, QWidget* parent) {
    QFrame* c = sampleCard(QStringLiteral("Client:"), compact, parent, QStringLiteral("ClientCard"));
    // The cast is unchecked and relies on sampleCard having installed a QVBoxLayout on the frame.
    auto* column = static_cast<QVBoxLayout*>(c->layout());
    column->addWidget(new CustomText(QStringLiteral("Sample Traders"), {.size = 14, .weight = 600}, c));
    column->addWidget(new CustomText(QStringLiteral("☎  +91 90000 00000"), {.size = 12}, c));
    column->addWidget(new CustomText(QStringLiteral("✉  client@example.com"), {.size = 12}, c));
    auto* more = new QLabel(QStringLiteral("More Info"), c);
    more->setStyleSheet(QStringLiteral("padding:3px 10px;border-radius:6px;background:%1;")
                            .arg(withOpacity(ThemeHelper::primaryColor(), 0.15).name(QColor::HexArgb)));
    // Aligned left, the label keeps its own width; without the alignment its tinted background
    // would run across the whole card.
    column->addWidget(more, 0, Qt::AlignLeft);
    return c;
}

QWidget* sampleTaskCard(bool compact, QWidget* parent) {
    QFrame* c = sampleCard(QStringLiteral("Task:"), compact, parent, QStringLiteral("TaskCard"));
    auto* column = static_cast<QVBoxLayout*>(c->layout());
    const QList<std::pair<QString, QString>> rows{{QStringLiteral("Group:"), QStringLiteral("GST FILING")},
                                                  {QStringLiteral("Type:"), QStringLiteral("GSTR 3B")},
                                                  {QStringLiteral("Team:"), QStringLiteral("TEAM 1")},
                                                  {QStringLiteral("Team Leader:"), QStringLiteral("Sample Leader")},
                                                  {QStringLiteral("Team Manager:"), QStringLiteral("Sample Manager")}};
    // The label takes the stretch, which pushes the value to the right edge of the card.
    for (const auto& [label, value] : rows) {
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(label, {.size = 12, .color = QColor(Qt::gray)}, c), 1);
        row->addWidget(new CustomText(value, {.size = 12, .weight = 500}, c));
        column->addLayout(row);
    }
    return c;
}

QWidget* checkCard(bool compact, QWidget* parent) {
    QFrame* c = sampleCard(QStringLiteral("Task Checks:"), compact, parent, QStringLiteral("TaskCheckCard"));
    auto* column = static_cast<QVBoxLayout*>(c->layout());
    // Step 1 is drawn as done, a white tick on the solid primary colour; steps 2 to 5 get a tick
    // in the primary colour on a 20% tint of it.
    for (int i = 1; i <= 5; ++i) {
        auto* row = new QHBoxLayout;
        auto* mark = new QLabel(c);
        mark->setFixedSize(22, 22);
        mark->setAlignment(Qt::AlignCenter);
        mark->setPixmap(iconPixmap(IconKind::check, i == 1 ? QColor(Qt::white) : ThemeHelper::primaryColor(), 14,
                                   c->devicePixelRatioF()));
        // A radius of 11 is half the fixed size of 22, which makes the label a circle.
        mark->setStyleSheet(QStringLiteral("border-radius:11px;background:%1;")
                                .arg(i == 1 ? ThemeHelper::primaryColor().name()
                                            : withOpacity(ThemeHelper::primaryColor(), 0.2).name(QColor::HexArgb)));
        row->addWidget(mark);
        row->addWidget(new CustomText(QStringLiteral("Step %1").arg(i), {.size = 12}, c), 1);
        column->addLayout(row);
    }
    return c;
}

// Makes a header row and a single row of cells. widths needs an entry for each head, since it is
// read by the same index. The cells become children of the table when the grid takes them.
QWidget* sampleTable(const QStringList& heads, const QList<int>& widths, const QList<QWidget*>& cells,
                     QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* grid = new QGridLayout(w);
    for (int i = 0; i < heads.size(); ++i) {
        grid->addWidget(new CustomText(heads.at(i), {.size = 12, .color = QColor(Qt::gray), .weight = 600}, w), 0, i);
        // Widths are shares, not pixels: with {1, 2, 2, 4, 2} the fourth column gets 4 of 11 parts
        // of the room to be shared out.
        grid->setColumnStretch(i, widths.at(i));
    }
    for (int i = 0; i < cells.size(); ++i) grid->addWidget(cells.at(i), 1, i);
    return w;
}

// Opens the "Add Work Log" dialogue. The contents are made by a callback, so the controller is
// passed weakly and looked at again when the callback runs.
void showNewTaskForm(TaskDetailsController* c, QWidget* context) {
    QPointer<TaskDetailsController> self(c);
    CustomDialogue::showDialogue(
        context,
        [self]() -> QWidget* {
            const ScrollingColumn pane = scrollingColumnToFill();
            auto* scroll = pane.scroll;
            auto* inner = pane.body;
            auto* column = pane.column;
            scroll->setObjectName(QStringLiteral("addWorkLogDialog"));
            column->setContentsMargins(20, 16, 20, 16);
            column->addWidget(new CustomText(QStringLiteral("Add Work Log"), {.size = 17, .weight = 600}, inner));
            column->addWidget(dividerLine());
            // With the controller gone the two date fields are left out, as they would have
            // nothing to write to; the rest of the form still appears.
            if (self) {
                column->addWidget(new FormChildWithTitle(
                    QStringLiteral("Start"),
                    new CustomInputDateFormField(
                        {.controller = &self->startDateController, .hintText = QStringLiteral("Select Date")}, inner),
                    {}, inner));
                column->addWidget(new FormChildWithTitle(
                    QStringLiteral("End"),
                    new CustomInputDateFormField(
                        {.controller = &self->endDateController, .hintText = QStringLiteral("Select Date")}, inner),
                    {}, inner));
            }
            // Unlike the dates, the comment text is held only by this editor and goes away with
            // it.
            auto* comments = new QPlainTextEdit(inner);
            comments->setPlaceholderText(QStringLiteral("...."));
            comments->setFixedHeight(100);
            column->addWidget(new FormChildWithTitle(QStringLiteral("Comments"), comments, {}, inner));
            // Work logs are not kept yet: "Save" leaves the dialogue as it is.
            auto* save = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                           .titleColor = QColor(Qt::white),
                                           .title = QStringLiteral("Save")},
                                          inner);
            save->setObjectName(QStringLiteral("workLogSave"));
            column->addWidget(save, 0, Qt::AlignRight);
            column->addStretch(1);
            // inner is handed over once its column is filled; from here on the scroll area owns
            // it, and returning scroll passes on the whole form.
            scroll->setWidget(inner);
            return scroll;
        },
        {}, 460, 520);
}

QWidget* detailsLayout(bool compact) {
    TaskDetailsController* c = detailsController();
    QPointer<TaskDetailsController> self(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Task Details"));
    s.page->setObjectName(QStringLiteral("TaskDetailsLargeScreenView"));
    // An explicit minimum takes precedence over the one worked out from the contents, so the page
    // can shrink below them. It has to be 1, since 0 counts as not set.
    s.page->setMinimumSize(1, 1);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = s.page});
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("#123"), {.size = 18, .weight = 700}, inner));
    head->addWidget(sampleChip(QStringLiteral("HIGH"), QColor::fromRgba(0xFFEB6363u), inner));
    auto* edit = new QLabel(inner);
    edit->setPixmap(iconPixmap(IconKind::edit, ThemeHelper::primaryColor(), 16, inner->devicePixelRatioF()));
    edit->setStyleSheet(QStringLiteral("padding:4px;border-radius:12px;background:%1;")
                            .arg(withOpacity(ThemeHelper::primaryColor(), 0.15).name(QColor::HexArgb)));
    head->addWidget(edit);
    head->addWidget(sampleChip(QStringLiteral("◷ START"), QColor::fromRgba(0xFF3BCF88u), inner));
    // In the wide form this stretch separates the two groups: the number and chips stay left, the
    // facts added to the same row go right.
    head->addStretch(1);
    // Made without a parent; either branch below adds it to another layout, which then owns it.
    auto* facts = new QHBoxLayout;
    facts->addWidget(new CustomText(QStringLiteral("Dead-End:  ") + QStringLiteral("31-12-2026"), {.size = 13}, inner));
    facts->addSpacing(16);
    facts->addWidget(new CustomText(QStringLiteral("Status:  "), {.size = 13}, inner));
    facts->addWidget(sampleChip(QStringLiteral("Pending"), QColor::fromRgba(0xFFF6761Au), inner));
    // Compact puts the facts on a row of their own, with a stretch behind them to keep them left;
    // wide appends them to the head row.
    if (compact) {
        column->addLayout(head);
        facts->addStretch(1);
        column->addLayout(facts);
    } else {
        head->addLayout(facts);
        column->addLayout(head);
    }
    column->addWidget(dividerLine());
    // The casts give both branches the common type QBoxLayout*; the conditional operator can't
    // find one for two sibling classes by itself. Through the base class the code below adds cards
    // the same way in either direction.
    QBoxLayout* cards = compact ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    cards->addWidget(clientCard(compact, inner));
    // Two equal stretches between three cards put the first at the left edge and the last at the
    // right. With 1000 pixels of room the cards use 900, and the stretches share the remaining
    // 100, less the spacing. Stacked cards get none, so they stay close together.
    if (!compact) cards->addStretch(1);
    cards->addWidget(sampleTaskCard(compact, inner));
    if (!compact) cards->addStretch(1);
    cards->addWidget(checkCard(compact, inner));
    column->addLayout(cards);
    QFrame* description = sampleBox(inner, QStringLiteral("taskDescriptionBox"));
    auto* dcol = new QVBoxLayout(description);
    dcol->addWidget(new CustomText(QStringLiteral("Task Description:"), {.size = 13, .weight = 600}, description));
    dcol->addWidget(dividerLine());
    dcol->addWidget(new CustomText(QStringLiteral("About this Task / More Details Here"), {.size = 12}, description));
    column->addWidget(description);
    // Passing true tints this box with the primary colour at 12% opacity, which sets it apart from
    // the transparent ones.
    QFrame* yours = sampleBox(inner, QStringLiteral("yourTasksBox"), true);
    auto* ycol = new QVBoxLayout(yours);
    ycol->addWidget(new CustomText(QStringLiteral("Your Tasks"), {.size = 13, .weight = 600}, yours));
    ycol->addWidget(dividerLine());
    auto* yrow = new QHBoxLayout;
    yrow->addWidget(new CustomText(QStringLiteral("Please Complete Step 2"), {.size = 12}, yours), 1);
    yrow->addWidget(new IconButtonV2(
        {.bgColor = Qt::transparent, .title = QStringLiteral("Send For Review"), .showBorder = true}, yours));
    ycol->addLayout(yrow);
    column->addWidget(yours);
    // The work logs, and with them the way to the "Add Work Log" dialogue, exist in the wide form
    // only.
    if (!compact) {
        QFrame* logs = sampleBox(inner, QStringLiteral("workLogsBox"));
        auto* lcol = new QVBoxLayout(logs);
        auto* lhead = new QHBoxLayout;
        // The heading takes the stretch, which keeps the "Add" button at the right edge.
        lhead->addWidget(new CustomText(QStringLiteral("Your Work Logs"), {.size = 13, .weight = 600}, logs), 1);
        auto* add = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                      .onTap =
                                          [self, logs] {
                                              // logs is a plain pointer but can't dangle here,
                                              // because the button is its child and dies with it.
                                              // The controller has no such tie to the page, hence
                                              // the check on self.
                                              if (self) showNewTaskForm(self, logs);
                                          },
                                      .title = QStringLiteral("Add"),
                                      .icon = IconKind::add,
                                      .gap = 4},
                                     logs);
        add->setObjectName(QStringLiteral("addWorkLog"));
        lhead->addWidget(add);
        lcol->addLayout(lhead);
        lcol->addWidget(dividerLine());
        auto* actions = new QLabel(logs);
        actions->setPixmap(iconPixmap(IconKind::remove, QColor(Qt::gray), 16, logs->devicePixelRatioF()));
        lcol->addWidget(sampleTable({QStringLiteral("S/n"), QStringLiteral("From"), QStringLiteral("To"),
                                     QStringLiteral("Title"), QStringLiteral("Actions")},
                                    {1, 2, 2, 4, 2},
                                    {new CustomText(QStringLiteral("1"), {}, logs),
                                     new CustomText(kSampleTime, {}, logs), new CustomText(kSampleTime, {}, logs),
                                     new CustomText(QStringLiteral("Data Collection Completed"), {}, logs), actions},
                                    logs));
        column->addWidget(logs);
    }
    QFrame* taskLogs = sampleBox(inner, QStringLiteral("taskLogsBox"));
    auto* tcol = new QVBoxLayout(taskLogs);
    tcol->addWidget(new CustomText(QStringLiteral("Task Logs"), {.size = 13, .weight = 600}, taskLogs));
    // sampleTable takes one widget per cell, so the title and the smaller line below it are
    // stacked in a box that counts as one.
    auto* titleBox = new QWidget(taskLogs);
    auto* tb = new QVBoxLayout(titleBox);
    tb->setContentsMargins(0, 0, 0, 0);
    tb->addWidget(new CustomText(QStringLiteral("Task Status Changed"), {.size = 12, .weight = 500}, titleBox));
    tb->addWidget(new CustomText(QStringLiteral("The task moved to the next step."),
                                 {.size = 11, .color = QColor(Qt::gray)}, titleBox));
    tcol->addWidget(sampleTable(
        {QStringLiteral("S/n"), QStringLiteral("Id"), QStringLiteral("Date"), QStringLiteral("Title")}, {1, 2, 2, 4},
        {new CustomText(QStringLiteral("1"), {}, taskLogs), new CustomText(QStringLiteral("123"), {}, taskLogs),
         new CustomText(kSampleTime, {}, taskLogs), titleBox},
        taskLogs));
    column->addWidget(taskLogs);
    // Takes up the height left over, so that the boxes keep their own heights at the top of a tall
    // window.
    column->addStretch(1);
    scroll->setWidget(inner);
    // The stretch of 1 gives the scroll area the free height of the scaffold's body. The page is
    // returned without a parent of its own from here, for the ResponsiveWidget that called the
    // builder.
    s.body->addWidget(scroll, 1);
    return s.page;
}

}  // namespace

TaskDetailsView::TaskDetailsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TaskDetailsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Large builder first, compact one last, the middle slot empty. Dates entered in the dialogue
    // are held by the controller, not by either layout.
    column->addWidget(
        new ResponsiveWidget([] { return detailsLayout(false); }, {}, [] { return detailsLayout(true); }, this));
}

}  // namespace kemora::task_details
