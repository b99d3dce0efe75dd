// What the page builders of one first-generation document share (internal to the engine).
#pragma once

#include "app/helpers/template_helper/template_nodes.h"

namespace kemora {

namespace TemplateHelper {

// What the page builders of one document share; they run when the document is built.
struct DocumentState {
    DocumentState(TemplateModel t, TemplateData d, TemplateResources r, QString type, QString printType)
        : templ(std::move(t)), data(std::move(d)), render(std::move(r)), type(std::move(type)),
          printType(std::move(printType)) {}
    TemplateModel templ;
    TemplateData data;
    RenderSession render;
    QString type;
    QString printType;

    template_values::TemplateDocument document() const {
        return std::visit(
            [](const auto& held) -> template_values::TemplateDocument {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::monostate> ||
                              std::is_same_v<T, QList<barcode_item_model::BarcodeItemModel>>)
                    return std::monostate{};
                else
                    return &held;
            },
            data);
    }

    NodeContext context(const PagePosition& page) {
        return NodeContext{&render, type, document(), page, printType};
    }

    std::unique_ptr<pdf::Column> nodes(const NodeContext& c) const {
        auto column = pdf::make<pdf::Column>();
        for (const TemplateWidgetModel& node : templ.widgetLines) column->add(getWidgetFromJson(node, c));
        return column;
    }
};

// Writes the document (on a worker) and hands back its bytes or "Nothing to print", with the warnings.
QCoro::Task<DocumentResult> finishDocument(pdf::Document document, std::shared_ptr<DocumentState> state);
DocumentResult failedDocument(const QString& message);

}  // namespace TemplateHelper

}  // namespace kemora
