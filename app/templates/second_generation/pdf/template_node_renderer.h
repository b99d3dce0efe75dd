// The node renderer of second-generation templates: one node (`TemplateWidgetModelV2`) and the page it is
// drawn on in, one element of the layout layer out. It shares the first generation's pieces (page rules,
// fallbacks, codes, boxes, the table-builder registry: template_nodes.h) and adds stacks, positioned
// children, opacity, rotation, images from the template's cache and the GST summary block.
#pragma once

#include "app/templates/first_generation/template_nodes.h"

namespace kemora::templates::second_generation {

// The page context of a second-generation node: the first generation's (session, type, document, page,
// print type) and the template's cached pictures.
struct PdfContext : templates::first_generation::NodeContext {
    const QList<ExternalImage>* cachedImages = nullptr;
};

namespace template_pdf_helper {

pdf::ElementPtr getWidgetFromJson(const TemplateWidgetModelV2& node, const PdfContext& context);
// The "flexible" node of invoices and purchase vouchers (page rules of its own).
pdf::ElementPtr getFlexChild(const TemplateWidgetModelV2& node, const PdfContext& context);
// The GST per rate of an invoice: "SGST @9.0%" and "CGST @9.0%" rows for "LGST", "IGST @18.0%" for "IGST".
pdf::ElementPtr getGstSummary(const TemplateWidgetModelV2& node, const sale_model::TaxData& taxData,
                              const PdfContext& context);
// A picture node: the business logo, or a web picture from the cache; an empty box of the node's size
// when there is none or it cannot be read.
pdf::ElementPtr getPdfImageWidget(const TemplateWidgetModelV2& node, const PdfContext& context);
// Box and stack alignment names ("TopLeft", …, "Custom" with x and y); any other name the centre.
pdf::Alignment getAlignment(const QString& name, double customX, double customY);

}  // namespace template_pdf_helper

}  // namespace kemora::templates::second_generation
