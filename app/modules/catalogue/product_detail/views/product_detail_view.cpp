/*
 * Builds the page for one product in a large, a medium and a small layout, which share one
 * controller taken from the registry. Small factory functions turn the controller's state into
 * widgets, and ProductDetailLayout::rebuild assembles them. A change of the loading flag, the
 * lines or the table switch rebuilds the whole page; during a load it holds just the bar, the
 * small layout's tabs and a spinner. User actions travel the other way, through guarded pointers
 * into the controller. Variation lines appear as a grid or, in the small layout, as expandable
 * cards.
 */
#include "app/modules/catalogue/product_detail/views/product_detail_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/kit/views/product_form_opening.h"
#include "app/modules/catalogue/product_detail/bindings/product_detail_binding.h"
#include "app/modules/catalogue/product_detail/widgets/product_detail_panels.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/top_bars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::product_detail {

namespace {

// The value is read as alpha, red, green, blue, so the leading FF makes it opaque. It also colours
// the selected tab and the variations tag, so a change here reaches beyond the discount pill.
const QColor kDiscountGreen = QColor::fromRgba(0xFF3BCF88);

// The build function is registered before the lookup, so asking for the controller works even if
// nothing has put it in the registry yet. The view and its layouts all come through here and so
// share one instance.
ProductDetailController* productDetail() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<ProductDetailController>(&ProductDetailBinding::build);
    return r.find<ProductDetailController>();
}

// The defaults give 12-point regular text; with no colour passed, the choice is left to
// CustomText.
CustomText* detailText(const QString& t, double size = 12, int weight = 400,
                       std::optional<QColor> color = std::nullopt) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight});
}

// Only an absent text becomes "0.00"; a text that is present but empty is returned empty.
QString orZero(const std::optional<QString>& t) {
    return t ? *t : QStringLiteral("0.00");
}

// Without a session, or with a currency that has no symbol, this is an empty string, and the price
// line then starts with its separating space.
QString symbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// The object name is set apart from the title because the small layout passes an empty title for
// some of these buttons, which leaves the icon alone to identify them on screen.
IconButtonV2* toolButton(const QString& name, const QString& title, IconKind icon, Action onTap) {
    auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                .onTap = std::move(onTap),
                                .title = title,
                                .icon = icon,
                                .gap = 6,
                                .showBorder = true});
    b->setObjectName(name);
    return b;
}

// Accepts null because callers pass a QPointer that may have been cleared by the time the button
// is used. The load is started and not awaited, so the caller goes on before new data is there.
void reload(ProductDetailController* c) {
    if (c) fire(c->getProductData());
}

// The stock tile: green when in stock, red when out, with the status and the quantity.
QWidget* stockPanel(const ProductModel& p) {
    // The flag and both texts come from one call, so the tile's colour cannot disagree with its
    // wording.
    const StockPanelTexts texts = stockPanelTexts(p);
    const QColor tone = QColor::fromRgba(texts.inStock ? 0xFF3BCF88 : 0xFFEB6363);
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("stockPanel"));
    tile->setProperty("tone", tone.name(QColor::HexArgb));
    // The rule is tied to the object name so that the background and radius do not cascade to the
    // labels inside the tile.
    tile->setStyleSheet(
        QStringLiteral("#stockPanel{background:%1;border-radius:6px;}").arg(tone.name(QColor::HexArgb)));
    // This is the 54-pixel mark plus the 6-pixel margins above and below it. The small layout
    // lifts this limit again in stockHalves.
    tile->setFixedHeight(66);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(6, 6, 12, 6);
    auto* mark = new QLabel;
    mark->setFixedSize(59, 54);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(iconPixmap(IconKind::box, QColor::fromRgba(0xFF071524), 24, mark->devicePixelRatioF()));
    mark->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;")
                            .arg(QColor::fromRgba(texts.inStock ? 0xFFEFFFF4 : 0xFFFADCDC).name()));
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

// "Sku: " and the SKU; where `copies`, the SKU is an element of its own that a long press puts on
// the clipboard.
QWidget* skuLine(const QString& sku, bool copies) {
    if (!copies) {
        auto* t = detailText(QStringLiteral("Sku: ") + sku, 12, 500);
        t->setObjectName(QStringLiteral("skuText"));
        return t;
    }
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("skuText"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(detailText(QStringLiteral("Sku: "), 12, 500));
    // The SKU is captured by value, since the button's action runs long after the parameter
    // reference has gone. Zero radius and padding make the button sit in the line like plain text,
    // right after its label.
    auto* value = new IconButtonV2({.bgColor = Qt::transparent,
                                    .onTap2 = [sku] { copyToClipboard(sku); },
                                    .title = sku,
                                    .size = 12,
                                    .titleWeight = 500,
                                    .radius = 0,
                                    .horizontalPadding = 0,
                                    .verticalPadding = 0});
    value->setObjectName(QStringLiteral("skuValue"));
    row->addWidget(value);
    row->addStretch(1);
    return box;
}

// The header: name, second name, price, discount and the SKU.
QWidget* productHeader(ProductDetailController* c, bool copiesSku) {
    // Two sources meet here: names and SKU come from the product, the sale price from productInfo,
    // and the discount range is worked out by the controller.
    const ProductModel& p = c->product.value();
    const ProductInfo& info = c->productInfo.value();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("productHeader"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* pillRow = new QHBoxLayout;
    pillRow->addStretch(1);
    auto* pill = new QFrame;
    pill->setObjectName(QStringLiteral("discountPill"));
    pill->setStyleSheet(QStringLiteral("#discountPill{background:%1;border-radius:12px;}")
                            .arg(withOpacity(kDiscountGreen, 0.12).name(QColor::HexArgb)));
    auto* pillLine = new QHBoxLayout(pill);
    pillLine->setContentsMargins(10, 3, 10, 3);
    pillLine->setSpacing(5);
    auto* mark = new QLabel;
    mark->setPixmap(iconPixmap(IconKind::minusCircle, kDiscountGreen, 14, mark->devicePixelRatioF()));
    pillLine->addWidget(mark);
    auto* discount = detailText(c->getDiscountPercentageRange(), 12, 600, kDiscountGreen);
    discount->setObjectName(QStringLiteral("discountText"));
    pillLine->addWidget(discount);
    pillRow->addWidget(pill);
    col->addLayout(pillRow);
    auto* name = new CustomText(p.name.value_or(QString()), {.size = 18, .weight = 600, .maxLines = 5});
    name->setObjectName(QStringLiteral("productName"));
    col->addWidget(name);
    // The second name needs the setting on and a text that is not empty; the presence test comes
    // before the dereference. It is aligned to the right because it holds the Arabic name.
    if (SettingsHelper::isArabicEnabled() && p.name2 && !p.name2->isEmpty()) {
        auto* second = detailText(*p.name2, 18, 600);
        second->setObjectName(QStringLiteral("productName2"));
        second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        col->addWidget(second);
    }
    // A symbol "$" with a price text "12.50" gives "$ 12.50"; with no price text the line reads "$
    // 0.00".
    auto* price = detailText(symbol() + QLatin1Char(' ') + orZero(info.salePriceText), 20, 700);
    price->setObjectName(QStringLiteral("salePriceText"));
    col->addWidget(price);
    col->addWidget(skuLine(p.sku.value_or(QString()), copiesSku));
    return box;
}

// The header block: the photos, a divider, then the texts.
QWidget* headerBlock(ProductDetailController* c, bool small, bool copiesSku) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("headerBlock"));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(new ProductPhotoWidget(c, small));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    col->addWidget(line);
    col->addWidget(productHeader(c, copiesSku));
    return card;
}

// The stock tile above the barcode, and the stock block: two halves of one height.
QWidget* stockHalves(ProductDetailController* c, bool small) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    if (small) {
        // The small "Info" tab: the stock tile and the barcode side by side.
        QWidget* tile = stockPanel(c->product.value());
        // stockPanel fixes the height at 66, which sets both minimum and maximum. Raising the
        // maximum again lets the tile grow to the height of the barcode panel beside it, while 66
        // stays the floor.
        tile->setMinimumHeight(66);
        tile->setMaximumHeight(QWIDGETSIZE_MAX);
        row->addWidget(tile, 1);
        row->addWidget(barcodeSkuWidget(c), 1);
        // The stock block is left out of this variant because rebuild adds it to the small "Info"
        // tab as a widget of its own.
        return box;
    }
    auto* left = new QVBoxLayout;
    left->setSpacing(15);
    left->addWidget(stockPanel(c->product.value()));
    left->addWidget(barcodeSkuWidget(c));
    row->addLayout(left, 1);
    row->addWidget(stockBlock(c, false), 1);
    return box;
}

// "In Stock", "Out Stock", "All": the stock filter; a choice reloads.
QWidget* stockFilter(ProductDetailController* c) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("stockFilter"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The buttons keep a guarded pointer, so a click after the controller is destroyed does
    // nothing.
    QPointer<ProductDetailController> self(c);
    // A title's position is the value stored in stockType: 0 for in stock, 1 for out of stock, 2
    // for all. Reordering the titles would change what each button selects.
    const QStringList titles{QStringLiteral("In Stock"), QStringLiteral("Out Stock"), QStringLiteral("All")};
    for (int i = 0; i < titles.size(); ++i) {
        const bool on = c->stockType.value() == i;
        auto* b = new IconButtonV2(
            {.bgColor = on ? ThemeHelper::primaryColor() : withOpacity(ThemeHelper::primaryColor(), 0.08),
             .titleColor = on ? QColor(Qt::white) : inkColor(),
             .onTap =
                 [self, i] {
                     if (!self) return;
                     // The segment already chosen reloads too.
                     self->isLoading.set(true);
                     // The filter is stored before the load starts. The layouts do not subscribe
                     // to stockType, so the new highlight shows at the next rebuild that gets past
                     // the loading state.
                     self->stockType.set(i);
                     reload(self);
                 },
             .title = titles.at(i),
             .radius = 0,
             .horizontalPadding = 14});
        b->setObjectName(QStringLiteral("stockFilter:") + titles.at(i));
        row->addWidget(b);
    }
    return box;
}

// The two round buttons of a line's action cell, side by side in its centre: edit, then report.
std::pair<QRect, QRect> lineActionCircles(const QRect& cell) {
    // For a cell centred at (100, 20) the top is 20 - 15 = 5, the edit square starts at x = 100 -
    // 30 - 4 = 66 and the report square at x = 104, which leaves 8 pixels between them. Sizes are
    // fixed, so a cell narrower than 68 pixels cannot hold both.
    const int d = 30;
    const int top = cell.center().y() - d / 2;
    return {QRect(cell.center().x() - d - 4, top, d, d), QRect(cell.center().x() + 4, top, d, d)};
}

// Takes its rectangles from lineActionCircles, as the click handler in linesGrid does, so what is
// drawn and what reacts stay in step. Save and restore keep the pen, brush and render hint from
// leaking into the cells painted next.
void paintLineActions(QPainter& p, const QRect& cell) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const auto [edit, report] = lineActionCircles(cell);
    // The icons are rendered at the density of the device being painted on, so they stay sharp on
    // scaled screens; without a device the ratio falls back to 1.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const auto circle = [&](const QRect& r, IconKind icon, const QColor& color) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r);
        p.drawPixmap(QRect(r.center().x() - 8, r.center().y() - 8, 16, 16), iconPixmap(icon, Qt::white, 16, ratio));
    };
    circle(edit, IconKind::edit, ThemeHelper::primaryColor());
    circle(report, IconKind::chart, QColor::fromRgba(0xFF3BCF88));
    p.restore();
}

// The variation renderer's lines: the first variation, then the second with the third after it.
QStringList variationCellLines(const ProductVariationModel& l) {
    const auto part = [](const ::kemora::Box<product_variation_model::Variation>& v) -> std::optional<QString> {
        // A variation counts only when it carries its id object, which holds the name. A missing
        // name or value becomes empty text and does not drop the line.
        if (!v || !v->id) return std::nullopt;
        return v->id->name.value_or(QString()) + QStringLiteral(": ") + v->value.value_or(QString());
    };
    QStringList out;
    if (const auto one = part(l.variation1)) out << *one;
    // Size M, Colour Red and Fit Slim give two lines, "Size: M" and "Colour: Red, Fit: Slim", so
    // the cell never has to fit more than two.
    if (const auto two = part(l.variation2)) {
        QString second = *two;
        if (const auto three = part(l.variation3)) second += QStringLiteral(", ") + *three;
        out << second;
    }
    return out;
}

// Centres the lines as one block. With two lines of height 14 in a cell centred at y = 30, the
// first starts at 30 - 28 / 2 = 16 and the second at 30.
void paintVariationLines(QPainter& p, const QRect& cell, const QStringList& lines) {
    if (lines.isEmpty()) return;
    p.save();
    p.setFont(appFont(11, 500));
    p.setPen(inkColor());
    const int lineHeight = p.fontMetrics().height();
    int y = cell.center().y() - lineHeight * int(lines.size()) / 2;
    for (const QString& line : lines) {
        // Text is cut with an ellipsis at the same width as its rectangle, the cell less 4 pixels
        // on each side, so a long value does not run into the neighbouring column.
        p.drawText(QRect(cell.left() + 4, y, cell.width() - 8, lineHeight), Qt::AlignCenter,
                   p.fontMetrics().elidedText(line, Qt::ElideRight, cell.width() - 8));
        y += lineHeight;
    }
    p.restore();
}

// Where the last press on a grid's cells was, to tell the action cell's two parts apart.
class ClickSpot : public QObject {
public:
    using QObject::QObject;
    // In the coordinates of the watched viewport, the same system that QTableView::visualRect
    // uses. It stays at (0, 0) until the first press.
    QPoint last;

protected:
    // Only takes note of the position and then hands the event to the base class, which does not
    // consume it; the table still sees the press and can emit its clicked signal.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) last = static_cast<QMouseEvent*>(event)->position().toPoint();
        return QObject::eventFilter(watched, event);
    }
};

// The grid of the lines in `set`, its rows remapped from the controller's full rows; a tap on a
// row's action cell opens its price editor.
DataGrid* linesGrid(ProductDetailController* c, bool small) {
    // A copy of the controller's columns, because the painters set below belong to this grid
    // alone. The copy must be complete before the row model captures it.
    QList<GridColumn> columns = small ? c->mobileColumns : c->columns;
    // The index is negative when the list has no such column. The painter is then skipped, and the
    // click handler matches no cell, since a clicked index never has a negative column.
    const int action = columnIndex(columns, QStringLiteral("action"));
    QPointer<ProductDetailController> owner(c);
    if (action >= 0)
        columns[action].painter = [](QPainter& painter, const QRect& cell, const QVariant&, const GridRow&) {
            paintLineActions(painter, cell);
        };
    const int info = columnIndex(columns, QStringLiteral("info"));
    if (info >= 0)
        columns[info].painter = [owner](QPainter& painter, const QRect& cell, const QVariant&, const GridRow& row) {
            if (!owner) return;
            // Only a line of this product is drawn; the exports keep the cell's text.
            const ProductVariationModel line = owner->lineById(row.id);
            // A row without an id, or with one the controller does not know, is left blank;
            // variationCellLines is reached only with a real line.
            if (!line.id || row.id.isEmpty()) return;
            paintVariationLines(painter, cell, variationCellLines(line));
        };
    // The list path: one model bound to the controller's lines for the grid's life.
    auto* rows = new RecordTableModel<ProductVariationModel>(
        columns, [owner, columns](const ProductVariationModel& line, qsizetype index) {
            // Each record is turned into a grid row with the same column list the grid shows. Once
            // the controller is gone an empty row is returned in place of a call through a dead
            // pointer.
            return owner ? owner->rowOf(columns, line, index) : GridRow{};
        });
    rows->bind(c->lines);
    auto* grid = new DataGrid(rows, {.filterRow = false});
    rows->setParent(grid);  // the model outlives the grid's own teardown
    grid->setObjectName(QStringLiteral("variationGrid"));
    // Every rebuild that shows the table creates a new grid, so the state manager is given the
    // current one and a way to take its snapshot each time.
    c->stateManager.attachGrid(grid, [grid] { return grid->snapshot(); });
    QPointer<ProductDetailController> self(c);
    // The grid is split into panes with a table view each. Every view needs its own ClickSpot,
    // because press positions are relative to that view's viewport; a pane without a view is
    // skipped.
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* view = grid->view(pane);
        if (!view) continue;
        auto* spot = new ClickSpot(view->viewport());
        view->viewport()->installEventFilter(spot);
        // The clicked signal carries the index but no position, so the handler combines it with
        // the spot noted at the press. The grid is the connection's context, which ends the
        // connection when the grid is destroyed.
        QObject::connect(view, &QTableView::clicked, grid, [self, action, view, spot](const QModelIndex& index) {
            if (!self || index.column() != action) return;
            // The right-hand button is the line's report; the left-hand one its price editor.
            const QRect cell = view->visualRect(index);
            const QPoint at = spot->last;
            const auto [edit, report] = lineActionCircles(cell);
            // The test uses the full squares around the circles, so their corners react too. A
            // click elsewhere in the action cell, such as in the gap between the buttons, does
            // nothing.
            if (!edit.contains(at) && !report.contains(at)) return;
            if (report.contains(at)) {
                if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/product-report")));
                return;
            }
            // The hidden first column holds the line's id.
            self->itemEditHandler(self->lineById(index.siblingAtColumn(0).data(GridModel::RawRole).toString()));
        });
    }
    return grid;
}

// A barcode glyph: bars of two widths.
QPixmap barcodeGlyph(const QColor& color, int size, qreal ratio) {
    // The pixmap is allocated in device pixels and then told its ratio, so the drawing below can
    // use logical units. At size 16 and ratio 2 it holds 32 by 32 pixels but still takes up 16 by
    // 16.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const int widths[] = {1, 2, 1, 1, 2, 1, 2, 1};
    double x = size * 0.1;
    const double unit = size * 0.8 / 15.0;
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRectF(x, size * 0.2, unit * widths[i], size * 0.6), color);
        x += unit * (widths[i] + 1);
    }
    return pm;
}

// 12.5 becomes "12.50" and zero becomes "0.00"; "N/A" is kept for a value that is absent.
QString twoDecimalsOrNa(const std::optional<double>& v) {
    return v ? QString::number(*v, 'f', 2) : QStringLiteral("N/A");
}

// The stock figure of a line's badge: a plain decimal, a whole quantity with one decimal (5.0).
QString badgeStock(const std::optional<double>& v) {
    if (!v) return QString();
    const QString text = shortestDecimalText(*v);
    // 5 becomes "5.0" and 2.75 stays as it is. A text in exponent form is left alone too, because
    // adding ".0" after the exponent would spoil the number.
    return text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e')) ? text : text + QStringLiteral(".0");
}

// A small-layout card of one line: an expandable tile, collapsed at first. Its head holds the
// variations, the barcode and sub-SKU with the line's edit button, and the unit : stock badge; the
// body the six facts of the line.
class LineCard : public QFrame {
public:
    // Fills the card once from the given line and does not watch the controller; new data shows up
    // because the layout is rebuilt with new cards. The controller is used here for the unit, the
    // location name and the edit action.
    LineCard(ProductDetailController* c, const ProductVariationModel& l) {
        setObjectName(QStringLiteral("lineCard"));
        setProperty("expanded", false);
        setStyleSheet(QStringLiteral("#lineCard{background:%1;border-radius:8px;}")
                          .arg(withOpacity(ThemeHelper::primaryColor(), 0.06).name(QColor::HexArgb)));
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(12, 10, 12, 10);
        col->setSpacing(6);
        m_head = new QWidget;
        m_head->setObjectName(QStringLiteral("lineCardHead"));
        m_head->setCursor(Qt::PointingHandCursor);
        // The head is a plain QWidget without a click signal, so its mouse releases are caught by
        // a filter. Releases in the body are not watched and do not fold the card.
        m_head->installEventFilter(this);
        auto* headRow = new QHBoxLayout(m_head);
        headRow->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        for (const ::kemora::Box<product_variation_model::Variation>* v :
             {&l.variation1, &l.variation2, &l.variation3}) {
            // Each variation is judged by itself and gets a row of its own, unlike the grid cell,
            // which joins the second and third.
            if (!*v || !(*v)->id) continue;
            auto* line = new QHBoxLayout;
            line->setSpacing(0);
            line->addWidget(detailText((*v)->id->name.value_or(QString()) + QStringLiteral(": "), 12, 400,
                                       QColor::fromRgba(0xFF8A8F98)));
            auto* value = detailText((*v)->value.value_or(QString()), 12, 500);
            value->setObjectName(QStringLiteral("lineVariation"));
            line->addWidget(value);
            line->addStretch(1);
            texts->addLayout(line);
        }
        auto* skuRow = new QHBoxLayout;
        skuRow->setSpacing(6);
        auto* code = new QLabel;
        code->setObjectName(QStringLiteral("lineBarcodeIcon"));
        code->setPixmap(barcodeGlyph(inkColor(), 16, devicePixelRatioF()));
        skuRow->addWidget(code);
        auto* sub = detailText(l.subSku.value_or(QString()), 12);
        sub->setObjectName(QStringLiteral("lineSubSku"));
        skuRow->addWidget(sub);
        QPointer<ProductDetailController> self(c);
        auto* edit = new RoundedIconButtonMobile(
            IconKind::edit, ThemeHelper::primaryColor(), Qt::white,
            [self, l] {
                if (self) self->itemEditHandler(l);
            },
            {}, 12, nullptr, 5);
        edit->setObjectName(QStringLiteral("editLineButton"));
        skuRow->addWidget(edit);
        skuRow->addStretch(1);
        texts->addLayout(skuRow);
        headRow->addLayout(texts, 1);
        const ProductModel& p = c->product.value();
        const QString unit = p.unit ? p.unit->shortName.value_or(QString()) : QString();
        // An unknown stock counts as zero for the colour, as does a negative one, so the badge
        // turns red. The figure itself is then taken from badgeStock, which gives no text for an
        // unknown stock; a unit "pcs" with 5 in stock reads "pcs : 5.0".
        const bool inStock = l.inStock.value_or(0) > 0;
        const QColor tone = inStock ? QColor::fromRgba(0xFF2E9E68) : QColor::fromRgba(0xFFEB6363);
        auto* badge = detailText(unit + QStringLiteral(" : ") + badgeStock(l.inStock), 11, 600, tone);
        badge->setObjectName(QStringLiteral("lineStockBadge"));
        badge->setProperty("tone", tone.name());
        badge->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;padding:2px 6px;")
                                 .arg((inStock ? QColor::fromRgba(0xFFE3F7EC) : QColor::fromRgba(0xFFFDE6E6)).name()));
        headRow->addWidget(badge, 0, Qt::AlignTop);
        m_arrow = new QLabel;
        m_arrow->setObjectName(QStringLiteral("lineCardArrow"));
        headRow->addWidget(m_arrow, 0, Qt::AlignTop);
        col->addWidget(m_head);

        m_body = new QWidget;
        m_body->setObjectName(QStringLiteral("lineCardBody"));
        auto* rows = new QVBoxLayout(m_body);
        rows->setContentsMargins(0, 4, 0, 0);
        rows->setSpacing(4);
        // The order here is the order on screen. The labels also become part of the object names
        // of the values, as in "lineFact:MRP", so renaming a label renames its widget.
        const QList<std::pair<QString, QString>> facts{
            {QStringLiteral("Batch"), l.batchId && !l.batchId->isEmpty() ? *l.batchId : QStringLiteral("N/A")},
            {QStringLiteral("Stock Qty"), twoDecimalsOrNa(l.inStock)},
            {QStringLiteral("Unit Cost"), twoDecimalsOrNa(l.purchasePriceExc)},
            {QStringLiteral("MRP"), twoDecimalsOrNa(l.mrpInc)},
            {QStringLiteral("Sale Price"), twoDecimalsOrNa(l.salePriceInc)},
            {QStringLiteral("Location"), lineLocation(c, l)}};
        for (qsizetype i = 0; i < facts.size(); ++i) {
            // Rules go between facts only: six facts get five rules, with none above the first.
            if (i > 0) {
                auto* rule = new QFrame;
                rule->setFixedHeight(1);
                rule->setStyleSheet(
                    QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.1).name(QColor::HexArgb)));
                rows->addWidget(rule);
            }
            auto* row = new QHBoxLayout;
            row->addWidget(detailText(facts.at(i).first, 12), 1);
            auto* value = detailText(facts.at(i).second, 12, 500);
            value->setObjectName(QStringLiteral("lineFact:") + facts.at(i).first);
            row->addWidget(value);
            rows->addLayout(row);
        }
        col->addWidget(m_body);
        // Must come after both the body and the arrow exist, since it changes both. It also gives
        // the arrow its first pixmap.
        setExpanded(false);
    }

    // The one place that changes the fold state, keeping the property, the body's visibility and
    // the arrow's direction together. The property is what the next click reads, so setting the
    // body's visibility elsewhere would put them out of step.
    void setExpanded(bool on) {
        setProperty("expanded", on);
        m_body->setVisible(on);
        m_arrow->setPixmap(iconPixmap(IconKind::chevronDown, inkColor(), 18, devicePixelRatioF())
                               .transformed(on ? QTransform().rotate(180) : QTransform()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_head && event->type() == QEvent::MouseButtonRelease)
            setExpanded(!property("expanded").toBool());
        // The release is passed on after the toggle, so the head still gets its normal handling.
        return QFrame::eventFilter(watched, event);
    }

private:
    // The line stores a location id, which the controller turns into a name. An absent or empty id
    // is not looked up, and an id that yields no name also ends as "N/A".
    static QString lineLocation(ProductDetailController* c, const ProductVariationModel& l) {
        const QString name = l.location && !l.location->isEmpty() ? c->getLocationName(*l.location) : QString();
        return name.isEmpty() ? QStringLiteral("N/A") : name;
    }
    // These are plain pointers to children that Qt owns through the card; they are kept because
    // folding needs them after construction.
    QWidget* m_head;
    QWidget* m_body;
    QLabel* m_arrow;
};

}  // namespace

// Passes the three layouts as builders. Each one finds the same controller for itself, so product
// data does not depend on which layout is showing, while the chosen tab lives in the layout
// object.
ProductDetailView::ProductDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new ProductDetailLayout(ProductDetailLayout::Kind::large); },
                                           [] { return new ProductDetailLayout(ProductDetailLayout::Kind::medium); },
                                           [] { return new ProductDetailLayout(ProductDetailLayout::Kind::small); },
                                           this));
    // A deleted product never stays on screen with its actions.
    QPointer<ProductDetailView> self(this);
    // The guarded pointer makes a notification that arrives after the page is destroyed harmless.
    productDetail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

ProductDetailLayout::ProductDetailLayout(Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_c(productDetail()) {
    // Indexed by the numeric value of Kind, so the names must stay in the enum's order: large,
    // medium, small.
    static const char* const names[] = {"ProductDetailLargeView", "ProductDetailMediumView", "ProductDetailMobileView"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    // These three values are what the page redraws for. Anything else it reads, such as the stock
    // filter or the product itself, becomes visible only when one of them changes, so a newly
    // shown value may need a subscription here. The direct call at the end draws the first page.
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->lines.subscribe(this, [this] { rebuild(); });
    m_c->showTable.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Builds the page from nothing each time, so the scroll position and unfolded cards are lost,
// while the chosen tab survives as a member. The order is the bar, the small layout's tabs, the
// spinner with an early return during a load, the variations section, and last the arrangement for
// this kind.
void ProductDetailLayout::rebuild() {
    QVBoxLayout* column = freshPage(m_body, m_content, 10);
    const bool small = m_kind == Kind::small;
    // The button actions capture this guarded pointer and not the layout's own, as they may run
    // after the controller has gone.
    QPointer<ProductDetailController> c(m_c);
    const ProductModel& p = m_c->product.value();
    // Copied out of the product, because the delete action keeps it: it deletes the product this
    // page was drawn for. An absent id becomes an empty string.
    const QString id = p.id.value_or(QString());

    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* title = detailText(QStringLiteral("Product Info"), small ? 16 : 18, 600);
    title->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    // The two button classes are unrelated types to the conditional operator, so both sides are
    // cast to their common base.
    auto* refresh = small ? static_cast<QWidget*>(new RefreshButtonMobile([c] { reload(c); }))
                          : static_cast<QWidget*>(new RefreshButton([c] { reload(c); }, true));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    // The form gets the product as loaded here: from a report the product is seldom on the list's page.
    const auto edit = [c] {
        // Reads the product at the moment of the tap, unlike the delete action, which holds the id
        // taken when the page was built.
        if (c) catalogue_kit::openProductFormFor(c->product.value().toJson());
    };
    const auto remove = [c, id] {
        if (c) fire(c->deleteHandler(id));
    };
    const auto pdf = [c, small] {
        if (c) fire(c->exportToPdf(small));
    };
    const auto excel = [c, small] {
        if (c) fire(c->exportToCsv(small));
    };
    // Both branches give the edit and delete buttons the same object names, so they can be found
    // the same way in any layout. Only the exports differ: two buttons here, a sheet in the small
    // layout.
    if (!small) {
        bar->addWidget(toolButton(QStringLiteral("editProductButton"), QStringLiteral("Edit"), IconKind::edit, edit));
        bar->addWidget(
            toolButton(QStringLiteral("deleteProductButton"), QStringLiteral("Delete"), IconKind::remove, remove));
        auto* pdfButton = new PdfButton(pdf);
        pdfButton->setObjectName(QStringLiteral("pdfButton"));
        bar->addWidget(pdfButton);
        auto* excelButton = new ExcelButton(excel);
        excelButton->setObjectName(QStringLiteral("excelButton"));
        bar->addWidget(excelButton);
    } else {
        auto* editButton = new AppBarButtonMobile(IconKind::edit, edit);
        editButton->setObjectName(QStringLiteral("editProductButton"));
        bar->addWidget(editButton);
        auto* deleteButton = new AppBarButtonMobile(IconKind::remove, remove);
        deleteButton->setObjectName(QStringLiteral("deleteProductButton"));
        bar->addWidget(deleteButton);
        // The exports of the small layout: a sheet that stays open after a choice.
        auto* more = new AppBarButtonMobile(IconKind::more, [pdf, excel] {
            // The entries are created when the sheet opens, long after this function has returned,
            // so both export actions are captured by value at each level.
            customBottomSheetMobile([pdf, excel] {
                auto* toPdf = new MobileBottomSheetOptionTile(QStringLiteral("Export to PDF"), IconKind::pdf, pdf);
                toPdf->setObjectName(QStringLiteral("exportPdfEntry"));
                auto* toExcel =
                    new MobileBottomSheetOptionTile(QStringLiteral("Export to Excel"), IconKind::excel, excel);
                toExcel->setObjectName(QStringLiteral("exportExcelEntry"));
                return QList<QWidget*>{toPdf, dividerLine(), toExcel};
            });
        });
        more->setObjectName(QStringLiteral("moreButton"));
        bar->addWidget(more);
    }
    column->addLayout(bar);

    if (small) {
        // The small layout's tabs stay while a load runs.
        auto* tabs = new QHBoxLayout;
        tabs->setSpacing(0);
        // The position is the value of m_tab, and the branches at the end of this function rely on
        // it: 0 shows the info widgets, 1 the variations section, anything else the panels.
        const QStringList names{QStringLiteral("Info"), QStringLiteral("Variation"), QStringLiteral("Additional Info")};
        for (int i = 0; i < names.size(); ++i) {
            const bool on = m_tab == i;
            auto* tab = new IconButtonV2({.bgColor = Qt::transparent,
                                          .titleColor = on ? kDiscountGreen : inkColor(),
                                          .onTap =
                                              [this, i] {
                                                  // Tapping the open tab changes nothing and so skips
                                                  // the rebuild, which would reset the scroll
                                                  // position.
                                                  if (m_tab == i) return;
                                                  m_tab = i;
                                                  rebuild();
                                              },
                                          .title = names.at(i),
                                          .titleWeight = on ? 600 : 400,
                                          .radius = 0});
            tab->setObjectName(QStringLiteral("tab:") + names.at(i));
            tab->setProperty("selected", on);
            if (on) tab->setStyleSheet(QStringLiteral("border-bottom:2px solid %1;").arg(kDiscountGreen.name()));
            tabs->addWidget(tab, 1);
        }
        column->addLayout(tabs);
    }
    // Returns before the section is built, so no grid or card is created from data that is about
    // to be replaced. The bar above stays usable meanwhile.
    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }

    // The variations section: the filter row, then the grid or the cards.
    auto* section = new QFrame;
    section->setObjectName(QStringLiteral("variationsSection"));
    auto* sectionCol = new QVBoxLayout(section);
    sectionCol->setContentsMargins(0, 0, 0, 0);
    auto* heading = detailText(QStringLiteral("Variations"), 15, 600);
    sectionCol->addWidget(heading);
    auto* tag = detailText(QStringLiteral("Batch / Variations Details"), 11, 500, kDiscountGreen);
    tag->setObjectName(QStringLiteral("variationsTag"));
    tag->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;padding:2px 8px;")
                           .arg(withOpacity(kDiscountGreen, 0.12).name(QColor::HexArgb)));
    sectionCol->addWidget(tag, 0, Qt::AlignLeft);
    auto* sectionRule = new QFrame;
    sectionRule->setFrameShape(QFrame::HLine);
    sectionCol->addWidget(sectionRule);
    auto* linesBar = new QHBoxLayout;
    linesBar->addWidget(stockFilter(m_c));
    linesBar->addStretch(1);
    linesBar->addWidget(toolButton(
        QStringLiteral("locationsButton"), small ? QString() : QStringLiteral("Locations"), IconKind::location, [c] {
            if (!c) return;
            // The filter gets the address of the controller's own selection, so the choice lives
            // there and not in this page. The callback ignores the value it is handed and just
            // reloads.
            showMultiLocationFilter(
                &c->selectedLocations, [c](const QVariant&) { reload(c); }, c->inventoryLocations.value());
        }));
    // Only the small layout can switch between table and cards. The icon shows the view a tap
    // leads to, and setting showTable is enough, since the constructor's subscription rebuilds the
    // page.
    if (small)
        linesBar->addWidget(toolButton(QStringLiteral("viewToggle"), QString(),
                                       m_c->showTable() ? IconKind::grid : IconKind::table, [c] {
                                           if (c) c->showTable.set(!c->showTable.value());
                                       }));
    sectionCol->addLayout(linesBar);
    if (small) {
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        sectionCol->addWidget(rule);
    }
    if (!small || m_c->showTable()) {
        DataGrid* grid = linesGrid(m_c, small);
        // The small table grows with its rows: 3 lines ask for 90 + 210 = 300 pixels, and from 28
        // lines on the cap of 2000 below applies. Otherwise it is three quarters of the window, so
        // 750 for a height of 1000 and never under 300. The window is measured at build time.
        const int tall = small ? 90 + 70 * int(m_c->lines.size()) : std::max(300, window()->height() * 3 / 4);
        grid->setMinimumHeight(std::min(tall, 2000));
        sectionCol->addWidget(grid, 1);
    } else {
        // The cards read the product's own lines, whereas the grid is bound to the controller's
        // list. A product without a list gives no cards.
        for (const ProductVariationModel& l : p.variationLines.value_or(QList<ProductVariationModel>()))
            sectionCol->addWidget(new LineCard(m_c, l));
    }

    auto* scrolled = new QWidget;
    auto* body = new QVBoxLayout(scrolled);
    body->setContentsMargins(0, 0, 6, 0);
    body->setSpacing(15);
    // Three equal columns: header, facts with stock, and panels. The variations section follows
    // across the full width.
    if (m_kind == Kind::large) {
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(headerBlock(m_c, false, m_kind == Kind::large), 1, Qt::AlignTop);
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
        // The last argument is false for this kind, so the SKU is plain text here; a long press
        // copies it in the large layout only.
        row->addWidget(headerBlock(m_c, false, m_kind == Kind::large), 1, Qt::AlignTop);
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
        body->addWidget(headerBlock(m_c, true, false));
        body->addWidget(productInfoWdiget(m_c, true));
        // The small stock block is added separately because stockHalves leaves it out when asked
        // for the small variant.
        body->addWidget(stockBlock(m_c, true));
        body->addWidget(stockHalves(m_c, true));
    } else if (m_tab == 1) {
        body->addWidget(section);
    } else {
        body->addWidget(panelColumn(m_c));
    }
    // The section is built for every tab but placed only in the variations tab of the small
    // layout. Adding it to a layout gives it a parent; in the other tabs it has none, so nothing
    // would ever delete it.
    if (section->parent() == nullptr) section->deleteLater();
    // Takes up spare height, so short content stays at the top of the page.
    body->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("detailScroll"));
    // Lets the content follow the width of the viewport; without it the content would keep its own
    // size hint and not fill the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content here, which was created without a parent.
    scroll->setWidget(scrolled);
    column->addWidget(scroll, 1);
}

}  // namespace kemora::product_detail
