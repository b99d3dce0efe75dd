#include "app/platform/ui/route_table.h"

namespace kemora {

QString routeBaseName(const QString& routeName) {
    QString out;
    const QStringList words = routeName.mid(1).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (const QString& w : words) out += w.left(1).toUpper() + w.mid(1);
    return out;
}

RouteTable::RouteTable(QList<RouteEntry> entries) : m_entries(std::move(entries)) {
    for (qsizetype i = 0; i < m_entries.size(); ++i) m_index.insert(m_entries.at(i).name, i);
}

const RouteEntry* RouteTable::find(const QString& name) const {
    auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_entries.at(*it);
}

}  // namespace kemora
