/*
 * Builds the pieces of a stock line form: title row, header fields, scrolling lines table, cells,
 * save button and shortcuts. Fields are bound to text controllers and focus nodes that the caller
 * owns, and they pass their key presses to the page's event filter, which turns plain arrows into
 * focus moves. The table is thrown away and laid again by `resetLinesGrid` when the form's rebuild
 * runs, which `rebuildOnLineCount` ties to changes in the number of lines. Cells and buttons carry
 * the line index they were built with, so they hold good only until the next such change.
 */
#include "app/modules/stock/kit/widgets/stock_form_parts.h"

#include "app/helpers/document_lines/document_lines.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace kemora::stock_kit {

// A filter sees the key before the field does, and returning true ends it there, so neither the
// field nor the scroll area around it acts on the arrow. The move follows the Tab chain, so cells
// without a focus policy are passed over. An arrow with a modifier such as Shift goes on to the
// field.
bool LinesFormPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier) {
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The widgets get their parent only when the returned layout is set on a widget or added to one
// that is. `owner` is the click's context object, so the connection ends with it.
QHBoxLayout* formTopBar(QWidget* owner, QLabel* title) {
    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    QObject::connect(back, &QPushButton::clicked, owner, [] { guardedBack(); });
    top->addWidget(back);
    top->addWidget(title);
    top->addStretch(1);
    return top;
}

QLabel* formTitle(const QString& styleSheet) {
    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("formTitle"));
    title->setStyleSheet(styleSheet);
    return title;
}

QVBoxLayout* formBody(QVBoxLayout* root) {
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    root->addWidget(body, 1);
    return bodyColumn;
}

QHBoxLayout* formHeaderRow() {
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 12, 8);
    header->setSpacing(12);
    return header;
}

QLineEdit* formDateField(LinesFormPage* page, const QString& name, TextController* text, FocusNode* focus,
                         QObject* controller, FocusNode* next) {
    QLineEdit* date = formTextField(page, name, text, focus);
    keepDateText(date);
    // `next` is a bare pointer, so it must live as long as `controller`; the guarded pointer is
    // asked first, and Enter does nothing once the controller is gone or when none was given.
    QPointer<QObject> c(controller);
    QObject::connect(date, &QLineEdit::returnPressed, page, [c, next] {
        if (c) next->requestFocus();
    });
    return date;
}

QLineEdit* formTextField(LinesFormPage* page, const QString& name, TextController* text, FocusNode* focus) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    bindLineEdit(edit, text, focus);
    edit->installEventFilter(page);
    return edit;
}

QScrollArea* linesScroll(QWidget* lines, int spaceBelow) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* scrolled = pane.body;
    auto* scrolledColumn = pane.column;
    scrolledColumn->setContentsMargins(0, 0, 0, 0);
    scrolledColumn->addWidget(lines);
    if (spaceBelow > 0) scrolledColumn->addSpacing(spaceBelow);
    // The stretch at the end takes up spare height, so a short table stays at the top instead of
    // spreading over the area.
    scrolledColumn->addStretch(1);
    scroll->setWidget(scrolled);
    return scroll;
}

// The lambdas drop whatever arguments the signals carry. Connecting runs nothing by itself, so the
// caller makes the first build, and `owner` as context ends the calls when it is destroyed.
void rebuildOnLineCount(QObject* owner, const RxNotifier* lines, const std::function<void()>& rebuild) {
    QObject::connect(lines, &RxNotifier::inserted, owner, [rebuild] { rebuild(); });
    QObject::connect(lines, &RxNotifier::removed, owner, [rebuild] { rebuild(); });
    QObject::connect(lines, &RxNotifier::reset, owner, [rebuild] { rebuild(); });
}

QGridLayout* resetLinesGrid(QWidget* lines, const QStringList& heads, const QList<int>& stretch, bool tintedHead) {
    // A widget holds one layout at a time, so the old one must go before the new grid is made on
    // `lines`. Deleting a layout leaves its widgets alive, hence the separate sweep of the
    // children.
    delete lines->layout();
    // Deferred because a rebuild can start from a click on one of these very widgets, such as a
    // line's remove button. Until the event loop runs again the old cells are still children of
    // `lines`, beside new ones that may bear the same object names.
    for (QWidget* w : lines->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    auto* grid = new QGridLayout(lines);
    grid->setContentsMargins(12, 0, 12, 0);
    grid->setHorizontalSpacing(4);
    if (tintedHead) {
        // Laid first, under the headings, across every column.
        auto* band = new QFrame(lines);
        band->setObjectName(QStringLiteral("linesHead"));
        band->setStyleSheet(QStringLiteral("#linesHead { background: %1; border-top-left-radius: 8px; "
                                           "border-top-right-radius: 8px; }")
                                .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
        band->setMinimumHeight(34);
        grid->addWidget(band, 0, 0, 1, int(heads.size()));
    }
    for (int i = 0; i < heads.size(); ++i) {
        auto* head = new QLabel(heads[i]);
        head->setStyleSheet(QStringLiteral("font-weight: 600;"));
        // The row buttons' column has no title: a three-dots icon heads it.
        if (heads[i].isEmpty()) {
            head->setObjectName(QStringLiteral("actionHead"));
            head->setPixmap(iconPixmap(IconKind::more, inkColor(), 18, head->devicePixelRatioF()));
        }
        grid->addWidget(head, 0, i);
        // `value(i)` gives 0 where `stretch` is shorter than `heads`, so such a column gets no
        // stretch.
        grid->setColumnStretch(i, stretch.value(i));
    }
    return grid;
}

QLineEdit* lineCell(LinesFormPage* page, document_lines::EntryRow& entryRow, document_lines::LineFields& lines,
                    bool entry, int index, const QString& key, const QString& focusKey, const QString& hint,
                    bool editable) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(hint);
    edit->setObjectName(QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), key));
    TextController* text = entry ? &entryRow.text(key) : &lines.text(key, index);
    FocusNode* focus =
        focusKey.isEmpty() ? nullptr : (entry ? &entryRow.focus(focusKey) : &lines.focus(focusKey, index));
    bindLineEdit(edit, text, focus);
    edit->installEventFilter(page);
    edit->setReadOnly(!editable);
    // Read-only alone would still let the cell take the focus; without a policy, Tab and the arrow
    // keys skip it.
    if (!editable) edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// Unlike `lineCell`, a focus node is looked up whatever `focusKey` holds, so pass a real key. The
// binding carries bare pointers into the row's fields.
PickerBinding linePicker(document_lines::EntryRow& entryRow, document_lines::LineFields& lines, bool entry, int index,
                         const QString& key, const QString& focusKey) {
    return {.controller = entry ? &entryRow.text(key) : &lines.text(key, index),
            .focusNode = entry ? &entryRow.focus(focusKey) : &lines.focus(focusKey, index)};
}

// Only the look and the name are set here; the caller connects the click.
QPushButton* lineActionButton(bool entry, int index) {
    auto* action = new QPushButton;
    action->setObjectName(entry ? QStringLiteral("addLineButton") : QStringLiteral("remove_%1").arg(index));
    action->setToolTip(entry ? QStringLiteral("Add") : QStringLiteral("Remove"));
    action->setIcon(makeIcon(entry ? IconKind::check : IconKind::minusCircle, Qt::white, 20));
    action->setIconSize(QSize(20, 20));
    action->setFixedSize(32, 32);
    action->setStyleSheet(
        entry ? QStringLiteral(
                    "QPushButton { background: #2e9d4d; color: white; border-radius: 16px; font-weight: 700; }")
              : QStringLiteral(
                    "QPushButton { background: #f2994a; color: white; border-radius: 16px; font-weight: 700; }"));
    return action;
}

QString entryCellStyle() {
    return QStringLiteral("background: rgba(31, 111, 235, 26);");
}

QPushButton* formSaveButton(const QString& text, const QSize& size, const Rx<bool>& saving) {
    auto* save = new QPushButton(text);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setFixedSize(size);
    save->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: none; border-radius: 5px; font-weight: 600; }"
            "QPushButton:disabled { background: rgba(128,128,128,120); }")
            .arg(ThemeHelper::primaryColor().name()));
    disableWhile(save, saving);
    return save;
}

void addSaveShortcuts(QWidget* owner, const std::function<void()>& save) {
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut. The
    // context below limits both to times when the focus is in `owner` or one of its children.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), owner);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, owner, save);
    }
}

void keepDecimalTyping(QLineEdit* edit, TextController* text, QObject* controller, std::function<void()> recompute) {
    // A null `QPointer` can't tell "no controller was given" from "the controller is gone", so the
    // first case is noted here. Without this flag, a field set up with no controller would never
    // be cleaned or recomputed.
    const bool watched = controller != nullptr;
    QPointer<QObject> c(controller);
    // `textEdited` comes from the user's typing and not from `setText`, so writing the trimmed
    // text back does not call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [watched, c, text, recompute = std::move(recompute)](const QString& typed) {
                         if (watched && !c) return;
                         const QString kept = leadingDecimalText(typed);
                         // The trimmed text is written before `recompute` runs, so the figures are
                         // worked out from what the field keeps.
                         if (kept != typed) text->setText(kept);
                         if (!kept.isEmpty() && recompute) recompute();
                     });
}

QWidget* desktopNotice(const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SwitchToDesktopModView(false), 1);
    return page;
}

}  // namespace kemora::stock_kit
