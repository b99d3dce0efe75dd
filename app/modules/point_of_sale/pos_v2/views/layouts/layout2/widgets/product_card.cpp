/*
 * Builds the touch widgets of the point of sale, from product cards, rows and lists to cart tiles,
 * the category strip and the total bars, with the price and number texts they share. Taps and
 * steppers call PosV2Controller, and the list, strip and bars subscribe to its values and refresh
 * when those change. Product cards, product rows and cart tiles subscribe to nothing: they show
 * the state at the moment they were built and must be built again to show another. Their steppers
 * address a cart line by its index, so a row or tile is only right while the lines keep their
 * order.
 */
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"

#include "app/helpers/haptics.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/rounded_ground.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/tile_sync.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kemora::pos_v2 {

namespace {

// The same blue is written out as rgba(21, 101, 192, ...) in LoadingVeil and in the layout 3
// ground of BottomTotalAea, because those need an alpha. A new primary colour has to be changed in
// all three places.
constexpr auto kPrimary = "#1565c0";

// Made on `parent` when given, so that its sheet is matched once, where it is shown.
QLabel* cardLabel(const QString& text, const char* name, const QString& style = {}, QWidget* parent = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (!style.isEmpty()) l->setStyleSheet(style);
    return l;
}

// A text of a product card in its own font and colour, with no style sheet: a sheet on a part puts
// it under the sheet's style, whose polish matches it against the sheet's rules, card after card as
// the grid scrolls. `pixelSize` and `weight` 0 and an invalid `color` keep the card's.
QLabel* plainCardLabel(const QString& text, const char* name, int pixelSize, int weight, const QColor& color,
                       QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    // A size or weight of 0 skips its setter, so the label keeps the value it started with. QFont
    // takes no pixel size of 0 or less, so the test is needed as well as handy.
    if (pixelSize > 0) f.setPixelSize(pixelSize);
    if (weight > 0) f.setWeight(QFont::Weight(weight));
    l->setFont(f);
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    return l;
}

// The room a sheet's padding of `h` and `v` gave a left-aligned text: the padding, and the indent a
// label then takes (its frame is the padding): half an "x" before the text and a whole one in its size.
void padAsASheet(QLabel* l, int h, int v) {
    // With h = 8 and an "x" 7 wide, the left margin is 8 + 3 = 11 and the right 8 + 7 - 3 = 12.
    // The sum is 23, two paddings and one whole "x"; subtracting x / 2 rather than halving twice
    // keeps the odd pixel.
    const int x = l->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    l->setContentsMargins(h + x / 2, v, h + x - x / 2, v);
}

// A badge: white text on a green ground rounded on the right, painted by the badge itself.
class CardBadge : public QLabel {
public:
    CardBadge(const QString& text, QWidget* card) : QLabel(text, card) {
        setObjectName(QStringLiteral("productBadge"));
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        // The margins are measured with the label's own font metrics, so this comes after setFont.
        // Called earlier it would use the "x" of the inherited font.
        padAsASheet(this, 6, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // This painter lives in its own block so that it has ended before QLabel::paintEvent
            // opens another one on the same widget; Qt allows one active painter per widget at a
            // time. The ground goes first so that the text lands on top of it.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            // The four radii run clockwise from the top left: 0, 8, 8, 0 rounds the two right
            // corners and leaves the left edge square against the card's side.
            p.fillPath(roundedGround(QRectF(rect()), 0, 8, 8, 0), QColor(0x66, 0xbb, 0x6a));
        }
        QLabel::paintEvent(event);
    }
};

// The badges, one under the other 5 apart, at the card's top left.
void cardBadges(QWidget* card, const QStringList& badges) {
    int top = 10;
    for (const QString& badge : badges) {
        auto* l = new CardBadge(badge, card);
        // Badges are in no layout, so nothing else gives them a size. The height must be settled
        // here because the next badge's position is worked out from it: with badges 18 high, the
        // first stands at 10 and the second at 10 + 18 + 5 = 33.
        l->adjustSize();
        l->move(0, top);
        l->raise();
        top += l->height() + 5;
    }
}

// The steppers' minus and plus: dark marks on a pale blue-grey ground, bordered.
QToolButton* tileButton(PosGlyph glyph, const char* name, std::function<void()> action, QWidget* owner) {
    // Made without a parent: the layout that the caller adds it to takes it over. `owner` is only
    // the context of the click connection, which ends when `owner` is destroyed.
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(posGlyphIcon(glyph, QColor(0x37, 0x47, 0x4f), 16));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(glyph == PosGlyph::minus ? QStringLiteral("Less") : QStringLiteral("More"));
    b->setFixedSize(30, 30);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(
        QStringLiteral(
            "QToolButton { border: 1px solid #b0bec5; border-radius: 6px; background: %1; font-weight: 700; }")
            .arg(posPale(QStringLiteral("#eceff1"))));
    QObject::connect(b, &QToolButton::clicked, owner, [action = std::move(action)] {
        // The steppers of a tile may be given no action, and calling an empty std::function would
        // throw.
        if (action) action();
    });
    return b;
}

// Makes the picture of a card, row or tile. An empty url gives the placeholder under the name
// "placeholderIcon" with no corner radius; any other url gives "productPicture" rounded by 8.
// Without `parent` the caller has to put the result in a layout or otherwise own it.
QWidget* tileImage(const QString& url, QSize size, QWidget* parent = nullptr) {
    if (url.isEmpty()) {
        auto* empty = new NetworkImage(QString(), size, paintImagePlaceholder);
        if (parent) empty->setParent(parent);
        empty->setObjectName(QStringLiteral("placeholderIcon"));
        return empty;
    }
    auto* image = new NetworkImage(url, size, paintImagePlaceholder);
    if (parent) image->setParent(parent);
    image->setObjectName(QStringLiteral("productPicture"));
    image->setRadius(8);
    return image;
}

// A tinted sheet with a spinner that covers another widget while the controller is loading. It is
// a child of that widget but in none of its layouts, so it follows the size through an event
// filter.
class LoadingVeil : public QWidget {
public:
    LoadingVeil(PosV2Controller* c, QWidget* over) : QWidget(over) {
        setObjectName(QStringLiteral("posLoadingOverlay"));
        // A plain QWidget subclass does not paint a style sheet's background unless this attribute
        // is set; without it the tint would be missing.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(21, 101, 192, 26);"));
        auto* col = new QVBoxLayout(this);
        col->addWidget(new CustomLoading, 0, Qt::AlignCenter);
        over->installEventFilter(this);
        // The filter only sees later resizes, so the current size is taken here once.
        setGeometry(over->rect());
        c->isLoading.subscribe(this, [this, c] {
            setVisible(c->isLoading.value());
            // Siblings made after the veil would lie above it, so it is brought to the front at
            // each change of the loading state.
            raise();
        });
        setVisible(c->isLoading.value());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        // The resize is only observed. Returning true would keep the event from the covered
        // widget, which would then not get its own resizeEvent.
        return false;
    }
};

}  // namespace

// Prints a number with at least one decimal mark: 3 becomes "3.0", 2.5 stays "2.5", and 1e20 stays
// "1e+20" because a ".0" after an exponent would be nonsense. Fifteen significant digits hide
// binary noise, so 0.1 + 0.2 reads "0.3".
QString posPlainNumber(double v) {
    QString t = QString::number(v, 'g', 15);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

// Rounds to a fixed number of decimals. 1.005 * 100 is stored as 100.49999999999999, which would
// round down; with the 1e-9 added it passes 100.5, rounds to 101 and gives "1.01". For negative
// values the nudge is subtracted, so -1.005 gives "-1.01".
QString posFixed(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    // Half away from zero, whatever the binary form of the halves.
    const double rounded = std::round(value * f + (value >= 0 ? 1e-9 : -1e-9)) / f;
    return QString::number(rounded, 'f', decimals);
}

// Gives an empty text when there is no session or the currency has no symbol, so callers can join
// it to an amount without a test of their own.
QString sessionCurrencySymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// Pictures are off when there is no session and when the setting has no value.
bool posShowsPictures() {
    const SessionState* s = SessionState::current();
    return s && s->settingsModel.value().showPosImage.value_or(false);
}

QString productStockText(const ProductModel& product) {
    const QString amount = product.inStock ? posPlainNumber(*product.inStock) : QString();
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    return amount + QLatin1Char(' ') + unit;
}

// The price on a card with a picture comes from the last variation line, while
// productCardTextPrice and PosProductRow::priceText take the first. With no lines the text is the
// symbol and " 0"; a line without a price gives " 0.00".
QString productCardPictureText(const ProductModel& product, const QString& symbol) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) return symbol + QStringLiteral(" 0");
    return symbol + QLatin1Char(' ') + posFixed(lines.last().salePriceInc.value_or(0), 2);
}

// The price on a card without a picture, from the first variation line. Unlike
// productCardPictureText it shows no number at all when the price is missing: only the symbol and
// a space remain.
QString productCardTextPrice(const ProductModel& product, const QString& symbol) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty() || !lines.first().salePriceInc) return symbol + QLatin1Char(' ');
    return symbol + QLatin1Char(' ') + posFixed(*lines.first().salePriceInc, 2);
}

void posBuzz() {
    Haptics::vibrate();
}

// Puts `content` in a frameless scroll area that resizes it to the viewport. The area takes
// ownership of both the content and the scroll bar; the area itself has no parent and is the
// caller's to place.
QScrollArea* posScrollArea(QWidget* content, const char* name) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A long cart's bar is repainted at every line added.
    scroll->setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
    scroll->setWidget(content);
    return scroll;
}

// Asks for the next page of products when the end of the list comes near. The check runs on each
// scroll step, on each change of the scroll range and after each change of the product list, and
// does nothing while the area is hidden or no more products are to come.
void posReadPagesAsScrolled(PosV2Controller* c, QScrollArea* scroll) {
    QPointer<QScrollArea> area(scroll);
    auto check = [c, area] {
        if (!area || !area->isVisible() || !area->widget() || !c->productPanel.hasMoreProducts()) return;
        // Within a screenful of the end: the page is on its way before the user reaches it. The
        // content's own height counts (its hint too, before the area has laid it out: a scroll range
        // of 0 then says nothing of how long the list is).
        const int view = std::max(1, area->viewport()->height());
        const int content = std::max(area->widget()->height(), area->widget()->sizeHint().height());
        // The bracket is the bottom edge of what is shown. With a view of 600 and content of 2000,
        // scrolling to 700 leaves 700 below and returns; at 800 exactly 600 are left and the page
        // is requested. Content shorter than the view gives a negative rest and also loads.
        if (content - (area->verticalScrollBar()->value() + view) > view) return;
        auto task = c->productPanel.loadMoreProducts();
        Q_UNUSED(task);
    };
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, scroll, check);
    // Growing content or a resized window changes the range without moving the bar, so
    // valueChanged alone would miss a list that no longer fills the view.
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, scroll, check);
    // After a page the grid may still end within the view (the scroll bar stays where it was).
    c->products.subscribe(scroll, [scroll, check] { QMetaObject::invokeMethod(scroll, check, Qt::QueuedConnection); });
}

QFrame* posRowDivider() {
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    return divider;
}

// Turns cart line `i` into the texts and callbacks of a tile; `i` must be a valid index. Only a
// bill tile gets an onTap, which opens the price editor. The sku and imageUrl fields are not
// filled in here and keep their defaults unless the caller sets them.
TouchCartTileOptions posCartTileOptions(PosV2Controller* c, int i, const QString& symbol, bool billTile) {
    // The reference is used only during this call. The callbacks below capture the controller and
    // the index instead, because a reference into the list could dangle once the cart changes.
    const PosV2CartLine& entry = c->cartLines.at(i);
    TouchCartTileOptions o;
    o.index = i;
    o.title = entry.line.product ? entry.line.product->name.value_or(QString()) : QString();
    o.subtitle = symbol + entry.inputs.unitPrice + (billTile ? c->refreshTrigger.value() : QString());
    o.quantity = entry.inputs.quantity;
    o.onIncrement = [c, i] {
        c->cart.increment(i);
        posBuzz();
    };
    o.onDecrement = [c, i] {
        c->cart.decrement(i);
        posBuzz();
    };
    if (billTile)
        o.onTap = [c, i] {
            auto task = openPriceEditor(c, i);
            Q_UNUSED(task);
        };
    return o;
}

// The product pages' bottom bar: "<qty> Qty" at the left; the currency, the total and a forward
// arrow at the right; on the table-header colour under a thin line. A tap anywhere goes back.
QPushButton* posPageBottomBar(PosV2Controller* c) {
    auto* bottom = new QPushButton;
    bottom->setObjectName(QStringLiteral("pageBottomBar"));
    bottom->setFocusPolicy(Qt::NoFocus);
    bottom->setCursor(Qt::PointingHandCursor);
    const QColor ground = ThemeHelper::getTableHeaderColor();
    bottom->setStyleSheet(QStringLiteral("QPushButton#pageBottomBar { background: %1; border: none; border-top: 1px "
                                         "solid #cfd8dc; border-radius: 0; }")
                              .arg(ground.name()));
    bottom->setFixedHeight(56);
    auto* row = new QHBoxLayout(bottom);
    // The labels are laid out inside the button, which has no text of its own. The fixed height
    // gives them their room, since a push button does not take its size from a layout put on it.
    row->setContentsMargins(16, 0, 16, 0);
    QFont bold = bottom->font();
    bold.setWeight(QFont::DemiBold);
    bold.setPixelSize(15);
    auto* qty = new QLabel;
    qty->setObjectName(QStringLiteral("pageBottomQty"));
    auto* total = new QLabel;
    total->setObjectName(QStringLiteral("pageBottomTotal"));
    auto* arrow = new QLabel;
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    arrow->setPixmap(makeIcon(IconKind::arrowRight, ink, 22).pixmap(22, 22));
    for (QLabel* l : {qty, total, arrow}) {
        // Without this the labels would be the targets of the mouse over their own area; this way
        // the whole bar, text included, presses and clicks as one button.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setFont(bold);
    }
    row->addWidget(qty);
    row->addStretch(1);
    row->addWidget(total);
    row->addSpacing(8);
    row->addWidget(arrow);
    // The click handler goes back before it clears the search, and leaving the page may end the
    // controller, so it is tested again through this pointer after the navigation.
    QPointer<PosV2Controller> guard(c);
    QObject::connect(bottom, &QPushButton::clicked, bottom, [guard] {
        if (Navigator* nav = Navigator::instance()) nav->back();
        // The search text goes with the page.
        if (guard) guard->productSearchController.clear();
    });
    auto refresh = [c, bottom, qty, total] {
        // An empty cart hides the whole bar. Amounts here have two decimals whatever the
        // controller's decimalPlaces says, so 3 pieces read "3.00 Qty"; BottomTotalAea follows
        // decimalPlaces instead.
        bottom->setVisible(!c->cartLines.isEmpty());
        qty->setText(posFixed(c->cart.qtyTotal(), 2) + QStringLiteral(" Qty"));
        total->setText(sessionCurrencySymbol() + posFixed(c->grandTotal(), 2));
        // The bar's own text, for assistive tools and the pointer's tip.
        bottom->setAccessibleName(qty->text() + QLatin1Char(' ') + total->text());
    };
    c->cartRefreshTrigger.subscribe(bottom, refresh);
    c->refreshTrigger.subscribe(bottom, refresh);
    // Sets the texts and visibility for the cart as it stands now; the subscriptions above serve
    // later changes.
    refresh();
    return bottom;
}

// Gives `light` back in the light theme and one and the same dark colour for every argument in the
// dark theme. The choice is made at the call, so a widget that stored the result in a sheet keeps
// it until it is built again.
QString posPale(const QString& light) {
    return getThemeStatus() ? light : ThemeHelper::getDarkThemeColor(3).name();
}

// ---- ProductCard ----

ProductCard::ProductCard(const ProductModel& product, QWidget* parent)
    : ProductCard(product, posShowsPictures(), parent) {}

// Takes the picture choice from the caller, while the shorter constructor reads it from the
// settings. The choice is kept in m_picture and decides both the height and the set of parts that
// build() makes.
ProductCard::ProductCard(const ProductModel& product, bool showPicture, QWidget* parent)
    : QWidget(parent), m_picture(showPicture) {
    setObjectName(QStringLiteral("productCard"));
    // The id is set as a dynamic property so that the card's product can be read from the widget
    // itself.
    setProperty("productId", product.id.value_or(QString()));
    setFixedHeight(heightOf(showPicture));
    setCursor(Qt::PointingHandCursor);
    build(product);
}

// Every part is made on the card: added to the card's layouts later, each would be given its style
// and fonts again (and once more when the card is put on its grid, when it is not built there).
void ProductCard::build(const ProductModel& p) {
    const QString symbol = sessionCurrencySymbol();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 6);
    col->setSpacing(4);
    const QString name = p.name.value_or(QString());
    const QColor green(0x2e, 0x7d, 0x32);
    if (m_picture) {
        // Its ground rounded at the top as the card is.
        auto* area = new RoundedGroundFrame(QColor(posPale(QStringLiteral("#eeeeee"))), 10, 10, 0, 0, this);
        area->setObjectName(QStringLiteral("pictureArea"));
        area->setFixedHeight(124);
        auto* areaLayout = new QVBoxLayout(area);
        areaLayout->setContentsMargins(0, 0, 0, 0);
        // QList::value gives an empty url for a product without images, where at(0) would be out
        // of range; tileImage then shows the placeholder.
        areaLayout->addWidget(tileImage(p.images.value(0), {150, 124}, area), 0, Qt::AlignCenter);
        col->addWidget(area);
        auto* title = plainCardLabel(name, "productCardName", 0, QFont::Medium, {}, this);
        padAsASheet(title, 8, 0);
        title->setWordWrap(false);
        col->addWidget(title);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(8, 0, 8, 0);
        row->addWidget(
            plainCardLabel(productCardPictureText(p, symbol), "productCardPrice", 0, QFont::DemiBold, green, this));
        row->addStretch(1);
        row->addWidget(plainCardLabel(productStockText(p), "productCardStock", 13, 0, {}, this));
        col->addLayout(row);
        col->addStretch(1);
    } else {
        col->addSpacing(20);
        auto* icon = plainCardLabel(QString(), "productIcon", 28, 0, QColor(0x78, 0x90, 0x9c), this);
        // The pixmap is drawn for the screen's pixel ratio, so that a mark 28 wide stays sharp on
        // a high-density display.
        icon->setPixmap(posGlyphPixmap(PosGlyph::image, QColor(0x78, 0x90, 0x9c), 28, devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        col->addWidget(icon);
        col->addSpacing(30);
        auto* title = plainCardLabel(name, "productCardName", 15, QFont::Medium, {}, this);
        title->setAlignment(Qt::AlignCenter);
        col->addWidget(title);
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::WindowText, QColor(0xcf, 0xd8, 0xdc));
        line->setPalette(linePalette);
        col->addWidget(line);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(8, 0, 8, 0);
        auto* stockMark = new QLabel(this);
        stockMark->setPixmap(makeIcon(IconKind::box, QColor(0x60, 0x7d, 0x8b), 14).pixmap(14, 14));
        row->addWidget(stockMark);
        row->addWidget(plainCardLabel(productStockText(p), "productCardStock", 14, QFont::Medium, {}, this));
        row->addStretch(1);
        row->addWidget(
            plainCardLabel(productCardTextPrice(p, symbol), "productCardPrice", 14, QFont::DemiBold, green, this));
        col->addLayout(row);
    }
    // The badges come last: they float above the layout, and parts made after them would cover
    // them.
    cardBadges(this, p.badges);
}

void ProductCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xcf, 0xd8, 0xdc));
    p.setBrush(palette().base());
    // The border is one pixel wide and centred on the path, so the path is drawn half a pixel in.
    // On a card 150 wide it runs from 0.5 to 149.5 and the line fills whole pixels instead of
    // being cut off at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void ProductCard::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the card cancels the tap, as with a button. The base call follows the
    // signal, so a slot must not delete the card directly; deleteLater is the way to remove it
    // from there.
    if (rect().contains(event->position().toPoint())) Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

// ---- CategoryWidegtMobile ----

std::pair<int, int> CategoryWidegtMobile::split(int count) {
    // Splits the categories into the first row, which stays in view, and the rest for the part
    // that opens: 3 gives {3, 0}, 5 gives {5, 0} and 12 gives {5, 7}.
    const int title = std::min(count, 5);
    return {title, count >= 5 ? count - 5 : 0};
}

// Builds a heading with an arrow, a first row of cells and a second grid that starts hidden. Both
// grids have to exist before the subscriptions and the first rebuild(), which fills them.
CategoryWidegtMobile::CategoryWidegtMobile(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("categoryStrip"));
    Registry& r = Registry::instance();
    // The controller is registered first if nobody has done so, so that the find() after it has
    // one to return.
    r.lazyPutIfMissing<PosV2Controller>();
    m_c = r.find<PosV2Controller>();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    auto* head = new QHBoxLayout;
    head->addWidget(cardLabel(QStringLiteral("Categories"), "categoriesHeading",
                              QStringLiteral("font-size: 15px; font-weight: 600;")));
    head->addStretch(1);
    m_arrow = cardLabel(QString(), "expandArrow");
    m_arrow->setPixmap(
        posGlyphPixmap(PosGlyph::chevronDown, palette().color(QPalette::WindowText), 18, devicePixelRatioF()));
    head->addWidget(m_arrow);
    col->addLayout(head);
    auto* titleHost = new QWidget;
    titleHost->setObjectName(QStringLiteral("categoryTitleGrid"));
    m_title = new QGridLayout(titleHost);
    m_title->setSpacing(10);
    m_title->setContentsMargins(0, 0, 0, 0);
    col->addWidget(titleHost);
    m_moreHost = new QWidget;
    m_moreHost->setObjectName(QStringLiteral("categoryExpandedGrid"));
    m_more = new QGridLayout(m_moreHost);
    m_more->setSpacing(10);
    m_more->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_moreHost);
    m_moreHost->setVisible(false);
    // The chosen cell's colours are fixed in its sheet when it is made, so a change of selection
    // makes the cells anew, just as a change of the category list does.
    m_c->selectedCategoryIndex.subscribe(this, [this] { rebuild(); });
    m_c->productPanel.categoryList()->subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Keeps the flag, the second grid and the arrow in step, so opening and closing should go through
// here. rebuild() touches none of the three, and a strip that is open stays open when its cells
// are replaced.
void CategoryWidegtMobile::setExpanded(bool expanded) {
    m_expanded = expanded;
    m_moreHost->setVisible(expanded);
    m_arrow->setPixmap(posGlyphPixmap(expanded ? PosGlyph::chevronUp : PosGlyph::chevronDown,
                                      palette().color(QPalette::WindowText), 18, devicePixelRatioF()));
}

// Clicks on the heading and arrow arrive here because plain labels pass mouse events on to their
// parent. The first grid's top edge, in the strip's own coordinates, is where the header ends.
void CategoryWidegtMobile::mouseReleaseEvent(QMouseEvent* event) {
    // The header outside the cells opens and closes the strip.
    if (event->position().y() < m_title->parentWidget()->geometry().top()) setExpanded(!m_expanded);
    QWidget::mouseReleaseEvent(event);
}

// Empties both grids and fills them again from the controller's current list and selection.
void CategoryWidegtMobile::rebuild() {
    // A rebuild can be set off by the click of one of these very cells, if the handler changes the
    // selection. Deleting the cells at once would destroy the button while its clicked signal is
    // still being delivered.
    deleteLayoutContentsLater(m_title);
    deleteLayoutContentsLater(m_more);
    const QList<CategoryModel> list = m_c->productPanel.categories();
    const auto [titleCount, moreCount] = split(int(list.size()));
    const int selected = m_c->selectedCategoryIndex.value();
    // A cell: the category's icon in a 62 x 45 box (the chosen one on the primary colour), its name 5
    // under it.
    auto cell = [this, &list, selected](int index) {
        const bool chosen = index == selected;
        auto* holder = new QWidget;
        auto* col = new QVBoxLayout(holder);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(5);
        auto* b = new QPushButton;
        b->setIcon(posGlyphIcon(PosGlyph::category, chosen ? QColor(Qt::white) : QColor(0x37, 0x47, 0x4f), 20));
        b->setIconSize(QSize(20, 20));
        b->setObjectName(QStringLiteral("categoryCell"));
        b->setToolTip(list.at(index).name.value_or(QString()));
        b->setProperty("categoryIndex", index);
        b->setProperty("selected", chosen);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(62, 45);
        b->setStyleSheet(chosen ? QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; }")
                                      .arg(QLatin1String(kPrimary))
                                : QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; }")
                                      .arg(posPale(QStringLiteral("#e3f2fd"))));
        connect(b, &QPushButton::clicked, this, [this, index] {
            auto task = m_c->productPanel.categoryApiHandler(index);
            Q_UNUSED(task);
            // Choosing a category closes the strip again. It is tested first, so a choice made in
            // the closed strip does no needless work.
            if (m_expanded) setExpanded(false);
        });
        col->addWidget(b, 0, Qt::AlignHCenter);
        auto* name =
            cardLabel(list.at(index).name.value_or(QString()), "categoryCellName", QStringLiteral("font-size: 12px;"));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setFixedWidth(62);
        col->addWidget(name, 0, Qt::AlignHCenter);
        return holder;
    };
    for (int i = 0; i < titleCount; ++i) m_title->addWidget(cell(i), 0, i);
    // The second grid begins with category 5 and runs five to a row: with p = 7 the cell is
    // category 12, in row 7 / 5 = 1 and column 7 % 5 = 2.
    for (int p = 0; p < moreCount; ++p) m_more->addWidget(cell(5 + p), p / 5, p % 5);
}

// ---- BottomTotalAea ----

BottomTotalAea::BottomTotalAea(PosV2Controller* c, std::function<void()> onProceed, Form form, QWidget* parent)
    : QWidget(parent), m_c(c) {
    // Lays out the sub total, discount and grand total beside a proceed button that fills the
    // right end. Every form has the same parts; only the height, ground colour, button width and
    // weight of the total differ.
    setObjectName(QStringLiteral("bottomTotalArea"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(form == Form::small ? 90 : 120);
    // Pale in the light theme (layout 3: the primary colour at 20 %), the fourth dark colour in the dark.
    const bool light = getThemeStatus();
    const QString ground = !light                  ? ThemeHelper::getDarkThemeColor(4).name()
                           : form == Form::layout3 ? QStringLiteral("rgba(21, 101, 192, 51)")
                                                   : QStringLiteral("#f1f5f9");
    setStyleSheet(
        QStringLiteral(
            "#bottomTotalArea { background: %1; border-bottom-left-radius: 10px; border-bottom-right-radius: 10px; }")
            .arg(ground));
    auto* row = new QHBoxLayout(this);
    // The right margin is 0 so that the proceed button reaches the edge of the bar.
    row->setContentsMargins(12, 6, 0, 6);
    auto* left = new QGridLayout;
    left->setVerticalSpacing(2);
    left->addWidget(cardLabel(QStringLiteral("Sub Total :"), "subTotalCaption"), 0, 0);
    m_sub = cardLabel({}, "subTotalValue");
    left->addWidget(m_sub, 0, 1, Qt::AlignRight);
    auto* discountCaption = new QPushButton(QStringLiteral("Discount Amount :"));
    discountCaption->setObjectName(QStringLiteral("discountRow"));
    discountCaption->setFlat(true);
    discountCaption->setFocusPolicy(Qt::NoFocus);
    discountCaption->setStyleSheet(
        QStringLiteral("QPushButton { color: #2e7d32; text-align: left; border: none; padding: 0; }"));
    left->addWidget(discountCaption, 1, 0);
    m_discount =
        cardLabel({}, "discountChip",
                  QStringLiteral("background: #c8e6c9; color: #1b5e20; border-radius: 6px; padding: 1px 8px;"));
    left->addWidget(m_discount, 1, 1, Qt::AlignRight);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    left->addWidget(line, 2, 0, 1, 2);
    const bool semiBold = form != Form::layout2;
    left->addWidget(cardLabel(QStringLiteral("Total Amount :"), "totalCaption",
                              QStringLiteral("font-size: 16px; font-weight: 500;")),
                    3, 0);
    m_total =
        cardLabel({}, "grandTotalValue", QStringLiteral("font-size: 16px; font-weight: %1;").arg(semiBold ? 600 : 500));
    left->addWidget(m_total, 3, 1, Qt::AlignRight);
    row->addLayout(left, 1);
    auto* proceed = new QPushButton;
    proceed->setIcon(makeIcon(IconKind::arrowRight, Qt::white, 30));
    proceed->setIconSize(QSize(30, 30));
    proceed->setToolTip(QStringLiteral("Proceed"));
    proceed->setObjectName(QStringLiteral("proceedButton"));
    proceed->setFocusPolicy(Qt::NoFocus);
    proceed->setFixedWidth(form == Form::small ? 70 : 90);
    // A push button keeps its own height by default; the expanding policy lets it grow to the
    // height of the row.
    proceed->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    proceed->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; font-size: 26px; border: none; border-radius: 0; }")
            .arg(QLatin1String(kPrimary)));
    connect(proceed, &QPushButton::clicked, this, [onProceed = std::move(onProceed)] {
        if (onProceed) onProceed();
    });
    row->addWidget(proceed);
    // The row opens the bill discount, the same dialog in every form.
    connect(discountCaption, &QPushButton::clicked, this, [c] {
        auto task = openDiscountDialogue(c);
        Q_UNUSED(task);
    });
    // These come after the labels are made, because refresh() writes to all three of them.
    c->refreshTrigger.subscribe(this, [this] { refresh(); });
    c->discountType.subscribe(this, [this] { refresh(); });
    c->cartRefreshTrigger.subscribe(this, [this] { refresh(); });
    refresh();
}

// Writes the three amounts anew with the controller's number of decimals. The value of
// refreshTrigger is itself a text and is joined to the amounts, so whatever is set there also
// appears on screen.
void BottomTotalAea::refresh() {
    const int d = m_c->decimalPlaces;
    const QString trigger = m_c->refreshTrigger.value();
    m_sub->setText(posFixed(m_c->cart.subTotal(), d) + trigger);
    const double discount = m_c->totalDiscount();
    // With no discount the chip reads "Apply" as an invitation rather than a zero; a discount of 5
    // at two decimals reads "5.00".
    m_discount->setText(discount == 0 ? QStringLiteral("Apply") : posFixed(discount, d) + trigger);
    m_total->setText(sessionCurrencySymbol() + posFixed(m_c->grandTotal(), d) + trigger + QLatin1Char(' '));
}

// ---- cart tiles ----

CartItemTile::CartItemTile(TouchCartTileOptions o, bool bold, QWidget* parent) : QWidget(parent), m_o(std::move(o)) {
    // A cart line as a pale rounded tile with title, SKU, price and stepper. `o` has been moved
    // into m_o by now, so the body reads m_o only. The quantity is plain text that does not follow
    // the cart: after a step the tile has to be built again.
    setObjectName(QStringLiteral("cartItemTile"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cartItemTile { background: %1; border-radius: 8px; }")
                      .arg(posPale(QStringLiteral("#e3f2fd"))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    auto* text = new QVBoxLayout;
    const QString weight = bold ? QStringLiteral("font-weight: 500;") : QString();
    auto* title = cardLabel(m_o.title, "tileTitle", QStringLiteral("font-size: 15px;") + weight);
    title->setWordWrap(true);
    text->addWidget(title);
    text->addWidget(cardLabel(QStringLiteral("SKU: ") + m_o.sku, "tileSku",
                              QStringLiteral("font-size: 13px; color: #607d8b;") + weight));
    row->addLayout(text, 1);
    row->addWidget(cardLabel(m_o.subtitle, "tilePrice", bold ? QStringLiteral("font-weight: 600;") : QString()));
    row->addSpacing(10);
    row->addWidget(tileButton(PosGlyph::minus, "minusButton", m_o.onDecrement, this));
    auto* qty = cardLabel(m_o.quantity, "tileQuantity", QStringLiteral("font-size: 16px; font-weight: 300;"));
    qty->setMinimumWidth(30);
    qty->setAlignment(Qt::AlignCenter);
    row->addWidget(qty);
    row->addWidget(tileButton(PosGlyph::plus, "plusButton", m_o.onIncrement, this));
}

void CartItemTile::mouseReleaseEvent(QMouseEvent* event) {
    // Clicks on the stepper's buttons are taken by the buttons and do not reach this handler, so
    // changing a quantity does not also open what onTap opens. As the base call comes after it,
    // onTap must not delete the tile directly.
    if (rect().contains(event->position().toPoint()) && m_o.onTap) m_o.onTap();
    QWidget::mouseReleaseEvent(event);
}

CartListItemTileL2::CartListItemTileL2(TouchCartTileOptions o, Form form, QWidget* parent)
    : QWidget(parent), m_o(std::move(o)), m_form(form) {
    // One tile for two layouts: layout 3 puts a 50 x 50 picture before the text, and layout 2 has
    // none but is set off by the lines drawn in paintEvent.
    setObjectName(form == Form::layout2 ? QStringLiteral("cartListItemTileL2") : QStringLiteral("cartListItemTileL3"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    if (form == Form::layout3) row->addWidget(tileImage(m_o.imageUrl, {50, 50}));
    auto* text = new QVBoxLayout;
    auto* title = cardLabel(m_o.title, "tileTitle", QStringLiteral("font-size: 16px; font-weight: 500;"));
    title->setWordWrap(true);
    text->addWidget(title);
    text->addWidget(cardLabel(m_o.subtitle, "tileSubtitle", QStringLiteral("font-size: 14px;")));
    row->addLayout(text, 1);
    row->addWidget(tileButton(PosGlyph::minus, "minusButton", m_o.onDecrement, this));
    auto* qty = cardLabel(m_o.quantity, "tileQuantity");
    qty->setFixedWidth(40);
    qty->setAlignment(Qt::AlignCenter);
    row->addWidget(qty);
    row->addWidget(tileButton(PosGlyph::plus, "plusButton", m_o.onIncrement, this));
}

void CartListItemTileL2::paintEvent(QPaintEvent*) {
    // Layout 3 tiles draw no lines of their own.
    if (m_form != Form::layout2) return;
    QPainter p(this);
    p.setPen(QColor(0xe0, 0xe0, 0xe0));
    // Each tile draws its lower line, at y = 59 for a height of 60, and only the first draws an
    // upper one too. Three tiles in a column so get four lines, with none doubled between
    // neighbours.
    p.drawLine(0, height() - 1, width(), height() - 1);
    if (m_o.index == 0) p.drawLine(0, 0, width(), 0);
}

void CartListItemTileL2::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && m_o.onTap) m_o.onTap();
    QWidget::mouseReleaseEvent(event);
}

// ---- product rows of the pages ----

int PosProductRow::cartLineOf(const PosV2Controller* c, const QString& productId) {
    // Searches from the front and returns the first line with this product, or -1. Lines without a
    // product are passed over. A product with several lines, one for each variation for example,
    // is found by its first line only.
    for (int i = 0; i < c->cartLines.size(); ++i) {
        const sale_model::ItemLine& line = c->cartLines.at(i).line;
        if (line.product && line.product->id.value_or(QString()) == productId) return i;
    }
    return -1;
}

// The price in a product row is the first variation's, joined to the symbol without a space and
// not rounded to two decimals: 12.5 with "$" gives "$12.5". No variations give "N/A", and a
// variation without a price gives "$0.0".
QString PosProductRow::priceText(const ProductModel& product, const QString& symbol) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) return QStringLiteral("N/A");
    return symbol + posPlainNumber(lines.first().salePriceInc.value_or(0));
}

PosProductRow::PosProductRow(PosV2Controller* c, const ProductModel& p, Form form, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("productRow"));
    setProperty("productId", p.id.value_or(QString()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    auto* picture = tileImage(p.images.value(0), {75, 80});
    row->addWidget(picture);
    auto* col = new QVBoxLayout;
    // Looked up once while the row is built. It decides the colour of the name and the choice
    // between "Add" and the stepper, and the stepper's callbacks keep it, so the row must be
    // replaced when the product's line moves or goes.
    const int line = cartLineOf(c, p.id.value_or(QString()));
    auto* name = cardLabel(p.name.value_or(QString()), "productRowName",
                           QStringLiteral("font-size: 15px; font-weight: 500;") +
                               (line >= 0 ? QStringLiteral("color: %1;").arg(QLatin1String(kPrimary)) : QString()));
    name->setWordWrap(true);
    col->addWidget(name);
    auto* price = cardLabel(priceText(p, sessionCurrencySymbol()), "productRowPrice");
    QWidget* action = nullptr;
    // A variable product keeps its "Add" button even when it is in the cart: a stepper works on a
    // single line, and cartLineOf would give only the first of possibly several.
    if (line < 0 || p.isVariable.value_or(false)) {
        auto* add = new QPushButton(QStringLiteral("Add"));
        add->setObjectName(QStringLiteral("addButton"));
        add->setFocusPolicy(Qt::NoFocus);
        add->setStyleSheet(form == Form::layout2
                               ? QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 6px; "
                                                "padding: 4px 14px; background: transparent; }")
                                     .arg(QLatin1String(kPrimary))
                               : QStringLiteral("QPushButton { color: white; background: %1; border: none; "
                                                "border-radius: 6px; padding: 4px 14px; }")
                                     .arg(QLatin1String(kPrimary)));
        // The product is copied into the handler, because `p` refers to an element of a list that
        // may have changed by the time of the click.
        connect(add, &QPushButton::clicked, this, [c, p] { c->selectProductHandler(p); });
        action = add;
    } else {
        auto* stepper = new QWidget;
        stepper->setObjectName(QStringLiteral("quantityStepper"));
        auto* s = new QHBoxLayout(stepper);
        s->setContentsMargins(0, 0, 0, 0);
        s->addWidget(tileButton(
            PosGlyph::minus, "minusButton",
            [c, line] {
                c->cart.decrement(line);
                posBuzz();
            },
            this));
        auto* qty = cardLabel(c->cart.lineInput(line, &PosV2LineInputs::quantity), "stepperQuantity");
        qty->setFixedSize(40, 30);
        qty->setAlignment(Qt::AlignCenter);
        s->addWidget(qty);
        s->addWidget(tileButton(
            PosGlyph::plus, "plusButton",
            [c, line] {
                c->cart.increment(line);
                posBuzz();
            },
            this));
        action = stepper;
    }
    // Layout 2 puts price and action on one line with the badges under them; layout 3 stacks the
    // action under the price and shows no badges.
    if (form == Form::layout2) {
        auto* r = new QHBoxLayout;
        r->addWidget(price);
        r->addStretch(1);
        r->addWidget(action);
        col->addLayout(r);
        if (!p.badges.isEmpty()) {
            auto* chips = new QHBoxLayout;
            for (const QString& b : p.badges)
                chips->addWidget(cardLabel(b, "productBadge",
                                           QStringLiteral("background: #66bb6a; color: white; font-size: 12px; "
                                                          "font-weight: 600; padding: 1px 6px; border-radius: 6px;")));
            chips->addStretch(1);
            col->addLayout(chips);
        }
    } else {
        col->addWidget(price);
        col->addWidget(action, 0, Qt::AlignRight);
    }
    row->addLayout(col, 1);
}

// Builds the list of a product page as three parts in one column: loading skeletons, a notice for
// no products, and the rows. rebuild shows exactly one of them at a time. The returned widget has
// no parent, so the caller has to place it.
QWidget* posProductList(PosV2Controller* c, PosProductRow::Form form, bool placeholders, QWidget* owner) {
    Q_UNUSED(owner);
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("productList"));
    auto* col = new QVBoxLayout(host);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* skeletons = new QWidget;
    auto* skeletonCol = new QVBoxLayout(skeletons);
    skeletonCol->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 10; ++i) skeletonCol->addWidget(new Skelton(80, 0));
    col->addWidget(skeletons);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("noProducts"));
    auto* emptyCol = new QVBoxLayout(empty);
    emptyCol->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_products_available.svg")), 0,
                        Qt::AlignCenter);
    auto* words = new QLabel(QStringLiteral("No Products Found"));
    words->setStyleSheet(QStringLiteral("color: grey;"));
    emptyCol->addWidget(words, 0, Qt::AlignCenter);
    col->addWidget(empty);
    // The rows: inside a scroll area only those in view are built (`TileSync`), so a catalogue of
    // thousands costs a screenful of rows; a change of the cart builds again only the rows on show
    // whose product's line changed.
    auto* rowsHost = new QWidget;
    rowsHost->setObjectName(QStringLiteral("productRows"));
    auto* rows = new QVBoxLayout(rowsHost);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(form == PosProductRow::Form::layout2 ? 10 : 5);
    col->addWidget(rowsHost);
    col->addStretch(1);
    auto* tiles = new TileSync(rows);
    // As a child of the rows' widget the TileSync is deleted together with the layout it works on.
    tiles->setParent(rowsHost);
    auto signature = [c](int i) -> QString {
        if (i >= c->products.size()) return {};
        const QString id = c->products.at(i).id.value_or(QString());
        const int line = PosProductRow::cartLineOf(c, id);
        return id + QLatin1Char('|') + QString::number(line) + QLatin1Char('|') +
               (line >= 0 ? c->cart.lineInput(line, &PosV2LineInputs::quantity) : QString());
    };
    auto make = [c, form](int i) -> QWidget* {
        // Rows are made as they come into view, which may be after the products have become fewer.
        // An empty widget stands in for an index past the end, so that at() is not called out of
        // range.
        if (i >= c->products.size()) return new QWidget;
        auto* row = new PosProductRow(c, c->products.at(i), form);
        if (i == 0 || form != PosProductRow::Form::layout3) return row;
        // Layout 3's rows stand under a thin rule.
        auto* box = new QWidget;
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(5);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
        v->addWidget(divider);
        v->addWidget(row);
        return box;
    };
    auto rebuild = [c, placeholders, skeletons, empty, rowsHost, tiles, signature, make] {
        // Only a page that asked for placeholders can be in the loading state. On other pages an
        // empty product list shows the notice at once, even while a category is loading.
        const bool loading = placeholders && c->isCategoryLoading.value();
        const bool none = !loading && c->products.isEmpty();
        skeletons->setVisible(loading);
        empty->setVisible(none);
        rowsHost->setVisible(!loading && !none);
        // While the skeletons or the notice are shown the count is 0, so no rows are kept behind
        // them.
        tiles->sync(loading || none ? 0 : int(c->products.size()), signature, make);
    };
    c->products.subscribe(host, rebuild);
    c->cartRefreshTrigger.subscribe(host, rebuild);
    c->isCategoryLoading.subscribe(host, rebuild);
    // The first rows once the list stands in its page (and scroll area), which builds only those in view.
    skeletons->setVisible(placeholders && c->isCategoryLoading.value());
    empty->hide();
    // Queued, so that it runs after the caller has put the list in its place. Until then the
    // skeletons already show the right state and the notice stays hidden, lest "No Products Found"
    // flash up before the first check.
    QMetaObject::invokeMethod(host, rebuild, Qt::QueuedConnection);
    return host;
}

// The veil is a child of `over` and is deleted with it. It shows and hides itself, so the caller
// may ignore the returned pointer.
QWidget* posLoadingOverlay(PosV2Controller* c, QWidget* over) {
    return new LoadingVeil(c, over);
}

// Adds a search field and its clear button to `bar` and returns the field. The text is held in the
// controller's productSearchController, which posPageBottomBar also clears when it leaves the
// page.
QLineEdit* posAddSearchField(PosV2Controller* c, PosProductRow::Form form, QHBoxLayout* bar, QWidget* owner) {
    const bool layout2 = form == PosProductRow::Form::layout2;
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("pageSearch"));
    search->setPlaceholderText(QStringLiteral("Search"));
    search->addAction(makeIcon(IconKind::search, QColor(0x78909c), 18), QLineEdit::LeadingPosition);
    // In layout 2 the field takes the focus only when it is clicked, not through the Tab key.
    if (layout2) search->setFocusPolicy(Qt::ClickFocus);
    bindLineEdit(search, &c->productSearchController);
    // textEdited is sent for the user's typing but not for text set by code. Clearing the
    // controller therefore starts no search of its own, and the clear button below has to ask for
    // one.
    QObject::connect(search, &QLineEdit::textEdited, owner, [c](const QString& text) {
        auto task = c->productPanel.searchProductsHandler(text);
        Q_UNUSED(task);
    });
    bar->addWidget(search, 1);
    auto* clear = new QToolButton;
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setIcon(makeIcon(IconKind::close, QColor(0x78909c), 18));
    clear->setIconSize(QSize(18, 18));
    clear->setAutoRaise(true);
    clear->setToolTip(QStringLiteral("Clear"));
    QObject::connect(clear, &QToolButton::clicked, owner, [c, search, layout2] {
        search->clearFocus();
        // Cleared before the search is run again, so that the field and the controller no longer
        // hold the old words when the handler is called without a text.
        c->productSearchController.clear();
        if (layout2) c->isSearchActive.set(false);
        auto task = c->productPanel.searchProductsHandler();
        Q_UNUSED(task);
    });
    bar->addWidget(clear);
    return search;
}

}  // namespace kemora::pos_v2
