// The staff form: a side dialog at the right edge (the whole width on small windows) with the photo
// box and the fields, two to a row from 768. It shows the long-lived form controller's state, so a
// failed save leaves every entry in place; "Cancel" with entries asks before they are dropped.
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/round_picture.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace kemora::hrm_landing {

namespace {

// The dashed box: the stored photo with "Clear", a picked one with "Upload", or "Select a file to upload".
class PhotoBox : public QFrame {
public:
    // The column must exist before the first rebuild(), which fills it. Both fields are watched
    // because the box's state is worked out from the two together, and a call that finds nothing
    // changed returns early.
    PhotoBox(AddStaffController* c, QWidget* parent) : QFrame(parent), m_c(c) {
        setObjectName(QStringLiteral("staffPhotoBox"));
        setFixedSize(200, 180);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(8, 8, 8, 8);
        rebuild();
        c->staff.subscribe(this, [this] { rebuild(); });
        c->pickedImagePath.subscribe(this, [this] { rebuild(); });
    }

protected:
    // The border is drawn by hand over whatever QFrame painted. The 2 wide pen is centred on its
    // path, so the path is inset by 1 to keep the outer half of the line inside the widget: a box
    // of 200 by 180 gets an outline of 198 by 178. Dash lengths count in pen widths, so {3, 2}
    // means 6 drawn and 4 left open.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(withOpacity(ThemeHelper::primaryColor(), 0.5), 2, Qt::CustomDashLine);
        pen.setDashPattern({3, 2});
        p.setPen(pen);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }

private:
    // Works out which of three faces to show and builds it from scratch. A stored image (1) wins
    // over a picked file (2), and with neither the box invites a pick (3). With no stored image
    // and a picked path, for example, the state is 2 and the button uploads. Once a stored image
    // is set, the picked path no longer decides the face.
    void rebuild() {
        const QString image = m_c ? m_c->staff().image.value_or(QString()) : QString();
        const QString picked = m_c ? m_c->pickedImagePath() : QString();
        const int state = !image.isEmpty() ? 1 : !picked.isEmpty() ? 2 : 3;
        // The staff field carries the whole record, so a notification need not concern the photo.
        // Comparing state and both paths avoids replacing the picture and the button for nothing.
        // The paths count as well as the state, since picking a second file keeps state 2 but
        // needs a new preview.
        if (state == m_state && image == m_image && picked == m_picked) return;
        m_state = state;
        m_image = image;
        m_picked = picked;
        // Everything below is appended to the column, so the previous picture, button and hint
        // have to leave it first or the faces would pile up.
        retireLayoutRows(m_column);
        // The tap actions capture this weak pointer and not the box, so they depend on nothing but
        // the controller and do nothing once it is gone.
        QPointer<AddStaffController> c(m_c);
        QWidget* picture;
        QString label;
        std::function<void()> action;
        IconKind icon = IconKind::none;
        if (state == 1) {
            // Only a secure address is fetched; anything else shows the placeholder.
            const QString url = image.startsWith(QLatin1String("https://")) ? image : QString();
            auto* photo = new NetworkImage(url, QSize(100, 100), &paintImagePlaceholder, this);
            // Half of the 100 by 100 picture size, which turns the square into a circle.
            photo->setRadius(50);
            picture = photo;
            label = QStringLiteral("Clear");
            icon = IconKind::clear;
            action = [c] {
                if (c) c->clearImage();
            };
        } else if (state == 2) {
            auto* local = new QLabel(this);
            local->setPixmap(roundPicture(picked, 80));
            picture = local;
            label = QStringLiteral("Upload");
            action = [c] {
                if (c) {
                    // The returned task is not waited for. The box follows the outcome through its
                    // subscriptions to staff and pickedImagePath, so the action has nothing to do
                    // afterwards.
                    auto t = c->uploadImage();
                    Q_UNUSED(t);
                }
            };
        } else {
            auto* placeholder = new QLabel(this);
            placeholder->setPixmap(iconPixmap(IconKind::user, withOpacity(ThemeHelper::primaryColor(), 0.6), 56));
            picture = placeholder;
            label = QStringLiteral("Select a file to upload");
            action = [c] {
                if (c) {
                    auto t = c->pickImage();
                    Q_UNUSED(t);
                }
            };
        }
        // The name is the same for all three kinds of picture, so a lookup by name works in any
        // state.
        picture->setObjectName(QStringLiteral("staffPhoto"));
        m_column->addWidget(picture, 0, Qt::AlignHCenter);
        // "Clear" has a fixed colour of its own, while the two buttons that add a photo follow the
        // theme.
        const QColor ground = state == 1 ? QColor::fromRgba(0xFFF6761A) : ThemeHelper::primaryColor();
        // The gap separates icon and title, so it is 4 only for "Clear", the one state that sets
        // an icon. With IconKind::none it is 0, which adds no empty space beside the title.
        auto* button = new IconButtonV2({.bgColor = ground,
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = action,
                                         .title = label,
                                         .size = 12,
                                         .icon = icon,
                                         .gap = icon == IconKind::none ? 0 : 4},
                                        this);
        button->setObjectName(QStringLiteral("photoButton"));
        m_column->addWidget(button, 0, Qt::AlignHCenter);
        m_column->addWidget(
            new CustomText(QStringLiteral("Supported files: PNG, JPEG"), {.size = 11, .color = QColor(Qt::gray)}, this),
            0, Qt::AlignHCenter);
    }

    // Turns null when the controller is destroyed. rebuild() then reads both paths as empty and
    // arrives at state 3.
    QPointer<AddStaffController> m_c;
    QVBoxLayout* m_column;
    // 0 is none of the states rebuild() computes (1 to 3), so the first call can't be mistaken for
    // "nothing changed" and does build the content.
    int m_state = 0;
    QString m_image, m_picked;
};

// Makes a text field bound to one of the form controller's text controllers, which is where the
// entry lives. The options come by value and are completed here, so a controller or hint set in
// `extra` by the caller is overwritten. The field has no parent yet; it gets one when it is placed
// in the form.
CustomInputFormField* input(TextController* controller, const QString& hint, const char* name,
                            InputFieldOptions extra = {}) {
    extra.controller = controller;
    extra.hintText = hint;
    auto* field = new CustomInputFormField(extra);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// Makes a drop-down over a fixed list of strings. The list's focus argument is dropped, so callers
// handle just the chosen text. An unset `current` is passed on as an empty string.
CustomDropDownList* choice(const QString& hint, const QStringList& values, const std::optional<QString>& current,
                           std::function<void(const QString&)> onChosen, bool required, const char* name) {
    auto* list =
        new CustomDropDownList(hint, dropDownItems(values), [onChosen](const QString& v, FocusNode*) { onChosen(v); },
                               {.isRequired = required});
    list->setObjectName(QString::fromLatin1(name));
    list->setValue(current.value_or(QString()));
    return list;
}

// Builds the whole form from the controller's present state and returns the scroll area that holds
// it. Text fields share the controller's text controllers, while pickers, drop-downs and the
// toggle report through its setters. It also installs the controller's validateFields hook, so
// building a form has an effect beyond the returned widget. `c` must not be null.
QWidget* formBody(AddStaffController* c) {
    // Callbacks capture this weak pointer instead of `c`, because a widget can still report a
    // choice after the controller has been destroyed.
    QPointer<AddStaffController> self(c);
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    body->setObjectName(QStringLiteral("AddHrmUserView"));
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    column->addWidget(new PhotoBox(c, body), 0, Qt::AlignHCenter);

    // Read only while the form is being built, for the starting values of the drop-downs and the
    // toggle. No callback captures the reference; later choices go through the setters.
    const HrmUserModel& s = c->staff();
    auto* first =
        input(&c->firstNameController, QStringLiteral("Staff First Name"), "staffFirstName", {.autofocus = true});
    auto* last = input(&c->lastNameController, QStringLiteral("Staff Last Name"), "staffLastName");
    auto* phone = input(&c->phoneController, QStringLiteral("Staff Phone Number"), "staffPhone",
                        {.keyboardType = InputKind::phone, .inputformatter = {&AddStaffController::phoneInput}});
    auto* phone2 = input(
        &c->phone2Controller, QStringLiteral("Staff Phone Number 2"), "staffPhone2",
        {.required = false, .keyboardType = InputKind::phone, .inputformatter = {&AddStaffController::phoneInput}});
    // The controller is looked up each time the picker asks for its list, not once when the form
    // is built. Departments that arrive later can therefore still be offered, and without a
    // registered controller the list is simply empty. The shift picker below works the same way.
    auto* department = HrmDepartmentDropDownSearch(
        [] {
            auto* d = Registry::instance().findIfRegistered<HrmDepartmentsController>();
            return d ? d->departments.value() : QList<HrmDepartmentModel>();
        },
        {.controller = &c->departmentController},
        [self](const HrmDepartmentModel& d) {
            if (self) self->setDepartment(d);
        });
    department->setObjectName(QStringLiteral("staffDepartment"));
    auto* shift = HrmShiftDropDownSearch(
        [] {
            auto* d = Registry::instance().findIfRegistered<HrmShiftsController>();
            return d ? d->shifts.value() : QList<HrmShiftModel>();
        },
        {.controller = &c->shiftController},
        [self](const HrmShiftModel& m) {
            if (self) self->setShift(m);
        });
    shift->setObjectName(QStringLiteral("staffShift"));
    auto* mail = input(&c->mailController, QStringLiteral("Staff Email"), "staffMail",
                       {.required = false, .keyboardType = InputKind::email});
    auto* education = input(&c->educationController, QStringLiteral("Staff Educational Qualification"),
                            "staffEducation", {.required = false});
    auto* dob = input(
        &c->dobController, QStringLiteral("Staff D.O.B"), "staffDob",
        {.required = false, .keyboardType = InputKind::number, .inputformatter = {&AddStaffController::dobInput}});
    auto* account =
        CustomerDropDownSearch({.controller = &c->salaryAccountController},
                               [self](const AccountModel& a) {
                                   if (self) self->setSalaryAccount(a);
                               },
                               AddStaffController::salaryAccountTypes, {.hintText = QStringLiteral("Select Account")});
    account->setObjectName(QStringLiteral("staffSalaryAccount"));
    auto* nationality =
        input(&c->nationalityController, QStringLiteral("Select Country"), "staffNationality", {.required = false});
    auto* gender = choice(
        QStringLiteral("Select Staff Gender"), AddStaffController::genders, s.sex,
        [self](const QString& v) {
            if (self) self->setSex(v);
        },
        false, "staffGender");
    auto* uid = input(&c->uIdController, QStringLiteral("Staff ID Number"), "staffUid");
    auto* generate = new RoundedIconButton(IconKind::refresh, {.iconColor = QColor(Qt::white),
                                                               .circleColor = ThemeHelper::primaryColor(),
                                                               .rippleColor = QColor(Qt::white),
                                                               .onTap =
                                                                   [self] {
                                                                       if (self) self->generateUid();
                                                                   },
                                                               .tooltip = QStringLiteral("Generate")});
    generate->setObjectName(QStringLiteral("generateUid"));
    // The ID field and its "Generate" button share one widget, so that the grid sees them as a
    // single cell under one title.
    auto* uidRow = new QWidget;
    auto* uidLine = new QHBoxLayout(uidRow);
    uidLine->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the field all spare width. The button keeps its own size and stays at
    // the top of the row if the field is taller.
    uidLine->addWidget(uid, 1);
    uidLine->addWidget(generate, 0, Qt::AlignTop);
    auto* marital = choice(
        QStringLiteral("Select Marital Status"), AddStaffController::maritalStatuses, s.maritalStatus,
        [self](const QString& v) {
            if (self) self->setMaritalStatus(v);
        },
        false, "staffMarital");
    auto* salary = input(&c->salaryController, QStringLiteral("Salary Amount"), "staffSalary",
                         {.keyboardType = InputKind::decimal});
    auto* salaryType = choice(
        QStringLiteral("Select Slary Type"), AddStaffController::salaryTypes, s.salaryType,
        [self](const QString& v) {
            if (self) self->setSalaryType(v);
        },
        true, "staffSalaryType");
    // The picker is given the address of the controller's own selection, so the chosen locations
    // belong to the controller and not to this form.
    auto* locations = locationPickerButton(c, &c->selectedLocations, "staffLocations");
    // A record with no active flag shows as switched off.
    auto* active = new CustomToggleButtonV2(s.isActive.value_or(false),
                                            [self](bool on) {
                                                if (self) self->setActive(on);
                                            },
                                            {.label = QStringLiteral("Active:")});
    active->setObjectName(QStringLiteral("staffActive"));

    const auto titled = [](const char* title, QWidget* field, bool required) {
        return new FormChildWithTitle(QString::fromLatin1(title), field, {.isRequired = required});
    };
    // The order here is the order on screen, and with two columns it also decides which fields
    // stand side by side: inserting one entry shifts the partner of all that follow. The toggle
    // has to stay last, because the loop below gives the last entry a special alignment. It has no
    // title wrapper, as it carries its own label.
    const QList<QWidget*> fields{titled("First Name", first, true),
                                 titled("Last Name", last, true),
                                 titled("Contact Number", phone, true),
                                 titled("Alternate Contact Number", phone2, false),
                                 titled("Department", department, true),
                                 titled("Shift", shift, true),
                                 titled("Mail ID", mail, false),
                                 titled("Education", education, false),
                                 titled("D.O.B", dob, false),
                                 titled("Salary Account", account, true),
                                 titled("Nationality", nationality, false),
                                 titled("Gender", gender, true),
                                 titled("Unique ID", uidRow, true),
                                 titled("Marital Status", marital, false),
                                 titled("Salary", salary, true),
                                 titled("Salary Type", salaryType, true),
                                 titled("Locations", locations, true),
                                 active};
    Navigator* nav = Navigator::instance();
    // Decided once, while the form is built. The grid keeps its one or two columns until the form
    // is opened again, even if the window is resized meanwhile.
    const bool wide = !ResponsiveWidget::isSmallScreen(nav ? nav->host() : nullptr);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < fields.size(); ++i) {
        // In two columns, entry i goes to row i / 2 and column i % 2: "Shift" at index 5 lands in
        // row 2, column 1. The 18 entries fill 9 rows, and the toggle at index 17 takes row 8,
        // column 1, set to the bottom right so that it lines up with the field beside it and not
        // with that field's title. In one column the index is the row.
        if (wide)
            grid->addWidget(fields.at(i), i / 2, i % 2,
                            i + 1 == fields.size() ? Qt::AlignRight | Qt::AlignBottom : Qt::AlignTop);
        else
            grid->addWidget(fields.at(i), i, 0);
    }
    column->addLayout(grid);
    // Takes up the height left over in a tall panel, so the rows stay together at the top.
    column->addStretch(1);
    scroll->setWidget(body);
    // Save shows the fields' own messages; the controller applies the same rule.
    QPointer<QWidget> form(body);
    // The hook is stored on the controller, which outlives the form, so it holds the body weakly
    // and answers true once the body is gone. Each newly built form replaces the hook of the one
    // before.
    c->validateFields = [form] { return form ? validateForm(form) : true; };
    return scroll;
}

}  // namespace

namespace {
// The staff panel now open: a panel closing after another has opened leaves the new one's hooks.
OwnerId g_staffPanel = 0;
}  // namespace

// Opens the form in a side panel and connects the two ways: the panel's buttons call the
// controller, and the controller reaches the panel through closeDialog and validateFields. Those
// hooks are valid only while this panel is open, so the close callback takes them back. A null
// controller opens nothing.
void showAddStaffDialog(AddStaffController* c) {
    if (!c) return;
    QPointer<AddStaffController> controller(c);
    // The close callback needs the panel's id, but openSidePanel() returns it only after the
    // callback has been handed over. The shared value bridges that: it starts at 0, is filled in
    // after the call, and stays alive as long as the callback does.
    const auto shown = std::make_shared<OwnerId>(0);
    const OwnerId id = administration_kit::openSidePanel(
        [controller]() -> QWidget* {
            // The builder has to return a widget even if the controller is gone by the time it
            // runs, so it falls back to an empty one.
            if (!controller) return new QWidget;
            const QString title = controller->isEdit() ? QStringLiteral("Edit Staff") : QStringLiteral("Add Staff");
            auto* frame = new SideDialogueWrapper(title, formBody(controller),
                                                  [controller] {
                                                      if (!controller) return;
                                                      auto t = controller->saveHandler();
                                                      Q_UNUSED(t);
                                                  },
                                                  {.onCancel = [controller] {
                                                      if (!controller) return;
                                                      // Entries are never dropped unasked: the navigator asks before a
                                                      // press on Cancel reaches it while the sheet holds them, and
                                                      // presses it for the user on "Yes".
                                                      Navigator* nav = Navigator::instance();
                                                      if (nav && nav->topDialogHoldsData()) {
                                                          // The press ends here. The question that goBack()
                                                          // raises must be answered before cancelButton() may
                                                          // run, so falling through to it would defeat the
                                                          // question.
                                                          nav->goBack();
                                                          return;
                                                      }
                                                      controller->cancelButton();
                                                  }});
            frame->setObjectName(QStringLiteral("addStaffDialog"));
            // What the sheet holds besides typed text (a picked role, a photo) asks as typing does.
            Navigator::setHoldsData(frame, [controller] { return controller && controller->hasUnsavedEntries(); });
            frame->setAutoFillBackground(true);
            // Two flags with different reach: isUploading acts on the whole frame, isSaving on the
            // save button alone. The button is created inside the wrapper, hence the search for
            // it, and the binding is skipped if none is found.
            administration_kit::coverWhileLoading(frame, controller->isUploading);
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, controller->isSaving);
            return frame;
        },
        false,
        [controller, shown] {
            // The panel's hooks go with it, unless a newer panel has taken them since.
            if (controller && *shown == g_staffPanel) {
                // Both hooks refer to this panel, one by id and one by its form, so they are
                // useless once it has closed. Say panel 7 is still closing when panel 8 has
                // opened: 7 finds g_staffPanel at 8 and leaves the hooks alone, because they now
                // serve panel 8.
                controller->closeDialog = nullptr;
                controller->validateFields = nullptr;
            }
            // Every close reloads the staff page (and today's attendance with it).
            if (auto* landing = Registry::instance().findIfRegistered<HrmLandingController>()) {
                auto t = landing->getStaffsData();
                Q_UNUSED(t);
            }
        });
    *shown = id;
    // From here on this panel counts as the current one, and the close callback of an earlier
    // panel no longer matches.
    g_staffPanel = id;
    // Closes this very entry by its id and not whatever is on top, so a dialog opened above the
    // form isn't closed in its place. The navigator is looked up at the time of the call.
    c->closeDialog = [id] {
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(id);
    };
}

}  // namespace kemora::hrm_landing
