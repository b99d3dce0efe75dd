// The customers ("Dr") or the suppliers ("Cr") of the current location, one server page at a time.
#pragma once

#include "app/modules/accounts/kit/controllers/account_list_base.h"

namespace kemora {

// The eight columns of the customers and suppliers list and of the payment accounts list.
QList<GridColumn> partyAccountColumns();

class CustomersSuppliersController : public AccountListBase {
    Q_OBJECT
public:
    explicit CustomersSuppliersController(QObject* parent = nullptr);

    Rx<int> tabIndex{0};  // 0 customers, any other suppliers

    void onInit() override;
    // The page, its size, the search, the sort and the filters stay.
    void changeTabIndex(int index);
    // "Customers" or "Suppliers" after the tab; empty for any other value.
    static QString exportTitle(int tab);

protected:
    void addOwnKeys(QueryParams& query) const override;
};

}  // namespace kemora
