// What the stock line forms (physical stock voucher, stock journal, stock transfer) build alike: the
// page that moves the focus on the arrow keys, the back-and-title row, the header's date and
// narration fields, the scrolling lines table with its headings, a line's add or remove button, the
// save shortcuts and the figure cells that keep a number as it is typed. Each form keeps its columns,
// its focus order and its foot.
#pragma once

#include "app/helpers/document_lines/document_lines.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSize;
class QVBoxLayout;

namespace kemora {
template <class T>
class Rx;
class RxNotifier;
class FocusNode;
class TextController;
struct PickerBinding;
}  // namespace kemora

namespace kemora::stock_kit {

// A form page on which Arrow Down and Up move to the next and the previous field (the scrolling
// table would take them); the fields it watches are installed with installEventFilter(page).
class LinesFormPage : public QWidget {
    Q_OBJECT
public:
    explicit LinesFormPage(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The row above the form: "←" (leaving through the guard, owned by `owner`) and `title`.
QHBoxLayout* formTopBar(QWidget* owner, QLabel* title);
// The form's title label, in the given style sheet.
QLabel* formTitle(const QString& styleSheet);

// The body below the title row, stretched in `root`: its column (the body is the column's widget,
// what a loading overlay covers).
QVBoxLayout* formBody(QVBoxLayout* root);

// The row of the header fields.
QHBoxLayout* formHeaderRow();

// The date field: bound to `text` and `focus`, kept a date, watched by `page`; Enter asks the focus
// of `next` while `controller` lives.
QLineEdit* formDateField(LinesFormPage* page, const QString& name, TextController* text, FocusNode* focus,
                         QObject* controller, FocusNode* next);
// A plain header field (the narration): bound, watched by `page`.
QLineEdit* formTextField(LinesFormPage* page, const QString& name, TextController* text, FocusNode* focus);

// The scrolling area holding `lines`, with `spaceBelow` pixels under the last line (room above a
// floating foot).
QScrollArea* linesScroll(QWidget* lines, int spaceBelow = 0);

// `rebuild` runs on `owner` whenever a line comes or goes or the lines are reset (a line's new
// figures leave the table standing).
void rebuildOnLineCount(QObject* owner, const RxNotifier* lines, const std::function<void()>& rebuild);

// The lines table built again in `lines`: the old one dropped, the headings in row 0 with their
// column stretches; an empty heading is the row buttons' column, headed by a three-dots icon. With
// `tintedHead` the heading row lies on the table-header colour with rounded top corners ("linesHead").
QGridLayout* resetLinesGrid(QWidget* lines, const QStringList& heads, const QList<int>& stretch,
                            bool tintedHead = false);

// A line's cell: the entry row's field `key` or line `index`'s, named "entry_<key>" or "<index>_<key>",
// bound (with the focus `focusKey` unless it is empty), watched by `page`; a cell not `editable` is
// read-only and takes no focus.
QLineEdit* lineCell(LinesFormPage* page, document_lines::EntryRow& entryRow, document_lines::LineFields& lines,
                    bool entry, int index, const QString& key, const QString& focusKey, const QString& hint,
                    bool editable);

// The product picker's text and focus on the entry row or on line `index`.
PickerBinding linePicker(document_lines::EntryRow& entryRow, document_lines::LineFields& lines, bool entry, int index,
                         const QString& key, const QString& focusKey);

// A line's button: "✓" adds the entry line, "⊖" removes line `index`.
QPushButton* lineActionButton(bool entry, int index);

// The tint of the entry line's cells.
QString entryCellStyle();

// The foot's "Save" button, in the theme's colour, disabled while `saving`.
QPushButton* formSaveButton(const QString& text, const QSize& size, const Rx<bool>& saving);

// Alt+Return and Alt+Enter run `save` on `owner` and its children.
void addSaveShortcuts(QWidget* owner, const std::function<void()>& save);

// Digits and one point; what follows a second point is dropped ("1.2.3" → "1.2"). An emptied field
// calls `recompute` not until a character is typed; `recompute` may be empty. With a `controller`,
// nothing is done once it is gone.
void keepDecimalTyping(QLineEdit* edit, TextController* text, QObject* controller, std::function<void()> recompute);

// The page below 768 wide: the switch-to-desktop notice, named `name`.
QWidget* desktopNotice(const QString& name);

}  // namespace kemora::stock_kit
