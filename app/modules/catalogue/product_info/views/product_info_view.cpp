/*
 * Draws the product info page from the controller's state: a fixed top bar with a body below it
 * that is thrown away and built anew. The view's constructor makes the bar, subscribes to the
 * loading flag, product, price texts and images, and calls rebuild, which shows either the loading
 * page or the picture card, info card and stock tiles. The builder functions read the controller
 * once while building, so a later change reaches the screen through another rebuild. The selected
 * image is the exception: the picture card follows it by itself. Closures hold the controller
 * through a QPointer, as they may run after it has gone.
 */
#include "app/modules/catalogue/product_info/views/product_info_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/cart_hooks.h"
#include "app/modules/catalogue/product_info/controllers/product_info_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kemora::product_info {

namespace {

// fromRgba reads the number as alpha, red, green, blue, so the leading FF makes both colours fully
// opaque.
const QColor kInfoGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kInfoRed = QColor::fromRgba(0xFFEB6363);

// Registers the controller if the route's binding has not done so, so find has something to return
// however the view is created.
ProductInfoController* productInfoController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<ProductInfoController>();
    return r.find<ProductInfoController>();
}

CustomText* infoText(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight});
}

// Falls back to the same text when there is no session and when the currency has no symbol.
QString infoSymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QStringLiteral("N/A")) : QStringLiteral("N/A");
}

// The rule selects by object name so that the ground and border stay on the card and do not spread
// to its child widgets. The name passed here must therefore equal the card's objectName. Colours
// are written with their alpha because the border is partly transparent.
QString cardStyle(const QString& name, bool bordered) {
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    return QStringLiteral("#%1{background:%2;border-radius:5px;%3}")
        .arg(name, ground.name(QColor::HexArgb),
             bordered ? QStringLiteral("border:1px solid %1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb))
                      : QString());
}

// Draws the icon centred as a square two thirds of the shorter side: in a 400 by 210 area the side
// is 210 * 2 / 3 = 140. If the SVG cannot be loaded, the general placeholder is painted instead.
void paintItemIcon(QPainter& p, const QRect& r) {
    QSvgRenderer svg(QStringLiteral(":/assets/svg/item_icon.svg"));
    if (!svg.isValid()) return paintImagePlaceholder(p, r);
    const int side = std::min(r.width(), r.height()) * 2 / 3;
    svg.render(&p, QRectF(r.center().x() - side / 2.0, r.center().y() - side / 2.0, side, side));
}

QLabel* chip(const QString& name, const QString& text, const QColor& ground, const QColor& ink, QSize size) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(size);
    l->setFont(appFont(11, 500));
    l->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:4px;")
                         .arg(ground.name(QColor::HexArgb), ink.name(QColor::HexArgb)));
    return l;
}

// Used both when a thumbnail is built and when the selection moves. The unselected border is
// transparent rather than absent, so its width is the same in both states. The selector needs the
// object name "thumbnail" on the widget.
void markThumbnail(QWidget* thumb, bool current) {
    thumb->setProperty("current", current);
    thumb->setStyleSheet(QStringLiteral("#thumbnail{border:1px solid %1;border-radius:4px;}")
                             .arg(current ? ThemeHelper::primaryColor().name() : QStringLiteral("transparent")));
}

// The large picture with its chips, and the thumbnails (the product's first image leftmost).
QWidget* pictureCard(ProductInfoController* c) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("pictureCard"));
    card->setStyleSheet(cardStyle(QStringLiteral("pictureCard"), false));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(10, 10, 10, 10);
    const ProductModel& p = c->product.value();
    const QStringList images = c->productImages.value();
    // Both lists are checked because the controller leaves productImages as it was when a new
    // product has no images; by itself that list could still hold the previous product's pictures.
    const bool pictures = !p.images.isEmpty() && !images.isEmpty();
    // Keeps the index inside the list: with 3 images an index of 5 becomes 2. For an empty list
    // the upper bound would be -1, so it is raised to 0 to keep clamp's range valid.
    const int index = std::clamp(c->currentImageIndex.value(), 0, std::max(0, int(images.size()) - 1));
    // The large picture and the chips over its top left corner share one cell.
    auto* holder = new QWidget;
    auto* cell = new QGridLayout(holder);
    cell->setContentsMargins(0, 0, 0, 0);
    // Captures copies, since the subscription below keeps calling it after this function has
    // returned. An index outside the list yields an empty URL through value() instead of failing.
    const auto largePicture = [pictures, images](int at) {
        const QString url = pictures ? images.value(at) : QString();
        auto* picture = new NetworkImage(url, QSize(400, 210), &paintItemIcon);
        picture->setObjectName(QStringLiteral("largePicture"));
        picture->setProperty("url", url);
        picture->setFixedHeight(210);
        picture->setMinimumWidth(100);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        picture->setRadius(4);
        return picture;
    };
    QPointer<QWidget> picture = largePicture(index);
    cell->addWidget(picture, 0, 0);
    auto* chipBox = new QWidget;
    auto* chips = new QVBoxLayout(chipBox);
    chips->setContentsMargins(10, 10, 10, 10);
    chips->setSpacing(10);
    const bool enabled = p.isEnabled.value_or(false);
    chips->addWidget(chip(QStringLiteral("statusChip"), enabled ? QStringLiteral("Active") : QStringLiteral("Inactive"),
                          enabled ? kInfoGreen : kInfoRed, Qt::white, {73, 25}));
    if (p.isFeatured.value_or(false))
        chips->addWidget(chip(QStringLiteral("featuredChip"), QStringLiteral("Featured"), Qt::white,
                              QColor::fromRgba(0xFF071524), {96, 34}));
    chips->addStretch(1);
    // Placed in the same cell as the picture and added after it, so the chips lie on top.
    cell->addWidget(chipBox, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    col->addWidget(holder);
    // Without pictures there is nothing to choose from, so the thumbnail strip and the
    // subscription to the index are both left out.
    if (!pictures) return card;
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // The leading stretch takes the spare width, so a short row of thumbnails sits at the right
    // edge.
    row->addStretch(1);
    QPointer<ProductInfoController> self(c);
    // Position 0 (the product's last image) stands rightmost.
    for (int i = int(images.size()) - 1; i >= 0; --i) {
        auto* thumb = new QFrame;
        thumb->setObjectName(QStringLiteral("thumbnail"));
        // This is the index into productImages, not the place in the row. The subscription below
        // reads it back to find which thumbnail to mark.
        thumb->setProperty("position", i);
        thumb->setFixedSize(52, 52);
        markThumbnail(thumb, i == index);
        auto* inner = new QVBoxLayout(thumb);
        inner->setContentsMargins(1, 1, 1, 1);
        auto* image = new NetworkImage(images.at(i), QSize(50, 50), &paintImagePlaceholder);
        image->setRadius(4);
        inner->addWidget(image);
        // A transparent button over the whole 52 by 52 thumbnail receives the tap. It is outside
        // the layout, and is created after the image has become a child of the frame so that it is
        // stacked above it.
        auto* tap = new QPushButton(thumb);
        tap->setObjectName(QStringLiteral("thumbnailButton"));
        tap->setFlat(true);
        tap->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
        tap->setGeometry(0, 0, 52, 52);
        tap->setCursor(Qt::PointingHandCursor);
        // Only the index is written here; the picture and the marks change in the subscription to
        // it, so a change of index from elsewhere has the same effect.
        QObject::connect(tap, &QPushButton::clicked, tap, [self, i] {
            if (self) self->currentImageIndex.set(i);
        });
        row->addWidget(thumb);
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("thumbnailStrip"));
    scroll->setStyleSheet(QStringLiteral("#thumbnailStrip{background:transparent;}"));
    strip->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFixedHeight(64);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(strip);
    col->addWidget(scroll);
    // A thumbnail tap changes the large picture and the marks only; the rest of the page stays.
    QPointer<QGridLayout> cellGuard(cell);
    QPointer<QWidget> chipGuard(chipBox);
    // The lambda is mutable because it keeps its own record of the picture now shown and replaces
    // it at each change. It is tied to the card, which is made anew by each full rebuild.
    c->currentImageIndex.subscribe(card, [self, strip, cellGuard, chipGuard, picture, largePicture]() mutable {
        if (!self || !cellGuard) return;
        const int now = self->currentImageIndex.value();
        // The old picture is taken out of the cell before the new one goes in, otherwise both
        // would occupy it.
        retireFromLayout(cellGuard, picture);
        picture = largePicture(now);
        cellGuard->addWidget(picture, 0, 0);
        // The new picture is the youngest child of the holder and would cover the chips, so they
        // are brought back to the front.
        if (chipGuard) chipGuard->raise();
        for (QWidget* t : strip->findChildren<QWidget*>(QStringLiteral("thumbnail")))
            markThumbnail(t, t->property("position").toInt() == now);
    });
    return card;
}

// The row's frame has the same object name each time, which the style rule relies on; the name
// passed in goes to the value label and tells the rows apart. Callers alternate tinted to get a
// striped list.
QWidget* infoRow(const QString& label, const QString& value, const QString& name, bool tinted) {
    auto* row = new QFrame;
    row->setObjectName(QStringLiteral("infoRow"));
    if (tinted)
        row->setStyleSheet(QStringLiteral("#infoRow{background:%1;border-radius:3px;}")
                               .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb)));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(8, 6, 8, 6);
    h->addWidget(infoText(label, 12), 1);
    auto* v = infoText(value, 12, 500);
    v->setObjectName(name);
    h->addWidget(v);
    return row;
}

QWidget* infoCard(ProductInfoController* c) {
    const ProductModel& p = c->product.value();
    const ProductInfo& info = c->productInfo.value();
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("infoCard"));
    card->setStyleSheet(cardStyle(QStringLiteral("infoCard"), true));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(12, 12, 12, 12);
    auto* name = infoText(p.name.value_or(QString()), 18, 600);
    name->setObjectName(QStringLiteral("productName"));
    name->setWordWrap(true);
    col->addWidget(name);
    auto* sku = infoText(QStringLiteral("SKU: ") + p.sku.value_or(QStringLiteral("N/A")), 11, 300);
    sku->setObjectName(QStringLiteral("skuText"));
    col->addWidget(sku);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    col->addWidget(line);
    auto* prices = new QHBoxLayout;
    prices->setSpacing(10);
    // The amount comes from the controller's productInfo, which is already formatted, and not from
    // the product. With the symbol "$" and the text "120.00" the label reads "$ 120.00".
    auto* sale =
        infoText(infoSymbol() + QLatin1Char(' ') + info.salePriceText.value_or(QStringLiteral("N/A")), 18, 700);
    sale->setObjectName(QStringLiteral("salePriceText"));
    prices->addWidget(sale);
    auto* mrp = infoText(c->getMaxMrp(), 13, 400, QColor(Qt::gray));
    mrp->setObjectName(QStringLiteral("maxMrpText"));
    // font() gives a copy, so the strike-out has to be set on it and the font handed back to the
    // label.
    QFont struck = mrp->font();
    struck.setStrikeOut(true);
    mrp->setFont(struck);
    prices->addWidget(mrp);
    auto* discount = new QLabel;
    discount->setObjectName(QStringLiteral("maxDiscountText"));
    // The label shows the bare number with a trailing space, for example "25 ", and an icon
    // follows in its own label. The "percent" property holds the number without the space.
    discount->setText(c->getMaxDiscountPercentage() + QLatin1Char(' '));
    discount->setProperty("percent", c->getMaxDiscountPercentage());
    discount->setFont(appFont(12, 600));
    discount->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:4px;padding:2px 8px;")
                                .arg(kInfoGreen.name(), withOpacity(kInfoGreen, 0.1).name(QColor::HexArgb)));
    prices->addWidget(discount);
    auto* percent = new QLabel;
    percent->setPixmap(iconPixmap(IconKind::document, kInfoGreen, 14, percent->devicePixelRatioF()));
    prices->addWidget(percent);
    prices->addStretch(1);
    col->addLayout(prices);
    col->addWidget(infoText(QStringLiteral("Inclusive all texes"), 10));
    // Takes the unit, category and brand alike, though their types may differ. A missing entry and
    // an entry without a name both read "N/A"; a name that is present but empty is shown empty.
    const auto named = [](const auto& box) { return box && box->name ? *box->name : QStringLiteral("N/A"); };
    col->addWidget(infoRow(QStringLiteral("Unit"), named(p.unit), QStringLiteral("unitText"), true));
    col->addWidget(infoRow(QStringLiteral("Purchase price (Exc)"),
                           info.purchasePriceText.value_or(QStringLiteral("N/A")), QStringLiteral("purchasePriceText"),
                           false));
    col->addWidget(infoRow(QStringLiteral("Category"), named(p.category), QStringLiteral("categoryText"), true));
    col->addWidget(infoRow(QStringLiteral("Brand"), named(p.brand), QStringLiteral("brandText"), false));
    return card;
}

// Unlike the controller's price texts, which stay absent, a missing number is turned into "N/A"
// here. Zero is a value and gives "0.00".
QString twoDecimalsOrNa(const std::optional<double>& v) {
    return v ? QString::number(*v, 'f', 2) : QStringLiteral("N/A");
}

// Builds one line's collapsible tile: the header has the variations, sub SKU and cart button, the
// details its batch, quantity, prices and location. Everything is read from the line now, and the
// closure takes a copy, because the line belongs to a list that lasts only for the loop in
// rebuild.
QWidget* stockTile(ProductInfoController* c, const ProductVariationModel& l) {
    auto* header = new QWidget;
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(10, 8, 10, 8);
    auto* texts = new QVBoxLayout;
    for (const auto* axis : {&l.variation1, &l.variation2, &l.variation3}) {
        // The axis name is stored under its id, so an axis without one has no label to show and is
        // skipped. One named "Size" with the value "L" reads "Size: L".
        if (!*axis || !(*axis)->id) continue;
        // The label is rich text, so name and value are escaped; a "<" in either would otherwise
        // be read as markup. Passing both to one arg call also keeps a "%2" inside the name from
        // being replaced.
        auto* t = new QLabel(QStringLiteral("<span style='color:gray'>%1: </span>%2")
                                 .arg((*axis)->id->name.value_or(QString()).toHtmlEscaped(),
                                      (*axis)->value.value_or(QString()).toHtmlEscaped()));
        t->setObjectName(QStringLiteral("variationText"));
        t->setTextFormat(Qt::RichText);
        t->setFont(appFont(12));
        texts->addWidget(t);
    }
    auto* subSku = infoText(QStringLiteral("Sub Sku: ") + l.subSku.value_or(QStringLiteral("N/A")), 10);
    subSku->setObjectName(QStringLiteral("subSkuText"));
    texts->addWidget(subSku);
    h->addLayout(texts, 1);
    QPointer<ProductInfoController> self(c);
    // Settled while the tile is built and used for the button's state and tooltip. It changes only
    // with the next rebuild, but addToCart checks again on the tap.
    const bool sellable = c->canAddToCart(l);
    auto* add = new FormIconButton(IconKind::cart, [self, l] {
        if (self) self->addToCart(l);
    });
    add->setObjectName(QStringLiteral("addToCartButton"));
    add->setEnabled(sellable);
    add->setToolTip(sellable ? QStringLiteral("Add to cart")
                             : QStringLiteral("Not for sale here: another location, or no stock"));
    h->addWidget(add);
    h->addSpacing(5);
    auto* arrow = new QLabel;
    arrow->setPixmap(iconPixmap(IconKind::chevronDown, inkColor(), 16, arrow->devicePixelRatioF()));
    h->addWidget(arrow);

    auto* details = new QFrame;
    details->setObjectName(QStringLiteral("stockDetails"));
    details->setStyleSheet(
        QStringLiteral("#stockDetails{background:%1;}")
            .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(3).name()));
    auto* rows = new QVBoxLayout(details);
    rows->setContentsMargins(10, 4, 10, 4);
    // Adds a label and value row followed by a rule, so the last row has a rule below it too. The
    // value's object name is built from the label, for example "stock:MRP", so changing a label
    // changes that name. Capturing by reference is fine because the lambda is used only inside
    // this function.
    const auto pair = [&](const QString& label, const QString& value) {
        auto* r = new QHBoxLayout;
        r->addWidget(infoText(label, 11), 1);
        auto* v = infoText(value, 11, 500);
        v->setObjectName(QStringLiteral("stock:") + label);
        r->addWidget(v);
        rows->addLayout(r);
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        rows->addWidget(rule);
    };
    pair(QStringLiteral("Batch"), l.batchId.value_or(QStringLiteral("N/A")));
    pair(QStringLiteral("Stock Qty"), twoDecimalsOrNa(l.inStock));
    pair(QStringLiteral("Unit Cost"), twoDecimalsOrNa(l.purchasePriceExc));
    pair(QStringLiteral("MRP"), twoDecimalsOrNa(l.mrpInc));
    pair(QStringLiteral("Sale Price"), twoDecimalsOrNa(l.salePriceInc));
    // A line without a location shows an empty value here, while an id that matches no known
    // location shows "N/A" from getLocationName.
    pair(QStringLiteral("Location"), l.location ? c->getLocationName(*l.location) : QString());
    auto* tile = new StockTile(header, details);
    tile->setProperty("lineId", l.id.value_or(QString()));
    return tile;
}

}  // namespace

// Puts the header above the details in a layout, which makes the tile the parent of both; they are
// deleted with it. A tile starts collapsed, so a rebuild also closes those that were open.
StockTile::StockTile(QWidget* header, QWidget* details, QWidget* parent)
    : QFrame(parent), m_header(header), m_details(details) {
    setObjectName(QStringLiteral("stockTile"));
    const QColor ground =
        getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.08) : ThemeHelper::getDarkThemeColor(3);
    setStyleSheet(QStringLiteral("#stockTile{background:%1;border-radius:4px;}").arg(ground.name(QColor::HexArgb)));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(header);
    col->addWidget(details);
    details->setVisible(false);
}

// Asks isHidden and not isVisible, because isVisible is also false while the tile or a widget
// around it is not shown, and an expanded tile would then count as collapsed.
bool StockTile::isExpanded() const {
    return !m_details->isHidden();
}

void StockTile::setExpanded(bool expanded) {
    m_details->setVisible(expanded);
}

// Toggles on a left button release over the header; releases over the details leave the tile as it
// is. Both the event position and the header's geometry are in the tile's coordinates, so they can
// be compared directly.
void StockTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_header->geometry().contains(event->position().toPoint()))
        setExpanded(!isExpanded());
    QFrame::mouseReleaseEvent(event);
}

ProductInfoView::ProductInfoView(QWidget* parent) : QWidget(parent), m_c(productInfoController()) {
    setObjectName(QStringLiteral("ProductInfoView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("infoTopBar"));
    bar->setStyleSheet(QStringLiteral("#infoTopBar{border-bottom:1px solid %1;}")
                           .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(backControl());
    auto* title = infoText(QStringLiteral("Product Info"), 17, 600);
    title->setObjectName(QStringLiteral("infoTitle"));
    row->addWidget(title);
    row->addStretch(1);
    // The copy is captured by the refresh button in place of this, so a tap after the controller
    // has gone does nothing.
    QPointer<ProductInfoController> c(m_c);
    auto* refresh = new RefreshButtonMobile([c] {
        if (c) fire(c->reload());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    row->addWidget(refresh);
    row->addSpacing(10);
    // The box has no layout, so its children are placed by hand. The badge is 18 wide and starts
    // at 26, which ends exactly at the box's width of 44, and as the later child it overlaps the
    // cart button. Its radius of 9 is half its size, which makes it a circle.
    auto* cartBox = new QWidget;
    cartBox->setFixedSize(44, 40);
    auto* cart = new FormIconButton(
        IconKind::cart,
        [] {
            if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/cart")));
        },
        {}, cartBox);
    cart->setObjectName(QStringLiteral("cartButton"));
    cart->move(0, 6);
    m_badge = new QLabel(cartBox);
    m_badge->setObjectName(QStringLiteral("cartBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setFixedSize(18, 18);
    m_badge->setFont(appFont(9, 600));
    m_badge->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:9px;").arg(kInfoRed.name()));
    m_badge->move(26, 0);
    m_badge->hide();
    row->addWidget(cartBox);
    row->addSpacing(10);
    page->addWidget(bar);
    auto* holder = new QWidget;
    m_body = new QVBoxLayout(holder);
    m_body->setContentsMargins(0, 0, 0, 0);
    page->addWidget(holder, 1);

    // Following the count is optional: without the hook the badge stays hidden as set above. With
    // it, a count of 0 hides the badge again, and the guard covers a call made after the label has
    // been deleted.
    if (CartHooks::installed.followCount) {
        QPointer<QLabel> badge(m_badge);
        CartHooks::installed.followCount(this, [badge](int count) {
            if (!badge) return;
            badge->setText(QString::number(count));
            badge->setVisible(count > 0);
        });
    }
    // While isLoading is true, a change to the other three leads only to the loading page; the
    // full body comes when the lookup clears the flag. currentImageIndex is left out on purpose of
    // these subscriptions, as following it would rebuild the page and lose its scroll position on
    // each thumbnail tap.
    for (auto* rx : {&m_c->isLoading}) rx->subscribe(this, [this] { rebuild(); });
    m_c->product.subscribe(this, [this] { rebuild(); });
    m_c->productInfo.subscribe(this, [this] { rebuild(); });
    m_c->productImages.subscribe(this, [this] { rebuild(); });
    // Draws the state as it stands, which may already be a running lookup, without waiting for a
    // first change.
    rebuild();
}

void ProductInfoView::rebuild() {
    // The previous content leaves the layout first, so that m_body holds one page at a time. Both
    // branches below must store their new widget in m_content, or the next call could not remove
    // it.
    retireFromLayout(m_body, m_content);
    if (m_c->isLoading()) {
        auto* loading = new QWidget;
        auto* l = new QVBoxLayout(loading);
        l->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        m_content = loading;
        m_body->addWidget(loading);
        return;
    }
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("infoBody"));
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(10);
    col->addWidget(pictureCard(m_c));
    col->addWidget(infoCard(m_c));
    auto* heading = new QHBoxLayout;
    heading->addWidget(infoText(QStringLiteral("In Stock"), 15, 600), 1);
    QPointer<ProductInfoController> c(m_c);
    auto* locations = new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap =
                                            [c] {
                                                if (!c) return;
                                                // The chooser works on the controller's own
                                                // selection. That selection is not sent with the
                                                // search: shownLines applies it when the page is
                                                // rebuilt, and since nothing here subscribes to
                                                // selectedLocations, it is the reload that brings
                                                // that rebuild about.
                                                showMultiLocationFilter(&c->selectedLocations, [c](const QVariant&) {
                                                    if (c) fire(c->reload());
                                                });
                                            },
                                        .title = QStringLiteral("Locations"),
                                        .icon = IconKind::location,
                                        .gap = 6,
                                        .showBorder = true,
                                        .borderColor = ThemeHelper::primaryColor()});
    locations->setObjectName(QStringLiteral("locationsButton"));
    locations->setFixedHeight(30);
    heading->addWidget(locations);
    col->addLayout(heading);
    auto* list = new QFrame;
    list->setObjectName(QStringLiteral("stockList"));
    list->setStyleSheet(cardStyle(QStringLiteral("stockList"), false));
    auto* tiles = new QVBoxLayout(list);
    tiles->setContentsMargins(10, 10, 10, 10);
    tiles->setSpacing(10);
    // With no line to show, the loop adds nothing and the card stays empty under its heading.
    for (const ProductVariationModel& l : m_c->shownLines()) tiles->addWidget(stockTile(m_c, l));
    col->addWidget(list);
    // Takes the spare height, so that a short page keeps its cards at the top instead of spreading
    // them out.
    col->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("infoScroll"));
    // Lets the column follow the width of the viewport; the scroll area becomes the column's owner
    // when it is set below, so retiring the scroll area takes the whole page with it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(column);
    m_content = scroll;
    m_body->addWidget(scroll);
}

}  // namespace kemora::product_info
