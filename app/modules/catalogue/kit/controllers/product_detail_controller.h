// One product of the catalogue on screen: loaded by id from the route's arguments with its lines
// filtered by stock state and location, the lines the variation grid shows (two column sets: large
// and medium layouts, small layout), the header's price and discount texts, and the
// screen's actions. Loads keep only the latest answer; an older one arriving late is set aside and
// does not end the loading state.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// The three price texts of a product's header; absent until a product with lines has loaded.
struct ProductInfo {
    std::optional<QString> salePriceText;
    std::optional<QString> purchasePriceText;
    std::optional<QString> mrpText;
    bool operator==(const ProductInfo&) const = default;
};

// The shortest text that reads back as `value`, always with a point ("100.0", "250.5").
QString shortestDecimalText(double value);
// "smallest - largest" of `numbers`; "0.0 - 0.0" for none.
QString getMaxMinValues(const QList<double>& numbers);
// The header's price texts of `product`; `previous` when a non-variable product has no line.
ProductInfo productPriceTexts(const ProductModel& product, const ProductInfo& previous);
// "5-20% off", "15% off" or "0% off" over the product's lines.
QString discountPercentageRange(const ProductModel& product);
// The "info" cell text of a line: its variations, as the exports write it.
QString variationInfoText(const ProductVariationModel& line);
// The stock panel: in stock (not managed, or stock above 0), "In Stock" / "Out Of Stock", and the
// quantity text ("12.0 kg", or "Unlimited kg" when the stock is not managed).
struct StockPanelTexts {
    bool inStock = false;
    QString status;
    QString quantity;
};
StockPanelTexts stockPanelTexts(const ProductModel& product);
// The variation grid's columns: large and medium layouts ("mrp" hidden when `mrpDisabled`), small.
QList<GridColumn> productDetailColumns(bool mrpDisabled);
QList<GridColumn> productDetailMobileColumns();
// The footers that sum every line of the product, whatever the grid shows: two decimals, no grouping.
QString productDetailFooter(const ProductModel& product, const QString& key);

class ProductDetailController : public Controller {
    Q_OBJECT
public:
    static constexpr int kInStock = 0;
    static constexpr int kOutStock = 1;
    static constexpr int kAll = 2;

    explicit ProductDetailController(QObject* parent = nullptr);

    QString productId;
    Rx<int> stockType{kInStock};
    Rx<int> currentImageIndex{0};
    Rx<bool> isLoading{false};
    RxList<MultiSelectItem> selectedLocations;  // key: location name, value: location id
    RxList<LocationModel> inventoryLocations;
    Rx<ProductInfo> productInfo;
    Rx<ProductModel> product;
    ListGridState stateManager;  // the shown grid, for the exports
    QList<GridColumn> columns;
    QList<GridColumn> mobileColumns;
    // The product's lines the variation grid shows (one model bound to them, `rowOf` per line).
    RxList<ProductVariationModel> lines;
    Rx<bool> showTable{false};

    // Set by the detail's binding (ProductDetailBinding::build); tests put recorders in them.
    // Opens the price editor of one line; `onClosed` runs however it closes.
    std::function<void(ProductVariationModel line, std::function<void()> onClosed)> openPriceEditor;
    // Asks a yes/no question: true for "Yes".
    std::function<QCoro::Task<bool>(QString message)> confirm;
    // The PDF export of a grid (the options dialog and the file).
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // ["/product-detail", id]: the id is kept and the first load starts; anything else loads nothing.
    void setArguments(const QVariant& arguments);
    QueryParams getPayLoad() const;
    QCoro::Task<> getProductData();
    void getTableHead();
    void getTableHeadMobile();
    void getTableRow();
    // A line's row of the grid with `columns` (any of the column sets), numbered by its place.
    GridRow rowOf(const QList<GridColumn>& columns, const ProductVariationModel& line, qsizetype index) const;
    QString getLocationName(const QString& locationId) const;
    void getProductInfo();
    QString getDiscountPercentageRange() const { return discountPercentageRange(product.value()); }
    void itemEditHandler(const ProductVariationModel& line);
    // The line of that id, or an empty one.
    ProductVariationModel lineById(const QString& id) const;
    // What the exports write: the live grid's state, else the controller's columns and rows.
    GridSnapshot exportSnapshot(bool small) const;
    QCoro::Task<> exportToCsv(bool small = false);
    QCoro::Task<> exportToPdf(bool small = false);
    // Needs "Inventory Management"; asks, deletes, then closes the screen.
    QCoro::Task<> deleteHandler(QString id);
    // Opens label printing ("/print-labels") with the product's lines, one label each.
    void labelPrintHandler();
    Rx<bool> isDeleted{false};  // the product was deleted: the screen closes

private:
    quint64 m_request = 0;
};

}  // namespace kemora
