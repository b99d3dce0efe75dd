// The route table: every top-level page by name, with the binding that registers its controllers
// and the factory of its screen.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

struct RouteEntry {
    QString name;            // "/add-payment-voucher"
    int subsystem = 0;       // the part of the program whose screen it shows
    QString screen;          // "AddPaymentVoucherView"
    QString binding;         // "AddPaymentVoucherBinding"
    QStringList controllers; // registered by the binding, in this order
    std::function<void()> bind;
    std::function<QWidget*()> page;
    bool built = false;      // false: the screen is still the coming-soon placeholder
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

class AppPages {
public:
    static const RouteTable& table();                    // built at first read, never changes
    static const QList<RouteEntry>& routes() { return table().entries(); }
};

}  // namespace kemora
