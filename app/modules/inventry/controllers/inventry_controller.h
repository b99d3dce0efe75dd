// The catalogue controller, registered for the whole run after sign-in. What other areas read of it:
// the product categories (filled by the start-up loader, empty until then) and the results of the
// product search that the expense-category picker drives.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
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
    RxList<ProductModel> searchedProducts;  // the latest search's products
    Rx<bool> isSearching{false};            // from a keystroke until its search answers

    // Loads the categories; on failure the list stays as it was.
    QCoro::Task<> getCategories();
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
