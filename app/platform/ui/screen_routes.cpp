#include "app/platform/ui/screen_routes.h"

namespace kemora {

namespace {

template <class Map, class Screen>
void addScreenOnce(Map& map, QStringList& duplicates, const QString& kind, const QString& name, Screen screen,
                   const QString& module) {
    const auto it = map.constFind(name);
    if (it != map.cend()) {
        duplicates
            << QStringLiteral("%1 \"%2\" is registered by %3 and again by %4").arg(kind, name, it->module, module);
        return;
    }
    map.insert(name, {std::move(screen), module});
}

template <class Map>
void addUnknownScreens(const Map& map, const QStringList& known, const QString& kind, QStringList& out) {
    QStringList names = map.keys();
    names.sort();
    for (const QString& name : names)
        if (!known.contains(name))
            out << QStringLiteral("%1 \"%2\" (registered by %3) is not in the table")
                       .arg(kind, name, map.value(name).module);
}

}  // namespace

void ScreenRoutes::addPage(const QString& name, TopLevelScreen screen) {
    addScreenOnce(m_pages, m_duplicates, QStringLiteral("page"), name, std::move(screen), m_module);
}

void ScreenRoutes::addInShellPage(const QString& name, InShellScreen screen) {
    addScreenOnce(m_inShell, m_duplicates, QStringLiteral("in-shell page"), name, std::move(screen), m_module);
}

const TopLevelScreen* ScreenRoutes::page(const QString& name) const {
    const auto it = m_pages.constFind(name);
    return it == m_pages.cend() ? nullptr : &it->screen;
}

const InShellScreen* ScreenRoutes::inShellPage(const QString& name) const {
    const auto it = m_inShell.constFind(name);
    return it == m_inShell.cend() ? nullptr : &it->screen;
}

QStringList ScreenRoutes::problems(const QStringList& pageNames, const QStringList& inShellNames) const {
    QStringList out = m_duplicates;
    addUnknownScreens(m_pages, pageNames, QStringLiteral("page"), out);
    addUnknownScreens(m_inShell, inShellNames, QStringLiteral("in-shell page"), out);
    return out;
}

}  // namespace kemora
