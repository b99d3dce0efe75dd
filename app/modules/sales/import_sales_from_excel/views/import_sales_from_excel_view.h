// The sale import screen: the import's choices, the column mapping, the problems of the last
// generation, the generated sales with their totals, and Save. Below a width of 768 it only asks the
// user to switch to the desktop.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/platform/grid/grid_types.h"

#include <QWidget>

namespace kemora {
class DataGrid;
class ImportSalesFromExcelController;
}  // namespace kemora

namespace kemora::import_sales_from_excel {

class ImportSalesFromExcelView : public QWidget {
    Q_OBJECT
public:
    explicit ImportSalesFromExcelView(QWidget* parent = nullptr);
};

class ImportSalesFromExcelLargescreenView : public QWidget {
    Q_OBJECT
public:
    explicit ImportSalesFromExcelLargescreenView(ImportSalesFromExcelController* controller, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeJump();
    DataGrid* m_table = nullptr;
    QWidget* m_jump = nullptr;
};

class ImportSalesFromExcelMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ImportSalesFromExcelMobileView(QWidget* parent = nullptr);
};

// A number as the sales table shows it: two decimals; infinities and "NaN" in plain form.
QString importAmountText(double value);
// The sales table's columns, and the row of a generated sale at `position` (from 1): its lines'
// quantities, unit prices, taxes and unit price × quantity summed.
QList<GridColumn> importSalesColumns();
GridRow importSaleRow(const QList<GridColumn>& columns, const SaleModel& sale, int position);

}  // namespace kemora::import_sales_from_excel
