// The placeholder vocabularies of the document templates: what the designers' value pickers offer
// for each kind of document and table column, and the printable copies of sales documents and
// delivery challans. Fixed data, built once at first use.
#pragma once

#include <QList>
#include <QString>

namespace kemora {

struct TemplateValueModel {
    QString value;        // the placeholder as the engines look for it, e.g. "$invoiceNumber"
    QString title;        // the label shown and searched in the pickers
    QString description;  // the second line (dots, a hint, or empty)
};

struct PrintTypeModel {
    QString name;       // short name beside the copy's check box
    QString printType;  // the caption printed by "$printType"
};

const QList<TemplateValueModel>& invoiceValueList();
const QList<TemplateValueModel>& jobsheetValueList();
const QList<TemplateValueModel>& purchaseValueList();
const QList<TemplateValueModel>& kotValueList();
const QList<TemplateValueModel>& barcodeValueList();
const QList<TemplateValueModel>& voucherValueList();
const QList<TemplateValueModel>& tableValueList();
const QList<TemplateValueModel>& voucherTableValueList();
const QList<TemplateValueModel>& kotTableList();
const QList<PrintTypeModel>& printTypeList();
const QList<PrintTypeModel>& challanTypes();

// Which designer offers the lists.
enum class TemplateDesigner { designStudio, invoiceStudio };
// The document placeholders a value picker offers for a template of `type` ("Invoice", "KOT", ...).
const QList<TemplateValueModel>& documentValueList(const QString& type, TemplateDesigner designer);
// The columns a table-column picker offers for a template of `type`.
const QList<TemplateValueModel>& tableColumnList(const QString& type, TemplateDesigner designer);
// The entries whose title, in lower case, contains `typed` in lower case; nothing for empty text.
QList<TemplateValueModel> filterValueList(const QList<TemplateValueModel>& list, const QString& typed);

}  // namespace kemora
