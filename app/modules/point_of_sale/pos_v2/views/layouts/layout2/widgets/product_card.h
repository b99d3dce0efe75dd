// The pieces the touch layouts 2 and 3 share: the product card of their grids, the small-screen
// category strip, the totals bar under the cart, the cart line tiles and the product row of the
// product pages. Each reads what it is given (or the one POS controller) and keeps no sale state.
#pragma once

#include "app/data/models/product_model.h"

#include <QString>
#include <QWidget>
#include <functional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

// "12.0 kg": the stock in its shortest form with at least one decimal, a blank, the unit's short name.
QString productStockText(const ProductModel& product);
// The picture card's price: symbol, blank, the last line's price with 2 decimals; " 0" without lines.
QString productCardPictureText(const ProductModel& product, const QString& symbol);
// The text card's price: symbol, blank, the first line's price with 2 decimals; symbol and blank alone.
QString productCardTextPrice(const ProductModel& product, const QString& symbol);
QString sessionCurrencySymbol();
// A number written as the shortest text that reads back the same, whole numbers with ".0".
QString posPlainNumber(double value);
// Half away from zero, `decimals` places, no grouping.
QString posFixed(double value, int decimals);

// One product of the layout-2 and layout-3 grids: the picture card (200 high) while the settings
// show pictures, else the text card (180 high). Badges stack over the top left.
class ProductCard : public QWidget {
    Q_OBJECT
public:
    explicit ProductCard(const ProductModel& product, QWidget* parent = nullptr);
    ProductCard(const ProductModel& product, bool showPicture, QWidget* parent = nullptr);
    bool isPictureCard() const { return m_picture; }
    static int heightOf(bool showPicture) { return showPicture ? 200 : 180; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build(const ProductModel& product);
    bool m_picture;
};

// Whether the session's settings show product pictures on the cards.
bool posShowsPictures();

// The layout-2 product page's category strip: the first five categories always, the rest below when
// expanded; a tap selects the category and collapses the strip.
class CategoryWidegtMobile : public QWidget {
    Q_OBJECT
public:
    explicit CategoryWidegtMobile(QWidget* parent = nullptr);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Title cells and expanded cells for `count` categories.
    static std::pair<int, int> split(int count);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild();
    PosV2Controller* m_c;
    bool m_expanded = false;
    QGridLayout* m_title;
    QGridLayout* m_more;
    QWidget* m_moreHost;
    QLabel* m_arrow;
};

// The totals bar under the cart: sub total, discount ("Apply" at exactly 0, a tap opens the bill
// discount), total, and the proceed arrow. Three forms: layout 2's, layout 3's and the small one.
class BottomTotalAea : public QWidget {
    Q_OBJECT
public:
    enum class Form { layout2, layout3, small };
    BottomTotalAea(PosV2Controller* controller, std::function<void()> onProceed, Form form = Form::layout2,
                   QWidget* parent = nullptr);

private:
    void refresh();
    PosV2Controller* m_c;
    QLabel* m_sub;
    QLabel* m_discount;
    QLabel* m_total;
};

class BottomTotalAeaSmallScreen : public BottomTotalAea {
    Q_OBJECT
public:
    BottomTotalAeaSmallScreen(PosV2Controller* controller, std::function<void()> onProceed, QWidget* parent = nullptr)
        : BottomTotalAea(controller, std::move(onProceed), Form::small, parent) {}
};

// What a cart tile of the touch layouts shows and does.
struct TouchCartTileOptions {
    QString title;
    QString subtitle;  // the price text
    QString sku;       // `CartItemTile` only
    QString quantity;  // shown as it is when the tile is drawn
    QString imageUrl;  // `CartListItemTileL3` only; empty for none
    int index = 0;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onTap;
};

// The large cart's card: title, "SKU: …", price, minus, quantity, plus (`bold`: layout 3's weights).
class CartItemTile : public QWidget {
    Q_OBJECT
public:
    CartItemTile(TouchCartTileOptions options, bool bold, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TouchCartTileOptions m_o;
};

// The small carts' row: layout 2's with its top line at index 0; layout 3's with a picture in front.
class CartListItemTileL2 : public QWidget {
    Q_OBJECT
public:
    enum class Form { layout2, layout3 };
    CartListItemTileL2(TouchCartTileOptions options, Form form = Form::layout2, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TouchCartTileOptions m_o;
    Form m_form;
};

class CartListItemTileL3 : public CartListItemTileL2 {
    Q_OBJECT
public:
    explicit CartListItemTileL3(TouchCartTileOptions options, QWidget* parent = nullptr)
        : CartListItemTileL2(std::move(options), Form::layout3, parent) {}
};

// One product of the product pages: picture, name (primary colour when in the cart), price, and
// "Add" or the stepper of its cart line; badges on layout 2's page.
class PosProductRow : public QWidget {
    Q_OBJECT
public:
    enum class Form { layout2, layout3 };
    PosProductRow(PosV2Controller* controller, const ProductModel& product, Form form, QWidget* parent = nullptr);
    // "N/A" without lines, else the symbol and the first line's price in its shortest form.
    static QString priceText(const ProductModel& product, const QString& symbol);
    // The first cart line of the product, -1 when none.
    static int cartLineOf(const PosV2Controller* controller, const QString& productId);
};

// The product list of the pages, rebuilt on the controller's products, cart and busy flags:
// placeholders while a category loads (`placeholders`), the rows, or "No Products Found".
QWidget* posProductList(PosV2Controller* controller, PosProductRow::Form form, bool placeholders, QWidget* owner);

// The busy veil over a page or body while `isLoading` is set.
QWidget* posLoadingOverlay(PosV2Controller* controller, QWidget* over);

// A pale ground in the light theme (`light`), the third dark colour in the dark theme.
QString posPale(const QString& light);

// A short vibration, as every tap on the cart gives.
void posBuzz();

// A frameless scroll area named `name` around `content`, which it resizes.
QScrollArea* posScrollArea(QWidget* content, const char* name);

// The next page of the products is asked for whenever `scroll` (a grid or list of the products)
// shows its last screenful, so a long catalogue is read as the user scrolls towards its end.
void posReadPagesAsScrolled(PosV2Controller* controller, QScrollArea* scroll);

// The thin grey rule between two rows of layout 3's lists.
QFrame* posRowDivider();

// The tile options of cart line `index`: name, price after `symbol`, quantity, and the steppers,
// each with a vibration. A tile of the bill (`billTile`) also opens the price editor on a tap, and
// its price text follows `refreshTrigger`.
TouchCartTileOptions posCartTileOptions(PosV2Controller* controller, int index, const QString& symbol, bool billTile);

// The product pages' bottom bar: quantity and total, shown while the cart has lines; a tap goes back.
QPushButton* posPageBottomBar(PosV2Controller* controller);

// The search field ("pageSearch") and its clear button ("clearSearch") of the product pages, added
// to `bar`. Every keystroke searches at once (the controller shows only the latest answer); the
// button empties the field and shows the answer of an empty search. Layout 2's field takes the
// keyboard on a click only, and its button also ends the search mode.
QLineEdit* posAddSearchField(PosV2Controller* controller, PosProductRow::Form form, QHBoxLayout* bar, QWidget* owner);

}  // namespace kemora::pos_v2
