// Layout 1's product page on small windows: search, scan, category, "Create New Item", the products
// with their price details and "Add" or the stepper of their cart line, and the quantity and total
// of the cart under them. Everything shown lives in the controller.
#pragma once

#include "app/data/models/product_model.h"

#include <QWidget>

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

class Posv2SearchProductView : public QWidget {
    Q_OBJECT
public:
    explicit Posv2SearchProductView(QWidget* parent = nullptr);
    // Leaving the page in any way empties the search text.
    ~Posv2SearchProductView() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// One product of the page: name (primary colour while in the cart) and "SKU : ", the price head with
// its arrow and "Stock: ", the "PP" and "MRP" details while they are unfolded, and "Add" or the stepper.
class PosL1ProductEntry : public QWidget {
    Q_OBJECT
public:
    PosL1ProductEntry(PosV2Controller* controller, const ProductModel& product, QWidget* parent = nullptr);
    // "₹ 45.0": the first line's sale price (0 when it has none), "N/A" without lines.
    static QString priceHead(const ProductModel& product, const QString& symbol);
};

// Opens the page over layout 1's small screen.
void openSearchProductView();

}  // namespace kemora::pos_v2
