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
    // `json` is the template record, its node tree already encoded as JSON text. `fail` is the
    // screen's own text for a failure the server does not explain (a refusal shows its reason).
    static QCoro::Task<bool> addTemplate(QString json, FailText fail = {});
    static QCoro::Task<bool> saveTemplate(QString json, FailText fail = {});
    static QCoro::Task<bool> deleteTemplate(QString templateId, QString templateType, FailText fail = {});
    // `json` is {"_id": template id}.
    static QCoro::Task<bool> applyDefault(QString json, FailText fail = {});
};

}  // namespace kemora
