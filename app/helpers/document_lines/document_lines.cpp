/*
 * Keeps the text and focus handles of the entry forms in containers whose keys are fixed at
 * construction. The texts from EntryRow::snapshot() can go straight into LineFields::append, which
 * adds one handle to each list; removeAt and clear shrink the lists together and keep m_size in
 * step. Edits of watched texts, removals and clearing raise one shared counter, which a caller
 * compares to tell whether an earlier result still holds.
 */
#include "app/helpers/document_lines/document_lines.h"

namespace kemora::document_lines {

EntryRow::EntryRow(const QStringList& textKeys, const QStringList& focusKeys) : m_textKeys(textKeys) {
    for (const QString& k : textKeys) m_texts.insert(k, std::make_shared<TextController>());
    for (const QString& k : focusKeys) m_focus.insert(k, std::make_shared<FocusNode>());
}

TextController& EntryRow::text(const QString& key) {
    auto it = m_texts.find(key);
    Q_ASSERT_X(it != m_texts.end(), "EntryRow::text", qPrintable(key));
    // Unknown keys share one scratch object, so the caller gets a valid reference, but what is
    // written there never shows up in snapshot().
    return it != m_texts.end() ? **it : m_scratchText;
}

FocusNode& EntryRow::focus(const QString& key) {
    auto it = m_focus.find(key);
    Q_ASSERT_X(it != m_focus.end(), "EntryRow::focus", qPrintable(key));
    return it != m_focus.end() ? **it : m_scratchFocus;
}

QString EntryRow::value(const QString& key) const {
    auto it = m_texts.find(key);
    return it != m_texts.end() ? (*it)->text.value() : QString();
}

QHash<QString, QString> EntryRow::snapshot() const {
    QHash<QString, QString> out;
    for (auto it = m_texts.begin(); it != m_texts.end(); ++it) out.insert(it.key(), it.value()->text.value());
    return out;
}

LineFields::LineFields(const QStringList& textKeys, const QStringList& focusKeys)
    : m_textKeys(textKeys), m_focusKeys(focusKeys) {
    // Indexing creates an empty list for the key, so lookups find it before the first line exists.
    // Each key must be listed once, since append adds a handle per listed name.
    for (const QString& k : textKeys) m_texts[k];
    for (const QString& k : focusKeys) m_focus[k];
}

void LineFields::append(const QHash<QString, QString>& texts) {
    for (const QString& k : m_textKeys) {
        auto field = std::make_unique<TextController>();
        // The starting text is set before watching begins, so an append does not move the counter.
        field->setText(texts.value(k));
        if (m_watchedKeys.contains(k)) watchText(*field);
        m_texts[k].push_back(std::move(field));
    }
    for (const QString& k : m_focusKeys) m_focus[k].push_back(std::make_unique<FocusNode>());
    ++m_size;
}

void LineFields::removeAt(int index) {
    if (index < 0 || index >= m_size) return;
    // The erased handles are destroyed, so references to them end here; later handles keep their
    // address and move down one index.
    for (auto& [key, list] : m_texts) list.erase(list.begin() + index);
    for (auto& [key, list] : m_focus) list.erase(list.begin() + index);
    --m_size;
    ++*m_watchedChanges;
}

void LineFields::clear() {
    for (auto& [key, list] : m_texts) list.clear();
    for (auto& [key, list] : m_focus) list.clear();
    m_size = 0;
    ++*m_watchedChanges;
}

void LineFields::watchTexts(const QStringList& keys) {
    for (const QString& key : keys) {
        // A second connection to the same text would count each change twice.
        if (m_watchedKeys.contains(key)) continue;
        m_watchedKeys << key;
        auto it = m_texts.find(key);
        if (it == m_texts.end()) continue;
        for (const auto& field : it->second) watchText(*field);
    }
    ++*m_watchedChanges;
}

void LineFields::watchText(const TextController& field) {
    const RxNotifier* notifier = field.text.notifier();
    // The lambda holds the counter by shared pointer and not the LineFields object, and the
    // notifier is its own context, so the connection ends with the notifier.
    QObject::connect(notifier, &RxNotifier::changed, notifier, [changes = m_watchedChanges] { ++*changes; });
}

TextController& LineFields::text(const QString& key, int index) {
    auto it = m_texts.find(key);
    const bool ok = it != m_texts.end() && index >= 0 && index < m_size;
    Q_ASSERT_X(ok, "LineFields::text", qPrintable(key));
    return ok ? *it->second[static_cast<size_t>(index)] : m_scratchText;
}

FocusNode& LineFields::focus(const QString& key, int index) {
    auto it = m_focus.find(key);
    const bool ok = it != m_focus.end() && index >= 0 && index < m_size;
    Q_ASSERT_X(ok, "LineFields::focus", qPrintable(key));
    return ok ? *it->second[static_cast<size_t>(index)] : m_scratchFocus;
}

QString LineFields::value(const QString& key, int index) const {
    auto it = m_texts.find(key);
    if (it == m_texts.end() || index < 0 || index >= m_size) return {};
    return it->second[static_cast<size_t>(index)]->text.value();
}

QHash<QString, int> LineFields::listLengths() const {
    QHash<QString, int> out;
    // The real list sizes are read rather than m_size, so the answer can show a list that is out
    // of step.
    for (const auto& [key, list] : m_texts) out.insert(key, static_cast<int>(list.size()));
    for (const auto& [key, list] : m_focus) out.insert(key, static_cast<int>(list.size()));
    return out;
}

}  // namespace kemora::document_lines
