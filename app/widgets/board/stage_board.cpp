/*
 * Draws the parts of a stage board and keeps them in step with a controller's observable values.
 * Each bind function moves its binding into one shared, constant copy, which every lambda it
 * connects holds on to, and tests the `owner` in it before calling back into the controller.
 * Control runs in a loop: a change of the stages runs a `fill` lambda that rebuilds columns or
 * chips, and the user's taps and drags go back through the binding's callbacks, whose effect comes
 * round as another change. The wide board can skip one rebuild when a single column has already
 * followed its change. The paint code works from fixed pixel offsets that depend on each other, so
 * a change to one usually needs a change to its neighbours.
 */
#include "app/widgets/board/stage_board.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace kemora {

namespace {

constexpr int kPad = 10;

// A row of the "Change Stage" sheet.
class StageChoiceRow : public QAbstractButton {
public:
    StageChoiceRow(const StageChoice& stage, const StageChoiceLook& look)
        : m_stage(stage), m_greyIdle(look.greyIdleRadio) {
        setText(stage.name);
        setObjectName(stage.current && !look.currentObjectName.isEmpty() ? look.currentObjectName : look.objectName);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(46);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {300, 46}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The ring is 18 pixels wide and centred in height: in a row of 46 it starts at y = 14.
        const QRectF radio(kPad, height() / 2.0 - 9, 18, 18);
        p.setPen(QPen(m_stage.current || !m_greyIdle ? ThemeHelper::primaryColor() : QColor(Qt::gray), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(radio);
        if (m_stage.current) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::primaryColor());
            // Taking 4.5 off each side leaves a dot of 9 pixels in the middle of the ring of 18.
            p.drawEllipse(radio.adjusted(4.5, 4.5, -4.5, -4.5));
        }
        QFont f = font();
        f.setWeight(QFont::Medium);
        p.setFont(f);
        p.setPen(m_stage.textColor);
        // The name starts at x = 40, clear of the ring that ends at 28, and stops 6 pixels before
        // the right edge. The height leaves out the 3 pixels of the line, so the name is centred
        // above it.
        p.drawText(QRect(kPad + 30, 0, width() - kPad - 36, height() - 3), Qt::AlignLeft | Qt::AlignVCenter, text());
        p.fillRect(QRect(0, height() - 3, width(), 3), m_stage.lineColor);
    }

private:
    StageChoice m_stage;
    bool m_greyIdle;
};

}  // namespace

// ---- the header ---------------------------------------------------------------------------------

StageHeader::StageHeader(const QString& objectName, StageHeaderLook look, StageHeaderAdd add, QWidget* parent)
    : QWidget(parent), m_look(std::move(look)) {
    setObjectName(objectName);
    setFixedHeight(58);
    // Without an action m_add stays null, which resizeEvent checks before it places the button.
    if (add.onTap) {
        m_add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 12,
                                       .padding = 5,
                                       .onTap = std::move(add.onTap),
                                       .tooltip = add.tooltip},
                                      this);
        m_add->setObjectName(add.objectName);
    }
}

void StageHeader::setLook(StageHeaderLook look) {
    m_look = std::move(look);
    update();
}

void StageHeader::setMoreAction(std::function<void()> onTap, const QString& objectName, const QString& tooltip) {
    // The button is built on the first call. A later call keeps the first action, name and tooltip
    // and just repaints.
    if (!m_more) {
        m_more = new RoundedIconButton(IconKind::more,
                                       {.iconColor = QColor(Qt::gray),
                                        .circleColor = QColor(Qt::transparent),
                                        .iconSize = 16,
                                        .padding = 3,
                                        .onTap = std::move(onTap),
                                        .tooltip = tooltip},
                                       this);
        m_more->setObjectName(objectName);
        // Placed here as well as in resizeEvent, because the header may already have its final
        // size and get no further resize. A child added to a visible parent also stays hidden
        // until show() is called.
        m_more->move(width() - 33, 9);
        m_more->show();
    }
    // paintEvent draws the dots itself while m_more is null, so it has to run again to leave them
    // out.
    update();
}

void StageHeader::resizeEvent(QResizeEvent*) {
    // The right edge of the "+" stays 40 pixels from the header's, left of the dots button at 33.
    // Its x therefore depends on its own width: 22 wide in a header of 300, it stands at 238.
    if (m_add) m_add->move(width() - 40 - m_add->sizeHint().width(), 10);
    if (m_more) m_more->move(width() - 33, 9);
}

void StageHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = (!getThemeStatus());
    p.fillRect(rect(), dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    QFont f = font();
    f.setPixelSize(15);
    f.setWeight(QFont::Medium);
    p.setFont(f);
    p.setPen(m_look.titleColor);
    // The title gives up 70 pixels more than the subtitle to stay clear of the "+" and the dots.
    // In a header of 300 it is 210 wide and ends at x = 220; a longer one is elided.
    const QRect text(kPad, 8, width() - 2 * kPad - 70, 20);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_look.title, Qt::ElideRight, text.width()));
    f.setPixelSize(12);
    f.setWeight(QFont::Normal);
    p.setFont(f);
    p.setPen(m_look.subtitleColor);
    p.drawText(QRect(kPad, 30, width() - 2 * kPad, 18), Qt::AlignLeft | Qt::AlignVCenter, m_look.subtitle);
    // This is the button's place (33 from the right, 9 down) plus its padding of 3, so the dots
    // don't shift when setMoreAction puts a real button there.
    if (!m_more) p.drawPixmap(width() - 30, 12, iconPixmap(IconKind::more, QColor(Qt::gray), 16, devicePixelRatioF()));
    p.fillRect(QRect(0, height() - 3, width(), 3), m_look.lineColor);
}

// ---- the board ----------------------------------------------------------------------------------

BoardColumn* stageColumn(StageHeader* header, const QString& stageId, QList<BoardCard> cards,
                         BoardCardDelegate* delegate, bool framed) {
    auto* model = new BoardItemModel;
    model->setCards(std::move(cards));
    auto* column = new BoardColumn(header, model, delegate, nullptr);
    column->setProperty("stageId", stageId);
    // The selector goes by object name, so the border doesn't spread to the column's child
    // widgets. HexArgb keeps the colour's alpha, which the plain name() would drop.
    if (framed)
        column->setStyleSheet(QStringLiteral("#boardColumn { border: 1px solid %1; border-radius: 8px; }")
                                  .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    return column;
}

void bindStageBoard(BoardView* board, StageBoardBinding binding) {
    // The lambdas below outlive this call, so they share one copy of the binding instead of
    // referring to the parameter.
    auto b = std::make_shared<const StageBoardBinding>(std::move(binding));
    QPointer<BoardView> view(board);
    // Needs both the flag and the ids; a binding that lacks either gets no busy marks.
    const auto markBusy = [b, view] {
        if (b->owner && b->moving && b->movingIds) markColumnsBusy(view, b->moving->value(), b->movingIds->value());
    };
    // Carries word from the `replaced` handler to the `fill` that follows it. The handler has to
    // run first: if `fill` came before it, the flag would stay up and swallow the next full
    // rebuild.
    auto inPlace = std::make_shared<bool>(false);
    QObject::connect(b->stages->notifier(), &RxNotifier::replaced, board, [b, view, inPlace](qsizetype i) {
        // The index must exist both among the columns shown and in the controller's list, as the
        // two can differ in length until the next rebuild.
        if (!b->owner || !view || i >= view->columns().size() || i >= b->count()) return;
        BoardColumn* column = view->columns().at(i);
        // When the model can't follow the new ids the flag stays down, and the next `fill`
        // rebuilds the board.
        if (!column || !column->model()->followIds(b->cardIds(int(i)))) return;
        // The header's text comes from the stage too, the card count in its subtitle for one, so
        // it is refreshed along with the rows.
        for (StageHeader* header : column->findChildren<StageHeader*>()) header->setLook(b->header(int(i)));
        *inPlace = true;
    });
    const auto fill = [b, view, markBusy, inPlace] {
        if (!b->owner || !view) return;
        // Lowered at once, so that one notification is skipped and the next one rebuilds again.
        if (*inPlace) {  // handled by the column itself
            *inPlace = false;
            markBusy();
            return;
        }
        view->clearColumns();
        for (int i = 0; i < b->count(); ++i) view->addColumn(b->column(i));
        // Comes after the columns are added, since the marks are put on the columns themselves and
        // new ones have yet to get theirs.
        markBusy();
    };
    fill();
    b->stages->subscribe(board, fill);
    // The flag and the ids may change in either order. Each change runs the same marking, which
    // reads both values afresh.
    if (b->moving) b->moving->subscribe(board, markBusy);
    if (b->movingIds) b->movingIds->subscribe(board, markBusy);
    QObject::connect(board, &BoardView::cardReordered, board, [b](int column, int oldIndex, int gap) {
        if (b->owner && b->onReorder) b->onReorder(column, oldIndex, gap);
    });
    QObject::connect(board, &BoardView::cardDropped, board, [b](int from, int row, int to) {
        // The list may have become shorter while the card was being dragged. With 3 stages left, a
        // drop on column 3 is ignored. What is passed on are the stages' ids, which still name the
        // right stages if their positions change later.
        if (!b->owner || !b->onMove || from >= b->count() || to >= b->count()) return;
        b->onMove(b->stageId(from), row, b->stageId(to));
    });
    QObject::connect(board, &BoardView::cardTapped, board, [b, view](int column, int row, QPoint inCard) {
        // The column is looked up at the time of the tap, because a rebuild replaces the column
        // widgets.
        if (b->owner && b->onTap && view && column < view->columns().size())
            b->onTap(view->columns().at(column), column, row, inCard);
    });
}

// ---- the small layout ---------------------------------------------------------------------------

StageChip::StageChip(const QString& text, bool selected, const StageChipLook& look, QWidget* parent)
    : QAbstractButton(parent), m_selected(selected), m_look(look) {
    setText(text);
    setObjectName(look.objectName);
    setProperty("selected", selected);
    setCursor(Qt::PointingHandCursor);
}

QSize StageChip::sizeHint() const {
    // Adds 16 pixels on each side, so a text of 60 gives a chip of 92. The text is measured in the
    // widget's own font, and the slack also takes in the slightly wider medium weight that
    // paintEvent may use.
    return {fontMetrics().horizontalAdvance(text()) + 32, m_look.height};
}

void StageChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of half a pixel puts the 1-pixel outline on whole pixels and inside the widget. A
    // chip 36 high gives a shape of 35 with a radius of 17.5, so its ends are half circles.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.setBrush(m_selected ? ThemeHelper::primaryColor() : m_look.idleFill.value_or(palette().window().color()));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QFont f = font();
    f.setWeight(m_selected && m_look.mediumWhenSelected ? QFont::Medium : QFont::Normal);
    p.setFont(f);
    p.setPen(m_selected ? QColor(Qt::white) : inkColor());
    p.drawText(rect(), Qt::AlignCenter, text());
}

StagePage stagePage(const QString& objectName, const QString& barName, int barHeight, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(page);
    bar->setObjectName(barName);
    bar->setFixedHeight(barHeight);
    auto* barRow = new QHBoxLayout(bar);
    // The same side padding as the row of chips in addStageStrip, so the bar's contents and the
    // chips start at the same x.
    barRow->setContentsMargins(kPad, 0, kPad, 0);
    column->addWidget(bar);
    return {page, column, barRow};
}

void addStageStrip(QWidget* page, QBoxLayout* column, StageStripBinding binding) {
    auto b = std::make_shared<const StageStripBinding>(std::move(binding));
    auto* chipsBox = new QWidget(page);
    auto* chipsColumn = new QVBoxLayout(chipsBox);
    chipsColumn->setContentsMargins(0, 0, 0, 0);
    chipsColumn->setSpacing(0);
    if (b->lineAbove) {
        auto* line = new QFrame(chipsBox);
        line->setFixedHeight(1);
        line->setStyleSheet(
            QStringLiteral("background:%1;").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        chipsColumn->addWidget(line);
    }
    auto* chipsScroll = new QScrollArea(chipsBox);
    chipsScroll->setFrameShape(QFrame::NoFrame);
    // Less the row's margins of 6 above and below, 38 pixels are left for the chips, enough for
    // the default height of 36. A taller StageChipLook::height needs a larger value here.
    chipsScroll->setFixedHeight(50);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the inner widget grow with its layout as `fill` adds chips later; otherwise it would
    // keep the size it had while empty.
    chipsScroll->setWidgetResizable(true);
    auto* chips = new QWidget(chipsScroll);
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(kPad, 6, kPad, 6);
    chipRow->setSpacing(10);
    chipsScroll->setWidget(chips);
    chipsColumn->addWidget(chipsScroll);
    column->addWidget(chipsBox);
    auto* board = new BoardView(page);
    if (!b->boardName.isEmpty()) board->setObjectName(b->boardName);
    board->setColumnShare(1.0, 200);
    column->addWidget(board, 1);
    // Runs for a change of the stages and for a change of the selection, and rebuilds both the
    // chips and the one column.
    const auto fill = [b, chips, chipRow, chipsBox, board] {
        if (!b->owner) return;
        // This can be reached from a chip's own click, which sets `selected`, so the old chips are
        // handed over for retirement instead of being deleted on the spot.
        retireLayoutContents(chipRow);
        const int shown = b->selected->value();
        const int count = b->count();
        for (int i = 0; i < count; ++i) {
            auto* chip = new StageChip(b->name(i), i == shown, b->chip, chips);
            QObject::connect(chip, &QAbstractButton::clicked, chip, [b, i] {
                if (b->owner) b->selected->set(i);
            });
            chipRow->addWidget(chip);
        }
        chipRow->addStretch(1);
        chipsBox->setVisible(count > 0);
        board->clearColumns();
        // The selection may point past the end after stages were removed: index 4 of 3 stages
        // leaves the board empty, as does a stage without cards.
        if (shown >= 0 && shown < count && b->hasCards(shown)) board->addColumn(b->column(shown));
    };
    fill();
    b->stages->subscribe(page, fill);
    b->selected->subscribe(page, fill);
    QObject::connect(board, &BoardView::cardTapped, board, [b, board](int, int row, QPoint inCard) {
        // The board holds one column at most, so the column number in the signal says nothing
        // about the stage; the selected index is passed in its place.
        if (b->owner && b->onTap && !board->columns().isEmpty())
            b->onTap(board->columns().first(), b->selected->value(), row, inCard);
    });
}

// ---- the "Change Stage" sheet -------------------------------------------------------------------

void openChangeStageSheet(QPointer<const QObject> owner, std::function<QList<StageChoice>()> stages,
                          StageChoiceLook look, std::function<void(const QString& stageId)> onChoose) {
    customBottomSheetMobile(
        [owner, stages = std::move(stages), look = std::move(look), onChoose = std::move(onChoose)]() {
            QList<QWidget*> out;
            out << new CustomText(QStringLiteral("Change Stage"), {.size = 16, .weight = 600});
            // With the owner gone `stages` is not called, and the sheet holds just its title.
            if (!owner) return out;
            const QList<StageChoice> choices = stages();
            for (const StageChoice& choice : choices) {
                auto* entry = new StageChoiceRow(choice, look);
                // The id and the current mark are copied into the handler, because `choices` is
                // gone by the time a row is tapped.
                QObject::connect(entry, &QAbstractButton::clicked, entry,
                                 [owner, onChoose, id = choice.id, current = choice.current] {
                                     if (current || !owner) return;  // its own stage: nothing to send
                                     // The sheet is closed before onChoose runs. The other way
                                     // round, back() could close something that onChoose had just
                                     // opened.
                                     if (Navigator* nav = Navigator::instance()) nav->back();
                                     onChoose(id);
                                 });
                out << entry;
            }
            return out;
        });
}

// A viewport of 280 with a spacing of 6 gives 268. The cast yields null for a missing widget as
// well as for one that isn't a list view, and both take the fallback.
int cardWidthIn(const QStyleOptionViewItem& option, int fallback) {
    const auto* list = qobject_cast<const QListView*>(option.widget);
    return list ? list->viewport()->width() - 2 * list->spacing() : fallback;
}

// There is no save and restore here: the pen and the brush also stay changed, so a delegate has to
// set its own before it draws on.
void drawCardFrame(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& card,
                   qreal radius) {
    p->setRenderHint(QPainter::Antialiasing);
    const bool dragged = BoardCardDelegate::isDragged(option, index);
    p->setPen(QPen(dragged ? ThemeHelper::primaryColor() : ThemeHelper::getCommenBorderColor(), dragged ? 2 : 1));
    p->setBrush((!getThemeStatus()) ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    p->drawRoundedRect(QRectF(card), radius, radius);
}

void drawInitialsAvatar(QPainter* p, const QRect& r, const QString& name, int pixelSize) {
    p->save();
    p->setPen(Qt::NoPen);
    // The colour is picked by the remainder of the name's hash, so equal names get equal colours:
    // with 10 colours, a hash of 47 picks number 7. The list of colours must not be empty, as the
    // remainder would then divide by zero.
    p->setBrush(AvatharHelper::colors().at(qHash(name) % AvatharHelper::colors().size()));
    p->drawEllipse(r);
    QFont f = p->font();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::DemiBold);
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(r, Qt::AlignCenter, AvatharHelper::initials(name));
    p->restore();
}

}  // namespace kemora
