// The sales card list: a permission gate, then 3 card columns on large windows, 2 on medium ones
// and one column of small cards below 768, with the pager under the cards and the filter panel.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/widgets/lazy_card_grid.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class SalesController;
}

namespace kemora::sales {

using sales_kit::SaleCardActions;

class SalesView : public QWidget {
    Q_OBJECT
public:
    // `topLevel`: a page of its own above the shell, with a back control.
    explicit SalesView(bool topLevel = false, QWidget* parent = nullptr);
};

class SalesLargeScreen : public QWidget {
    Q_OBJECT
public:
    explicit SalesLargeScreen(int columns, bool topLevel = false, QWidget* parent = nullptr);
    LazyCardGrid* cards() const { return m_cards; }

private:
    void showCards();
    void rebuildPager();
    SalesController* m_c;
    LazyCardGrid* m_cards;
};

class SalesMobileView : public QWidget {
    Q_OBJECT
public:
    explicit SalesMobileView(bool topLevel = false, QWidget* parent = nullptr);
    LazyCardGrid* cards() const { return m_cards; }

private:
    void showBody();
    SalesController* m_c;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
    QPointer<LazyCardGrid> m_cards;
};

// The filter panel of the card list, on the conditions in force.
void openSalesFilter(SalesController* c);
// What a sale card's controls and menus do.
SaleCardActions saleCardActions(SalesController* c, const SaleModel& sale, bool mobile);
// The pager of a card list, from the controller's figures.
QWidget* salesPager(SalesController* c);
// The entries of the large card's menu and the small card's sheet, in order.
QStringList saleMenuLabels(bool mobile);

}  // namespace kemora::sales
