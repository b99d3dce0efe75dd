/*
 * Chooses the builder for a thermal receipt and refuses work that cannot print. The template's
 * type is checked first, then that the document is of the matching kind, and only then does the
 * template's generation decide which builder gets the job. The default-template entry adds a null
 * check and goes through the same path.
 */
#include "app/templates/invoice_pos_helper.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/templates/first_generation/pos_template_helper.h"
#include "app/templates/second_generation/pos_template_helper_v2.h"

namespace kemora::templates::invoice_pos_helper {

using escpos::EscPosResult;
using templates::template_values::documentAs;

EscPosResult getInvoicePosTemplate(const TemplateModel& receiptTemplate,
                                   const templates::template_values::TemplateDocument& document,
                                   templates::pos_receipt::ReceiptContext& context) {
    // A template without a type becomes the empty text here and is refused by the check below like
    // any other unknown type.
    const QString type = receiptTemplate.type.value_or(QString());
    // Another type would print nothing; say so rather than report an empty job as printed.
    if (type != templates::pos_receipt::kInvoicePos && type != templates::pos_receipt::kKotPos)
        return EscPosResult::failure(notReceiptTemplateMessage());
    // Checked before the generations part, so both builders start from a document of the right
    // kind and a mismatch gives the same message for either.
    const bool matches = type == templates::pos_receipt::kInvoicePos
                             ? documentAs<sale_model::SaleModel>(document) != nullptr
                             : documentAs<order_model::KotModel>(document) != nullptr;
    if (!matches) return EscPosResult::failure(templates::pos_receipt::documentMismatchMessage());
    if (template_model::isSecondGeneration(receiptTemplate))
        return templates::second_generation::pos_template_helper::getInvoicePosData(receiptTemplate, document, context);
    return first_generation::pos_template_helper::getInvoicePosData(receiptTemplate, document, context);
}

EscPosResult getDefaultPosTemplateBytes(const TemplateModel* defaultTemplate, const QString& kind,
                                        const templates::template_values::TemplateDocument& document,
                                        templates::pos_receipt::ReceiptContext& context) {
    // The pointer is dereferenced on the next line, so a missing default has to end here.
    if (!defaultTemplate) return EscPosResult::failure(noDefaultTemplateMessage(kind));
    return getInvoicePosTemplate(*defaultTemplate, document, context);
}

QString notReceiptTemplateMessage() {
    return QStringLiteral("Only POS receipt and kitchen ticket templates print on a thermal printer");
}

QString noDefaultTemplateMessage(const QString& kind) {
    // Any kind other than the kitchen ticket gets the receipt wording.
    return kind == templates::pos_receipt::kKotPos
               ? QStringLiteral("No default POS kitchen ticket template: choose one in the template gallery")
               : QStringLiteral("No default POS receipt template: choose one in the template gallery");
}

}  // namespace kemora::templates::invoice_pos_helper
