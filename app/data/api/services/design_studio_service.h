// Document templates: the business's own, the shared gallery, and their writes.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora {

class DesignStudioServices {
public:
    DesignStudioServices() = delete;

    // `json` is the template record, its node tree already encoded as JSON text.
    static QCoro::Task<bool> addTemplate(QString json);
    static QCoro::Task<bool> saveTemplate(QString json);
    static QCoro::Task<bool> deleteTemplate(QString templateId, QString templateType);
    // `json` is {"_id": template id}.
    static QCoro::Task<bool> applyDefault(QString json);
};

}  // namespace kemora
