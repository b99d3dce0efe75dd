// The stock transfer form: goods that leave one location (From) for another (To), line by line with
// the cost before tax, its tax and the line total, and the voucher's totals. The list pushes the form
// as a page of its own (no route name): empty for a new transfer, or with [true, the transfer].
#pragma once

#include "app/data/models/stock_transfer_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// The texts of a transfer line (and of the entry row), named so that a misspelt one does not compile;
// `transferLineKey` gives each one's key in the line kit, which names the line's cells too.
enum class TransferLineText : int {
    sku,
    quantity,
    unitCostBeforeTax,
    lineTotal,
    unitMrp,
    unitPrice,
    unitPriceIncTax,
    productName,
    itemTax,
};
QString transferLineKey(TransferLineText text);

class AddStockTransferController : public Controller {
    Q_OBJECT
public:
    using ItemLine = stock_transfer_model::ItemLine;

    explicit AddStockTransferController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    Rx<StockTransferModel> transfer;  // its From (`location`) and To (`toLocation`) as chosen
    QDateTime openedAt;
    TextController dateController;
    TextController narrationController;
    TextController fromLocationController, toLocationController;
    TextController voucherNoController;  // shown only: the server numbers the transfer
    FocusNode dateFocusNode, voucherNoFocusNode, narrationFocusNode, fromLocationFocusNode, toLocationFocusNode;

    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    // Element i of `itemLines` and of every list of `lineFields` is line i; a line's figures live in
    // its texts, the record holds its product, batch and receiving batch.
    RxList<ItemLine> itemLines;
    document_lines::EntryRow entryLine;
    document_lines::LineFields lineFields;
    QString lineValue(TransferLineText t, int index) const { return lineFields.value(transferLineKey(t), index); }
    TextController& lineText(TransferLineText t, int index) { return lineFields.text(transferLineKey(t), index); }
    TextController& entryText(TransferLineText t) { return entryLine.text(transferLineKey(t)); }
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;
    Rx<int> totalsSignal{0};  // bumped when a line's figures change, so the foot redraws

    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    // Closes the form's page (set by the binding; tests record it).
    std::function<void()> closeForm;

    // [true, the transfer] to edit; anything else starts a new transfer. `nextOpening` is what the
    // page hands the controller it is about to make.
    std::optional<QVariant> openingArguments;
    static inline std::optional<QVariant> nextOpening;
    void onInit() override;
    // ["Edit Stock Transfer"] when editing, else ["Add Stock Transfer"].
    static QStringList getPermissions(bool editing);

    void setFrom(const LocationModel& location);
    void setTo(const LocationModel& location);
    void selectProductHandler(const ProductModel& product);
    QCoro::Task<> selectVariationHandler(ProductModel product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    void addProductHandlerForEdit(const ProductModel& product, const ProductVariationModel& batch, double quantity,
                                  double unitMrp, double unitPrice, double cost);
    // The entry row (true) or line `index`: its line total and tax from quantity, cost and the
    // product's rate.
    void subTotalAmountHandler(bool isEntryRow, int index = 0);
    bool confirmAddProductHandler(const QString& toVariationId = {});
    void productDependencyAddHandler();
    void resetStaticProductLine();
    void editProduct(int index, const ProductModel& product);
    void removeProduct(int index);
    void productDependencyRemoveHandler(int index);
    double totalTax() const;
    double grandTotal() const;
    static double taxRate(const ProductModel& product);

    struct Built {
        std::optional<StockTransferModel> transfer;
        QString error;
    };
    Built buildTransfer() const;
    QCoro::Task<> saveHandler();
};

}  // namespace kemora
