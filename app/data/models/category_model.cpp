#include "app/data/models/category_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::category_model {

namespace {
const FieldList<CategoryModel>& categoryFields() {
    using M = CategoryModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("uId", &M::uId),
        field("business", &M::business),
        field("name", &M::name),
        field("description", &M::description),
        field("image", &M::image),
        field("parentCategory", &M::parentCategory),
        field("isChild", &M::isChild),
        field("isDigitalMenu", &M::isDigitalMenu),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(CategoryModel, categoryFields)

QList<CategoryModel> categoryModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CategoryModel>(text, context);
}

QByteArray categoryModelToJson(const CategoryModel& category) {
    return recordToJsonText(category);
}

QString categorySaveError(const CategoryModel& category) {
    if (category.isChild.value_or(false)) {
        const bool parentHasId =
            category.parentCategory && category.parentCategory->id && !category.parentCategory->id->isEmpty();
        if (!parentHasId) return QStringLiteral("Please choose a parent category since child mode is enabled");
    }
    return {};
}

}  // namespace kemora::category_model
