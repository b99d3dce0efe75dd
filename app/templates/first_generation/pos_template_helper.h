// Thermal receipts and kitchen tickets of first-generation templates: each node of "widgetLines" to
// its ESC/POS bytes (docs/escpos.md, "Receipts"). A node's style lives in the general node keys:
// bold in "fullWidth", white on black in "leftBorder", rotated in "rightBorder", underline in
// "bottomBorder", size words in "textHeight"/"textWidth", the font word in "yAlignment" and the
// alignment word in "color".
#pragma once

#include "app/data/models/template_model.h"
#include "app/templates/pos_receipt_common.h"

namespace kemora::templates::first_generation::pos_template_helper {

using templates::pos_receipt::ReceiptContext;
using templates::template_values::TemplateDocument;

// The text style of a node whose style keys are read from `styleNode` and its alignment from
// `alignNode` (the same node, except in tables: the style node and the column).
escpos::PosStyles getPosStyles(const TemplateWidgetModel& styleNode, const TemplateWidgetModel& alignNode);

// A column of a "row": the filled value followed by the title.
escpos::PosColumn getPosColumnData(const TemplateWidgetModel& child, const QString& type,
                                   const TemplateDocument& document,
                                   const templates::template_values::TemplateSession& session);
escpos::PosColumn getTableHeaderData(const TemplateWidgetModel& child, const TemplateWidgetModel& headerStyle);
escpos::PosColumn getTableProductData(const TemplateWidgetModel& child, const sale_model::SaleModel& sale,
                                      qsizetype index, const TemplateWidgetModel& itemStyle,
                                      bool isProductNameOnly = false);
escpos::PosColumn getTableKotItemData(const TemplateWidgetModel& child, const order_model::KotModel& ticket,
                                      qsizetype index, const TemplateWidgetModel& itemStyle,
                                      bool isProductNameOnly = false);
// The filled values of a "rowV2" node joined by its "title2".
QString getRowV2Values(const TemplateWidgetModel& node, const QString& type, const TemplateDocument& document,
                       const templates::template_values::TemplateSession& session);

// The bytes of one node, or the failure that ends the job.
escpos::EscPosResult generatePosTemplateData(const TemplateWidgetModel& node, const TemplateDocument& document,
                                             const QString& type, escpos::EscPosGenerator& generator,
                                             ReceiptContext& context);

// The whole job of a first-generation template: ESC @, every node of "widgetLines", the cut.
escpos::EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                                       ReceiptContext& context);

// Messages of the failures of this generation's nodes.
QString textWithoutContentMessage();
QString ruleWithoutCharacterMessage();

}  // namespace kemora::templates::first_generation::pos_template_helper
