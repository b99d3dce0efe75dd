// One product in the touch point of sale's product grid: picture, name, price and stock. The tile
// only shows; the grid around it decides what a tap does.
#pragma once

#include "app/data/models/product_model.h"

#include <QWidget>

class QLabel;

namespace kemora::point_of_sale_kit {

class ProductListItemTile : public QWidget {
    Q_OBJECT
public:
    explicit ProductListItemTile(const ProductModel& product, QWidget* parent = nullptr);

    // "₹45.00": the first batch's sale price (its MRP with "isMrpAsMainPrice"); the symbol alone when
    // that price is missing; nothing without batches.
    static std::optional<QString> priceText(const ProductModel& product, const QString& symbol, bool mrpAsMain);
    // "12.0 pcs" for a stock-managed product, else empty.
    static QString stockText(const ProductModel& product);
    // Whether the tile loads the product's first picture ("showPosImage" and a picture to show).
    static bool showsPicture(const ProductModel& product, bool showPosImage);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kemora::point_of_sale_kit
