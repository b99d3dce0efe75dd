// The page of "/product-report": the report's permission gate, then the large layout (the filter box
// above the cards, the loading mark while a request runs) or the small one (cards, "No Data" when
// there are none); the floating button that glides to the end or back to the top; the filter panel.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QWidget>

namespace kemora {
class ProductReportController;
}

namespace kemora::product_report {

class ProductReportView : public QWidget {
    Q_OBJECT
public:
    explicit ProductReportView(QWidget* parent = nullptr, bool topLevel = false);
};

// The card of one record: on large windows by its type (a voucher, a stock journal, a purchase, a
// sale; "No Data Found" for any other), on small ones a voucher card or the small document card.
QWidget* productReportCard(const LedgerAioItemModel& record, bool small, const ProductReportController* c);

void openProductReportFilter(ProductReportController* c);

}  // namespace kemora::product_report
