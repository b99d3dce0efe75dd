/*
 * Builds the job sheet intake page: a title bar with customer buttons, a wide and a narrow form,
 * and a loading overlay, all over one AddJobSheetController. Text fields are bound to its text
 * controllers and focus nodes, and pickers report their choices to it. The accessory, check list
 * and picture sections rebuild themselves when the job sheet changes, while the other fields are
 * laid out once when a form is built. addJobSheetView also gives the controller its hook for
 * showing field errors and sets the guard that asks before unsaved entries are left.
 */
#include "app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/views/job_sheet_pickers.h"
#include "app/modules/repairs/kit/widgets/check_line_widget.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholder_widgets.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_job_sheet {

namespace {

using Ctl = AddJobSheetController;

// Supplies the labels for device, model, serial number and the like. Callers use the result
// directly, so RepairsController has to be registered before the page is built.
RepairsController* captions() {
    return Registry::instance().find<RepairsController>();
}

// Shared construction of the form's text fields. The text controller and the focus nodes belong to
// the caller's controller and are only pointed to; either node may be null for a field that takes
// no part in the focus order. `required` is the field's own setting and separate from the one
// given to titled: the phone and name fields set only the latter.
CustomInputFormField* input(TextController* text, FocusNode* focus, const QString& hint, const char* name,
                            bool required = false, InputKind kind = InputKind::text, FocusNode* next = nullptr,
                            bool small = false) {
    InputFieldOptions o;
    o.controller = text;
    o.focusNode = focus;
    o.nextfocusNode = next;
    o.hintText = hint;
    o.required = required;
    o.keyboardType = kind;
    o.textAlign = Qt::AlignLeft;
    CustomInputFormField* f = small ? new CustomInputFormFieldMobile(o) : new CustomInputFormField(o);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QWidget* titled(const QString& caption, QWidget* child, bool required = false) {
    return new FormChildWithTitle(caption, child, {.isRequired = required});
}

// The member pointer picks which optional flag is tested, so one loop serves both service staff
// and advisors. A flag that is not set counts as false, and without a registered UsersController
// the list is empty.
QList<UserModel> usersWith(std::optional<bool> UserModel::*flag) {
    QList<UserModel> out;
    if (auto* users = Registry::instance().findIfRegistered<UsersController>())
        for (const UserModel& u : users->users.value())
            if ((u.*flag).value_or(false)) out << u;
    return out;
}

// Lays `widgets` `perRow` to a row, `gap` apart.
void addRows(QVBoxLayout* column, const QList<QWidget*>& widgets, int perRow, int gap) {
    for (const QList<int>& row : Ctl::rowsOf(static_cast<int>(widgets.size()), perRow)) {
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(20);
        for (int i : row) h->addWidget(widgets.at(i), 1, Qt::AlignTop);
        // Fills a short last row with stretches so its widgets keep the width of those above.
        // Seven widgets at three to a row leave one in the last row; two stretches beside it hold
        // it to a third of the width.
        for (int i = static_cast<int>(row.size()); i < perRow; ++i) h->addStretch(1);
        column->addWidget(line);
        // This comes on top of the column's own spacing, so a caller whose column already spaces
        // its items can pass 0.
        column->addSpacing(gap);
    }
}

// Makes the widget for one entry of the controller's dynamic field list. A custom field goes to
// the crm kit together with the data lines; a built-in one is matched by its feature key and takes
// its caption and required state from the controller. A key that matches nothing gives an empty
// widget, which still occupies its place in the row.
QWidget* dynamicField(Ctl* c, const JobSheetDynamicField& f, bool small) {
    QPointer<Ctl> guard(c);
    if (f.custom) return crm_kit::getCustomFieldWidgetForm(*f.custom, &c->dataLines);
    const QString caption = c->featureCaption(f.feature);
    // Both staff fields share one picker. `servicer` switches everything that differs: the user
    // flag, the text controller, the focus nodes, the object name and the selection that is set. A
    // new difference between the two has to follow the same switch.
    if (f.feature == QLatin1String("technician") || f.feature == QLatin1String("advisor")) {
        const bool servicer = f.feature == QLatin1String("technician");
        // The users are passed as a function, not as a finished list, so users that are loaded
        // after the form was built can still be offered.
        auto* picker = UserDropDownSearch(
            [servicer] { return usersWith(servicer ? &UserModel::isServiceStaff : &UserModel::isServiceAdvisor); },
            {.controller = servicer ? &c->servicerController : &c->advisorController,
             .focusNode = servicer ? &c->servicerFocus : &c->advisorFocus,
             .nextFocusNode = servicer ? c->getFocusNodeForDynamicForm(QStringLiteral("Servicer")) : &c->fallbackFocus},
            [guard, servicer](const UserModel& u) {
                if (!guard) return;
                (servicer ? guard->selectedServicer : guard->selectedAdvisor).set(u);
            });
        picker->setObjectName(servicer ? QStringLiteral("intakeServicer") : QStringLiteral("intakeAdvisor"));
        return titled(caption, picker, c->isFeatureRequired(f.feature));
    }
    if (f.feature == QLatin1String("commentByTechnician"))
        return titled(caption,
                      input(&c->commentController, &c->commentFocus, QStringLiteral("Observations/Advice"),
                            "intakeComment", c->isFeatureRequired(f.feature), InputKind::text, nullptr, small),
                      c->isFeatureRequired(f.feature));
    if (f.feature == QLatin1String("estimatedCost"))
        return titled(caption,
                      input(&c->estimatedCostController, &c->estimatedCostFocus, QStringLiteral("Cost"), "intakeCost",
                            c->isFeatureRequired(f.feature), InputKind::decimal, nullptr, small),
                      c->isFeatureRequired(f.feature));
    if (f.feature == QLatin1String("expectedDeliveryDate")) {
        CustomInputFormField* date =
            input(&c->deliveryDateController, &c->deliveryDateFocus, QStringLiteral("Expected Delivery Date"),
                  "intakeDeliveryDate", c->isFeatureRequired(f.feature), InputKind::text, &c->remarksFocus, small);
        installDateInputFormatter(date->lineEdit(), DateInputKind::dateTime);
        return titled(caption,
                      repairs_kit::besideButton(
                          date, IconKind::calendar, "intakeDeliveryPick", QStringLiteral("Pick date and time"),
                          [guard] {
                              // The pointer is a parameter and not a capture on purpose: a
                              // coroutine copies its parameters into its own frame, whereas
                              // captures belong to this temporary lambda, which is destroyed while
                              // the coroutine still waits for the date.
                              fire([](QPointer<Ctl> c) -> QCoro::Task<> {
                                  const auto day = co_await pickDate(QDate::currentDate());
                                  // After each wait two things may have happened: the user
                                  // cancelled the dialog, or the controller was destroyed while it
                                  // was open. Both have to be ruled out before going on.
                                  if (!day || !c) co_return;
                                  const auto time = co_await pickTime(QTime::currentTime());
                                  if (!time || !c) co_return;
                                  // The field is written only when both parts are chosen;
                                  // cancelling at the time step leaves the earlier text as it was.
                                  // The pattern uses the 24-hour clock, so half past two in the
                                  // afternoon is written as 14:30.
                                  c->deliveryDateController.setText(
                                      QDateTime(*day, *time).toString(QStringLiteral("dd-MM-yyyy HH:mm")));
                              }(guard));
                          }),
                      c->isFeatureRequired(f.feature));
    }
    if (f.feature == QLatin1String("remarks"))
        return titled(caption,
                      input(&c->remarksController, &c->remarksFocus, QStringLiteral("Remarks"), "intakeRemarks",
                            c->isFeatureRequired(f.feature), InputKind::text, nullptr, small),
                      c->isFeatureRequired(f.feature));
    return new QWidget;
}

// Shows one tile for each accessory on offer and hides the whole section when there are none. It
// watches two sources, because the tiles come from accessoriesList while the ticks, serial numbers
// and notes come from the job sheet.
QWidget* accessoriesSection(Ctl* c, bool small) {
    QPointer<Ctl> guard(c);
    auto* box = new repairs_kit::RebuildBox([guard, small](QVBoxLayout* column, repairs_kit::RebuildBox* self) {
        if (!guard || guard->accessoriesList.isEmpty()) {
            self->setVisible(false);
            return;
        }
        self->setVisible(true);
        auto* grid = new QWidget;
        auto* g = new QGridLayout(grid);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(15);
        g->setVerticalSpacing(10);
        // The narrow form stacks the tiles in one column. The wide one derives the number from the
        // window's width at the moment of the rebuild, and the equal stretches below give the
        // columns the same width.
        const int columns = small ? 1 : Ctl::getGridCount(self->window() ? self->window()->width() : 1366);
        for (int i = 0; i < columns; ++i) g->setColumnStretch(i, 1);
        const auto& list = guard->accessoriesList.value();
        for (int i = 0; i < list.size(); ++i) {
            const RepairAccessoriesModel& a = list.at(i);
            const QString name = a.name.value_or(QString());
            auto* tile = new QFrame;
            tile->setObjectName(QStringLiteral("accessoryTile"));
            tile->setFrameShape(QFrame::StyledPanel);
            auto* v = new QVBoxLayout(tile);
            auto* top = new QHBoxLayout;
            top->addWidget(new CustomText(name, {.size = 14, .weight = 500}), 1);
            auto* tick = new QCheckBox;
            tick->setObjectName(QStringLiteral("accessoryTick"));
            tick->setAccessibleName(name);
            const bool ticked = guard->isAccessoryTicked(a.id.value_or(QString()));
            tick->setChecked(ticked);
            // `ticked` is the state from before the click, as read from the job sheet, and the
            // box's new state is ignored. `i` is a position in accessoriesList; a change of that
            // list rebuilds the tiles, so position and tile stay matched.
            QObject::connect(tick, &QCheckBox::clicked, tick, [guard, ticked, i](bool) {
                if (guard) fire(guard->selectAccessoriesHandler(ticked, i));
            });
            top->addWidget(tick);
            v->addLayout(top);
            if (ticked) {
                QString sn, note;
                // Relies on isAccessoryTicked being true only when the job sheet has an
                // accessories list.
                for (const auto& e : *guard->jobSheet.value().accessories)
                    if (e.id == a.id) {
                        sn = e.sn.value_or(QString());
                        note = e.note.value_or(QString());
                    }
                auto* details = new QToolButton;
                details->setObjectName(QStringLiteral("accessoryDetails"));
                details->setAutoRaise(true);
                // Two lines of text: an accessory with the serial number A1 and no note reads "SN:
                // A1" above "Add Note..".
                details->setText(QStringLiteral("SN: ") + sn + QLatin1Char('\n') +
                                 (note.isEmpty() ? QStringLiteral("Add Note..") : note));
                details->setToolButtonStyle(Qt::ToolButtonTextOnly);
                QObject::connect(details, &QToolButton::clicked, details, [guard, i] {
                    // The extra true sets this call apart from a click on the tick, which passes
                    // the same ticked state and position.
                    if (guard) fire(guard->selectAccessoriesHandler(true, i, true));
                });
                v->addWidget(details);
            }
            // Fills the grid row by row: with three columns, tile 5 goes to row 1, column 2.
            g->addWidget(tile, i / columns, i % columns);
        }
        column->addWidget(new ContainerWrapper(grid, {.title = QStringLiteral("Accessories"),
                                                      .subtitle = QStringLiteral("Optional Informations"),
                                                      .subtitleAsBadge = true,
                                                      .badgeColor = QColor(0xFFF6761A)}));
    });
    box->setObjectName(QStringLiteral("intakeAccessories"));
    box->watch(c->accessoriesList);
    box->watch(c->jobSheet);
    return box;
}

// Builds the check list as a box inside a holder. The holder is what gets measured: its window
// gives the wide form's column count, and its own width the narrow form's. It also carries the
// resize filter that has the box laid out again, so the box can be emptied and refilled without
// losing that filter.
QWidget* checkListBox(Ctl* c, bool small) {
    QPointer<Ctl> guard(c);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("intakeCheckList"));
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    auto* box = new repairs_kit::RebuildBox([guard, small, holder](QVBoxLayout* column, repairs_kit::RebuildBox* self) {
        if (!guard) return;
        const JobSheetModel& js = guard->jobSheet.value();
        const QList<job_sheet_model::CheckList> lines = js.checkList.value_or(QList<job_sheet_model::CheckList>{});
        // The small form's lines flow into as many columns as its width holds.
        const int windowWidth = holder->window() ? holder->window()->width() : 1366;
        const int columns =
            small ? Ctl::flowColumns(holder->width(), repairs_kit::CheckLineWidget::choicesWidth(windowWidth), 15)
                  : Ctl::getGridCount(windowWidth);
        // Kept for the resize filter below, which compares it with the number of columns that fit
        // the new width.
        self->setProperty("columns", columns);
        const int target = Ctl::checkListHeight(static_cast<int>(lines.size()), columns, small ? 86 : 125);
        // Grows or shrinks the box over 600 ms. Only the minimum height is animated; the handler
        // below sets the maximum to the same value at each step, so the layout has to give the box
        // exactly that height. The animation starts from the minimum height the box has at this
        // moment.
        auto* grow = new QPropertyAnimation(self, "minimumHeight", self);
        grow->setDuration(600);
        grow->setEasingCurve(QEasingCurve::InQuad);
        grow->setStartValue(self->minimumHeight());
        grow->setEndValue(target);
        QObject::connect(grow, &QPropertyAnimation::valueChanged, self,
                         [self](const QVariant& v) { self->setMaximumHeight(v.toInt()); });
        // The animation frees itself when it stops; without this each rebuild would leave a
        // finished one behind as a child of the box.
        grow->start(QAbstractAnimation::DeleteWhenStopped);
        // Records the final height, which can be read before the animation has reached it.
        self->setProperty("targetHeight", target);
        const bool modelHasList = js.deviceModel.has_value() && js.deviceModel->checkList.has_value();
        // Draws no lines for a job sheet without an id whose model brings no check list. A sheet
        // that has an id shows the lines it holds, whatever its model says.
        if (!modelHasList && !lines.isEmpty() && !js.id) return;
        auto* grid = new QWidget;
        auto* g = new QGridLayout(grid);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(15);
        for (int i = 0; i < columns; ++i) g->setColumnStretch(i, 1);
        for (int i = 0; i < lines.size(); ++i) {
            const QString title = lines.at(i).title.value_or(small ? QStringLiteral("N/A") : QString());
            // Answers are reported by position, so widget i has to stand for entry i of the job
            // sheet's check list; filtering or sorting the lines here would send answers to the
            // wrong entry.
            auto* line = new repairs_kit::CheckLineWidget(title, i, lines.at(i).value,
                                                          [guard](int index, repairs_kit::CheckLineWidget::Value v) {
                                                              if (guard) guard->setCheckAnswer(index, v);
                                                          });
            line->setObjectName(QStringLiteral("intakeCheckLine"));
            g->addWidget(line, i / columns, i % columns);
        }
        column->addWidget(grid);
        column->addStretch(1);
    });
    box->watch(c->jobSheet);
    holderColumn->addWidget(box);
    if (small) {
        // The box takes the width it is given (its lines never widen it), and a width that holds
        // another column (or one fewer) lays the lines out again.
        holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Rebuilds only when the new width holds a different number of columns from the last
        // layout. Other resizes leave the lines alone, and a resize that follows from the rebuild
        // itself does not start another. Returning false lets the holder handle the event as
        // usual.
        struct Reflow : QObject {
            repairs_kit::RebuildBox* box;
            Reflow(QWidget* owner, repairs_kit::RebuildBox* b) : QObject(owner), box(b) {}
            bool eventFilter(QObject* o, QEvent* e) override {
                auto* holder = static_cast<QWidget*>(o);
                if (e->type() == QEvent::Resize &&
                    Ctl::flowColumns(holder->width(),
                                     repairs_kit::CheckLineWidget::choicesWidth(holder->window()->width()),
                                     15) != box->property("columns").toInt())
                    box->rebuild();
                return false;
            }
        };
        // The holder is the filter's parent, so both end together, and the box the filter points
        // to lives inside the same holder.
        holder->installEventFilter(new Reflow(holder, box));
    }
    return holder;
}

// Shows the "Add Photo" button followed by one tile for each attachment of the job sheet. The
// strip keeps no list of its own; watching the job sheet makes an added or removed picture appear
// in the next rebuild.
QWidget* attachmentsStrip(Ctl* c, bool small) {
    QPointer<Ctl> guard(c);
    auto* box = new repairs_kit::RebuildBox([guard, small](QVBoxLayout* column, repairs_kit::RebuildBox*) {
        if (!guard) return;
        auto* strip = new QWidget;
        auto* g = new QGridLayout(strip);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(10);
        // The narrow form wraps after two cells. The large number for the wide form keeps its
        // strip to a single row for any usual count of pictures.
        const int perRow = small ? 2 : 1000;
        auto* add = new QToolButton;
        add->setObjectName(QStringLiteral("intakeAddPhoto"));
        add->setAccessibleName(QStringLiteral("Add Photo"));
        add->setToolTip(QStringLiteral("Add Photo"));
        add->setIcon(makeIcon(IconKind::add, ThemeHelper::primaryColor(), 50));
        add->setIconSize(QSize(50, 50));
        add->setFixedSize(small ? 140 : 150, 100);
        add->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 6px; }")
                               .arg(ThemeHelper::primaryColor().name()));
        QObject::connect(add, &QToolButton::clicked, add, [guard] {
            if (guard) guard->selectImageHandler();
        });
        g->addWidget(add, 0, 0);
        const QStringList paths = guard->jobSheet.value().attachments;
        for (int i = 0; i < paths.size(); ++i) {
            // Each tile keeps its own path, and removal goes by that path. A position could point
            // to another picture if the list changed before the click.
            const QString path = paths.at(i);
            auto* tile = new QWidget;
            tile->setObjectName(QStringLiteral("intakePhoto"));
            tile->setFixedSize(150, 100);
            auto* image = new NetworkImage(path, QSize(150, 100), &paintImagePlaceholder, tile);
            image->setGeometry(0, 0, 150, 100);
            auto* remove = new QToolButton(tile);
            remove->setObjectName(QStringLiteral("intakeRemovePhoto"));
            remove->setAccessibleName(QStringLiteral("Remove"));
            remove->setIcon(makeIcon(IconKind::close, Qt::white, 14));
            remove->setStyleSheet(QStringLiteral("QToolButton { background: #E53935; border-radius: 11px; }"));
            remove->setGeometry(126, 2, 22, 22);
            QObject::connect(remove, &QToolButton::clicked, remove, [guard, path] {
                if (guard) fire(guard->imageRemoveHandler(path));
            });
            // Cell 0 belongs to the add button, so pictures start at cell 1. At two to a row,
            // picture 0 goes to row 0, column 1, and picture 1 to cell 2, which is row 1, column
            // 0.
            const int at = i + 1;
            g->addWidget(tile, at / perRow, at % perRow);
        }
        auto* h = new QHBoxLayout;
        h->addWidget(strip);
        h->addStretch(1);
        column->addLayout(h);
    });
    box->watch(c->jobSheet);
    return box;
}

}  // namespace

// A customer's unlock code is a secret on a counter screen: typed masked, shown only while the user
// asks for it, hidden again on the next show of the form.
QWidget* maskedWithReveal(CustomInputFormField* field, const char* name) {
    // The echo mode belongs to the inner QLineEdit, so that is what gets masked. The text itself
    // is not changed, and the bound text controller works with it as with a plain field.
    QLineEdit* edit = field->lineEdit();
    edit->setEchoMode(QLineEdit::Password);
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    h->addWidget(field, 1);
    auto* reveal = new QToolButton;
    reveal->setObjectName(QString::fromLatin1(name));
    reveal->setCheckable(true);
    reveal->setText(QStringLiteral("Show"));
    reveal->setToolTip(QStringLiteral("Show the password"));
    reveal->setAccessibleName(QStringLiteral("Show the password"));
    reveal->setFixedHeight(40);
    reveal->setCursor(Qt::PointingHandCursor);
    // The button names what the next click does, so it reads "Hide" while the text is visible. The
    // edit is the context object, which ends the connection when the field is destroyed.
    QObject::connect(reveal, &QToolButton::toggled, edit, [edit, reveal](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setText(shown ? QStringLiteral("Hide") : QStringLiteral("Show"));
        reveal->setToolTip(shown ? QStringLiteral("Hide the password") : QStringLiteral("Show the password"));
    });
    h->addWidget(reveal, 0, Qt::AlignBottom);
    return row;
}

// Builds one of two layouts over the same controller fields, so typed text lives in the controller
// and not in a layout. Features and custom fields are read once here; a later change of them shows
// only in a newly built form. The wide form is the scroll area itself, with the buttons at its end
// and keyboard shortcuts; the narrow one is a page that holds the scroll area above a fixed action
// bar.
QWidget* addJobSheetForm(Ctl* c, bool small) {
    QPointer<Ctl> guard(c);
    RepairsController* r = captions();
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    scroll->setObjectName(small ? QStringLiteral("intakeFormSmall") : QStringLiteral("intakeFormLarge"));
    column->setContentsMargins(small ? 10 : 20, 10, small ? 10 : 20, 10);
    column->setSpacing(15);

    // Section 1: who and what.
    auto* s1 = new QWidget;
    auto* s1c = new QVBoxLayout(s1);
    s1c->setContentsMargins(0, 0, 0, 0);
    s1c->setSpacing(small ? 10 : 20);
    CustomInputFormField* phone = input(&c->phoneController, &c->phoneFocus, QStringLiteral("Enter Phone"),
                                        "intakePhone", false, InputKind::phone, nullptr, small);
    // Enter starts the same customer search as the button beside the field, which is why this
    // field is given no next focus node.
    QObject::connect(phone->lineEdit(), &QLineEdit::returnPressed, phone, [guard] {
        if (guard) fire(guard->handlePhoneNumberSearch());
    });
    QWidget* phoneRow =
        titled(QStringLiteral("Customer Phone Number"),
               repairs_kit::besideButton(phone, IconKind::search, "intakePhoneSearch", QStringLiteral("Find customer"),
                                         [guard] {
                                             if (guard) fire(guard->handlePhoneNumberSearch());
                                         }),
               true);
    QWidget* nameRow = titled(QStringLiteral("Customer Name"),
                              input(&c->nameController, &c->nameFocus, QStringLiteral("Enter Name"), "intakeName",
                                    false, InputKind::text, &c->serviceTypeFocus, small),
                              true);
    const QList<DropDownItem> types = {{QStringLiteral("Carry in"), QStringLiteral("Carry in")},
                                       {QStringLiteral("Pick up"), QStringLiteral("Pick up")},
                                       {QStringLiteral("On site"), QStringLiteral("On site")}};
    DropDownOptions typeOptions;
    // A job sheet without a service type starts with "Carry in" selected. The other two choices
    // are "Pick up" and "On site", and the text shown is also the value that gets stored.
    typeOptions.initialvalue = c->jobSheet.value().serviceType.value_or(QStringLiteral("Carry in"));
    typeOptions.currentFocus = &c->serviceTypeFocus;
    typeOptions.nextFocus = &c->deviceFocus;
    auto* serviceType = new CustomDropDownList(
        QStringLiteral("Service type"), types,
        [guard](const QString& v, FocusNode* next) {
            if (!guard) return;
            // Goes through update() and not a direct write, so that whatever watches the job sheet
            // hears of the change.
            guard->jobSheet.update([&](JobSheetModel& js) { js.serviceType = v; });
            if (next) next->requestFocus();
        },
        typeOptions);
    serviceType->setObjectName(QStringLiteral("intakeServiceType"));
    QWidget* typeRow = titled(QStringLiteral("Service type"), serviceType, true);

    auto* device = DeviceDropDownSearch(
        {.controller = &c->deviceController, .focusNode = &c->deviceFocus, .nextFocusNode = &c->modelFocus},
        [guard](const RepairDeviceModel& d) {
            if (guard) guard->onDeviceSelected(d);
        });
    device->setObjectName(QStringLiteral("intakeDevice"));
    auto* model = DeviceModelDropDownSearch(
        {.controller = &c->modelController, .focusNode = &c->modelFocus, .nextFocusNode = &c->serialNumberFocus},
        [guard](const RepairDeviceModelModel& m) {
            if (guard) guard->onModelSelected(m);
        },
        true, std::function<QueryParams()>([guard] {
            // Built afresh whenever the picker asks for it, so the models offered belong to the
            // device chosen at that time. With no device chosen the query carries no device
            // filter.
            QueryParams q;
            if (guard && guard->jobSheet.value().device.has_value())
                q.add(QStringLiteral("device"), guard->jobSheet.value().device->id.value_or(QString()));
            return q;
        }));
    model->setObjectName(QStringLiteral("intakeModel"));
    // The model takes typing only once a device is chosen.
    const auto modelEnabled = [guard, model] {
        if (guard)
            model->setEnabled(guard->jobSheet.value().device.has_value() &&
                              guard->jobSheet.value().device->id.has_value() &&
                              !guard->jobSheet.value().device->id->isEmpty());
    };
    // The first call sets the state for a job sheet that already has a device, as an edited one
    // can. The subscription follows later changes. A device without an id leaves the picker
    // disabled, since the model query filters by that id.
    modelEnabled();
    c->jobSheet.subscribe(model, modelEnabled);
    // "+" beside each picker: the quick-add forms of the masters.
    QWidget* deviceRow = titled(r->getDeviceLabel(),
                                repairs_kit::besideButton(device, IconKind::add, "intakeAddDevice",
                                                          QStringLiteral("Add Device"), &repairs_kit::openAddDevice),
                                true);
    QWidget* modelRow = titled(r->getDeviceModelLabel(),
                               repairs_kit::besideButton(model, IconKind::add, "intakeAddModel",
                                                         QStringLiteral("Add Model"), &repairs_kit::openAddModel),
                               true);
    QWidget* serialRow = titled(r->getSerialNumberLabel(),
                                input(&c->serialNumberController, &c->serialNumberFocus, QStringLiteral("Unique Id"),
                                      "intakeSerial", true, InputKind::text, &c->fallbackFocus, small),
                                true);
    // Complaints can be typed or picked. A picked suggestion reaches the field through the
    // controller under the key "complaints", so this callback never touches the field itself.
    QWidget* complaintRow =
        titled(r->getProblemReportedByCustomerLabel(),
               repairs_kit::besideButton(input(&c->complaintsController, nullptr, QStringLiteral("Complaints"),
                                               "intakeComplaints", true, InputKind::text, nullptr, small),
                                         IconKind::search, "intakeComplaintSuggestions",
                                         QStringLiteral("Complaint suggestions"),
                                         [guard, scroll] {
                                             if (guard)
                                                 showRepairSuggestion(guard, QStringLiteral("complaints"), scroll);
                                         }),
               true);
    if (small) {
        for (QWidget* w : {phoneRow, nameRow, typeRow, deviceRow, modelRow, serialRow, complaintRow}) s1c->addWidget(w);
    } else {
        // The gap is 0 because s1c already sets 20 between its items in the wide form.
        addRows(s1c, {phoneRow, nameRow, typeRow}, 3, 0);
        addRows(s1c, {deviceRow, modelRow, serialRow}, 3, 0);
        s1c->addWidget(complaintRow);
    }
    // Custom fields of the general section store their values in the controller's dataLines, the
    // same place that the custom fields of section 3 use.
    QList<QWidget*> general;
    for (const CustomFieldWidgetModel& f : c->generalFormWidgets.value())
        general << crm_kit::getCustomFieldWidgetForm(f, &c->dataLines);
    addRows(s1c, general, small ? 1 : 3, small ? 10 : 20);
    const QString repair = r->getRepairLabel();
    column->addWidget(new ContainerWrapper(
        s1, {.title = repair + QStringLiteral(" Information"),
             .subtitle = QStringLiteral("Please Fill ") + repair + QStringLiteral(" Information, Required *"),
             .subtitleAsBadge = true}));

    // Section 2: accessories of the chosen device.
    column->addWidget(accessoriesSection(c, small));

    // Section 3: the optional fields.
    auto* s3 = new QWidget;
    auto* s3c = new QVBoxLayout(s3);
    s3c->setContentsMargins(0, 0, 0, 0);
    s3c->setSpacing(small ? 10 : 20);
    QList<QWidget*> first;
    // A feature that is switched off adds no widget to the list, so the next one moves up and no
    // hole is left. With only one of the two enabled, the wide form shows it at half width,
    // because addRows fills the rest of the row.
    if (c->isFeatureEnabledChecker(QStringLiteral("password")))
        first << titled(
            r->getPasswordLabel(),
            maskedWithReveal(input(&c->passwordController, nullptr, QStringLiteral("****"), "intakePassword",
                                   c->isFeatureRequired(QStringLiteral("password")), InputKind::text, nullptr, small),
                             "intakePasswordShow"),
            c->isFeatureRequired(QStringLiteral("password")));
    if (c->isFeatureEnabledChecker(QStringLiteral("conditionOfTheProduct")))
        first << titled(
            r->getProductConditionLabel(),
            repairs_kit::besideButton(
                input(&c->conditionController, nullptr, QStringLiteral("Condition"), "intakeCondition",
                      c->isFeatureRequired(QStringLiteral("conditionOfTheProduct")), InputKind::text, nullptr, small),
                IconKind::search, "intakeConditionSuggestions", QStringLiteral("Condition suggestions"),
                [guard, scroll] {
                    if (guard) showRepairSuggestion(guard, QStringLiteral("conditions"), scroll);
                }),
            c->isFeatureRequired(QStringLiteral("conditionOfTheProduct")));
    addRows(s3c, first, small ? 1 : 2, 0);
    // These rows have a container of their own with no spacing, since the gap between them comes
    // from addRows. Placed straight into s3c they would get both the gap and that column's
    // spacing.
    auto* dynamicRows = new QWidget;
    dynamicRows->setObjectName(QStringLiteral("intakeDynamicRows"));
    auto* dyn = new QVBoxLayout(dynamicRows);
    dyn->setContentsMargins(0, 0, 0, 0);
    dyn->setSpacing(0);
    QList<QWidget*> fields;
    for (const JobSheetDynamicField& f : c->dynamicFormWidgets.value()) fields << dynamicField(c, f, small);
    addRows(dyn, fields, small ? 1 : 3, small ? 10 : 20);
    s3c->addWidget(dynamicRows);
    // The check list box, with its animation and resize filter, is built only when this feature is
    // enabled.
    if (c->isFeatureEnabledChecker(QStringLiteral("preRepairCheckList"))) {
        const QString checks = r->getCheckListLabel();
        s3c->addWidget(
            new ContainerWrapper(checkListBox(c, small), {.title = checks,
                                                          .subtitle = QStringLiteral("Model Specific ") + checks,
                                                          .subtitleAsBadge = true,
                                                          .badgeColor = QColor(0xFFF6761A)}));
    }
    if (c->isFeatureEnabledChecker(QStringLiteral("attachments")))
        s3c->addWidget(titled(r->getAttachmentsLabel(), attachmentsStrip(c, small)));
    column->addWidget(new ContainerWrapper(
        s3, {.title = small ? QStringLiteral("Additional Information's") : QStringLiteral("Additional Informations"),
             .subtitle = small ? QStringLiteral("Optional Information's") : QStringLiteral("Optional Informations"),
             .subtitleAsBadge = true,
             .badgeColor = QColor(0xFFF6761A)}));

    // One save action for the buttons and the shortcuts. fire starts the coroutine without waiting
    // for it; the buttons learn of its progress through isSaving.
    const auto save = [guard] {
        if (guard) fire(guard->addJobSheetHandler());
    };
    // Uses goBack(), which respects the guard set in addJobSheetView, so leaving with unsaved
    // entries asks first. A plain back() would close the page without the question.
    const auto cancel = [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    };
    if (!small) {
        auto* footer = new QHBoxLayout;
        footer->addWidget(
            new CustomText(QStringLiteral("Keyboard Shortcuts: (Alt + Enter) => Save    Esc => Back / Cancel"),
                           {.size = 12, .color = QColor(0xFF8A8A8A)}));
        footer->addStretch(1);
        auto* cancelButton = new CancelButton(cancel);
        cancelButton->setObjectName(QStringLiteral("intakeCancel"));
        auto* saveButton = new SaveButton(QStringLiteral("Save"), save);
        saveButton->setObjectName(QStringLiteral("intakeSave"));
        // Keeps the button disabled while a save is running, so a second click cannot start
        // another.
        disableWhile(saveButton, c->isSaving);
        footer->addWidget(cancelButton);
        footer->addWidget(saveButton);
        column->addLayout(footer);
        column->addStretch(1);
        // Return on the main keyboard and Enter on the number pad are different keys to Qt, so
        // each needs its own shortcut for the same save. The widget context limits them to the
        // time when the focus is inside the form.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), scroll);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, scroll, save);
        auto* shortcut2 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Enter), scroll);
        shortcut2->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut2, &QShortcut::activated, scroll, save);
        // Down and Up move through the form as Tab and Shift+Tab would. The step is taken only
        // from a widget inside the scroll area; with the focus elsewhere the keys do nothing here.
        for (bool forward : {true, false}) {
            auto* step = new QShortcut(QKeySequence(forward ? Qt::Key_Down : Qt::Key_Up), scroll);
            step->setContext(Qt::WidgetWithChildrenShortcut);
            QObject::connect(step, &QShortcut::activated, scroll, [scroll, forward] {
                if (QWidget* f = QApplication::focusWidget(); f && scroll->isAncestorOf(f))
                    forward ? f->nextInFocusChain()->setFocus(Qt::TabFocusReason)
                            : f->previousInFocusChain()->setFocus(Qt::BacktabFocusReason);
            });
        }
        return scroll;
    }
    // Empty space after the last section lets its fields be scrolled well up from the lower edge.
    column->addSpacing(150);
    auto* page = new QWidget;
    auto* pc = new QVBoxLayout(page);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->setSpacing(0);
    // Only the form scrolls. The action bar is added below it without stretch, so Save and Cancel
    // stay in view at every scroll position.
    pc->addWidget(scroll, 1);
    auto* bar = new ActionButtonsSmallScreen(save, cancel);
    bar->setObjectName(QStringLiteral("intakeActions"));
    // ActionButtonsSmallScreen makes its own buttons, so the save button has to be looked up among
    // its children, by caption or by class. It then gets the same object name and the same lock
    // during a save as the one in the wide form.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
        if (b->text() == QLatin1String("Save") || b->inherits("kemora::SaveButton")) {
            b->setObjectName(QStringLiteral("intakeSave"));
            disableWhile(b, c->isSaving);
        }
    pc->addWidget(bar);
    return page;
}

// Puts the page together from top to bottom: the scaffold with its title, the customer buttons,
// the form behind a permission check, the overlay, and last the hooks. The controller is used at
// once for the title, so the route's binding has to register it before this runs.
QWidget* addJobSheetView() {
    QPointer<Ctl> c(Registry::instance().find<Ctl>());
    RepairsController* r = captions();
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(
        (c->isEdit() ? QStringLiteral("Edit ") : QStringLiteral("Add New ")) + r->getJobSheetLabel(), root);
    column->addWidget(s.page);
    // "Search Customer" and "Add Customer" captioned on a wide window, their icons alone on a narrow one.
    const auto barButton = [&s, root](const QString& caption, IconKind icon, const char* name, Action onTap) {
        auto* wide = new IconButtonV2(
            {.bgColor = Qt::transparent, .onTap = onTap, .title = caption, .icon = icon, .gap = 6, .showBorder = true});
        wide->setObjectName(QString::fromLatin1(name));
        auto* narrow = new IconButtonV2({.bgColor = Qt::transparent, .onTap = onTap, .icon = icon, .showBorder = true});
        narrow->setObjectName(QString::fromLatin1(name));
        narrow->setToolTip(caption);
        narrow->setAccessibleName(caption);
        s.actions->addWidget(wide);
        s.actions->addWidget(narrow);
        showByWidth(root, wide, narrow);
    };
    barButton(QStringLiteral("Search Customer"), IconKind::search, "intakeSearchCustomer", [c, root] {
        if (c) showCustomerSearch(c, root);
    });
    barButton(QStringLiteral("Add Customer"), IconKind::user, "intakeAddCustomer", [c] {
        // An account created here becomes the customer of the job sheet through setCustomer, the
        // same call that a pick in the customer search makes.
        accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"), [c](const AccountModel& account) {
            if (c) c->setCustomer(account);
        });
    });
    auto* layouts =
        new ResponsiveWidget([c] { return addJobSheetForm(c, false); }, {}, [c] { return addJobSheetForm(c, true); });
    // isEdit selects the permissions to check, so adding and editing can be granted separately.
    // Both layouts sit behind this one gate.
    auto* gate = new PermissionCheckerView(Ctl::getPermissions(c->isEdit()), layouts, true);
    s.body->addWidget(gate, 1);
    // The overlay while the job sheet loads or saves.
    auto* overlay = new QLabel(QStringLiteral("Loading…"), root);
    overlay->setObjectName(QStringLiteral("intakeLoading"));
    overlay->setAlignment(Qt::AlignCenter);
    overlay->setStyleSheet(QStringLiteral("background: rgba(0,0,0,60); color: white; font-size: 16px;"));
    overlay->hide();
    // The overlay belongs to no layout, because it has to cover the page and not take a place in
    // it. This filter therefore sets its geometry by hand: on each resize of root it gets root's
    // full rectangle. Returning false leaves the event to root.
    struct Fit : QObject {
        QWidget* w;
        Fit(QWidget* owner, QWidget* o) : QObject(owner), w(o) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) w->setGeometry(static_cast<QWidget*>(o)->rect());
            return false;
        }
    };
    root->installEventFilter(new Fit(root, overlay));
    const auto showOverlay = [c, overlay] {
        if (!c) return;
        overlay->setVisible(c->isLoading.value());
        // Raised each time, as widgets added to root after the overlay would otherwise lie above
        // it.
        overlay->raise();
    };
    c->isLoading.subscribe(overlay, showOverlay);
    // Lets the controller have the invalid fields marked without knowing the widgets. The check
    // starts at the gate, so it reaches whichever layout is below it.
    c->showFieldErrors = [gate] { validateForm(gate); };
    // Runs when the user asks to leave. Unsaved entries bring up the question; otherwise, or when
    // the controller is already gone, the page closes at once. It has to call back() here, because
    // goBack() would lead to this guard again.
    Navigator::setBackGuard(root, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    // The page opens with the cursor in the phone field, so a customer search can start without a
    // click.
    c->phoneFocus.requestFocus();
    return root;
}

// `kind` goes both to the picker and, with the chosen title, to addSuggestion, so one key decides
// which suggestions are shown and where the choice is put. The form uses "complaints" and
// "conditions", and a new key has to be known on both sides.
void showRepairSuggestion(Ctl* controller, const QString& kind, QWidget* context) {
    QPointer<Ctl> c(controller);
    repairs_kit::showSuggestionPicker(kind, context, [c, kind](const QString& title) {
        if (c) c->addSuggestion(kind, title);
    });
}

// Connects the search dialog to the controller in both directions: typed text goes to
// searchCustomersHandler, the dialog is given customersList for the results, and the chosen
// account goes to setCustomer. The list is passed by pointer and stays the controller's. The last
// argument is true only for a context on a small screen; a null context counts as wide.
void showCustomerSearch(Ctl* controller, QWidget* context) {
    QPointer<Ctl> c(controller);
    repairs_kit::showCustomerSearchDialog(
        context, controller, &controller->customersList,
        [c](const QString& text) {
            if (c) c->searchCustomersHandler(text);
        },
        [c](const AccountModel& account) {
            if (c) c->setCustomer(account);
        },
        context && ResponsiveWidget::isSmallScreen(context));
}

// Offers the camera and the gallery as two tiles in a bottom sheet. The controller is held weakly,
// because the sheet can still be open when the page's controller goes.
void showPictureSources(Ctl* controller) {
    QPointer<Ctl> c(controller);
    customBottomSheetMobile([c] {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->addStretch(1);
        // The first text of each pair is the caption, the second the key that pickImage receives.
        // Keeping them apart allows the caption to change without changing the key.
        for (const auto& choice : {std::pair{QStringLiteral("Camera"), QStringLiteral("camera")},
                                   std::pair{QStringLiteral("Gallery"), QStringLiteral("gallery")}}) {
            const QString caption = choice.first, source = choice.second;
            auto* tile = new QToolButton;
            tile->setObjectName(QStringLiteral("pictureSource"));
            tile->setAccessibleName(caption);
            tile->setText(caption);
            tile->setIcon(makeIcon(source == QLatin1String("camera") ? IconKind::eye : IconKind::folder,
                                   ThemeHelper::primaryColor(), 32));
            tile->setIconSize(QSize(32, 32));
            tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            tile->setFixedSize(100, 100);
            QObject::connect(tile, &QToolButton::clicked, tile, [c, source] {
                // The sheet closes before the picking starts. In the other order, back() could
                // close whatever the picking had opened in the meantime and leave the sheet
                // standing.
                if (Navigator* nav = Navigator::instance()) nav->back();
                if (c) fire(c->pickImage(source));
            });
            h->addWidget(tile);
        }
        h->addStretch(1);
        // The sheet takes a list of entries; both tiles travel as one entry, so that they stand
        // side by side in the middle.
        return QList<QWidget*>{row};
    });
}

}  // namespace kemora::add_job_sheet
