// The fields the job sheet list's filter and the repair report's filter both have: the job sheet
// number, the customer, a date range and the status.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace kemora {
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
void dateRangeFilter(QVBoxLayout* column, QLabel* caption, const QString& title, TextController* from, TextController* to,
                     const QString& pickerName, QPointer<QObject> form);
// "Status" over the list of the repair statuses the session loaded ("filterStatus"), showing `status`.
QWidget* statusFilter(TextController* status, QPointer<QObject> form);

}  // namespace kemora::repairs_kit
