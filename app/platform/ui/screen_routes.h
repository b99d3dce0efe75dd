// What the screen families add to the routes, by route name: top-level pages (the binding that
// registers the controllers, the screen) and in-shell pages (what opening the page starts, the
// screen). Each family adds its own from its module's routes file
// (app/modules/<module>/<module>_routes.cpp, `kemora::<module>::registerRoutes`), so adding a screen
// edits no shared function; the route table and the in-shell router read the result.
#pragma once

#include "app/platform/registry.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

struct TopLevelScreen {
    std::function<void()> bind;      // registers the page's controllers
    std::function<QWidget*()> page;  // builds the screen
};

struct InShellScreen {
    std::function<void()> open;      // runs each time the page opens, before the screen is built
    std::function<QWidget*()> page;  // empty: the page shows the coming-soon placeholder
};

class ScreenRoutes {
public:
    // The module whose registrations follow (named in the problems below).
    void setModule(const QString& module) { m_module = module; }

    // A second registration of a name is refused (the first stays) and kept as a problem.
    void addPage(const QString& name, TopLevelScreen screen);
    void addInShellPage(const QString& name, InShellScreen screen);

    const TopLevelScreen* page(const QString& name) const;
    const InShellScreen* inShellPage(const QString& name) const;

    // One line per fault: a name registered twice, or a name that the given tables do not have.
    QStringList problems(const QStringList& pageNames, const QStringList& inShellNames) const;

private:
    template <class Screen>
    struct Entry {
        Screen screen;
        QString module;
    };
    QString m_module;
    QHash<QString, Entry<TopLevelScreen>> m_pages;
    QHash<QString, Entry<InShellScreen>> m_inShell;
    QStringList m_duplicates;
};

// -- what opening an in-shell page may start -------------------------------------------------

// Registers T lazily, built by `build` (none: a bare T), unless a registration exists (which stays
// untouched).
template <class T>
void registerIfMissing(Registry::Builder build = {}) {
    Registry::instance().lazyPutIfMissing<T>(std::move(build));
}

// Calls `start` on the registered T (building it if it was registered lazily); nothing when T is
// not registered.
template <class T, class Fn>
void lookUpAndStart(Fn start) {
    Registry& r = Registry::instance();
    if (!r.isRegistered<T>()) return;
    if (T* c = r.find<T>()) start(c);
}

// Starts a coroutine without awaiting it: the page is shown at once and fills in when it ends.
template <class Task>
void fire(Task task) {
    Q_UNUSED(task);
}

}  // namespace kemora
