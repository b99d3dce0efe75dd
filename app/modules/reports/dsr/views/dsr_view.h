// The daily sales report's page: on wide windows the bill grid over the period, then the sales, sale
// return and final totals and the payment-wise beside the item-wise summary; on narrow ones the totals
// first and the bills last, the exports and prints in an options sheet. A floating button scrolls the
// page; the filter panel loads the report.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
class DsrController;
}

namespace kemora::dsr {

class DsrView : public QWidget {
    Q_OBJECT
public:
    explicit DsrView(QWidget* parent = nullptr);
};

void openDsrFilter(DsrController* c);

// A picker row of a report's filter panel: a divider, the title, the button that opens the picker
// ("<name>"), and the chosen names under it ("<name>Chips").
void addPickerRow(QVBoxLayout* column, const QString& title, const QString& name, IconKind icon, std::function<void()> open,
                  RxList<MultiSelectItem>* list);
// "Categories" and "Accounts" (the payment accounts) over the lists of `owner`, the report's controller.
void addCategoryAndAccountRows(QVBoxLayout* column, QObject* owner, RxList<MultiSelectItem>* categories, RxList<MultiSelectItem>* accounts);

}  // namespace kemora::dsr
