// The manual attendance form: a side dialog at the right edge (the whole width on small windows)
// with the day's fields, the shift-count choices, the final salary line and the three collapsible
// line sections (punch log, project split, work force). The fields keep their texts in the
// long-lived controller, so only the parts that show the record (choices, salary line, tables) are
// rebuilt when it changes and the focus stays where the user typed.
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/hrm/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace kemora::hrm_landing {

// Named, not anonymous: the module's files compile together.
namespace attendance_form {

using Ctl = AddAttendanceController;

// Tells whether the form takes its narrow layout, judged by the widget the navigator hosts; with
// no navigator yet, the size check gets a null host. The answer holds only for the moment of the
// call, so a caller that stores it doesn't follow a later resize.
bool smallWindow() {
    Navigator* nav = Navigator::instance();
    return ResponsiveWidget::isSmallScreen(nav ? nav->host() : nullptr);
}

// Filter for amounts that takes or refuses an edit as a whole: it returns the new text unchanged,
// or the old text if a single character doesn't fit. "12.5" passes, while "1.2.3", "-4" and a
// pasted "1,200" leave the field as it was. The empty text and a lone "." pass too, so whoever
// reads the field can't count on a number being there.
QString decimalInput(const QString& oldText, const QString& newText) {
    int dots = 0;
    for (const QChar ch : newText) {
        // QChar::isDigit also accepts the decimal digits of other scripts, so the bound of 128 is
        // what limits the field to 0 to 9.
        if (ch == QLatin1Char('.'))
            ++dots;
        else if (!(ch.isDigit() && ch.unicode() < 128))
            return oldText;
    }
    // Dots are counted over the whole new text, so a second one is refused wherever it is typed:
    // "1.5" edited to "1.5." goes back to "1.5".
    return dots > 1 ? oldText : newText;
}

// The whole-number counterpart of decimalInput, with the same all-or-nothing rule: "12" passes,
// "12.5" and "-1" keep the old text, and clearing the field is allowed because the loop then finds
// nothing to refuse.
QString digitsInput(const QString& oldText, const QString& newText) {
    for (const QChar ch : newText)
        if (!(ch.isDigit() && ch.unicode() < 128)) return oldText;
    return newText;
}

// Builds a text field bound to one of the controller's text holders. The field keeps only the
// pointer given here, so `controller` has to outlive it; the callers pass members of the
// long-lived form controller. `extra` is taken by value, so filling in the controller and hint
// doesn't touch the caller's options.
CustomInputFormField* input(TextController* controller, const QString& hint, const char* name,
                            InputFieldOptions extra = {}) {
    extra.controller = controller;
    extra.hintText = hint;
    if (!extra.required) extra.required = false;
    auto* field = new CustomInputFormField(extra);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// Lays the items side by side and makes the new widget their parent through its layout. An item
// without an entry in `stretches` gets 1, so an omitted list means equal shares; a 0 leaves an
// item at its natural width, as in {1, 0} for a field followed by its pick button. Items line up
// at the bottom, which puts a button level with the input and not with the title above it.
QWidget* row(const QList<QWidget*>& items, const QList<int>& stretches = {}) {
    auto* w = new QWidget;
    auto* line = new QHBoxLayout(w);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    for (int i = 0; i < items.size(); ++i)
        line->addWidget(items.at(i), i < stretches.size() ? stretches.at(i) : 1, Qt::AlignBottom);
    return w;
}

// The form's round actions: a white icon on the primary colour.
QWidget* roundAction(IconKind icon, const QString& tooltip, Action onTap, const char* name) {
    auto* b = new RoundedIconButton(icon, {.iconColor = QColor(Qt::white),
                                           .circleColor = ThemeHelper::primaryColor(),
                                           .onTap = std::move(onTap),
                                           .tooltip = tooltip});
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Takes its object name as a QString, unlike roundAction, because table() composes it from the
// name of its rows.
QWidget* removeButton(std::function<void()> onTap, const QString& name) {
    auto* b = new RoundedIconButton(IconKind::remove, {.iconColor = kHrmRed,
                                                       .circleColor = withOpacity(kHrmRed, 0.1),
                                                       .onTap = std::move(onTap),
                                                       .tooltip = QStringLiteral("Remove")});
    b->setObjectName(name);
    return b;
}

// A table of lines: heading cells in the given proportions, then one row per line.
QWidget* table(const QStringList& heads, const QList<int>& shares, const QList<QStringList>& lines,
               const std::function<void(int)>& remove, const QString& rowName) {
    auto* box = new QWidget;
    box->setObjectName(rowName + QStringLiteral("Table"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(6);
    // `shares` has one entry more than `heads`: the last is the column of the remove buttons. With
    // three heads and {1, 4, 2, 1}, columns 0 to 2 hold the cells and column 3 the "✕".
    for (int c = 0; c < shares.size(); ++c) grid->setColumnStretch(c, shares.at(c));
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(new CustomText(heads.at(c), {.size = 12, .weight = 600, .align = Qt::AlignCenter}), 0, c);
    grid->addWidget(new CustomText(QStringLiteral("✕"), {.size = 12, .color = kHrmRed, .align = Qt::AlignCenter}), 0,
                    heads.size());
    // Grid row 0 belongs to the headings, so line r is placed in row r + 1. With no lines the
    // table is just its headings.
    for (int r = 0; r < lines.size(); ++r) {
        for (int c = 0; c < lines.at(r).size(); ++c) {
            auto* cell = new CustomText(lines.at(r).at(c), {.size = 12, .align = Qt::AlignCenter});
            cell->setObjectName(rowName + QStringLiteral("Cell"));
            grid->addWidget(cell, r + 1, c);
        }
        // The button reports the zero-based index of its line, not the number displayed: the row
        // numbered 3 calls remove(2). The index is fixed when the table is built, so it matches
        // the record only because the callers build the table anew at each change of the
        // attendance.
        grid->addWidget(removeButton([remove, r] { remove(r); }, rowName + QStringLiteral("Remove")), r + 1,
                        heads.size(), Qt::AlignCenter);
    }
    return box;
}

// A slot whose content `build` makes anew each time `subscribe`'s sources change.
QWidget* rebuilt(const std::function<void(QWidget* slot, const std::function<void()>& refresh)>& subscribe,
                 std::function<QWidget*()> build, const char* name) {
    auto* slot = new QWidget;
    slot->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(slot);
    column->setContentsMargins(0, 0, 0, 0);
    // The refresh callback is copied into subscriptions and may be called after the slot is
    // destroyed. `column` is a raw pointer owned by the slot, so it may be touched only after the
    // guard has been found non-null.
    QPointer<QWidget> guard(slot);
    const auto refresh = [guard, column, build] {
        if (!guard) return;
        // The previous content leaves the layout before the new one is added; without this step
        // each change would stack another copy below the last.
        retireLayoutRows(column);
        column->addWidget(build());
    };
    // Subscribing comes before the first fill, and the explicit refresh() produces the initial
    // content, so a slot isn't left empty until its source first changes.
    subscribe(slot, refresh);
    refresh();
    return slot;
}

// A slot `build` fills anew whenever the attendance changes.
QWidget* onAttendance(Ctl* c, std::function<QWidget*()> build, const char* name) {
    // The lambda captures the raw controller pointer, which is enough because rebuilt() calls it
    // once, before returning. What `build` captures lives much longer, so the callers give it a
    // QPointer instead.
    return rebuilt([c](QWidget* slot, const std::function<void()>& refresh) { c->attendance.subscribe(slot, refresh); },
                   std::move(build), name);
}

// The rows of a table of the attendance's `lines`: each line's number from 1, then `cells(line)`; none
// once the form is gone.
template <class Line, class Cells>
QList<QStringList> numberedLines(const QPointer<Ctl>& c, QList<Line> HrmAttendanceModel::*lines, Cells cells) {
    QList<QStringList> rows;
    if (!c) return rows;
    int n = 0;
    // The number is put in front of the cells, so a line whose cells are {"Site A", "500.00"} as
    // second in the list becomes {"2", "Site A", "500.00"}. Numbers come from the position and
    // close up after a removal, once the table is built again.
    for (const Line& line : c->attendance().*lines) rows << (QStringList{QString::number(++n)} + cells(line));
    return rows;
}

// Draws one button per count that HrmLandingController offers and marks the one stored in the
// record. It reads the record only once; the slot around it in formBody calls it again when the
// attendance changes, and that is how a new choice becomes visible.
QWidget* shiftChoices(Ctl* c) {
    QPointer<Ctl> self(c);
    auto* strip = new QScrollArea;
    strip->setObjectName(QStringLiteral("attendanceShiftChoices"));
    strip->setWidgetResizable(true);
    strip->setFixedHeight(68);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rule names the scroll area by its object name, so the border isn't inherited by widgets
    // inside it. Changing the object name without changing this selector would lose the border.
    strip->setStyleSheet(
        QStringLiteral("QScrollArea#attendanceShiftChoices { border: 1px solid %1; border-radius: 5px; }")
            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* inner = new QWidget;
    auto* line = new QHBoxLayout(inner);
    line->setContentsMargins(6, 6, 6, 6);
    line->setSpacing(6);
    const std::optional<double> chosen = c->attendance().noOfShifts;
    for (const double count : HrmLandingController::noOfShiftOptions) {
        // qFuzzyCompare works with a relative tolerance and is no use when one side is 0, so both
        // sides are moved up by 1: a stored 0 against a count of 0 compares 1.0 with 1.0. A record
        // with no count has no button marked.
        const bool on = chosen && qFuzzyCompare(*chosen + 1.0, count + 1.0);
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("shiftChoice"));
        b->setText(Ctl::formatQuantity(count) + QStringLiteral(" Shift"));
        b->setCheckable(true);
        b->setChecked(on);
        b->setMinimumWidth(on ? 90 : 70);
        b->setStyleSheet(on ? QStringLiteral("QToolButton { background: %1; color: white; border-radius: 5px; padding: "
                                             "6px; font-weight: 600; }")
                                  .arg(ThemeHelper::primaryColor().name())
                            : QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 5px; padding: 6px; }")
                                  .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        // A checkable button flips itself before `clicked` is emitted, so the handler first puts
        // back the state it was built with. This has to come before the call to the controller,
        // since a changed record replaces the whole strip, this button included.
        QObject::connect(b, &QToolButton::clicked, b, [self, count, b, on] {
            b->setChecked(on);  // the record decides; a refused choice stays as it was
            if (self) self->handleNoOfShiftChange(count);
        });
        line->addWidget(b);
    }
    line->addStretch(1);
    strip->setWidget(inner);
    // The chosen count is scrolled into sight.
    QPointer<QScrollArea> area(strip);
    // The zero timer waits for the event loop: while the strip is being built it has no final
    // geometry, and scrolling to a button would work with positions not laid out yet. The guard
    // covers a strip replaced in the meantime.
    QTimer::singleShot(0, strip, [area] {
        if (!area) return;
        for (QToolButton* b : area->findChildren<QToolButton*>(QStringLiteral("shiftChoice")))
            if (b->isChecked()) area->ensureWidgetVisible(b);
    });
    return strip;
}

// Shows the day's final salary for the chosen staff member. Without a user, or with an empty first
// name, it returns an empty holder, so the slot still has a widget to show. The amount has two
// decimals: 1250.5 for "Asha" reads "Total Salary For Asha is 1250.50" on a wide window.
QWidget* salaryLine(Ctl* c) {
    const HrmAttendanceModel& d = c->attendance();
    const QString first = d.user ? d.user->firstName.value_or(QString()) : QString();
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    if (first.isEmpty()) return holder;
    const QString amount = QString::number(c->finalSalary(), 'f', 2);
    const QString text = smallWindow()
                             ? QString(first + QStringLiteral("'s Average Salary For The Day is ") + amount)
                             : QString(QStringLiteral("Total Salary For ") + first + QStringLiteral(" is ") + amount);
    auto* label = new CustomText(text, {.size = 14, .color = ThemeHelper::primaryColor(), .weight = 600});
    label->setObjectName(QStringLiteral("attendanceFinalSalary"));
    line->addWidget(label);
    return holder;
}

// Return in the time field and the "Add Log" button both end in addPunchLogHandler, which reads
// the text from the controller. The entry row stands outside the rebuilt slot, so adding or
// removing a punch renews the table and leaves the field and its focus alone.
QWidget* punchSection(Ctl* c, bool small) {
    QPointer<Ctl> self(c);
    auto* time = input(&c->punchTimeText, QStringLiteral("Punch Event Time"), "attendancePunchTime",
                       {.onFieldSubmitted = [self](const QString&) {
                           if (self) self->addPunchLogHandler();
                       }});
    installDateInputFormatter(time->lineEdit(), DateInputKind::time);
    QPointer<CustomInputFormField> timeField(time);
    // Lets the controller move the focus back to this field without knowing the view. The hook
    // checks its own guard because the controller outlives the form; showAddAttendanceDialog
    // clears it on closing.
    c->focusPunchTime = [timeField] {
        if (timeField) timeField->lineEdit()->setFocus();
    };
    auto* pick = roundAction(
        IconKind::clock, QStringLiteral("Pick Time"),
        [self] {
            if (self) {
                // The coroutine starts running at the call and goes on after the task object is
                // dropped, so nothing here waits for its result; Q_UNUSED only quiets the warning
                // about the unused variable.
                auto t = self->selectPunchLogTimeHandler();
                Q_UNUSED(t);
            }
        },
        "attendancePunchPick");
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .onTap =
                                      [self] {
                                          if (self) self->addPunchLogHandler();
                                      },
                                  .title = QStringLiteral("Add Log")});
    add->setObjectName(QStringLiteral("attendanceAddLog"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* timeTitled = new FormChildWithTitle(QStringLiteral("In Time"), time);
    if (small) {
        column->addWidget(row({timeTitled, pick}, {1, 0}));
        column->addWidget(add);
    } else {
        column->addWidget(row({timeTitled, pick, add}, {1, 0, 0}));
    }
    column->addWidget(dividerLine());
    column->addWidget(onAttendance(
        c,
        [self]() -> QWidget* {
            // A punch without a date or type gives empty cells rather than being skipped. Skipping
            // it would shift the rows against the indexes that the remove buttons hand to
            // removePunchLineHandler.
            const QList<QStringList> lines =
                numberedLines(self, &HrmAttendanceModel::punchLines, [](const HrmAttendancePunchModel& p) {
                    return QStringList{p.date ? p.date->toString(QStringLiteral("dd-MM-yyyy HH:mm")) : QString(),
                                       p.type.value_or(QString())};
                });
            return table(
                {QStringLiteral("S/n"), QStringLiteral("Time"), QStringLiteral("Event")}, {1, 4, 2, 1}, lines,
                [self](int i) {
                    if (self) self->removePunchLineHandler(i);
                },
                QStringLiteral("punch"));
        },
        "attendancePunchLines"));
    return body;
}

// Splits the day's salary over projects. The line table is always present, the entry row just on
// wide windows, so `focusProject` isn't set on a small one.
QWidget* projectSection(Ctl* c, bool small) {
    QPointer<Ctl> self(c);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(onAttendance(
        c,
        [self]() -> QWidget* {
            const QList<QStringList> lines = numberedLines(self, &HrmAttendanceModel::projectLines, [](const auto& l) {
                return QStringList{l.project ? l.project->name.value_or(QString()) : QString(),
                                   QString::number(l.amount.value_or(0.0), 'f', 2)};
            });
            return table(
                {QStringLiteral("S/n"), QStringLiteral("Project"), QStringLiteral("Amount")}, {1, 4, 2, 1}, lines,
                [self](int i) {
                    if (self) self->removeProjectLineHandler(i);
                },
                QStringLiteral("project"));
        },
        "attendanceProjectLines"));
    if (small) return body;  // lines are shown and removed here, added on a wider window
    auto* amount = input(&c->projectAmountText, QStringLiteral("1"), "attendanceProjectAmount",
                         {.keyboardType = InputKind::decimal, .inputformatter = {&decimalInput}});
    QPointer<CustomInputFormField> amountField(amount);
    // Choosing a project stores it through setSelectedProject and moves the focus to the amount;
    // the check button then adds the line from what the controller holds. The picker's own text is
    // bound to projectSearchText.
    auto* picker =
        ProjectDropDownSearch({.controller = &c->projectSearchText}, [self, amountField](const ProjectModel& p) {
            if (!self) return;
            self->setSelectedProject(p);
            if (amountField) amountField->lineEdit()->setFocus();
        });
    picker->setObjectName(QStringLiteral("attendanceProject"));
    QPointer<QWidget> pickerGuard(picker);
    c->focusProject = [pickerGuard] {
        if (pickerGuard) pickerGuard->setFocus();
    };
    auto* done = roundAction(
        IconKind::check, QStringLiteral("Add"),
        [self] {
            if (self) self->addProjectWiseLineHandler();
        },
        "attendanceAddProject");
    column->addWidget(row({new CustomText(QStringLiteral("#")), picker, amount, done}, {1, 4, 2, 1}));
    return body;
}

// Differs from the other two sections in that formBody builds it inside a slot of its own, so a
// change of the attendance replaces the entry fields as well as the table. What was typed survives
// because the texts live in the controller.
QWidget* workForceSection(Ctl* c, bool small) {
    QPointer<Ctl> self(c);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(onAttendance(
        c,
        [self]() -> QWidget* {
            const QList<QStringList> lines =
                numberedLines(self, &HrmAttendanceModel::workForceLines, [](const auto& l) {
                    return QStringList{l.title.value_or(QString()), QString::number(l.noOfEmployees.value_or(0)),
                                       QString::number(l.averageSalary.value_or(0.0), 'f', 2)};
                });
            return table(
                {QStringLiteral("S/n"), QStringLiteral("Title"), QStringLiteral("No Of Employee"),
                 QStringLiteral("Wage")},
                {1, 4, 2, 2, 1}, lines,
                [self](int i) {
                    if (self) self->removeWorkFoceLineHandler(i);
                },
                QStringLiteral("workForce"));
        },
        "attendanceWorkForceLines"));
    // The entry fields, their key handling and the title hook exist on wide windows only; a small
    // one shows the lines and lets them be removed.
    if (small) return body;
    auto* title = input(&c->workForceTitle, QStringLiteral("Name"), "attendanceWorkTitle");
    auto* employees =
        input(&c->employeesText, QStringLiteral("0"), "attendanceWorkEmployees", {.inputformatter = {&digitsInput}});
    auto* wage = input(&c->wageText, QStringLiteral("0"), "attendanceWorkWage", {.inputformatter = {&digitsInput}});
    QPointer<CustomInputFormField> t(title), e(employees), w(wage);
    // Moves the focus 100 ms later, after the current key press and the rebuild it may cause have
    // been dealt with. The timer has no context object, so it fires even if the field has been
    // destroyed by then, and the QPointer is what keeps it from touching a deleted widget.
    const auto focusLater = [](QPointer<CustomInputFormField> f) {
        QTimer::singleShot(100, [f] {
            if (f) f->lineEdit()->setFocus();
        });
    };
    // Set anew at each rebuild of the section, so the controller's hook refers to the title field
    // now on screen and not to one that was replaced.
    c->focusWorkForceTitle = [t, focusLater] { focusLater(t); };
    // Return walks through the entry row: from the title to the employees, from there to the wage,
    // and in the wage it adds the line just as the check button does.
    QObject::connect(title->lineEdit(), &QLineEdit::returnPressed, title, [e, focusLater] { focusLater(e); });
    QObject::connect(employees->lineEdit(), &QLineEdit::returnPressed, employees, [w, focusLater] { focusLater(w); });
    QObject::connect(wage->lineEdit(), &QLineEdit::returnPressed, wage, [self] {
        if (self) self->addWorkForceLineHandler();
    });
    auto* done = roundAction(
        IconKind::check, QStringLiteral("Add"),
        [self] {
            if (self) self->addWorkForceLineHandler();
        },
        "attendanceAddWorkForce");
    column->addWidget(row({new CustomText(QStringLiteral("#")), title, employees, wage, done}, {1, 4, 2, 2, 1}));
    return body;
}

// Builds the whole scrollable form once per opening. The input fields are made first and then
// placed in one of two arrangements, one below the other or in shared rows, so both layouts use
// the same fields and handlers. `small` is read here once and handed to the sections, which keeps
// them consistent with each other while the form is open.
QWidget* formBody(Ctl* c) {
    QPointer<Ctl> self(c);
    const bool small = smallWindow();
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    body->setObjectName(QStringLiteral("AddHrmAttandanceView"));
    column->setContentsMargins(16, 12, 16, 30);
    column->setSpacing(12);

    auto* date = input(&c->dateText, QStringLiteral("(Default: Today)"), "attendanceDate");
    installDateInputFormatter(date->lineEdit(), DateInputKind::date);
    auto* pickDate = roundAction(
        IconKind::calendar, QStringLiteral("Pick Date"),
        [self] {
            if (self) {
                auto t = self->pickDateHandler();
                Q_UNUSED(t);
            }
        },
        "attendancePickDate");
    // The picker gets a function instead of a list, so it sees the staff list as it stands when it
    // asks, reloads included. If the landing controller isn't registered the list is empty, not an
    // error.
    auto* staff = HrmUserDropDownSearch(
        [] {
            auto* l = Registry::instance().findIfRegistered<HrmLandingController>();
            return l ? l->staffList.value() : QList<HrmUserModel>();
        },
        {.controller = &c->staffText},
        [self](const HrmUserModel& s) {
            if (self) self->selectHrmUserHandler(s);
        });
    staff->setObjectName(QStringLiteral("attendanceStaff"));
    QPointer<QWidget> staffGuard(staff);
    QObject::connect(date->lineEdit(), &QLineEdit::returnPressed, date, [staffGuard] {
        if (staffGuard) staffGuard->setFocus();
    });
    // Shared by the salary, bonus and deduction fields, so the total follows each edit of an
    // amount. Late and overtime minutes are not wired to it.
    const auto recompute = [self](const QString&) {
        if (self) self->calculateFinalSalary();
    };
    auto* late = input(&c->lateMinutesText, QStringLiteral("Late Minutes"), "attendanceLate",
                       {.inputformatter = {&decimalInput}});
    auto* over = input(&c->overTimeText, QStringLiteral("Over Time Minutes"), "attendanceOverTime",
                       {.inputformatter = {&decimalInput}});
    auto* salary = input(&c->salaryText, QStringLiteral("Today's Salary"), "attendanceSalary",
                         {.inputformatter = {&decimalInput}, .onChanged = recompute});
    auto* bonus = input(&c->bonusText, QStringLiteral("Todays Bonus/Allowance"), "attendanceBonus",
                        {.inputformatter = {&decimalInput}, .onChanged = recompute});
    auto* deduction = input(&c->deductionText, QStringLiteral("Todays Deduction"), "attendanceDeduction",
                            {.inputformatter = {&decimalInput}, .onChanged = recompute});
    const auto titled = [](const char* title, QWidget* field, bool required = false) {
        return new FormChildWithTitle(QString::fromLatin1(title), field, {.isRequired = required});
    };
    auto* dateTitled = titled("Date Of Attandance", row({date, pickDate}, {1, 0}));
    auto* staffTitled = titled("Staff", staff, true);
    auto* lateTitled = titled("Late Minutes", late);
    auto* overTitled = titled("OT Minutes", over);
    auto* salaryTitled = titled("Salary", salary, true);
    auto* bonusTitled = titled("Bonus", bonus);
    auto* deductionTitled = titled("Deduction", deduction);
    if (small) {
        for (QWidget* w : {dateTitled, staffTitled, lateTitled, overTitled}) column->addWidget(w);
    } else {
        column->addWidget(row({dateTitled, staffTitled}));
        column->addWidget(row({lateTitled, overTitled}));
    }
    column->addWidget(
        titled("Shift",
               onAttendance(
                   c, [self]() -> QWidget* { return self ? shiftChoices(self) : new QWidget; }, "attendanceShiftSlot"),
               true));
    if (small) {
        for (QWidget* w : {salaryTitled, bonusTitled, deductionTitled}) column->addWidget(w);
    } else {
        column->addWidget(row({salaryTitled, bonusTitled, deductionTitled}));
    }
    // Listens to two sources: the attendance supplies the name, finalSalary the amount. With the
    // attendance alone, a total recalculated while an amount is typed would not show until the
    // record itself changed.
    column->addWidget(rebuilt(
        [c](QWidget* slot, const std::function<void()>& refresh) {
            c->attendance.subscribe(slot, refresh);
            c->finalSalary.subscribe(slot, refresh);
        },
        [self]() -> QWidget* { return self ? salaryLine(self) : new QWidget; }, "attendanceSalaryLine"));

    auto* punches = new CustomExpansionTile(QStringLiteral("Punch Logs"), {punchSection(c, small)},
                                            {.subtitle = QStringLiteral("Staff Punch Logs / In and Out Info")});
    punches->setObjectName(QStringLiteral("attendancePunchSection"));
    auto* projects = new CustomExpansionTile(QStringLiteral("Project Wise"), {projectSection(c, small)},
                                             {.subtitle = QStringLiteral("Tag Salary To Multiple Projects")});
    projects->setObjectName(QStringLiteral("attendanceProjectSection"));
    column->addWidget(punches);
    column->addWidget(projects);
    // Work force belongs to agents: the tile opens only while the chosen staff member is one.
    column->addWidget(onAttendance(
        c,
        [self, small]() -> QWidget* {
            if (!self) return new QWidget;
            // Both conditions are needed: a salary type of "Agent" without a chosen user keeps the
            // tile disabled. The comparison is exact, so the spelling has to match the stored
            // type, capital included.
            const bool agent =
                self->attendance().salaryType.value_or(QString()) == QLatin1String("Agent") && self->attendance().user;
            // The tile is made anew with each change, so its open state can't be remembered in the
            // widget and is derived from the record: an agent with one line starts expanded, an
            // agent with none starts folded.
            auto* tile =
                new CustomExpansionTile(QStringLiteral("Work Force"), {workForceSection(self, small)},
                                        {.subtitle = QStringLiteral("Add Detailed Work Force Data For Agenets"),
                                         .enabled = agent,
                                         .initiallyExpanded = agent && !self->attendance().workForceLines.isEmpty()});
            tile->setObjectName(QStringLiteral("attendanceWorkForceSection"));
            return tile;
        },
        "attendanceWorkForceSlot"));
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

// What the form's Cancel button runs. With nothing held, or without a navigator, it goes straight
// to the controller's cancelButton; otherwise the navigator takes over and this call ends without
// cancelling anything itself.
void guardedCancel(QPointer<Ctl> c) {
    if (!c) return;
    // Entries are never dropped unasked: the navigator asks before a press on Cancel (or Escape)
    // while the sheet holds them, and presses Cancel for the user on "Yes"; one question.
    Navigator* nav = Navigator::instance();
    if (nav && nav->topDialogHoldsData()) {
        nav->goBack();
        return;
    }
    c->cancelButton();
}

}  // namespace attendance_form

namespace {
// The attendance panel now open: a panel closing after another has opened leaves the new one's hooks.
OwnerId g_attendancePanel = 0;
}  // namespace

// Opens the form as a side panel and ties the controller's hooks to it. The controller stays on
// after the panel, so the callbacks test their QPointer first, and the hooks that point into the
// panel's widgets are removed when it closes.
void showAddAttendanceDialog(AddAttendanceController* c) {
    if (!c) return;
    QPointer<AddAttendanceController> controller(c);
    // The close callback has to know its own panel's id, which exists only after openSidePanel
    // returns. The shared cell is created first, captured, and filled afterwards.
    const auto shown = std::make_shared<OwnerId>(0);
    const OwnerId id = administration_kit::openSidePanel(
        [controller]() -> QWidget* {
            if (!controller) return new QWidget;
            const QString title =
                controller->isEdit() ? QStringLiteral("Edit Attandance") : QStringLiteral("Add Attandance");
            auto* frame =
                new SideDialogueWrapper(title, attendance_form::formBody(controller),
                                        [controller] {
                                            if (!controller) return;
                                            auto t = controller->saveHandler();
                                            Q_UNUSED(t);
                                        },
                                        {.onCancel = [controller] { attendance_form::guardedCancel(controller); }});
            frame->setObjectName(QStringLiteral("addAttendanceDialog"));
            // What the sheet holds besides typed text (a picked staff member, a punch) asks as typing does.
            Navigator::setHoldsData(frame, [controller] { return controller && controller->hasUnsavedEntries(); });
            frame->setAutoFillBackground(true);
            // The panel is left only through "Cancel" (which asks while it holds entries) or a save
            // the server took: a click outside or Escape does not close it.
            if (auto* cancel = frame->findChild<CancelButton*>()) cancel->setObjectName(QStringLiteral("cancelButton"));
            // Save is disabled while isLoading is set, so a second press can't start another save
            // during a running one.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, controller->isLoading);
            return frame;
        },
        false,
        [controller, shown] {
            // The panel's hooks go with it, unless a newer panel has taken them since.
            if (!controller || *shown != g_attendancePanel) return;
            // Reached just by the panel opened last. Say panel 7 is replaced by panel 8: when 7
            // closes, its 7 differs from the stored 8 and the hooks, by then those of panel 8, are
            // left in place.
            controller->closeDialog = nullptr;
            controller->focusPunchTime = nullptr;
            controller->focusProject = nullptr;
            controller->focusWorkForceTitle = nullptr;
        });
    *shown = id;
    g_attendancePanel = id;
    // Closes by id, so it is this panel that goes even if another dialog lies on top of it.
    c->closeDialog = [id] {
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(id);
    };
}

// Entry point for the pages, installed as HrmHooks' openAttendanceForm: a null `day` starts a new
// attendance, otherwise the given one is edited. The controller is created at the first opening
// and reused for the session, and its view hooks are set at each opening, before the call that
// starts the form, so they are in place when it needs them.
void openAttendanceForm(const HrmAttendanceModel* day) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddAttendanceController>(Scope::Session);
    auto* c = r.find<AddAttendanceController>();
    if (!c) return;
    // The form's side dialog and its date and time pickers, on the session's form controller.
    c->openDialog = showAddAttendanceDialog;
    c->datePicker = [] { return pickDate(); };
    c->timePicker = [] { return pickTime(); };
    if (day)
        c->setEditDataHandler(*day);
    else
        c->addAttendanceDialog();
}

}  // namespace kemora::hrm_landing
