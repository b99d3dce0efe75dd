// Choosing one sellable variation (batch) of a product: a data grid in a dialog on large and medium
// windows, a searchable card list on a full page on small ones.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

namespace kemora {

class DataGrid;

class SelectVariationController : public Controller {
    Q_OBJECT
public:
    QList<ProductVariationModel> allVariations;
    RxList<ProductVariationModel> shownVariations;
    TextController searchController;
    Rx<QString> searchText;
    QList<GridColumn> columns;
    QList<GridRow> rows;

    void setDataOnInit(const QList<ProductVariationModel>& variations);
    // Keeps the variations whose set axis value (of a type with an id) or sub-SKU holds the text,
    // without regard to case; an empty text keeps all.
    void onChange(const QString& text);
    const ProductVariationModel* variationOfRow(const GridRow& row) const;
    // Scans a code into the search; leaving the scanner without one keeps the search as it was.
    QCoro::Task<> scanBarcodeSku();

    static QList<GridColumn> getTableHead();
    static GridRow tableRow(const ProductVariationModel& v, int position);
};

// "name value" of an axis when it is set, else empty.
QString variationAxisText(const Box<product_variation_model::Variation>& axis);

using VariationChosen = std::function<void(const ProductModel& product, const ProductVariationModel& variation)>;

// The large view: "Select a batch item" over the grid (or the no-stock message).
class SelectVariationView : public QWidget {
    Q_OBJECT
public:
    SelectVariationView(ProductModel product, QList<ProductVariationModel> variationLines, VariationChosen onSelected,
                        QWidget* parent = nullptr);
    DataGrid* grid() const { return m_grid; }

private:
    void build();
    ProductModel m_product;
    QList<ProductVariationModel> m_lines;
    VariationChosen m_onSelected;
    DataGrid* m_grid = nullptr;
};

// The small view: a search bar and one card per shown variation.
class SelectVariationMobileView : public QWidget {
    Q_OBJECT
public:
    SelectVariationMobileView(ProductModel product, QList<ProductVariationModel> variationLines,
                              VariationChosen onSelected, QWidget* parent = nullptr);
    QList<QWidget*> cards() const;

private:
    void rebuildCards();
    ProductModel m_product;
    VariationChosen m_onSelected;
    QWidget* m_list;
};

// Shows the variations and returns the one the user picks, or nothing when the user leaves.
QCoro::Task<std::optional<ProductVariationModel>> selectVariationHandlerView(ProductModel product,
                                                                             QList<ProductVariationModel> variations);

}  // namespace kemora
