// The screen of one purchase or purchase return: a large layout (from 768 wide) with an information
// band, the item grid with its batches, the tax summary, the totals and payments, the "Action" menu
// and the Escape and Alt+R keys; and a small one in a single column with an action sheet.
// Everything shown comes from PurchaseDetailController.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/documents/kit/widgets/detail_frame.h"

#include <QWidget>

namespace kemora {
class PurchaseDetailController;
}

namespace kemora::purchase_detail {

// Runs the action of that label (menu, sheet) on the shown document.
void runDetailAction(PurchaseDetailController* c, const QString& label);

class PurchaseDetailView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseDetailView(QWidget* parent = nullptr);
};

class PurchaseDetailLargeView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseDetailLargeView(QWidget* parent = nullptr);

private:
    void rebuild();
    PurchaseDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

class PurchaseDetailMobileView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseDetailMobileView(QWidget* parent = nullptr);

private:
    void rebuild();
    PurchaseDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

}  // namespace kemora::purchase_detail
