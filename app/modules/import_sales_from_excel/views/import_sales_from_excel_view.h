// The sale import screen: the import's choices, the column mapping, the problems of the last
// generation, the generated sales with their totals, and Save. Below a width of 768 it only asks the
// user to switch to the desktop.
#pragma once

#include <QWidget>

class QTableWidget;

namespace kemora {
class ImportSalesFromExcelController;
}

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
    void fillTable();
    void placeJump();
    ImportSalesFromExcelController* m_controller;
    QTableWidget* m_table;
    QWidget* m_jump = nullptr;
};

class ImportSalesFromExcelMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ImportSalesFromExcelMobileView(QWidget* parent = nullptr);
};

// A number as the sales table shows it: two decimals; infinities and "NaN" in plain form.
QString importAmountText(double value);

}  // namespace kemora::import_sales_from_excel
