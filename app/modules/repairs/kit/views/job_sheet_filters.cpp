/*
 * Builds the filter fields that read and write their caller's TextControllers, holding no state of
 * their own. Pickers of customers, devices, models and users work with two controllers: the name
 * shown is handed to the picker itself, while the id is written by the callback that runs on a
 * choice. That callback first checks the `form` guard. Functions returning a QWidget leave its
 * placing to the caller; those given a column append to it, so the order of calls is the order on
 * screen. Users and statuses come from controllers looked up in the Registry, and an unregistered
 * one gives an empty list.
 */
#include "app/modules/repairs/kit/views/job_sheet_filters.h"

#include "app/data/api/api_path.h"
#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

QWidget* jobSheetNoFilter(TextController* number) {
    auto* field =
        new CustomInputFormField({.controller = number, .hintText = QStringLiteral("Search (No)"), .required = false});
    field->setObjectName(QStringLiteral("filterJobSheetNo"));
    return new FormChildWithTitle(QStringLiteral("JobSheet No"), field);
}

// An account without an id writes an empty text into `id`, so the id of an earlier choice doesn't
// stay behind a new name.
QWidget* customerFilter(TextController* name, TextController* id, QPointer<QObject> form) {
    auto* customer = CustomerDropDownSearch({.controller = name},
                                            [form, id](const AccountModel& account) {
                                                // `id` is a plain pointer, so it must live at least
                                                // as long as `form`; the guard turns null when the
                                                // form is destroyed, and a choice arriving after
                                                // that is dropped.
                                                if (form) id->setText(account.id.value_or(QString()));
                                            },
                                            {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("filterCustomer"));
    return new FormChildWithTitle(QStringLiteral("Customer"), customer);
}

// The caller makes the caption label and this function places it above the picker; the label has
// to exist as long as `form`, since each chosen range rewrites it.
void dateRangeFilter(QVBoxLayout* column, QLabel* caption, const QString& title, TextController* from,
                     TextController* to, const QString& pickerName, QPointer<QObject> form) {
    // No space is put between the title and the bracket: title "Date" with "A" and "B" reads
    // "Date(A to B)", so a title that wants a gap must end with one. With "A" and no end day it
    // reads "Date".
    const auto show = [caption, from, to, title] {
        const QString a = from->text.value(), b = to->text.value();
        caption->setText(title + (a.isEmpty() || b.isEmpty()
                                      ? QString()
                                      : QStringLiteral("(") + a + QStringLiteral(" to ") + b + QLatin1Char(')')));
    };
    // Run once before any choice, so a range already held by the controllers shows as soon as the
    // field is built.
    show();
    column->addWidget(caption);
    auto* picker = new DateFilterDropDown(QStringLiteral("Select Date"),
                                          [form, from, to, show](const QString& start, const QString& end) {
                                              // Leaves before show() too, which reads `from` and
                                              // `to`. Below, both days are written first and the
                                              // caption is redrawn after them, so it can't mix a
                                              // new start with an old end.
                                              if (!form) return;
                                              from->setText(start);
                                              to->setText(end);
                                              show();
                                          });
    picker->setObjectName(pickerName);
    column->addWidget(picker);
}

// Each picker writes only its own id. What ties the models offered to the rest of the filter is
// `modelQuery`, supplied by the caller as a function so that it can read the controllers' present
// texts.
void deviceFilters(QVBoxLayout* column, TextController* deviceName, TextController* deviceId, TextController* modelName,
                   TextController* modelId, std::function<QueryParams()> modelQuery, QPointer<QObject> form) {
    auto* device = DeviceDropDownSearch(
        {.controller = deviceName},
        [form, deviceId](const RepairDeviceModel& d) {
            if (form) deviceId->setText(d.id.value_or(QString()));
        },
        false);
    device->setObjectName(QStringLiteral("filterDevice"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Device"), device));
    auto* model = DeviceModelDropDownSearch(
        {.controller = modelName},
        [form, modelId](const RepairDeviceModelModel& m) {
            if (form) modelId->setText(m.id.value_or(QString()));
        },
        true, std::move(modelQuery));
    model->setObjectName(QStringLiteral("filterModel"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Model"), model));
}

void staffFilters(QVBoxLayout* column, StaffFilterFields fields, QPointer<QObject> form) {
    // Gives back a function, not a list: the users are read and filtered when the picker asks, so
    // those loaded after the form was built are found as well.
    const auto users = [](std::function<bool(const UserModel&)> keep) {
        return [keep] {
            QList<UserModel> out;
            if (auto* u = Registry::instance().findIfRegistered<UsersController>())
                for (const UserModel& user : u->users.value())
                    if (keep(user)) out << user;
            return out;
        };
    };
    const auto staff = [column, form](const QString& title, const char* name, ItemsOf<UserModel> items,
                                      TextController* shown, TextController* value) {
        auto* picker = UserDropDownSearch(items, {.controller = shown}, [form, value](const UserModel& u) {
            if (form) value->setText(u.id.value_or(QString()));
        });
        picker->setObjectName(QString::fromLatin1(name));
        column->addWidget(new FormChildWithTitle(title, picker));
    };
    // A missing flag counts as false. Of three users with the flag true, false and absent,
    // "Servicer" offers one, while "Added By" offers all three.
    staff(QStringLiteral("Servicer"), "filterServicer",
          users([](const UserModel& u) { return u.isServiceStaff.value_or(false); }), fields.servicerName,
          fields.servicerId);
    staff(QStringLiteral("Added By"), "filterAddedBy", users([](const UserModel&) { return true; }), fields.addedByName,
          fields.addedById);
    staff(QStringLiteral("Advisor"), "filterAdvisor",
          users([](const UserModel& u) { return u.isServiceAdvisor.value_or(false); }), fields.advisorName,
          fields.advisorId);
}

// The names are read once, while the field is built; statuses loaded afterwards show only in a
// newly built field. Unlike the pickers above, a choice writes the value itself to a single
// controller.
QWidget* statusFilter(TextController* status, QPointer<QObject> form) {
    QStringList statuses;
    if (auto* master = Registry::instance().findIfRegistered<RepairStatusController>())
        for (const RepairStatusModel& st : master->repairStatusList.value())
            statuses << st.name.value_or(QStringLiteral("N/A"));
    DropDownOptions options;
    // An empty text leaves the initial value unset, so the list starts without a selection instead
    // of looking for an empty entry.
    if (!status->text.value().isEmpty()) options.initialvalue = status->text.value();
    auto* list = new CustomDropDownList(
        QStringLiteral("Select Status"), dropDownItems(statuses),
        [form, status](const QString& value, FocusNode*) {
            if (form) status->setText(value);
        },
        options);
    list->setObjectName(QStringLiteral("filterStatus"));
    return new FormChildWithTitle(QStringLiteral("Status"), list);
}

}  // namespace kemora::repairs_kit
