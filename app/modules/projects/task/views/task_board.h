// The task board: one column per stage (380 wide, a header with the name, "+", the task count and a
// line in the stage's colour) of task cards, dragged by their handle within a column and by the
// card to another column; the small layout's stage chips and one stage's cards with a "Change
// Stage" sheet. All state is TaskController's.
#pragma once

#include "app/widgets/board/board_kit.h"

#include <QWidget>

namespace kemora {
class TaskController;
}

namespace kemora::task {

// A task card: title, edit icon and (on the board) the drag handle; the start and end dates; the
// owner and the assigned staff as avatars. The small card has the "Change Stage" button instead of
// the handle.
class TaskCardDelegate : public BoardCardDelegate {
    Q_OBJECT
public:
    explicit TaskCardDelegate(bool draggable, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect handleRect(const QRect& card, const QModelIndex& index = {}) const override;
    QRect editRect(const QRect& card) const;
    QRect stageButtonRect(const QRect& card) const;  // small card only

private:
    bool m_draggable;
};

BoardView* taskBoard(TaskController* c, QWidget* parent);
// The small layout of the task home: its bar, the stage chips and the selected stage's cards.
QWidget* taskHomeSmall(TaskController* c, QWidget* parent);
void openChangeStageSheet(TaskController* c, int stageIndex, int row);
// Keeps `button` (a floating "+") 20 from the bottom right corner of `page`.
void pinToCorner(QWidget* page, QWidget* button);

}  // namespace kemora::task
