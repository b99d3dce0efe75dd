// Customers ("Dr") and suppliers ("Cr"): the grid from 768 wide, account cards below.
#pragma once

#include <QWidget>

namespace kemora::customers_suppliers {

class CustomersSuppliersView : public QWidget {
    Q_OBJECT
public:
    explicit CustomersSuppliersView(QWidget* parent = nullptr);
};

QWidget* customersSuppliersMobileView(bool showTitle);

}  // namespace kemora::customers_suppliers
