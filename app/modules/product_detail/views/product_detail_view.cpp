#include "app/modules/product_detail/views/product_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::product_detail {

namespace {

const QColor kDiscountGreen = QColor::fromRgba(0xFF3BCF88);

ProductDetailController* productDetail() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<ProductDetailController>()) r.lazyPut<ProductDetailController>();
    return r.find<ProductDetailController>();
}

CustomText* detailText(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight});
}

QString orZero(const std::optional<QString>& t) { return t ? *t : QStringLiteral("0.00"); }

QString symbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

IconButtonV2* toolButton(const QString& name, const QString& title, IconKind icon, Action onTap) {
    auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1), .onTap = std::move(onTap), .title = title,
                                .icon = icon, .gap = 6, .showBorder = true});
    b->setObjectName(name);
    return b;
}

void reload(ProductDetailController* c) {
    if (c) fire(c->getProductData());
}

// The stock tile: green when in stock, red when out, with the status and the quantity.
QWidget* stockPanel(const ProductModel& p) {
    const StockPanelTexts texts = stockPanelTexts(p);
    const QColor tone = QColor::fromRgba(texts.inStock ? 0xFF3BCF88 : 0xFFEB6363);
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("stockPanel"));
    tile->setProperty("tone", tone.name(QColor::HexArgb));
    tile->setStyleSheet(QStringLiteral("#stockPanel{background:%1;border-radius:6px;}").arg(tone.name(QColor::HexArgb)));
    tile->setFixedHeight(66);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(6, 6, 12, 6);
    auto* mark = new QLabel;
    mark->setFixedSize(59, 54);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(iconPixmap(IconKind::box, QColor::fromRgba(0xFF071524), 24, mark->devicePixelRatioF()));
    mark->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(QColor::fromRgba(texts.inStock ? 0xFFEFFFF4 : 0xFFFADCDC).name()));
    row->addWidget(mark);
    auto* status = detailText(texts.status, 13, 600, QColor(Qt::white));
    status->setObjectName(QStringLiteral("stockStatus"));
    row->addWidget(status);
    row->addStretch(1);
    auto* quantity = detailText(texts.quantity, 13, 600, QColor(Qt::white));
    quantity->setObjectName(QStringLiteral("stockQuantity"));
    row->addWidget(quantity);
    return tile;
}

// The header: name, second name, price, discount, SKU and the other price texts.
QWidget* productHeader(ProductDetailController* c) {
    const ProductModel& p = c->product.value();
    const ProductInfo& info = c->productInfo.value();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("productHeader"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* name = detailText(p.name.value_or(QString()), 18, 600);
    name->setObjectName(QStringLiteral("productName"));
    col->addWidget(name);
    if (p.name2 && !p.name2->isEmpty()) col->addWidget(detailText(*p.name2, 14));
    auto* priceRow = new QHBoxLayout;
    const bool inclusive = p.salePriceTaxType.value_or(QStringLiteral("Inclusive")) != QLatin1String("Exclusive");
    auto* price = detailText(symbol() + QLatin1Char(' ') + orZero(info.salePriceText), 20, 700);
    price->setObjectName(QStringLiteral("salePriceText"));
    priceRow->addWidget(price);
    priceRow->addWidget(detailText(inclusive ? QStringLiteral("(Inc Tax)") : QStringLiteral("(Exc Tax)"), 11));
    auto* discount = detailText(c->getDiscountPercentageRange(), 12, 600, kDiscountGreen);
    discount->setObjectName(QStringLiteral("discountText"));
    discount->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;padding:2px 8px;").arg(withOpacity(kDiscountGreen, 0.1).name(QColor::HexArgb)));
    priceRow->addWidget(discount);
    priceRow->addStretch(1);
    col->addLayout(priceRow);
    auto* facts = new QHBoxLayout;
    const auto fact = [&](const QString& label, const QString& value, const QString& objectName) {
        auto* t = detailText(label + QStringLiteral(": ") + value, 12, 500);
        t->setObjectName(objectName);
        facts->addWidget(t);
        facts->addSpacing(18);
    };
    fact(QStringLiteral("SKU"), p.sku.value_or(QStringLiteral("N/A")), QStringLiteral("skuText"));
    fact(QStringLiteral("MRP"), orZero(info.mrpText), QStringLiteral("mrpText"));
    fact(QStringLiteral("Purchase Price (Exc)"), orZero(info.purchasePriceText), QStringLiteral("purchasePriceText"));
    facts->addStretch(1);
    col->addLayout(facts);
    col->addWidget(stockPanel(p));
    return box;
}

// "In Stock", "Out Stock", "All": the stock filter; a choice reloads.
QWidget* stockFilter(ProductDetailController* c) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("stockFilter"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QPointer<ProductDetailController> self(c);
    const QStringList titles{QStringLiteral("In Stock"), QStringLiteral("Out Stock"), QStringLiteral("All")};
    for (int i = 0; i < titles.size(); ++i) {
        const bool on = c->stockType.value() == i;
        auto* b = new IconButtonV2({.bgColor = on ? ThemeHelper::primaryColor() : withOpacity(ThemeHelper::primaryColor(), 0.08),
                                    .titleColor = on ? QColor(Qt::white) : inkColor(),
                                    .onTap = [self, i] {
                                        if (!self || self->stockType.value() == i) return;
                                        self->stockType.set(i);
                                        reload(self);
                                    },
                                    .title = titles.at(i), .radius = 0, .horizontalPadding = 14});
        b->setObjectName(QStringLiteral("stockFilter:") + titles.at(i));
        row->addWidget(b);
    }
    return box;
}

// The grid of the lines in `set`, its rows remapped from the controller's full rows; a tap on a
// row's action cell opens its price editor.
DataGrid* linesGrid(ProductDetailController* c, bool small) {
    const QList<GridColumn>& set = small ? c->mobileColumns : c->columns;
    const QList<GridColumn> keys = productDetailColumns(false);
    QList<GridRow> rows;
    rows.reserve(c->rows.size());
    for (const GridRow& r : c->rows) {
        GridRow row{r.id, {}};
        row.cells.reserve(set.size());
        for (const GridColumn& col : set) row.cells << r.cells.value(columnIndex(keys, col.key));
        rows << row;
    }
    QList<GridColumn> columns = set;
    const int action = columnIndex(columns, QStringLiteral("action"));
    if (action >= 0)
        columns[action].formatter = [](const QVariant&, const GridRow&) { return QStringLiteral("✎ Edit"); };
    auto* grid = new DataGrid(columns, {.filterRow = false});
    grid->setObjectName(QStringLiteral("variationGrid"));
    grid->setRows(std::move(rows));
    c->stateManager.attachGrid(grid, [grid] { return grid->snapshot(); });
    QPointer<ProductDetailController> self(c);
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* view = grid->view(pane);
        if (!view) continue;
        QObject::connect(view, &QTableView::clicked, grid, [self, action](const QModelIndex& index) {
            if (!self || index.column() != action) return;
            // The hidden first column holds the line's id.
            self->itemEditHandler(self->lineById(index.siblingAtColumn(0).data(GridModel::RawRole).toString()));
        });
    }
    return grid;
}

// A small-layout card of one line.
QWidget* lineCard(ProductDetailController* c, const ProductVariationModel& l) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("lineCard"));
    card->setStyleSheet(QStringLiteral("#lineCard{border:1px solid %1;border-radius:8px;}").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    auto* col = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    top->addWidget(detailText(l.subSku.value_or(QString()), 13, 600), 1);
    QPointer<ProductDetailController> self(c);
    auto* edit = new FormIconButton(IconKind::edit, [self, l] {
        if (self) self->itemEditHandler(l);
    });
    edit->setObjectName(QStringLiteral("editLineButton"));
    top->addWidget(edit);
    col->addLayout(top);
    const QString info = variationInfoText(l).simplified();
    if (!info.isEmpty()) col->addWidget(detailText(info, 11));
    const auto pair = [&](const QString& label, const QString& value) {
        auto* row = new QHBoxLayout;
        row->addWidget(detailText(label, 11), 1);
        row->addWidget(detailText(value, 11, 500));
        col->addLayout(row);
    };
    pair(QStringLiteral("Stock Qty"), QString::number(l.inStock.value_or(0), 'f', 2));
    pair(QStringLiteral("MRP"), QString::number(l.mrpInc.value_or(0), 'f', 2));
    pair(QStringLiteral("Selling Price"), QString::number(l.salePriceInc.value_or(0), 'f', 2));
    pair(QStringLiteral("Location"), c->getLocationName(l.location.value_or(QString())));
    pair(QStringLiteral("Batch"), l.batchId.value_or(QString()));
    return card;
}

}  // namespace

ProductDetailView::ProductDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new ProductDetailLayout(ProductDetailLayout::Kind::large); },
                                           [] { return new ProductDetailLayout(ProductDetailLayout::Kind::medium); },
                                           [] { return new ProductDetailLayout(ProductDetailLayout::Kind::small); }, this));
    // A deleted product never stays on screen with its actions.
    QPointer<ProductDetailView> self(this);
    productDetail()->isDeleted.subscribe(this, [self] {
        if (!self) return;
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentWidget() && (nav->currentWidget() == self || nav->currentWidget()->isAncestorOf(self))) nav->back(false);
    });
}

ProductDetailLayout::ProductDetailLayout(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind), m_c(productDetail()) {
    static const char* const names[] = {"ProductDetailLargeView", "ProductDetailMediumView", "ProductDetailMobileView"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->rows.subscribe(this, [this] { rebuild(); });
    m_c->showTable.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void ProductDetailLayout::rebuild() {
    if (QWidget* old = m_content) {
        m_body->removeWidget(old);
        retireWidget(old);
    }
    auto* page = new QWidget;
    m_content = page;
    m_body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const bool small = m_kind == Kind::small;
    QPointer<ProductDetailController> c(m_c);
    const ProductModel& p = m_c->product.value();
    const QString id = p.id.value_or(QString());

    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* title = detailText(QStringLiteral("Product Details"), small ? 16 : 18, 600);
    title->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    auto* refresh = small ? static_cast<QWidget*>(new RefreshButtonMobile([c] { reload(c); }))
                          : static_cast<QWidget*>(new RefreshButton([c] { reload(c); }, true));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    if (!small) {
        bar->addWidget(toolButton(QStringLiteral("editProductButton"), QStringLiteral("Edit"), IconKind::edit, [c, id] {
            Registry& r = Registry::instance();
            if (c && r.isRegistered<InventryController>()) inventry::openProductForm(r.find<InventryController>(), id);
        }));
        bar->addWidget(toolButton(QStringLiteral("labelPrintButton"), QStringLiteral("Print Label"), IconKind::document, [c] {
            if (c) c->labelPrintHandler();
        }));
    }
    bar->addWidget(toolButton(QStringLiteral("deleteProductButton"), small ? QString() : QStringLiteral("Delete"), IconKind::remove, [c, id] {
        if (c) fire(c->deleteHandler(id));
    }));
    column->addLayout(bar);

    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }
    column->addWidget(productHeader(m_c));

    auto* linesBar = new QHBoxLayout;
    auto* heading = detailText(QStringLiteral("Variations"), 15, 600);
    linesBar->addWidget(heading);
    linesBar->addStretch(1);
    linesBar->addWidget(stockFilter(m_c));
    linesBar->addWidget(toolButton(QStringLiteral("excelButton"), small ? QString() : QStringLiteral("Excel"), IconKind::excel, [c, small] {
        if (c) fire(c->exportToCsv(small));
    }));
    linesBar->addWidget(toolButton(QStringLiteral("pdfButton"), small ? QString() : QStringLiteral("PDF"), IconKind::pdf, [c, small] {
        if (c) fire(c->exportToPdf(small));
    }));
    if (small)
        linesBar->addWidget(toolButton(QStringLiteral("viewToggle"), QString(), m_c->showTable() ? IconKind::grid : IconKind::table, [c] {
            if (c) c->showTable.set(!c->showTable.value());
        }));
    column->addLayout(linesBar);

    if (!small || m_c->showTable()) {
        column->addWidget(linesGrid(m_c, small), 1);
        return;
    }
    auto* list = new QWidget;
    auto* cards = new QVBoxLayout(list);
    cards->setContentsMargins(0, 0, 4, 0);
    for (const ProductVariationModel& l : p.variationLines.value_or(QList<ProductVariationModel>())) cards->addWidget(lineCard(m_c, l));
    if (cards->isEmpty()) cards->addWidget(detailText(QStringLiteral("No Data Found"), 13));
    cards->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("lineCards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
}

}  // namespace kemora::product_detail
