/*
 * Maps a type name to an entry that carries a builder, the controller once built, an owner and a
 * rising order number. Registrations only add entries; put and find both go through build, which
 * runs the builder and onInit at once and leaves onReady to the event loop. Releasing a page,
 * ending a session and resetting all come down to remove, which takes the entry out and closes its
 * controller. The binding owner and the current-page provider are shared state that decides whom a
 * new entry belongs to. Nothing here locks, so calls have to stay on one thread.
 */
#include "app/platform/registry.h"

#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcRegistry, "kemora.registry")

namespace kemora {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

// Cuts after the last "::": for "kemora::HomeController" the index is 6, so mid(8) gives
// "HomeController". A name without "::" is kept whole. Classes of the same name in different
// namespaces share one key.
QByteArray Registry::typeKey(const char* qualifiedName) {
    const QByteArray name(qualifiedName);
    const qsizetype colon = name.lastIndexOf("::");
    return colon < 0 ? name : name.mid(colon + 2);
}

void Registry::lazyPut(const QByteArray& type, Builder builder, Scope scope) {
    if (auto it = m_entries.find(type); it != m_entries.end()) {
        // Whoever registered it first, a declaration for the session must not be lost.
        if (scope == Scope::Session) it->scope = Scope::Session;
        return;
    }
    Entry entry;
    entry.builder = std::move(builder);
    entry.scope = scope;
    entry.owner = m_bindingOwner;  // 0 outside a binding: decided at the first lookup
    entry.order = m_nextOrder++;
    m_entries.insert(type, std::move(entry));
}

Controller* Registry::put(const QByteArray& type, Builder builder, bool permanent, Scope scope) {
    if (auto it = m_entries.find(type); it != m_entries.end()) {
        if (scope == Scope::Session) it->scope = Scope::Session;
        // Null while the earlier registration is lazy and not yet looked up: the new builder is
        // dropped, not run.
        return it->instance.data();
    }
    Entry entry;
    entry.builder = std::move(builder);
    entry.permanent = permanent;
    entry.scope = scope;
    entry.order = m_nextOrder++;
    // A running binding wins over the current page. Permanent entries keep owner 0, which
    // releaseOwner never matches.
    if (!permanent) entry.owner = m_bindingOwner ? m_bindingOwner : (m_currentPage ? m_currentPage() : 0);
    auto it = m_entries.insert(type, std::move(entry));
    return build(type, *it);
}

Controller* Registry::find(const QByteArray& type) {
    auto it = m_entries.find(type);
    if (it == m_entries.end()) {
        qCWarning(lcRegistry) << "no controller registered for" << type;
        return nullptr;
    }
    // The QPointer turns null when the controller is destroyed elsewhere; the kept builder then
    // makes a new one.
    if (it->instance) return it->instance.data();
    if (!it->permanent && it->owner == 0 && m_currentPage) it->owner = m_currentPage();
    return build(type, *it);
}

Controller* Registry::build(const QByteArray& type, Entry& entry) {
    Controller* controller = entry.builder ? entry.builder() : nullptr;
    if (!controller) {
        qCWarning(lcRegistry) << "builder of" << type << "made nothing";
        return nullptr;
    }
    // Stored before onInit, so a lookup of the same type from inside onInit gets this controller
    // instead of building a second.
    entry.instance = controller;
    controller->onInit();
    // onReady follows once the page that looked the controller up has been laid out.
    QTimer::singleShot(0, controller, [c = QPointer<Controller>(controller)] {
        // Closing defers the deletion, so this call can still arrive for a closed controller that
        // has not been destroyed yet.
        if (c && !c->isClosed()) c->onReady();
    });
    return controller;
}

void Registry::close(Entry& entry) {
    if (Controller* c = entry.instance.data()) {
        c->m_closed = true;
        c->onClose();
        // Deferred: the release may be triggered from inside one of the controller's own handlers.
        c->deleteLater();
    }
    entry.instance.clear();
}

bool Registry::isRegistered(const QByteArray& type) const {
    return m_entries.contains(type);
}

bool Registry::isBuilt(const QByteArray& type) const {
    auto it = m_entries.constFind(type);
    return it != m_entries.cend() && it->instance;
}

bool Registry::isPermanent(const QByteArray& type) const {
    auto it = m_entries.constFind(type);
    return it != m_entries.cend() && it->permanent;
}

Scope Registry::scopeOf(const QByteArray& type) const {
    auto it = m_entries.constFind(type);
    return it == m_entries.cend() ? Scope::Run : it->scope;
}

// 0 can mean unregistered, permanent, or lazy with its owner still undecided.
OwnerId Registry::ownerOf(const QByteArray& type) const {
    auto it = m_entries.constFind(type);
    return it == m_entries.cend() ? 0 : it->owner;
}

bool Registry::remove(const QByteArray& type, bool force) {
    auto it = m_entries.find(type);
    if (it == m_entries.end()) return false;
    if (it->permanent && !force) return false;
    // Taken out of the table before closing, so onClose already sees the type as unregistered and
    // may change the table freely.
    Entry entry = std::move(*it);
    m_entries.erase(it);
    close(entry);
    return true;
}

QList<QByteArray> Registry::registeredTypes() const {
    QList<QByteArray> types = m_entries.keys();
    std::sort(types.begin(), types.end(), [this](const QByteArray& a, const QByteArray& b) {
        return m_entries.value(a).order < m_entries.value(b).order;
    });
    return types;
}

// The former owner is saved before it is overwritten, so scopes nest: with 9 opened inside 5,
// registrations go to 9, then to 5 again. Scopes must end in reverse order of their start.
Registry::BindingScope::BindingScope(OwnerId owner) : m_previous(Registry::instance().m_bindingOwner) {
    Registry::instance().m_bindingOwner = owner;
}
Registry::BindingScope::~BindingScope() {
    Registry::instance().m_bindingOwner = m_previous;
}

void Registry::setCurrentPageProvider(std::function<OwnerId()> provider) {
    m_currentPage = std::move(provider);
}

QList<QByteArray> Registry::newestFirst(QList<QByteArray> types) const {
    // Newest first, so a controller closes before those it was built on.
    std::sort(types.begin(), types.end(), [this](const QByteArray& a, const QByteArray& b) {
        return m_entries.value(a).order > m_entries.value(b).order;
    });
    return types;
}

void Registry::releaseOwner(OwnerId owner) {
    // 0 marks entries without an owner; releasing it would drop every lazy registration not yet
    // looked up.
    if (owner == 0) return;
    // Names are gathered first because remove changes the table, which must not happen while
    // iterating over it.
    QList<QByteArray> owned;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (!it->permanent && it->owner == owner) owned.append(it.key());
    for (const QByteArray& type : newestFirst(std::move(owned))) remove(type, false);
}

QList<QByteArray> Registry::removeSessionScoped() {
    QList<QByteArray> scoped;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->scope == Scope::Session) scoped.append(it.key());
    scoped = newestFirst(std::move(scoped));
    // Forced, since permanent entries may be declared for the session too.
    for (const QByteArray& type : scoped) remove(type, true);
    return scoped;
}

void Registry::reset() {
    const QList<QByteArray> types = m_entries.keys();
    for (const QByteArray& type : types) remove(type, true);
    m_bindingOwner = 0;
    m_currentPage = nullptr;
}

}  // namespace kemora
