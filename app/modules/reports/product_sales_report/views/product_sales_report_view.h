// The page of "/product-sales-report": the report's permission gate, then its large or small layout.
#pragma once

#include <QWidget>

namespace kemora::product_sales_report {

class ProductSalesReportView : public QWidget {
    Q_OBJECT
public:
    explicit ProductSalesReportView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::product_sales_report
