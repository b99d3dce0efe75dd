#pragma once
// What the catalogue's product page does with the session's cart. The point of sale uses the catalogue
// (its product list, its price groups), not the other way, so the catalogue names no cart controller: the
// hooks are installed at start-up beside the route table (app/routes/session_controllers.cpp, into
// CartHooks::installed). A hook not installed reads as "no cart": nothing can be added.
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QString>

#include <functional>

class QObject;

namespace kemora {

struct CartHooks {
    // Whether the cart may sell the line of the product at the location (the cart's own rule).
    std::function<bool(const ProductModel& product, const ProductVariationModel& line, const QString& locationId)>
        canSell;
    // Adds one line of the product to the session's cart; false when no cart is registered.
    std::function<bool(const ProductModel& product, const ProductVariationModel& line)> add;
    // Calls `changed` with the cart's number of lines now and at each change while `context` lives;
    // false (and no call) when no cart is registered.
    std::function<bool(QObject* context, std::function<void(int count)> changed)> followCount;

    static CartHooks installed;
};

inline CartHooks CartHooks::installed;

}  // namespace kemora
