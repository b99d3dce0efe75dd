/*
 * Finds routes by name through positions indexed at construction, and turns route names into base
 * names.
 */
#include "app/platform/ui/route_table.h"

namespace kemora {

QString routeBaseName(const QString& routeName) {
    // One pass and one buffer: the route table names all its routes this way at start.
    QString out;
    out.reserve(routeName.size());
    bool wordStart = true;
    // Skips the first character: "/sign-in" gives "SignIn", an empty name an empty string.
    for (qsizetype i = 1; i < routeName.size(); ++i) {
        const QChar ch = routeName.at(i);
        if (ch == QLatin1Char('-')) {
            wordStart = true;
        } else if (wordStart) {
            wordStart = false;
            // Uppercasing can lengthen a character (ß becomes SS), which one QChar cannot hold.
            if (ch.unicode() < 0x80)
                out += ch.toUpper();
            else
                out += QStringView(&ch, 1).toString().toUpper();
        } else {
            out += ch;
        }
    }
    return out;
}

RouteTable::RouteTable(QList<RouteEntry> entries) : m_entries(std::move(entries)) {
    for (qsizetype i = 0; i < m_entries.size(); ++i) m_index.insert(m_entries.at(i).name, i);
}

const RouteEntry* RouteTable::find(const QString& name) const {
    auto it = m_index.constFind(name);
    // The pointer goes into m_entries and dies with the table.
    return it == m_index.cend() ? nullptr : &m_entries.at(*it);
}

}  // namespace kemora
