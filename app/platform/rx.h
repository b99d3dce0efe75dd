// Observable state: a value (or list) that tells its subscribers when it changes.
//
// A controller holds Rx fields; a view subscribes with itself as the context object, so the
// subscription ends when the view is destroyed. Views redraw only the part that reads the field.
#pragma once

#include <QList>
#include <QObject>
#include <concepts>
#include <memory>
#include <utility>

namespace kemora {

class RxNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed();
};

// Shared by Rx and RxList: the notifier and the subscription call.
class RxBase {
public:
    RxBase() : m_notifier(std::make_unique<RxNotifier>()) {}
    RxBase(const RxBase&) = delete;
    RxBase& operator=(const RxBase&) = delete;

    // Calls `fn` after every change while `context` lives.
    template <class F>
    QMetaObject::Connection subscribe(const QObject* context, F&& fn) const {
        return QObject::connect(m_notifier.get(), &RxNotifier::changed, context, std::forward<F>(fn));
    }
    // Notifies even though the value compares equal (after an in-place change of a member).
    void refresh() const { Q_EMIT m_notifier->changed(); }
    const RxNotifier* notifier() const { return m_notifier.get(); }

private:
    std::unique_ptr<RxNotifier> m_notifier;
};

template <class T>
class Rx : public RxBase {
public:
    Rx() = default;
    explicit Rx(T initial) : m_value(std::move(initial)) {}

    const T& value() const { return m_value; }
    const T& operator()() const { return m_value; }

    // Sets the value; subscribers hear of it only when it differs (when T can be compared).
    void set(T v) {
        if constexpr (std::equality_comparable<T>) {
            if (v == m_value) return;
        }
        m_value = std::move(v);
        refresh();
    }
    Rx& operator=(T v) {
        set(std::move(v));
        return *this;
    }
    // Changes the value in place, then notifies.
    template <class F>
    void update(F&& mutate) {
        mutate(m_value);
        refresh();
    }

private:
    T m_value{};
};

template <class T>
class RxList : public RxBase {
public:
    RxList() = default;
    explicit RxList(QList<T> initial) : m_items(std::move(initial)) {}

    const QList<T>& value() const { return m_items; }
    const QList<T>& operator()() const { return m_items; }
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T& at(qsizetype i) const { return m_items.at(i); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

    void assign(QList<T> items) {
        m_items = std::move(items);
        refresh();
    }
    void append(T item) {
        m_items.append(std::move(item));
        refresh();
    }
    void insert(qsizetype i, T item) {
        m_items.insert(i, std::move(item));
        refresh();
    }
    void removeAt(qsizetype i) {
        m_items.removeAt(i);
        refresh();
    }
    void replace(qsizetype i, T item) {
        m_items.replace(i, std::move(item));
        refresh();
    }
    void clear() {
        if (m_items.isEmpty()) return;
        m_items.clear();
        refresh();
    }
    template <class F>
    void update(F&& mutate) {
        mutate(m_items);
        refresh();
    }

private:
    QList<T> m_items;
};

}  // namespace kemora
