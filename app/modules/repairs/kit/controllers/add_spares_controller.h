// The add-spares form of one job sheet: the entry row (product, batch, quantity, cost, billable
// price, hidden), the lines collected in this opening, and their save in one request. The form
// works on a private copy of the job sheet; every close empties it.
#pragma once

#include "app/data/models/business_settings_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

class AddSparesController : public Controller {
    Q_OBJECT
public:
    explicit AddSparesController(QObject* parent = nullptr);
    void onInit() override;

    Rx<bool> isLoading{false};
    Rx<JobSheetModel> jobSheet;
    business_settings_model::RepairModuleSettings repairModuleSettings;
    RxList<SparesUsedModel> itemLines;

    // The entry row.
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    TextController quantity, purchasePrice, salePrice, productName;
    Rx<bool> isHidden{false};
    FocusNode productFocusNode, qtyFocusNode, purchasePriceFocusNode, salePriceFocusNode;
    Rx<int> entryRevision{0};  // told when the entry row is filled or reset

    void setDataOnInit(const JobSheetModel& sheet);
    QCoro::Task<> selectProductHandler(ProductModel chosen);
    void addProductHandler(const ProductModel& chosen, const ProductVariationModel& batch);
    QCoro::Task<> selectVariationHandler(ProductModel chosen);
    // The entry row as a new line, after its checks (each a toast); whether a line was added.
    QCoro::Task<bool> confirmAddProductHandler();
    void resetStaticProductLine();
    void setHidden(bool on, bool clearsPrice);
    void qtyIncrement(int index);
    void qtyDecrement(int index);
    void removeItemLineHandler(int index);
    void updateLineNoteHandler(int index, const QString& note);
    void resetHandler();
    // Sends every line (none: an empty array); true when the server took them.
    QCoro::Task<bool> saveHandler();

    double totalQty() const;
    double totalCost() const;
    double totalSalePrice() const;

    // The batch chooser and the out-of-stock question (set by repairs_kit::newAddSparesController).
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    std::function<QCoro::Task<bool>(QString question)> confirmOutOfStock;
    // Closes the form with true after a save (filled by the view while it is shown).
    std::function<void()> closeSaved;
};

}  // namespace kemora
