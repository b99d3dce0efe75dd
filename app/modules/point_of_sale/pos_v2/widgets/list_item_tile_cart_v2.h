// One cart line on wide windows: number, name (and purchase cost when shown), minus, quantity and
// plus, unit price, line total and a remove button. The tile knows no controller: the layout gives the
// texts and the callbacks.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace kemora::pos_v2 {

struct V2cartListItemTileOptions {
    int index = 0;
    QString name;
    QString quantity;
    QString unitPrice;
    QString subTotal;
    QString purchaseCost;  // empty: not shown
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onRemove;
    std::function<void()> onTap;  // a tap anywhere but on the buttons: the line editor
};

class V2cartListItemTile : public QWidget {
    Q_OBJECT
public:
    explicit V2cartListItemTile(V2cartListItemTileOptions options, QWidget* parent = nullptr);

    QToolButton* minusButton() const { return m_minus; }
    QToolButton* plusButton() const { return m_plus; }
    QToolButton* removeButton() const { return m_remove; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    V2cartListItemTileOptions m_options;
    QToolButton* m_minus;
    QToolButton* m_plus;
    QToolButton* m_remove;
};

}  // namespace kemora::pos_v2
