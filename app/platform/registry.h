// The controller registry: controllers registered by type (class name), built lazily at the first
// lookup, at once, or for the whole run.
//
// Rules:
//  - registering a type that is registered changes nothing (neither the registration nor a
//    controller it may have built);
//  - a registration made while a page's binding runs belongs to that page and is released with it;
//  - a lazy registration made elsewhere belongs to the page that is current at its first lookup;
//    transient entries (dialogs, sheets) on top do not own it, unless the registration was made
//    for that dialog (inside its own binding scope);
//  - whole-run registrations are released only by forced removal;
//  - a registration may be declared for the session (`Scope::Session`): whatever its kind (lazy,
//    built, whole-run) it then also ends when the signed-in session ends (sign-out, business
//    switch), so a controller holding one business's data never serves the next. Registering a
//    registered type with the session scope declares that scope for it (nothing else changes).
#pragma once

#include "app/platform/controller.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <functional>

namespace kemora {

using OwnerId = quint64;  // 0: no owner yet / none

// How long a registration may live beyond what its kind gives it. `Run`: up to the whole run of
// the application; `Session`: no longer than the signed-in session (`removeSessionScoped`).
enum class Scope { Run, Session };

class Registry {
public:
    using Builder = std::function<Controller*()>;

    static Registry& instance();

    // -- by type -------------------------------------------------------------------------
    // The class name without its namespace: "HomeController", as the route table names it.
    template <class T>
    static QByteArray key() {
        return typeKey(T::staticMetaObject.className());
    }
    static QByteArray typeKey(const char* qualifiedName);

    template <class T>
    void lazyPut(Builder builder = {}, Scope scope = Scope::Run) {
        lazyPut(key<T>(), orDefault<T>(std::move(builder)), scope);
    }
    template <class T>
    void lazyPut(Scope scope) {
        lazyPut<T>(Builder{}, scope);
    }
    // Registers T lazily only when it is not registered: an existing registration stays exactly as
    // it is, its scope too (lazyPut would declare the session scope on it). What a binding or view
    // means when it makes sure its controller can be found, in one place.
    template <class T>
    void lazyPutIfMissing(Builder builder = {}, Scope scope = Scope::Run) {
        if (!isRegistered<T>()) lazyPut<T>(std::move(builder), scope);
    }
    template <class T>
    void lazyPutIfMissing(Scope scope) {
        lazyPutIfMissing<T>(Builder{}, scope);
    }
    // Registers and builds at once. When the type is registered already nothing changes (but the
    // session scope, see above) and the existing controller is returned (nullptr while unbuilt).
    template <class T>
    T* put(Builder builder = {}, Scope scope = Scope::Run) {
        return qobject_cast<T*>(put(key<T>(), orDefault<T>(std::move(builder)), false, scope));
    }
    template <class T>
    T* put(Scope scope) {
        return put<T>(Builder{}, scope);
    }
    template <class T>
    T* putPermanent(Builder builder = {}, Scope scope = Scope::Run) {
        return qobject_cast<T*>(put(key<T>(), orDefault<T>(std::move(builder)), true, scope));
    }
    template <class T>
    T* putPermanent(Scope scope) {
        return putPermanent<T>(Builder{}, scope);
    }
    // The controller of type T, built now if it was registered lazily; nullptr when unregistered.
    template <class T>
    T* find() {
        return qobject_cast<T*>(find(key<T>()));
    }
    template <class T>
    bool isRegistered() const {
        return isRegistered(key<T>());
    }
    // As find(), without the warning: for helpers that also run without that controller.
    template <class T>
    T* findIfRegistered() {
        return isRegistered<T>() ? find<T>() : nullptr;
    }
    template <class T>
    bool isBuilt() const {
        return isBuilt(key<T>());
    }
    // Removes a registration (closing its controller). Whole-run ones only when `force`.
    template <class T>
    bool remove(bool force = false) {
        return remove(key<T>(), force);
    }

    // -- by name (the route table registers by class name) --------------------------------
    void lazyPut(const QByteArray& type, Builder builder, Scope scope = Scope::Run);
    Controller* put(const QByteArray& type, Builder builder, bool permanent, Scope scope = Scope::Run);
    Controller* find(const QByteArray& type);
    bool isRegistered(const QByteArray& type) const;
    bool isBuilt(const QByteArray& type) const;
    bool isPermanent(const QByteArray& type) const;
    Scope scopeOf(const QByteArray& type) const;  // Run when unregistered
    OwnerId ownerOf(const QByteArray& type) const;
    bool remove(const QByteArray& type, bool force);
    QList<QByteArray> registeredTypes() const;

    // -- the end of a session ------------------------------------------------------------
    // Closes and unregisters every registration declared for the session, whole-run and unbuilt
    // ones included, newest first; the others stay. Returns the removed types in that order.
    QList<QByteArray> removeSessionScoped();

    // -- ownership, driven by the navigators ---------------------------------------------
    // While a scope lives, registrations belong to `owner` (a page or dialog whose binding runs).
    class BindingScope {
    public:
        explicit BindingScope(OwnerId owner);
        ~BindingScope();
        BindingScope(const BindingScope&) = delete;
        BindingScope& operator=(const BindingScope&) = delete;

    private:
        OwnerId m_previous;
    };
    // Tells which page (not dialog) is current on the top-level navigator.
    void setCurrentPageProvider(std::function<OwnerId()> provider);
    // Closes and unregisters everything that `owner` holds (the page or dialog was removed).
    void releaseOwner(OwnerId owner);
    // Forgets everything (tests).
    void reset();

private:
    template <class T>
    static Builder orDefault(Builder builder) {
        return builder ? std::move(builder) : Builder([] { return new T; });
    }

    struct Entry {
        Builder builder;
        QPointer<Controller> instance;
        bool permanent = false;
        Scope scope = Scope::Run;
        OwnerId owner = 0;
        quint64 order = 0;
    };
    Controller* build(const QByteArray& type, Entry& entry);
    void close(Entry& entry);
    QList<QByteArray> newestFirst(QList<QByteArray> types) const;

    QHash<QByteArray, Entry> m_entries;
    OwnerId m_bindingOwner = 0;
    quint64 m_nextOrder = 1;
    std::function<OwnerId()> m_currentPage;
};

}  // namespace kemora
