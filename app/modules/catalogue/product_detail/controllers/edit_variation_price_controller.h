// The price editor of one variation line: its MRP and sale price and its prices per customer price
// group, saved in one request. A price that does not read as a number is refused before anything is
// sent; an empty price field means "not set". Save is refused while its request runs.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

using PriceGroupLine = product_variation_model::PriceGroupLines;
struct VariationPriceUpdate;

// The title of the price group of that id among the session's price groups, else "N/A".
QString getPriceGroupNameFromId(const QString& id);
// True when `text` is empty or reads as a number.
bool isPriceText(const QString& text);

class EditVariationPriceController : public Controller {
    Q_OBJECT
public:
    explicit EditVariationPriceController(QObject* parent = nullptr);

    ProductVariationModel variation;
    TextController mrpController;
    TextController salePriceController;
    TextController amountController;
    TextController priceGroupSearchController;
    FocusNode amountFocusNode;
    Rx<PriceGroupModel> selectedPriceGroup;
    RxList<PriceGroupLine> priceGroupLines;
    Rx<bool> isSaving{false};

    // Closes the dialog after a successful save; filled by the dialog.
    std::function<void()> closeDialog;

    void setData(const ProductVariationModel& line);
    void choosePriceGroup(const PriceGroupModel& group);
    void addPriceGroupHandler();
    void removePriceGroupLine(int index);
    // The prices as typed, for the save.
    VariationPriceUpdate prices() const;
    QCoro::Task<> saveHandler();
};

}  // namespace kemora
