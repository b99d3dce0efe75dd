// The product search page of a purchase-side form's small layout, as far as every form fills it the
// same way; the form adds what a product's "Add" does, and may step its lines otherwise.
#pragma once

#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace kemora::purchases_kit {

// The page over form `c`'s product search, redrawn when `lines`, `tick` or the busy flag change: a
// line's quantity text, the steppers (`increment`, `decrement` of the form), the bottom bar while
// there are lines (the quantities added up as a decimal, the symbol and `totalText` of the grand
// total), the barcode scan and the product form.
template <class Form, class Lines>
ProductSearchPageOptions lineFormSearchPage(Form* c, const Lines& lines, const RxBase& tick,
                                            std::function<QString(const Form&, double)> totalText) {
    ProductSearchPageOptions o;
    QPointer<Form> g(c);
    o.search = &c->productSearch;
    o.owner = c;
    o.redrawOn = {&lines, &tick, &c->isLoading};
    o.increment = [g](int line) {
        if (g) g->increment(line);
    };
    o.decrement = [g](int line) {
        if (g) g->decrement(line);
    };
    o.quantityText = [g](int line) -> TextController* {
        return g && line < g->productDependencies.size() ? &g->lineText(PurchaseLineText::quantity, line) : nullptr;
    };
    const Lines* shown = &lines;
    o.showBottomBar = [g, shown] { return g && !shown->isEmpty(); };
    o.bottomQuantity = [g] { return g ? decimalFigureText(g->qtyTotal()) : QString(); };
    o.bottomTotal = [g, totalText] { return g ? formCurrencySymbol() + totalText(*g, g->grandTotal()) : QString(); };
    o.scan = [g] {
        if (!g) return;
        auto task = g->scanBarcodeSku();
        Q_UNUSED(task);
    };
    o.createItem = openProductForm;
    return o;
}

}  // namespace kemora::purchases_kit
