#include "app/data/api/services/design_studio_service.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

namespace {

QCoro::Task<std::optional<QList<TemplateModel>>> designs(const char* isPrivate, QueryParams query) {
    ApiPath path("design-studio/template/designs");
    path.query("private", QString::fromLatin1(isPrivate));
    path = withSessionLocation(path);
    path.query(query);
    const ApiAnswer answer = co_await ApiReq::get(path);
    const std::optional<QJsonValue> data = recordData(answer, Condition::answered, FailText::none(), DataShape::array);
    if (!data) co_return std::nullopt;
    co_return template_model::templateModelsFromServerJson(data->toArray());
}

}  // namespace

QCoro::Task<std::optional<QList<TemplateModel>>> DesignStudioServices::getOwnTemplate(QueryParams query) {
    co_return co_await designs("1", query);
}

QCoro::Task<std::optional<QList<TemplateModel>>> DesignStudioServices::getAllTemplate(QueryParams query) {
    co_return co_await designs("0", query);
}

QCoro::Task<bool> DesignStudioServices::addTemplate(QString json, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post("design-studio/template/create", json.toUtf8());
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::saveTemplate(QString json, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::patch("design-studio/template/update", json.toUtf8());
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::deleteTemplate(QString templateId, QString templateType, FailText fail) {
    if (templateId.isEmpty()) co_return false;
    const QString body =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"type", templateType}}).toJson(QJsonDocument::Compact));
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("design-studio/template").segment(templateId), body.toUtf8());
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::applyDefault(QString json, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post("design-studio/template/default", json.toUtf8());
    co_return flagSuccess(answer, fail);
}

}  // namespace kemora
