// Document templates: the business's own, the shared gallery, and their writes.
#pragma once

#include "app/data/api/api_path.h"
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
    // `json` is the template record, its node tree already encoded as JSON text.
    static QCoro::Task<bool> addTemplate(QString json);
    static QCoro::Task<bool> saveTemplate(QString json);
    static QCoro::Task<bool> deleteTemplate(QString templateId, QString templateType);
    // `json` is {"_id": template id}.
    static QCoro::Task<bool> applyDefault(QString json);
};

}  // namespace kemora
