/*
 * Lets the user pick one variation of a product, in a dialog with a grid on larger windows and on
 * a pushed page of cards on small ones. The handler at the end chooses the view and awaits it; the
 * view gets its controller from the registry and loads it with setDataOnInit before reading from
 * it. The controller holds the full list, the filtered list that the cards follow and the rows
 * given to the grid. A tap on a row or card goes through the view's callback to the handler, which
 * stores the choice and then closes the view.
 */
#include "app/widgets/data_grid/select_variation.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

namespace {

using Axis = Box<product_variation_model::Variation>;

// An axis is set only when both the variation and its id part are there; callers check this before
// they read through the id.
bool axisSet(const Axis& a) {
    return a && a->id;
}

// A missing figure gives empty text, which keeps it apart from a real zero: 12.5 becomes "12.50",
// 0 becomes "0.00".
QString twoDecimals(const std::optional<double>& v) {
    return v ? QString::number(*v, 'f', 2) : QString();
}

// Registers a controller only if there is none, so a view opened without a binding still gets one
// and a controller already registered stays in use.
SelectVariationController* variationController() {
    auto& r = Registry::instance();
    r.lazyPutIfMissing<SelectVariationController>();
    return r.find<SelectVariationController>();
}

// The variation cell: a gap of 5, then "name: value" per axis (an empty line for an unset axis).
void paintAxes(const SelectVariationController* c, QPainter& p, const QRect& cell, const GridRow& row) {
    // The painter needs the axes themselves, not the row's joined text, so it looks the variation
    // up by the row. A controller that has gone, or an unknown id, paints nothing.
    const ProductVariationModel* v = c ? c->variationOfRow(row) : nullptr;
    if (!v) return;
    p.save();
    p.setFont(appFont(12));
    p.setPen(inkColor());
    const int line = p.fontMetrics().height();
    // Centres a block of three lines below the gap. In a cell 75 high with lines of 15 this is 5 +
    // (75 - 5 - 45) / 2 = 17. In a cell too low for three lines, max holds the block at the gap
    // instead of letting it start higher.
    int y = cell.y() + 5 + std::max(0, (cell.height() - 5 - 3 * line) / 2);
    for (const Axis* a : {&v->variation1, &v->variation2, &v->variation3}) {
        QString text;
        if (axisSet(*a))
            text = (*a)->id->name.value_or(QString()) + QStringLiteral(": ") + (*a)->value.value_or(QString());
        p.drawText(QRect(cell.x() + 10, y, cell.width() - 20, line), Qt::AlignHCenter | Qt::AlignVCenter, text);
        y += line;
    }
    p.restore();
}

}  // namespace

QString variationAxisText(const Axis& axis) {
    if (!axisSet(axis)) return {};
    return axis->id->name.value_or(QString()) + QLatin1Char(' ') + axis->value.value_or(QString());
}

// The keys tie these columns to the values in tableRow and to the large view, which looks up
// "variation" to set its painter, so a key changed here must change there too.
QList<GridColumn> SelectVariationController::getTableHead() {
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    auto col = [&](const char* key, const char* title, GridColumnKind kind, const char* format, double width) {
        GridColumn c;
        c.key = QLatin1String(key);
        c.title = QLatin1String(title);
        c.kind = kind;
        c.format = QLatin1String(format);
        c.width = {width, true};
        c.minWidth = {width, true};
        c.alignment = centred;
        c.titleAlignment = centred;
        return c;
    };
    QList<GridColumn> cols{
        col("id", "ID", GridColumnKind::text, "", 10),
        col("sn", "S/n", GridColumnKind::number, "#,###", 10),
        col("sku", "SKU", GridColumnKind::text, "", 25),
        col("variation", "Variation", GridColumnKind::text, "", 30),
        col("batch", "Batch", GridColumnKind::text, "", 15),
        col("mrp", "MRP", GridColumnKind::number, "#,###.##", 15),
        col("salePrice", "Sale Price", GridColumnKind::number, "#,###.##", 20),
        col("stock", "Stock", GridColumnKind::number, "#,###.##", 20),
    };
    // The id column must stay first, because it is hidden by its index.
    cols[0].hidden = true;
    cols[0].alignment = cols[0].titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return cols;
}

GridRow SelectVariationController::tableRow(const ProductVariationModel& v, int position) {
    // Built on the first call and shared by later ones, since the columns do not depend on the
    // variation.
    static const QList<GridColumn> head = getTableHead();
    // Unset axes still bring their separator: a single set axis "Size M" gives "Size M" followed
    // by two spaces.
    const QString variation =
        QStringList{variationAxisText(v.variation1), variationAxisText(v.variation2), variationAxisText(v.variation3)}
            .join(QLatin1Char(' '));
    // An invalid QVariant keeps a missing number apart from 0.
    auto num = [](const std::optional<double>& d) { return d ? QVariant(*d) : QVariant(); };
    // The variation's id becomes the row's id, which variationOfRow compares later; a missing id
    // becomes empty text.
    return makeRow(head, v.id.value_or(QString()),
                   {{QStringLiteral("id"), v.id.value_or(QString())},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("sku"), v.subSku.value_or(QString())},
                    {QStringLiteral("variation"), variation},
                    {QStringLiteral("batch"), QStringLiteral("N/A")},
                    {QStringLiteral("mrp"), num(v.mrpInc)},
                    {QStringLiteral("salePrice"), num(v.salePriceInc)},
                    {QStringLiteral("stock"), num(v.inStock)}});
}

// Loads the lists afresh at each opening, as a controller found in the registry may still hold
// those of another product. The serial number is the place in the list counted from 1.
void SelectVariationController::setDataOnInit(const QList<ProductVariationModel>& variations) {
    columns = getTableHead();
    allVariations = variations;
    shownVariations.assign(variations);
    rows.clear();
    for (int i = 0; i < allVariations.size(); ++i) rows.append(tableRow(allVariations[i], i + 1));
    searchText.refresh();
}

QCoro::Task<> SelectVariationController::scanBarcodeSku() {
    QPointer<SelectVariationController> self(this);
    const std::optional<QString> code = scannedCode(co_await scanBarcodeHelper());
    // The controller can be deleted while the scan is awaited, so self is checked before any
    // member is touched. A scan without a code leaves the present text and filter as they are.
    if (!self || !code) co_return;
    searchController.setText(*code);
    onChange(*code);
}

// Filters from allVariations and not from the last result, so shortening the text brings
// variations back. Only shownVariations changes: the cards follow this filter, while rows keeps
// the full list.
void SelectVariationController::onChange(const QString& text) {
    if (text.isEmpty()) {
        shownVariations.assign(allVariations);
        return;
    }
    const QString needle = text.toLower();
    QList<ProductVariationModel> kept;
    for (const ProductVariationModel& v : allVariations) {
        // Case is ignored on both sides, so "ab" finds the SKU "XAB-1". Axis values are searched
        // as well but axis names are not: "red" finds a Colour of Red, "colour" does not. One
        // match is enough.
        bool hit = v.subSku && v.subSku->toLower().contains(needle);
        for (const Axis* a : {&v.variation1, &v.variation2, &v.variation3})
            if (!hit && axisSet(*a) && (*a)->value) hit = (*a)->value->toLower().contains(needle);
        if (hit) kept.append(v);
    }
    shownVariations.assign(kept);
}

// The pointer leads into allVariations and holds only until setDataOnInit assigns that list again,
// so use it at once or copy what it points to. It is null when no id matches.
const ProductVariationModel* SelectVariationController::variationOfRow(const GridRow& row) const {
    for (const ProductVariationModel& v : allVariations)
        if (v.id.value_or(QString()) == row.id) return &v;
    return nullptr;
}

// ---- large view -----------------------------------------------------------------------------

SelectVariationView::SelectVariationView(ProductModel product, QList<ProductVariationModel> variationLines,
                                         VariationChosen onSelected, QWidget* parent)
    : QWidget(parent),
      m_product(std::move(product)),
      m_lines(std::move(variationLines)),
      m_onSelected(std::move(onSelected)) {
    build();
}

void SelectVariationView::build() {
    SelectVariationController* c = variationController();
    // Loading comes first because the empty check, the columns and the grid's rows below are all
    // read from the controller.
    c->setDataOnInit(m_lines);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget;
    bar->setFixedHeight(56);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(16, 0, 16, 0);
    auto* title = new CustomText(QStringLiteral("Select a batch item"), {.size = 16, .weight = 600});
    title->setObjectName(QStringLiteral("title"));
    bl->addWidget(title);
    column->addWidget(bar);
    // With nothing to list, the view ends with a message naming the current location, and no grid
    // is made.
    if (c->rows.isEmpty() && c->searchText().isEmpty()) {
        const QString location = getLocationNameFromId(SessionAccess::currentLocationId());
        auto* none = new CustomText(
            QStringLiteral("There is no stock available at ") + location + QStringLiteral(" for this product"),
            {.align = Qt::AlignCenter});
        none->setObjectName(QStringLiteral("noStock"));
        column->addWidget(none, 1);
        return;
    }
    // A copy, so the painter belongs to this view's grid and the controller's own columns stay
    // without one.
    QList<GridColumn> cols = c->columns;
    // The painter and the tap handler run later, when the controller may have been deleted; the
    // guard is null by then.
    QPointer<SelectVariationController> guard(c);
    cols[columnIndex(cols, QStringLiteral("variation"))].painter = [guard](QPainter& p, const QRect& cell,
                                                                           const QVariant&, const GridRow& row) {
        paintAxes(guard, p, cell, row);
    };
    m_grid = new DataGrid(cols, {.style = {.borderRadius = 0, .rowHeight = 75},
                                 .filterRow = true,
                                 .onRowTap = [this, guard](const GridRow& row) {
                                     if (!guard) return;
                                     // The row is matched by id and not by position, so the choice
                                     // stays right when the filter row hides some of the rows.
                                     if (const ProductVariationModel* v = guard->variationOfRow(row))
                                         m_onSelected(m_product, *v);
                                 }});
    m_grid->setRows(c->rows);
    column->addWidget(m_grid, 1);
    // Focus given to the view passes to the grid, so key presses reach it.
    setFocusProxy(m_grid);
}

// ---- small view -----------------------------------------------------------------------------

namespace {

// A card for one variation. Its texts are set once, at construction; when the list changes,
// rebuildCards replaces the cards instead of updating them.
class VariationCard : public QWidget {
public:
    VariationCard(const ProductVariationModel& v, std::function<void()> onTap) : m_onTap(std::move(onTap)) {
        // cards() finds the cards by this name, so the two must stay the same.
        setObjectName(QStringLiteral("variationCard"));
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        auto* col = new QVBoxLayout;
        col->setSpacing(4);
        auto line = [col](const QString& label, const QString& value) {
            auto* l = new QHBoxLayout;
            l->addWidget(new CustomText(label, {.size = 12, .weight = 500}));
            l->addWidget(new CustomText(value, {.size = 12}), 1);
            col->addLayout(l);
        };
        line(QStringLiteral("SKU:"), v.subSku.value_or(QString()));
        line(QStringLiteral("MRP:"), twoDecimals(v.mrpInc));
        line(QStringLiteral("SALE PRICE:"), twoDecimals(v.salePriceInc));
        line(QStringLiteral("STOCK:"), twoDecimals(v.inStock));
        auto* axes = new QWidget;
        // A plain child QWidget does not paint its palette's window colour unless this is set, so
        // the tint would not show.
        axes->setAutoFillBackground(true);
        QPalette pal = axes->palette();
        pal.setColor(QPalette::Window, withOpacity(ThemeHelper::primaryColor(), 0.08));
        axes->setPalette(pal);
        auto* al = new QVBoxLayout(axes);
        al->setContentsMargins(8, 6, 8, 6);
        for (const Axis* a : {&v.variation1, &v.variation2, &v.variation3}) {
            // Unlike the grid's cell, a card leaves no empty line for an unset axis.
            if (!axisSet(*a)) continue;
            auto* l = new QHBoxLayout;
            l->addWidget(new CustomText((*a)->id->name.value_or(QString()), {.size = 12}));
            l->addWidget(new CustomText((*a)->value.value_or(QString()), {.size = 12, .weight = 500}), 1);
            al->addLayout(l);
        }
        col->addWidget(axes);
        row->addLayout(col, 1);
        auto* arrow = new QLabel;
        arrow->setPixmap(iconPixmap(IconKind::arrowRight, inkColor(), 18, devicePixelRatioF()));
        row->addWidget(arrow);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards on each side keeps the whole of the 1 wide border inside the
        // widget.
        paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                     getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2),
                     ThemeHelper::getCommenBorderColor(), 1);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release outside the card does nothing, so the user can cancel by dragging off it
        // before letting go.
        if (rect().contains(e->pos()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

}  // namespace

SelectVariationMobileView::SelectVariationMobileView(ProductModel product, QList<ProductVariationModel> variationLines,
                                                     VariationChosen onSelected, QWidget* parent)
    : QWidget(parent), m_product(std::move(product)), m_onSelected(std::move(onSelected)) {
    SelectVariationController* c = variationController();
    c->setDataOnInit(variationLines);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget;
    bar->setFixedHeight(78);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(10, 0, 10, 0);
    auto* back = new QPushButton;
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setIcon(makeIcon(IconKind::chevronLeft, inkColor(), 20));
    // Leaves without calling onSelected, so the handler ends with no choice.
    connect(back, &QPushButton::clicked, this, [] { navigatorBack(); });
    bl->addWidget(back);
    QPointer<SelectVariationController> guard(c);
    auto* search = new CustomInputFormFieldMobile({.controller = &c->searchController,
                                                   .hintText = QStringLiteral("Search"),
                                                   .required = false,
                                                   .prefixIcon = IconKind::search,
                                                   .onChanged =
                                                       [guard](const QString& t) {
                                                           if (guard) guard->onChange(t);
                                                       },
                                                   .suffixIcon = IconKind::clear,
                                                   .onSuffixTap =
                                                       [guard] {
                                                           if (!guard) return;
                                                           guard->searchController.setText(QString());
                                                           // The text is cleared first; the empty text given
                                                           // here then makes onChange show all variations
                                                           // again.
                                                           guard->onChange(QString());
                                                       }});
    search->setObjectName(QStringLiteral("search"));
    bl->addWidget(search, 1);
    auto* scan = new QPushButton;
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setFlat(true);
    scan->setIcon(makeIcon(IconKind::qrCode, inkColor(), 20));
    connect(scan, &QPushButton::clicked, this, [guard] {
        if (!guard) return;
        // The scan goes on after this click handler returns. Nothing here awaits it, because its
        // result reaches the cards through shownVariations.
        auto task = guard->scanBarcodeSku();
        Q_UNUSED(task);
    });
    bl->addWidget(scan);
    column->addWidget(bar);
    column->addWidget(
        new CustomText(QStringLiteral("Select a batch item"), {.size = 14, .weight = 600, .align = Qt::AlignCenter}));
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    m_list = pane.body;
    auto* ll = pane.column;
    ll->setContentsMargins(10, 10, 10, 10);
    ll->setSpacing(10);
    column->addWidget(scroll, 1);
    c->shownVariations.subscribe(this, [this] { rebuildCards(); });
    // The list was filled before the subscription was made, so the first cards have to be built by
    // hand; later changes arrive through the subscription.
    rebuildCards();
}

QList<QWidget*> SelectVariationMobileView::cards() const {
    QList<QWidget*> out;
    for (QWidget* w : m_list->findChildren<QWidget*>(QStringLiteral("variationCard"), Qt::FindDirectChildrenOnly))
        out.append(w);
    return out;
}

void SelectVariationMobileView::rebuildCards() {
    SelectVariationController* c = Registry::instance().find<SelectVariationController>();
    auto* ll = static_cast<QVBoxLayout*>(m_list->layout());
    // Clearing comes before the null check, so no old card stays on show when the controller has
    // gone.
    deleteLayoutRowsNow(ll);
    if (!c) return;
    for (const ProductVariationModel& v : c->shownVariations) {
        // The callback holds its own copy of v, because shownVariations can be assigned again
        // while the card lives.
        ll->addWidget(new VariationCard(v, [this, v] { m_onSelected(m_product, v); }));
    }
    // Takes up the spare height, so a few cards stay at the top instead of spreading over the
    // pane.
    ll->addStretch(1);
}

// ---- the handler ----------------------------------------------------------------------------

QCoro::Task<std::optional<ProductVariationModel>> selectVariationHandlerView(ProductModel product,
                                                                             QList<ProductVariationModel> variations) {
    // product and variations are taken by value, so the coroutine keeps its own copies while it
    // waits for the view.
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    QWidget* host = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    const bool small = host && ResponsiveWidget::isSmallScreen(host);
    const bool medium = host && ResponsiveWidget::isMediumScreen(host);
    // Without a current widget neither size test holds, so the dialog is used with a width worked
    // out from 1366: int(1366 * 0.75) = 1024.
    const int windowWidth = host ? host->width() : 1366;
    // The result travels as the position in `variations`.
    auto chosen = std::make_shared<std::optional<ProductVariationModel>>();
    // The callback shares ownership of the slot for the choice, so the slot lasts as long as a
    // view holds the callback.
    auto onSelected = [chosen](const ProductModel&, const ProductVariationModel& v) {
        *chosen = v;
        // The choice is stored before going back, because closing the view lets the awaiting code
        // go on and read it.
        if (Navigator* n = Navigator::instance()) n->back(true);
    };
    NavResult result;
    if (small) {
        // No binding is given here; the view's constructor registers the controller itself when
        // there is none.
        result = co_await nav->push([product, variations, onSelected] {
            return new SelectVariationMobileView(product, variations, onSelected);
        });
    } else {
        // Escape and a click outside leave without a choice, as from every overlay.
        DialogOptions options;
        options.binding = [] { Registry::instance().lazyPut<SelectVariationController>(); };
        result = co_await nav->showDialog(
            [product, variations, onSelected, medium, windowWidth] {
                auto* view = new SelectVariationView(product, variations, onSelected);
                // A medium window 900 wide gives 820 and a large one 1600 wide gives 1200; a
                // result under 320 is raised to 320 on the next line.
                const int w = medium ? windowWidth - 80 : int(windowWidth * 0.75);
                view->setFixedWidth(std::max(320, w));
                view->setMinimumHeight(420);
                return view;
            },
            options);
    }
    // Both a true result and a stored choice are needed; leaving without a tap stores nothing, so
    // the caller gets nullopt.
    if (result && result->toBool() && *chosen) co_return *chosen;
    co_return std::nullopt;
}

}  // namespace kemora
