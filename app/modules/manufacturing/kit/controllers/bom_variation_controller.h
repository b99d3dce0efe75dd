// The batch pick of one consumed line: the line's earlier batches first, then the product's
// in-stock batches at the session's location as the search answers, each with the quantity typed
// for it. The dialog works on copies; "Save" and "Cancel" hand back what the form takes.
#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class BomVariationController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    using Variation = production_voucher_model::Variation;

    RxList<Variation> variations;
    QList<Variation> initialVariations;
    Rx<bool> isLoading{false};

    // The rows: `existing` at once, then the batches the search finds (a batch already a row only
    // takes its stock). An answer that comes after the dialog closed or after another start is
    // dropped.
    QCoro::Task<> setDataOnInit(QList<Variation> existing, ProductModel product);
    QCoro::Task<std::optional<QList<ProductVariationModel>>> getProductDataById(QString productId);
    // The consumption typed for row `row`; a text that is no number keeps the row as it was.
    void setQuantity(int row, const QString& text);
    // The line's used plus wasted quantity when the dialog opened: what the order fill takes.
    double needed = 0.0;
    // The sparkle beside the order choice: the consumption typed for the batches in `order` ("fifo":
    // the oldest batch first, "lifo": the newest; undated batches after the dated ones, in the order
    // listed or its reverse), each giving what it holds until `needed` is met; the rest get 0.
    void fillInOrder(const QString& order);
    // "Save": the rows with a quantity above 0. "Cancel": the rows as they were at the start.
    QList<Variation> saveHandler();
    QList<Variation> cancelButtonHandler();
    // The dialog closed without either (it takes no later answer).
    void closed() { ++m_start; }

Q_SIGNALS:
    void batchesLoaded();

private:
    quint64 m_start = 0;
};

}  // namespace kemora
