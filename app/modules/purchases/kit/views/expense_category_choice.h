// The expense category a picker row stands for: the category pickers offer catalogue entries, whose
// id and name stand for the category (no id: null).
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/product_model.h"

#include <QJsonValue>

namespace kemora::purchases_kit {

inline ExpenseCategoryModel expenseCategoryOf(const ProductModel& p) {
    ExpenseCategoryModel category;
    category.id = p.id ? QJsonValue(*p.id) : QJsonValue(QJsonValue::Null);
    category.title = p.name;
    return category;
}

}  // namespace kemora::purchases_kit
