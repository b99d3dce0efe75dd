#include "app/modules/administration/add_new_role/views/add_new_role_view.h"

#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_new_role {

namespace {

AddNewRoleController* roleController() {
    Registry& r = Registry::instance();
    return r.isRegistered<AddNewRoleController>() ? r.find<AddNewRoleController>() : r.put<AddNewRoleController>();
}

QWidget* pickerButton(const QString& title, const char* name, Action onTap) {
    auto* b = new IconButtonV2({.bgColor = Qt::transparent,
                                .onTap = std::move(onTap),
                                .title = title,
                                .icon = IconKind::location,
                                .gap = 6,
                                .showBorder = true});
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(250);
    b->setMinimumHeight(40);
    return b;
}

}  // namespace

void deleteHandler(AddNewRoleController* c) {
    QPointer<AddNewRoleController> self(c);
    auto ask = ConfirmationHelper::confirmationPopup(
        QStringLiteral("Are you sure?"),
        [self] {
            if (self) fire(self->deleteRole(true));
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
    Q_UNUSED(ask);
}

AddNewRoleView::AddNewRoleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewRoleView"));
    roleController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The form's texts live in the controller, so a switch between the two forms keeps them.
    auto* responsive = new ResponsiveWidget([] { return new AddNewRoleLargeScreenView(false); }, {},
                                            [] { return new AddNewRoleLargeScreenView(true); });
    // No permission names: administrators only.
    column->addWidget(new PermissionCheckerView({}, responsive, true, this));
}

AddNewRoleLargeScreenView::AddNewRoleLargeScreenView(bool isCompact, QWidget* parent)
    : QWidget(parent), m_c(roleController()), m_compact(isCompact) {
    setObjectName(isCompact ? QStringLiteral("AddNewRoleCompactView") : QStringLiteral("AddNewRoleLargeScreenView"));
    setAutoFillBackground(true);
    AddNewRoleController* c = m_c;
    QPointer<AddNewRoleController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(isCompact ? 8 : 16, 10, isCompact ? 8 : 16, 10);
    column->setSpacing(10);

    auto* bar = new QHBoxLayout;
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, guardedBack, this);
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    auto* title =
        new CustomText((c->isEdit() ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" New Role"),
                       {.size = 16, .weight = 600}, this);
    title->setObjectName(QStringLiteral("formTitle"));
    bar->addWidget(title, 1);
    column->addLayout(bar);

    const ScrollingColumn pane = scrollingColumn({.parent = this});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* rows = pane.column;
    body->setObjectName(QStringLiteral("roleForm"));
    rows->setContentsMargins(0, 0, 4, 0);
    rows->setSpacing(10);
    column->addWidget(scroll, 1);

    auto* name = new CustomInputFormField({.controller = &c->nameController,
                                           .hintText = QStringLiteral("Enter Role Name"),
                                           .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    name->setObjectName(QStringLiteral("nameField"));
    auto* description = new CustomInputFormField({.controller = &c->descriptionController,
                                                  .hintText = QStringLiteral("Enter Role Description"),
                                                  .required = false,
                                                  .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    description->setObjectName(QStringLiteral("descriptionField"));
    QWidget* locations = pickerButton(QStringLiteral("Locations"), "locationsButton", [self] {
        if (self) showMultiLocationFilter(&self->selectedLocations, [](const QVariant&) {});
    });
    QWidget* head = new QWidget(body);
    if (isCompact) {
        auto* stack = new QVBoxLayout(head);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}));
        stack->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description));
        stack->addWidget(new FormChildWithTitle(QStringLiteral("Inventory Locations"), locations));
    } else {
        auto* line = new QHBoxLayout(head);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}), 1);
        line->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description), 1);
        line->addWidget(new FormChildWithTitle(QStringLiteral("Inventory Locations"), locations));
        if (c->isEdit()) {
            auto* remove = new IconButtonTo(QColor(0xE5, 0x39, 0x35), QColor(Qt::white), QColor(Qt::white),
                                            [self] {
                                                if (self) deleteHandler(self);
                                            },
                                            {.title = QStringLiteral("Delete"), .icon = IconKind::remove, .gap = 6});
            remove->setObjectName(QStringLiteral("deleteButton"));
            remove->setMinimumHeight(40);
            line->addWidget(remove, 0, Qt::AlignBottom);
        }
    }
    rows->addWidget(head);
    rows->addWidget(pickerButton(QStringLiteral("Voucher Series"), "voucherSeriesButton", [self] {
        if (self)
            fire(documents_kit::showVoucherSeriesSelectDropdown(&self->selectedVoucherSeries, [](const QVariant&) {}));
    }));
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    rows->addWidget(divider);
    auto* search = new CustomInputFormField({.hintText = QStringLiteral("Search Permission..."),
                                             .required = false,
                                             .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                                             .prefixIcon = IconKind::search,
                                             .onChanged = [self](const QString& text) {
                                                 if (self) self->setSearchQuery(text);
                                             }});
    search->setObjectName(QStringLiteral("permissionSearch"));
    rows->addWidget(new FormChildWithTitle(QStringLiteral("Permissions"), search));

    m_groupsHost = new QWidget(body);
    m_groupsHost->setObjectName(QStringLiteral("permissionGroups"));
    m_groups = new QVBoxLayout(m_groupsHost);
    m_groups->setContentsMargins(0, 0, 0, 0);
    m_groups->setSpacing(10);
    rows->addWidget(m_groupsHost);
    rows->addStretch(1);

    auto* buttons = new QHBoxLayout;
    if (!isCompact) buttons->addStretch(1);
    const ActionButtonSize size{.width = 200, .height = 45, .expand = isCompact};
    auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"), size);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel, isCompact ? 1 : 0);
    auto* save = new SaveButton(
        QStringLiteral("Save"),
        [self] {
            if (self) fire(self->saveHandler());
        },
        size);
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(save, isCompact ? 1 : 0);
    column->addLayout(buttons);
    const auto busy = [save, self] {
        if (self) save->setEnabled(!self->isSaving());
    };
    busy();
    c->isSaving.subscribe(save, busy);

    fillGroups();
    c->filteredPermissions.subscribe(this, [this] { fillGroups(); });
    c->userRole.subscribe(this, [this] { syncSwitches(); });
}

void AddNewRoleLargeScreenView::fillGroups() {
    retireLayoutRows(m_groups);
    if (!m_c) return;
    QPointer<AddNewRoleController> self(m_c);
    const int columns = m_compact ? 1 : 2;
    for (const PermissionGroup& g : m_c->filteredPermissions.value()) {
        auto* cards = new QWidget;
        auto* grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(10);
        int i = 0;
        for (const UserRoleItemModel& e : g.entries) {
            auto* row = new administration_kit::TooggleSwichCardV2(
                e.permission, e.description, m_c->holds(e.permission), [self, name = e.permission](bool) {
                    if (self) self->handleOnTap(name);
                });
            row->setProperty("permission", e.permission);
            grid->addWidget(row, i / columns, i % columns, Qt::AlignLeft);
            ++i;
        }
        grid->setColumnStretch(columns, 1);
        auto* card = new ContainerWrapper(cards, {.title = g.group});
        card->setObjectName(QStringLiteral("permissionGroup"));
        card->setProperty("group", g.group);
        m_groups->addWidget(card);
    }
}

void AddNewRoleLargeScreenView::syncSwitches() {
    if (!m_c) return;
    for (auto* row : m_groupsHost->findChildren<administration_kit::TooggleSwichCardV2*>()) {
        // The card's own flag is not told of taps, so every switch is set from the role.
        row->setValue(m_c->holds(row->property("permission").toString()));
    }
}

}  // namespace kemora::add_new_role
