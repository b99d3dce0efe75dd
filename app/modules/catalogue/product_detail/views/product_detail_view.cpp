#include "app/modules/catalogue/product_detail/views/product_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/kit/views/product_form_opening.h"
#include "app/modules/catalogue/product_detail/widgets/product_detail_panels.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/back_control.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::product_detail {

namespace {

const QColor kDiscountGreen = QColor::fromRgba(0xFF3BCF88);

ProductDetailController* productDetail() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<ProductDetailController>();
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
    auto* facts = new QVBoxLayout;
    const auto fact = [&](const QString& label, const QString& value, const QString& objectName) {
        auto* t = detailText(label + QStringLiteral(": ") + value, 12, 500);
        t->setObjectName(objectName);
        facts->addWidget(t);

    };
    fact(QStringLiteral("SKU"), p.sku.value_or(QStringLiteral("N/A")), QStringLiteral("skuText"));
    fact(QStringLiteral("MRP"), orZero(info.mrpText), QStringLiteral("mrpText"));
    fact(QStringLiteral("Purchase Price (Exc)"), orZero(info.purchasePriceText), QStringLiteral("purchasePriceText"));

    col->addLayout(facts);
    return box;
}

// The header block: the photos, a divider, then the texts.
QWidget* headerBlock(ProductDetailController* c, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("headerBlock"));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(new ProductPhotoWidget(c, small));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    col->addWidget(line);
    col->addWidget(productHeader(c));
    return card;
}

// The stock tile above the barcode, and the stock block: two halves of one height.
QWidget* stockHalves(ProductDetailController* c, bool small) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    auto* left = new QVBoxLayout;
    left->setSpacing(15);
    left->addWidget(stockPanel(c->product.value()));
    left->addWidget(barcodeSkuWidget(c));
    row->addLayout(left, 1);
    if (!small) row->addWidget(stockBlock(c, false), 1);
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

// Where the last press on a grid's cells was, to tell the action cell's two parts apart.
class ClickSpot : public QObject {
public:
    using QObject::QObject;
    QPoint last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) last = static_cast<QMouseEvent*>(event)->position().toPoint();
        return QObject::eventFilter(watched, event);
    }
};

// The grid of the lines in `set`, its rows remapped from the controller's full rows; a tap on a
// row's action cell opens its price editor.
DataGrid* linesGrid(ProductDetailController* c, bool small) {
    QList<GridColumn> columns = small ? c->mobileColumns : c->columns;
    const int action = columnIndex(columns, QStringLiteral("action"));
    if (action >= 0)
        columns[action].formatter = [](const QVariant&, const GridRow&) { return QStringLiteral("✎ Edit  |  Report"); };
    // The list path: one model bound to the controller's lines for the grid's life.
    QPointer<ProductDetailController> owner(c);
    auto* rows = new RecordTableModel<ProductVariationModel>(
        columns,
        [owner, columns](const ProductVariationModel& line, qsizetype index) {
            return owner ? owner->rowOf(columns, line, index) : GridRow{};
        });
    rows->bind(c->lines);
    auto* grid = new DataGrid(rows, {.filterRow = false});
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QStringLiteral("variationGrid"));
    c->stateManager.attachGrid(grid, [grid] { return grid->snapshot(); });
    QPointer<ProductDetailController> self(c);
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* view = grid->view(pane);
        if (!view) continue;
        auto* spot = new ClickSpot(view->viewport());
        view->viewport()->installEventFilter(spot);
        QObject::connect(view, &QTableView::clicked, grid, [self, action, view, spot](const QModelIndex& index) {
            if (!self || index.column() != action) return;
            // The cell's right part is the line's report; the rest its price editor.
            const QRect cell = view->visualRect(index);
            const QPoint at = spot->last;
            if (cell.contains(at) && at.x() > cell.left() + cell.width() * 3 / 5) {
                if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/product-report")));
                return;
            }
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
        if (self) closePageWhenOnTop(self);
    });
}

ProductDetailLayout::ProductDetailLayout(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind), m_c(productDetail()) {
    static const char* const names[] = {"ProductDetailLargeView", "ProductDetailMediumView", "ProductDetailMobileView"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->lines.subscribe(this, [this] { rebuild(); });
    m_c->showTable.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void ProductDetailLayout::rebuild() {
    QVBoxLayout* column = freshPage(m_body, m_content, 10);
    const bool small = m_kind == Kind::small;
    QPointer<ProductDetailController> c(m_c);
    const ProductModel& p = m_c->product.value();
    const QString id = p.id.value_or(QString());

    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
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
            if (c && r.isRegistered<InventryController>()) catalogue_kit::openProductForm(r.find<InventryController>(), id);
        }));
        bar->addWidget(toolButton(QStringLiteral("labelPrintButton"), QStringLiteral("Print Label"), IconKind::document, [c] {
            if (c) c->labelPrintHandler();
        }));
    }
    bar->addWidget(toolButton(QStringLiteral("deleteProductButton"), small ? QString() : QStringLiteral("Delete"), IconKind::remove, [c, id] {
        if (c) fire(c->deleteHandler(id));
    }));
    column->addLayout(bar);

    if (small) {
        // The small layout's tabs stay while a load runs.
        auto* tabs = new QHBoxLayout;
        tabs->setSpacing(0);
        const QStringList names{QStringLiteral("Info"), QStringLiteral("Variation"), QStringLiteral("Additional Info")};
        for (int i = 0; i < names.size(); ++i) {
            const bool on = m_tab == i;
            auto* tab = new IconButtonV2({.bgColor = Qt::transparent, .titleColor = on ? kDiscountGreen : inkColor(),
                                         .onTap = [this, i] {
                                             if (m_tab == i) return;
                                             m_tab = i;
                                             rebuild();
                                         },
                                         .title = names.at(i), .titleWeight = on ? 600 : 400, .radius = 0});
            tab->setObjectName(QStringLiteral("tab:") + names.at(i));
            tab->setProperty("selected", on);
            if (on) tab->setStyleSheet(QStringLiteral("border-bottom:2px solid %1;").arg(kDiscountGreen.name()));
            tabs->addWidget(tab, 1);
        }
        column->addLayout(tabs);
    }
    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }

    // The variations section: the filter row, then the grid or the cards.
    auto* section = new QFrame;
    section->setObjectName(QStringLiteral("variationsSection"));
    auto* sectionCol = new QVBoxLayout(section);
    sectionCol->setContentsMargins(0, 0, 0, 0);
    auto* linesBar = new QHBoxLayout;
    auto* heading = detailText(QStringLiteral("Variations"), 15, 600);
    linesBar->addWidget(heading);
    linesBar->addStretch(1);
    linesBar->addWidget(stockFilter(m_c));
    linesBar->addWidget(toolButton(QStringLiteral("locationsButton"), small ? QString() : QStringLiteral("Locations"), IconKind::location, [c] {
        if (!c) return;
        showMultiLocationFilter(&c->selectedLocations, [c](const QVariant&) { reload(c); }, c->inventoryLocations.value());
    }));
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
    sectionCol->addLayout(linesBar);
    if (!small || m_c->showTable()) {
        DataGrid* grid = linesGrid(m_c, small);
        const int tall = small ? 90 + 70 * int(m_c->lines.size()) : std::max(300, window()->height() * 3 / 4);
        grid->setMinimumHeight(std::min(tall, 2000));
        sectionCol->addWidget(grid, 1);
    } else {
        for (const ProductVariationModel& l : p.variationLines.value_or(QList<ProductVariationModel>())) sectionCol->addWidget(lineCard(m_c, l));
        if (p.variationLines.value_or(QList<ProductVariationModel>()).isEmpty()) sectionCol->addWidget(detailText(QStringLiteral("No Data Found"), 13));
    }

    auto* scrolled = new QWidget;
    auto* body = new QVBoxLayout(scrolled);
    body->setContentsMargins(0, 0, 6, 0);
    body->setSpacing(15);
    if (m_kind == Kind::large) {
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(headerBlock(m_c, false), 1, Qt::AlignTop);
        auto* middle = new QVBoxLayout;
        middle->setSpacing(15);
        middle->addWidget(productInfoWdiget(m_c, false));
        middle->addWidget(stockHalves(m_c, false));
        middle->addStretch(1);
        row->addLayout(middle, 1);
        row->addWidget(panelColumn(m_c), 1, Qt::AlignTop);
        body->addLayout(row);
        body->addWidget(section);
    } else if (m_kind == Kind::medium) {
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(headerBlock(m_c, false), 1, Qt::AlignTop);
        auto* right = new QVBoxLayout;
        right->setSpacing(15);
        right->addWidget(productInfoWdiget(m_c, false));
        right->addWidget(stockHalves(m_c, false));
        right->addStretch(1);
        row->addLayout(right, 1);
        body->addLayout(row);
        body->addWidget(panelColumn(m_c));
        body->addWidget(section);
    } else if (m_tab == 0) {
        body->addWidget(headerBlock(m_c, true));
        body->addWidget(productInfoWdiget(m_c, true));
        body->addWidget(stockBlock(m_c, true));
        body->addWidget(stockHalves(m_c, true));
    } else if (m_tab == 1) {
        body->addWidget(section);
    } else {
        body->addWidget(panelColumn(m_c));
    }
    if (section->parent() == nullptr) section->deleteLater();
    body->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("detailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(scrolled);
    column->addWidget(scroll, 1);
}

}  // namespace kemora::product_detail
