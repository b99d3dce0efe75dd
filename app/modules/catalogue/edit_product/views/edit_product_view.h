#pragma once

#include <QWidget>

namespace kemora::edit_product {

// An empty page: products are edited in the product form ("/add-product" with the product). It
// keeps only a bar with the way back, so a user who lands here is not stuck.
class EditProductView : public QWidget {
    Q_OBJECT
public:
    explicit EditProductView(QWidget* parent = nullptr);
};

}  // namespace kemora::edit_product
