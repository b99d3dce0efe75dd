/*
 * Adds the picker rows of the filter panels, each a divider, a titled button and the chips of the
 * names chosen. One general row does the layout, and the category and account pair is built from
 * it with its own open actions. The button's action and the chips work on the same list, so a
 * choice made in the picker is what the chips show.
 */
#include "app/modules/reports/kit/widgets/report_picker_rows.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/report_filter_parts.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::reports_kit {

// `open` is run as given, so the caller must guard whatever it captures. The chips' name is
// derived from the button's: "accountsButton" gives "accountsButtonChips".
void addPickerRow(QVBoxLayout* column, const QString& title, const QString& name, IconKind icon,
                  std::function<void()> open, RxList<MultiSelectItem>* list) {
    column->addWidget(dividerLine());
    auto* button = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap = std::move(open),
                                     .title = title,
                                     .icon = icon,
                                     .gap = 4});
    button->setObjectName(name);
    // The button keeps its own width under its title.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button);
    row->addStretch(1);
    column->addWidget(new FormChildWithTitle(title, holder));
    column->addWidget(reportChips(list, name + QStringLiteral("Chips")));
}

// Both lists must live as long as `owner`; the open actions check it before they touch a list.
void addCategoryAndAccountRows(QVBoxLayout* column, QObject* owner, RxList<MultiSelectItem>* categories,
                               RxList<MultiSelectItem>* accounts) {
    QPointer<QObject> alive(owner);  // the lists belong to the report's controller
    addPickerRow(
        column, QStringLiteral("Categories"), QStringLiteral("categoriesButton"), IconKind::folder,
        [alive, categories] {
            if (alive) fire(catalogue_kit::showMultiCategoryFilter(categories));
        },
        categories);
    // The payment accounts are looked up at the click, not when the panel is built, so accounts
    // loaded in between are offered. If the accounts controller is not built yet, the picker opens
    // with an empty choice.
    addPickerRow(
        column, QStringLiteral("Accounts"), QStringLiteral("accountsButton"), IconKind::bank,
        [alive, accounts] {
            if (!alive) return;
            Registry& r = Registry::instance();
            const QList<AccountModel> payment = r.isBuilt<AccountsController>()
                                                    ? r.find<AccountsController>()->paymentAccounts.value()
                                                    : QList<AccountModel>();
            fire(showMultiAccountFilter(accounts, payment));
        },
        accounts);
}

}  // namespace kemora::reports_kit
