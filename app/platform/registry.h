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
//  - whole-run registrations are released only by forced removal.
#pragma once

#include "app/platform/controller.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <functional>

namespace kemora {

using OwnerId = quint64;  // 0: no owner yet / none

class Registry {
public:
    using Builder = std::function<Controller*()>;

    static Registry& instance();

    // -- by type -------------------------------------------------------------------------
    // The class name without its namespace: "HomeController", as the route table names it.
    template <class T>
    static QByteArray key() { return typeKey(T::staticMetaObject.className()); }
    static QByteArray typeKey(const char* qualifiedName);

    template <class T>
    void lazyPut(Builder builder = {}) {
        lazyPut(key<T>(), builder ? std::move(builder) : Builder([] { return new T; }));
    }
    // Registers and builds at once. When the type is registered already nothing changes and the
    // existing controller is returned (nullptr while that one is still unbuilt).
    template <class T>
    T* put(Builder builder = {}) {
        return qobject_cast<T*>(put(key<T>(), builder ? std::move(builder) : Builder([] { return new T; }), false));
    }
    template <class T>
    T* putPermanent(Builder builder = {}) {
        return qobject_cast<T*>(put(key<T>(), builder ? std::move(builder) : Builder([] { return new T; }), true));
    }
    // The controller of type T, built now if it was registered lazily; nullptr when unregistered.
    template <class T>
    T* find() { return qobject_cast<T*>(find(key<T>())); }
    template <class T>
    bool isRegistered() const { return isRegistered(key<T>()); }
    // As find(), without the warning: for helpers that also run without that controller.
    template <class T>
    T* findIfRegistered() { return isRegistered<T>() ? find<T>() : nullptr; }
    template <class T>
    bool isBuilt() const { return isBuilt(key<T>()); }
    // Removes a registration (closing its controller). Whole-run ones only when `force`.
    template <class T>
    bool remove(bool force = false) { return remove(key<T>(), force); }

    // -- by name (the route table registers by class name) --------------------------------
    void lazyPut(const QByteArray& type, Builder builder);
    Controller* put(const QByteArray& type, Builder builder, bool permanent);
    Controller* find(const QByteArray& type);
    bool isRegistered(const QByteArray& type) const;
    bool isBuilt(const QByteArray& type) const;
    bool isPermanent(const QByteArray& type) const;
    OwnerId ownerOf(const QByteArray& type) const;
    bool remove(const QByteArray& type, bool force);
    QList<QByteArray> registeredTypes() const;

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
    struct Entry {
        Builder builder;
        QPointer<Controller> instance;
        bool permanent = false;
        OwnerId owner = 0;
        quint64 order = 0;
    };
    Controller* build(const QByteArray& type, Entry& entry);
    void close(Entry& entry);

    QHash<QByteArray, Entry> m_entries;
    OwnerId m_bindingOwner = 0;
    quint64 m_nextOrder = 1;
    std::function<OwnerId()> m_currentPage;
};

}  // namespace kemora
