#include "app/modules/projects/task/views/task_board.h"

#include "app/helpers/avathar_helper.h"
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
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace kemora::task {

namespace {

constexpr int kPad = 10;
constexpr int kColumnWidth = 380;

QColor inkColor() { return (!getThemeStatus()) ? QColor(Qt::white) : QColor::fromRgba(0xFF071524u); }

QString day(const std::optional<QDateTime>& when) {
    return when && when->isValid() ? when->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// What a card draws of its task.
QVariantMap taskCard(const TaskModel& t) {
    QVariantMap m;
    m.insert(QStringLiteral("title"), t.title.value_or(QString()));
    m.insert(QStringLiteral("start"), day(t.createdAt));
    m.insert(QStringLiteral("end"), day(t.deadline));
    m.insert(QStringLiteral("owner"), t.addedBy ? t.addedBy->name.value_or(QString()) : QString());
    QStringList staff;
    for (const UserModel& u : t.assignedStaffs) staff << u.name.value_or(QString());
    m.insert(QStringLiteral("staff"), staff);
    return m;
}

void drawAvatar(QPainter* p, const QRect& r, const QString& name) {
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(AvatharHelper::colors().at(qHash(name) % AvatharHelper::colors().size()));
    p->drawEllipse(r);
    QFont f = p->font();
    f.setPixelSize(10);
    f.setWeight(QFont::DemiBold);
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(r, Qt::AlignCenter, AvatharHelper::initials(name));
    p->restore();
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) retireWidget(item->widget());
        delete item;
    }
}

// The header of a stage column: the name, "+" (a new task here) and a dots mark; the task count; a
// 3-pixel line in the stage's colour.
class StageHeader : public QWidget {
public:
    StageHeader(const TaskStageModel& stage, std::function<void()> onAdd, QWidget* parent) : QWidget(parent), m_stage(stage) {
        setObjectName(QStringLiteral("taskStageHeader"));
        setFixedHeight(58);
        m_add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(), .iconSize = 12, .padding = 5,
                                                      .onTap = std::move(onAdd), .tooltip = QStringLiteral("Add Task")},
                                      this);
        m_add->setObjectName(QStringLiteral("addTaskToStage"));
    }
    void setStage(const TaskStageModel& stage) {
        m_stage = stage;
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_add->move(width() - 40 - m_add->sizeHint().width(), 10); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = (!getThemeStatus());
        p.fillRect(rect(), dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
        QFont f = font();
        f.setPixelSize(15);
        f.setWeight(QFont::Medium);
        p.setFont(f);
        p.setPen(inkColor());
        const QRect text(kPad, 8, width() - 2 * kPad - 70, 20);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_stage.name.value_or(QString()), Qt::ElideRight, text.width()));
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        p.setFont(f);
        QColor sub = inkColor();
        sub.setAlphaF(0.55);
        p.setPen(sub);
        p.drawText(QRect(kPad, 30, width() - 2 * kPad, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 Tasks").arg(m_stage.taskLines.size()));
        p.drawPixmap(width() - 30, 12, iconPixmap(IconKind::more, QColor(Qt::gray), 16, devicePixelRatioF()));
        p.fillRect(QRect(0, height() - 3, width(), 3), TaskController::getStringToColor(m_stage.color.value_or(QString())));
    }

private:
    TaskStageModel m_stage;
    RoundedIconButton* m_add;
};

BoardColumn* stageColumn(TaskController* c, int index, bool draggable) {
    const TaskStageModel stage = c->stages.at(index);
    QPointer<TaskController> controller(c);
    auto* header = new StageHeader(stage, [controller, stage] {
        if (controller) controller->openEditor(false, std::nullopt, stage);
    }, nullptr);
    auto* model = new BoardItemModel;
    QList<BoardCard> cards;
    cards.reserve(stage.taskLines.size());
    for (const TaskModel& t : stage.taskLines) cards << BoardCard{t.id.value_or(QString()), taskCard(t)};
    model->setCards(std::move(cards));
    auto* column = new BoardColumn(header, model, new TaskCardDelegate(draggable), nullptr);
    column->setProperty("stageId", stage.id.value_or(QString()));
    column->setStyleSheet(QStringLiteral("#boardColumn { border: 1px solid %1; border-radius: 8px; }")
                              .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    return column;
}

// A tap on a card: its edit icon opens the editor in the card's stage, its stage button (small
// card) the "Change Stage" sheet, elsewhere the task's detail.
void tapTask(TaskController* c, BoardColumn* column, int stageIndex, int row, QPoint inCard, bool small) {
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    const TaskStageModel stage = c->stages.at(stageIndex);
    if (row < 0 || row >= stage.taskLines.size()) return;
    auto* delegate = static_cast<TaskCardDelegate*>(column->delegate());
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

// A pill of the small layout's stage strip.
class StageChip : public QAbstractButton {
public:
    StageChip(const QString& text, bool selected, QWidget* parent) : QAbstractButton(parent), m_selected(selected) {
        setText(text);
        setObjectName(QStringLiteral("taskStageChip"));
        setCursor(Qt::PointingHandCursor);
        setProperty("selected", selected);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 32, 34}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
        p.setBrush(m_selected ? ThemeHelper::primaryColor() : palette().window().color());
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setPen(m_selected ? QColor(Qt::white) : inkColor());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_selected;
};

// A row of the "Change Stage" sheet: a radio mark (on for the task's stage), the name, a 3-pixel
// line in the stage's colour.
class StageChoiceRow : public QAbstractButton {
public:
    StageChoiceRow(const TaskStageModel& stage, bool current) : m_stage(stage), m_current(current) {
        setObjectName(QStringLiteral("changeStageChoice"));
        setText(stage.name.value_or(QString()));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(46);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::primaryColor(), 2));
        p.setBrush(Qt::NoBrush);
        const QRect mark(kPad, height() / 2 - 9, 18, 18);
        p.drawEllipse(mark);
        if (m_current) {
            p.setBrush(ThemeHelper::primaryColor());
            p.setPen(Qt::NoPen);
            p.drawEllipse(mark.adjusted(4, 4, -4, -4));
        }
        p.setPen(inkColor());
        p.drawText(QRect(mark.right() + 12, 0, width() - mark.right() - 20, height() - 3), Qt::AlignLeft | Qt::AlignVCenter, text());
        p.fillRect(QRect(0, height() - 3, width(), 3), TaskController::getStringToColor(m_stage.color.value_or(QString())));
    }

private:
    TaskStageModel m_stage;
    bool m_current;
};

}  // namespace

TaskCardDelegate::TaskCardDelegate(bool draggable, QObject* parent) : BoardCardDelegate(parent), m_draggable(draggable) {}

QRect TaskCardDelegate::handleRect(const QRect& card, const QModelIndex&) const {
    if (!m_draggable) return {};
    return {card.right() - 28, card.top() + 36, 22, 24};
}

QRect TaskCardDelegate::editRect(const QRect& card) const {
    return {card.right() - (m_draggable ? 28 : 30), card.top() + 8, 22, 22};
}

QRect TaskCardDelegate::stageButtonRect(const QRect& card) const {
    if (m_draggable) return {};
    return {card.right() - 60, card.top() + 6, 24, 24};
}

QSize TaskCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const auto* list = qobject_cast<const QListView*>(option.widget);
    const int width = list ? list->viewport()->width() - 2 * list->spacing() : 300;
    return {std::max(160, width), m_draggable ? 130 : 150};
}

void TaskCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap m = index.data(BoardItemModel::CardRole).toMap();
    const QRect card = option.rect.adjusted(1, 1, -1, -1);
    const bool dark = (!getThemeStatus());
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const bool dragged = isDragged(option, index);
    p->setPen(QPen(dragged ? ThemeHelper::primaryColor() : ThemeHelper::getCommenBorderColor(), dragged ? 2 : 1));
    p->setBrush(dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    p->drawRoundedRect(QRectF(card), 3, 3);
    const QColor ink = inkColor();
    QColor soft = ink;
    soft.setAlphaF(0.6);
    QFont f = option.font;
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    p->setFont(f);
    p->setPen(ink);
    const int iconsLeft = m_draggable ? card.right() - 32 : card.right() - 64;
    const QRect titleRect(card.left() + kPad, card.top() + 8, iconsLeft - card.left() - kPad - 4, 22);
    p->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(m.value(QStringLiteral("title")).toString(), Qt::ElideRight, titleRect.width()));
    p->drawPixmap(editRect(card).adjusted(2, 2, -2, -2), iconPixmap(IconKind::edit, ThemeHelper::primaryColor(), 18, dpr));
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
    p->setPen(soft);
    const int half = (iconsLeft - card.left() - kPad) / 2;
    p->drawText(QRect(card.left() + kPad, y, half, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Start Date : ") + m.value(QStringLiteral("start")).toString());
    p->drawText(QRect(card.left() + kPad + half, y, half, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("End Date : ") + m.value(QStringLiteral("end")).toString());
    y += 26;
    const int colW = (card.width() - 2 * kPad - 30) / 2;
    p->drawText(QRect(card.left() + kPad, y, colW, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Owner Name"));
    p->drawText(QRect(card.left() + kPad + colW, y, colW, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Assign By"));
    y += 20;
    const QString owner = m.value(QStringLiteral("owner")).toString();
    if (!owner.isEmpty()) {
        drawAvatar(p, QRect(card.left() + kPad, y, 26, 26), owner);
        f.setPixelSize(12);
        p->setFont(f);
        p->setPen(ink);
        p->drawText(QRect(card.left() + kPad + 32, y, colW - 36, 26), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(owner, Qt::ElideRight, colW - 36));
    }
    int x = card.left() + kPad + colW;
    for (const QString& name : m.value(QStringLiteral("staff")).toStringList()) {
        if (x + 26 > card.right() - 4) break;
        drawAvatar(p, QRect(x, y, 26, 26), name);
        x += 22;
    }
    p->restore();
}

BoardView* taskBoard(TaskController* c, QWidget* parent) {
    auto* board = new BoardView(parent);
    board->setObjectName(QStringLiteral("TaskKanbanBoardView"));
    board->setColumnShare(0.0, kColumnWidth);
    QPointer<TaskController> controller(c);
    QPointer<BoardView> view(board);
    const auto markBusy = [controller, view] {
        if (controller) markColumnsBusy(view, controller->isChangingStage.value(), controller->changingStageIds.value());
    };
    // A card taken out of one stage or moved within it changes that column in place: the rest of
    // the board stays as it is until the reload brings the new stage list.
    auto inPlace = std::make_shared<bool>(false);
    QObject::connect(c->stages.notifier(), &RxNotifier::replaced, board, [controller, view, inPlace](qsizetype i) {
        if (!controller || !view || i >= view->columns().size() || i >= controller->stages.size()) return;
        BoardColumn* column = view->columns().at(i);
        if (!column) return;
        const TaskStageModel& stage = controller->stages.at(i);
        QStringList now;
        for (const TaskModel& t : stage.taskLines) now << t.id.value_or(QString());
        if (!column->model()->followIds(now)) return;
        for (QWidget* w : column->findChildren<QWidget*>(QStringLiteral("taskStageHeader")))
            if (auto* header = dynamic_cast<StageHeader*>(w)) header->setStage(stage);
        *inPlace = true;
    });
    const auto fill = [controller, view, markBusy, inPlace] {
        if (!controller || !view) return;
        if (*inPlace) {
            *inPlace = false;
            markBusy();
            return;
        }
        view->clearColumns();
        for (int i = 0; i < controller->stages.size(); ++i) view->addColumn(stageColumn(controller, i, true));
        markBusy();
    };
    fill();
    c->stages.subscribe(board, fill);
    c->isChangingStage.subscribe(board, markBusy);
    c->changingStageIds.subscribe(board, markBusy);
    QObject::connect(board, &BoardView::cardReordered, board, [controller](int column, int oldIndex, int gap) {
        if (controller) fire(controller->onDragStageItemHandler(column, oldIndex, gap));
    });
    QObject::connect(board, &BoardView::cardDropped, board, [controller](int from, int row, int to) {
        if (!controller || from >= controller->stages.size() || to >= controller->stages.size()) return;
        fire(controller->onDragStageItemToStageHandler(controller->stages.at(from).id.value_or(QString()), row,
                                                       controller->stages.at(to).id.value_or(QString())));
    });
    QObject::connect(board, &BoardView::cardTapped, board, [controller, view](int column, int row, QPoint inCard) {
        if (controller && view && column < view->columns().size()) tapTask(controller, view->columns().at(column), column, row, inCard, false);
    });
    return board;
}

QWidget* taskHomeSmall(TaskController* c, QWidget* parent) {
    QPointer<TaskController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TaskHomeSmall"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("taskHomeBar"));
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(kPad, 0, kPad, 0);
    auto* back = new IconButtonV2({.bgColor = Qt::transparent, .onTap = [] {
                                       if (Navigator* nav = Navigator::instance()) nav->goBack();
                                   },
                                   .icon = IconKind::chevronLeft});
    back->setObjectName(QStringLiteral("back"));
    barRow->addWidget(back);
    barRow->addWidget(new CustomText(QStringLiteral("Task"), {.size = 17, .weight = 600}, bar));
    barRow->addStretch(1);
    auto* refresh = new RefreshButtonMobile([controller] {
        if (controller) fire(controller->getStageData());
    }, bar);
    refresh->setObjectName(QStringLiteral("refreshStages"));
    barRow->addWidget(refresh);
    auto* stagesButton = new IconButtonV2({.bgColor = Qt::transparent, .onTap = [controller] {
                                               if (controller) controller->addStageHandler();
                                           },
                                           .title = QStringLiteral("Stages"), .icon = IconKind::settings, .gap = 6, .showBorder = true},
                                          bar);
    stagesButton->setObjectName(QStringLiteral("manageStages"));
    barRow->addWidget(stagesButton);
    column->addWidget(bar);
    auto* chipsBox = new QWidget(page);
    auto* chipsColumn = new QVBoxLayout(chipsBox);
    chipsColumn->setContentsMargins(0, 0, 0, 0);
    chipsColumn->setSpacing(0);
    auto* line = new QFrame(chipsBox);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    chipsColumn->addWidget(line);
    auto* chipsScroll = new QScrollArea(chipsBox);
    chipsScroll->setFrameShape(QFrame::NoFrame);
    chipsScroll->setFixedHeight(50);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll->setWidgetResizable(true);
    auto* chips = new QWidget(chipsScroll);
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(kPad, 6, kPad, 6);
    chipRow->setSpacing(10);
    chipsScroll->setWidget(chips);
    chipsColumn->addWidget(chipsScroll);
    column->addWidget(chipsBox);
    auto* board = new BoardView(page);
    board->setObjectName(QStringLiteral("taskStageCards"));
    board->setColumnShare(1.0, 200);
    column->addWidget(board, 1);
    // The floating "+": a new task in the first stage.
    auto* add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(), .iconSize = 22, .padding = 14,
                                                      .onTap = [controller] {
                                                          if (controller) controller->openEditor(false, std::nullopt, std::nullopt);
                                                      },
                                                      .tooltip = QStringLiteral("Add Task")},
                                      page);
    add->setObjectName(QStringLiteral("addTaskFloating"));
    add->raise();
    class Corner : public QObject {
    public:
        Corner(QWidget* page, QWidget* button) : QObject(page), m_page(page), m_button(button) { page->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                const QSize s = m_button->sizeHint();
                m_button->setGeometry(m_page->width() - s.width() - 20, m_page->height() - s.height() - 20, s.width(), s.height());
                m_button->raise();
            }
            return false;
        }
        QWidget* m_page;
        QWidget* m_button;
    };
    new Corner(page, add);
    const auto fill = [controller, chips, chipRow, chipsBox, board] {
        if (!controller) return;
        clearLayout(chipRow);
        const int shown = controller->selectedStageIndex.value();
        for (int i = 0; i < controller->stages.size(); ++i) {
            auto* chip = new StageChip(controller->stages.at(i).name.value_or(QString()), i == shown, chips);
            QObject::connect(chip, &QAbstractButton::clicked, chip, [controller, i] {
                if (controller) controller->selectedStageIndex.set(i);
            });
            chipRow->addWidget(chip);
        }
        chipRow->addStretch(1);
        chipsBox->setVisible(!controller->stages.isEmpty());
        board->clearColumns();
        if (shown >= 0 && shown < controller->stages.size() && !controller->stages.at(shown).taskLines.isEmpty()) {
            BoardColumn* col = stageColumn(controller, shown, false);
            col->setStyleSheet(QString());
            board->addColumn(col);
        }
    };
    fill();
    c->stages.subscribe(page, fill);
    c->selectedStageIndex.subscribe(page, fill);
    QObject::connect(board, &BoardView::cardTapped, board, [controller, board](int, int row, QPoint inCard) {
        if (controller && !board->columns().isEmpty())
            tapTask(controller, board->columns().first(), controller->selectedStageIndex.value(), row, inCard, true);
    });
    return page;
}

void openChangeStageSheet(TaskController* c, int stageIndex, int row) {
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    const TaskStageModel from = c->stages.at(stageIndex);
    if (row < 0 || row >= from.taskLines.size()) return;
    QPointer<TaskController> controller(c);
    customBottomSheetMobile([controller, from, row]() {
        QList<QWidget*> out;
        out << new CustomText(QStringLiteral("Change Stage"), {.size = 16, .weight = 600});
        if (!controller) return out;
        const TaskModel task = from.taskLines.at(row);
        const QString own = task.parentStage ? task.parentStage->id.value_or(QString()) : from.id.value_or(QString());
        for (const TaskStageModel& stage : controller->stages.value()) {
            const bool current = stage.id.value_or(QString()) == own;
            auto* entry = new StageChoiceRow(stage, current);
            QObject::connect(entry, &QAbstractButton::clicked, entry, [controller, from, row, stage, current] {
                if (current || !controller) return;
                if (Navigator* nav = Navigator::instance()) nav->back();
                fire(controller->onDragStageItemToStageHandler(from.id.value_or(QString()), row, stage.id.value_or(QString())));
            });
            out << entry;
        }
        return out;
    });
}

}  // namespace kemora::task
