#pragma once
// What the shell (its layout and dashboard) reads of the other areas' controllers. The shell lies under
// every area, so it names none of their controllers: each hook is installed at start-up beside the route
// table (app/routes/session_controllers.cpp, into ShellHooks::installed). A hook not installed reads as
// "nothing there": no products being deleted, no sales, no balance.
#include "app/data/models/sale_model.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace kemora {

struct ShellHooks {
    // Calls `changed`, for as long as `context` lives, whenever the named list or flag changes; nothing
    // when its controller is not registered.
    using Watch = std::function<void(QObject* context, std::function<void()> changed)>;

    // The product list: its deleting flag (the shell turns busy), its load, and its page (the Alt+I dialog).
    Watch watchProductsDeleting;
    std::function<bool()> productsDeleting;  // false unless the product list's controller is built
    std::function<void()> loadProducts;
    std::function<QWidget*(QWidget* parent)> productListPage;

    // The catalogue's pages the shell opens itself: the global search (the Alt+Space dialog) and the
    // category and brand lists of the side menu and the More page; empty until installed.
    std::function<QWidget*()> searchPage;
    std::function<QWidget*()> categoryPage;
    std::function<QWidget*()> brandsPage;
    // The accounts' customers-and-suppliers list, an entry of the More page without a route (it keeps
    // the permission rule of its route).
    std::function<QWidget*()> customersSuppliersPage;

    // The sales list, as loaded (empty unless its controller is built).
    Watch watchSales;
    std::function<QList<SaleModel>()> sales;

    // The payment accounts: the balance of one type ("Cash-in-hand", "Bank Accounts"), 0 when unknown.
    Watch watchPaymentAccounts;
    std::function<double(const QString& type)> paymentAccountsBalance;

    static ShellHooks installed;
};

inline ShellHooks ShellHooks::installed;

}  // namespace kemora
