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
    static QCoro::Task<bool> postNewCategory(QString json);
    static QCoro::Task<bool> updateCategory(QString json);
    // `json` is {"_id": category id}.
    static QCoro::Task<bool> deleteCategory(QString json);
    // `data` is the "data" field's JSON text ({"folder":"product_category"}).
    static QCoro::Task<std::optional<MediaModel>> categoryImageUpload(QString data, QString filePath);
    static QCoro::Task<bool> importCategory(QString filePath);
};

}  // namespace kemora
