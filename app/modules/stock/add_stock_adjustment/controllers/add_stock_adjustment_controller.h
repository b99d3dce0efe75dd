// The physical stock voucher form ("/add-stock-adjustment"): the count of one location, line by line
// (the batch, its book stock, the counted stock and the difference), for a new voucher or the edit of
// a stored one. The view draws this state and calls these handlers; the controller opens nothing
// itself but through the hooks its binding sets.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/physical_stock_voucher.h"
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

// The texts of a counted line (and of the entry row, which alone has the SKU), named so that a misspelt
// one does not compile; `adjustmentLineKey` gives each one's key in the line kit, which names the
// line's cells too.
enum class AdjustmentLineText : int { sku, productName, physical, book, diff, cost };
QString adjustmentLineKey(AdjustmentLineText text);

class AddStockAdjustmentController : public Controller {
    Q_OBJECT
public:
    using AdjustmentLine = physical_stock_voucher::AdjustmentLine;
    static inline const QString kRoute = QStringLiteral("/add-stock-adjustment");

    explicit AddStockAdjustmentController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    // The counted location: the session's current location (choosing one here makes it current), or
    // the stored voucher's, which is sent back as it was even when the session does not know it.
    Rx<QString> locationId;
    Rx<QString> voucherSeries;
    PhysicalStockVoucher voucher;  // the `_id` of the voucher edited
    QDateTime date;
    TextController dateController;
    TextController voucherNoController;
    TextController narrationController;
    FocusNode voucherSeriesFocusNode, dateFocusNode, narrationFocusNode, locationFocusNode;

    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    // Element i of `adjustmentLines` and of every list of `lineFields` is line i.
    RxList<AdjustmentLine> adjustmentLines;
    document_lines::EntryRow entryLine;
    document_lines::LineFields lineFields;
    QString lineValue(AdjustmentLineText t, int index) const { return lineFields.value(adjustmentLineKey(t), index); }
    TextController& lineText(AdjustmentLineText t, int index) { return lineFields.text(adjustmentLineKey(t), index); }
    TextController& entryText(AdjustmentLineText t) { return entryLine.text(adjustmentLineKey(t)); }
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;

    // Set by the binding to the batch picker; tests put stubs in them.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;

    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    void onInit() override;

    // The name of the counted location ("" when the session does not know it).
    QString locationName() const;
    void chooseLocation(const QString& id);

    QCoro::Task<> getData(QString id);
    void editModeHandler(const PhysicalStockVoucher& stored);

    QCoro::Task<> selectProductHandler(ProductModel product);
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // The difference of the entry row (true) or of line `index`.
    void changeQuantityHandler(bool isEntryRow, int index = -1);
    bool confirmAddProductHandler();
    void productDependencyAddHandler(const QString& productName);
    void resetStaticProductLine();
    QCoro::Task<> changeProductHandler(int index, ProductModel product);
    void removeProductHandler(int index);
    void productDependencyRemoveHandler(int index);

    // The voucher as it would be sent, or the reason it cannot be built.
    struct Built {
        std::optional<PhysicalStockVoucher> voucher;
        QString error;
    };
    Built buildVoucher() const;
    QCoro::Task<> saveButtonHandler();

    // Whether the form holds anything the user would lose by leaving.
    bool hasEntries() const;

private:
    // The batch of `product` at the counted location: the only one, or the picker's choice.
    QCoro::Task<std::optional<ProductVariationModel>> batchAtLocation(ProductModel product);
    void closeForm();
    quint64 m_formEntry = 0;
};

}  // namespace kemora
