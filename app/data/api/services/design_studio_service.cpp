#include "app/data/api/services/design_studio_service.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<bool> DesignStudioServices::addTemplate(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("design-studio/template/create", json);
    co_return flagSuccess(answer);
}

QCoro::Task<bool> DesignStudioServices::saveTemplate(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("design-studio/template/update", json);
    co_return flagSuccess(answer);
}

QCoro::Task<bool> DesignStudioServices::deleteTemplate(QString templateId, QString templateType) {
    if (templateId.isEmpty()) co_return false;
    const QString body =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"type", templateType}}).toJson(QJsonDocument::Compact));
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("design-studio/template").segment(templateId), body);
    co_return flagSuccess(answer);
}

QCoro::Task<bool> DesignStudioServices::applyDefault(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("design-studio/template/default", json);
    co_return flagSuccess(answer);
}

}  // namespace kemora
