/*
 * Shows the product list behind a permission gate, as a server-paged grid on large screens and as
 * a column of painted cards on small ones. Both layouts take their controller from inventory(), so
 * products, filters and loading state are common to them. Taps go to the controller or open the
 * product form or detail page; the results come back through its observable values, to which the
 * grid's model is bound and on which the small layout rebuilds its body. A card keeps a product id
 * and looks the product up in the controller's list again at each paint.
 */
#include "app/modules/catalogue/inventry/views/inventry_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/inventry/views/category_view.h"
#include "app/modules/catalogue/inventry/views/inventry_pages.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/views/product_form_opening.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::inventry {

namespace {

const QColor kEditGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kDeleteOrange = QColor::fromRgba(0xFFF6761A);

// Three round buttons, evenly spaced: details, edit, delete.
void paintActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
    // Icons and colours pair up by index, and the order must match the cases in the grid's tap
    // handler: 0 details, 1 edit, 2 delete.
    const IconKind icons[] = {IconKind::arrowRight, IconKind::edit, IconKind::remove};
    const QColor colors[] = {ThemeHelper::primaryColor(), kEditGreen, kDeleteOrange};
    // The diameter leaves 6 pixels of the row height free and stops at 26: a 28-pixel cell gives
    // 22, a 40-pixel cell gives 26.
    const int d = std::min(26, cell.height() - 6);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        // Centres of three equal parts, the same parts actionAt() tests. A 120-pixel cell puts
        // them at 20, 60 and 100 from its left edge.
        const double centreX = cell.left() + cell.width() * (2 * i + 1) / 6.0;
        const QRectF circle(centreX - d / 2.0, cell.center().y() - d / 2.0 + 0.5, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        p.drawEllipse(circle);
        const int s = d * 6 / 10;
        // The icon is requested at the device's pixel ratio so it stays sharp on scaled screens; a
        // painter without a device counts as 1.0.
        p.drawPixmap(QRectF(circle.center().x() - s / 2.0, circle.center().y() - s / 2.0, s, s).toRect(),
                     iconPixmap(icons[i], Qt::white, s, p.device() ? p.device()->devicePixelRatioF() : 1.0));
    }
    // Puts back the pen, brush and render hint, so they do not leak into whatever the same painter
    // draws next.
    p.restore();
}

QWidget* barTitle(const QString& text, QWidget* parent) {
    return new CustomText(text, {.size = 18, .weight = 600}, parent);
}

// Two decimals for a known amount, empty text for an absent one, so a missing price differs from a
// real zero, "0.00".
QString money(const std::optional<double>& v) {
    return v ? QString::number(*v, 'f', 2) : QString();
}

}  // namespace

// Maps a position within the action cell to a button index by thirds. With width 120, x 39 gives
// 0, x 40 gives 1 and x 119 gives 2. The clamp keeps positions outside the cell on the nearest
// button, and the width test avoids a division by zero.
int actionAt(int x, int cellWidth) {
    if (cellWidth <= 0) return 0;
    return std::clamp(x * 3 / cellWidth, 0, 2);
}

void openProductDetail(const QString& id) {
    // Without a navigator the call does nothing. The argument list carries the route name first
    // and the product id second.
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/product-detail"), QVariantList{QStringLiteral("/product-detail"), id}));
}

void openInventryFilter(InventryController* c) {
    // The panel's callbacks can run long after this function returns, so they hold the controller
    // weakly and do nothing once it is gone.
    QPointer<InventryController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        return listFilterPanel(
            [self](QVBoxLayout* column) {
                // The field edits the controller's own searchController, so the typed text belongs
                // to the controller and not to the panel.
                auto* search = new CustomInputFormField({.controller = &self->searchController,
                                                         .hintText = QStringLiteral("Search"),
                                                         .required = false,
                                                         .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
                column->addWidget(dividerLine());
                // The first entry has the literal id "all" rather than an empty one. The
                // categories after it are those loaded when the panel is built.
                QList<DropDownItem> items{{QStringLiteral("all"), QStringLiteral("All")}};
                for (const CategoryModel& cat : self->categories.value())
                    items.append({cat.id.value_or(QString()), cat.name.value_or(QString())});
                auto* category = new CustomDropDownList(QStringLiteral("Category"), items,
                                                        [self](const QString& value, FocusNode*) {
                                                            // Choosing a category just stores the id;
                                                            // filterHandler() is called from the panel's two
                                                            // callbacks below.
                                                            if (self) self->categoryFilter.set(value);
                                                        },
                                                        {});
                category->setObjectName(QStringLiteral("filterCategory"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Category"), category));
            },
            [self] {
                if (self) self->filterHandler();
            },
            [self] {
                if (self) self->filterHandler(true);
            });
    });
}

// ---- page ----------------------------------------------------------------------------------------

InventryView::InventryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InventryView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as builders, not as finished widgets, so their creation is left to
    // ResponsiveWidget. The middle builder is left empty.
    auto* switcher =
        new ResponsiveWidget([] { return new InventryLargescreenView; }, {}, [] { return new InventryMobileView; });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Products")}, switcher, false, this));
}

// ---- large screen ----------------------------------------------------------------------------------

InventryLargescreenView::InventryLargescreenView(QWidget* parent) : QWidget(parent), m_c(inventory()) {
    setObjectName(QStringLiteral("inventryLarge"));
    auto* column = new QVBoxLayout(this);
    // Keeps the layout from forcing its content's minimum size on the page.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* bar = new QHBoxLayout;
    bar->addWidget(barTitle(QStringLiteral("Inventory"), this));
    bar->addStretch(1);
    QPointer<InventryController> c(m_c);
    // The helper captures this constructor's locals by reference, so it must not be kept beyond
    // it. The tap callbacks do outlive the constructor, which is why they capture the weak pointer
    // by value.
    auto button = [&](const QString& label, IconKind icon, const char* name, std::function<void()> tap) {
        auto* b = new AppBarButton(label, icon, std::move(tap), {}, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    button(QStringLiteral("Refresh"), IconKind::refresh, "refreshButton", [c] {
        if (c) c->getProducts();
    });
    button(QStringLiteral("Filter"), IconKind::filter, "filterButton", [c] {
        if (c) openInventryFilter(c);
    });
    button(QStringLiteral("PDF"), IconKind::pdf, "pdfButton", [c] {
        // gridState() is read at the tap, so the export takes the grid's state of that moment
        // rather than the one at construction.
        if (c) fire(plutoToPdf(QStringLiteral("Inventory"), c->grid.gridState()));
    });
    button(QStringLiteral("Excel"), IconKind::excel, "excelButton", [c] {
        if (c) fire(exportGridToExcel(QStringLiteral("Inventory"), c->grid.gridState()));
    });
    button(QStringLiteral("New Product"), IconKind::add, "newProductButton", [c] {
        // The empty id asks for a new product; the edit button passes the row's id to the same
        // function.
        if (c) catalogue_kit::openProductForm(c, {});
    });
    column->addLayout(bar);

    // The setting may have changed since sign-in: each new grid starts with MRP as it says now.
    for (GridColumn& col : m_c->grid.tableColumns) {
        // The columns belong to the controller and outlast this page, so a painter set by an
        // earlier page is kept, while the MRP flag is written again each time.
        if (col.key == QLatin1String("action") && !col.painter) col.painter = paintActions;
        if (col.key == QLatin1String("unitMrp")) col.hidden = SettingsHelper::isMrpDisabled();
    }
    // Copied after the loop, so that the copy carries the painter and the hidden flag. The row
    // builder below captures its own copy and does not depend on this local.
    const QList<GridColumn> columns = m_c->grid.tableColumns;
    auto* rows = new RecordTableModel<ProductModel>(
        columns, [columns](const ProductModel& p) { return productGridRow(columns, p); }, this);
    // Set before bind(), so the model already has this mode when it meets the controller's list.
    rows->buildLargeListsInSteps();
    rows->bind(m_c->productList);
    auto* list =
        new ListGrid(m_c->grid,
                     {.variant = ListGridVariant::serverPaging,
                      .grid = {.onRowTap = [](const GridRow& r) { openProductDetail(r.id); }, .filterBoxesPerTurn = 2},
                      .rows = rows,
                      .onServerStateChanged = sortAndFiltersTo(c),
                      // The page shows before its grid, and the grid before all its filter boxes.
                      .buildInTurns = true,
                      // "All" holds thousands: the page after it comes back in short turns.
                      .returnInTurns = true},
                     this);
    list->setObjectName(QStringLiteral("productGrid"));
    m_taps = new RowTaps(
        list, nullptr, [this] { return m_c->grid.tableColumns; }, {QStringLiteral("action")},
        [this](const RowTap& tap) {
            const QRect cell = tap.rect();
            const QString& id = tap.row.id;
            // The tap position is made relative to the cell before it is split into thirds. A tap
            // at x 690 in a cell that starts at 600 and is 120 wide gives 90, which is index 2,
            // delete.
            switch (actionAt(tap.pos().x() - cell.left(), cell.width())) {
                case 0:
                    openProductDetail(id);
                    break;
                case 1:
                    catalogue_kit::openProductForm(m_c, id);
                    break;
                // Index 2 lands here, as actionAt() returns nothing outside 0 to 2. A fourth
                // button would need its own case, or its taps would delete.
                default:
                    fire(m_c->deleteHandler(id));
                    break;
            }
            return true;  // the row's own tap does not follow
        });
    column->addWidget(list, 1);

    column->addWidget(listPagerSlot(m_c, QStringLiteral("productPager"), this));
}

// Asks the tap helper for the grid it is attached to. The result can be null, so callers must test
// it.
DataGrid* InventryLargescreenView::grid() const {
    return m_taps ? m_taps->grid() : nullptr;
}

// ---- small screen ----------------------------------------------------------------------------------

InventryMobileView::InventryMobileView(QWidget* parent) : QWidget(parent), m_c(inventory()) {
    setObjectName(QStringLiteral("inventryMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(barTitle(QStringLiteral("Inventory"), this), 1);
    QPointer<InventryController> c(m_c);
    auto* refreshButton = new AppBarButtonMobile(
        IconKind::refresh,
        [c] {
            if (c) c->getProducts();
        },
        this);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    auto* categoriesButton = new AppBarButtonMobile(
        IconKind::folder, [] { openCategoryPage(); }, this);
    categoriesButton->setObjectName(QStringLiteral("categoriesButton"));
    auto* filter = new AppBarButtonMobile(
        IconKind::filter,
        [c] {
            if (c) openInventryFilter(c);
        },
        this);
    filter->setObjectName(QStringLiteral("filterButton"));
    for (QWidget* b :
         {static_cast<QWidget*>(refreshButton), static_cast<QWidget*>(categoriesButton), static_cast<QWidget*>(filter)})
        bar->addWidget(b);
    column->addLayout(bar);
    // The swapped body sits between the bar and the add button, so those two stay in place while
    // showPage() replaces what is between them.
    m_swap.place(column);
    // The floating add button under the cards, at the right.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap =
                                           [c] {
                                               if (c) catalogue_kit::openProductForm(c, {});
                                           },
                                       .tooltip = QStringLiteral("New Product")},
                                      this);
    add->setObjectName(QStringLiteral("newProductButton"));
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(add);
    column->addLayout(addRow);
    // Loading state, products and page index all lead to the same full rebuild, so no partial
    // updates are needed. The direct call after the subscriptions fills the body for the state the
    // controller is already in.
    m_c->isLoading.subscribe(this, [this] { showPage(); });
    m_c->productList.subscribe(this, [this] { showPage(); });
    m_c->mobilePageIndex.subscribe(this, [this] { showPage(); });
    showPage();
}

void InventryMobileView::showPage() {
    // Loading takes precedence over products already in the list, and the pager goes away with the
    // cards until the load ends.
    if (m_c->isLoading()) {
        m_swap.showLoading();
        return;
    }
    QVBoxLayout* list = m_swap.showColumn(10);
    // The card gets the id and not the product, so it holds no pointer into a list that may be
    // replaced. A product without an id passes an empty string.
    for (const ProductModel& p : m_c->pagintedList()) list->addWidget(new InventryCard(p.id.value_or(QString())));
    auto* pager = new QHBoxLayout;
    pager->addStretch(1);
    QPointer<InventryController> c(m_c);
    auto* prev = new AppBarButtonMobile(IconKind::chevronLeft, [c] {
        if (c) c->prevPageHandler();
    });
    prev->setObjectName(QStringLiteral("prevPage"));
    auto* next = new AppBarButtonMobile(IconKind::arrowRight, [c] {
        if (c) c->nextPageHandler();
    });
    next->setObjectName(QStringLiteral("nextPage"));
    // The index counts from zero and the label from one: index 0 of 4 pages reads "1 / 4".
    auto* label = new CustomText(QStringLiteral("%1 / %2").arg(m_c->mobilePageIndex() + 1).arg(m_c->mobilePageCount()),
                                 {.size = 13, .weight = 500, .align = Qt::AlignCenter});
    label->setObjectName(QStringLiteral("pageText"));
    pager->addWidget(prev);
    pager->addWidget(label);
    pager->addWidget(next);
    pager->addStretch(1);
    list->addLayout(pager);
    // Takes up the spare height, so a short page keeps its cards and pager at the top.
    list->addStretch(1);
}

// ---- card ------------------------------------------------------------------------------------------

InventryCard::InventryCard(const QString& productId, QWidget* parent) : QWidget(parent), m_id(productId) {
    // paintEvent() relies on this height: the chips end at 82 from the top and the divider lies 34
    // above the bottom, at 84 when the card is 118 high.
    setMinimumHeight(118);
    setCursor(Qt::PointingHandCursor);
    // paintEvent() tests the same setting to leave room for the picture, so the two must agree.
    if (!SettingsHelper::showProductImage()) return;
    // The product's first picture; the placeholder mark while it loads and when it cannot be had.
    QString url;
    if (InventryController* c = Registry::instance().find<InventryController>())
        for (const ProductModel& p : c->productList.value())
            if (p.id.value_or(QString()) == m_id && !p.images.isEmpty()) url = p.images.first();
    auto* picture = new NetworkImage(url, QSize(75, 77), &paintImagePlaceholder, this);
    picture->setObjectName(QStringLiteral("productPicture"));
    picture->setRadius(8);
    picture->setGeometry(10, 10, 75, 77);
    // Lets presses on the picture through to the card, so that a click there opens the details
    // too.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InventryCard::mousePressEvent(QMouseEvent* event) {
    // A press with another button clears the flag, so it cannot be completed as a click by a left
    // release.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void InventryCard::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the card: the release of a click on a dialog's button
    // that closed over the card is not one.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the detail page opens, so another release needs a press of its own to count.
    m_pressed = false;
    if (clicked) openProductDetail(m_id);
    QWidget::mouseReleaseEvent(event);
}

// Draws the whole card by hand from the product as it is in the list now; the picture is the one
// child widget. Without a controller, or once the id has left the list, nothing is painted.
void InventryCard::paintEvent(QPaintEvent*) {
    InventryController* c = Registry::instance().find<InventryController>();
    if (!c) return;
    const ProductModel* product = nullptr;
    for (const ProductModel& p : c->productList.value())
        if (p.id.value_or(QString()) == m_id) product = &p;
    if (!product) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const QColor ink = inkColor();
    // The half-pixel inset centres the one-pixel border on whole pixels inside the widget, so its
    // outer half is not cut off.
    paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                 light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2), withOpacity(ink, 0.12), 1);
    const int pad = 10;
    int x = pad;
    // The picture spans 10 to 85, so text starts at 95, a gap of 10. On a card 360 wide that
    // leaves w at 255, against 340 without a picture.
    if (SettingsHelper::showProductImage()) x += 85;  // the picture child sits there
    const int w = width() - x - pad;
    p.setFont(appFont(11, 500));
    p.setPen(ThemeHelper::primaryColor());
    p.drawText(QRect(x, pad, w / 2, 16), Qt::AlignLeft | Qt::AlignVCenter, product->sku.value_or(QString()));
    // Missing stock is shown as 0.0, unlike a missing price, which stays blank.
    const QString qty = QStringLiteral("Qty : ") + QString::number(product->inStock.value_or(0.0), 'f', 1);
    // Fixed at 90 wide and tied to the right padding: on a card 360 wide it runs from 260 to 350.
    const QRect pill(width() - pad - 90, pad - 1, 90, 18);
    paintRounded(p, pill, 9, withOpacity(QColor::fromRgba(0xFF3BCF88), 0.18), Qt::transparent, 0);
    p.setPen(QColor::fromRgba(0xFF1E9E63));
    p.drawText(pill, Qt::AlignCenter, qty);
    p.setFont(appFont(13, 600));
    p.setPen(ink);
    // The box ends at pad + 56, exactly where the chips begin, so a long name wraps and is then
    // cut instead of running into them.
    p.drawText(QRect(x, pad + 20, w, 36), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               product->name.value_or(QString()));
    QStringList chips;
    if (product->isVariable.value_or(false)) chips << QStringLiteral("Variation");
    if (product->brand && product->brand->name) chips << *product->brand->name;
    if (product->isCombo.value_or(false)) chips << QStringLiteral("Combo");
    int cx = x;
    p.setFont(appFont(10, 500));
    for (const QString& chip : chips) {
        // Seven pixels of padding on both sides of the text, then a gap of 6: a 30-pixel text
        // makes a 44-pixel chip, and the next starts 50 further on.
        const int cw = p.fontMetrics().horizontalAdvance(chip) + 14;
        paintRounded(p, QRectF(cx, pad + 56, cw, 16), 8, withOpacity(ThemeHelper::primaryColor(), 0.12),
                     Qt::transparent, 0);
        p.setPen(ThemeHelper::primaryColor());
        p.drawText(QRect(cx, pad + 56, cw, 16), Qt::AlignCenter, chip);
        cx += cw + 6;
    }
    p.setPen(withOpacity(ink, 0.12));
    // From here down positions count from the bottom edge, so the price lines stay there if the
    // card is taller than its minimum.
    p.drawLine(pad, height() - 34, width() - pad, height() - 34);
    // Prices come from the first variation line alone, also when the product has several. Without
    // lines the labels are still drawn, with nothing after them.
    const ProductVariationModel* line =
        product->variationLines && !product->variationLines->isEmpty() ? &product->variationLines->first() : nullptr;
    p.setFont(appFont(11, 400));
    p.setPen(withOpacity(ink, 0.8));
    const QString mrp = QStringLiteral("MRP : ") + (line ? money(line->mrpInc) : QString());
    const QString cost = QStringLiteral("Cost : ") + (line ? money(line->purchasePriceExc) : QString());
    const QString sale = QStringLiteral("Sale Price : ") + (line ? money(line->salePriceInc) : QString());
    p.drawText(QRect(pad, height() - 32, width() / 2 - pad, 15), Qt::AlignLeft | Qt::AlignVCenter,
               mrp + QStringLiteral("    ") + cost);
    p.drawText(QRect(pad, height() - 17, width() - 2 * pad, 15), Qt::AlignLeft | Qt::AlignVCenter, sale);
}

}  // namespace kemora::inventry
