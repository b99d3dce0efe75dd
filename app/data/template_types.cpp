/*
 * Answers every question about a template kind from one constant table. Calls that start from an
 * enum value use it directly as a row number, at() checks a plain index first, and fromName()
 * searches the names. The order of the rows is therefore part of the logic, and all() hands out
 * the same order.
 */
#include "app/data/template_types.h"

namespace kemora::template_types {

namespace {

// The texts are read with fromLatin1, so a character outside Latin-1 would come out garbled.
struct KindRow {
    TemplateTypes type;
    const char* name;
    const char* shown;
    const char* key;
    const char* title;
    const char* paper;
};

// clang-format off
constexpr KindRow kKinds[] = {
    {TemplateTypes::Invoice,         "Invoice",         "Invoice",          "invoiceTemplateList",        "Select Bill",            "A4"},
    {TemplateTypes::JobSheet,        "JobSheet",        "Job Sheet",        "jobsheetTemplateList",       "Select Job Sheet",       "A4"},
    {TemplateTypes::Barcode,         "Barcode",         "Barcode",          "barcodeTemplateList",        "Select Product",         "A4"},
    {TemplateTypes::PurchaseVoucher, "PurchaseVoucher", "Purchase Voucher", "purchaseTemplateList",       "Select Payment Voucher", "A4"},
    {TemplateTypes::Voucher,         "Voucher",         "Voucher Template", "paymentVoucherTemplateList", "Select  Voucher",        "A4"},
    {TemplateTypes::InvoicePos,      "InvoicePos",      "Invoice POS",      "invoicePOSTemplateList",     "Select Bill",            "Roll80"},
    {TemplateTypes::KOT,             "KOT",             "KOT Template",     "kotTemplateList",            "Select KOT",             "Roll80"},
    {TemplateTypes::KotPos,          "KotPos",          "KOT POS",          "kotPOSTemplateList",         "Select KOT",             "Roll80"},
    {TemplateTypes::JobSheetLabel,   "JobSheetLabel",   "Job Sheet Label",  "jobsheetLabelTemplateList",  "Select Job Sheet",       "A4"},
};
// clang-format on

const KindRow& kindRow(TemplateTypes type) {
    // No range check: each row must sit at its enumerator's position, as InvoicePos, value 5,
    // reads the sixth row. A kind added to the enum without its row would shift later answers or
    // read past the table.
    return kKinds[static_cast<int>(type)];
}

}  // namespace

QList<TemplateTypes> all() {
    QList<TemplateTypes> out;
    for (const KindRow& row : kKinds) out.append(row.type);
    return out;
}

std::optional<TemplateTypes> at(int index) {
    // With nine rows, 0 to 8 are accepted; -1 and 9 give nothing.
    if (index < 0 || index >= static_cast<int>(std::size(kKinds))) return std::nullopt;
    return kKinds[index].type;
}

QString name(TemplateTypes type) {
    return QString::fromLatin1(kindRow(type).name);
}

std::optional<TemplateTypes> fromName(const QString& name) {
    // Compares the kind's own name exactly, not the shown one: "JobSheet" is found, "Job Sheet"
    // and "jobsheet" are not.
    for (const KindRow& row : kKinds)
        if (name == QLatin1String(row.name)) return row.type;
    return std::nullopt;
}

QString shownName(TemplateTypes type) {
    return QString::fromLatin1(kindRow(type).shown);
}
QString preferenceKey(TemplateTypes type) {
    return QString::fromLatin1(kindRow(type).key);
}
QString pickerTitle(TemplateTypes type) {
    return QString::fromLatin1(kindRow(type).title);
}
QString paper(TemplateTypes type) {
    return QString::fromLatin1(kindRow(type).paper);
}

}  // namespace kemora::template_types
