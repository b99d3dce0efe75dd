/*
 * Builds the three pages of the cart and hooks them to the one cart controller that the session
 * shares. The cart page and the scan page both fetch that controller from the registry, which
 * builds it with newCartController(); wireCart() then gives it callbacks for opening dialogs and
 * pages, so control runs from a button to the controller and back up to the navigator. The pages
 * keep little state of their own: they subscribe to the controller's lists and signals and redraw
 * from them. Callbacks hold the controller through a QPointer and test it before use, since a
 * widget may outlive it. The QR page stands apart and shows fixed sample data.
 */
#include "app/modules/point_of_sale/cart/views/cart_view.h"

#include "app/widgets/scrolling_column.h"
#include "app/widgets/tile_sync.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/network_image.h"
#include "app/widgets/qr_code_view.h"
#include "app/widgets/steppers.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kemora::cart {

namespace {

// Registers the factory under session scope if no controller is there yet, then looks it up. Both
// pages go through here, so a code detected on the scan page changes the same cart that the cart
// page shows.
CartController* sessionCartController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<CartController>(&newCartController, Scope::Session);
    return r.find<CartController>();
}

void paintCartItemIcon(QPainter& p, const QRect& r) {
    // Every card without a picture paints the same icon: it is drawn once for each size and kept in
    // Qt's pixmap cache rather than read from its file at every paint.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The device pixel ratio is part of the key because the same logical size needs a different
    // bitmap on another screen: 80x80 at ratio 2 is stored as 160x160 pixels. The prefix keeps the
    // entry apart from others in the pixmap cache, which the whole application shares.
    const QString key = QStringLiteral("kemora-cart-item-icon/%1x%2/%3").arg(r.width()).arg(r.height()).arg(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(r.size() * ratio);
        // With the ratio set before the painter opens, everything below is drawn in logical units,
        // so the 160x160 bitmap is still addressed as 80x80.
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter into(&drawn);
        into.setRenderHints(p.renderHints());
        const QRect local(QPoint(0, 0), r.size());
        QSvgRenderer svg(QStringLiteral(":/assets/svg/item_icon.svg"));
        if (!svg.isValid()) {
            // An icon that can't be loaded falls back to the plain placeholder, and that result is
            // cached in the same way.
            paintImagePlaceholder(into, local);
        } else {
            // The icon takes two thirds of the shorter side, in whole pixels. For 80x80 that gives
            // 160 / 3 = 53; QRect::center() is (39, 39), so the icon is drawn from 12.5 to 65.5 on
            // both axes.
            const int side = std::min(r.width(), r.height()) * 2 / 3;
            svg.render(&into, QRectF(local.center().x() - side / 2.0, local.center().y() - side / 2.0, side, side));
        }
        // The painter has to let go of the pixmap before it is copied into the cache, as a pixmap
        // should not be shared while it is still being painted on.
        into.end();
        QPixmapCache::insert(key, drawn);
    }
    p.drawPixmap(r.topLeft(), drawn);
}

// Background for the line cards, the totals panel and the QR card. A true getThemeStatus() selects
// the light look, here plain white.
QColor cartGround() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

// The title bar of the cart's pages: a way back, the title, and the actions at the right.
QWidget* cartTopBar(const QString& title, QList<QWidget*> actions = {}) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("cartTopBar"));
    // The selector on the object name keeps the border on the bar itself; a bare rule would also
    // reach the widgets inside it. HexArgb writes the alpha channel into the colour, which the
    // default name() would drop, turning a faint line solid.
    bar->setStyleSheet(QStringLiteral("#cartTopBar{border-bottom:1px solid %1;}")
                           .arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    // The guarded way back: the cart's question is asked first.
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { guardedBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    row->addWidget(back);
    auto* caption = new CustomText(title, {.size = 17, .weight = 600});
    caption->setObjectName(QStringLiteral("cartTitle"));
    row->addWidget(caption);
    row->addStretch(1);
    // Adding an action to the row hands it to the bar, which then owns it. The bar itself is
    // returned without a parent, so the caller must put it in a layout.
    for (QWidget* w : actions) row->addWidget(w);
    return bar;
}

// A row of the totals panel that reports taps anywhere on it.
class CartTapRow : public QWidget {
public:
    CartTapRow(std::function<void()> onTap) : m_onTap(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // The rect test therefore lets a user cancel: press on the row, slide off, release, and
        // nothing happens. Other buttons and an empty callback are ignored.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// Builds the card for the line at position i, which must be valid in both cartLines and
// lineInputs. The buttons remember the position, not the line, so a card is right only while its
// line stays at that place; showLines() sees to that through its signatures.
QWidget* cartLineCard(CartController* c, int i) {
    QPointer<CartController> guard(c);
    const sale_model::ItemLine& line = c->cartLines.at(i);
    // A line may lack a product or a variation. Empty models stand in for them, so the code below
    // needs no null checks and the card shows a blank name and a price of 0.
    const ProductModel product = line.product ? *line.product : ProductModel{};
    const ProductVariationModel variation = line.variationId ? *line.variationId : ProductVariationModel{};
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("cartCard"));
    card->setStyleSheet(QStringLiteral("#cartCard{background:%1;border-radius:8px;border:1px solid %2;}")
                            .arg(cartGround().name(), withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    // The first picture of the product is shown; paintCartItemIcon is handed over as the painter
    // for a card that has none.
    auto* picture = new NetworkImage(product.images.isEmpty() ? QString() : product.images.first(), QSize(80, 80),
                                     &paintCartItemIcon);
    picture->setFixedSize(80, 80);
    picture->setRadius(6);
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(3);
    auto* head = new QHBoxLayout;
    auto* name = new CustomText(product.name.value_or(QString()), {.size = 14, .weight = 600, .maxLines = 1});
    name->setObjectName(QStringLiteral("cartLineName"));
    head->addWidget(name, 1);
    auto* remove = new RoundedIconButtonMobile(IconKind::close, withOpacity(QColor(0xE5, 0x39, 0x35), 0.12),
                                               QColor(0xE5, 0x39, 0x35), [guard, i] {
                                                   if (guard) guard->removeProduct(i);
                                               });
    remove->setObjectName(QStringLiteral("cartRemoveButton"));
    remove->setFixedSize(26, 26);
    head->addWidget(remove);
    middle->addLayout(head);
    // A product can vary along up to three attributes. Those that are not set are skipped, so the
    // card has between zero and three attribute lines.
    for (const Box<product_variation_model::Variation>* v :
         {&variation.variation1, &variation.variation2, &variation.variation3}) {
        if (!*v) continue;
        auto* attribute =
            new CustomText((*v)->value.value_or(QString()), {.size = 12, .color = withOpacity(inkColor(), 0.6)});
        attribute->setObjectName(QStringLiteral("cartLineAttribute"));
        middle->addWidget(attribute);
    }
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    // A variation without a sale price shows 0, the price the line was added at.
    auto* price =
        new CustomText(symbol + QLatin1Char(' ') + QString::number(variation.salePriceInc.value_or(0), 'g', 15),
                       {.size = 13, .weight = 500});
    price->setObjectName(QStringLiteral("cartLinePrice"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(price, 1);
    auto* minus = new RoundedIconButtonMobile(IconKind::minusCircle, withOpacity(ThemeHelper::primaryColor(), 0.12),
                                              ThemeHelper::primaryColor(), [guard, i] {
                                                  if (guard) guard->decrement(i);
                                              });
    minus->setObjectName(QStringLiteral("cartMinusButton"));
    minus->setFixedSize(30, 30);
    auto* quantity = new QLabel(c->lineInputs.at(i)->quantity.text.value());
    quantity->setObjectName(QStringLiteral("cartQuantity"));
    quantity->setAlignment(Qt::AlignCenter);
    quantity->setMinimumWidth(44);
    quantity->setFont(appFont(14, 600));
    // The callback holds the line's inputs weakly, so a label still waiting to be deleted can't
    // keep the inputs of a removed line alive. If they are gone, the text is left as it is.
    std::weak_ptr<CartLineInputs> inputs = c->lineInputs.at(i);
    // The quantity label follows its own line's text. This is why a plus or minus tap needs no new
    // card, and why the quantity is left out of the signature in showLines().
    c->lineInputs.at(i)->quantity.text.subscribe(quantity, [quantity, inputs] {
        if (auto in = inputs.lock()) quantity->setText(in->quantity.text.value());
    });
    auto* plus = new RoundedIconButtonMobile(IconKind::add, withOpacity(ThemeHelper::primaryColor(), 0.12),
                                             ThemeHelper::primaryColor(), [guard, i] {
                                                 if (guard) guard->increment(i);
                                             });
    plus->setObjectName(QStringLiteral("cartPlusButton"));
    plus->setFixedSize(30, 30);
    bottom->addWidget(minus);
    bottom->addWidget(quantity);
    bottom->addWidget(plus);
    middle->addLayout(bottom);
    row->addLayout(middle, 1);
    return card;
}

QLabel* totalsFigure(const char* name, int weight = 500) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(appFont(14, weight));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

CartView::CartView(QWidget* parent) : QWidget(parent), m_c(sessionCartController()) {
    setObjectName(QStringLiteral("CartView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* scan = new RoundedIconButtonMobile(
        IconKind::qrCode, withOpacity(ThemeHelper::primaryColor(), 0.12), ThemeHelper::primaryColor(), [] {
            // push() is given a function that makes the page rather than a finished page. The cast
            // fixes the lambda's return type as QWidget*, and fire() starts the task without
            // waiting for it.
            if (Navigator* nav = Navigator::instance())
                fire(nav->push([] { return static_cast<QWidget*>(new ScanProductCartView); }));
        });
    scan->setObjectName(QStringLiteral("cartScanButton"));
    scan->setFixedSize(36, 36);
    page->addWidget(cartTopBar(QStringLiteral("Cart"), {scan}));

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    m_lines = pane.column;
    scroll->setObjectName(QStringLiteral("cartLines"));
    m_lines->setContentsMargins(12, 12, 12, 12);
    m_lines->setSpacing(10);
    page->addWidget(scroll, 1);

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("cartTotals"));
    panel->setStyleSheet(QStringLiteral("#cartTotals{background:%1;border-top:1px solid %2;}")
                             .arg(cartGround().name(), withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    auto* totals = new QVBoxLayout(panel);
    totals->setContentsMargins(16, 10, 16, 12);
    // Lays out one row with the label at the left and the figure at the right. With a rowWidget
    // the layout belongs to that widget, which makes the whole row one target for taps; its
    // margins are cleared because a widget's top layout gets the style's margins while a nested
    // one gets none, and the rows would not line up.
    auto figureRow = [](QBoxLayout* into, const QString& label, QWidget* figure, QWidget* rowWidget = nullptr) {
        auto* line = rowWidget ? new QHBoxLayout(rowWidget) : new QHBoxLayout;
        if (rowWidget) line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new CustomText(label, {.size = 14}));
        line->addStretch(1);
        line->addWidget(figure);
        if (rowWidget)
            into->addWidget(rowWidget);
        else
            into->addLayout(line);
    };
    m_subTotal = totalsFigure("cartSubTotal");
    figureRow(totals, QStringLiteral("Sub Total :"), m_subTotal);
    m_discount = totalsFigure("discountBadge");
    m_discount->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:4px;padding:2px 10px;")
                                  .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb),
                                       ThemeHelper::primaryColor().name()));
    // The lambdas below copy this guarded pointer rather than capture the page, so they depend on
    // the controller alone.
    QPointer<CartController> c(m_c);
    auto* discountRow = new CartTapRow([c] {
        if (c) showDiscountDialogue(c);
    });
    discountRow->setObjectName(QStringLiteral("discountRow"));
    figureRow(totals, QStringLiteral("Discount Amount :"), m_discount, discountRow);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    totals->addWidget(divider);
    m_total = totalsFigure("cartGrandTotal", 700);
    figureRow(totals, QStringLiteral("Total Amount :"), m_total);
    auto* next = new SaveButton(QStringLiteral("Continue"),
                                [c] {
                                    if (c) c->showCustomerDialog();
                                },
                                {.height = 45, .expand = true});
    next->setObjectName(QStringLiteral("continueButton"));
    next->setFixedHeight(45);
    totals->addWidget(next);
    page->addWidget(panel);

    // A cart with lines asks before it is left (the lines stay with the session either way, but a
    // user leaving it by mistake should be told).
    askBeforeLeaving(this, [c] { return c && !c->cartLines.isEmpty(); });
    // The subscriptions come after the labels and the line column are built, because the two
    // handlers write straight into them. A change to the lines goes to showLines(); the discount
    // signal, the discount text and the discount type each go to showTotals().
    m_c->cartLines.subscribe(this, [this] { showLines(); });
    m_c->discountSignal.subscribe(this, [this] { showTotals(); });
    m_c->discountController.text.subscribe(this, [this] { showTotals(); });
    m_c->discountType.subscribe(this, [this] { showTotals(); });
    // Both are run once by hand because the controller outlives the page: a cart reopened in the
    // same session may already hold lines and a discount.
    showLines();
    showTotals();
}

// Passes on the number of cards the tile sync has built, or 0 while there is no sync yet.
int CartView::cardsBuilt() const {
    return m_cards ? m_cards->tilesBuilt() : 0;
}

void CartView::showLines() {
    // A card is built only for a line that is new or stands where another stood: its quantity follows
    // the line's own texts, so a line added to a long cart costs one card.
    if (!m_cards) m_cards = std::make_shared<TileSync>(m_lines);
    CartController* c = m_c;
    // Lines and their inputs are two separate lists and may differ in length for a moment while
    // one of them changes. The shorter one counts: with 3 lines and 2 inputs, 2 cards are shown.
    const int count = int(std::min(c->cartLines.size(), c->lineInputs.size()));
    // Describes what the card at a position depends on. The address of the inputs tells apart two
    // lines with the same product, variation and price. Removing B from A, B, C leaves the
    // signature at position 0 alone and puts C's at position 1, so C gets a new card whose buttons
    // carry index 1.
    auto signatureOf = [c](int i) -> QString {
        if (i >= c->cartLines.size() || i >= c->lineInputs.size()) return QString();
        const sale_model::ItemLine& line = c->cartLines.at(i);
        return QStringLiteral("%1|%2|%3|%4")
            .arg(line.product ? line.product->id.value_or(QString()) : QString(),
                 line.variationId ? line.variationId->id.value_or(QString()) : QString(),
                 QString::number(line.variationId ? line.variationId->salePriceInc.value_or(0) : 0, 'g', 17))
            .arg(quintptr(c->lineInputs.at(i).get()));
    };
    m_cards->sync(count, signatureOf, [c](int i) { return cartLineCard(c, i); });
}

// Reads all three figures from the controller afresh, keeping no running sum here. Without a
// current session the currency symbol is left blank.
void CartView::showTotals() {
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    m_subTotal->setText(m_c->amountText(m_c->subTotal()));
    const double discount = m_c->totalDiscount();
    // The badge doubles as the prompt for the discount dialogue: with a discount of exactly 0 it
    // reads Apply, otherwise it shows the amount.
    m_discount->setText(discount == 0 ? QStringLiteral("Apply") : m_c->amountText(discount));
    m_total->setText(symbol + m_c->amountText(m_c->grandTotal()));
}

ScanProductCartView::ScanProductCartView(QWidget* parent)
    : QWidget(parent), m_c(sessionCartController()), m_scanner(createBarcodeScanSource()) {
    setObjectName(QStringLiteral("ScanProductCartView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(cartTopBar(QStringLiteral("Scan Barcode")));
    m_area = new QWidget;
    m_area->setObjectName(QStringLiteral("scanBody"));
    page->addWidget(m_area, 1);
    // There may be no scan source, in which case the page still opens, with its overlay and
    // buttons but without a camera view. Every later use of m_scanner makes the same test.
    if (m_scanner) {
        // Creation order matters for what covers what: Qt stacks a later child above its earlier
        // siblings, so the camera view comes first, then the overlay, then the button panel.
        m_camera = m_scanner->createView(m_area);
        QPointer<CartController> c(m_c);
        // Naming the page as the context ends the connection when the page is destroyed. The codes
        // go to the controller unchanged; what they mean for the cart is decided there.
        connect(m_scanner.get(), &BarcodeScanSource::detected, this, [c](const QStringList& codes) {
            if (c) c->onDetect(codes);
        });
    }
    m_overlay = new ScannerOverlay(m_area);
    QPointer<CartController> c(m_c);
    QPointer<ScanProductCartView> self(this);
    auto* torch = scanRoundButton(QStringLiteral("torchButton"), IconKind::moon, [c, self] {
        if (!c) return;
        // The controller holds the torch state, so it is flipped there first and the new value is
        // then passed to the scanner. The icon is not touched here, as it follows the signal
        // through showTorch.
        c->isTorchOn.set(!c->isTorchOn.value());
        if (self && self->m_scanner) self->m_scanner->setTorch(c->isTorchOn.value());
    });
    auto* flip = scanRoundButton(QStringLiteral("switchCameraButton"), IconKind::swap, [self] {
        if (self && self->m_scanner) self->m_scanner->switchCamera();
    });
    m_panel = scanButtonPanel(m_area, torch, flip);
    QPointer<RoundedIconButtonMobile> torchGuard(torch);
    auto showTorch = [torchGuard, c] {
        if (!torchGuard || !c) return;
        torchGuard->setIconKind(c->isTorchOn() ? IconKind::sun : IconKind::moon);
        torchGuard->setProperty("torchOn", c->isTorchOn());
    };
    m_c->isTorchOn.subscribe(this, showTorch);
    // The button is created with the moon icon, so it is brought in line once with the state the
    // controller already holds.
    showTorch();
    // A customer being created covers the screen; codes are dropped meanwhile.
    m_loading = new kemora::LoadingOverlay(m_c->isLoading, this);
}

// Stops scanning when the page goes away. The body runs before the members and child widgets are
// destroyed, so the scanner and the page's widgets still exist at this point.
ScanProductCartView::~ScanProductCartView() {
    if (m_scanner) m_scanner->stop();
}

// The camera, overlay and panel lie on top of one another and the page gives their area no layout,
// so their geometry has to be set again by hand whenever the page is resized or shown.
void ScanProductCartView::place() {
    placeScanLayers(m_area, m_camera, m_overlay, m_panel);
}

void ScanProductCartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void ScanProductCartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    place();
    // Scanning begins when the page is shown, not while it is being built. A page that is hidden
    // and shown again calls start() again without a stop() in between, as this class calls stop()
    // only in its destructor.
    if (m_scanner) m_scanner->start();
}

QrCodePageView::QrCodePageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QrCodePageView"));
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set; without it the page would lose its primary colour.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#QrCodePageView{background:%1;}").arg(ThemeHelper::primaryColor().name()));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    bar->addWidget(backControl());
    bar->addStretch(1);
    page->addLayout(bar);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The second selector reaches the content widget inside the viewport. QScrollArea makes that
    // widget fill its own background, which would hide the page's colour behind the card.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea{background:transparent;} QScrollArea > QWidget > QWidget{background:transparent;}"));
    auto* holder = new QWidget;
    auto* centre = new QHBoxLayout(holder);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("qrCard"));
    card->setMaximumWidth(420);
    card->setStyleSheet(QStringLiteral("#qrCard{background:%1;border-radius:12px;}").arg(cartGround().name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    column->addWidget(
        new CustomText(QStringLiteral("Scan QR Code"), {.size = 18, .weight = 700, .align = Qt::AlignCenter}));
    column->addWidget(
        new CustomText(QStringLiteral("Scan me to discover more!"), {.size = 13, .align = Qt::AlignCenter}));
    auto* qr = new QrCodeView(QString());
    qr->setObjectName(QStringLiteral("paymentQr"));
    qr->setFixedSize(200, 200);
    qr->setAttribute(Qt::WA_StyledBackground);
    // The code keeps a white ground in both themes, since scanners expect dark modules on a light
    // field.
    qr->setStyleSheet(QStringLiteral("background:white;"));
    column->addWidget(qr, 0, Qt::AlignHCenter);
    auto* orRow = new QHBoxLayout;
    // Makes a new line at each call, because a widget can stand in only one place in a layout and
    // the row needs one on either side of the word.
    auto rule = [] {
        auto* l = new QFrame;
        l->setFixedHeight(1);
        l->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.2).name(QColor::HexArgb)));
        return l;
    };
    orRow->addWidget(rule(), 1);
    orRow->addWidget(new CustomText(QStringLiteral("or"), {.size = 13}));
    orRow->addWidget(rule(), 1);
    column->addLayout(orRow);
    column->addWidget(
        new CustomText(QStringLiteral("Your OTP"), {.size = 14, .weight = 600, .align = Qt::AlignCenter}));
    auto* otp = new QHBoxLayout;
    otp->addStretch(1);
    // Four boxes with a fixed sample digit; nothing is generated or checked.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLabel(QStringLiteral("5"));
        box->setObjectName(QStringLiteral("otpBox"));
        box->setFixedSize(40, 40);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(
            QStringLiteral("border:1px solid %1;border-radius:6px;").arg(ThemeHelper::primaryColor().name()));
        otp->addWidget(box);
    }
    otp->addStretch(1);
    column->addLayout(otp);
    auto* details = new QFrame;
    details->setObjectName(QStringLiteral("qrDetails"));
    details->setStyleSheet(QStringLiteral("#qrDetails{border:1px solid %1;border-radius:8px;}")
                               .arg(withOpacity(inkColor(), 0.2).name(QColor::HexArgb)));
    auto* rows = new QVBoxLayout(details);
    rows->addWidget(new CustomText(QStringLiteral("Customer Details"), {.size = 14, .weight = 600}));
    // Fixed sample rows. The page takes no cart or customer, so these values do not change with
    // the sale.
    const QList<QPair<QString, QString>> samples = {{QStringLiteral("ID No          :"), QStringLiteral("KM-000123")},
                                                    {QStringLiteral("Name         :"), QStringLiteral("Anita Rao")},
                                                    {QStringLiteral("Phone No   :"), QStringLiteral("9876543210")},
                                                    {QStringLiteral("Amount       :"), QStringLiteral("1200.00")}};
    for (const auto& [label, value] : samples) {
        auto* line = new QHBoxLayout;
        line->addWidget(new CustomText(label, {.size = 13}));
        line->addStretch(1);
        line->addWidget(new CustomText(value, {.size = 13, .weight = 600}));
        rows->addLayout(line);
    }
    column->addWidget(details);
    // No "Pay With UPI" button: the page is a sample and the button would have nothing to pay.
    centre->addStretch(1);
    // The stretches 1, 4, 1 give the card two thirds of the width: about 400 of 600 pixels. At
    // 1200 its share would be 800, but the maximum of 420 holds and the rest goes to the sides,
    // which keeps the card centred.
    centre->addWidget(card, 4);
    centre->addStretch(1);
    scroll->setWidget(holder);
    page->addWidget(scroll, 1);
}

namespace {

// Fits the alert box to the controller's askYesNo hook, whose answer is optional. This version
// always answers true or false and never leaves the value empty. The question is taken by value
// because a coroutine may outlive the caller's string.
QCoro::Task<std::optional<bool>> askCartQuestion(QString question) {
    const bool yes = co_await alertBox(std::move(question), ConfirmType::addCustomer);
    co_return yes;
}

}  // namespace

// Gives the controller its ways into the interface, so that it can ask for a dialog or a page
// without knowing the view classes. The lambdas capture nothing and look up the navigator at each
// call, so they stay valid whichever pages come and go, and do nothing if there is no navigator.
void wireCart(CartController* c) {
    c->openCustomerDialog = [](CartController* cart) { showCustomerDialog(cart); };
    c->openPaymentPage = [] {
        if (Navigator* nav = Navigator::instance())
            fire(nav->push([] { return static_cast<QWidget*>(new QrCodePageView); }));
    };
    // The scan screen is the page on top when a scanned code added a line.
    c->closeScanScreen = [] {
        // Closes whatever page is on top without checking which it is, so it must be called only
        // while the scan page is there. The depth test keeps the last page: at depth 2 the top one
        // is closed, at depth 1 nothing happens.
        if (Navigator* nav = Navigator::instance(); nav && nav->depth() > 1) nav->back();
    };
    c->askYesNo = &askCartQuestion;
}

// The factory that sessionCartController() hands to the registry. The hooks are set before the
// pointer is returned, so no caller gets a controller from here that is not yet wired.
CartController* newCartController() {
    auto* c = new CartController;
    wireCart(c);
    return c;
}

}  // namespace kemora::cart
