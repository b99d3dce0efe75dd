// The question before a page with unsaved entries is left. Every back gesture on such a page
// (Escape, Alt+Left, the mouse's back button, the page's own back arrow through `guardedBack`) asks
// "All unsaved data will be cleared"; "Yes" leaves, "No" or a dismissed question stays.
#pragma once

#include <functional>

class QHBoxLayout;
class QWidget;

namespace kemora {

// Installs the question on `page` (`Navigator::setBackGuard`). A page whose permission gate shows
// "Access Denied" has nothing to lose and leaves at once, as does one whose `holdsData` (when given)
// says it holds nothing yet.
void askBeforeLeaving(QWidget* page, std::function<bool()> holdsData = {});
// `page` with the question installed: what a form's route hands the navigator.
QWidget* askingBeforeLeaving(QWidget* page);
// The same question for every dialog and sheet that holds typed data (`Navigator::setLeaveQuestion`):
// installed once by the program.
void installDialogLeaveQuestion();
// Asks the question now, leaving the top page when the user agrees.
void askToLeavePage();
// What a guarded page's own back arrow runs: the navigator's back gesture, so the guard asks first.
void guardedBack();
// A guarded form's foot, at the right: "Cancel" (140 by 42), which goes back through the guard,
// then `save`.
QHBoxLayout* cancelAndSaveRow(QWidget* save);

}  // namespace kemora
