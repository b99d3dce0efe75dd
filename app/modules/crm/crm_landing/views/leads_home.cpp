/*
 * Shows the leads of the selected pipeline, as a board of stage columns or as a table beside the
 * pipeline list on a large window, and as a strip of stages on a small one. The widgets hold no
 * leads of their own: they read CrmLandingController, redraw through subscriptions to its values,
 * and send taps back to it. Stage columns and cards are built by the same functions in both
 * layouts, with a flag for dragging. Painting a card and finding what was tapped on it use the
 * same rectangle functions, so the two must be changed together.
 */
#include "app/modules/crm/crm_landing/views/leads_home.h"

#include "app/widgets/board/stage_board.h"
#include "app/widgets/form_pieces.h"

#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <memory>

namespace kemora::crm_landing {

namespace {

// The side margin of the lead cards, pipeline rows and headers. On a card it also places the round
// buttons, so a change moves both their drawing and their tap areas.
constexpr int kPad = 10;

// A button whose look follows the state (its title or glyph changes with it).
class ChangingButton : public IconButtonV2 {
public:
    using IconButtonV2::IconButtonV2;
    using IconButtonV2::setOptions;
};

QColor inkColor() {
    // A false theme status means dark here and in the rest of the file, hence the negation: white
    // ink on dark, near black on light.
    return (!getThemeStatus()) ? QColor(Qt::white) : QColor::fromRgba(0xFF071524u);
}

// The stored key goes through CreatePipelineController::shownIcon first, with a missing key passed
// as empty text. Whatever comes back other than "coins" or "chartLine" is drawn as a folder.
IconKind pipelineIcon(const std::optional<QString>& key) {
    const QString shown = CreatePipelineController::shownIcon(key.value_or(QString()));
    if (shown == QLatin1String("coins")) return IconKind::cash;
    if (shown == QLatin1String("chartLine")) return IconKind::chart;
    return IconKind::folder;
}

// Trimming removes the joining space when one half is missing: first name "Ann" with no last name
// gives "Ann", not "Ann ". No contact gives an empty string.
QString contactName(const StageItemModel& lead) {
    if (!lead.contact) return {};
    return QString(lead.contact->firstName.value_or(QString()) + QLatin1Char(' ') +
                   lead.contact->lastName.value_or(QString()))
        .trimmed();
}

// The card's round buttons reach the lead's contact: a call, a mail and a WhatsApp chat; an empty
// link (no contact, or no phone or e-mail) leaves that button off.
QStringList reachLinks(const StageItemModel& lead) {
    // The result has three entries in a fixed order: call, mail, chat. tapLead and the card's
    // painter pick links by that position, so it has to match the glyph order and the index given
    // to reachRect. A contact with a phone but no e-mail gives a link, an empty string and a link.
    const QString phone = lead.contact ? lead.contact->phone.value_or(QString()) : QString();
    const QString mail = lead.contact ? lead.contact->email.value_or(QString()) : QString();
    return {phone.isEmpty() ? QString() : QStringLiteral("tel:") + phone,
            mail.isEmpty() ? QString() : QStringLiteral("mailto:") + mail,
            phone.isEmpty() ? QString() : whatsapp::clickToChatLink(phone, QString())};
}

// What a card draws of its lead.
QVariantMap leadCard(const StageItemModel& lead) {
    // The card is handed to the delegate as a map under CardRole, so the keys written here must be
    // the ones that sizeHint and paint read.
    QVariantMap m;
    m.insert(QStringLiteral("name"), lead.name.value_or(QString()));
    // An invalid variant means no contact, which is different from a contact whose name is empty.
    // The second still takes up a contact line, and both the card's height and the position of its
    // buttons depend on that difference.
    m.insert(QStringLiteral("contact"), lead.contact ? QVariant(contactName(lead)) : QVariant());
    m.insert(QStringLiteral("staff"), lead.staff ? lead.staff->name.value_or(QString()) : QString());
    // A missing creation time is stored as an invalid date, which the painter replaces with the
    // present moment.
    m.insert(QStringLiteral("createdAt"), lead.createdAt.value_or(QDateTime()));
    const QStringList links = reachLinks(lead);
    m.insert(QStringLiteral("reach"), links);
    return m;
}

// A round button of the primary colour with a glyph, as a child widget.
RoundedIconButton* roundButton(IconKind icon, const QString& name, std::function<void()> onTap, QWidget* parent,
                               int size = 14) {
    auto* b = new RoundedIconButton(
        icon, {.circleColor = ThemeHelper::primaryColor(), .iconSize = size, .padding = 5, .onTap = std::move(onTap)},
        parent);
    b->setObjectName(name);
    return b;
}

void clearLayout(QLayout* layout) {
    retireLayoutRows(layout);
}

// Works out the header from the stage as it is now, so it serves both when a column is made and
// when the board asks for a fresh look. Three leads and a singular name of "Deal" read "3 Deal";
// the name is not put in the plural.
StageHeaderLook headerLook(const StageModel& stage, const QString& singular) {
    const bool dark = (!getThemeStatus());
    QColor sub = dark ? QColor(Qt::white) : QColor::fromRgba(0xFF142438u);
    sub.setAlphaF(0.5);
    return {.title = stage.name.value_or(QString()),
            .titleColor = CrmLandingController::getTypeColor(stage, dark),
            .subtitle = QStringLiteral("%1 %2").arg(stage.stageItemLines.size()).arg(singular),
            .subtitleColor = sub,
            .lineColor = CrmLandingController::getStringToColor(stage.color.value_or(QString()))};
}

// A stage column: its header (with "+", a new lead here, when the lead dialog exists) over the cards.
BoardColumn* stageWidget(CrmLandingController* c, int index, bool draggable) {
    // The column works on a copy of the stage, and the "+" callback keeps that copy as the stage
    // for the new lead. The index must be within the stages.
    const StageModel stage = c->stages.at(index);
    QPointer<CrmLandingController> controller(c);
    StageHeaderAdd add{.objectName = QStringLiteral("addLead")};
    // Without a lead dialog the add action stays unset. The same condition decides below whether
    // the cards get an edit icon, so neither offers a dialog that cannot be opened.
    if (c->openLeadDialog)
        add.onTap = [controller, stage] {
            // No lead is passed, which is how a new one is asked for; tapLead passes the existing
            // lead through the same call.
            if (controller) controller->openLead(std::nullopt, stage);
        };
    auto* header =
        new StageHeader(QStringLiteral("stageHeader"),
                        headerLook(stage, c->selectedPipeline().singularName.value_or(QString())), std::move(add));
    // The dots open the pipeline's stage editor, where this stage is renamed, recoloured or moved.
    header->setMoreAction(
        [controller] {
            if (controller) controller->openStageEditor();
        },
        QStringLiteral("stageMore"), QStringLiteral("Manage Stages"));
    QList<BoardCard> cards;
    cards.reserve(stage.stageItemLines.size());
    // The cards keep the order of stageItemLines. tapLead turns a card's row straight into an
    // index in that list, so sorting or skipping leads here would open the wrong one.
    for (const StageItemModel& lead : stage.stageItemLines)
        cards << BoardCard{lead.id.value_or(QString()), leadCard(lead)};
    return stageColumn(header, stage.id.value_or(QString()), std::move(cards),
                       new StageItemDelegate(draggable, bool(c->openLeadDialog)), draggable);
}

// Opens a lead: the edit icon opens its dialog, elsewhere its detail page.
void tapLead(CrmLandingController* c, BoardColumn* column, int stageIndex, int row, QPoint inCard, bool small) {
    // The indexes come from the view and the stages may have changed since it was filled, so both
    // are checked against the current data. A tap that no longer matches a lead is ignored.
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    const StageModel stage = c->stages.at(stageIndex);
    if (row < 0 || row >= stage.stageItemLines.size()) return;
    const StageItemModel lead = stage.stageItemLines.at(row);
    // The cast is unchecked and relies on the column having been made by stageWidget, which gives
    // it a StageItemDelegate.
    auto* delegate = static_cast<StageItemDelegate*>(column->delegate());
    // The card is placed at the origin because inCard is measured from the card's own corner. A
    // card 240 wide and 86 high becomes (0, 0, 240, 86), and the delegate's rectangles then come
    // out in the same coordinates.
    const QRect card(QPoint(0, 0), column->list()->visualRect(column->model()->index(row)).size());
    for (int i = 0; i < 3; ++i) {
        // The round buttons are tested first. A tap on one without a link still ends here, so a
        // faded button does nothing instead of opening the detail page.
        if (!delegate->reachRect(card, lead.contact.has_value(), i).contains(inCard)) continue;
        const QString link = reachLinks(lead).at(i);
        if (!link.isEmpty()) fire(openUrl(link));
        return;
    }
    // Only the small layout asks for this test, as its cards carry the stage button in place of
    // the drag handle.
    if (small && delegate->stageButtonRect(card).contains(inCard)) {
        openChangeStageSheet(c, stageIndex, row);
        return;
    }
    // Needs the dialog as well as the icon, in step with the editable flag given to the delegate.
    if (c->openLeadDialog && delegate->editRect(card).contains(inCard)) {
        c->openLead(lead, stage);
        return;
    }
    // A tap that hit none of the icons opens the detail page, with the lead's id as the one
    // argument.
    if (Navigator* nav = Navigator::instance()) {
        auto t = nav->pushNamed(QStringLiteral("/lead-detail"), QVariantList{lead.id.value_or(QString())});
        Q_UNUSED(t);
    }
}

// The board: one column per stage, rebuilt with the stages; the two columns of a move in progress busy.
BoardView* stageBoard(CrmLandingController* c, QWidget* parent) {
    auto* board = new BoardView(parent);
    QPointer<CrmLandingController> controller(c);
    // The binding gets the stages' lead list as a member pointer and three callbacks: the look of
    // a header, a whole column, and a tap on a card. Separate callbacks for header and column let
    // a header be refreshed without making its column again.
    bindStageBoard(board, controllerStageBoard(
                              c, &StageModel::stageItemLines,
                              [controller](int i) {
                                  return headerLook(controller->stages.at(i),
                                                    controller->selectedPipeline().singularName.value_or(QString()));
                              },
                              [controller](int i) { return stageWidget(controller, i, true); },
                              [controller](BoardColumn* column, int stage, int row, QPoint inCard) {
                                  tapLead(controller, column, stage, row, inCard, false);
                              }));
    return board;
}

// A row of the pipeline list: the icon in a round badge and the name; the selected one highlighted,
// with a "more" button that edits it.
class PipelineRow : public QAbstractButton {
public:
    PipelineRow(const PipeLineModel& p, bool selected, std::function<void()> onEdit, QWidget* parent)
        : QAbstractButton(parent), m_p(p), m_selected(selected) {
        setObjectName(QStringLiteral("pipelineRow"));
        setText(p.name.value_or(QString()));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(52);
        // The edit button exists only on the selected row, so m_edit stays null on the others and
        // onEdit goes unused there. Selection is fixed for the life of a row; the list makes new
        // rows when it changes.
        if (selected) {
            m_edit = new RoundedIconButton(IconKind::more,
                                           {.iconColor = QColor(Qt::gray),
                                            .circleColor = QColor(Qt::transparent),
                                            .iconSize = 18,
                                            .padding = 3,
                                            .onTap = std::move(onEdit),
                                            .tooltip = QStringLiteral("Edit")},
                                           this);
            m_edit->setObjectName(QStringLiteral("editPipeline"));
        }
    }

protected:
    // The edit button is in no layout, so it is placed by hand on each resize: 6 px from the right
    // edge and centred in the height.
    void resizeEvent(QResizeEvent*) override {
        if (m_edit)
            m_edit->move(width() - m_edit->sizeHint().width() - 6, (height() - m_edit->sizeHint().height()) / 2);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_selected)
            p.fillRect(rect(),
                       (!getThemeStatus()) ? QColor(255, 255, 255, 26) : ThemeHelper::getSelectedTitleBgColor());
        p.setPen(ThemeHelper::getCommenBorderColor());
        p.drawLine(0, height() - 1, width(), height() - 1);
        // The badge is a 32 px circle, centred in the row's height of 52, so it starts 10 px down.
        const QRect badge(kPad, (height() - 32) / 2, 32, 32);
        p.setPen(Qt::NoPen);
        p.setBrush(m_selected ? ThemeHelper::getSelectedIconBgColor() : ThemeHelper::getUnSelectedIconBgColor());
        p.drawEllipse(badge);
        const QColor iconColor =
            m_selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
        // Taking 6 px off each side of the 32 px badge leaves 20 px, the size the icon is made in.
        // The device pixel ratio keeps it sharp on dense screens.
        p.drawPixmap(badge.adjusted(6, 6, -6, -6),
                     iconPixmap(pipelineIcon(m_p.icon), iconColor, 20, devicePixelRatioF()));
        QFont f = font();
        f.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(m_selected ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor());
        // Keeps the name clear of the edit button. In a row 300 wide the badge ends at 41, so the
        // text starts at 51 and is 209 wide, which leaves 40 px free on the right. The same room
        // is kept in rows without the button, so names line up.
        const QRect text(badge.right() + 10, 0, width() - badge.right() - 50, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(this->text(), Qt::ElideRight, text.width()));
    }

private:
    PipeLineModel m_p;
    bool m_selected;
    RoundedIconButton* m_edit = nullptr;
};

QWidget* pipelineList(CrmLandingController* c, QWidget* parent) {
    QPointer<CrmLandingController> controller(c);
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("pipelineList"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(kPad, 8, kPad, 8);
    head->addWidget(new CustomText(QStringLiteral("Pipelines"), {.size = 15, .weight = 600}, pane), 1);
    head->addWidget(roundButton(
        IconKind::add, QStringLiteral("addPipeline"),
        [controller] {
            if (controller) controller->addPipeLinePageHander(false);
        },
        pane));
    column->addLayout(head);
    column->addWidget(dividerLine());
    const ScrollingColumn area = scrollingColumnToFill({.parent = pane, .bodyUnderScroll = true});
    auto* scroll = area.scroll;
    auto* list = area.body;
    auto* rows = area.column;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The rows have a layout of their own inside the scrolled column. Clearing it on a refill
    // leaves the stretch below in place, which keeps the rows at the top.
    auto* entries = new QVBoxLayout;
    entries->setSpacing(0);
    rows->addLayout(entries);
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    // Makes the whole list anew, so the highlight, the edit button and the captured indexes fit
    // the current pipelines. Clearing comes before the controller check, so a list whose
    // controller is gone ends up empty.
    const auto fill = [controller, entries, list] {
        clearLayout(entries);
        if (!controller) return;
        for (int i = 0; i < controller->pipelines.size(); ++i) {
            const bool selected = i == controller->selectedPipelineIndex.value();
            auto* row = new PipelineRow(
                controller->pipelines.at(i), selected,
                [controller] {
                    if (controller) controller->addPipeLinePageHander(true);
                },
                list);
            QObject::connect(row, &QAbstractButton::clicked, row, [controller, i] {
                // Clicking the row that is already selected does nothing, which avoids selecting
                // the same pipeline again. The index is compared at the time of the click.
                if (controller && i != controller->selectedPipelineIndex.value()) controller->selectPipeline(i);
            });
            entries->addWidget(row);
        }
    };
    fill();
    // Both values matter: the first changes which rows there are, the second which of them is
    // highlighted.
    c->pipelines.subscribe(list, fill);
    c->selectedPipelineIndex.subscribe(list, fill);
    return pane;
}

}  // namespace

// ---- the lead card ---------------------------------------------------------------------------

StageItemDelegate::StageItemDelegate(bool draggable, bool editable, QObject* parent)
    : BoardCardDelegate(parent), m_draggable(draggable), m_editable(editable) {}

// An empty rectangle means the card has no handle, as in the small layout. With the right edge at
// 239 the handle covers 213 to 232.
QRect StageItemDelegate::handleRect(const QRect& card, const QModelIndex&) const {
    if (!m_draggable) return {};
    return {card.right() - 26, card.top() + 8, 20, 22};
}

// Moves aside for the drag handle. With the right edge at 239 the icon starts at 189 on a
// draggable card, clear of the handle at 213, and at 209 on one without a handle. An empty
// rectangle contains no point, so a card that cannot be edited gives no hit.
QRect StageItemDelegate::editRect(const QRect& card) const {
    if (!m_editable) return {};
    return {card.right() - (m_draggable ? 50 : 30), card.top() + 9, 20, 20};
}

// The counterpart of the handle: a card has one or the other. It sits left of the edit icon when
// there is one, so with the right edge at 239 it starts at 183 beside the icon at 209, or at 209
// by itself.
QRect StageItemDelegate::stageButtonRect(const QRect& card) const {
    if (m_draggable) return {};
    return {card.right() - (m_editable ? 56 : 30), card.top() + 9, 20, 20};
}

// Repeats the painter's vertical steps: 34 for the title line, 26 more for a contact, 12 for the
// divider. The buttons thus start 72 px below the card's top with a contact and 46 without.
// Across, i = 0, 1, 2 gives 10, 40 and 70 px from the left edge.
QRect StageItemDelegate::reachRect(const QRect& card, bool hasContact, int i) const {
    const int y = card.top() + 34 + (hasContact ? 26 : 0) + 12;
    return {card.left() + kPad + i * 30, y, 24, 24};
}

QSize StageItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap m = index.data(BoardItemModel::CardRole).toMap();
    const int width = cardWidthIn(option, 200);
    // The two heights differ by 26, the height of the contact line in paint and reachRect. The
    // buttons end at 96 of 112 with a contact and at 70 of 86 without. The width does not drop
    // below 120.
    return {std::max(120, width), m.value(QStringLiteral("contact")).isValid() ? 112 : 86};
}

void StageItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap m = index.data(BoardItemModel::CardRole).toMap();
    const QRect card = option.rect.adjusted(1, 1, -1, -1);
    const bool dark = (!getThemeStatus());
    // The style option may come without a widget; the icons are then made at a ratio of 1.
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    // Paired with the restore at the end, so the pens, brushes and fonts set here do not leak into
    // the next card.
    p->save();
    drawCardFrame(p, option, index, card, 6);
    const QColor ink = dark ? QColor(Qt::white) : QColor::fromRgba(0xFF071524u);
    // The name, the edit icon, the handle (or the stage button).
    QFont f = option.font;
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    p->setFont(f);
    p->setPen(ink);
    // The left end of the icon group, 4 px before its first icon in each of the four cases. A
    // draggable, editable card has its edit icon 50 px from the right edge, hence 54; the others
    // are 26 and 30, 56 and 60, 30 and 34. Moving an icon's rectangle means changing the matching
    // number here.
    const int iconsLeft = m_draggable ? (m_editable ? card.right() - 54 : card.right() - 30)
                                      : (m_editable ? card.right() - 60 : card.right() - 34);
    // On a draggable, editable card with edges 0 and 239, iconsLeft is 185 and the name gets 185 -
    // 10 - 4 = 171 px. Longer names are cut with an ellipsis instead of running under the icons.
    const QRect nameRect(card.left() + kPad, card.top() + 8, iconsLeft - card.left() - kPad - 4, 22);
    p->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        p->fontMetrics().elidedText(m.value(QStringLiteral("name")).toString(), Qt::ElideRight, nameRect.width()));
    if (m_editable) p->drawPixmap(editRect(card), iconPixmap(IconKind::edit, ThemeHelper::primaryColor(), 18, dpr));
    if (m_draggable) {
        QColor grey(Qt::gray);
        grey.setAlphaF(0.6);
        p->drawPixmap(handleRect(card).adjusted(1, 2, -1, 0), iconPixmap(IconKind::menu, grey, 18, dpr));
    } else {
        p->drawPixmap(stageButtonRect(card), iconPixmap(IconKind::swap, ink, 18, dpr));
    }
    // From here y walks down the card. Its steps must stay equal to those in reachRect, which
    // works out the button row by itself.
    int y = card.top() + 34;
    // The contact, when the lead has one.
    const QVariant contact = m.value(QStringLiteral("contact"));
    // Tests that a contact exists, not that it has a name, just as sizeHint does; otherwise the
    // card's height and its contents would disagree.
    if (contact.isValid()) {
        drawInitialsAvatar(p, QRect(card.left() + kPad, y + 2, 20, 20), contact.toString(), 8);
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        p->setFont(f);
        p->setPen(ink);
        p->drawText(QRect(card.left() + kPad + 26, y, card.width() - 2 * kPad - 26, 24),
                    Qt::AlignLeft | Qt::AlignVCenter, contact.toString());
        y += 26;
    }
    p->setPen(ThemeHelper::getCommenBorderColor());
    p->drawLine(card.left() + kPad, y + 4, card.right() - kPad, y + 4);
    // Steps past the divider to the button row; y now equals the top that reachRect gives.
    y += 12;
    // Three round buttons; the relative time of its creation and the staff avatar.
    QColor tint = ThemeHelper::primaryColor();
    tint.setAlphaF(0.1);
    const IconKind glyphs[] = {IconKind::phone, IconKind::mail, IconKind::chat};
    const QStringList links = m.value(QStringLiteral("reach")).toStringList();
    for (int i = 0; i < 3; ++i) {
        // Takes the circle from the function that tapLead tests, so the area that reacts is the
        // one that is drawn.
        const QRect circle = reachRect(card, contact.isValid(), i);
        p->setPen(Qt::NoPen);
        p->setBrush(tint);
        p->drawEllipse(circle);
        // A button with nothing to reach is drawn faded.
        QColor glyph = ink;
        // value(i) gives an empty string when the list is too short, so a card without links is
        // drawn faded instead of reading out of range.
        if (links.value(i).isEmpty()) glyph.setAlphaF(0.35);
        p->drawPixmap(circle.adjusted(5, 5, -5, -5), iconPixmap(glyphs[i], glyph, 14, dpr));
    }
    const QDateTime created = m.value(QStringLiteral("createdAt")).toDateTime();
    const QDateTime now = timing::now();
    f.setPixelSize(12);
    p->setFont(f);
    p->setPen(ink);
    const QRect staff(card.right() - kPad - 20, y + 2, 20, 20);
    drawInitialsAvatar(p, staff, m.value(QStringLiteral("staff")).toString(), 8);
    // The third round button ends 94 px from the card's left, so the time starts at 100. Its width
    // is set so that it stops 6 px before the staff avatar, and the right alignment puts it next
    // to that avatar.
    p->drawText(QRect(card.left() + 100, y, staff.left() - card.left() - 106, 24), Qt::AlignRight | Qt::AlignVCenter,
                getDateTimeDuration(created.isValid() ? created : now, now));
    p->restore();
}

namespace {

// ---- the table ----------------------------------------------------------------------------------

PaginationFigures tableFigures(CrmLandingController* c) {
    // With 37 leads the figures are 1 to 37 of 37 on one page. With none, the start, the end and
    // the page count are all zero, so an empty table does not claim to begin at row 1.
    const qint64 n = c->stageItems.size();
    // The table holds every lead: one page, with its real counts.
    return {.from = n ? 1 : 0,
            .to = n,
            .totalDocs = n,
            .pageNo = 0,
            .limit = QString::number(c->limit.value()),
            .totalPages = n ? 1 : 0};
}

}  // namespace

// Puts the heading with its refresh and export buttons over the grid and the pager. The grid
// follows the leads through its bound row model, while the pager is made again on each change.
QWidget* stagesTableView(CrmLandingController* c, QWidget* parent) {
    QPointer<CrmLandingController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("StagesTableView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kPad, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Stage Items"), {.size = 16, .weight = 600}, page), 1);
    auto* refresh = new RefreshButton(
        [controller] {
            if (controller) fire(controller->getStages());
        },
        false, page);
    refresh->setObjectName(QStringLiteral("refreshStageItems"));
    head->addWidget(refresh);
    auto* pdf = new IconButtonV2({.bgColor = QColor::fromRgba(0xFFEB6363u),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [controller] {
                                          if (controller) fire(controller->exportToPdf());
                                      },
                                  .title = QStringLiteral("PDF"),
                                  .icon = IconKind::pdf,
                                  .gap = 5},
                                 page);
    pdf->setObjectName(QStringLiteral("exportPdf"));
    head->addWidget(pdf);
    auto* excel = new IconButtonV2({.bgColor = QColor::fromRgba(0xFF3BCF88u),
                                    .titleColor = QColor(Qt::white),
                                    .iconColor = QColor(Qt::white),
                                    .onTap =
                                        [controller] {
                                            if (controller) fire(controller->exportToCsv());
                                        },
                                    .title = QStringLiteral("Excel"),
                                    .icon = IconKind::excel,
                                    .gap = 5},
                                   page);
    excel->setObjectName(QStringLiteral("exportExcel"));
    head->addWidget(excel);
    column->addLayout(head);
    auto* rows = new RecordTableModel<StageItemModel>(
        c->grid.tableColumns,
        [controller](const StageItemModel& lead, qsizetype i) {
            return controller ? controller->leadRow(lead, int(i) + 1) : GridRow();
        },
        page);
    // Binding the model to stageItems lets the grid follow the leads without the page being built
    // again.
    rows->bind(c->stageItems);
    auto* grid = new ListGrid(
        c->grid,
        {.variant = ListGridVariant::allRows, .grid = {.style = {.borderRadius = 5}, .filterRow = true}, .rows = rows},
        page);
    grid->setObjectName(QStringLiteral("StagesTable"));
    column->addWidget(grid, 1);
    auto* pagerBox = new QVBoxLayout;
    column->addLayout(pagerBox);
    // The figures are handed to the pager when it is made, so new counts need a new pager. The old
    // one is retired first, or they would pile up in the box.
    const auto pager = [controller, pagerBox, page] {
        clearLayout(pagerBox);
        if (!controller) return;
        auto* p = new PaginationWidgetV2(
            tableFigures(controller),
            [controller](int pageNo, int limit) {
                if (controller) controller->getData(pageNo, limit);
            },
            false, page);
        p->setObjectName(QStringLiteral("stageItemsPager"));
        pagerBox->addWidget(p);
    };
    pager();
    c->stageItems.subscribe(page, pager);
    // The limit is part of the figures, so a change to it has to refresh the pager even when the
    // leads stay the same.
    c->limit.subscribe(page, pager);
    return page;
}

// ---- the large layout -----------------------------------------------------------------------------

namespace {

// Builds the board and the table once and switches between them by visibility, so changing the
// view does not build either again. The function show below brings the whole pane in line with the
// controller and is the single place where that is done.
QWidget* pipelineDetails(CrmLandingController* c, QWidget* parent) {
    QPointer<CrmLandingController> controller(c);
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("pipelineDetails"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(kPad, 8, 0, 8);
    auto* head = new QHBoxLayout;
    // Made without text; the first call of show fills it in.
    auto* name = new CustomText(QString(), {.size = 20, .weight = 600}, pane);
    name->setObjectName(QStringLiteral("pipelineName"));
    head->addWidget(name, 1);
    auto* viewSwitch = new RoundedIconButton(c->isBoardView.value() ? IconKind::grid : IconKind::table,
                                             {.circleColor = ThemeHelper::primaryColor(),
                                              .iconSize = 16,
                                              .padding = 8,
                                              .onTap =
                                                  [controller] {
                                                      if (controller)
                                                          controller->isBoardView.set(!controller->isBoardView.value());
                                                  },
                                              .tooltip = QStringLiteral("Board or table")},
                                             pane);
    viewSwitch->setObjectName(QStringLiteral("viewSwitch"));
    head->addWidget(viewSwitch);
    auto* stagesButton = new ChangingButton({.bgColor = ThemeHelper::primaryColor(),
                                             .titleColor = QColor(Qt::white),
                                             .iconColor = QColor(Qt::white),
                                             .onTap =
                                                 [controller] {
                                                     if (controller) controller->openStageEditor();
                                                 },
                                             .title = QStringLiteral("Manage Stages"),
                                             .icon = IconKind::settings,
                                             .gap = 6},
                                            pane);
    stagesButton->setObjectName(QStringLiteral("manageStages"));
    head->addWidget(stagesButton);
    column->addLayout(head);
    auto* board = stageBoard(c, pane);
    column->addWidget(board, 1);
    QWidget* table = stagesTableView(c, pane);
    column->addWidget(table, 1);
    // Safe to call after any of the four changes it is subscribed to, as it reads the full state
    // afresh and does not depend on which value changed.
    const auto show = [controller, pane, name, board, table, stagesButton, viewSwitch] {
        if (!controller) return;
        const bool any = !controller->pipelines.isEmpty();
        // Hides or shows the pane's direct children, which include both the board and the table.
        // It has to come before the lines that choose between those two, as it would otherwise
        // show both. Widgets deeper down are not touched, so their own visibility stays as it was.
        for (QWidget* w : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(any);
        // Leaves early with no pipelines, so selectedPipeline is not asked for and the pane stays
        // blank.
        if (!any) return;
        name->setText(controller->selectedPipeline().name.value_or(QString()));
        board->setVisible(controller->isBoardView.value());
        table->setVisible(!controller->isBoardView.value());
        // The switch shows the mode in force: the board's columns, or the table.
        viewSwitch->setIconKind(controller->isBoardView.value() ? IconKind::grid : IconKind::table);
        // Changes the title on a copy of the current options, which keeps the colours, the icon
        // and the tap action. A pipeline without stages offers "New Stages", one with stages
        // "Manage Stages".
        IconButtonOptions o = stagesButton->options();
        o.title = controller->stages.isEmpty() ? QStringLiteral("New Stages") : QStringLiteral("Manage Stages");
        stagesButton->setOptions(o);
    };
    show();
    c->pipelines.subscribe(pane, show);
    c->stages.subscribe(pane, show);
    c->isBoardView.subscribe(pane, show);
    c->selectedPipelineIndex.subscribe(pane, show);
    return pane;
}

}  // namespace

QWidget* leadsHomeLarge(CrmLandingController* c, QWidget* parent) {
    auto* split = new QSplitter(Qt::Horizontal, parent);
    split->setObjectName(QStringLiteral("LeadsHome"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(2);
    // The border colour is read once and written into the style sheet in hex with its alpha, so
    // the handle keeps the transparency of that colour.
    split->setStyleSheet(QStringLiteral("QSplitter::handle { background: %1; }")
                             .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    QWidget* list = pipelineList(c, split);
    // Together with the 300 below and collapsing switched off, this keeps both panes usable
    // however far the handle is dragged.
    list->setMinimumWidth(180);
    split->addWidget(list);
    QWidget* details = pipelineDetails(c, split);
    details->setMinimumWidth(300);
    split->addWidget(details);
    // Extra width is shared 1 to 4, so of 100 px gained by the window about 20 go to the list and
    // 80 to the details.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);
    return split;
}

// ---- the small layout -----------------------------------------------------------------------------

namespace {

void showPipelineSheet(QPointer<CrmLandingController> c) {
    if (!c) return;
    // The contents come from a builder that checks the controller again, since it is a callback
    // and may outlive this call. Without a controller the sheet holds just its heading.
    customBottomSheetMobile([c]() {
        QList<QWidget*> out;
        out << new CustomText(QStringLiteral("Pipelines"), {.size = 16, .weight = 600});
        if (!c) return out;
        for (int i = 0; i < c->pipelines.size(); ++i) {
            const bool selected = i == c->selectedPipelineIndex.value();
            auto* card = new IconButtonV2({.bgColor = selected ? ThemeHelper::primaryColor() : QColor(Qt::transparent),
                                           .titleColor = selected ? QColor(Qt::white) : inkColor(),
                                           .iconColor = selected ? QColor(Qt::white) : inkColor(),
                                           .onTap =
                                               [c, i] {
                                                   // The sheet is closed before the pipeline is
                                                   // selected, so the going back applies to the sheet
                                                   // and not to anything the selection may open. The
                                                   // add button keeps the same order, which matters
                                                   // more there because it leads to another page.
                                                   if (Navigator* nav = Navigator::instance()) nav->back();
                                                   if (c) c->selectPipeline(i);
                                               },
                                           .title = c->pipelines.at(i).name.value_or(QString()),
                                           .icon = IconKind::arrowRight,
                                           .gap = 8,
                                           .showBorder = !selected});
            card->setObjectName(QStringLiteral("pipelineSheetCard"));
            card->setMinimumHeight(44);
            card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            out << card;
        }
        auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .titleColor = QColor(Qt::white),
                                      .iconColor = QColor(Qt::white),
                                      .onTap =
                                          [c] {
                                              if (Navigator* nav = Navigator::instance()) nav->back();
                                              if (c) c->addPipeLinePageHander(false);
                                          },
                                      .title = QStringLiteral("Add"),
                                      .icon = IconKind::add,
                                      .gap = 6});
        add->setObjectName(QStringLiteral("pipelineSheetAdd"));
        out << add;
        return out;
    });
}

}  // namespace

QWidget* leadsHomeSmall(CrmLandingController* c, QWidget* parent) {
    QPointer<CrmLandingController> controller(c);
    // stagePage supplies the page, its column and the bar's row. The bar widget itself is reached
    // through the row's parent, and the buttons below are created as its children.
    const auto [page, column, barRow] =
        stagePage(QStringLiteral("LeadsHomeSmall"), QStringLiteral("leadsBar"), 65, parent);
    QWidget* bar = barRow->parentWidget();
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22, std::nullopt, bar);
    back->setObjectName(QStringLiteral("back"));
    // Leaves through guardedBack instead of calling the navigator directly, so the leave guard has
    // its say first.
    QObject::connect(back, &QPushButton::clicked, back, [] { guardedBack(); });
    barRow->addWidget(back);
    auto* title = new CustomText(QString(), {.size = 17, .weight = 600}, bar);
    title->setObjectName(QStringLiteral("pipelineName"));
    barRow->addWidget(title);
    barRow->addWidget(roundButton(
        IconKind::edit, QStringLiteral("editPipeline"),
        [controller] {
            if (controller) controller->addPipeLinePageHander(true);
        },
        bar, 12));
    barRow->addWidget(roundButton(
        IconKind::chevronDown, QStringLiteral("pipelineSheet"), [controller] { showPipelineSheet(controller); }, bar,
        12));
    barRow->addStretch(1);
    auto* refresh = new RefreshButtonMobile(
        [controller] {
            if (controller) fire(controller->getStages());
        },
        bar);
    refresh->setObjectName(QStringLiteral("refreshStages"));
    barRow->addWidget(refresh);
    auto* stagesButton = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                           .titleColor = QColor(Qt::white),
                                           .iconColor = QColor(Qt::white),
                                           .onTap =
                                               [controller] {
                                                   if (controller) controller->openStageEditor();
                                               },
                                           .title = QStringLiteral("Stages"),
                                           .icon = IconKind::settings,
                                           .gap = 6},
                                          bar);
    stagesButton->setObjectName(QStringLiteral("manageStages"));
    barRow->addWidget(stagesButton);
    // The columns are made with dragging off, so their cards show the stage button instead of a
    // handle. The tap callback passes true for small to match; with false that button would be
    // drawn but a tap on it would open the detail page.
    addStageStrip(page, column,
                  controllerStageStrip(
                      c, &StageModel::stageItemLines, [controller](int i) { return stageWidget(controller, i, false); },
                      {.objectName = QStringLiteral("stageChip"),
                       .height = 36,
                       .idleFill = (!getThemeStatus()) ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white),
                       .mediumWhenSelected = true},
                      [controller](BoardColumn* column, int stage, int row, QPoint inCard) {
                          tapLead(controller, column, stage, row, inCard, true);
                      }));
    // With no pipelines the title falls back to "Pipelines", which also avoids asking for a
    // selected pipeline that does not exist.
    const auto showTitle = [controller, title] {
        if (controller)
            title->setText(controller->pipelines.isEmpty() ? QStringLiteral("Pipelines")
                                                           : controller->selectedPipeline().name.value_or(QString()));
    };
    showTitle();
    c->stages.subscribe(page, showTitle);
    c->pipelines.subscribe(page, showTitle);
    return page;
}

// Offers the stages a lead can be moved to from a card without a drag handle. The lead is named by
// stage and row, and both are checked first, so an outdated position opens no sheet.
void openChangeStageSheet(CrmLandingController* c, int stageIndex, int row) {
    if (!c || stageIndex < 0 || stageIndex >= c->stages.size()) return;
    // A copy of the source stage, kept by the callbacks below. The stage's id is what they use
    // later, so a reordering of the stages while the sheet is open does not change which stage is
    // meant.
    const StageModel from = c->stages.at(stageIndex);
    if (row < 0 || row >= from.stageItemLines.size()) return;
    QPointer<CrmLandingController> controller(c);
    // The qualifier picks the shared sheet in the outer namespace, which has the same name as this
    // function.
    kemora::openChangeStageSheet(
        c,
        [controller, from] {
            QList<StageChoice> out;
            const bool dark = (!getThemeStatus());
            // Read when the sheet asks for its choices. The stage the lead came from is included
            // and marked as current by comparing ids, not positions.
            for (const StageModel& stage : controller->stages.value())
                out << StageChoice{stage.id.value_or(QString()), stage.name.value_or(QString()),
                                   CrmLandingController::getTypeColor(stage, dark),
                                   CrmLandingController::getStringToColor(stage.color.value_or(QString())),
                                   stage.id == from.id};
            return out;
        },
        {.objectName = QStringLiteral("stageChoice"),
         .currentObjectName = QStringLiteral("currentStage"),
         .greyIdleRadio = true},
        [controller, from, row](const QString& to) {
            // A choice goes through the same kind of request as a drop on a stage: source stage
            // id, row within it and target stage id. The row is the one the sheet was opened for.
            fire(controller->onDragStageItemToStageHandler(from.id.value_or(QString()), row, to, true));
        });
}

}  // namespace kemora::crm_landing
