#include "app/modules/repairs/kit/views/job_sheet_filters.h"

#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

QWidget* jobSheetNoFilter(TextController* number) {
    auto* field = new CustomInputFormField({.controller = number, .hintText = QStringLiteral("Search (No)"), .required = false});
    field->setObjectName(QStringLiteral("filterJobSheetNo"));
    return new FormChildWithTitle(QStringLiteral("JobSheet No"), field);
}

QWidget* customerFilter(TextController* name, TextController* id, QPointer<QObject> form) {
    auto* customer = CustomerDropDownSearch({.controller = name},
                                            [form, id](const AccountModel& account) {
                                                if (form) id->setText(account.id.value_or(QString()));
                                            },
                                            {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("filterCustomer"));
    return new FormChildWithTitle(QStringLiteral("Customer"), customer);
}

void dateRangeFilter(QVBoxLayout* column, QLabel* caption, const QString& title, TextController* from, TextController* to,
                     const QString& pickerName, QPointer<QObject> form) {
    const auto show = [caption, from, to, title] {
        const QString a = from->text.value(), b = to->text.value();
        caption->setText(title + (a.isEmpty() || b.isEmpty() ? QString()
                                                             : QStringLiteral("(") + a + QStringLiteral(" to ") + b + QLatin1Char(')')));
    };
    show();
    column->addWidget(caption);
    auto* picker = new DateFilterDropDown(QStringLiteral("Select Date"), [form, from, to, show](const QString& start, const QString& end) {
        if (!form) return;
        from->setText(start);
        to->setText(end);
        show();
    });
    picker->setObjectName(pickerName);
    column->addWidget(picker);
}

QWidget* statusFilter(TextController* status, QPointer<QObject> form) {
    QStringList statuses;
    if (auto* master = Registry::instance().findIfRegistered<RepairStatusController>())
        for (const RepairStatusModel& st : master->repairStatusList.value()) statuses << st.name.value_or(QStringLiteral("N/A"));
    DropDownOptions options;
    if (!status->text.value().isEmpty()) options.initialvalue = status->text.value();
    auto* list = new CustomDropDownList(QStringLiteral("Select Status"), dropDownItems(statuses),
                                        [form, status](const QString& value, FocusNode*) {
                                            if (form) status->setText(value);
                                        },
                                        options);
    list->setObjectName(QStringLiteral("filterStatus"));
    return new FormChildWithTitle(QStringLiteral("Status"), list);
}

}  // namespace kemora::repairs_kit
