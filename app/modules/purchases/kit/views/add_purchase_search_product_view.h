// The product search page of small windows: search by text or category, a page of result tiles at
// a time, a camera scan, and a tile's "Add" or quantity stepper. It holds no state: the search is a
// `PurchaseProductSearch` and what a tile does comes from the options, so the purchase, return and
// expense forms can each show it over their own document.
#pragma once

#include "app/data/models/product_model.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QVBoxLayout;
class QLabel;
class QPushButton;

namespace kemora {
class PurchaseProductSearch;
class RxBase;
class TextController;
}  // namespace kemora

namespace kemora::purchases_kit {

struct ProductSearchPageOptions {
    PurchaseProductSearch* search = nullptr;
    // The form the page belongs to; the page does nothing once it is gone.
    QPointer<QObject> owner;
    // Results a page at a time with a pager, or all of them in one list.
    bool paging = true;
    // The document's lines and totals: the tiles and the bottom bar redraw when these change.
    QList<const RxBase*> redrawOn;
    // The document line holding a product, or -1.
    std::function<int(const QString& productId)> lineOf;
    // "Add" on a product not in the document.
    std::function<void(const ProductModel&)> add;
    // "Add" on a variable product already in the document (its line given).
    std::function<void(const ProductModel&, int line)> reopen;
    std::function<void(int line)> increment, decrement;
    std::function<TextController*(int line)> quantityText;
    // The bottom bar: shown while this answers true, with a quantity and a total text.
    std::function<bool()> showBottomBar;
    std::function<QString()> bottomQuantity, bottomTotal;
    std::function<void()> scan;
    // Pushes the product form; unset hides "Create New Item".
    std::function<void()> createItem;
};

class AddPurchaseSearchProductView : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseSearchProductView(ProductSearchPageOptions options, QWidget* parent = nullptr);
    // Leaving in any way starts the next visit from every category and no text.
    ~AddPurchaseSearchProductView() override;

private:
    void rebuildBody();
    void rebuildBottom();
    void leave();
    QWidget* tile(const ProductModel& product);

    ProductSearchPageOptions m_o;
    QVBoxLayout* m_body = nullptr;
    QPushButton* m_bottom = nullptr;
    QLabel* m_bottomQuantity = nullptr;
    QLabel* m_bottomTotal = nullptr;
};

}  // namespace kemora::purchases_kit
