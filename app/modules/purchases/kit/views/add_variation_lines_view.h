// The batch view of small windows: the batches entered so far as cards that can only be removed,
// a round "+" that opens a sheet where one batch is typed, Cancel and Save. Like the wide view it
// holds no state: everything is in the `PurchaseBatchEntry` it is given.
#pragma once

#include "app/data/models/product_model.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
class PurchaseBatchEntry;
}

namespace kemora::purchases_kit {

class AddVariationLinesView : public QWidget {
    Q_OBJECT
public:
    // `close` ends the entry with [true, none] (cancel) or [false, the batches] (save).
    AddVariationLinesView(PurchaseBatchEntry* entry, ProductModel product, std::function<void(QVariantList)> close,
                          QWidget* parent = nullptr);
    // The add sheet, built from the typed batch as it is now.
    void openAddSheet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildCards();
    QWidget* card(int index);

    PurchaseBatchEntry* m_entry;
    ProductModel m_product;
    std::function<void(QVariantList)> m_close;
    QVBoxLayout* m_cards = nullptr;
    QWidget* m_fab = nullptr;
};

}  // namespace kemora::purchases_kit
