#include "app/data/api/services/category_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<CategoryModel>>> CategoryServices::getCategory() {
    ApiAnswer answer = co_await ApiReq::getRecords("category");
    co_return co_await services::listFromDataInBackground<CategoryModel>(std::move(answer));
}

QCoro::Task<std::optional<CategoryModel>> CategoryServices::getCategoryDetails(QString categoryId) {
    if (categoryId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("category").segment(categoryId));
    co_return modelFromData<CategoryModel>(answer);
}

QCoro::Task<bool> CategoryServices::postNewCategory(const CategoryModel& category) {
    const ApiAnswer answer = co_await ApiReq::post("category", categoryModelToJson(category));
    co_return flagAnswer(answer, FailText::always("Category Creating Failed"));
}

QCoro::Task<bool> CategoryServices::updateCategory(const CategoryModel& category) {
    const ApiAnswer answer = co_await ApiReq::patch("category", categoryModelToJson(category));
    co_return flagAnswer(answer, FailText::always("Category Update Failed"));
}

QCoro::Task<bool> CategoryServices::deleteCategory(const QString& categoryId) {
    const ApiAnswer answer = co_await ApiReq::del("category", idBody(categoryId));
    co_return flagAnswer(answer, FailText::always("Category Deletef Failed"));
}

QCoro::Task<std::optional<MediaModel>> CategoryServices::categoryImageUpload(const QString& filePath) {
    const ApiAnswer answer = co_await services::uploadFile(filePath, QStringLiteral("product_category"));
    co_return modelFromData<MediaModel>(answer, FailText::always("Update Failed"), Condition::successTrue);
}

QCoro::Task<bool> CategoryServices::importCategory(QString filePath) {
    const ApiAnswer answer = co_await ApiReq::postFormData("category/import", "theCsv", filePath, QString());
    // Without an answer the REST client has spoken; only a refusal by "success" earns the text.
    if (!answer) co_return false;
    co_return flagNotRefused(answer, FailText::always("Category Import Failed"));
}

}  // namespace kemora
