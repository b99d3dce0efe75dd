// Thermal receipts and kitchen tickets of second-generation templates: each node of "widgetLinesV2"
// to its ESC/POS bytes (docs/escpos.md, "Receipts"). Nodes keep their print style in keys of their
// own ("isBold", "posTextUnderLine", "posTextReverse", "posTextTurn90", "textAlign",
// "posTextHeight", "posTextWidth", "textFont").
#pragma once

#include "app/data/models/template_model.h"
#include "app/templates/pos_receipt_common.h"

namespace kemora::templates::second_generation::pos_template_helper {

using templates::pos_receipt::ReceiptContext;
using templates::template_values::TemplateDocument;
using templates::template_values::TemplateSession;

// The print style of a node: style keys from `styleNode`, alignment from `alignNode`.
escpos::PosStyles getPosStyles(const TemplateWidgetModelV2& styleNode, const TemplateWidgetModelV2& alignNode);

escpos::PosColumn getPosColumnData(const TemplateWidgetModelV2& column, const QString& type,
                                   const TemplateDocument& document, const TemplateSession& session);
escpos::PosColumn getTableHeaderData(const TemplateWidgetModelV2& column, const TemplateWidgetModelV2& headerStyle);
escpos::PosColumn getTableProductData(const TemplateWidgetModelV2& column, const sale_model::SaleModel& sale,
                                      qsizetype index, const TemplateWidgetModelV2& itemStyle,
                                      bool isProductNameOnly = false);
escpos::PosColumn getTableKotItemData(const TemplateWidgetModelV2& column, const order_model::KotModel& ticket,
                                      qsizetype index, const TemplateWidgetModelV2& itemStyle,
                                      bool isProductNameOnly = false);
// The values of a "rowV2" node joined by its separator ("titleArabic").
QString getRowV2Values(const TemplateWidgetModelV2& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session);

escpos::EscPosResult generatePosTemplateData(const TemplateWidgetModelV2& node, const TemplateDocument& document,
                                             const QString& type, escpos::EscPosGenerator& generator,
                                             ReceiptContext& context);

// The whole job of a second-generation template: ESC @, every node of "widgetLinesV2", the cut.
escpos::EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                                       ReceiptContext& context);

}  // namespace kemora::templates::second_generation::pos_template_helper
