// `SearchPicker<T>`: the picker over records of type T. A kind (`PickerKind<T>`) says how a record
// shows and where the records come from: a server search (`fetch`) or a list in memory (`items`
// filtered by `rule` over `matchTexts`). Multi-choice pickers toggle records in the screen's list.
// The behaviour lives in PickerCore (a .cpp); this layer only holds the typed records.
#pragma once

#include "app/platform/release_off_window.h"
#include "app/platform/rx.h"
#include "app/widgets/search_picker/picker_core.h"

#include <utility>

namespace kemora {

template <class T>
struct PickerKind {
    PickerLook look;
    std::function<PickerRow(const T&)> row;
    std::function<QString(const T&)> display;
    // A server search: the answer is a QList<T> behind an ErasedList.
    ErasedFetch fetch;
    bool hideWhileLoading = true;
    // A list in memory, read afresh at each computation of the options.
    std::function<QList<T>()> items;
    LocalRule rule;
    std::function<QStringList(const T&)> matchTexts;
};

// Multi-choice: the screen's selection list, and when two records are the same choice.
template <class T>
struct PickerSelection {
    RxList<T>* list = nullptr;
    std::function<bool(const T&, const T&)> same;
    std::function<void(const QList<T>&)> onChanged;  // after each change, with the whole list
};

template <class T>
class SearchPicker : public PickerCore {
public:
    SearchPicker(PickerKind<T> kind, PickerBinding binding, std::function<void(const T&)> onSelected,
                 QWidget* parent = nullptr)
        : PickerCore(kind.look, binding, parent), m_kind(std::move(kind)), m_onSelected(std::move(onSelected)) {
        if (m_kind.fetch) setFetch(m_kind.fetch, m_kind.hideWhileLoading);
    }
    SearchPicker(PickerKind<T> kind, PickerBinding binding, PickerSelection<T> selection, QWidget* parent = nullptr)
        : SearchPicker(std::move(kind), binding, std::function<void(const T&)>(), parent) {
        m_selection = std::move(selection);
    }

    const QList<T>& options() const { return m_shown; }
    PickerRow rowAt(int index) const override { return m_kind.row(m_shown.at(index)); }
    bool chosenAt(int index) const override {
        if (!m_selection.list) return false;
        for (const T& s : *m_selection.list)
            if (m_selection.same(s, m_shown.at(index))) return true;
        return false;
    }

protected:
    int shownCount() const override { return static_cast<int>(m_shown.size()); }
    QString displayAt(int index) const override { return m_kind.display(m_shown.at(index)); }
    bool deliver(int index) override {
        const T record = m_shown.at(index);
        if (!m_selection.list) {
            if (m_onSelected) m_onSelected(record);
            return false;
        }
        const bool had = chosenAt(index);
        m_selection.list->update([&](QList<T>& list) {
            if (had)
                list.removeIf([&](const T& s) { return m_selection.same(s, record); });
            else
                list.append(record);
        });
        if (m_selection.onChanged) m_selection.onChanged(m_selection.list->value());
        return true;
    }
    void filterLocal(const QString& text) override {
        const QList<T> all = m_kind.items ? m_kind.items() : QList<T>();
        const QList<int> picked = localMatches(
            static_cast<int>(all.size()), [&](int i) { return m_kind.matchTexts(all.at(i)); }, text, m_kind.rule);
        m_shown.clear();
        for (int i : picked) m_shown.append(all.at(i));
    }
    void takeAnswer(const ErasedList& answer) override {
        QList<T> old = std::exchange(m_shown, answer ? *static_cast<const QList<T>*>(answer.get()) : QList<T>());
        // The options a large answer leaves behind are freed off the window, which must paint the new ones.
        if (old.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
    }

private:
    PickerKind<T> m_kind;
    std::function<void(const T&)> m_onSelected;
    PickerSelection<T> m_selection;
    QList<T> m_shown;
};

}  // namespace kemora
