// A product category; a child category names its parent, which may have its own parent.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::category_model {

struct CategoryModel {
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    Box<CategoryModel> parentCategory;
    std::optional<bool> isChild;
    std::optional<bool> isDigitalMenu;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(CategoryModel);
};

QList<CategoryModel> categoryModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray categoryModelToJson(const CategoryModel& category);

// The category form's check before saving: empty when the category may be saved.
QString categorySaveError(const CategoryModel& category);

}  // namespace kemora::category_model

namespace kemora {
using category_model::CategoryModel;
using category_model::categoryModelsFromJson;
using category_model::categoryModelToJson;
}  // namespace kemora
