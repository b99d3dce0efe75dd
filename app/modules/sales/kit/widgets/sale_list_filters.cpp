/*
 * Builds the filter fields that the sale lists' panels have in common. What is typed or picked
 * goes into text controllers that the caller passes in, and nothing here starts a search. The
 * callbacks keep plain pointers to those controllers and so test the owner before they touch them.
 * addSaleListFilters stacks status, customer and dates, using customerFilter for the middle one.
 */
#include "app/modules/sales/kit/widgets/sale_list_filters.h"

#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QVBoxLayout>

namespace kemora::sales_kit {

void addInvoiceNoFilter(QVBoxLayout* column, TextController* search) {
    auto* field =
        new CustomInputFormField({.controller = search, .hintText = QStringLiteral("Search (No)"), .required = false});
    field->setObjectName(QStringLiteral("filterInvoiceNo"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Invoice No"), field));
    column->addWidget(dividerLine());
}

// `input` holds the text of the picker and `chosen` the id of the picked account. Only a pick sets
// `chosen` here, and an account without an id empties it.
QWidget* customerFilter(QPointer<QObject> owner, TextController* input, FocusNode* focus, TextController* chosen) {
    auto* customer = CustomerDropDownSearch({.controller = input, .focusNode = focus},
                                            [owner, chosen](const AccountModel& account) {
                                                if (owner) chosen->setText(account.id.value_or(QString()));
                                            },
                                            {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("filterCustomer"));
    return new FormChildWithTitle(QStringLiteral("Customer"), customer);
}

// `f` is needed only during the call: the callbacks copy the pointers they use. `statuses` is read
// at once, so it must be set although it starts as null.
void addSaleListFilters(QVBoxLayout* column, const SaleListFilters& f) {
    const QPointer<QObject> owner = f.owner;
    DropDownOptions statusOptions;
    if (f.statusShown) statusOptions.initialvalue = *f.statusShown;
    TextController* statusField = f.status;
    auto* status = new CustomDropDownList(
        QStringLiteral("Select Status"), dropDownItems(*f.statuses),
        [owner, statusField](const QString& value, FocusNode*) {
            if (owner) statusField->setText(value);
        },
        statusOptions);
    status->setObjectName(QStringLiteral("filterStatus"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Status"), status));
    column->addWidget(dividerLine());
    column->addWidget(customerFilter(owner, f.customerInput, f.customerFocus, f.customer));
    column->addWidget(dividerLine());
    auto* dateLine = new CustomText(QString(), {.size = 13, .weight = 500});
    dateLine->setObjectName(QStringLiteral("filterDateLine"));
    TextController* fromField = f.from;
    TextController* toField = f.to;
    // Shows a range only when both ends are filled; with one of them empty the line is just
    // "Date:". The texts are shown as the controllers hold them.
    auto showRange = [owner, fromField, toField, dateLine] {
        if (!owner) return;
        const QString from = fromField->text(), to = toField->text();
        dateLine->setText(from.isEmpty() || to.isEmpty()
                              ? QStringLiteral("Date:")
                              : QStringLiteral("Date: (") + from + QStringLiteral(" to ") + to + QLatin1Char(')'));
    };
    // Run once now, so a panel opened again shows the range its controllers still hold.
    showRange();
    column->addWidget(dateLine);
    auto* range = new DateFilterDropDown(QStringLiteral("Select Date"), [owner, fromField, toField, showRange](
                                                                            const QString& start, const QString& end) {
        // Both ends are stored before the line is redrawn, because showRange reads them back from
        // the controllers.
        if (!owner) return;
        fromField->setText(start);
        toField->setText(end);
        showRange();
    });
    range->setObjectName(QStringLiteral("filterDate"));
    column->addWidget(range);
}

}  // namespace kemora::sales_kit
