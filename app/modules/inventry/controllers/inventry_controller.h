// The product list and the categories of the session: registered for the whole run at a back-office
// sign-in. Its start loads the categories (checklist item "Categories"); the in-shell product page
// reloads the products each time it opens.
#pragma once

#include "app/data/models/category_model.h"
#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class InventryController : public Controller {
    Q_OBJECT
public:
    explicit InventryController(QObject* parent = nullptr);
    Rx<bool> isDeleting{false};  // products or categories are being deleted (the shell turns busy)
    RxList<CategoryModel> categoryList;
    ListReload* products;

    void onInit() override;
    QCoro::Task<> getCategorys();
    // Reloads the product page 500 ms from now; a newer call within that time replaces it.
    void getProducts();
};

}  // namespace kemora
