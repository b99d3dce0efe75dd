/*
 * Shows customers and suppliers through one grid, with the tab index choosing the account type
 * that goes into each query. A switch of tab only asks the base class for a new load, so both tabs
 * share the same rows, search and sort.
 */
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"

namespace kemora {

QList<GridColumn> partyAccountColumns() {
    using K = GridColumnKind;
    GridColumn id = percentColumn("id", "ID", K::text, 0);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = percentColumn("sn", "S/n", K::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn name = percentColumn("name", "Name", K::text, 35);
    name.titleAlignment = Qt::AlignCenter;
    name.footer = GridFooter::text;
    name.footerText = QStringLiteral("Total");
    GridColumn phone = percentColumn("phone", "Phone Number", K::text, 20);
    GridColumn type = percentColumn("type", "Type", K::text, 25);
    type.titleAlignment = Qt::AlignCenter;
    GridColumn balance = percentColumn("balance", "Balance", K::number, 20);
    balance.format = QStringLiteral("#,###.##");
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    balance.titleAlignment = Qt::AlignCenter;
    balance.footer = GridFooter::sum;
    // Goes with the sum footer above, as in the chart of accounts: balances here can fall below
    // zero.
    balance.signedFooter = true;
    GridColumn gstin = percentColumn("gstin", "TIN", K::text, 20);
    gstin.titleAlignment = Qt::AlignCenter;
    GridColumn action = percentColumn("action", "•••", K::text, 25);
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, sn, name, phone, type, balance, gstin, action};
}

CustomersSuppliersController::CustomersSuppliersController(QObject* parent) : AccountListBase(parent) {
    grid.tableColumns = partyAccountColumns();
}

void CustomersSuppliersController::onInit() {
    // Unlike the chart of accounts, this list asks for its rows as soon as it starts.
    getAccounts();
}

void CustomersSuppliersController::changeTabIndex(int index) {
    // Set before the load is asked for, because the query is taken at that call and not when the
    // request leaves. Switching to 1 and back to 0 within 500 ms sends one request, for customers.
    tabIndex.set(index);
    getAccounts();
}

QString CustomersSuppliersController::exportTitle(int tab) {
    if (tab == 0) return QStringLiteral("Customers");
    if (tab == 1) return QStringLiteral("Suppliers");
    return {};
}

// The type is sent with every query: tab 0 asks for customers and any other index for suppliers.
void CustomersSuppliersController::addOwnKeys(QueryParams& q) const {
    q.add(QStringLiteral("type"),
          tabIndex.value() == 0 ? QStringLiteral("sundry-debtors") : QStringLiteral("sundry-creditors"));
}

}  // namespace kemora
