// The kinds of document template, in the order the gallery's kind bar shows them, and what each kind
// means for the gallery: its display name, the preference key its stored list lives under, the
// picker's title and the paper handed to a designer.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kemora {

enum class TemplateTypes {
    Invoice,
    JobSheet,
    Barcode,
    PurchaseVoucher,
    Voucher,
    InvoicePos,
    KOT,
    KotPos,
    JobSheetLabel
};

namespace template_types {

// The nine kinds in order; a kind's index is its position here.
QList<TemplateTypes> all();
std::optional<TemplateTypes> at(int index);
// The kind's own name ("Invoice", "JobSheet", … "JobSheetLabel"): the "type" of the template queries.
QString name(TemplateTypes type);
std::optional<TemplateTypes> fromName(const QString& name);
// "Invoice", "Job Sheet", … "Job Sheet Label".
QString shownName(TemplateTypes type);
// The preference key of the kind's stored list (one of UserstateController::templateListKeys()).
QString preferenceKey(TemplateTypes type);
QString pickerTitle(TemplateTypes type);
// "Roll80" for the receipt and ticket kinds, "A4" for the others.
QString paper(TemplateTypes type);

}  // namespace template_types
}  // namespace kemora
