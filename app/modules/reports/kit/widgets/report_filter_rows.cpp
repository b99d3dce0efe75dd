/*
 * Builds the rows of the report filter panels and ties them to text controllers and lists that the
 * report owns. A choice goes from a picker's callback into those objects, and the period line and
 * the location chips show what they hold. The callbacks keep plain pointers to them and check a
 * QPointer to `owner` first, so everything passed in must live at least as long as `owner`.
 */
#include "app/modules/reports/kit/widgets/report_filter_rows.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::reports_kit {

// The two group names limit the search to debtors and creditors, so other accounts are not offered
// as a party.
QWidget* partySearch(const QString& name, PickerBinding binding, std::function<void(const AccountModel&)> onPick) {
    auto* party = CustomerDropDownSearch(binding, std::move(onPick),
                                         {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    party->setObjectName(name);
    return party;
}

// Checks that the controller is built before finding it, so a panel opened earlier gets an empty
// list.
QList<UserModel> sessionUsers() {
    Registry& r = Registry::instance();
    return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
}

QWidget* titledUserSearch(const QString& title, const QString& name, PickerBinding binding,
                          std::function<void(const UserModel&)> onPick) {
    // The function itself is handed over, not its result, so the picker can ask for the users when
    // it needs them instead of keeping those of the moment the panel was built.
    auto* user = UserDropDownSearch(sessionUsers, binding, std::move(onPick));
    user->setObjectName(name);
    return new FormChildWithTitle(title, user);
}

// A chosen user with no id writes an empty text, the same as no user filter.
void addAddedByRow(QVBoxLayout* column, QObject* owner, PickerBinding binding, TextController* userId) {
    QPointer<QObject> o(owner);
    column->addWidget(titledUserSearch(QStringLiteral("Added By"), QStringLiteral("filterAddedBy"), binding,
                                       [o, userId](const UserModel& u) {
                                           if (o) userId->setText(u.id.value_or(QString()));
                                       }));
}

// `options` is read only during the call, so a temporary will do. `from` and `to` are read at once
// and must not be null.
void addPeriodRows(QVBoxLayout* column, QObject* owner, TextController* from, TextController* to,
                   const PeriodRowsOptions& options) {
    QPointer<QObject> o(owner);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(new CustomText(QStringLiteral("Date:"), options.title));
    // The first text is taken from the dates already set, so a panel opened again shows the
    // current period before anything changes.
    auto* range =
        new CustomText(reportPeriodText(from->text.value(), to->text.value()), {.size = 13, .color = QColor(Qt::gray)});
    range->setObjectName(QStringLiteral("periodLine"));
    QPointer<CustomText> r(range);
    // Checks the label as well as the owner: the panel can close while the report lives on, and
    // the reverse.
    const auto showRange = [o, r, from, to] {
        if (o && r) r->setText(reportPeriodText(from->text.value(), to->text.value()));
    };
    // Both dates need a subscription, as either may change without the other, for example when it
    // is cleared.
    from->text.subscribe(range, showRange);
    to->text.subscribe(range, showRange);
    dateLine->addWidget(range, 1);
    column->addLayout(dateLine);
    if (options.gap > 0) column->addSpacing(options.gap);
    auto* picker =
        new DateFilterDropDown(QStringLiteral("Select Date"), [o, from, to](const QString& start, const QString& end) {
            if (!o) return;
            from->setText(start);
            to->setText(end);
        });
    if (!options.pickerName.isEmpty()) picker->setObjectName(options.pickerName);
    column->addWidget(picker);
}

// `locations` is shared by the picker and the chips, so the callback passed to the picker has
// nothing left to do.
void addLocationRows(QVBoxLayout* column, QObject* owner, RxList<MultiSelectItem>* locations) {
    QPointer<QObject> o(owner);
    auto* button = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [o, locations] {
                                             if (o) showMultiLocationFilter(locations, [](const QVariant&) {});
                                         },
                                     .title = QStringLiteral("Locations"),
                                     .icon = IconKind::location,
                                     .gap = 4});
    button->setObjectName(QStringLiteral("locationsButton"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"), button));
    column->addWidget(reportChips(locations, QStringLiteral("locationChips")));
}

}  // namespace kemora::reports_kit
