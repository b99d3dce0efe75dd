// The foot of the physical stock voucher form: the number of lines and the save button.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kemora {
class AddStockAdjustmentController;
}

namespace kemora::add_stock_adjustment {

class BottomTotalArea : public QWidget {
    Q_OBJECT
public:
    BottomTotalArea(AddStockAdjustmentController* controller, std::function<void()> onSave, QWidget* parent = nullptr);
    QPushButton* saveButton() const { return m_save; }

private:
    QLabel* m_items;
    QPushButton* m_save;
};

}  // namespace kemora::add_stock_adjustment
