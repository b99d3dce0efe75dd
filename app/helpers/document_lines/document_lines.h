// The line kit of the entry forms (point of sale, returns, quotations, purchases): one entry row
// being typed, and per cart line a set of text fields and focus nodes kept in lists that are
// index-aligned, so entry i of every list belongs to line i.
#pragma once

#include "app/platform/text_controller.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace kemora::document_lines {

// The row under the cart where a line is typed before it is added.
class EntryRow {
public:
    EntryRow(const QStringList& textKeys, const QStringList& focusKeys);

    // An unknown key is a programming error; asserts in debug, answers a scratch field otherwise.
    TextController& text(const QString& key);
    FocusNode& focus(const QString& key);
    QString value(const QString& key) const;
    void set(const QString& key, const QString& value) { text(key).setText(value); }
    // Every text as it stands, by key: what a new cart line starts with.
    QHash<QString, QString> snapshot() const;
    const QStringList& textKeys() const { return m_textKeys; }

private:
    QStringList m_textKeys;
    QHash<QString, std::shared_ptr<TextController>> m_texts;
    QHash<QString, std::shared_ptr<FocusNode>> m_focus;
    TextController m_scratchText;
    FocusNode m_scratchFocus;
};

// Per-line text fields and focus nodes. Every change touches every list, so they can never fall
// out of step; the handles are heap objects, so a view bound to line 3 keeps its handle when
// line 1 is removed (the handle then belongs to line 2).
class LineFields {
public:
    LineFields(const QStringList& textKeys, const QStringList& focusKeys);
    LineFields(const LineFields&) = delete;
    LineFields& operator=(const LineFields&) = delete;

    int size() const { return m_size; }
    // A new line at the end: each text field starts with `texts[key]` (empty when absent), each
    // focus node is new.
    void append(const QHash<QString, QString>& texts);
    // Out of range does nothing.
    void removeAt(int index);
    void clear();

    // Line `index` of the list `key`; asserts on a bad key or index (a scratch handle otherwise).
    TextController& text(const QString& key, int index);
    FocusNode& focus(const QString& key, int index);
    QString value(const QString& key, int index) const;
    bool hasText(const QString& key) const { return m_texts.count(key) > 0; }
    bool hasFocus(const QString& key) const { return m_focus.count(key) > 0; }
    // The length of each list; all equal `size()` (tests check the kit with it).
    QHash<QString, int> listLengths() const;

    // The texts of `keys` (the lines there and those to come) are watched: `watchedChanges()` moves
    // whenever one of them changes, and whenever a line is removed or the lines cleared. A figure
    // worked out from those texts at a count still holds at the same count for the lines it covered;
    // an appended line leaves it so.
    void watchTexts(const QStringList& keys);
    quint64 watchedChanges() const { return *m_watchedChanges; }

private:
    void watchText(const TextController& field);

    QStringList m_textKeys;
    QStringList m_focusKeys;
    std::map<QString, std::vector<std::unique_ptr<TextController>>> m_texts;
    std::map<QString, std::vector<std::unique_ptr<FocusNode>>> m_focus;
    int m_size = 0;
    QStringList m_watchedKeys;
    // Shared with the watching connections, which end with their texts.
    std::shared_ptr<quint64> m_watchedChanges = std::make_shared<quint64>(0);
    TextController m_scratchText;
    FocusNode m_scratchFocus;
};

}  // namespace kemora::document_lines
