// The HRM dashboard: today's figures, present and absent staff and the strength chart, from the
// landing controller's data; it asks for nothing itself and follows the data as it arrives.
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/hrm_landing/views/hrm_pie_chart.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::hrm_landing {

namespace {

// An unset time reads "N/A". A set one is converted to local time before formatting, on the
// 12-hour clock because of AP: 14:05 local gives "02:05 PM".
QString timeText(const std::optional<QDateTime>& t) {
    return t ? t->toLocalTime().toString(QStringLiteral("hh:mm AP")) : QStringLiteral("N/A");
}

// The phone is held as a number, so it comes out as plain decimal digits with no leading zero,
// spaces or plus sign. An unset phone reads "N/A".
QString phoneText(const HrmUserModel& s) {
    return s.phone ? QString::number(*s.phone) : QStringLiteral("N/A");
}

// A rounded card with the theme's ground and border.
QFrame* card(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    // The object name doubles as the selector in the style sheet below, so it has to be a plain
    // identifier.
    frame->setObjectName(QString::fromLatin1(name));
    // The theme is read once, while the card is built. A card already on screen keeps its colours
    // until it is built again.
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    // The id selector holds the ground and border to this frame. A rule without it would also
    // reach the labels placed inside the card and draw a border around them. HexArgb keeps the
    // border colour's alpha, which a plain name() drops.
    frame->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
            .arg(QString::fromLatin1(name), ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    return frame;
}

// One colour serves twice: in full for the text and thinned by `opacity` for the ground, so the
// two cannot drift apart. A null parent is fine as long as the caller places the chip in a widget
// afterwards.
QWidget* chip(const QString& text, const QColor& color, double opacity, QWidget* parent) {
    auto* label = new CustomText(text, {.size = 11, .color = color, .weight = 500, .align = Qt::AlignCenter}, parent);
    label->setObjectName(QStringLiteral("statusChip"));
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; padding: 3px 8px;")
                             .arg(withOpacity(color, opacity).name(QColor::HexArgb)));
    // Maximum width stops a wide row from stretching the coloured ground beyond the text and its
    // padding.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

// An unset isCompleted counts as false, so a record that says nothing about completion is shown as
// "Pending".
QWidget* statusChip(const HrmAttendanceModel& a, QWidget* parent) {
    return a.isCompleted.value_or(false) ? chip(QStringLiteral("Completed"), kHrmGreen, 0.1, parent)
                                         : chip(QStringLiteral("Pending"), kHrmRed, 0.1, parent);
}

// The picture and message of an empty panel.
QWidget* emptyNote(const QString& text, QWidget* parent) {
    // The stretches before the picture and after the label share the spare height equally, which
    // keeps the note in the middle of however tall a panel it is given.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    auto* picture = new QLabel(box);
    picture->setPixmap(iconPixmap(IconKind::document, withOpacity(ThemeHelper::primaryColor(), 0.5), 56));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* label = new CustomText(text, {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}, box);
    label->setObjectName(QStringLiteral("emptyNote"));
    label->setWordWrap(true);
    column->addWidget(label);
    column->addStretch(1);
    return box;
}

// A figure card: the icon in a circle of its colour beside the title; the value with the trend mark and the caption.
// The circles of the four figure cards, as the HRM dashboard colours them.
const QColor kEmployeeCircle = QColor::fromRgba(0xFF6963B5);
const QColor kPresentCircle = QColor::fromRgba(0xFF92D268);
const QColor kAbsentCircle = QColor::fromRgba(0xFFDC7B7B);
const QColor kLeaveCircle = QColor::fromRgba(0xFFE6AA69);

// The value is turned into text here and the card keeps no link to its source; a changed figure
// appears because the whole dashboard is built again.
QWidget* figureCard(const QString& title, const QColor& color, IconKind icon, qint64 value, const QString& caption,
                    QWidget* parent) {
    QFrame* frame = card(parent, "hrmFigureCard");
    frame->setMinimumHeight(110);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    auto* badge = new QLabel(frame);
    badge->setObjectName(QStringLiteral("figureCircle"));
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(iconPixmap(icon, Qt::white, 18));
    // The radius of 18 is half of the fixed 36 by 36 size, which is what makes the badge a circle.
    // Change the two together.
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px; border: none;").arg(color.name()));
    head->addWidget(badge);
    head->addWidget(new CustomText(title, {.size = 13, .weight = 500}, frame), 1);
    column->addLayout(head);
    auto* foot = new QHBoxLayout;
    auto* figure = new CustomText(QString::number(value), {.size = 24, .weight = 600}, frame);
    figure->setObjectName(QStringLiteral("figureValue"));
    // The number alone says nothing to a screen reader, so the card's title becomes its accessible
    // name.
    figure->setAccessibleName(title);
    foot->addWidget(figure);
    auto* trend = new QLabel(frame);
    // The mark is the same green icon on each card and does not depend on the value.
    trend->setPixmap(iconPixmap(IconKind::chart, kHrmGreen, 18));
    trend->setStyleSheet(QStringLiteral("border: none;"));
    foot->addWidget(trend);
    foot->addStretch(1);
    foot->addWidget(new CustomText(caption, {.size = 11, .color = QColor(Qt::gray)}, frame));
    column->addLayout(foot);
    return frame;
}

// A titled panel of the large layout, as high as half the window.
QWidget* panel(const QString& title, QWidget* trailing, QWidget* body, int height, QWidget* parent) {
    QFrame* frame = card(parent, "hrmPanel");
    // The height is fixed, so a body with more content than fits must scroll by itself, as
    // shareTable() does.
    frame->setFixedHeight(height);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 10, 14, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(title, {.size = 15, .weight = 600}, frame), 1);
    // `trailing` may be null. Otherwise it passes to the frame once `head` joins the column,
    // whatever parent it was created with.
    if (trailing) head->addWidget(trailing);
    column->addLayout(head);
    // The body is the one item with a stretch, so it takes all the height left under the title,
    // and the frame becomes its parent.
    column->addWidget(body, 1);
    return frame;
}

// The parent may be null while a row is being assembled; shareTable() adopts the finished cell.
QWidget* nameCell(const QString& name, QWidget* parent) {
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(getAvatharCustomSize(name, 28, 11, cell));
    row->addWidget(new CustomText(name, {.size = 12}, cell), 1);
    return cell;
}

// A table of rows with column shares; thin lines between the rows.
QWidget* shareTable(const QStringList& header, const QList<int>& shares, const QList<QList<QWidget*>>& rows,
                    QWidget* parent) {
    // The cells in `rows` usually arrive without a parent and are adopted here. Each widget may
    // therefore appear in only one row of one table, and the caller must not delete it afterwards.
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the width of the scroll area; without it the body would stay at its own
    // size hint and the column shares would have no spare width to divide.
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < header.size(); ++i) {
        grid->addWidget(new CustomText(header.at(i), {.size = 12, .color = QColor(Qt::gray), .weight = 500}, body), 0,
                        i);
        // A column without a share of its own counts as 1. Shares are relative: with 4, 2, 2, 2,
        // 2, 2 the total is 14, so the first column is weighted at 4/14 and the others at 2/14.
        grid->setColumnStretch(i, shares.value(i, 1));
    }
    // The header sits in grid row 0 and each data row takes two grid rows, its rule and then its
    // cells. The first rule is in row 1 with its cells in row 2, the next pair in 3 and 4; after
    // three data rows `line` is 7.
    int line = 1;
    for (const QList<QWidget*>& row : rows) {
        auto* rule = new QFrame(body);
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(
            QStringLiteral("color: %1;").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        // The rule spans all header columns, and the increment moves `line` on to the row of the
        // cells.
        grid->addWidget(rule, line++, 0, 1, int(header.size()));
        for (int i = 0; i < row.size(); ++i) {
            row.at(i)->setParent(body);
            // With an alignment set, a cell keeps its own size instead of filling the column, so a
            // status chip stays small.
            grid->addWidget(row.at(i), line, i, Qt::AlignLeft | Qt::AlignVCenter);
        }
        ++line;
    }
    // `line` now points just past the last cells. Giving this empty row the stretch keeps a short
    // table packed at the top instead of spreading its rows over the panel.
    grid->setRowStretch(line, 1);
    scroll->setWidget(body);
    return scroll;
}

// Made without a parent, for use as a shareTable() cell. Anywhere else the caller has to give it a
// parent, or it is neither placed nor freed.
QWidget* text(const QString& value) {
    return new CustomText(value, {.size = 12});
}

// Builds a complete widget tree from the controller's present values and returns it without a
// parent; the caller takes it over. Nothing in it subscribes to the data, so it is correct for the
// moment of building only. `context` serves just to find the window's height.
QWidget* largeDashboard(HrmLandingController* c, QWidget* context) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmDashBoardViewLarge"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addWidget(figureCard(QStringLiteral("Total Employee"), kEmployeeCircle, IconKind::user, c->totalDocs(),
                                QStringLiteral("For All Time"), view));
    cards->addWidget(figureCard(QStringLiteral("Total Present"), kPresentCircle, IconKind::check, c->totalPresent(),
                                QStringLiteral("For Today"), view));
    cards->addWidget(figureCard(QStringLiteral("Total Absent"), kAbsentCircle, IconKind::minusCircle,
                                int(c->absentList.size()), QStringLiteral("For Today"), view));
    cards->addWidget(figureCard(QStringLiteral("Total Leave"), kLeaveCircle, IconKind::calendar, 0,
                                QStringLiteral("For Today"), view));
    column->addLayout(cards);
    // Half the window's height but at least 300: a window of 900 gives 450, one of 500 gives 300
    // rather than 250, and without a context 768 gives 384. It is measured at build time, so
    // resizing alone does not change the panels.
    const int height = qMax(300, (context && context->window() ? context->window()->height() : 768) / 2);

    // The button's handler can outlive the controller; the QPointer then turns null and the tap
    // does nothing.
    QPointer<HrmLandingController> self(c);
    auto* buttons = new QWidget(view);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* newStaff = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                       .titleColor = QColor(Qt::white),
                                       .iconColor = QColor(Qt::white),
                                       .onTap = [] { openStaffForm(); },
                                       .title = QStringLiteral("New Staff"),
                                       .icon = IconKind::add,
                                       .gap = 6},
                                      buttons);
    newStaff->setObjectName(QStringLiteral("dashboardNewStaff"));
    auto* viewAll = new IconButtonV2({.bgColor = Qt::transparent,
                                      .onTap =
                                          [self] {
                                              // Only the index is set here. The landing view
                                              // subscribes to it and swaps the page, which also
                                              // takes this dashboard off the screen.
                                              if (self) self->selectedIndex = HrmLandingController::attendancePage;
                                          },
                                      .title = QStringLiteral("View All"),
                                      .showBorder = true},
                                     buttons);
    viewAll->setObjectName(QStringLiteral("dashboardViewAll"));
    buttonRow->addWidget(newStaff);
    buttonRow->addWidget(viewAll);

    // The list is taken once, so the empty check and the rows below work on the same data.
    const QList<HrmAttendanceModel> present = c->presentList();
    QWidget* presentBody;
    if (present.isEmpty()) {
        presentBody = emptyNote(QStringLiteral("As of today, no present employees have been found yet."), view);
    } else {
        QList<QList<QWidget*>> rows;
        for (const HrmAttendanceModel& a : present) {
            // A record without a user falls back to a default model, so the attendance still gets
            // its row and an empty `user` is not dereferenced.
            const HrmUserModel user = a.user ? *a.user : HrmUserModel();
            // The six cells must keep the order and number of the headers and shares passed to
            // shareTable() below; nothing checks that they agree.
            rows << QList<QWidget*>{
                nameCell(staffFullName(user), nullptr), text(user.uId.value_or(QString())), text(phoneText(user)),
                text(timeText(a.punchInTime)),          text(timeText(a.punchOutTime)),     statusChip(a, nullptr)};
        }
        presentBody = shareTable({QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Phone No"),
                                  QStringLiteral("Check In"), QStringLiteral("Check Out"), QStringLiteral("Status")},
                                 {4, 2, 2, 2, 2, 2}, rows, view);
    }
    // The name is set on whichever body was chosen, so the list is found under the same name
    // whether it holds a table or the empty note.
    presentBody->setObjectName(QStringLiteral("presentList"));
    const AttendanceStats stats = c->attendanceStats();
    // Only the total decides: a total of 0 leaves nothing to divide into slices, so the chart is
    // not created at all.
    QWidget* strength =
        stats.totalCount == 0 ? emptyNote(QStringLiteral("No data found"), view) : new PieChartHrm(stats, view);
    auto* second = new QHBoxLayout;
    second->setSpacing(16);
    // Weights 3 and 1 give the list about three quarters of the row and the chart one quarter.
    // Both get the same height, so their lower edges line up.
    second->addWidget(panel(QStringLiteral("Employee's Present"), buttons, presentBody, height, view), 3);
    second->addWidget(panel(QStringLiteral("Strength"), nullptr, strength, height, view), 1);
    column->addLayout(second);

    QWidget* absentBody;
    if (c->absentList.isEmpty()) {
        absentBody = emptyNote(QStringLiteral("As of today, no absent have been found yet."), view);
    } else {
        QList<QList<QWidget*>> rows;
        // Serial numbers follow the order of absentList and start at 1 on each build, so a
        // person's number can change when the list does.
        int n = 0;
        for (const HrmUserModel& s : c->absentList)
            rows << QList<QWidget*>{text(QString::number(++n)), nameCell(staffFullName(s), nullptr), text(phoneText(s)),
                                    chip(QStringLiteral("Absent"), kHrmOrange, 0.2, nullptr)};
        absentBody = shareTable(
            {QStringLiteral("S/N"), QStringLiteral("Name"), QStringLiteral("Phone No"), QStringLiteral("Status")},
            {1, 3, 2, 2}, rows, view);
    }
    absentBody->setObjectName(QStringLiteral("absentList"));
    auto* third = new QHBoxLayout;
    third->setSpacing(16);
    third->addWidget(panel(QStringLiteral("Employee's Absent"), nullptr, absentBody, height, view), 1);
    third->addWidget(
        panel(QStringLiteral("Employee's Leave"), nullptr,
              emptyNote(QStringLiteral("As of today, no leaves have been found yet."), view), height, view),
        1);
    column->addLayout(third);
    // Takes up spare height, so the cards and panels stay at the top when the view is taller than
    // they are.
    column->addStretch(1);
    return view;
}

// Label and value have equal stretch, so each gets half the line and the values align along the
// right edge from one line to the next.
QWidget* labelValue(const QString& label, const QString& value, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new CustomText(label, {.size = 12, .color = QColor(Qt::gray)}, line), 1);
    row->addWidget(new CustomText(value, {.size = 12, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter}, line),
                   1);
    return line;
}

// Unlike panel(), this sets no height: the box grows with its content. Callers cast the frame's
// layout() to QVBoxLayout to append lines under the title, so the outer layout made here must
// remain a QVBoxLayout.
QWidget* box(const QString& title, QWidget* trailing, QWidget* parent) {
    QFrame* frame = card(parent, "hrmBox");
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(title, {.size = 15, .weight = 600}, frame), 1);
    if (trailing) head->addWidget(trailing);
    column->addLayout(head);
    return frame;
}

// `chipWidget` must not be null: it is reparented without a check. The line owns it afterwards.
QWidget* personLine(const QString& name, QWidget* chipWidget, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(getAvathar(name, line));
    row->addWidget(new CustomText(name, {.size = 13, .weight = 500}, line), 1);
    chipWidget->setParent(line);
    row->addWidget(chipWidget);
    return line;
}

// Shows the same data as largeDashboard() in one column. The lists are written straight into boxes
// that grow, without scroll areas of their own, so the page scrolls as a whole and no list scrolls
// inside it. The returned widget has no parent; the caller takes it over.
QWidget* smallDashboard(HrmLandingController* c) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmDashBoardViewSmall"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    auto* cards = new QGridLayout;
    cards->setSpacing(10);
    cards->addWidget(figureCard(QStringLiteral("Total Employee"), kEmployeeCircle, IconKind::user, c->totalDocs(),
                                QStringLiteral("For All Time"), view),
                     0, 0);
    cards->addWidget(figureCard(QStringLiteral("Total Present"), kPresentCircle, IconKind::check, c->totalPresent(),
                                QStringLiteral("For Today"), view),
                     0, 1);
    cards->addWidget(figureCard(QStringLiteral("Total Absent"), kAbsentCircle, IconKind::minusCircle,
                                int(c->absentList.size()), QStringLiteral("For Today"), view),
                     1, 0);
    cards->addWidget(figureCard(QStringLiteral("Totel Leave"), kLeaveCircle, IconKind::calendar, 0,
                                QStringLiteral("For Today"), view),
                     1, 1);
    column->addLayout(cards);

    QPointer<HrmLandingController> self(c);
    // Created without a parent; box() places it in its header, and the frame owns it from then on.
    auto* viewAll = new IconButtonV2({.bgColor = Qt::transparent,
                                      .onTap =
                                          [self] {
                                              if (self) self->selectedIndex = HrmLandingController::attendancePage;
                                          },
                                      .title = QStringLiteral("View All"),
                                      .showBorder = true});
    viewAll->setObjectName(QStringLiteral("dashboardViewAll"));
    QWidget* presentBox = box(QStringLiteral("Employee's Present"), viewAll, view);
    presentBox->setObjectName(QStringLiteral("presentList"));
    // This cast relies on box() giving its frame a QVBoxLayout. It is not checked at run time.
    auto* presentColumn = static_cast<QVBoxLayout*>(presentBox->layout());
    const QList<HrmAttendanceModel> present = c->presentList();
    if (present.isEmpty())
        presentColumn->addWidget(
            emptyNote(QStringLiteral("As of today, no present employees have been found yet."), presentBox));
    // Each person takes five lines: the avatar line with the status chip, then ID, phone, check in
    // and check out. With an empty list the loop adds nothing and the note above stands alone.
    for (const HrmAttendanceModel& a : present) {
        const HrmUserModel user = a.user ? *a.user : HrmUserModel();
        presentColumn->addWidget(personLine(staffFullName(user), statusChip(a, nullptr), presentBox));
        presentColumn->addWidget(labelValue(QStringLiteral("ID"), user.uId.value_or(QString()), presentBox));
        presentColumn->addWidget(labelValue(QStringLiteral("Phone No"), phoneText(user), presentBox));
        presentColumn->addWidget(labelValue(QStringLiteral("Check In"), timeText(a.punchInTime), presentBox));
        presentColumn->addWidget(labelValue(QStringLiteral("Check Out"), timeText(a.punchOutTime), presentBox));
    }
    column->addWidget(presentBox);

    QWidget* strengthBox = box(QStringLiteral("Strength"), nullptr, view);
    const AttendanceStats stats = c->attendanceStats();
    // With nothing to share out there is no chart to draw: the same note as the large layout.
    if (stats.totalCount == 0)
        static_cast<QVBoxLayout*>(strengthBox->layout())
            ->addWidget(emptyNote(QStringLiteral("No data found"), strengthBox));
    else
        static_cast<QVBoxLayout*>(strengthBox->layout())->addWidget(new PieChartHrm(stats, strengthBox));
    column->addWidget(strengthBox);

    QWidget* absentBox = box(QStringLiteral("Employee's Absent"), nullptr, view);
    absentBox->setObjectName(QStringLiteral("absentList"));
    auto* absentColumn = static_cast<QVBoxLayout*>(absentBox->layout());
    if (c->absentList.isEmpty())
        absentColumn->addWidget(emptyNote(QStringLiteral("As of today, no absent have been found yet."), absentBox));
    // An absent person has no punch times, so three lines are enough: the avatar line with the
    // chip, ID and phone.
    for (const HrmUserModel& s : c->absentList) {
        absentColumn->addWidget(
            personLine(staffFullName(s), chip(QStringLiteral("Absent"), kHrmOrange, 0.2, nullptr), absentBox));
        absentColumn->addWidget(labelValue(QStringLiteral("ID"), s.uId.value_or(QString()), absentBox));
        absentColumn->addWidget(labelValue(QStringLiteral("Phone No"), phoneText(s), absentBox));
    }
    column->addWidget(absentBox);
    QWidget* leaveBox = box(QStringLiteral("Employee's Leave"), nullptr, view);
    static_cast<QVBoxLayout*>(leaveBox->layout())
        ->addWidget(emptyNote(QStringLiteral("As of today, no leaves have been found yet."), leaveBox));
    column->addWidget(leaveBox);
    column->addStretch(1);
    return view;
}

// Rebuilds the layout's content whenever a figure it reads changes (several changes in one turn
// of the event loop rebuild once).
class DashboardBody : public QScrollArea {
public:
    // Subscribes to the values the layouts read and then builds once directly, so the first
    // content does not wait for a change. A layout that starts to read a further value needs a
    // subscription here, or it will show an old figure until something else changes.
    DashboardBody(HrmLandingController* c, bool small) : m_c(c), m_small(small) {
        setObjectName(QStringLiteral("hrmDashboard"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The subscriptions share this handler, which only asks for a rebuild and never builds
        // inside the controller's own update.
        const auto later = [this] { schedule(); };
        c->attendanceList.subscribe(this, later);
        c->absentList.subscribe(this, later);
        c->attendanceStats.subscribe(this, later);
        c->totalDocs.subscribe(this, later);
        rebuild();
    }

private:
    void schedule() {
        // A rebuild is already queued and will read the latest values, so a second one would only
        // repeat it. If three values change in one go, the first queues the rebuild and the other
        // two return here.
        if (m_pending) return;
        m_pending = true;
        // Queued, so the rebuild runs after the code that is changing the values has returned and
        // sees them all settled. With `this` as the context, Qt drops the call if the widget is
        // destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { rebuild(); }, Qt::QueuedConnection);
    }
    void rebuild() {
        // Cleared before building, so a change that arrives during the build can queue another
        // rebuild. Cleared afterwards, that change would be lost.
        m_pending = false;
        // Once the controller is gone the last content stays as it is.
        if (!m_c) return;
        // The whole tree is replaced, so anything held only by its widgets, such as the scroll
        // position inside a table, starts afresh.
        swapScrollContent(this, m_small ? smallDashboard(m_c) : largeDashboard(m_c, this));
    }
    QPointer<HrmLandingController> m_c;
    // Fixed for the life of the widget: a switch between small and large creates another
    // DashboardBody rather than changing this one.
    bool m_small;
    bool m_pending = false;
};

}  // namespace

// Hands over builders rather than finished widgets, so a layout is created when it is asked for.
// The builders hold the controller weakly and return an empty widget if it has gone, as they must
// return something. The middle builder is null: there is no separate medium layout.
QWidget* hrmDashboardView(HrmLandingController* c) {
    QPointer<HrmLandingController> self(c);
    auto* view = new ResponsiveWidget(
        [self]() -> QWidget* { return self ? new DashboardBody(self, false) : new QWidget; }, nullptr,
        [self]() -> QWidget* { return self ? new DashboardBody(self, true) : new QWidget; });
    view->setObjectName(QStringLiteral("HrmDashBoardView"));
    return view;
}

}  // namespace kemora::hrm_landing
