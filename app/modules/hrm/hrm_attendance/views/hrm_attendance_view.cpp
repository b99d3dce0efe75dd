// The attendance list. Wide windows: the bar, the "Filter" panel (staff, shift, the two dates,
// "Current Data", "Reset", "Filter"), the grid with its footers and row buttons (punch photos,
// edit, delete), the pager. Narrow windows: one card a day and the pager.
#include "app/modules/hrm/hrm_attendance/views/hrm_attendance_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_attendance/bindings/hrm_attendance_binding.h"
#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm/kit/widgets/card_column.h"
#include "app/modules/hrm/kit/widgets/list_actions.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTransform>
#include <QVBoxLayout>

namespace kemora::hrm_attendance {

namespace {

// fromRgba reads the number as alpha, red, green, blue, so the leading FF has to stay: with 00
// there the colour would be fully transparent.
const QColor kGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kRed = QColor::fromRgba(0xFFEB6363);
const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// Registers the maker before the lookup, so the page can open even when nothing has set up the
// controller yet. An existing registration is kept. attendancePage still checks the result for
// null.
HrmAttendanceController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<HrmAttendanceController>(&HrmAttendanceBinding::make, Scope::Session);
    return r.find<HrmAttendanceController>();
}

// The question's buttons only run their callbacks, so each closes the question itself; "Yes" closes
// it before the delete, which reloads the first page.
void askToDelete(HrmAttendanceController* c, const QString& id) {
    // The callbacks run later, when the question is answered. The QPointer turns null if the
    // controller has been destroyed by then, and "Yes" just closes the question.
    QPointer<HrmAttendanceController> self(c);
    auto asked = ConfirmationHelper::confirmationPopup(
        QStringLiteral("Are you sure you want to delete this attendance?"),
        [self, id] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
            if (self) {
                auto t = self->deleteHandler(id);
                Q_UNUSED(t);
            }
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    Q_UNUSED(asked);
}

// The row buttons: punch photos, edit (the manual attendance form on a copy of the day), delete.
void watchRowButtons(ListGrid* list, HrmAttendanceController* c) {
    // The columns are handed over as a function that reads the controller, not as a copy, so taps
    // are matched against the columns largeView has stored there. Only the "action" column is
    // named, so taps on the other cells are not meant for this handler.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            // The row carries only its id, so the record is looked up at the moment of the tap. If
            // the list has changed and the id is no longer found, the tap does nothing.
            const HrmAttendanceModel* day = c->dayById(tap.row.id);
            if (!day) return true;
            // The numbers follow the order of the icons painted in drawnColumns: 0 is zoom, 1 is
            // edit, and anything else ends in the delete question. Change the two places together,
            // or an icon will start another button's action.
            const int third = tap.slot(3);
            if (third == 0)
                previewImagesDialog(HrmAttendanceController::punchImages(*day));
            else if (third == 1) {
                // The form is reached through a hook that may be empty, and calling an empty
                // std::function would throw. A pointer to the day means edit; the "New" button
                // passes nullptr to the same hook.
                if (HrmHooks::installed.openAttendanceForm) HrmHooks::installed.openAttendanceForm(day);
            } else
                askToDelete(c, tap.row.id);
            return true;
        });
}

// Takes the plain column list and adds painters to the three columns that are more than text:
// "completed", "absent" and "action". The keys must match those from hrmAttendanceColumns; a key
// that matches nothing simply leaves its column without a painter.
QList<GridColumn> drawnColumns() {
    // Twenty columns at their shares of the window: wider than it, the grid scrolls sideways.
    QList<GridColumn> columns = hrmAttendanceColumns();
    // A non-const reference is needed here: with a copy, the painters would be lost at the end of
    // each turn of the loop.
    for (GridColumn& col : columns) {
        if (col.key == QLatin1String("completed") || col.key == QLatin1String("absent")) {
            const bool absent = col.key == QLatin1String("absent");
            // `absent` is captured by value because the painter runs long after this loop has
            // ended.
            col.painter = [absent](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                const bool yes = value.toString() == QLatin1String("Yes");
                // One test serves both columns, since "Yes" is good news in one and bad in the
                // other. Completed "Yes" gives true != false, green; completed "No" gives false !=
                // false, red. Absent "Yes" gives true != true, red; absent "No" gives false !=
                // true, green.
                p.setPen(yes != absent ? kGreen : kRed);
                p.setFont(appFont(12, 500));
                p.drawText(cell, Qt::AlignCenter, value.toString());
            };
        } else if (col.key == QLatin1String("action")) {
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id has no record behind it that dayById could find, so it gets
                // no buttons.
                if (row.id.isEmpty()) return;
                p.setRenderHint(QPainter::Antialiasing);
                const QList<IconKind> icons{IconKind::zoom, IconKind::edit, IconKind::remove};
                for (int i = 0; i < icons.size(); ++i) {
                    // The middle of each third of the cell. In a cell 150 wide starting at 0 the
                    // centres are 150*1/6 = 25, 150*3/6 = 75 and 150*5/6 = 125. Multiplying before
                    // dividing keeps the rounding error below one pixel.
                    const int centre = cell.left() + cell.width() * (2 * i + 1) / 6;
                    // A circle 32 across around the centre. Taking 8 off each side below leaves 16
                    // by 16, the size the icon is asked for, so it is not scaled by the inset.
                    const QRect button(centre - 16, cell.center().y() - 16, 32, 32);
                    p.setPen(Qt::NoPen);
                    p.setBrush(withOpacity(kOrange, 0.1));
                    p.drawEllipse(button);
                    p.drawPixmap(button.adjusted(8, 8, -8, -8), iconPixmap(icons.at(i), kOrange, 16));
                }
            };
        }
    }
    return columns;
}

// The projects of the page the projects list holds (none before the projects area has started).
QList<DropDownItem> projectItems() {
    // The items are copied when the choice is built; projects that arrive later show only in a
    // choice built after that. A missing id or name becomes an empty text instead of dropping the
    // project.
    QList<DropDownItem> items;
    if (auto* p = Registry::instance().findIfRegistered<ProjectsViewController>())
        for (const ProjectModel& m : p->projects)
            items << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
    return items;
}

// Ties a drop-down to selectedProjectId in both directions: a pick writes the field, and a change
// of the field is shown in the drop-down. The filter panel and the small layout's sheet both use
// it, each with its own object name, so they work on the same choice.
CustomDropDownList* projectChoice(HrmAttendanceController* c, const QString& name) {
    QPointer<HrmAttendanceController> self(c);
    auto* choice =
        new CustomDropDownList(QStringLiteral("Select Project"), projectItems(), [self](const QString& v, FocusNode*) {
            if (self) self->selectedProjectId = v;
        });
    choice->setObjectName(name);
    choice->setValue(c->selectedProjectId());
    QPointer<CustomDropDownList> shown(choice);
    // Reads the field afresh instead of keeping a value, and checks both ends, as either the
    // drop-down or the controller may be gone when a change is announced.
    c->selectedProjectId.subscribe(choice, [shown, self] {
        if (shown && self) shown->setValue(self->selectedProjectId());
    });
    return choice;
}

// The inputs here only write to the controller's fields and texts; it is the two buttons that call
// filterHandler. Because the state lives in the controller and not in the widgets, a panel that is
// built anew starts with the values set before.
QWidget* filterPanel(HrmAttendanceController* c, QWidget* parent) {
    QPointer<HrmAttendanceController> self(c);
    // Staff come from the landing controller if it is registered, otherwise the choice is empty.
    // The trim handles people with only one name: a first name "Ann" with no last name is joined
    // to "Ann " and shown as "Ann".
    QList<DropDownItem> staff;
    if (auto* l = Registry::instance().findIfRegistered<HrmLandingController>())
        for (const HrmUserModel& s : l->staffList)
            staff << DropDownItem{
                s.id.value_or(QString()),
                QString(s.firstName.value_or(QString()) + QLatin1Char(' ') + s.lastName.value_or(QString())).trimmed()};
    // Like the staff, a copy taken while the panel is built, and empty if no shifts controller is
    // registered.
    QList<DropDownItem> shifts;
    if (auto* s = Registry::instance().findIfRegistered<HrmShiftsController>())
        for (const HrmShiftModel& m : s->shifts)
            shifts << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
    auto* staffChoice =
        new CustomDropDownList(QStringLiteral("Select HRM User"), staff, [self](const QString& v, FocusNode*) {
            if (self) self->selectedStaffId = v;
        });
    staffChoice->setObjectName(QStringLiteral("attendanceStaff"));
    // Puts back what was chosen before, since this panel may be a new one on top of a controller
    // that has been in use for a while.
    staffChoice->setValue(c->selectedStaffId());
    auto* shiftChoice = new CustomDropDownList(QStringLiteral("Shift"), shifts, [self](const QString& v, FocusNode*) {
        if (self) self->selectedShiftId = v;
    });
    shiftChoice->setObjectName(QStringLiteral("attendanceShift"));
    shiftChoice->setValue(c->selectedShiftId());
    QPointer<CustomDropDownList> st(staffChoice), sh(shiftChoice);
    // Carries changes made outside this drop-down back into it; without it the field and the text
    // on screen could drift apart.
    c->selectedStaffId.subscribe(staffChoice, [st, self] {
        if (st && self) st->setValue(self->selectedStaffId());
    });
    c->selectedShiftId.subscribe(shiftChoice, [sh, self] {
        if (sh && self) sh->setValue(self->selectedShiftId());
    });
    // The date field works directly on the controller's text object through its address, so it
    // needs neither a callback nor a subscription. The small layout's sheet writes to the same two
    // texts.
    auto* fromDate = new CustomInputDateFormField(
        {.controller = &c->fromDateText, .hintText = QStringLiteral("From"), .required = false});
    fromDate->setObjectName(QStringLiteral("attendanceFrom"));
    auto* toDate = new CustomInputDateFormField(
        {.controller = &c->toDateText, .hintText = QStringLiteral("To"), .required = false});
    toDate->setObjectName(QStringLiteral("attendanceTo"));
    // Starts from the controller's flag and writes only that flag; the subscription below brings
    // changes from elsewhere back to the switch.
    auto* current = new CustomSwitch(c->useCurrentData(), [self](bool on) {
        if (self) self->useCurrentData = on;
    });
    current->setObjectName(QStringLiteral("attendanceCurrentData"));
    c->useCurrentData.subscribe(current, [current, self] {
        if (self) current->setValue(self->useCurrentData());
    });
    // Both buttons call the same handler, and only the argument tells them apart: true for
    // "Reset", false for "Filter".
    auto* reset = new IconButtonV2({.bgColor = QColor(Qt::white),
                                    .titleColor = kOrange,
                                    .onTap =
                                        [self] {
                                            if (self) {
                                                auto t = self->filterHandler(true);
                                                Q_UNUSED(t);
                                            }
                                        },
                                    .title = QStringLiteral("Reset"),
                                    .showBorder = true,
                                    .borderColor = kOrange});
    reset->setObjectName(QStringLiteral("attendanceReset"));
    auto* filter = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap =
                                         [self] {
                                             if (self) {
                                                 auto t = self->filterHandler(false);
                                                 Q_UNUSED(t);
                                             }
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 6,
                                     .showBorder = true});
    filter->setObjectName(QStringLiteral("attendanceFilter"));
    // The list order is the order in which the box receives the fields. The buttons are wrapped
    // with an empty title so that they go into the box through the same container as the titled
    // inputs.
    const QList<QWidget*> fields{
        new FormChildWithTitle(QStringLiteral("Staff"), staffChoice),
        new FormChildWithTitle(QStringLiteral("Shift"), shiftChoice),
        new FormChildWithTitle(QStringLiteral("Project"), projectChoice(c, QStringLiteral("attendanceProject"))),
        new FormChildWithTitle(QStringLiteral("From"), fromDate),
        new FormChildWithTitle(QStringLiteral("To"), toDate),
        new FormChildWithTitle(QStringLiteral("Current Data"), current),
        new FormChildWithTitle(QString(), reset),
        new FormChildWithTitle(QString(), filter)};
    auto* box = new CustomFilterBox(fields, false, true, parent);
    box->setObjectName(QStringLiteral("attendanceFilterBox"));
    return box;
}

// Builds the wide layout from top to bottom and connects the grid to the controller. The columns
// live in c->grid, where the table model, the row builder and the tap handler read them, so these
// must agree on one list.
QWidget* largeView(HrmAttendanceController* c) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmAttendanceLargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 8, 16, 8);
    column->addWidget(filterPanel(c, view));
    // Has to come before the model and the grid are made, as both are built from c->grid. It also
    // replaces the columns of an earlier build with a fresh set that carries the painters.
    c->grid.tableColumns = drawnColumns();
    QPointer<HrmAttendanceController> self(c);
    // Turns a record into cells when the model asks for a row. The cells are laid out by the
    // columns held in the controller, so they match the header; the plain column list stands in if
    // the controller is gone.
    auto* rows = new RecordTableModel<HrmAttendanceModel>(
        c->grid.tableColumns,
        RecordTableModel<HrmAttendanceModel>::NumberedRowBuilder([self](const HrmAttendanceModel& d, qsizetype i) {
            return hrmAttendanceRow(self ? self->grid.tableColumns : hrmAttendanceColumns(), d, i);
        }),
        view);
    // From here on the rows come from attendanceList, so nothing in this function fills the grid
    // by hand.
    rows->bind(c->attendanceList);
    auto* list = new ListGrid(
        c->grid, {.variant = ListGridVariant::allRows,
                  .grid = {.style = {.borderRadius = 0, .isScaleMode = true, .rowHeight = 50}, .filterRow = true},
                  .rows = rows});
    list->setObjectName(QStringLiteral("attendanceGrid"));
    watchRowButtons(list, c);
    // Stretch 1 gives the spare height to the grid, while the filter panel and the pager keep the
    // height they need.
    column->addWidget(list, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("attendancePager"), view));
    return view;
}

// The top of a day card: a tap on it opens or closes the figures below.
class CardHead : public QWidget {
public:
    CardHead(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only if the pointer is still inside, so a press can be called off by
    // dragging away. The base class call leaves the event ignored, which lets it travel on to the
    // parent.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onTap;
};

// A figure as the service sent it: 250 stays "250", 12.5 "12.5".
QString asReceived(const std::optional<double>& v, const QString& missing) {
    // FloatingPointShortest writes the fewest digits that read back as the same number, and 'f'
    // rules out an exponent, so 1000000 does not turn into "1e+06". Only an absent value gives
    // `missing`; a real zero is shown as "0".
    return v ? QString::number(*v, 'f', QLocale::FloatingPointShortest) : missing;
}

// Builds a card in two parts: a head that stays in view with the person, date and shift, and a
// body with the figures that starts hidden. Date and shift come from the same row builder as the
// grid, so both layouts word them alike; the figures are read straight from the record.
QWidget* dayCard(const HrmAttendanceModel& d, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("AttendanceMobileCard"));
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The rule is bound to the object name set above, so the border and background do not spread
    // to the labels inside; rename both together. HexArgb keeps the alpha of the border colour,
    // which name() alone would drop.
    card->setStyleSheet(
        QStringLiteral("#AttendanceMobileCard { background: %1; border-radius: 9px; border: 1px solid %2; }")
            .arg(ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    // The index 0 is only there to fill the parameter: the card reads no more than the "date" and
    // "shift" cells of this row.
    const GridRow row = hrmAttendanceRow(hrmAttendanceColumns(), d, 0);
    const QList<GridColumn> columns = hrmAttendanceColumns();
    // Finds a cell by column key, which works because the row and `columns` are both made from
    // hrmAttendanceColumns. The key must exist there, since at() accepts only a valid index.
    const auto cell = [&](const char* key) { return row.cells.at(columnIndex(columns, QLatin1String(key))); };
    auto* body = new QWidget(card);
    body->setObjectName(QStringLiteral("attendanceCardDetails"));
    // The explicit hide keeps the body closed when the card itself is shown; without it, Qt would
    // show the child along with its parent.
    body->hide();
    auto* arrow = new QLabel(card);
    // One picture serves both states: it is turned by 180 degrees when the card is open. Asking
    // for it at the label's pixel ratio keeps it sharp on dense screens.
    const auto paintArrow = [arrow](bool open) {
        const QPixmap down = iconPixmap(IconKind::chevronDown, inkColor(), 18, arrow->devicePixelRatioF());
        arrow->setPixmap(open ? down.transformed(QTransform().rotate(180)) : down);
    };
    paintArrow(false);
    QPointer<QWidget> details(body);
    auto* head = new CardHead(
        [details, paintArrow] {
            if (!details) return;
            // isVisible is true only if the parents are visible too. That fits here, because a tap
            // can reach only a card that is on screen. The arrow is painted after the change, from
            // the new state.
            details->setVisible(!details->isVisible());
            paintArrow(details->isVisible());
        },
        card);
    head->setObjectName(QStringLiteral("attendanceCardHead"));
    auto* top = new QVBoxLayout(head);
    top->setContentsMargins(0, 0, 0, 0);
    auto* who = new QHBoxLayout;
    // A day without a user falls back to an empty one, so the card is still built, with blank
    // texts in place of the name and id.
    const HrmUserModel user = d.user ? *d.user : HrmUserModel();
    const QString name = staffFullName(user);
    const QString image = user.image.value_or(QString());
    if (image.startsWith(QLatin1String("https://"))) {
        auto* photo = new NetworkImage(image, QSize(40, 40), &paintImagePlaceholder, head);
        photo->setRadius(20);
        photo->setObjectName(QStringLiteral("attendanceCardPhoto"));
        who->addWidget(photo);
    } else {
        auto* initials = getAvatharCustomSize(name, 40, 14, head);
        initials->setObjectName(QStringLiteral("attendanceCardInitials"));
        who->addWidget(initials);
    }
    auto* names = new QVBoxLayout;
    auto* title = new CustomText(name, {.size = 14, .weight = 600, .maxLines = 2}, head);
    title->setWordWrap(true);
    names->addWidget(title);
    names->addWidget(new CustomText(user.uId.value_or(QString()), {.size = 11, .color = QColor(Qt::gray)}, head));
    // The stretch lets the names take the free width, which pushes the arrow to the right edge.
    who->addLayout(names, 1);
    who->addWidget(arrow);
    top->addLayout(who);
    top->addWidget(dividerLine());
    // Adds one line with two titled values, the first at the left and the second pushed right by
    // the stretch. `owner` becomes the parent of the labels, so it decides whether they hide with
    // the body or stay with the head. No colour given means the label's usual one.
    const auto pair = [](QWidget* owner, QVBoxLayout* into, const QString& leftTitle, const QString& leftValue,
                         std::optional<QColor> leftColour, const QString& rightTitle, const QString& rightValue,
                         std::optional<QColor> rightColour) {
        auto* r = new QHBoxLayout;
        r->addWidget(new CustomText(leftTitle, {.size = 12, .color = QColor(Qt::gray)}, owner));
        r->addWidget(new CustomText(leftValue, {.size = 12, .color = leftColour, .weight = 500}, owner));
        r->addStretch(1);
        r->addWidget(new CustomText(rightTitle, {.size = 12, .color = QColor(Qt::gray)}, owner));
        // A null text means there is no second value, as in the project line, whose title already
        // holds the whole text. The test is isNull and not isEmpty, so a text that is empty but
        // not null still gets its label.
        if (!rightValue.isNull())
            r->addWidget(new CustomText(rightValue, {.size = 12, .color = rightColour, .weight = 500}, owner));
        into->addLayout(r);
    };
    // These two go into the head, not the body, so they can be read while the card is closed.
    pair(head, top, QStringLiteral("Date : "), cell("date").toString(), std::nullopt, QStringLiteral("Shift : "),
         cell("shift").toString(), std::nullopt);
    column->addWidget(head);
    auto* figures = new QVBoxLayout(body);
    figures->setContentsMargins(0, 6, 0, 0);
    // A flag that was not sent counts as false. Such a day reads Absent "No" in green and
    // Completed "No" in red.
    const bool absent = d.isAbsent.value_or(false), completed = d.isCompleted.value_or(false);
    pair(body, figures, QStringLiteral("Total Salary : "), asReceived(d.totalSalary, QStringLiteral("N/A")),
         std::nullopt, QStringLiteral("Late Time : "), asReceived(d.lateMinutes, QString(QLatin1String(""))),
         std::nullopt);
    pair(body, figures, QStringLiteral("Bonus Amount : "), asReceived(d.bonusAmount, QStringLiteral("N/A")),
         std::nullopt, QStringLiteral("Over Time : "), asReceived(d.overTimeMinutes, QString(QLatin1String(""))),
         std::nullopt);
    pair(body, figures, QStringLiteral("Deduction Amount : "), asReceived(d.deductionAmount, QStringLiteral("N/A")),
         std::nullopt, QStringLiteral("Project :  N/A"), QString(), std::nullopt);
    // The colours follow the same rule as the grid's painter: green for not absent and for
    // completed, red for the opposite.
    pair(body, figures, QStringLiteral("Absent : "), absent ? QStringLiteral("Yes") : QStringLiteral("No"),
         absent ? kRed : kGreen, QStringLiteral("Completed : "),
         completed ? QStringLiteral("Yes") : QStringLiteral("No"), completed ? kGreen : kRed);
    column->addWidget(body);
    return card;
}

// The pager is placed outside the scroll area, so it stays in view while the cards scroll.
QWidget* smallView(HrmAttendanceController* c) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmAttendanceSmallView"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(view);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the area, which is why the sideways bar can be switched off;
    // the cards have to fit the window.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll, 1);
    outer->addWidget(listPagerSlot(c, QStringLiteral("attendancePager"), view));
    // The list goes over as a member pointer and dayCard as the builder, so dayCard must keep its
    // signature of a record and a parent.
    hrm_kit::showCardColumn(scroll, c, &HrmAttendanceController::attendanceList, {}, dayCard);
    return view;
}

// Shows `wide()` or `narrow()` by the width of the window it stands in (a bar's buttons are narrow
// themselves, so their own width says nothing), built anew when the window crosses 768.
class WindowWidthSwitch : public QWidget {
public:
    WindowWidthSwitch(std::function<QWidget*()> wide, std::function<QWidget*()> narrow, QWidget* parent)
        : QWidget(parent), m_wide(std::move(wide)), m_narrow(std::move(narrow)) {
        // The layout has to exist before choose() runs at the end of the constructor, as choose()
        // empties and fills it.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        Navigator* nav = Navigator::instance();
        // Watches the top-level window of the navigator's host. If there is none, m_window stays
        // null, no filter is installed, and choose() measures this widget instead, once.
        m_window = nav && nav->host() ? nav->host()->window() : nullptr;
        if (m_window) m_window->installEventFilter(this);
        choose();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Resize) choose();
        // Returning false lets the window go on to handle its own resize; true would swallow the
        // event.
        return false;
    }

private:
    // Called for each resize of the window, so it must be cheap when nothing changes: going from
    // 900 to 800 returns at once, while 800 to 700 swaps the content.
    void choose() {
        const bool small = ResponsiveWidget::isSmallScreen(m_window ? m_window.data() : this);
        // m_small starts as false, which is also the answer for a wide window. Without m_built the
        // first call on a wide window would see no change and leave the bar empty.
        if (m_built && small == m_small) return;
        m_built = true;
        m_small = small;
        // The old content is taken out before the new is added, so the two never stand side by
        // side in the row. A builder that returns null leaves the row empty.
        retireLayoutRows(layout());
        if (QWidget* w = small ? m_narrow() : m_wide()) layout()->addWidget(w);
    }
    std::function<QWidget*()> m_wide, m_narrow;
    // A QPointer, because the window is not owned here and may be destroyed first.
    QPointer<QWidget> m_window;
    bool m_built = false;
    bool m_small = false;
};

// The small layout's filter sheet: shift, project, the date range, "Reset" and "Filter" (each closes the sheet).
void openSmallFilter(HrmAttendanceController* c) {
    // The sheet's content comes from a function, so the controller is checked again when the
    // content is made; if it is gone, the sheet gets no rows.
    QPointer<HrmAttendanceController> self(c);
    customBottomSheetMobile([self]() -> QList<QWidget*> {
        if (!self) return {};
        QList<DropDownItem> shifts;
        if (auto* s = Registry::instance().findIfRegistered<HrmShiftsController>())
            for (const HrmShiftModel& m : s->shifts)
                shifts << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
        auto* shift = new CustomDropDownList(QStringLiteral("Shift"), shifts, [self](const QString& v, FocusNode*) {
            if (self) self->selectedShiftId = v;
        });
        shift->setObjectName(QStringLiteral("attendanceSheetShift"));
        auto* dateLine = new CustomText(QString(), {.size = 13, .weight = 500});
        dateLine->setObjectName(QStringLiteral("attendanceSheetDateLine"));
        QPointer<CustomText> line(dateLine);
        // Writes the range only when both ends are set: with the texts A and B the line reads
        // "Date: (A to B)", with just one of them it stays "Date:".
        const auto showRange = [self, line] {
            if (!self || !line) return;
            const QString from = self->fromDateText.text(), to = self->toDateText.text();
            line->setText(from.isEmpty() || to.isEmpty()
                              ? QStringLiteral("Date:")
                              : QStringLiteral("Date: (") + from + QStringLiteral(" to ") + to + QLatin1Char(')'));
        };
        showRange();
        // The date line does not follow the texts by itself, so showRange has to be called after
        // both of them are set; in between, it would mix a new start with an old end.
        auto* range = new DateFilterDropDown(QStringLiteral("Select Date"),
                                             [self, showRange](const QString& start, const QString& end) {
                                                 if (!self) return;
                                                 self->fromDateText.setText(start);
                                                 self->toDateText.setText(end);
                                                 showRange();
                                             });
        range->setObjectName(QStringLiteral("attendanceSheetDate"));
        // back() is called only while a dialog is on top. Without that check a second call could
        // leave the page under the sheet.
        const auto closeSheet = [] {
            if (Navigator* nav = Navigator::instance())
                if (nav->isDialogOnTop()) nav->back();
        };
        // The handler is started first and the sheet closed right after, without waiting for a
        // result. The sheet also closes when the controller is gone.
        auto* reset = new ResetButton([self, closeSheet] {
            if (self) {
                auto t = self->filterHandler(true);
                Q_UNUSED(t);
            }
            closeSheet();
        });
        reset->setObjectName(QStringLiteral("attendanceSheetReset"));
        // Calls getAttendanceData, as the refresh button does, whereas the wide panel's "Filter"
        // goes through filterHandler(false). Bear this in mind when changing either of the two.
        auto* filter = new FilterButton([self, closeSheet] {
            if (self) {
                auto t = self->getAttendanceData();
                Q_UNUSED(t);
            }
            closeSheet();
        });
        filter->setObjectName(QStringLiteral("attendanceSheetFilter"));
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 12, 0, 0);
        // The stretches 1 and 2 give "Filter" twice the width of "Reset": about 100 and 200 in a
        // row of 300.
        row->addWidget(reset, 1);
        row->addWidget(filter, 2);
        return {new FormChildWithTitle(QStringLiteral("Shift"), shift),
                new FormChildWithTitle(QStringLiteral("Project"),
                                       projectChoice(self, QStringLiteral("attendanceSheetProject"))),
                dateLine, range, buttons};
    });
}

// The bar's buttons: refresh, then "New" and the exports on wide windows, the filter sheet on small ones.
void addActions(HrmAttendanceController* c, QBoxLayout* actions, QWidget* parent) {
    // The QPointer is copied into the builders below. WindowWidthSwitch keeps those for as long as
    // it lives and may run them again after a resize, so they must not rely on the controller
    // still being there.
    QPointer<HrmAttendanceController> self(c);
    auto* refresh = new RefreshButtonMobile(
        [self] {
            if (self) {
                auto t = self->getAttendanceData();
                Q_UNUSED(t);
            }
        },
        parent);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    actions->addWidget(refresh);
    // The rest follows the window's width: "New" and the exports on wide windows, the filter sheet's
    // button on small ones.
    const auto wide = [self]() -> QWidget* {
        auto* box = new QWidget;
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        // nullptr asks the hook for an empty form; the grid's edit button passes a record instead.
        // With no hook installed the button does nothing.
        row->addWidget(hrm_kit::newRecordButton(
            [] {
                if (HrmHooks::installed.openAttendanceForm) HrmHooks::installed.openAttendanceForm(nullptr);
            },
            QStringLiteral("newAttendanceButton")));
        auto* pdf = new PdfButton(
            [self] {
                if (self) {
                    // The export is only started here; its result is dropped, so the button itself
                    // reports neither success nor failure.
                    auto t = self->exportToPdf();
                    Q_UNUSED(t);
                }
            },
            box);
        pdf->setObjectName(QStringLiteral("pdfButton"));
        row->addWidget(pdf);
        auto* excel = new ExcelButton(
            [self] {
                if (self) {
                    auto t = self->exportToCsv();
                    Q_UNUSED(t);
                }
            },
            QString(), std::nullopt, box);
        excel->setObjectName(QStringLiteral("excelButton"));
        row->addWidget(excel);
        return box;
    };
    const auto narrow = [self]() -> QWidget* {
        // Made without a parent, since the layout of WindowWidthSwitch takes it over when choose()
        // adds it.
        auto* sheet = new FilterButtonMobile(
            [self] {
                if (self) openSmallFilter(self);
            },
            IconKind::filter);
        sheet->setObjectName(QStringLiteral("attendanceFilterSheet"));
        return sheet;
    };
    // The refresh button above stays outside the switch, so it is not rebuilt when the window
    // changes between wide and small.
    actions->addWidget(new WindowWidthSwitch(wide, narrow, parent));
}

QWidget* body(HrmAttendanceController* c, QWidget* parent) {
    // The builders return an empty widget, not null, if the controller is gone, so
    // ResponsiveWidget gets something to show either way.
    QPointer<HrmAttendanceController> p(c);
    auto* responsive = new ResponsiveWidget([p]() -> QWidget* { return p ? largeView(p) : new QWidget; }, nullptr,
                                            [p]() -> QWidget* { return p ? smallView(p) : new QWidget; }, parent);
    return responsive;
}

}  // namespace

QWidget* attendancePage(bool withBack) {
    HrmAttendanceController* c = controller();
    PageScaffold page = makePageScaffold(QStringLiteral("Attendance"), nullptr, false, withBack);
    page.page->setObjectName(QStringLiteral("HrmAttendanceView"));
    page.body->setContentsMargins(0, 0, 0, 0);
    // Without a controller the caller still gets a page with its title bar, just without buttons
    // or content, and so need not check for null.
    if (!c) return page.page;
    addActions(c, page.actions, page.page);
    page.body->addWidget(body(c, page.page), 1);
    // Created after the body, which places it above the siblings made before it, so it can cover
    // them while isLoading is set.
    new kemora::LoadingOverlay(c->isLoading, page.page);
    return page.page;
}

// The page is built with `true`, so it has its own back arrow here. The zero margins let it fill
// the route from edge to edge.
HrmAttendanceView::HrmAttendanceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmAttendanceRoute"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The route opens the page outside the area: the same right guards it.
    outer->addWidget(
        new PermissionCheckerView({QStringLiteral("Manage HRM Module")}, attendancePage(true), true, this));
}

}  // namespace kemora::hrm_attendance
