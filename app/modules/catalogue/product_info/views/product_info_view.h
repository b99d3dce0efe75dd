// The product info panel: the product found by a code with its pictures, prices and stock lines;
// each line that the cart can sell has an add-to-cart button. One layout for every width.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class QLabel;

namespace kemora {
class ProductInfoController;
}

namespace kemora::product_info {

class ProductInfoView : public QWidget {
    Q_OBJECT
public:
    explicit ProductInfoView(QWidget* parent = nullptr);

private:
    void rebuild();
    ProductInfoController* m_c;
    QVBoxLayout* m_body;
    QLabel* m_badge;
    QPointer<QWidget> m_content;
};

// One stock line: its variations and sub-SKU over six rows that a tap on the header shows or hides.
class StockTile : public QFrame {
    Q_OBJECT
public:
    StockTile(QWidget* header, QWidget* details, QWidget* parent = nullptr);
    bool isExpanded() const;
    void setExpanded(bool expanded);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* m_header;
    QWidget* m_details;
};

}  // namespace kemora::product_info
