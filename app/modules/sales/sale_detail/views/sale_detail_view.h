// The screen of one sale or sale return: a large layout (large and medium windows) with an
// information band, the item grid, the tax summary and the totals, and a small one in a single
// column with an action sheet. Everything shown comes from SaleDetailController.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/documents/kit/widgets/detail_frame.h"

#include <QWidget>

namespace kemora {
class SaleDetailController;
}

namespace kemora::sale_detail {

// "Sale", "Sale Return" or "N/A" from "saleType".
QString saleTypeText(const SaleModel& sale);
double saleTotalQuantity(const SaleModel& sale);
double salePaidAmount(const SaleModel& sale);
// The "Action" menu of the large layout, by record kind.
QStringList largeActionLabels(const SaleModel& sale);
// The small layout's action sheet, by record kind.
QStringList sheetActionLabels(const SaleModel& sale);
// Runs the action of that label on the shown record.
void runDetailAction(SaleDetailController* c, const QString& label, bool fromSheet);

class SaleDetailView : public QWidget {
    Q_OBJECT
public:
    explicit SaleDetailView(QWidget* parent = nullptr);
};

class SaleDetailLargeView : public QWidget {
    Q_OBJECT
public:
    explicit SaleDetailLargeView(QWidget* parent = nullptr);

private:
    void rebuild();
    SaleDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

class SaleDetailMobileView : public QWidget {
    Q_OBJECT
public:
    explicit SaleDetailMobileView(QWidget* parent = nullptr);

private:
    void rebuild();
    SaleDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

}  // namespace kemora::sale_detail
