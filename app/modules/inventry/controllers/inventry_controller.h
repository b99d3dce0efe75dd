// The catalogue controller, registered for the whole run after sign-in. What other areas read of it:
// the product categories (its start loads them, checklist item "Categories"; empty until then), the
// results of the product search that the expense-category picker drives, and the deleting flag that
// turns the shell busy. The in-shell product page reloads the products each time it opens.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

class QTimer;

namespace kemora {

class InventryController : public Controller {
    Q_OBJECT
public:
    explicit InventryController(QObject* parent = nullptr);

    RxList<CategoryModel> categories;
    Rx<bool> isDeleting{false};  // products or categories are being deleted (the shell turns busy)
    ListReload* products;
    RxList<ProductModel> searchedProducts;  // the latest search's products
    Rx<bool> isSearching{false};            // from a keystroke until its search answers

    void onInit() override;
    // Loads the categories; on failure the list stays as it was.
    QCoro::Task<> getCategories();
    // Reloads the product page 500 ms from now; a newer call within that time replaces it.
    void getProducts();
    // Empties the results at once and searches `text` 250 ms after the last call; an empty text
    // searches nothing. Only the latest call's answer is kept.
    void searchProductHandler(const QString& text);

private:
    QCoro::Task<> searchNow(QString text, quint64 number);
    QTimer* m_searchTimer;
    QString m_pendingText;
    quint64 m_searchNumber = 0;
};

}  // namespace kemora
