// The restaurant floor ("/tables", in the shell): the tables of one group at a time with their running
// orders, behind "View Tables". Large and medium windows choose the group in a segmented bar, small
// ones in a strip of chips; a legend names the table states.
#pragma once

#include "app/data/models/order_model.h"

#include <QWidget>

namespace kemora {
class TablesController;
}

namespace kemora::tables {

class TablesView : public QWidget {
public:
    // `withBack`: opened above the shell, so its bar leads back.
    explicit TablesView(bool withBack = false, QWidget* parent = nullptr);
};

// The orders of one table, a card each, with "View" to reopen one in the point of sale. The dialog
// keeps 20 (small), 50 (medium) or 400 to the window's sides.
void showOrdersDialog(TablesController* floor, const QList<OrderModel>& orders, bool small, bool medium);
// That side inset.
int ordersDialogInset(bool small, bool medium);

}  // namespace kemora::tables
