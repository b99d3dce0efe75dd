// The controls the ledger and the all-in-one ledger draw alike: the period line and picker, the
// filter's Search button, the Print button, the page step buttons and the buttons of the small
// filter sheet. Each screen passes what its own controller does on a tap.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kemora::accounts_kit {

// "(from to to)", empty unless both dates are set.
QString ledgerPeriodText(const QString& from, const QString& to);

// The "Select Date" range picker; onPick gets the start and end texts.
QWidget* ledgerPeriodPicker(const QString& objectName, std::function<void(const QString&, const QString&)> onPick);

// The primary "Search" button of the large filter ("searchButton").
QWidget* ledgerSearchButton(std::function<void()> onTap);

// The green "Print" button ("printButton"); untitled when small.
QWidget* ledgerPrintButton(std::function<void()> onTap, bool small = false);

// "Prev Page" / "Next Page" ("prevPage" / "nextPage"); untitled when small.
QWidget* ledgerPageStepButton(bool next, std::function<void()> onTap, bool small = false);

// The Reset and Search row of the small filter sheet. Both close the sheet first; Reset is drawn in
// resetColor (with resetInk for its title and icon when given).
struct LedgerSheetButtons {
    QColor resetColor;
    std::optional<QColor> resetInk;
    std::function<void()> onReset;   // after the sheet closes; may be empty
    std::function<void()> onSearch;  // after the sheet closes
};
QWidget* ledgerSheetButtons(LedgerSheetButtons options);

}  // namespace kemora::accounts_kit
