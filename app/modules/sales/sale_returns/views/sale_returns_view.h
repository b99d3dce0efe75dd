// The sale-returns card list: the "View All Sales Return" gate, two card columns from 768 wide and
// one below, the pager under the cards, and the filter panel.
#pragma once

#include "app/data/models/sale_model.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class SaleReturnsController;
}

namespace kemora::sale_returns {

class SaleReturnsView : public QWidget {
    Q_OBJECT
public:
    explicit SaleReturnsView(bool topLevel = false, QWidget* parent = nullptr);
};

// Both layouts: `mobile` picks one column of small cards and the small bar.
class SaleReturnsScreen : public QWidget {
    Q_OBJECT
public:
    SaleReturnsScreen(bool mobile, bool topLevel, QWidget* parent = nullptr);

private:
    void showBody();
    SaleReturnsController* m_c;
    bool m_mobile;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
};

void openSaleReturnsFilter(SaleReturnsController* c);
// The entries of a card's menu, in order.
QStringList returnMenuLabels();

}  // namespace kemora::sale_returns
