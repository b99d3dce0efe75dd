// The filters the sale lists' panels share, added to a panel's column in this order: the payment
// status ("filterStatus"), the customer ("filterCustomer"), then the line of the dates chosen
// ("filterDateLine") and the "Select Date" drop-down ("filterDate"), a divider after each but the last.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QObject;
class QVBoxLayout;
class QWidget;

namespace kemora {
class TextController;
class FocusNode;
}  // namespace kemora

namespace kemora::sales_kit {

// The fields belong to the list's controller; nothing is read or set once `owner` is gone.
struct SaleListFilters {
    QPointer<QObject> owner;
    const QStringList* statuses = nullptr;
    TextController* status = nullptr;
    // What the status drop-down shows at first; none: its hint. Each list says which status it shows.
    std::optional<QString> statusShown;
    TextController* customerInput = nullptr;
    FocusNode* customerFocus = nullptr;
    TextController* customer = nullptr;  // the chosen customer's id
    TextController* from = nullptr;
    TextController* to = nullptr;
};
void addSaleListFilters(QVBoxLayout* column, const SaleListFilters& filters);

// "Invoice No" over its search field ("filterInvoiceNo") typing into `search`, then a divider: the
// first filter of the sale lists' panels.
void addInvoiceNoFilter(QVBoxLayout* column, TextController* search);

// "Customer" over its picker ("filterCustomer", debtors and creditors) typing into `input`; the chosen
// customer's id goes into `chosen` while `owner` lives.
QWidget* customerFilter(QPointer<QObject> owner, TextController* input, FocusNode* focus, TextController* chosen);

}  // namespace kemora::sales_kit
