// The all-sales screen: a permission gate, then the grid and its pager, with the profit switch and
// the exports on windows from 768 wide; and the filter panel whose choices become the grid's query.
#pragma once

#include "app/data/models/sale_model.h"

#include <QPointer>
#include <QWidget>

namespace kemora {
class AllSalesController;
class DataGrid;
class ListGrid;
}  // namespace kemora

namespace kemora::all_sales {

class AllSalesView : public QWidget {
    Q_OBJECT
public:
    explicit AllSalesView(QWidget* parent = nullptr);
};

// The grid with its drawn cells, the row menu and the pager under it.
class SalesTable : public QWidget {
    Q_OBJECT
public:
    explicit SalesTable(AllSalesController* c, QWidget* parent = nullptr);
    DataGrid* grid() const;
    ListGrid* list() const { return m_list; }

private:
    AllSalesController* m_c;
    ListGrid* m_list;
    QPointer<DataGrid> m_grid;
};

class AllSalesLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AllSalesLargeScreenView(QWidget* parent = nullptr);
};

class AllSalesSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AllSalesSmallScreenView(QWidget* parent = nullptr);
};

// The row menu's entries, in order.
QStringList rowMenuLabels();
void runRowAction(AllSalesController* c, const SaleModel& sale, const QString& label);
void openAllSalesFilter(AllSalesController* c);

}  // namespace kemora::all_sales
