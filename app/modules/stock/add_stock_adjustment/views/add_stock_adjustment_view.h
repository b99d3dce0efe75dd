// The physical stock voucher form at "/add-stock-adjustment": the keyboard layout from 768 wide, the
// switch-to-desktop notice below.
#pragma once

#include "app/modules/stock/kit/widgets/stock_form_parts.h"

#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace kemora {
class AddStockAdjustmentController;
enum class AdjustmentLineText : int;
}  // namespace kemora

namespace kemora::add_stock_adjustment {

class AddStockAdjustmentView : public QWidget {
    Q_OBJECT
public:
    explicit AddStockAdjustmentView(QWidget* parent = nullptr);
};

// Arrow Down and Up move to the next and the previous field (the scrolling table would take them).
class AddStockAdjustmentLargescreenView : public stock_kit::LinesFormPage {
    Q_OBJECT
public:
    explicit AddStockAdjustmentLargescreenView(AddStockAdjustmentController* controller, QWidget* parent = nullptr);

private:
    void rebuildLines();
    QLineEdit* figureCell(int row, int column, bool entry, int index, AdjustmentLineText line, const QString& hint,
                          bool editable);
    void addEntryRow(bool fromButton);
    AddStockAdjustmentController* m_c;
    QWidget* m_lines = nullptr;
    QGridLayout* m_grid = nullptr;
};

}  // namespace kemora::add_stock_adjustment
