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
    // Row-level notices of an RxList, sent after the list has changed and before `changed`, so a
    // bound table model updates the rows concerned instead of resetting.
    void inserted(qsizetype first, qsizetype count);
    void removed(qsizetype first, qsizetype count);
    void moved(qsizetype from, qsizetype to);  // the item at `from` now stands at `to`
    void replaced(qsizetype index);
    void reset();  // anything else: read the whole list again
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
        notifyReset();
    }
    void append(T item) {
        m_items.append(std::move(item));
        notifyInserted(m_items.size() - 1, 1);
    }
    void appendAll(QList<T> items) {
        if (items.isEmpty()) return;
        const qsizetype first = m_items.size();
        m_items.append(std::move(items));
        notifyInserted(first, m_items.size() - first);
    }
    void insert(qsizetype i, T item) {
        m_items.insert(i, std::move(item));
        notifyInserted(i, 1);
    }
    void removeAt(qsizetype i) {
        m_items.removeAt(i);
        Q_EMIT notifierMut()->removed(i, 1);
        RxBase::refresh();
    }
    void replace(qsizetype i, T item) {
        m_items.replace(i, std::move(item));
        Q_EMIT notifierMut()->replaced(i);
        RxBase::refresh();
    }
    // Moves the item at `from` to stand at `to`.
    void move(qsizetype from, qsizetype to) {
        if (from == to) return;
        m_items.move(from, to);
        Q_EMIT notifierMut()->moved(from, to);
        RxBase::refresh();
    }
    void clear() {
        if (m_items.isEmpty()) return;
        m_items.clear();
        notifyReset();
    }
    // After an in-place change of an item: listeners read the whole list again.
    void refresh() const {
        Q_EMIT notifierMut()->reset();
        RxBase::refresh();
    }
    // A change of any shape: listeners read the whole list again.
    template <class F>
    void update(F&& mutate) {
        mutate(m_items);
        notifyReset();
    }

private:
    RxNotifier* notifierMut() const { return const_cast<RxNotifier*>(notifier()); }
    void notifyInserted(qsizetype first, qsizetype count) {
        Q_EMIT notifierMut()->inserted(first, count);
        RxBase::refresh();
    }
    void notifyReset() { refresh(); }

    QList<T> m_items;
};

}  // namespace kemora
