// The user form: photo box, fields, role, locations and the three switches, over the long-lived
// controller's state (so a failed save leaves everything in place).
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/administration/users/views/business_users_view.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/round_picture.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::users {

using administration_kit::coverWhileLoading;
using administration_kit::openSidePanel;

namespace {

// The dashed box: the picture (uploaded, picked, or a placeholder) and the one button that fits.
class PhotoBox : public QFrame {
public:
    PhotoBox(UsersController* c, QWidget* parent) : QFrame(parent), m_c(c) {
        setObjectName(QStringLiteral("userPhotoBox"));
        setFixedSize(200, 180);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(8, 8, 8, 8);
        rebuild();
        c->photo.subscribe(this, [this] { rebuild(); });
        c->pickedPhotoPath.subscribe(this, [this] { rebuild(); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(ThemeHelper::getCommenBorderColor().darker(130), 2, Qt::CustomDashLine);
        pen.setDashPattern({3, 1});  // dashes and gaps of 6 at width 2
        p.setPen(pen);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }

private:
    void rebuild() {
        retireLayoutRows(m_column);
        if (!m_c) return;
        QPointer<UsersController> c(m_c);
        QWidget* picture;
        QString label;
        std::function<void()> action;
        if (c->hasPhoto()) {
            auto* image = new NetworkImage(c->photo.value().path.value_or(QString()), QSize(100, 100),
                                           &paintImagePlaceholder, this);
            image->setRadius(50);
            picture = image;
            label = QStringLiteral("Clear");
            action = [c] {
                if (c) c->clearImage();
            };
        } else if (!c->pickedPhotoPath.value().isEmpty()) {
            auto* local = new QLabel(this);
            local->setObjectName(QStringLiteral("pickedPhoto"));
            local->setPixmap(roundPicture(c->pickedPhotoPath.value(), 80));
            picture = local;
            label = QStringLiteral("Upload");
            action = [c] {
                if (!c) return;
                auto t = c->uploadImage();
                Q_UNUSED(t);
            };
        } else {
            auto* icon = new QLabel(this);
            icon->setPixmap(iconPixmap(IconKind::user, ThemeHelper::getCommenBorderColor().darker(160), 56));
            picture = icon;
            label = QStringLiteral("Select a file to upload");
            action = [c] {
                if (!c) return;
                auto t = c->pickImage();
                Q_UNUSED(t);
            };
        }
        picture->setObjectName(picture->objectName().isEmpty() ? QStringLiteral("userPhoto") : picture->objectName());
        m_column->addWidget(picture, 0, Qt::AlignHCenter);
        auto* button = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                         .titleColor = QColor(Qt::white),
                                         .onTap = action,
                                         .title = label,
                                         .size = 12},
                                        this);
        button->setObjectName(QStringLiteral("photoButton"));
        m_column->addWidget(button, 0, Qt::AlignHCenter);
        auto* note = new QLabel(QStringLiteral("Supported files: PNG, JPEG"), this);
        note->setStyleSheet(QStringLiteral("color: grey; font-size: 11px;"));
        m_column->addWidget(note, 0, Qt::AlignHCenter);
    }

    QPointer<UsersController> m_c;
    QVBoxLayout* m_column;
};

QWidget* addUserBody(UsersController* c) {
    QPointer<UsersController> controller(c);
    // The first form shown creates the role list, which loads the roles.
    Q_ASSERT(c->roleChoice);
    const UsersController::RoleChoice choice = c->roleChoice ? c->roleChoice() : UsersController::RoleChoice{};
    RxList<UserRoleModel>* roles = choice.roles;
    const auto shownText = choice.shownText;

    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    body->setObjectName(QStringLiteral("AddUserView"));
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    column->addWidget(new PhotoBox(c, body), 0, Qt::AlignHCenter);

    auto* name = new CustomInputFormField(
        {.controller = &c->nameController, .hintText = QStringLiteral("Name"), .autofocus = true});
    name->setObjectName(QStringLiteral("userName"));
    auto* phone = new CustomInputFormField({.controller = &c->phoneController,
                                            .hintText = QStringLiteral("Phone"),
                                            .keyboardType = InputKind::phone,
                                            .inputformatter = {&UsersController::phoneInput}});
    phone->setObjectName(QStringLiteral("userPhone"));
    auto* mail = new CustomInputFormField(
        {.controller = &c->mailController, .hintText = QStringLiteral("Mail Id"), .keyboardType = InputKind::email});
    mail->setObjectName(QStringLiteral("userMail"));
    auto* password = new CustomInputFormField(
        {.controller = &c->passwordController, .hintText = QStringLiteral("Password"), .isPassword = true});
    password->setObjectName(QStringLiteral("userPassword"));

    QList<DropDownItem> roleItems;
    if (roles)
        for (const UserRoleModel& role : *roles)
            roleItems << DropDownItem{role.id.value_or(QString()), shownText(role.name)};
    auto* role = new CustomDropDownList(QStringLiteral("Select User Role"), roleItems,
                                        [controller](const QString& value, FocusNode*) {
                                            if (controller) controller->selectedRoleId.set(value);
                                        },
                                        {});
    role->setObjectName(QStringLiteral("userRole"));
    role->setValue(c->selectedRoleId.value());
    // The roles may arrive after the form opened: the choice is rebuilt with them.
    QPointer<CustomDropDownList> roleChoice(role);
    if (roles)
        roles->subscribe(role, [roleChoice, controller, roles, shownText] {
            if (!roleChoice || !controller) return;
            QList<DropDownItem> items;
            for (const UserRoleModel& r : *roles) items << DropDownItem{r.id.value_or(QString()), shownText(r.name)};
            auto* parent = roleChoice->parentWidget();
            auto* fresh = new CustomDropDownList(
                QStringLiteral("Select User Role"), items,
                [controller](const QString& value, FocusNode*) {
                    if (controller) controller->selectedRoleId.set(value);
                },
                {}, parent);
            fresh->setObjectName(QStringLiteral("userRole"));
            fresh->setValue(controller->selectedRoleId.value());
            if (QLayout* l = parent ? parent->layout() : nullptr) l->replaceWidget(roleChoice, fresh);
            retireWidget(roleChoice);
        });
    auto* locations = new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap =
                                            [controller] {
                                                if (controller)
                                                    showMultiLocationFilter(&controller->selectedLocations, {});
                                            },
                                        .title = QStringLiteral("Locations"),
                                        .icon = IconKind::location,
                                        .gap = 6,
                                        .showBorder = true});
    locations->setMinimumHeight(40);
    locations->setObjectName(QStringLiteral("userLocations"));

    Navigator* nav = Navigator::instance();
    const bool wide = !ResponsiveWidget::isSmallScreen(nav ? nav->host() : nullptr);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QList<QWidget*> fields{new FormChildWithTitle(QStringLiteral("Name"), name),
                                 new FormChildWithTitle(QStringLiteral("Phone No"), phone),
                                 new FormChildWithTitle(QStringLiteral("Mail Id"), mail),
                                 new FormChildWithTitle(QStringLiteral("Password"), password),
                                 role,
                                 locations};
    for (int i = 0; i < fields.size(); ++i) {
        if (wide)
            grid->addWidget(fields.at(i), i / 2, i % 2, Qt::AlignBottom);
        else
            grid->addWidget(fields.at(i), i, 0);
    }
    column->addLayout(grid);
    const QList<std::pair<QString, Rx<bool>*>> switches{{QStringLiteral("Allow Login:"), &c->allowLogin},
                                                        {QStringLiteral("Service Staff:"), &c->serviceStaff},
                                                        {QStringLiteral("Service Advisor:"), &c->serviceAdvisor}};
    for (const auto& [label, flag] : switches) {
        Rx<bool>* target = flag;
        auto* toggle = new CustomToggleButtonV2(
            flag->value(),
            [controller, target](bool on) {
                if (controller) target->set(on);
            },
            {.label = label}, body);
        toggle->setObjectName(label == QStringLiteral("Allow Login:") ? QStringLiteral("allowLogin")
                                                                      : QStringLiteral("userSwitch"));
        column->addWidget(toggle);
    }
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

void showAddUserDialog(UsersController* c) {
    if (!c) return;
    QPointer<UsersController> controller(c);
    const QString title = c->isEdit.value() ? QStringLiteral("Edit User") : QStringLiteral("Add User");
    const OwnerId id = openSidePanel(
        [controller, title]() -> QWidget* {
            if (!controller) return new QWidget;
            auto* frame = new SideDialogueWrapper(title, addUserBody(controller),
                                                  [controller] {
                                                      if (!controller) return;
                                                      auto t = controller->addUserHandler();
                                                      Q_UNUSED(t);
                                                  },
                                                  {.onCancel = [controller] {
                                                      if (Navigator* nav = Navigator::instance()) nav->back();
                                                      if (controller) controller->resetForm();
                                                  }});
            frame->setObjectName(QStringLiteral("addUserDialog"));
            coverWhileLoading(frame, controller->loading);
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, controller->isSaving);
            return frame;
        },
        false,
        [controller] {
            if (controller) controller->closeDialog = nullptr;
        });
    c->closeDialog = [id] {
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(id);
    };
}

}  // namespace kemora::users
