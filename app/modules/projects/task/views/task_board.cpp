/*
 * Turns the controller's stages into board columns and a stage strip, and turns taps on painted
 * cards back into controller calls. A task is flattened into a map of plain values that the
 * delegate reads while painting, so a card has no widgets of its own: the rectangles that place
 * its icons are tested again when a tap comes in. The wide board and the small layout share the
 * header, column and tap functions and differ by a flag that swaps the drag handle for a stage
 * button. Callbacks hold the controller through a QPointer, which turns null once the controller
 * is destroyed.
 */
#include "app/modules/projects/task/views/task_board.h"

#include "app/widgets/board/stage_board.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

namespace kemora::task {

namespace {

constexpr int kPad = 10;
constexpr int kColumnWidth = 380;

// The theme is read on each call, so painted cards follow a theme change at their next repaint,
// while a look built by headerLook() keeps the colour it was given.
QColor inkColor() {
    return (!getThemeStatus()) ? QColor(Qt::white) : QColor::fromRgba(0xFF071524u);
}

// A missing or invalid date gives an empty string, so the card shows its label with nothing after
// it. The conversion to local time can change the day: 23:30 UTC on 1 March reads as the 2nd on a
// machine two hours ahead.
QString day(const std::optional<QDateTime>& when) {
    return when && when->isValid() ? when->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// What a card draws of its task.
QVariantMap taskCard(const TaskModel& t) {
    // The keys must match the ones paint() reads: a misspelt key gives an empty QVariant there, so
    // the text would be blank with no error.
    QVariantMap m;
    m.insert(QStringLiteral("title"), t.title.value_or(QString()));
    m.insert(QStringLiteral("start"), day(t.createdAt));
    m.insert(QStringLiteral("end"), day(t.deadline));
    m.insert(QStringLiteral("owner"), t.addedBy ? t.addedBy->name.value_or(QString()) : QString());
    QStringList staff;
    // A person without a name still adds an empty entry, so the list is as long as the assigned
    // staff and the avatar keeps its place.
    for (const UserModel& u : t.assignedStaffs) staff << u.name.value_or(QString());
    m.insert(QStringLiteral("staff"), staff);
    return m;
}

StageHeaderLook headerLook(const TaskStageModel& stage) {
    QColor sub = inkColor();
    sub.setAlphaF(0.55);
    return {.title = stage.name.value_or(QString()),
            .titleColor = inkColor(),
            .subtitle = QStringLiteral("%1 Tasks").arg(stage.taskLines.size()),
            .subtitleColor = sub,
            .lineColor = TaskController::getStringToColor(stage.color.value_or(QString()))};
}

// `index` must be a valid stage. The stage is copied, and the header's tap hands that copy to the
// editor, so a later reorder of the stages does not change which stage the new task is given.
BoardColumn* stageColumn(TaskController* c, int index, bool draggable) {
    const TaskStageModel stage = c->stages.at(index);
    QPointer<TaskController> controller(c);
    auto* header = new StageHeader(QStringLiteral("taskStageHeader"), headerLook(stage),
                                   {.onTap =
                                        [controller, stage] {
                                            if (controller) controller->openEditor(false, std::nullopt, stage);
                                        },
                                    .objectName = QStringLiteral("addTaskToStage"),
                                    .tooltip = QStringLiteral("Add Task")});
    QList<BoardCard> cards;
    cards.reserve(stage.taskLines.size());
    // Cards are added in the order of taskLines, so a row in the column's model is also the index
    // into taskLines; tapTask() relies on that.
    for (const TaskModel& t : stage.taskLines) cards << BoardCard{t.id.value_or(QString()), taskCard(t)};
    // The kemora:: prefix names the shared column function, not the one of the same name defined
    // here. The delegate and the column must get the same flag, so that a handle is drawn just
    // where dragging is on.
    return kemora::stageColumn(header, stage.id.value_or(QString()), std::move(cards), new TaskCardDelegate(draggable),
                               draggable);
}

// A tap on a card: its edit icon opens the editor in the card's stage, its stage button (small
// card) the "Change Stage" sheet, elsewhere the task's detail.
void tapTask(TaskController* c, BoardColumn* column, int stageIndex, int row, QPoint inCard, bool small) {
    // Both positions are checked against the controller's present stages, because the column that
    // reports the tap may have been built from an earlier list. With two stages, index 2 is
    // ignored.
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    const TaskStageModel stage = c->stages.at(stageIndex);
    if (row < 0 || row >= stage.taskLines.size()) return;
    // The cast needs no check because stageColumn() gives its columns a TaskCardDelegate; a column
    // with another delegate must not be passed here.
    auto* delegate = static_cast<TaskCardDelegate*>(column->delegate());
    // Only the size of the row's rectangle is kept and its corner is moved to (0, 0), because
    // `inCard` is measured from the card's corner and not from the list's.
    const QRect card(QPoint(0, 0), column->list()->visualRect(column->model()->index(row)).size());
    if (small && delegate->stageButtonRect(card).contains(inCard)) {
        openChangeStageSheet(c, stageIndex, row);
        return;
    }
    if (delegate->editRect(card).contains(inCard)) {
        c->openEditor(true, stage.taskLines.at(row), stage);
        return;
    }
    c->openTask(stageIndex, row);
}

}  // namespace

// The flag is fixed for the delegate's life and settles the handle, the stage button, the icon
// offsets and the height together.
TaskCardDelegate::TaskCardDelegate(bool draggable, QObject* parent)
    : BoardCardDelegate(parent), m_draggable(draggable) {}

// The small card gets an empty rectangle, which contains no point. On the board the handle shares
// its left edge with the edit icon and starts 36 down, below the icon's end at 30.
QRect TaskCardDelegate::handleRect(const QRect& card, const QModelIndex&) const {
    if (!m_draggable) return {};
    return {card.right() - 28, card.top() + 36, 22, 24};
}

QRect TaskCardDelegate::editRect(const QRect& card) const {
    return {card.right() - (m_draggable ? 28 : 30), card.top() + 8, 22, 22};
}

// Empty on the board, so a hit test there fails. On a small card 300 wide, right() is 299: the
// button covers x 239 to 262 and the edit icon starts at 269, so the two do not overlap.
QRect TaskCardDelegate::stageButtonRect(const QRect& card) const {
    if (m_draggable) return {};
    return {card.right() - 60, card.top() + 6, 24, 24};
}

// The height can be fixed because the title and owner are cut to one line. On the board the
// avatars start 80 down and end at 106 of 130; on the small card they start at 86 and end at 112
// of 150.
QSize TaskCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int width = cardWidthIn(option, 300);
    return {std::max(160, width), m_draggable ? 130 : 150};
}

void TaskCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap m = index.data(BoardItemModel::CardRole).toMap();
    const QRect card = option.rect.adjusted(1, 1, -1, -1);
    // Icons are rendered for the screen's pixel ratio to stay sharp on dense displays; without a
    // widget in the option the ratio is taken as 1.
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    // Paired with restore() at the end, so the font, pen and brush changed below do not carry over
    // to the next card.
    p->save();
    drawCardFrame(p, option, index, card, 3);
    const QColor ink = inkColor();
    QColor soft = ink;
    soft.setAlphaF(0.6);
    QFont f = option.font;
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    p->setFont(f);
    p->setPen(ink);
    // The right limit for the text, four pixels short of the leftmost icon: the edit icon and
    // handle begin at right - 28, the small card's stage button at right - 60.
    const int iconsLeft = m_draggable ? card.right() - 32 : card.right() - 64;
    const QRect titleRect(card.left() + kPad, card.top() + 8, iconsLeft - card.left() - kPad - 4, 22);
    // The font must already be set on the painter, as the title is cut by the metrics of that
    // font. On a small card with x from 0 to 299, iconsLeft is 235 and the title gets 221 pixels.
    p->drawText(
        titleRect, Qt::AlignLeft | Qt::AlignVCenter,
        p->fontMetrics().elidedText(m.value(QStringLiteral("title")).toString(), Qt::ElideRight, titleRect.width()));
    p->drawPixmap(editRect(card).adjusted(2, 2, -2, -2),
                  iconPixmap(IconKind::edit, ThemeHelper::primaryColor(), 18, dpr));
    if (m_draggable) {
        QColor grey(Qt::gray);
        grey.setAlphaF(0.7);
        p->drawPixmap(handleRect(card).adjusted(2, 3, -2, -1), iconPixmap(IconKind::menu, grey, 18, dpr));
    } else {
        const QRect b = stageButtonRect(card);
        p->setPen(Qt::NoPen);
        p->setBrush(withOpacity(ThemeHelper::primaryColor(), 0.15));
        p->drawEllipse(b);
        p->drawPixmap(b.adjusted(4, 4, -4, -4), iconPixmap(IconKind::swap, ThemeHelper::primaryColor(), 16, dpr));
    }
    int y = card.top() + (m_draggable ? 34 : 40);
    f.setPixelSize(11);
    f.setWeight(QFont::Normal);
    p->setFont(f);
    // The pen has to be set again here: the small card's branch leaves it at Qt::NoPen, with which
    // text does not show.
    p->setPen(soft);
    const int half = (iconsLeft - card.left() - kPad) / 2;
    p->drawText(QRect(card.left() + kPad, y, half, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Start Date : ") + m.value(QStringLiteral("start")).toString());
    p->drawText(QRect(card.left() + kPad + half, y, half, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("End Date : ") + m.value(QStringLiteral("end")).toString());
    y += 26;
    // Two equal columns after the padding and 30 spare pixels: a card 300 wide gives 125 each, and
    // the second starts 135 from the left edge.
    const int colW = (card.width() - 2 * kPad - 30) / 2;
    p->drawText(QRect(card.left() + kPad, y, colW, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Owner Name"));
    p->drawText(QRect(card.left() + kPad + colW, y, colW, 16), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Assign By"));
    y += 20;
    const QString owner = m.value(QStringLiteral("owner")).toString();
    if (!owner.isEmpty()) {
        drawInitialsAvatar(p, QRect(card.left() + kPad, y, 26, 26), owner, 10);
        f.setPixelSize(12);
        p->setFont(f);
        p->setPen(ink);
        p->drawText(QRect(card.left() + kPad + 32, y, colW - 36, 26), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(owner, Qt::ElideRight, colW - 36));
    }
    int x = card.left() + kPad + colW;
    for (const QString& name : m.value(QStringLiteral("staff")).toStringList()) {
        // Avatars are 26 wide but 22 apart, so neighbours overlap by four pixels. Drawing stops at
        // the first one that would pass the limit: on a card 300 wide, x starts at 135 and seven
        // fit; further staff are left out without a mark.
        if (x + 26 > card.right() - 4) break;
        drawInitialsAvatar(p, QRect(x, y, 26, 26), name, 10);
        x += 22;
    }
    p->restore();
}

// The callbacks take a stage index and read the controller's stages when they are called, so they
// follow a reload. The `true` for stageColumn() and the `false` for tapTask() belong together:
// cards with a handle have no stage button to test for.
BoardView* taskBoard(TaskController* c, QWidget* parent) {
    auto* board = new BoardView(parent);
    board->setObjectName(QStringLiteral("TaskKanbanBoardView"));
    board->setColumnShare(0.0, kColumnWidth);
    QPointer<TaskController> controller(c);
    bindStageBoard(
        board, controllerStageBoard(
                   c, &TaskStageModel::taskLines, [controller](int i) { return headerLook(controller->stages.at(i)); },
                   [controller](int i) { return stageColumn(controller, i, true); },
                   [controller](BoardColumn* column, int stage, int row, QPoint inCard) {
                       tapTask(controller, column, stage, row, inCard, false);
                   }));
    return board;
}

QWidget* taskHomeSmall(TaskController* c, QWidget* parent) {
    QPointer<TaskController> controller(c);
    const auto [page, column, barRow] =
        stagePage(QStringLiteral("TaskHomeSmall"), QStringLiteral("taskHomeBar"), 56, parent);
    QWidget* bar = barRow->parentWidget();
    // Made without a parent; addWidget() gives it to the bar, on which the row is already
    // installed.
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap =
                                       [] {
                                           if (Navigator* nav = Navigator::instance()) nav->goBack();
                                       },
                                   .icon = IconKind::chevronLeft});
    back->setObjectName(QStringLiteral("back"));
    barRow->addWidget(back);
    barRow->addWidget(new CustomText(QStringLiteral("Task"), {.size = 17, .weight = 600}, bar));
    barRow->addStretch(1);
    auto* refresh = new RefreshButtonMobile(
        [controller] {
            if (controller) fire(controller->getStageData());
        },
        bar);
    refresh->setObjectName(QStringLiteral("refreshStages"));
    barRow->addWidget(refresh);
    auto* stagesButton = new IconButtonV2({.bgColor = Qt::transparent,
                                           .onTap =
                                               [controller] {
                                                   if (controller) controller->addStageHandler();
                                               },
                                           .title = QStringLiteral("Stages"),
                                           .icon = IconKind::settings,
                                           .gap = 6,
                                           .showBorder = true},
                                          bar);
    stagesButton->setObjectName(QStringLiteral("manageStages"));
    barRow->addWidget(stagesButton);
    StageStripBinding strip = controllerStageStrip(
        c, &TaskStageModel::taskLines, [controller](int i) { return stageColumn(controller, i, false); },
        {.objectName = QStringLiteral("taskStageChip"), .height = 34},
        [controller](BoardColumn* column, int stage, int row, QPoint inCard) {
            tapTask(controller, column, stage, row, inCard, true);
        });
    // Both settings have to be made before addStageStrip(), which takes the binding by move.
    strip.boardName = QStringLiteral("taskStageCards");
    strip.lineAbove = true;
    addStageStrip(page, column, std::move(strip));
    // The floating "+": a new task in the first stage.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap =
                                           [controller] {
                                               if (controller)
                                                   controller->openEditor(false, std::nullopt, std::nullopt);
                                           },
                                       .tooltip = QStringLiteral("Add Task")},
                                      page);
    add->setObjectName(QStringLiteral("addTaskFloating"));
    // The button is a child of the page but in no layout, so it lies over the cards; raise() keeps
    // it on top and pinToCorner() gives it its place.
    add->raise();
    pinToCorner(page, add);
    return page;
}

// Works through an event filter on the page and sets no position until the page is next resized or
// shown. The filter keeps plain pointers, so `button` must live as long as `page`, as a child of
// the page does.
void pinToCorner(QWidget* page, QWidget* button) {
    class Corner : public QObject {
    public:
        Corner(QWidget* page, QWidget* button) : QObject(page), m_page(page), m_button(button) {
            page->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                // The size hint is read again each time, so the place follows a changed hint. A
                // page of 400 by 700 with a hint of 50 by 50 puts the button at (330, 630).
                const QSize s = m_button->sizeHint();
                m_button->setGeometry(m_page->width() - s.width() - 20, m_page->height() - s.height() - 20, s.width(),
                                      s.height());
                m_button->raise();
            }
            // False lets the page handle the event as usual; true would swallow its resize and
            // show events.
            return false;
        }
        QWidget* m_page;
        QWidget* m_button;
    };
    // The filter is a child of the page and is deleted with it, so the pointer need not be kept.
    new Corner(page, button);
}

void openChangeStageSheet(TaskController* c, int stageIndex, int row) {
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    const TaskStageModel from = c->stages.at(stageIndex);
    if (row < 0 || row >= from.taskLines.size()) return;
    QPointer<TaskController> controller(c);
    const TaskModel task = from.taskLines.at(row);
    // The stage the task itself names comes first, then the one it is listed under. This id marks
    // the current stage among the choices.
    const QString own = task.parentStage ? task.parentStage->id.value_or(QString()) : from.id.value_or(QString());
    kemora::openChangeStageSheet(
        c,
        [controller, own] {
            QList<StageChoice> out;
            for (const TaskStageModel& stage : controller->stages.value())
                out << StageChoice{stage.id.value_or(QString()), stage.name.value_or(QString()), inkColor(),
                                   TaskController::getStringToColor(stage.color.value_or(QString())),
                                   stage.id.value_or(QString()) == own};
            return out;
        },
        {.objectName = QStringLiteral("changeStageChoice")},
        [controller, from, row](const QString& to) {
            // The task is named by its source stage's id and its row, as they were when the sheet
            // opened, and the target by its id.
            fire(controller->onDragStageItemToStageHandler(from.id.value_or(QString()), row, to));
        });
}

}  // namespace kemora::task
