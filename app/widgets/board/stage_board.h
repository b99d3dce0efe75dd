// A board of stages over BoardView: what the CRM's lead board and the task board share. The screen
// gives what differs (its cards' painter, its names, colours and words, the controller's calls)
// through the small structs below; the columns, their headers, the moves, the small layout's strip of
// stage chips and the "Change Stage" sheet are built here once.
//
//   bindStageBoard(board, {.owner = controller, .stages = &controller->stages, .count = …,
//                          .stageId = …, .cardIds = …, .header = …, .column = …, .onMove = …});
#pragma once

#include "app/platform/rx.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/board/board_kit.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QPainter;

namespace kemora {

class RoundedIconButton;

// What a stage column's header shows.
struct StageHeaderLook {
    QString title;
    QColor titleColor;
    QString subtitle;  // the card count and the screen's word for them
    QColor subtitleColor;
    QColor lineColor;  // the 3-pixel line under it
};

// The header's "+" (a new card in this stage); none without onTap.
struct StageHeaderAdd {
    std::function<void()> onTap;
    QString objectName;
    QString tooltip;
};

// The header of a stage column: the title, the subtitle, a dots mark and a 3-pixel line; the "+".
class StageHeader : public QWidget {
    Q_OBJECT
public:
    StageHeader(const QString& objectName, StageHeaderLook look, StageHeaderAdd add, QWidget* parent = nullptr);
    void setLook(StageHeaderLook look);
    const StageHeaderLook& look() const { return m_look; }
    // Makes the dots mark a button that runs `onTap` (without one it is only drawn).
    void setMoreAction(std::function<void()> onTap, const QString& objectName, const QString& tooltip);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StageHeaderLook m_look;
    RoundedIconButton* m_add = nullptr;
    RoundedIconButton* m_more = nullptr;
};

// A stage column: its header over the cards, the stage's id in the "stageId" property (which
// markColumnsBusy reads); outlined when `framed`.
BoardColumn* stageColumn(StageHeader* header, const QString& stageId, QList<BoardCard> cards,
                         BoardCardDelegate* delegate, bool framed);

// How a board follows a controller's list of stages.
struct StageBoardBinding {
    QPointer<const QObject> owner;  // the controller: nothing is asked of it once it is gone
    const RxBase* stages = nullptr;
    std::function<int()> count;
    std::function<QString(int)> stageId;
    std::function<QStringList(int)> cardIds;     // the stage's cards, in order
    std::function<StageHeaderLook(int)> header;  // for a column followed in place
    std::function<BoardColumn*(int)> column;     // a new column of the stage
    const Rx<bool>* moving = nullptr;            // a move to another stage is in flight…
    const Rx<QStringList>* movingIds = nullptr;  // …between these stages: their columns are busy
    std::function<void(int stage, int oldIndex, int gap)> onReorder;
    std::function<void(const QString& fromStage, int row, const QString& toStage)> onMove;
    std::function<void(BoardColumn* column, int stage, int row, QPoint inCard)> onTap;
};

// One column per stage, rebuilt with the stages. A change of one stage (a card taken out of it, or
// moved within it) updates that column in place, through the model's removeRows or moveRows, so
// the rest of the board stays as it is until the reload brings the new stage list.
void bindStageBoard(BoardView* board, StageBoardBinding binding);

using StageTap = std::function<void(BoardColumn* column, int stage, int row, QPoint inCard)>;

// The ids of a stage's cards, `cards` naming the stage's list of them.
template <class Stage, class Card>
QStringList stageCardIds(const Stage& stage, QList<Card> Stage::*cards) {
    QStringList ids;
    for (const Card& card : stage.*cards) ids << card.id.value_or(QString());
    return ids;
}

// The binding of a board to a controller that keeps it as the CRM's and the task area's do: its
// `stages` (each with an `id` and its cards in the list `cards` names), `isChangingStage` and
// `changingStageIds`, and its calls onDragStageItemHandler and onDragStageItemToStageHandler.
template <class C, class Stage, class Card>
StageBoardBinding controllerStageBoard(C* c, QList<Card> Stage::*cards, std::function<StageHeaderLook(int)> header,
                                       std::function<BoardColumn*(int)> column, StageTap onTap) {
    QPointer<C> controller(c);
    return {
        .owner = c,
        .stages = &c->stages,
        .count = [controller] { return controller ? int(controller->stages.size()) : 0; },
        .stageId = [controller](int i) { return controller->stages.at(i).id.value_or(QString()); },
        .cardIds = [controller, cards](int i) { return stageCardIds(controller->stages.at(i), cards); },
        .header = std::move(header),
        .column = std::move(column),
        .moving = &c->isChangingStage,
        .movingIds = &c->changingStageIds,
        .onReorder = [controller](int stage, int oldIndex,
                                  int gap) { fire(controller->onDragStageItemHandler(stage, oldIndex, gap)); },
        .onMove = [controller](const QString& from, int row,
                               const QString& to) { fire(controller->onDragStageItemToStageHandler(from, row, to)); },
        .onTap = std::move(onTap)};
}

// A chip of the small layout's row of stages: filled with the primary colour when it is the shown
// stage.
struct StageChipLook {
    QString objectName;
    int height = 36;
    std::optional<QColor> idleFill;   // the fill of the other chips; the window's colour without one
    bool mediumWhenSelected = false;  // the shown stage's name a little heavier
};

class StageChip : public QAbstractButton {
public:
    StageChip(const QString& text, bool selected, const StageChipLook& look, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
    StageChipLook m_look;
};

// The small layout's stages: a row of chips, one for each, over the board of the chosen stage's
// cards (nothing when it has none).
struct StageStripBinding {
    QPointer<const QObject> owner;
    const RxBase* stages = nullptr;
    Rx<int>* selected = nullptr;  // the chosen stage
    std::function<int()> count;
    std::function<QString(int)> name;
    std::function<bool(int)> hasCards;
    std::function<BoardColumn*(int)> column;  // the chosen stage's column
    StageChipLook chip;
    QString boardName;       // the board's object name
    bool lineAbove = false;  // a 1-pixel line over the chips
    std::function<void(BoardColumn* column, int stage, int row, QPoint inCard)> onTap;
};

// The small layout's page: a bar of `barHeight` on top, its row to be filled by the screen; the
// strip goes into `column` below it.
struct StagePage {
    QWidget* page;
    QVBoxLayout* column;
    QHBoxLayout* bar;
};
StagePage stagePage(const QString& objectName, const QString& barName, int barHeight, QWidget* parent);

// Adds the chips and the board to `column` of `page`.
void addStageStrip(QWidget* page, QBoxLayout* column, StageStripBinding binding);

// The strip of a controller's `stages` (as controllerStageBoard reads them), the one shown in its
// `selectedStageIndex`.
template <class C, class Stage, class Card>
StageStripBinding controllerStageStrip(C* c, QList<Card> Stage::*cards, std::function<BoardColumn*(int)> column,
                                       StageChipLook chip, StageTap onTap) {
    QPointer<C> controller(c);
    return {.owner = c,
            .stages = &c->stages,
            .selected = &c->selectedStageIndex,
            .count = [controller] { return controller ? int(controller->stages.size()) : 0; },
            .name = [controller](int i) { return controller->stages.at(i).name.value_or(QString()); },
            .hasCards = [controller, cards](int i) { return !(controller->stages.at(i).*cards).isEmpty(); },
            .column = std::move(column),
            .chip = std::move(chip),
            .onTap = std::move(onTap)};
}

// The "Change Stage" sheet: a row for each stage, a radio mark set on the card's own stage, the name
// in `textColor`, a 3-pixel line in `lineColor`. A tap on another stage closes the sheet and calls
// `onChoose` with its id; a tap on the card's own does nothing.
struct StageChoice {
    QString id;
    QString name;
    QColor textColor;
    QColor lineColor;
    bool current = false;
};
struct StageChoiceLook {
    QString objectName;          // of each row…
    QString currentObjectName;   // …and of the card's own stage's (the same when empty)
    bool greyIdleRadio = false;  // the other stages' marks grey, not the primary colour
};
// The rows are read from `stages` as the sheet is built; nothing is shown or sent once `owner` is gone.
void openChangeStageSheet(QPointer<const QObject> owner, std::function<QList<StageChoice>()> stages,
                          StageChoiceLook look, std::function<void(const QString& stageId)> onChoose);

// The width a card takes in its list (the viewport less the spacing), `fallback` outside a list.
int cardWidthIn(const QStyleOptionViewItem& option, int fallback);
// A card's frame, outlined in the primary colour while it is dragged; the painter is left
// antialiased.
void drawCardFrame(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& card,
                   qreal radius);

// A round mark of a person: their initials on a colour of their name.
void drawInitialsAvatar(QPainter* p, const QRect& r, const QString& name, int pixelSize);

}  // namespace kemora
