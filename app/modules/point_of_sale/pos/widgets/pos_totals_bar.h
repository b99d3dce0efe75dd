// The totals bar of the keyboard point of sale: items, discount, tax, taxable value, the grand total
// and the done button. Return and stock forms have bars of their own.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace kemora {
class PosController;
}

namespace kemora::pos {

class BottomTotalArea : public QWidget {
    Q_OBJECT
public:
    BottomTotalArea(PosController* controller, std::function<void()> onDone, QWidget* parent = nullptr);
    QString grandTotalText() const;

private:
    void redraw();
    PosController* m_c;
    QLabel* m_items;
    QLabel* m_discount;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
};

}  // namespace kemora::pos
