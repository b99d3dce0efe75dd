// One line of a cart on small windows: the product name and price text at the left, minus, quantity
// and plus at the right. The tile holds no state and knows no controller: the screen that places it
// gives the texts, the quantity input and the callbacks (the point of sale's small layout and the
// small entry forms of returns and purchases).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace kemora {
class TextController;
class CustomInputFormField;
}  // namespace kemora

namespace kemora {

struct CartListItemTileOptions {
    QString title;
    QString subtitle;
    int index = 0;                            // the line's place in the cart: 0 draws the top line
    std::function<void()> onQuantityChanged;  // after each edit that leaves the quantity non-empty
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onTap;                   // a tap anywhere but on the buttons and the field
    TextController* quantityController = nullptr;  // owned by the caller
};

class CartListItemTile : public QWidget {
    Q_OBJECT
public:
    explicit CartListItemTile(CartListItemTileOptions options, QWidget* parent = nullptr);

    bool drawsTopLine() const { return m_options.index == 0; }
    QToolButton* minusButton() const { return m_minus; }
    QToolButton* plusButton() const { return m_plus; }
    CustomInputFormField* quantityField() const { return m_quantity; }
    QLabel* titleLabel() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CartListItemTileOptions m_options;
    QLabel* m_title;
    QToolButton* m_minus;
    QToolButton* m_plus;
    CustomInputFormField* m_quantity;
};

}  // namespace kemora
