// Turns the rows of an .xlsx workbook into finished sales: one product variation and one date for
// the whole import, one customer (by custom id) and one quantity per row, checked in a table and then
// posted one at a time. The workbook comes with the route arguments as ["/import-sales-from-excel",
// {"name": file name, "bytes": its content}] and is read once, off the window's thread.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class ImportSalesFromExcelController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<SaleModel> pendingSales;
    RxList<QString> columnLetters;
    Rx<QString> gstType;
    Rx<bool> isAtBottom{false};
    Rx<bool> isLoading{false};
    Rx<bool> isSaving{false};  // a save run is going; Save stays off meanwhile
    Rx<QString> customerMatchKey{QStringLiteral("customId")};
    Rx<QString> priceTaxType{QStringLiteral("Inclusive")};
    Rx<QString> voucherSeriesId;
    Rx<QString> customerColumn;
    Rx<QString> quantityColumn;
    Rx<LocationModel> location;
    std::optional<Workbook> workbook;
    RxList<QString> errorMessages;
    RxList<SaleModel> savedSales;
    Rx<DayRegisterModel> dayRegister;
    Rx<ProductModel> selectedProduct;
    Rx<ProductVariationModel> selectedVariation;
    TextController productSearchController;
    FocusNode productFocusNode;
    TextController dateController;
    FocusNode voucherSeriesFocusNode;

    // Set by the binding that makes this controller: the dialog that opens a day register, and the
    // variation picker.
    std::function<void()> openDayRegister;
    using VariationPicker =
        std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>;
    VariationPicker pickVariation;
    // The nominal pause before each post, in ms (1 to 3 whole seconds when empty); scaled through
    // `timing`. A test knob.
    std::function<int()> postPauseMs;
    // The day register's dialog belongs to the point of sale, which uses the sales area, not the other
    // way: it is installed with the route table (app/routes/session_controllers.cpp), and the binding
    // hands it to each controller.
    struct Doors {
        std::function<void()> openDayRegister;
    };
    static inline Doors installed;

    void onInit() override;
    void onClose() override;

    // Column index ↔ letters: 0 "A", 25 "Z", 26 "AA". Letters that are not A-Z give -1.
    static QString columnName(int index);
    static int columnIndex(const QString& letters);

    // `file` is {"name", "bytes"}; without bytes nothing happens.
    QCoro::Task<> getHeadersFromExcel(QVariant file);
    void selectProductHandler(const ProductModel& product);
    QCoro::Task<> selectVariationHandler(ProductModel product);
    void selectVariationCallback(const ProductModel& product, const ProductVariationModel& variation);
    void genarateDataHandler();
    QCoro::Task<> generateSaleData();
    QCoro::Task<std::optional<AccountModel>> handleCustomerSearch(QString text);
    sale_model::ItemLine getItemLine(double quantity) const;
    std::optional<SaleModel> getSaleModel(const SaleModel& draft, int rowIndex);
    QCoro::Task<> saveSaleHandler();

private:
    void leave();
    bool m_closing = false;
    quint64 m_generation = 0;  // bumped at each Generate, so a save never prunes a list it did not post
};

}  // namespace kemora
