// The quotation form: the header (customer, date, voucher series, tax type and whether typed prices
// include tax), the entry row where a line is composed (a catalogue product or a typed item, with a
// tax scheme of its own), the lines added with their texts, the totals and the save.
//
// The line texts, not the records' price members, are what the grid edits, what the totals add up
// and what the save reads: the line form (`lineForm`) prices the entry row, the lines and the save
// by one rule, and reworks the lines when the tax type, price type or tax switches change.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/modules/sales/kit/controllers/sale_line_form.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class AddQuotationController : public Controller {
    Q_OBJECT
public:
    explicit AddQuotationController(QObject* parent = nullptr);

    using Line = quotation_model::ItemLine;

    // The lines' texts, tax type and price type, and the one rule that prices them (screen and save).
    SaleLineForm lineForm;

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    int decimalPlaces = 2;
    Rx<QString>& taxType = lineForm.taxType;
    Rx<QString>& itemPriceTaxType = lineForm.priceType;
    Rx<QString> voucherSeriesId;
    RxList<TaxSchemeModel> taxSchemes;
    QDateTime openedAt = QDateTime::currentDateTime();
    Rx<LocationModel> selectedLocation;
    Rx<AccountModel> selectedCustomer;
    Rx<UserModel> selectedStaff;
    Rx<ProjectModel> selectedProject;
    Rx<int> refreshSignal{0};  // bumped after plain data changed, so that the views redraw

    TextController dateController;
    TextController voucherNoController;
    TextController discountController;
    TextController customerNameController;
    TextController customerAddressController;
    TextController customerAddress2Controller;
    TextController customerCityController;
    TextController customerCountryController;
    TextController customerStateController;
    TextController customerStateCodeController;
    TextController customerPinCodeController;
    TextController eWayBillNoController;
    FocusNode salePriceTypeFocusNode;
    FocusNode voucherSeriesFocusNode;
    FocusNode customerFocusNode;
    FocusNode taxTypeFocusNode;
    FocusNode dateFocusNode;

    // The entry row, and what it has chosen.
    static const QStringList& entryTextKeys();
    static const QStringList& entryFocusKeys();
    static const QStringList& lineTextKeys();
    document_lines::EntryRow entryLine;
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;
    std::optional<TaxSchemeModel> entryTaxScheme;
    Rx<int> taxSchemeReset{0};  // bumped when the Tax Percentage picker returns to no choice

    // The lines: element i of `itemLines` and of every list of `lineFields` is line i.
    RxList<Line> itemLines;
    document_lines::LineFields& lineFields = lineForm.fields;

    QuotationModel quotation;

    // The route's arguments ([ "/add-quotation", edit flag, quotation, list callback ]); read at
    // onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    // Set by the binding that makes this controller: leave the form, and the print dialog of a saved
    // quotation. The view sets the batch chooser (nothing chosen: nullopt).
    std::function<void()> closeScreen;
    std::function<void(const SaleModel&)> showPrintDialogue;
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;

    void onInit() override;
    QCoro::Task<> getTaxScemes();
    QCoro::Task<bool> searchProductWithSku(QString sku);
    QCoro::Task<> selectProductHandler(ProductModel product);
    // The batches offered: in stock when the product is stock-managed, here or without location.
    QList<ProductVariationModel> batchesFor(const ProductModel& product) const;
    void addProductHandler(const ProductModel& product, const std::optional<ProductVariationModel>& variation);
    void onSelectTaxScheme(const QString& id);
    // Entry row only (false does nothing); false when a figure is not a number (told).
    bool subTotalAmountHandler(bool isEntryLine);
    // False when refused (told): no product name.
    bool confirmAddProductHandler();
    void productDependencyAddHandler(const std::optional<QString>& itemName = std::nullopt);
    void addProductHandlerForEdit(const Line& line);
    void resetStaticProductLine();
    void removeProduct(int index);
    void productDependencyRemoveHandler(int index);
    // The entry row's steps: "sku", "product", "productName", "taxScheme", "lineNote", "customer",
    // "discount", and the keys of the quantity, MRP and price texts (`saleLineKey`).
    FocusNode* getNextFocusNodeHandler(const QString& key);
    void handleInputSummitHandler(const QString& key, FocusNode* next);
    void handleCustomerSelecion(const AccountModel& account);
    void handleItemPriceTaxTypeChange(const QString& type);

    bool isDateAlterationAllowed() const;
    bool isMrpDisabled() const;
    // GST or VAT switched on in the local settings.
    bool isTaxEnabled() const;
    // The bill discount, within [0, sub total]; a keyed one that does not fit is told.
    double totalDiscount() const;
    double grandTotal() const;

    // The record the save sends, or the error that stops it (a date or a line figure that is not
    // readable, named).
    struct Built {
        std::optional<QuotationModel> record;
        QString error;
    };
    Built buildQuotation() const;
    QCoro::Task<> saveSaleHandler();

private:
    bool m_saveRunning = false;  // up while a save runs (`SaveInFlight`)
    QString fixed(double v) const;
    void loadQuotation(const QuotationModel& q);
};

}  // namespace kemora
