// The batch-wise entry of a purchase line: the batch being typed, the batch lines added so far and
// their handlers. The batch views only bind to this; the purchase form and the purchase-return form
// each own one.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kemora {

// The texts of one batch: up to three variation values, quantity, MRP, sale price and one price per
// price group.
struct BatchFields {
    struct GroupPrice {
        TextController value;
        FocusNode valueFocusNode;
        QString title;  // "N/A" for a group without one
        QString id;
    };
    std::array<TextController, 3> values;
    std::array<FocusNode, 3> valueFocusNodes;
    TextController quantityController, mrpController, salePriceController;
    FocusNode quantityFocusNode, mrpFocusNode, salePriceFocusNode;
    QList<std::shared_ptr<GroupPrice>> priceGroups;
};

class PurchaseBatchEntry {
public:
    PurchaseBatchEntry();

    int decimals = 2;
    QList<PriceGroupModel> priceGroups;
    // The return form refuses a batch with an empty quantity, MRP or sale price instead of taking
    // the defaults.
    bool requireAllFigures = false;
    // The return form shows the variation values of the lines added as they will be saved: they
    // are not edited in place there.
    bool lineValuesReadOnly = false;
    // The purchase form's batch table is worked from the keyboard: its keys (arrows, Alt+Enter,
    // Escape), a first focus and the whole text selected on a tap. The return form's has none of them.
    bool keyboardTable = true;

    // The batch being typed; outlives an entry, cleared after every added line.
    std::shared_ptr<BatchFields> variationStaticLine;
    FocusNode saveButtonFocusNode;
    // The lines added, index for index with `variationLines`.
    QList<std::shared_ptr<BatchFields>> variationDependencies;
    RxList<ProductVariationModel> variationLines;

    // Loads the batches a line already has, then the entry row's figures (`isStaticLine`): quantity,
    // MRP, sale price and the group prices to start from.
    void load(const ProductModel& product, const QList<ProductVariationModel>& given, bool isStaticLine,
              const QList<product_variation_model::PriceGroupLines>& groupLines, const QString& quantity,
              const QString& mrp, const QString& salePrice);
    // Adds a line from the typed batch; false when refused (a toast says why).
    bool addVariationDependenciesHandler(const ProductModel& product, const std::optional<QString>& batchId,
                                         bool resetToLastPrice = false);
    void restVariationStaticHandler(bool resetToLastPrice);
    void removeVariationLine(int index);
    void resetVariationDependencies();
    // The batches of the lines, in order; the lines are emptied.
    QList<ProductVariationModel> saveVariationsHandler();
    void cancelVariationsHandler();
    // Fills value `slot` (0 to 2) of the typed batch from the camera; a closed scanner leaves it.
    QCoro::Task<> scanVariationItemValueHandler(int slot);

    // How many variation values the product's batches carry (its variation types, at most three).
    static int valueCount(const ProductModel& product);
    // The camera scanner; set by the factory of the form that holds the entry, replaced in tests.
    std::function<QCoro::Task<QString>()> scanCode;

private:
    QList<std::shared_ptr<BatchFields::GroupPrice>> groupFields(
        const std::function<QString(const QString&)>& priceOf) const;
};

}  // namespace kemora
