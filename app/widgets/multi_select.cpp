/*
 * Builds tick-list dialogs over a list that the caller owns and that holds the only record of what
 * is ticked. openTickDialog() turns each choice into a TickRow, wraps the rows in a MultiSelect
 * body and waits for the dialog to close. A click goes through TickRow::tap() to toggleTick(),
 * which updates the list; the list then notifies its subscribers, and each row sets its box from
 * it. Closing commits and reverts nothing, so ticks made before "Cancel" stay. The list must
 * outlive the dialog, since the rows keep a plain pointer to it.
 */
#include "app/widgets/multi_select.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/picker_text.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

namespace {

void closeDialog() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

}  // namespace

// Ids are compared as text, so an item whose value is the number 7 matches the choice "7". The
// name plays no part, and an empty list gives false.
bool isTicked(const QList<MultiSelectItem>& list, const QString& value) {
    for (const MultiSelectItem& item : list)
        if (item.value.toString() == value) return true;
    return false;
}

// The branch is settled before update() touches the items. With ids 1 and 2 ticked, a choice of id
// 1 leaves 2, while a choice of id 3 gives 1, 2, 3: new ticks go to the end, so the list keeps the
// order of ticking.
void toggleTick(RxList<MultiSelectItem>* list, const TickChoice& choice) {
    const bool ticked = isTicked(list->value(), choice.value);
    list->update([&](QList<MultiSelectItem>& items) {
        if (ticked) {
            items.removeIf([&](const MultiSelectItem& i) { return i.value.toString() == choice.value; });
        } else {
            MultiSelectItem item;
            item.key = choice.key;
            item.value = choice.value;
            items.append(item);
        }
    });
}

TickRow::TickRow(TickChoice choice, RxList<MultiSelectItem>* list, bool divider, QWidget* parent)
    : QWidget(parent), m_list(list), m_choice(choice) {
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_box = new QCheckBox(choice.key, this);
    m_box->setObjectName(QStringLiteral("tickBox"));
    m_box->setFont(appFont(14));
    m_box->setMinimumHeight(44);
    m_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_box->setChecked(isTicked(list->value(), choice.value));
    // The whole row is the tap target; the box keeps the keyboard (Space).
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(m_box);
    if (divider) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: %1").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        column->addWidget(line);
    }
    // The list decides the tick: a click changes the list, and the list redraws every row.
    connect(m_box, &QCheckBox::clicked, this, &TickRow::tap);
    // Subscribing with this row as the owner ties the callback to it. The id is captured by value,
    // and setChecked() does not emit clicked, so redrawing a row cannot start another toggle.
    list->subscribe(this, [this, list, value = choice.value] { m_box->setChecked(isTicked(list->value(), value)); });
}

// Reached in two ways. After the keyboard's Space the check box has already flipped itself, so it
// is first put back to what the list says; after a mouse release it has not, and that line changes
// nothing. In both cases the visible change then comes from the list's notification.
void TickRow::tap() {
    m_box->setChecked(isTicked(m_list->value(), m_choice.value));
    toggleTick(m_list, m_choice);
}

// Only a left release inside the row counts, so a press that is dragged off the row before release
// leaves the tick alone.
void TickRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

MultiSelect::MultiSelect(QList<QWidget*> rows, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("multiSelect"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = this, .horizontalBar = Qt::ScrollBarAlwaysOff});
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* list = pane.column;
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Window, dialogBackground());
    pal.setColor(QPalette::WindowText, inkColor());
    inner->setPalette(pal);
    inner->setAutoFillBackground(true);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (QWidget* row : rows) list->addWidget(row);
    // Takes the spare height, so a few rows stay together at the top instead of spreading over the
    // pane.
    list->addStretch(1);
    scroll->setWidget(inner);
    scroll->viewport()->setPalette(pal);
    column->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = new CancelButton(closeDialog, QStringLiteral("Cancel"), ActionButtonSize{200, 45, true});
    cancel->setObjectName(QStringLiteral("tickCancel"));
    auto* submit = new SaveButton(QStringLiteral("Submit"), closeDialog, ActionButtonSize{200, 45, true});
    submit->setObjectName(QStringLiteral("tickSubmit"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(submit, 2);
    column->addLayout(buttons);
}

// The window class is decided once, on opening, while the frame's size is computed from the window
// size handed to the callback. Without a Navigator the task ends at once with an invalid QVariant,
// the same value the buttons give.
QCoro::Task<QVariant> openTickDialog(TickDialogSpec spec, RxList<MultiSelectItem>* list) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return QVariant();
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    DialogOptions options;
    options.dismissible = !small && spec.closesOnOutsideClick;
    if (!small && spec.frame == TickDialogFrame::inset) {
        // The frame fills what the margins leave.
        const QSize window = nav->host()->size();
        options.margins = QMargins(window.width() / 5, 100, window.width() / 5, 100);
    }
    // Copied out first because the builder below takes spec by move, and the size callback still
    // needs the frame kind.
    const TickDialogFrame frame = spec.frame;
    auto opened = nav->showDialog(
        [spec = std::move(spec), list, small, frame] {
            QList<QWidget*> rows;
            for (const TickChoice& c : spec.choices) rows.append(new TickRow(c, list, spec.dividers));
            auto* body = new MultiSelect(rows);
            // Measured once the rows are inside the body, so the hint takes in the longest name.
            const int contentWidth = body->sizeHint().width();
            return makeDialogFrame(
                body, dialogBackground(),
                [small, frame, contentWidth](QSize window) {
                    if (small) return QSize(window.width() * 9 / 10, window.height() * 7 / 10);
                    // Must agree with the margins set above: a window of 1000 x 800 has margins of
                    // 200 at each side and 100 above and below, which leaves 600 x 600.
                    if (frame == TickDialogFrame::inset)
                        return QSize(window.width() - 2 * (window.width() / 5), window.height() - 200);
                    // The width follows the rows within limits: in a window 1400 wide, rows
                    // wanting 250 get 360, rows wanting 500 get 500, and rows wanting 1600 get
                    // 1400.
                    return QSize(qBound(360, contentWidth, window.width()), window.height() / 2);
                },
                small ? 10 : 12);
        },
        options);
    const NavResult result = co_await std::move(opened);
    co_return result ? *result : QVariant();
}

// The accounts are turned into choices before the first wait. onClose is optional and runs after
// the dialog has closed, or straight away with an invalid value when there is no Navigator to open
// it.
QCoro::Task<> showMultiAccountFilter(RxList<MultiSelectItem>* list, QList<AccountModel> accounts,
                                     TickDialogClosed onClose) {
    TickDialogSpec spec;
    for (const AccountModel& a : accounts) spec.choices.append({textOrEmpty(a.name), textOrEmpty(a.id)});
    spec.frame = TickDialogFrame::inset;
    const QVariant closed = co_await openTickDialog(std::move(spec), list);
    if (onClose) onClose(closed);
}

}  // namespace kemora
