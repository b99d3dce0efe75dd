// The page of "/product-purchase-report": the report's permission gate, then its large or small layout.
#pragma once

#include <QWidget>

namespace kemora::product_purchase_report {

class ProductPurchaseReportView : public QWidget {
    Q_OBJECT
public:
    explicit ProductPurchaseReportView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::product_purchase_report
