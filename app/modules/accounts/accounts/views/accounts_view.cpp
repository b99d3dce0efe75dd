/*
 * Builds the page of accounts in a wide and a narrow layout, together with the filter panel and
 * the batch update dialog. All of them work on one session AccountsController: the layouts fetch
 * it through accountsController(), and the two dialogs receive it as an argument. Buttons call the
 * controller, while the filter and batch fields write their choices straight into its members, so
 * the widgets here keep no account data. Callbacks hold the controller in a QPointer and do
 * nothing once it is gone. newAccountsController() installs the dialog openers as hooks, which
 * lets the controller open them itself.
 */
#include "app/modules/accounts/accounts/views/accounts_view.h"
#include "app/modules/accounts/kit/widgets/price_group_field.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::accounts {

using accounts_kit::AccountListLarge;
using accounts_kit::AccountListMobile;
using accounts_kit::RowMenu;

namespace {

// The snapshot is taken by value, so the coroutine owns its rows while the export is suspended,
// whatever happens to the grid meanwhile. The business name falls back to an empty string when
// there is no session or the business has no name.
QCoro::Task<> exportAccountsExcel(GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Accounts"), std::move(grid), {}, business);
}

// An empty type opens the full editor page; any other type opens the add dialog for that type. The
// navigator is checked first, so without one neither of them opens.
void openNewAccount(const QString& type) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    if (type.isEmpty())
        fire(nav->pushNamed(QStringLiteral("/add-new-account")));
    else
        accounts_kit::addAccountDialog(type);
}

// The chosen locations as chips under the "Locations" button, kept in step with the list.
QWidget* locationChips(RxList<MultiSelectItem>* locations) {
    // The box owns the row through its layout, but the list is only borrowed: it has to outlive
    // the chips, which holds for the controller's own lists.
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Rebuilds the whole row on each change instead of comparing old and new chips, so the order
    // of the chips is that of the list.
    auto fill = [row, locations] {
        deleteLayoutRowsLater(row);
        for (const MultiSelectItem& l : locations->value()) {
            auto* chip = new CustomText(l.key.toString(), {.size = 12, .weight = 500});
            chip->setStyleSheet(QStringLiteral("padding:3px 8px;border-radius:10px;background:rgba(59,130,246,40);"));
            row->addWidget(chip);
        }
        // The stretch comes after the last chip and takes the spare width, which keeps the chips
        // packed at the left.
        row->addStretch(1);
    };
    // Later changes redraw the chips through the subscription; the direct call after it draws the
    // locations already chosen when the dialog opens.
    locations->subscribe(box, fill);
    fill();
    return box;
}

// The selector edits the given list itself. Passing the same pointer to locationChips() is what
// ties the chips to this button; the filter uses selectedLocations and the batch dialog
// batchLocations, so the two choices stay apart.
QWidget* locationsButton(RxList<MultiSelectItem>* locations) {
    auto* b = new IconButtonV2({.bgColor = Qt::transparent,
                                .onTap = [locations] { showMultiLocationFilter(locations, {}); },
                                .title = QStringLiteral("Locations"),
                                .icon = IconKind::location,
                                .gap = 6,
                                .showBorder = true,
                                .borderColor = ThemeHelper::primaryColor()});
    b->setObjectName(QStringLiteral("locationsButton"));
    b->setMinimumHeight(40);
    return b;
}

}  // namespace

// The openers take the controller as their argument, so these hooks capture nothing and cannot
// hold a stale pointer.
AccountsController* newAccountsController() {
    auto* c = accounts_kit::newAccountList<AccountsController>();
    c->openFilterPanel = openAccountsFilter;
    c->openBatchUpdate = openBatchUpdateDialogue;
    // Going back names no target, so the batch dialog has to be the topmost entry when this hook
    // is called.
    c->closeBatchUpdate = [] { navigatorBack(); };
    return c;
}

// Uses the same factory and scope as AccountsBinding, and both check for a registration first, so
// whichever runs first creates the controller and the other one reuses it.
AccountsController* accountsController() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<AccountsController>()) return r.put<AccountsController>(&newAccountsController, Scope::Session);
    return r.find<AccountsController>();
}

// Choices reach the controller as they are made, not when a panel button is pressed. The two
// buttons' callbacks then run the same filterHandler() and differ only in the flag they pass.
void openAccountsFilter(AccountsController* c) {
    QPointer<AccountsController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                // The field edits the controller's own searchController, so no change callback is
                // needed and the text is still there when the panel is opened again.
                auto* search = new CustomInputFormField({.controller = &self->searchController,
                                                         .hintText = QStringLiteral("Search..."),
                                                         .required = false,
                                                         .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
                column->addWidget(dividerLine());
                // The filter keeps the whole group model, unlike the batch dialog, which keeps
                // just the id.
                auto* group = AccountGroupDropdown(QStringLiteral("Group"), self->accountGroups(), std::nullopt,
                                                   [self](const AccountGroupModel& g, FocusNode*) {
                                                       if (self) self->selectedGroup.set(g);
                                                   });
                group->setObjectName(QStringLiteral("filterGroup"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Group"), group));
                column->addWidget(dividerLine());
                auto* price = accounts_kit::priceGroupField({.controller = &self->priceGroupController},
                                                            [self](const PriceGroupModel& g) {
                                                                if (self) self->selectedPriceGroup.set(g);
                                                            });
                price->setObjectName(QStringLiteral("filterPriceGroup"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Inventory Price Group"), price));
                column->addWidget(dividerLine());
                // The current type serves as the hint, so a reopened panel shows the earlier
                // choice: with "Expense" in typeController the hint reads "Expense", and with an
                // empty text it reads "Type". It is worked out once, while the panel is being
                // built.
                const QString typeHint =
                    self->typeController.text().isEmpty() ? QStringLiteral("Type") : self->typeController.text();
                auto* type = new CustomDropDownList(
                    typeHint,
                    [] {
                        // Each type is both key and label, so the value handed to the callback is
                        // the very text the user picked and can go into typeController unchanged.
                        QList<DropDownItem> items;
                        for (const QString& t : account_model::accountTypes()) items.append({t, t});
                        return items;
                    }(),
                    [self](const QString& value, FocusNode*) {
                        if (self) self->typeController.setText(value);
                    });
                type->setObjectName(QStringLiteral("filterType"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
                column->addWidget(dividerLine());
                column->addWidget(locationsButton(&self->selectedLocations));
                column->addWidget(locationChips(&self->selectedLocations));
            },
            [self] {
                if (self) self->filterHandler(false);
            },
            [self] {
                if (self) self->filterHandler(true);
            });
    });
}

// Offers a group and locations to set on many accounts at once. The choices go to batchGroup and
// batchLocations, separate from the filter's fields, so preparing an update leaves the filter
// alone.
void openBatchUpdateDialogue(AccountsController* c) {
    QPointer<AccountsController> self(c);
    openFilterSideDialogue(
        [self]() -> QWidget* {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setSpacing(12);
            auto* group = AccountGroupDropdown(QStringLiteral("Select Account Group"), self->accountGroups(),
                                               std::nullopt, [self](const AccountGroupModel& g, FocusNode*) {
                                                   // A group without an id is stored as an empty
                                                   // string, the same as having no group id to apply.
                                                   if (self) self->batchGroup.set(g.id.value_or(QString()));
                                               });
            group->setObjectName(QStringLiteral("batchGroup"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Select Account Group"), group));
            column->addWidget(locationsButton(&self->batchLocations));
            column->addWidget(locationChips(&self->batchLocations));
            column->addStretch(1);
            // The callback only starts the update and does not wait for it or close the dialog;
            // closing goes through the controller's closeBatchUpdate hook.
            auto* frame = new SideDialogueWrapper(QStringLiteral("Batch Update"), body, [self] {
                if (self) fire(self->batchUpdateHandler());
            });
            frame->setObjectName(QStringLiteral("batchUpdateDialogue"));
            return frame;
        },
        false);
}

AccountsView::AccountsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AccountsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as builders, with the middle size left empty. Both builders look up
    // the same controller, so a change of width does not lose the filters. The permission check
    // wraps the switcher and so covers both layouts.
    auto* switcher =
        new ResponsiveWidget([] { return accountsLargeScreenView(); }, {}, [] { return accountsMobileView(); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Accounts")}, switcher, false, this));
}

// The list widget brings its own bar, and this function fills it. Changes to the row checkboxes
// are passed to syncSelection(), which keeps the selection with the controller for the batch
// update.
QWidget* accountsLargeScreenView() {
    AccountsController* c = accountsController();
    QPointer<AccountsController> self(c);
    auto* view = new AccountListLarge(c, {.title = QStringLiteral("Accounts"),
                                          .menu = RowMenu::accounts,
                                          .checkable = true,
                                          .favouriteColumn = true,
                                          .onChecks = [self](const QList<QPair<QString, bool>>& marks) {
                                              if (self) self->syncSelection(marks);
                                          }});
    view->setObjectName(QStringLiteral("AccountsLargeScreenView"));
    QHBoxLayout* bar = view->bar();
    auto* refresh = new RefreshButton(
        [self] {
            if (self) self->getAccounts();
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new FilterButton([self] {
        if (self) self->openFilterMenuHandler();
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* batch = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                    .onTap =
                                        [self] {
                                            if (self) self->showBatchUpdateDialogue();
                                        },
                                    .title = QStringLiteral("Batch Update")});
    batch->setObjectName(QStringLiteral("batchUpdateButton"));
    // Labels and actions are matched by position: "Customer" opens the sundry-debtors dialog,
    // "Supplier" sundry-creditors and "Expense" Indirect Expenses. A new entry needs its place in
    // both lists. The button itself passes an empty type and so opens the full page.
    auto* add = new CustomButtonWithDropDown(
        QStringLiteral("New"), ThemeHelper::primaryColor(), [] { openNewAccount({}); },
        {QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Expense")},
        {[] { openNewAccount(QStringLiteral("sundry-debtors")); },
         [] { openNewAccount(QStringLiteral("sundry-creditors")); },
         [] { openNewAccount(QStringLiteral("Indirect Expenses")); }});
    add->setObjectName(QStringLiteral("newAccountButton"));
    // Both exports ask the grid for its state at the moment of the click, not when the bar is
    // built, so they follow what the grid then holds.
    auto* pdf = new PdfButton([self] {
        if (self) fire(plutoToPdf(QStringLiteral("Accounts"), self->grid.gridState()));
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton([self] {
        if (self) fire(exportAccountsExcel(self->grid.gridState()));
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. The order here is the order in the bar.
    for (QWidget* w : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(filter), static_cast<QWidget*>(batch),
                       static_cast<QWidget*>(add), static_cast<QWidget*>(pdf), static_cast<QWidget*>(excel)})
        bar->addWidget(w);
    return view;
}

// The narrow layout has no checkboxes, batch update or exports, and gets a search field below
// instead. Its refresh and filter buttons carry the same object names as the wide ones, while the
// view and the add button have names of their own.
QWidget* accountsMobileView() {
    AccountsController* c = accountsController();
    QPointer<AccountsController> self(c);
    auto* view = new AccountListMobile(c, {.title = QStringLiteral("Accounts"), .menu = RowMenu::accounts});
    view->setObjectName(QStringLiteral("AccountsMobileView"));
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) self->getAccounts();
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new FilterButtonMobile([self] {
        if (self) self->openFilterMenuHandler();
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* add = new AppBarButtonMobile(IconKind::add, [] { openNewAccount({}); });
    add->setToolTip(QStringLiteral("Add Account"));
    add->setObjectName(QStringLiteral("addAccountButton"));
    view->bar()->addWidget(refresh);
    view->bar()->addWidget(filter);
    view->bar()->addWidget(add);
    view->addSearch(QStringLiteral("Search accounts"));
    return view;
}

}  // namespace kemora::accounts
