#include "app/modules/accounts/account_groups/views/account_groups_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::account_groups {

namespace {

const QString kManage = QStringLiteral("Manage Account Groups");

AccountGroupsController* groups() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<AccountGroupsController>())
        return r.put<AccountGroupsController>(&accounts_kit::newAccountGroups, Scope::Session);
    return r.find<AccountGroupsController>();
}

QCoro::Task<> exportExcel(GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Account Groups"), std::move(grid), {},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

// The edit icon of a row's "•••" cell opens the form for that group.
void watchEditTaps(ListGrid* list, AccountGroupsController* c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [](const RowTap& tap) {
            openGroupForm(tap.row.id);
            return true;
        });
}

QWidget* largeView() {
    AccountGroupsController* c = groups();
    QPointer<AccountGroupsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("AccountsGroupsLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Account Groups"), {.size = 16, .weight = 500}));
    bar->addStretch(1);
    auto* refresh = new RefreshButton(
        [self] {
            if (self) fire(self->getData());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* add = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                  .onTap = [] { openGroupForm({}); },
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 4});
    add->setObjectName(QStringLiteral("newGroupButton"));
    auto* pdf = new PdfButton([self] {
        if (self) fire(plutoToPdf(QStringLiteral("Account Groups"), self->grid.gridState()));
    });
    auto* excel = new ExcelButton([self] {
        if (self) fire(exportExcel(self->grid.gridState()));
    });
    for (QWidget* w : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(add), static_cast<QWidget*>(pdf),
                       static_cast<QWidget*>(excel)})
        bar->addWidget(w);
    column->addLayout(bar);
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                if (!row.id.isEmpty()) paintCellEditIcon(p, cell, QColor::fromRgba(0xFFF6761A));
            };
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = new RecordTableModel<AccountGroupModel>(
        columns, [columns](const AccountGroupModel& g, qsizetype i) { return accountGroupRow(columns, g, int(i + 1)); },
        view);
    rows->bind(c->accountGroups);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging, .rows = rows});
    list->setObjectName(QStringLiteral("AccountGroupTable"));
    watchEditTaps(list, c);
    column->addWidget(list, 1);
    return view;
}

QWidget* mobileView() {
    AccountGroupsController* c = groups();
    QPointer<AccountGroupsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("AccountsGroupsMobileScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Account Groups"), {.size = 16, .weight = 500}), 1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) fire(self->getData());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    column->addLayout(bar);
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    // The floating add button under the cards, at the bottom right.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap = [] { openGroupForm({}); },
                                       .tooltip = QStringLiteral("Add Group")},
                                      view);
    add->setObjectName(QStringLiteral("addGroupButton"));
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(add);
    column->addLayout(addRow);
    auto show = [self, body] {
        if (!self) return body->clear();
        if (self->grid.tableLoading()) return body->showLoading();
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* inner = pane.body;
        auto* cards = pane.column;
        for (const AccountGroupModel& g : self->accountGroups.value()) {
            auto* card = new QFrame;
            card->setObjectName(QStringLiteral("groupCard"));
            card->setStyleSheet(
                QStringLiteral("#groupCard{border:1px solid rgba(128,128,128,50);border-radius:10px;}"));
            auto* row = new QHBoxLayout(card);
            auto* texts = new QVBoxLayout;
            texts->addWidget(
                new CustomText(QStringLiteral("Name: ") + g.name.value_or(QString()), {.size = 14, .weight = 600}));
            if (g.parant)
                texts->addWidget(
                    new CustomText(QStringLiteral("Parant: ") + g.parant->name.value_or(QString()), {.size = 12}));
            texts->addWidget(
                new CustomText(QStringLiteral("Description: ") + g.description.value_or(QString()), {.size = 12}));
            row->addLayout(texts, 1);
            const QString id = g.id.value_or(QString());
            auto* edit = new IconButtonV2({.bgColor = withOpacity(QColor::fromRgba(0xFFF6761A), 0.1),
                                           .iconColor = QColor::fromRgba(0xFFF6761A),
                                           .onTap = [id] { openGroupForm(id); },
                                           .icon = IconKind::edit});
            row->addWidget(edit);
            cards->addWidget(card);
        }
        cards->addStretch(1);
        scroll->setWidget(inner);
        body->showWidget(scroll);
    };
    c->grid.tableLoading.subscribe(view, show);
    c->accountGroups.subscribe(view, show);
    show();
    return view;
}

}  // namespace

void openGroupForm(const QString& id) {
    AccountGroupsController* c = groups();
    AccountGroupModel group;
    if (id.isEmpty())
        c->resetHandler();
    else {
        c->isEditMode.set(true);
        for (const AccountGroupModel& g : c->accountGroups.value())
            if (g.id.value_or(QString()) == id) group = g;
    }
    if (Navigator* nav = Navigator::instance()) fire(nav->push([group] { return new AddNewGroup(group); }));
}

AccountGroupsView::AccountGroupsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AccountGroupsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return largeView(); }, {}, [] { return mobileView(); });
    column->addWidget(new PermissionCheckerView({kManage}, switcher, true, this));
}

AddNewGroup::AddNewGroup(const AccountGroupModel& group, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewGroup"));
    AccountGroupsController* c = groups();
    // Filled once, here: a rebuild of the layouts below never brings the stored texts back.
    c->setEditHandler(group);
    QPointer<AccountGroupsController> self(c);
    const QString id = c->isEditMode() ? group.id.value_or(QString()) : QString();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold frame =
        makePageScaffold(c->isEditMode() ? QStringLiteral("Edit Group") : QStringLiteral("Add New Group"));
    auto form = [self, id](bool compact) -> QWidget* {
        auto* box = new QWidget;
        auto* grid = new QGridLayout(box);
        auto* name = new CustomInputFormField(
            {.controller = &self->groupName, .hintText = QStringLiteral("Name"), .autofocus = true, .required = false});
        name->setObjectName(QStringLiteral("groupNameField"));
        auto* parantSwitch = new QCheckBox(QStringLiteral("Parant"));
        parantSwitch->setObjectName(QStringLiteral("parantSwitch"));
        parantSwitch->setChecked(!self->childFlag());
        QList<DropDownItem> items;
        for (const AccountGroupModel& g : self->parentOptions())
            items.append({g.id.value_or(QString()), g.name.value_or(QString())});
        auto* parent =
            new CustomDropDownList(self->parentName().isEmpty() ? QStringLiteral("Parent Group") : self->parentName(),
                                   items, [self](const QString& value, FocusNode*) {
                                       if (self) self->chooseParent(value);
                                   });
        parent->setObjectName(QStringLiteral("parentGroupField"));
        auto* parentField = new FormChildWithTitle(QStringLiteral("Parent Group"), parent);
        parentField->setVisible(parantSwitch->isChecked());
        QObject::connect(parantSwitch, &QCheckBox::toggled, box, [self, parentField](bool on) {
            if (self) self->childFlag.set(!on);
            parentField->setVisible(on);
        });
        auto* description = new CustomInputFormField(
            {.controller = &self->groupDescription, .hintText = QStringLiteral("Description"), .required = false});
        description->setObjectName(QStringLiteral("groupDescriptionField"));
        if (compact) {
            grid->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name), 0, 0, 1, 2);
            grid->addWidget(parantSwitch, 1, 0);
            grid->addWidget(parentField, 1, 1);
            grid->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description), 2, 0, 1, 2);
        } else {
            grid->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name), 0, 0, 1, 3);
            grid->addWidget(parantSwitch, 0, 3);
            grid->addWidget(parentField, 0, 4, 1, 3);
            grid->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description), 1, 0, 1, 3);
        }
        auto* outer = new QWidget;
        auto* v = new QVBoxLayout(outer);
        v->addWidget(new ContainerWrapper(
            box, {.title = QStringLiteral("Account Group Information"),
                  .subtitle = QStringLiteral("Please Fill Account Group Information, Required *")}));
        v->addStretch(1);
        auto save = [self, id] {
            if (self) fire(self->saveHandler(id));
        };
        if (compact)
            v->addWidget(new ActionButtonsSmallScreen(save, [] { navigatorBack(); }));
        else {
            auto* buttons = new QHBoxLayout;
            buttons->addStretch(1);
            auto* cancel = new CancelButton({}, QStringLiteral("Cancel"), {.width = 200, .height = 45});
            cancel->setObjectName(QStringLiteral("cancelButton"));
            auto* saveButton = new SaveButton(QStringLiteral("Save"), save, {.width = 200, .height = 45});
            saveButton->setObjectName(QStringLiteral("saveButton"));
            if (self) disableWhile(saveButton, self->isSaving);
            buttons->addWidget(cancel);
            buttons->addSpacing(16);
            buttons->addWidget(saveButton);
            v->addLayout(buttons);
        }
        // Scrolled, so that the wide layout never holds the window wider than the switch point.
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(outer);
        return scroll;
    };
    auto* switcher = new ResponsiveWidget([form] { return form(false); }, {}, [form] { return form(true); });
    frame.body->addWidget(new PermissionCheckerView({kManage}, switcher, true), 1);
    column->addWidget(frame.page);
}

}  // namespace kemora::account_groups
