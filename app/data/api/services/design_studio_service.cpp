/*
 * Reads and writes document templates over the "design-studio/template" routes. Both reads go
 * through one helper and differ only in the "private" flag. The writes build a JSON body, await
 * the request and reduce the answer to a flag with flagSuccess, which also gets the caller's
 * failure text. Creating and importing share a route but not a body.
 */
#include "app/data/api/services/design_studio_service.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

namespace {

QCoro::Task<std::optional<QList<TemplateModel>>> designs(const char* isPrivate, QueryParams query) {
    ApiPath path("design-studio/template/designs");
    // `isPrivate` is the query text itself: "1" for the business's own templates, "0" for the
    // gallery.
    path.query("private", QString::fromLatin1(isPrivate));
    path = withSessionLocation(path);
    path.query(query);
    const ApiAnswer answer = co_await ApiReq::get(path);
    // Nothing comes back unless the data is an array. An empty array still gives an empty list, so
    // a caller can tell no templates from a failed read.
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

// `fail` is used only after the request has been awaited, so it is taken by value; `design` is
// read while the body is built, before the wait.
QCoro::Task<bool> DesignStudioServices::addTemplate(const TemplateModel& design,
                                                    template_model::DesignerGeneration generation, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post(
        "design-studio/template/create", services::jsonBody(template_model::templateSaveBody(design, generation)));
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::saveTemplate(const TemplateModel& design,
                                                     template_model::DesignerGeneration generation, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::patch(
        "design-studio/template/update", services::jsonBody(template_model::templateSaveBody(design, generation)));
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::importTemplate(const TemplateModel& offered, FailText fail) {
    const ApiAnswer answer =
        co_await ApiReq::post("design-studio/template/create", template_model::templateImportBody(offered));
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::deleteTemplate(QString templateId, QString templateType, FailText fail) {
    // Without an id nothing is sent, and the caller gets false with no message shown.
    if (templateId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("design-studio/template").segment(templateId),
                                                  services::jsonBody(QJsonObject{{"type", templateType}}));
    co_return flagSuccess(answer, fail);
}

QCoro::Task<bool> DesignStudioServices::applyDefault(const QString& templateId, FailText fail) {
    const ApiAnswer answer = co_await ApiReq::post("design-studio/template/default", services::idBody(templateId));
    co_return flagSuccess(answer, fail);
}

}  // namespace kemora
