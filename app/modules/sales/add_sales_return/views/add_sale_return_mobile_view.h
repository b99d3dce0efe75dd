// The touch layout of the sales-return form below 768 wide: the product search bar, the lines as
// cart tiles, the line sheet, and the checkout sheet that ends in "Confirm"; and the full-window
// product search it opens.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace kemora {
class AddSalesReturnController;
}

namespace kemora::add_sales_return {

class AddSaleReturnMobileViewView : public QWidget {
    Q_OBJECT
public:
    explicit AddSaleReturnMobileViewView(AddSalesReturnController* controller, QWidget* parent = nullptr);

private:
    void rebuildTiles();
    AddSalesReturnController* m_c;
    QVBoxLayout* m_tiles = nullptr;
    QLabel* m_total = nullptr;
};

// The sheet of line `index`: Qty, Sale Price, MRP, Discount, Tax, Subtotal; Save works it out again.
void openReturnLineSheet(AddSalesReturnController* c, int index);
// The checkout sheet: customer, date, discount, tax type, invoice number and "Confirm".
void openReturnCheckoutSheet(AddSalesReturnController* c);
// Pushes the product search page over the form.
void openReturnProductSearch(AddSalesReturnController* c);

class AddSaleReturnProductSearchView : public QWidget {
    Q_OBJECT
public:
    explicit AddSaleReturnProductSearchView(AddSalesReturnController* controller, QWidget* parent = nullptr);

private:
    void rebuildBody();
    void rebuildBottom();
    void leave();
    QPointer<AddSalesReturnController> m_c;
    QVBoxLayout* m_body = nullptr;
    QWidget* m_bottom = nullptr;
};

}  // namespace kemora::add_sales_return
