// The receipt bytes that printing sends to a thermal printer: a sale receipt ("InvoicePos") or a
// kitchen ticket ("KotPos") from its template, each template built by the builder of its generation
// (version 2 or more from "widgetLinesV2", else from "widgetLines").
#pragma once

#include "app/data/models/template_model.h"
#include "app/templates/pos_receipt_common.h"

namespace kemora::templates::invoice_pos_helper {

// The job's bytes, or a message and no bytes: a template of another type, a document of the other
// kind and every failure of the nodes all come back with an error, never as an empty success.
escpos::EscPosResult getInvoicePosTemplate(const TemplateModel& receiptTemplate,
                                           const templates::template_values::TemplateDocument& document,
                                           templates::pos_receipt::ReceiptContext& context);

// The same for the session's default receipt template of a kind ("InvoicePos" or "KotPos"); without
// one nothing is built and the message says what to set up.
escpos::EscPosResult getDefaultPosTemplateBytes(const TemplateModel* defaultTemplate, const QString& kind,
                                                const templates::template_values::TemplateDocument& document,
                                                templates::pos_receipt::ReceiptContext& context);

QString notReceiptTemplateMessage();
QString noDefaultTemplateMessage(const QString& kind);

}  // namespace kemora::templates::invoice_pos_helper
