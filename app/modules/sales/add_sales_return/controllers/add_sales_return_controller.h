// The sales-return form: the return being entered (empty, the goods of a sale, or the edit of a
// recorded return), its entry row and lines, customer and tax choices, totals, the product search
// of small windows, and the save. The views of "/add-sales-return" draw this state and call these
// handlers; the controller opens nothing itself but through the hooks the module's routes fill.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/modules/sales/kit/controllers/sale_line_form.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class AddSalesReturnController : public Controller {
    Q_OBJECT
public:
    using ItemLine = sale_model::ItemLine;
    explicit AddSalesReturnController(QObject* parent = nullptr);

    // The lines' texts, tax type and price type, and the one rule that prices them (screen and save).
    SaleLineForm lineForm;

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    int decimalPlaces = 2;
    Rx<QString>& taxType = lineForm.taxType;
    Rx<int> refreshSignal{0};  // bumped after line and customer changes, so totals redraw
    QDateTime openedAt;
    Rx<QString> voucherSeriesId;
    Rx<AccountModel> selectedCustomer;
    Rx<QString>& itemPriceTaxType = lineForm.priceType;
    Rx<LocationModel> selectedLocation;
    Rx<UserModel> selectedStaff;
    std::optional<QString> selectedProjectId;
    TextController discountController;
    // The sale handed over: the source sale of a new return, or the return being edited.
    SaleModel sale;

    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    // Element i of `itemLines` and of every list of `lineFields` is line i.
    RxList<ItemLine> itemLines;
    document_lines::LineFields& lineFields = lineForm.fields;
    document_lines::EntryRow entryLine;
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;

    TextController dateController;  // "dd-MM-yyyy HH:mm"
    TextController invoiceNoController;
    TextController customerNameController;
    TextController customerPhoneController, customerEmailController, customerAddressController,
        customerAddress2Controller, customerCityController, customerCountryController, customerStateController,
        customerStateCodeController, customerPinCodeController;
    FocusNode dateFocusNode, voucherSeriesFocusNode, customerFocusNode, taxTypeFocusNode;

    // The product search of small windows.
    Rx<int> pageNo{0};
    Rx<int> pageLimit{25};
    TextController productSearchController;
    RxList<ProductModel> searchedProducts;
    Rx<QString> selectedCategoryId{QStringLiteral("all")};
    Rx<bool> isPriceExpanded{false};

    // Set by the binding that makes this controller with the module's dialogs and pickers; tests put
    // stubs on their instance.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    std::function<QCoro::Task<std::optional<QDate>>()> pickDate;
    std::function<QCoro::Task<std::optional<QTime>>()> pickTime;
    std::function<QCoro::Task<QString>()> scanBarcode;
    std::function<void(AddSalesReturnController*)> openNoteDialog;

    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    void onInit() override;

    // ["Edit Sale Return"] when editing, else ["Add Sales Return"].
    static QStringList getPermissions(bool editing);

    enum class Choice { taken, refused, cancelled };
    // Puts the product into the entry row, after the batch choice when it has several.
    QCoro::Task<Choice> selectProductHandler(ProductModel product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    // Entry row (true) or line `index`; false when refused or the texts are not numbers.
    bool subTotalAmountHandler(bool isEntryLine, int index = -1);
    // The entry row as a new line; false when refused (a toast says why).
    bool confirmAddProductHandler();
    void resetStaticProductLine();
    void addProductHandlerForEdit(const ItemLine& line);
    void removeProduct(int index);
    void increment(int index);
    void decrement(int index);
    void handleCustomerSelecion(const AccountModel& account);
    void setSellLineNoteHandler();
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // Choose, work out and add in one go (a card's "Add", a scan); true when a line was added.
    QCoro::Task<bool> addProductFromCard(ProductModel product);

    // The bill discount, within [0, sub total]; a keyed one that does not fit is told. A return of a
    // sale starts with the sale's discount shared over its lines by value, so a partial return takes
    // off only the share of the goods it takes back.
    double totalDiscount() const;
    double grandTotal() const;
    // What a line of this variation may still return: sold less returned before; nullopt when the
    // return names no sale or the sale has no such line.
    std::optional<double> returnableQuantity(const QString& variationId) const;
    // The refusal of a line over what may be returned; empty when every line fits.
    QString quantityRefusal() const;
    // The returns already booked against the sale (its "saleReturnLines"), read for their quantities.
    QCoro::Task<> loadReturnedBefore();
    double qtyTotal() const;
    double totalTax() const;
    // The value before tax that a save sends: the lines' total less their tax, before the bill discount
    // (the discount stands on its own line). The bottom bar shows this very figure.
    double taxableValue() const;
    // "₹ 12.50/-" for the totals bar; "₹12.50" for the small layouts.
    QString grandTotalText(bool compact) const;
    QString currencySymbol() const;
    QString fixed(double v) const { return QString::number(v, 'f', decimalPlaces); }
    // 2 as "2.0", 0.5 as "0.5".
    static QString plain(double v);

    // The whole return as it would be sent, or the reason it cannot be built.
    struct Built {
        std::optional<SaleModel> sale;
        QString error;
    };
    Built buildReturn() const;
    // Checks, builds, sends; on success closes the form. `fromSheet`: the small layout's checkout
    // sheet is on top and closes once the checks pass.
    QCoro::Task<> saveSaleHandler(bool fromSheet = false);
    QCoro::Task<> selectDateAndTime();

    // The product search.
    QCoro::Task<> searchProductsHandler(QString categoryId = {}, QString query = {});
    QList<ProductModel> productsV2() const;
    void nextPageHandler();
    void prevPageHandler();
    QCoro::Task<> scanBarcodeSku();
    // The first line of that product, or -1.
    int lineOfProduct(const QString& productId) const;

private:
    bool m_saveRunning = false;  // up while a save runs (`SaveInFlight`)
    void loadSale(const SaleModel& handed);
    // Per variation of the sale returned: sold, returned before and the bill discount's share of a unit.
    struct SoldVariation {
        double sold = 0;
        double returnedBefore = 0;
        double discountPerUnit = 0;
    };
    QHash<QString, SoldVariation> m_sold;
    // Per line: the figures of a line loaded from the stored document; nullopt for a typed line.
    QList<std::optional<kemora::SoldLine>> m_asSold;
    bool m_discountFollowsLines = false;  // a new return of a sale: the discount is the lines' share
    void shareSaleDiscount();
    void closeForm();
    QString m_openedDateText;  // the date text the form opened with
    quint64 m_search = 0;
    quint64 m_formEntry = 0;  // the navigator entry of the form page
};

}  // namespace kemora
