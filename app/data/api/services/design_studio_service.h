// Document templates: the business's own, the shared gallery, and their writes.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/api/services/fail_text.h"
#include "app/data/models/template_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class DesignStudioServices {
public:
    DesignStudioServices() = delete;

    // The business's own templates / the shared gallery at the session's location; `query` holds
    // the caller's "type" and "version". Each node tree arrives as JSON text and is decoded.
    static QCoro::Task<std::optional<QList<TemplateModel>>> getOwnTemplate(QueryParams query);
    static QCoro::Task<std::optional<QList<TemplateModel>>> getAllTemplate(QueryParams query);
    // A design from the designer of `generation`, sent as that designer's save body
    // (template_model::templateSaveBody: the node tree of its generation encoded as JSON text).
    // `fail` is the screen's own text for a failure the server does not explain (a refusal shows
    // its reason).
    static QCoro::Task<bool> addTemplate(const TemplateModel& design, template_model::DesignerGeneration generation,
                                         FailText fail = {});
    static QCoro::Task<bool> saveTemplate(const TemplateModel& design, template_model::DesignerGeneration generation,
                                          FailText fail = {});
    // A gallery template taken among the business's own: the create route, with the import body
    // (template_model::templateImportBody: its own keys in a fixed order).
    static QCoro::Task<bool> importTemplate(const TemplateModel& offered, FailText fail = {});
    static QCoro::Task<bool> deleteTemplate(QString templateId, QString templateType, FailText fail = {});
    // Sent as {"_id": templateId}.
    static QCoro::Task<bool> applyDefault(const QString& templateId, FailText fail = {});
};

}  // namespace kemora
