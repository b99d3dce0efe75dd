// The batch view of wide windows: the batch being typed in a table row, the batch lines below it,
// Cancel and Save. It holds no state: everything is in the `PurchaseBatchEntry` it is given, so
// the purchase form and the purchase-return form can open it alike.
#pragma once

#include "app/data/models/product_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QScrollArea;

namespace kemora {
class PurchaseBatchEntry;
}

namespace kemora::purchases_kit {

class SelectVariationPurchaseView : public QWidget {
    Q_OBJECT
public:
    // `close` ends the entry with [true, none] (cancel) or [false, the batches] (save).
    SelectVariationPurchaseView(PurchaseBatchEntry* entry, ProductModel product,
                                std::function<void(QVariantList)> close, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindKeys();
    void rebuild();
    void add();
    void save();
    void cancel();

    PurchaseBatchEntry* m_entry;
    ProductModel m_product;
    std::function<void(QVariantList)> m_close;
    QScrollArea* m_scroll = nullptr;
};

// Opens the batch-wise entry over `entry` (already loaded): a sheet as large as the window on wide
// windows, the cards in a dialog as large as the window on small ones. Gives the batches saved, or
// `have` when cancelled; nothing once `owner` (the form) is gone.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openPurchaseBatchEntry(QPointer<QObject> owner,
                                                                                PurchaseBatchEntry* entry,
                                                                                ProductModel product,
                                                                                QList<ProductVariationModel> have);

}  // namespace kemora::purchases_kit
