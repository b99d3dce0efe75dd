// A table of named top-level pages: what the navigator opens by name. The program's own table is
// app/routes/app_pages; the navigator is handed one, so it never depends on the screens.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

struct RouteEntry {
    QString name;             // "/add-payment-voucher"
    int subsystem = 0;        // the part of the program whose screen it shows
    QString screen;           // "AddPaymentVoucherView"
    QString binding;          // "AddPaymentVoucherBinding"
    QStringList controllers;  // registered by the binding, in this order
    std::function<void()> bind;
    std::function<QWidget*()> page;
    bool built = false;  // false: the screen is still the coming-soon placeholder
};

class RouteTable {
public:
    explicit RouteTable(QList<RouteEntry> entries);
    const QList<RouteEntry>& entries() const { return m_entries; }
    const RouteEntry* find(const QString& name) const;

private:
    QList<RouteEntry> m_entries;
    QHash<QString, qsizetype> m_index;
};

// The naming rule: "/add-payment-voucher" → "AddPaymentVoucher".
QString routeBaseName(const QString& routeName);

}  // namespace kemora
