// The bottom bar of the large purchase form: items, tax and taxable value at the left, the grand
// total and "Save" at the right. Other purchase-side forms place it with their own save action.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kemora {
class AddPurchaseController;
}

namespace kemora::add_purchase {

class AddPurchaseBottomTotalArea : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseBottomTotalArea(std::function<void()> onSave, QWidget* parent = nullptr);
    QString grandTotalText() const;
    QPushButton* saveButton() const { return m_save; }

private:
    void redraw();
    AddPurchaseController* m_c;
    QLabel* m_items;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
    QPushButton* m_save;
};

}  // namespace kemora::add_purchase
