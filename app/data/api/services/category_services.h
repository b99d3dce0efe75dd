// Product categories with their images and the category import.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/media_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class CategoryServices {
public:
    CategoryServices() = delete;

    static QCoro::Task<std::optional<QList<CategoryModel>>> getCategory();
    static QCoro::Task<std::optional<CategoryModel>> getCategoryDetails(QString categoryId);
    static QCoro::Task<bool> postNewCategory(const CategoryModel& category);
    static QCoro::Task<bool> updateCategory(const CategoryModel& category);
    // Sends {"_id": category id}.
    static QCoro::Task<bool> deleteCategory(const QString& categoryId);
    // The picture goes to the categories' folder: the "data" field is {"folder":"product_category"}.
    static QCoro::Task<std::optional<MediaModel>> categoryImageUpload(const QString& filePath);
    static QCoro::Task<bool> importCategory(QString filePath);
};

}  // namespace kemora
