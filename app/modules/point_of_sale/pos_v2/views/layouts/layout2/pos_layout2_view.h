// Layout 2 of the touch point of sale: on wide windows categories, a grid of product cards and the
// cart with its totals bar (and, in order mode, the order step); on small windows the cart first,
// with the product page pushed over it. Layout 3's wide view is this one with its own category column.
#pragma once

#include "app/data/models/category_model.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace kemora {
class TileSync;
}

namespace kemora {
class PosV2Controller;
class StaggeredGrid;
}  // namespace kemora

namespace kemora::pos_v2 {

class PosLayout2View : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout2View(PosV2Controller* controller, QWidget* parent = nullptr);
};

// Wide and medium windows (`productGridColumns` 4 or 3). `layout` 3 gives layout 3's category bubbles,
// columns 2 : 7 : 5 and its tiles and totals bar.
class PosLayout2LargeScreenView : public QWidget {
    Q_OBJECT
public:
    PosLayout2LargeScreenView(PosV2Controller* controller, int productGridColumns, int layout = 2,
                              QWidget* parent = nullptr);
    int productGridColumns() const { return m_columns; }
    QScrollArea* cartScrollController() const { return m_cartScroll; }
    StaggeredGrid* productGrid() const { return m_grid; }
    // Adds a product as a tap on its card does.
    void addFromGrid(int productIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* categoryColumn();
    QWidget* cartPanel();
    void rebuildProducts();
    void rebuildCart();

public:
    // Cart tiles built since the view was made (an added line builds its own tile only).
    int cartTilesBuilt() const;

private:
    void rebuildOrderTypes();
    void jumpToCartEnd();
    PosV2Controller* m_c;
    int m_columns;
    int m_layout;
    QScrollArea* m_productScroll = nullptr;
    StaggeredGrid* m_grid = nullptr;
    QScrollArea* m_cartScroll = nullptr;
    QVBoxLayout* m_cartList = nullptr;
    std::shared_ptr<TileSync> m_cartTiles;
    QStackedWidget* m_steps = nullptr;
    QWidget* m_orderTypes = nullptr;
};

class PosLayout2SmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout2SmallScreenView(PosV2Controller* controller, QWidget* parent = nullptr);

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
    QWidget* m_add = nullptr;
};

// Layout 2's product page on small windows: category strip, items, search and scan.
class Posv2SearchProductViewL2 : public QWidget {
    Q_OBJECT
public:
    explicit Posv2SearchProductViewL2(QWidget* parent = nullptr);
    ~Posv2SearchProductViewL2() override;
};

// Opens layout 2's product page over the point of sale.
void openSearchProductViewL2();
// The "Order Mode" switch of the small views: order mode, and the payment screen's tab with it.
QWidget* posOrderModeSwitch(PosV2Controller* controller, bool smallScreen);
// A category of layout 3: its picture in a ring (coloured when `selected`) over its name.
QPushButton* posCategoryBubble(PosV2Controller* controller, int index, const CategoryModel& category, bool selected);
// Fills `list` with the controller's categories, one button a category made by `makeRow(index,
// category, selected)`, named "categoryRow" with its index and choice, then a stretch; it is rebuilt
// while `owner` lives whenever the categories or the chosen one change. A tap loads that category.
// What a wide category list showed chosen when it was last made, and before that.
struct PosCategoryChoice {
    int shown = -2;
    int previous = -2;
};
// A category entry of the wide lists: 45 high on `plain`, or 55 on the primary colour while chosen;
// an entry whose choice changed since the list was last made goes there over 200 ms (ease-in).
QPushButton* posCategoryRow(PosV2Controller* controller, int index, const QString& name, bool selected,
                            const QColor& plain, int radius, const std::shared_ptr<PosCategoryChoice>& choice);
void posFillCategoryList(PosV2Controller* controller, QVBoxLayout* list, QWidget* owner,
                         std::function<QPushButton*(int index, const CategoryModel& category, bool selected)> makeRow);
// Leaving a product page clears the search text.
void posLeavePage();

}  // namespace kemora::pos_v2
