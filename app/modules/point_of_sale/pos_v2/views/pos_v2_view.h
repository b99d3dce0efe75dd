// The touch point of sale's screen at "/pos-v2": the gate by the mode's permission, then layout 1
// (a product grid beside the cart on wide windows, the cart alone below 768), and the payment screen.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kemora {
class StaggeredGrid;
class TileSync;
}  // namespace kemora

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

class V2CartLinesView;

class PosV2View : public QWidget {
    Q_OBJECT
public:
    explicit PosV2View(QWidget* parent = nullptr);
};

// Layout 1: the layout switch by width, its views built on the one controller.
class PosLayout1View : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout1View(PosV2Controller* controller, QWidget* parent = nullptr);
};

// A product of layout 1's grid: its text (name, price) centred in semi-bold in a rounded frame of
// the palette's mid colour, painted by the button itself: a style sheet on each card would be
// parsed and matched again for every card scrolled in. The pixels are the sheet's
// "border: 1px solid palette(mid); border-radius: 8px".
class ProductTileButton : public QPushButton {
    Q_OBJECT
public:
    explicit ProductTileButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Product grid columns by window width: 4 from 1366, 3 below.
int productGridColumns(double windowWidth);
// The large layouts' page keys: Page Down turns on the purchase cost, Page Up opens the cash drawer.
// False for any other key.
bool posPageKey(PosV2Controller* c, QKeyEvent* event);

// Large and medium windows: search bar, product grid, cart list, totals.
class PosLayout1LargeView : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout1LargeView(PosV2Controller* controller, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildProducts();
    void followCart();
    QWidget* productCard(int index);

public:
    // The product grid: only the cards in view are built.
    StaggeredGrid* productGrid() const { return m_grid; }
    // The cart's lines, drawn by an item view.
    V2CartLinesView* cartView() const { return m_cartView; }

private:
    PosV2Controller* m_c;
    StaggeredGrid* m_grid = nullptr;
    bool m_productsAppended = false;  // the last change of the products added a page at their end
    V2CartLinesView* m_cartView = nullptr;
    QLabel* m_totals = nullptr;
    int m_columns = 0;
    bool m_stickToEnd = false;
    std::function<void()> m_refreshTotals;  // the totals' form follows the window's width
};

// Small windows: search, the cart as tiles, totals and the pay button.
class PosLayout1MobileView : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout1MobileView(PosV2Controller* controller, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildCart();

public:
    // Cart tiles built since the view was made (an added line builds its own tile only).
    int cartTilesBuilt() const;

private:
    PosV2Controller* m_c;
    QVBoxLayout* m_cartList = nullptr;
    std::shared_ptr<TileSync> m_cartTiles;
    QLabel* m_totals = nullptr;
    QPushButton* m_fab = nullptr;  // the floating plus over the cart
};

// "Search Product" of the wide touch layouts: the product picker; a chosen product is added with the
// search emptied, and the focus stays in the picker.
QWidget* posProductPicker(PosV2Controller* c);

}  // namespace kemora::pos_v2
