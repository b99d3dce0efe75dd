// The sale cart of the back-office user, alive for the signed-in session: lines added from the
// product info panel or found by a code; "/cart" shows them once the cart screen exists.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

// One line of the cart: a variation line of a product and how many of it.
struct CartLine {
    ProductModel product;
    ProductVariationModel line;
    double quantity = 0;
    double unitPrice = 0;  // as sold: the MRP or the sale price, by the session's preference
    double tax = 0;        // tax of the whole line
    double lineTotal = 0;  // with tax
    QString discountType = QStringLiteral("fixed");
    double discount = 0;
    QString note;
    // The same line of the same product, priced and counted alike.
    bool operator==(const CartLine& o) const {
        return product.id == o.product.id && line.id == o.line.id && quantity == o.quantity && unitPrice == o.unitPrice
               && tax == o.tax && lineTotal == o.lineTotal && discount == o.discount && note == o.note;
    }
};

// Whether the cart may sell `line` of `product` at `locationId`: at that location or without one,
// and with stock above 0 when the product's stock is managed.
bool cartCanSell(const ProductModel& product, const ProductVariationModel& line, const QString& locationId);

class CartController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<CartLine> lines;
    Rx<int> cartCount{0};      // the number of lines, for the pages that show it
    bool isMrpAsMainPrice = false;
    QString taxType = QStringLiteral("Inclusive");  // how the cart's prices carry tax

    void onInit() override;
    int getCartCount() const { return cartCount.value(); }
    // One more unit of `line`: the same product and line rise by one, else a new line of one.
    void addProductHandler(const ProductModel& product, const ProductVariationModel& line);
    // The cart's search by code: one sellable line is added (and the page closes), several open
    // "/product-info" with the code in place of the page, none warns.
    QCoro::Task<> searchProductWithSku(QString code);
    double totalAmount() const;

private:
    void reprice(CartLine& l) const;
    void refreshTotals();
};

}  // namespace kemora
