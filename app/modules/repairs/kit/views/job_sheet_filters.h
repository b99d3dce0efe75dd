// The fields the job sheet list's filter and the repair report's filter both have: the job sheet
// number, the customer, a date range and the status.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace kemora {
class QueryParams;
class TextController;
}  // namespace kemora

namespace kemora::repairs_kit {

// "JobSheet No" over its search field ("filterJobSheetNo").
QWidget* jobSheetNoFilter(TextController* number);
// "Customer" over its picker ("filterCustomer", debtors and creditors): the name goes into `name`,
// the chosen account's id into `id` while `form` lives.
QWidget* customerFilter(TextController* name, TextController* id, QPointer<QObject> form);
// A date range ("<pickerName>") under `caption`, which reads `title` followed by "(<from> to <to>)"
// once both days are set, and `title` alone while one is missing. A range chosen while `form` lives
// goes into `from` and `to`.
void dateRangeFilter(QVBoxLayout* column, QLabel* caption, const QString& title, TextController* from,
                     TextController* to, const QString& pickerName, QPointer<QObject> form);
// "Device" ("filterDevice") and "Model" ("filterModel"): the chosen device's id goes into `deviceId`,
// the chosen model's into `modelId`; the model searches carry what `modelQuery` gives at each search.
void deviceFilters(QVBoxLayout* column, TextController* deviceName, TextController* deviceId, TextController* modelName,
                   TextController* modelId, std::function<QueryParams()> modelQuery, QPointer<QObject> form);
// "Servicer" (service staff), "Added By" (every user) and "Advisor" (service advisors) over the users
// the session loaded ("filterServicer", "filterAddedBy", "filterAdvisor"); each chosen user's id goes
// into the matching id controller.
struct StaffFilterFields {
    TextController *servicerName, *servicerId, *addedByName, *addedById, *advisorName, *advisorId;
};
void staffFilters(QVBoxLayout* column, StaffFilterFields fields, QPointer<QObject> form);
// "Status" over the list of the repair statuses the session loaded ("filterStatus"), showing `status`.
QWidget* statusFilter(TextController* status, QPointer<QObject> form);

}  // namespace kemora::repairs_kit
