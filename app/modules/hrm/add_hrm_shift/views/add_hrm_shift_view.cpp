// The shift editor: "Shift Information", then "Late Fee Deduction" while the late fee is on and
// "Over Time" (cycle, flags and the lines table) while overtime is on, then "Cancel" and "Save".
// The large layout sets the fields in rows; the small one puts one a line.
#include "app/modules/hrm/add_hrm_shift/views/add_hrm_shift_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_hrm_shift {

namespace {

using Ctl = AddHrmShiftController;

// Builds each text field of the form. The controller and hint given here replace those in options,
// and name becomes the object name by which the field can be found.
CustomInputFormField* field(TextController* controller, const QString& hint, const char* name,
                            InputFieldOptions options = {}) {
    options.controller = controller;
    options.hintText = hint;
    auto* f = new CustomInputFormField(options);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Each caller here leaves required at true, so the title is marked even where the field's own
// option is false; checkedShift is what decides whether an empty field stops the save.
QWidget* titled(const QString& title, QWidget* child, bool required = true) {
    return new FormChildWithTitle(title, child, {.isRequired = required});
}

// A caption and its switch, the switch kept in step with the shift.
QWidget* switchRow(const QString& caption, const char* name, Ctl* c, bool (*read)(const HrmShiftModel&),
                   void (Ctl::*write)(bool)) {
    // The switch holds no state of its own that counts: a press goes through write into the shift,
    // and the subscription below brings the shift's value back to the switch.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->addWidget(new CustomText(caption, {.size = 13, .weight = 500}, row));
    QPointer<Ctl> self(c);
    auto* toggle = new CustomSwitch(
        read(c->shift()),
        [self, write](bool on) {
            // QPointer has no ->* operator, so the raw pointer is taken for the member call, after
            // the check that the controller is still there.
            if (self) (self.data()->*write)(on);
        },
        row);
    toggle->setObjectName(QString::fromLatin1(name));
    line->addWidget(toggle);
    line->addStretch(1);
    QPointer<CustomSwitch> t(toggle);
    // Runs on a change to any part of the shift, so read picks out the one flag this row shows.
    c->shift.subscribe(row, [t, self, read] {
        if (t && self) t->setValue(read(self->shift()));
    });
    return row;
}

bool overtimeOn(const HrmShiftModel& s) {
    // A shift that doesn't say counts as off, so its section stays hidden.
    return s.isOvertimeAllowed.value_or(false);
}
bool lateFeeOn(const HrmShiftModel& s) {
    return s.isDeductLateFee.value_or(false);
}
bool ignoreBefore(const HrmShiftModel& s) {
    // Without overtime rules the flag reads as off, and the optional is never dereferenced while
    // empty.
    return s.overTimeTariff && s.overTimeTariff->ignoreBeforeIn.value_or(false);
}
bool ignoreAfter(const HrmShiftModel& s) {
    return s.overTimeTariff && s.overTimeTariff->ignoreAfterOut.value_or(false);
}

// The overtime lines, rebuilt when the shift changes: "S/n", "Amount", "Info", the remove icon;
// then the entry line with the amount field and the add button.
QWidget* overtimeTable(Ctl* c) {
    // The outer grid has three rows: the headings, one widget holding the lines, and the entry
    // line. Since the lines have a grid of their own, fill can clear them without touching the
    // amount field and the text in it.
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("overtimeTable"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 8, 0, 0);
    // Shares of 1, 3, 4 and 2 out of 10: the spare width goes mostly to the info text. The fourth
    // column holds the icons and has no heading.
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, QList<int>{1, 3, 4, 2}.at(col));
    const auto heading = [grid, table](int col, const QString& text) {
        grid->addWidget(new CustomText(text, {.size = 13, .weight = 600}, table), 0, col);
    };
    heading(0, QStringLiteral("S/n"));
    heading(1, QStringLiteral("Amount"));
    heading(2, QStringLiteral("Info"));
    auto* lines = new QWidget(table);
    auto* linesGrid = new QGridLayout(lines);
    linesGrid->setContentsMargins(0, 0, 0, 0);
    // The same shares as the outer grid, or the lines would not stand under their headings. Change
    // both together.
    for (int col = 0; col < 4; ++col) linesGrid->setColumnStretch(col, QList<int>{1, 3, 4, 2}.at(col));
    // Spans all four columns, so that the inner grid has the same width to divide as the outer
    // one.
    grid->addWidget(lines, 1, 0, 1, 4);
    QPointer<Ctl> self(c);
    QPointer<QWidget> host(lines);
    const auto fill = [self, host, linesGrid] {
        // fill is also called by the subscription, so it checks both the controller and the widget
        // that the new rows are to be put in.
        if (!self || !host) return;
        // A press on a remove icon arrives here from inside that button's own handler, by way of
        // removeOverTimeLine and shift.set. Deleting the button outright at this point would pull
        // it from under the running handler.
        retireLayoutRows(linesGrid);
        const HrmShiftModel& s = self->shift();
        // A shift without overtime rules shows an empty table, with the headings and the entry
        // line still there.
        const QList<double> rates = s.overTimeTariff ? s.overTimeTariff->rates : QList<double>();
        for (int i = 0; i < rates.size(); ++i) {
            auto* sn = new CustomText(QString::number(i + 1), {.size = 13}, host);
            auto* amount = new CustomText(Ctl::decimalText(rates.at(i)), {.size = 13}, host);
            // overTimeInfo counts lines from 1, while rates and removeOverTimeLine count from 0.
            auto* info = new CustomText(self->overTimeInfo(i + 1), {.size = 13}, host);
            info->setObjectName(QStringLiteral("overtimeInfo"));
            auto* remove = new RoundedIconButton(IconKind::remove,
                                                 {.iconColor = QColor(0xE5, 0x39, 0x35),
                                                  .circleColor = Qt::transparent,
                                                  .onTap =
                                                      [self, i] {
                                                          if (self) self->removeOverTimeLine(i);
                                                      }},
                                                 host);
            remove->setObjectName(QStringLiteral("removeOvertimeLine"));
            linesGrid->addWidget(sn, i, 0);
            linesGrid->addWidget(amount, i, 1);
            linesGrid->addWidget(info, i, 2);
            linesGrid->addWidget(remove, i, 3, Qt::AlignLeft);
        }
    };
    c->shift.subscribe(lines, fill);
    // The first fill, for the lines an edited shift already has when the form is built.
    fill();
    grid->addWidget(new CustomText(QStringLiteral("#"), {.size = 13}, table), 2, 0);
    grid->addWidget(
        field(&c->amountController, QStringLiteral("Enter Amount"), "overtimeAmount",
              {.required = false, .keyboardType = InputKind::decimal, .inputformatter = {&Ctl::decimalInput}}),
        2, 1);
    // The result of addOverTimeLine is not needed: it shows its own messages, and a line that was
    // added appears through the subscription to the shift.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.iconColor = ThemeHelper::primaryColor(),
                                       .circleColor = Qt::transparent,
                                       .onTap =
                                           [self] {
                                               if (self) self->addOverTimeLine();
                                           }},
                                      table);
    add->setObjectName(QStringLiteral("addOvertimeLine"));
    grid->addWidget(add, 2, 3, Qt::AlignLeft);
    return table;
}

// Builds either layout over the same controller. What is entered lives in the controller's fields
// and shift, not in these widgets, so a form built again starts from the current entries.
QWidget* form(Ctl* c, bool large) {
    QPointer<Ctl> self(c);
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    body->setObjectName(large ? QStringLiteral("AddHrmShiftLargeScreenView")
                              : QStringLiteral("AddHrmShiftSmallScreenView"));
    column->setContentsMargins(large ? 20 : 10, 10, large ? 20 : 10, 10);
    column->setSpacing(12);

    // Shift Information
    auto* info = new QWidget(body);
    auto* name = field(&c->nameController, QStringLiteral("Shift Name"), "shiftName", {.autofocus = true});
    auto* locations = locationPickerButton(c, &c->selectedLocations, "shiftLocations");
    // Both time fields share this handler and differ only in the flag, true for the in time and
    // false for the out time. The picked time comes back into the field through setTime.
    const auto timeField = [self](TextController* controller, const QString& hint, const char* objectName, bool in) {
        return field(controller, hint, objectName, {.isStatic = true, .ontap = [self, in] {
                                                        if (self) {
                                                            // The task is not awaited: selectTime finishes by
                                                            // itself and checks that the controller still exists
                                                            // before it writes.
                                                            auto t = self->selectTime(in);
                                                            Q_UNUSED(t);
                                                        }
                                                    }});
    };
    auto* inTime = timeField(&c->inTimeController, QStringLiteral("Staff In Time"), "shiftInTime", true);
    auto* outTime = timeField(&c->outTimeController, QStringLiteral("Staff Out Time"), "shiftOutTime", false);
    // The digits filter goes with textOf, which fills this field as "15.0": typing takes whole
    // numbers only, while a stored decimal can still be deleted from.
    auto* late = field(&c->lateMinutesController, QStringLiteral("Cool Off Time In Munutes"), "shiftLateTime",
                       {.keyboardType = InputKind::number, .inputformatter = {&Ctl::digitsInput}});
    auto* breaks =
        field(&c->breakMinutesController,
              large ? QStringLiteral("Total Break Time In Munutes") : QStringLiteral("Total Break Time In Minutes"),
              "shiftBreakTime", {.keyboardType = InputKind::number, .inputformatter = {&Ctl::digitsInput}});
    // No input filter here, so any text can be typed; one that is no number is refused only at
    // save, with "Please Enter a Valid Min. Work Time".
    auto* minimum = field(&c->minWorkingHoursController, QStringLiteral("Minimum Work Hours"), "shiftMinWorkTime");
    QWidget* overtimeSwitch =
        switchRow(QStringLiteral("Over Time Allowed:"), "overtimeAllowed", c, &overtimeOn, &Ctl::setOvertimeAllowed);
    QWidget* lateFeeSwitch =
        switchRow(QStringLiteral("Late Fee Deduction:"), "lateFeeDeduction", c, &lateFeeOn, &Ctl::setDeductLateFee);
    // The widgets above are made once and only placed here. The large grid has four equal columns:
    // the name takes two of them beside locations and minimum time, the times and minutes take one
    // each, and the switches take two each.
    if (large) {
        auto* grid = new QGridLayout(info);
        grid->setHorizontalSpacing(16);
        grid->addWidget(titled(QStringLiteral("Name"), name), 0, 0, 1, 2);
        grid->addWidget(titled(QStringLiteral("Locations"), locations), 0, 2);
        grid->addWidget(titled(QStringLiteral("Min. Work Time"), minimum), 0, 3);
        grid->addWidget(titled(QStringLiteral("In Time"), inTime), 1, 0);
        grid->addWidget(titled(QStringLiteral("Out Time"), outTime), 1, 1);
        grid->addWidget(titled(QStringLiteral("Late Time"), late), 1, 2);
        grid->addWidget(titled(QStringLiteral("Break Time"), breaks), 1, 3);
        grid->addWidget(overtimeSwitch, 2, 0, 1, 2);
        grid->addWidget(lateFeeSwitch, 2, 2, 1, 2);
        for (int i = 0; i < 4; ++i) grid->setColumnStretch(i, 1);
    } else {
        auto* stack = new QVBoxLayout(info);
        // The order of this list is the order on the screen; the minimum work time comes last
        // here, not in the first row as in the large layout.
        for (auto [title, w] : std::initializer_list<std::pair<const char*, QWidget*>>{{"Name", name},
                                                                                       {"Locations", locations},
                                                                                       {"In Time", inTime},
                                                                                       {"Out Time", outTime},
                                                                                       {"Late Time", late},
                                                                                       {"Break Time", breaks},
                                                                                       {"Min. Work Time", minimum}})
            stack->addWidget(titled(QString::fromLatin1(title), w));
        stack->addWidget(overtimeSwitch);
        stack->addWidget(lateFeeSwitch);
    }
    column->addWidget(
        new ContainerWrapper(info, {.title = QStringLiteral("Shift Information"),
                                    .subtitle = QStringLiteral("Please Fill Shift Information, Required *")}));

    // Late Fee Deduction
    auto* feeBody = new QWidget(body);
    // The two layout classes do not convert to one another, so one branch is cast to their common
    // base to give the expression a type.
    auto* feeLine = large ? static_cast<QBoxLayout*>(new QHBoxLayout(feeBody)) : new QVBoxLayout(feeBody);
    feeLine->setSpacing(16);
    // X and Y are not required by the field itself, because checkedShift asks for them only while
    // the fee is switched on.
    feeLine->addWidget(
        titled(QStringLiteral("X Value"),
               field(&c->xValueController, QStringLiteral("Salary Deduction X Value"), "shiftXValue",
                     {.required = false, .keyboardType = InputKind::decimal, .inputformatter = {&Ctl::decimalInput}})));
    feeLine->addWidget(
        titled(QStringLiteral("Y Value"),
               field(&c->yValueController, QStringLiteral("Salary Deduction Y Value"), "shiftYValue",
                     {.required = false, .keyboardType = InputKind::decimal, .inputformatter = {&Ctl::decimalInput}})));
    auto* feeSection =
        new ContainerWrapper(feeBody, {.title = QStringLiteral("Late Fee Deduction"),
                                       .subtitle = QStringLiteral("Add Late Fee Deduction Details, Fee Calculation")});
    feeSection->setObjectName(QStringLiteral("lateFeeSection"));
    column->addWidget(feeSection);

    // Over Time
    auto* otBody = new QWidget(body);
    auto* otColumn = new QVBoxLayout(otBody);
    // Made without a parent, unlike feeLine, because it is nested: addLayout below puts it into
    // otColumn, which takes it over.
    auto* otHead = large ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    otHead->setSpacing(16);
    // The cycle is kept as text in its field and enters the shift's rules only in checkedShift.
    // The stretch of 1 here and on both switches divides the head evenly.
    otHead->addWidget(
        titled(QStringLiteral("Cycle"),
               field(&c->cycleController, QStringLiteral("Per Every * Minutes"), "shiftCycle",
                     {.required = false, .keyboardType = InputKind::number, .inputformatter = {&Ctl::digitsInput}})),
        1);
    otHead->addWidget(
        switchRow(QStringLiteral("Ignore Early Entry:"), "ignoreEarlyEntry", c, &ignoreBefore, &Ctl::setIgnoreBeforeIn),
        1);
    otHead->addWidget(
        switchRow(QStringLiteral("Ignore Late Entry:"), "ignoreLateEntry", c, &ignoreAfter, &Ctl::setIgnoreAfterOut),
        1);
    otColumn->addLayout(otHead);
    otColumn->addWidget(overtimeTable(c));
    auto* otSection =
        new ContainerWrapper(otBody, {.title = QStringLiteral("Over Time"),
                                      .subtitle = QStringLiteral("Add Over Time Bonus Details, Cycle Calculation")});
    otSection->setObjectName(QStringLiteral("overtimeSection"));
    column->addWidget(otSection);

    QPointer<QWidget> fee(feeSection), ot(otSection);
    // Hiding a section clears nothing: the texts and lines are back when its switch is turned on
    // again. Leaving out what is switched off is the work of checkedShift.
    const auto sections = [self, fee, ot] {
        if (!self || !fee || !ot) return;
        fee->setVisible(lateFeeOn(self->shift()));
        ot->setVisible(overtimeOn(self->shift()));
    };
    c->shift.subscribe(body, sections);
    // Sets the state at opening. It comes after both sections are in the column, since a widget
    // shown without a parent would open as a window of its own.
    sections();

    auto* buttons = new QHBoxLayout;
    auto* cancel = new CancelButton([] { guardedBack(); });
    cancel->setObjectName(QStringLiteral("shiftCancel"));
    // The result is dropped because saveHandler shows the messages and closes the page itself. It
    // also handles a second press while a save is running.
    auto* save = new SaveButton(QStringLiteral("Save"), [self] {
        if (self) {
            auto t = self->saveHandler();
            Q_UNUSED(t);
        }
    });
    save->setObjectName(QStringLiteral("shiftSave"));
    if (large) {
        // The stretch before the buttons pushes them to the right edge, where they keep a fixed
        // size.
        buttons->addStretch(1);
        cancel->setFixedSize(200, 45);
        save->setFixedSize(200, 45);
        buttons->addWidget(cancel);
        buttons->addWidget(save);
    } else {
        // The buttons are of different classes, so both are cast to QWidget to share one list.
        for (QWidget* b : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(save)}) {
            // QWIDGETSIZE_MAX is Qt's value for no limit. A smaller maximum width would win over
            // the expanding policy and keep the button from filling its half of the row.
            b->setMaximumWidth(QWIDGETSIZE_MAX);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            buttons->addWidget(b, 1);
        }
    }
    column->addLayout(buttons);
    // Takes up the spare height, so that with both optional sections hidden the rest stays at the
    // top and is not spread out.
    column->addStretch(1);
    // The scroll area takes over body, so the caller only has to keep the returned widget.
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

AddHrmShiftView::AddHrmShiftView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddHrmShiftView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Held as a QPointer because the builders and the back guard below keep it and may run later;
    // each checks it first.
    QPointer<Ctl> c(Registry::instance().find<Ctl>());
    // The small layout keeps "Add Shift" while editing, as its bar always has.
    const bool small = ResponsiveWidget::isSmallScreen(Navigator::instance() ? Navigator::instance()->host() : nullptr);
    // Read once while the page is built: a later change of isEdit would not alter the title, so
    // the arguments have to be taken in before this point.
    PageScaffold page =
        makePageScaffold(c && c->isEdit() && !small ? QStringLiteral("Edit Shift") : QStringLiteral("Add Shift"), this);
    page.body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page.page);
    // The large builder is given first and the small one last, with none between them. Without a
    // controller the page gets an empty widget in place of a form.
    page.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? form(c, true) : new QWidget; }, nullptr,
                                              [c]() -> QWidget* { return c ? form(c, false) : new QWidget; },
                                              page.page));
    // Follows the flag that saveHandler hands to SaveInFlight, and is placed on the whole page
    // rather than on one form, so it does not depend on which layout is built.
    if (c) new kemora::LoadingOverlay(c->isLoading, page.page);
    // Typed or switched entries are never dropped unasked.
    Navigator::setBackGuard(this, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
}

}  // namespace kemora::add_hrm_shift
