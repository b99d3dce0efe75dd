// The parts of the CRM's screens of fixed content: a table of its header row only, a titled input,
// the "Cancel" (back) and "Save" (no action) pair of the forms, and the sample lists' choices.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace kemora::crm_kit {

// The header row: the titles, then a last column of three dots; widths in the ratios given.
QWidget* headerOnlyTable(const QStringList& titles, const QList<int>& ratios, QWidget* parent = nullptr);
// A titled text input (large forms) or a labelled one (small forms).
QWidget* fixedField(const QString& title, const QString& hint, bool small, QWidget* parent = nullptr);
// A titled drop-down of `choices` (shown texts) whose choice changes nothing.
QWidget* fixedChoice(const QString& title, const QString& hint, const QStringList& choices, bool small,
                     QWidget* parent = nullptr);
// "Cancel" (back to the previous screen) and "Save" (nothing): at the right of large forms, as a
// bottom bar of two halves on small ones.
QWidget* fixedFormButtons(bool small, QWidget* parent = nullptr);

inline QStringList leadFilterStatuses() {
    return {QStringLiteral("Pending"), QStringLiteral("Processing"), QStringLiteral("Completed")};
}
inline QStringList leadFilterPriorities() {
    return {QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("Medium"), QStringLiteral("High")};
}

}  // namespace kemora::crm_kit
