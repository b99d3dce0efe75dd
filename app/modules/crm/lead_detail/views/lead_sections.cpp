/*
 * Builds the widgets that show one lead: its pipeline stages and activity log, its notes, its call
 * logs and its meetings, plus a round icon button. The lead sections each hand a fill function to
 * followingLead, which runs it once straight away and again when the controller's leadData
 * changes, after clearing the column. Data therefore flows one way, from the lead into freshly
 * built cards, while edit buttons hand a copy of their record back to the controller. Day
 * grouping, the stage index and status colours come from static functions of LeadDetailController.
 * ActivityTimeline works differently: it has no child widgets and paints its rows from a list of
 * lines and positions worked out in its constructor.
 */
#include "app/modules/crm/lead_detail/views/lead_sections.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"
#include "app/platform/timing.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/followup_log_widget.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/steppers.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::lead_detail {

namespace {

// Picks the card background from the theme: white when getThemeStatus() is true, else a dark theme
// shade. It is read at the moment a card is built, so an existing card keeps its colour until it
// is built again.
QColor cardGround() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

// Makes a bordered, rounded frame whose object name doubles as its style selector. The name must
// therefore be a plain identifier that works after "#" in a style sheet. The caller adds its own
// layout to the returned frame, and the parent owns it.
QFrame* card(const QString& name, QWidget* parent, int radius = 5) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setAttribute(Qt::WA_StyledBackground);
    // The "#name" selector keeps the border and background on this frame. A bare rule would also
    // reach the labels inside, since QLabel is itself a QFrame. The first arg() call fills %1 to
    // %3 in one pass, and the second fills %4 with the radius. HexArgb keeps the alpha part of the
    // colours, which the default name() format would drop.
    f->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
            .arg(name, cardGround().name(QColor::HexArgb), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb))
            .arg(radius));
    return f;
}

// A column that is filled again from the lead each time it changes.
QWidget* followingLead(LeadDetailController* c, QWidget* parent, const QString& name,
                       std::function<void(QVBoxLayout*, QWidget*, const StageItemModel&)> fill) {
    // The controller is watched through a QPointer because the section may outlive it. The pointer
    // passed in must still be valid during this call, since c is dereferenced below to subscribe.
    QPointer<LeadDetailController> controller(c);
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Clearing comes first, because fill only appends: without it each change would stack a second
    // set of cards under the old one. If the controller is gone, the column is cleared and stays
    // empty. Box and column are captured as plain pointers, so this must not run once box has been
    // destroyed.
    const auto refill = [controller, column, box, fill] {
        retireLayoutContents(column);
        if (controller) fill(column, box, controller->leadData.value());
    };
    // The first fill is done by hand, so the section has its content before it is returned and
    // does not depend on a later change of the lead.
    refill();
    // The box is handed over as the subscription's context, which ties the refill to the widget it
    // writes into.
    c->leadData.subscribe(box, refill);
    return box;
}

// Reads a name through two optional levels: a missing user and a user without a name both give an
// empty string. Callers that want a visible fallback must add it themselves, as leadNotes does
// with "N/A".
QString userName(const Box<UserModel>& user) {
    return user ? user->name.value_or(QString()) : QString();
}

// Attachment tiles: a column on small windows, else side by side, three to a row.
QWidget* attachmentTiles(const QList<MediaModel>& files, bool small, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("attachmentTiles"));
    // Small screens: one column; else side by side, wrapping to new lines by the width.
    if (small) {
        // A vertical layout gives each file a full line of its own, in list order.
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        for (const MediaModel& file : files) column->addWidget(new CustomMediaWidget(file, small, box));
        return box;
    }
    // The flow layout places tiles beside each other with a gap of 10 and breaks the line where
    // the width runs out, so the number per row follows from the space there is. Both branches
    // pass small on to the tile.
    auto* flow = new FlowLayout(box, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const MediaModel& file : files) flow->addWidget(new CustomMediaWidget(file, small, box));
    return box;
}

}  // namespace

// ---- the quick-action button -------------------------------------------------------------------

ContactButton::ContactButton(IconKind icon, const QString& label, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    // The button paints only an icon, so the label is never visible on it. It serves as the object
    // name for lookups and as the accessible name that screen readers announce.
    setObjectName(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(40, 40);
    // An empty std::function is allowed and makes the click do nothing; calling it unchecked would
    // throw std::bad_function_call.
    connect(this, &QAbstractButton::clicked, this, [onTap] {
        if (onTap) onTap();
    });
}

// Paints a filled circle with the icon on top. The icon's place is fixed rather than computed: a
// 20 pixel glyph in the 40 pixel button leaves (40 - 20) / 2 = 10 on each side. A change to the
// fixed size in the constructor has to be matched here.
void ContactButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : ThemeHelper::getDarkThemeColor(3));
    p.drawEllipse(rect());
    const QColor glyph = getThemeStatus() ? withOpacity(QColor::fromRgba(0xFF071524u), 0.5) : QColor(Qt::white);
    // The pixmap is requested for the current device pixel ratio, so it stays sharp on scaled
    // screens while still covering 20 logical pixels.
    p.drawPixmap(10, 10, iconPixmap(m_icon, glyph, 20, devicePixelRatioF()));
}

// ---- the activity timeline ---------------------------------------------------------------------

ActivityTimeline::ActivityTimeline(const QList<ActivityLogModel>& logs, const QDate& today, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CrmActivityLogList"));
    // A fixed English locale keeps the AM and PM texts the same whatever language the system uses.
    const QLocale english(QLocale::English);
    for (const LeadDetailController::TimelineGroup& g : LeadDetailController::activityTimeline(logs, today)) {
        m_lines.append({.header = true, .text = g.label});
        // Rows are indexes into logs, not entries, so the grouping must be made from this same
        // list. The date is read directly below, which relies on the grouping to yield only rows
        // that have one.
        for (int row : g.rows) {
            const ActivityLogModel& log = logs.at(row);
            // With "hh" and "AP" the time is in 12-hour form with a leading zero, so 14:05 local
            // time reads "02:05 PM". An entry whose refType is "lead" gets a marker without the
            // task glyph; a missing refType counts as empty and keeps the glyph.
            m_lines.append({.text = log.description.value_or(QString()),
                            .byLine = userName(log.addedBy) + QStringLiteral(", ") +
                                      english.toString(log.date->toLocalTime(), QStringLiteral("hh:mm AP")),
                            .plainMarker = log.refType.value_or(QString()) == QLatin1String("lead")});
        }
        // Since a header was just appended, last() is always valid here. The check on header
        // matters for a group without rows, where the last line is the header itself and must keep
        // its own height.
        if (!m_lines.last().header) m_lines.last().lastOfDay = true;
    }
    // Running sum of the heights. A day with two entries gives tops 0, 34 and 98 and a total of 34
    // + 64 + 59 = 157. Heights are positive, so m_tops is strictly ascending, which the binary
    // search in paintEvent needs.
    m_tops.reserve(m_lines.size());
    for (const Line& l : m_lines) {
        m_tops << m_height;
        m_height += heightOf(l);
    }
    // The widget does not scroll its own content, so it claims the full height; a layout that
    // squeezed it would cut off the last rows.
    setMinimumHeight(m_height);
}

// Heights include the gap below a line. The entry box is painted 54 high, so an ordinary entry
// leaves 10 pixels under it and the last one of a day leaves 5. Keep these numbers in step with
// the ones in paintEvent, since positions come from here and drawing from there.
int ActivityTimeline::heightOf(const Line& line) const {
    return line.header ? 34 : line.lastOfDay ? 59 : 64;
}

QSize ActivityTimeline::sizeHint() const {
    return {400, m_height};
}

// Draws straight from m_lines and m_tops, so a long log costs no more per repaint than the rows in
// view.
void ActivityTimeline::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect area = event->rect();
    // Only the rows that meet the area to paint.
    auto first = std::upper_bound(m_tops.begin(), m_tops.end(), area.top());
    // upper_bound finds the first line that starts below the top of the area, so the line before
    // it is the one that covers that edge. With tops 0, 34 and 98 and an area starting at 50, it
    // finds index 2 and painting begins at 1. The max guards the empty list, where the result
    // would be -1.
    int i = std::max(0, int(first - m_tops.begin()) - 1);
    const QColor ink = inkColor();
    const QColor border = ThemeHelper::getCommenBorderColor();
    const QColor primary = ThemeHelper::primaryColor();
    QFont header = appFont(14, 400);
    QFont description = appFont(13, 400);
    QFont byLine = appFont(12, 300);
    const QPixmap glyph = iconPixmap(IconKind::task, Qt::white, 20, devicePixelRatioF());
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives its outer edge. A
    // line starting exactly on that last pixel row is still painted.
    for (; i < m_lines.size() && m_tops.at(i) < area.bottom() + 1; ++i) {
        const Line& l = m_lines.at(i);
        const int top = m_tops.at(i);
        if (l.header) {
            p.setFont(header);
            // The 10 extra pixels leave a gap of about 5 between the text and the rule on either
            // side. In a widget 400 wide, a 60 pixel text takes 70, and each rule gets (400 - 70)
            // / 2 = 165. The max stops a label wider than the widget from giving a negative start.
            const int textWidth = p.fontMetrics().horizontalAdvance(l.text) + 10;
            const int lineWidth = std::max(0, (width() - textWidth) / 2);
            const int y = top + 17;
            // Both rules fade out towards the widget's edges and are solid next to the text. The
            // gradients use widget coordinates, so their end points have to match the rectangles
            // they fill.
            QLinearGradient left(0, 0, lineWidth, 0);
            left.setColorAt(0, withOpacity(primary, 0));
            left.setColorAt(1, primary);
            p.fillRect(QRect(0, y, lineWidth, 1), left);
            QLinearGradient right(lineWidth + textWidth, 0, width(), 0);
            right.setColorAt(0, primary);
            right.setColorAt(1, withOpacity(primary, 0));
            // The width is taken as what remains rather than as lineWidth, so the pixel lost when
            // halving an odd width goes to the right rule, and it still reaches the edge.
            p.fillRect(QRect(lineWidth + textWidth, y, width() - lineWidth - textWidth, 1), right);
            p.setPen(ink);
            p.drawText(QRect(lineWidth, top, textWidth, 34), Qt::AlignCenter, l.text);
            continue;
        }
        // One pixel less than the widget's width, because the outline is drawn along the
        // rectangle's edge and its right side would otherwise be clipped.
        const QRect box(0, top, width() - 1, 54);
        p.setPen(QPen(border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 5, 5);
        // The marker starts 10 from the left and 13 from the top. Its 30 pixel square holds the 20
        // pixel glyph with 5 to spare on each side.
        const QRect marker(box.left() + 10, box.top() + 10 + 3, 30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        p.drawRoundedRect(marker, 2, 2);
        if (!l.plainMarker) p.drawPixmap(marker.left() + 5, marker.top() + 5, glyph);
        // QRect::right() is the last pixel inside, here 39, so adding 11 starts the text at 50.
        // Taking 60 off the box width covers those 50 pixels plus a right margin of 10.
        const QRect text(marker.right() + 11, box.top() + 8, box.width() - 60, 20);
        p.setPen(ink);
        p.setFont(description);
        // The font must be set before this call, because elidedText measures with the painter's
        // current metrics. Long descriptions end in an ellipsis instead of running over the
        // border.
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(l.text, Qt::ElideRight, text.width()));
        p.setFont(byLine);
        // The second line reuses the same rectangle 20 lower, covering 28 to 48 of the 54 pixel
        // box.
        p.drawText(text.translated(0, 20), Qt::AlignLeft | Qt::AlignVCenter, l.byLine);
    }
}

// ---- the sections ------------------------------------------------------------------------------

QWidget* leadActivity(LeadDetailController* c, QWidget* parent) {
    return followingLead(
        c, parent, QStringLiteral("LeadActivity"), [](QVBoxLayout* column, QWidget* box, const StageItemModel& lead) {
            QFrame* pipeline = card(QStringLiteral("leadPipelineCard"), box);
            auto* inner = new QVBoxLayout(pipeline);
            inner->setContentsMargins(12, 10, 12, 10);
            auto* row = new QHBoxLayout;
            const QColor grey(Qt::gray);
            row->addWidget(new CustomText(QStringLiteral("Pipeline: "), {.size = 13, .color = grey}, pipeline));
            auto* name = new CustomText(lead.parentPipeLine ? lead.parentPipeLine->name.value_or(QString()) : QString(),
                                        {.size = 13, .weight = 500}, pipeline);
            name->setObjectName(QStringLiteral("leadPipelineName"));
            row->addWidget(name);
            auto* bar = new QFrame(pipeline);
            bar->setFrameShape(QFrame::VLine);
            bar->setFixedHeight(16);
            row->addWidget(bar);
            row->addWidget(new CustomText(QStringLiteral("Current Stage: "), {.size = 13, .color = grey}, pipeline));
            auto* stage = new CustomText(lead.parentStage ? lead.parentStage->name.value_or(QString()) : QString(),
                                         {.size = 13, .weight = 500}, pipeline);
            stage->setObjectName(QStringLiteral("leadStageName"));
            row->addWidget(stage);
            row->addStretch(1);
            inner->addLayout(row);
            // Steps are added in the order of pipeLineStages and none is skipped, even without a
            // name, because currentStageIndex is worked out from the same lead and has to point at
            // the matching step.
            QList<StepItem> steps;
            for (const auto& s : lead.pipeLineStages)
                steps.append({s.name.value_or(QString()), ThemeHelper::primaryColor()});
            auto* stepper = new CustomStepper(steps, LeadDetailController::currentStageIndex(lead), pipeline);
            stepper->setObjectName(QStringLiteral("leadStepper"));
            inner->addWidget(stepper);
            column->addWidget(pipeline);
            QFrame* activity = card(QStringLiteral("leadActivityCard"), box);
            auto* list = new QVBoxLayout(activity);
            list->setContentsMargins(12, 10, 12, 10);
            list->addWidget(new CustomText(QStringLiteral("Activity"), {.size = 15, .weight = 600}, activity));
            // The current day is taken at each fill, so the grouping does not move on at midnight
            // by itself; it catches up with the next change of the lead.
            auto* timeline = new ActivityTimeline(lead.activityLogs, timing::now().date(), activity);
            if (timeline->lines().isEmpty()) {
                // The timeline has to be built to learn whether the grouping yields any lines. It
                // can be deleted directly here because it is not yet in a layout and nothing else
                // holds it.
                delete timeline;
                list->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_activity.svg"), activity), 0,
                                Qt::AlignHCenter);
                auto* none = new CustomText(QStringLiteral("No Activity Log Found"),
                                            {.size = 14, .align = Qt::AlignCenter}, activity);
                none->setObjectName(QStringLiteral("noActivity"));
                list->addWidget(none);
            } else {
                list->addWidget(timeline);
            }
            column->addWidget(activity);
            // The stretch takes up spare height, so the cards stay at the top at their own size.
            column->addStretch(1);
        });
}

// Builds one card per note, in the lead's order: writer, date and privacy on top, then title, text
// and attachments. A lead without notes leaves the section blank.
QWidget* leadNotes(LeadDetailController* c, bool small, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    return followingLead(
        c, parent, QStringLiteral("LeadNotes"),
        [controller, small](QVBoxLayout* column, QWidget* box, const StageItemModel& lead) {
            // Replaces the zero margins set by followingLead. It is repeated at each fill with the
            // same values, so it has no further effect after the first.
            column->setContentsMargins(small ? 0 : 10, small ? 0 : 10, small ? 0 : 10, small ? 0 : 10);
            const QLocale english(QLocale::English);
            for (const CrmNoteModel& note : lead.notes) {
                QFrame* f = card(QStringLiteral("noteCard"), box);
                auto* inner = new QVBoxLayout(f);
                inner->setContentsMargins(12, 8, 8, 10);
                auto* top = new QHBoxLayout;
                QString writer = userName(note.addedBy);
                // The fallback is applied before the avatar is made, so avatar and name label both
                // work from "N/A" rather than from an empty name.
                if (writer.isEmpty()) writer = QStringLiteral("N/A");
                top->addWidget(getAvatharCustomSize(writer, 38, 15, f));
                auto* who = new QVBoxLayout;
                auto* name = new CustomText(writer, {.size = 14, .weight = 500}, f);
                name->setObjectName(QStringLiteral("noteWriter"));
                who->addWidget(name);
                auto* sub = new QHBoxLayout;
                // Here "h" has no leading zero, so 14:05 reads "2:05 PM". A note without a date
                // shows "N/A".
                auto* when = new CustomText(
                    note.date ? english.toString(note.date->toLocalTime(), QStringLiteral("dd MMM yyyy, h:mm AP"))
                              : QStringLiteral("N/A"),
                    {.size = 12, .color = QColor(Qt::gray)}, f);
                when->setObjectName(QStringLiteral("noteDate"));
                sub->addWidget(when);
                sub->addSpacing(5);
                // A note without the flag counts as public. The value drives the object name, the
                // icon and the tooltip together, so they cannot disagree.
                const bool locked = note.isPrivate.value_or(false);
                auto* privacy = new QLabel(f);
                privacy->setObjectName(locked ? QStringLiteral("notePrivate") : QStringLiteral("notePublic"));
                privacy->setPixmap(
                    iconPixmap(locked ? IconKind::user : IconKind::eye, QColor(Qt::gray), 14, f->devicePixelRatioF()));
                privacy->setToolTip(locked ? QStringLiteral("Private") : QStringLiteral("Public"));
                sub->addWidget(privacy);
                sub->addStretch(1);
                who->addLayout(sub);
                top->addLayout(who, 1);
                // The handler runs long after this loop, when the lead may have been replaced, so
                // it keeps its own copy of the note instead of the reference.
                const CrmNoteModel copy = note;
                auto* edit = new RoundedIconButton(IconKind::edit,
                                                   {.iconColor = inkColor(),
                                                    .circleColor = Qt::transparent,
                                                    .iconSize = 18,
                                                    .padding = 15,
                                                    .onTap =
                                                        [controller, copy] {
                                                            if (controller) controller->editNote(copy);
                                                        }},
                                                   f);
                edit->setObjectName(QStringLiteral("editNote"));
                top->addWidget(edit);
                inner->addLayout(top);
                inner->addWidget(dividerLine());
                auto* title =
                    new CustomText(note.title.value_or(QString()), {.size = 14, .weight = 400, .maxLines = 1}, f);
                title->setObjectName(QStringLiteral("noteTitle"));
                inner->addWidget(title);
                auto* text = new CustomText(note.description.value_or(QString()),
                                            {.size = 12, .weight = 300, .isOverflow = false}, f);
                text->setWordWrap(true);
                text->setObjectName(QStringLiteral("noteText"));
                inner->addWidget(text);
                if (!note.attachments.isEmpty()) {
                    inner->addSpacing(20);
                    inner->addWidget(attachmentTiles(note.attachments, small, f));
                    inner->addSpacing(10);
                }
                column->addWidget(f);
            }
            column->addStretch(1);
        });
}

// Lists the call logs by day, a header followed by its tiles. The layout's own spacing is set to 0
// because the gaps are placed by hand: one after the header and one between tiles. A day with
// three calls gets one gap of 10 under the header and two between its tiles.
QWidget* leadCall(LeadDetailController* c, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    return followingLead(c, parent, QStringLiteral("LeadCall"),
                         [controller](QVBoxLayout* column, QWidget* box, const StageItemModel& lead) {
                             column->setSpacing(0);
                             const QWidget* window = currentWindow();
                             // The window is preferred because box has not been laid out yet on
                             // the first fill, so its own width says little then. The width is
                             // worked out once per fill and shared by the tiles.
                             const int width = followupTileWidth(window ? window->width() : box->width());
                             const auto groups =
                                 LeadDetailController::callLogTimeline(lead.callLogs, timing::now().date());
                             for (const auto& g : groups) {
                                 column->addWidget(followupDayHeader(g.label));
                                 column->addSpacing(10);
                                 for (int i = 0; i < g.rows.size(); ++i) {
                                     // g.rows holds indexes into lead.callLogs. The entry is
                                     // copied because the tile's edit handler captures it and
                                     // outlives this fill.
                                     const CrmFollowUpLogModel log = lead.callLogs.at(g.rows.at(i));
                                     QWidget* tile = followupLogCard(
                                         log,
                                         [controller, log] {
                                             if (controller) controller->editCallLog(log);
                                         },
                                         width);
                                     // followupLogCard is not given a parent, so the tile is
                                     // attached to the section here and is destroyed with it.
                                     tile->setParent(box);
                                     column->addWidget(tile, 0, Qt::AlignLeft);
                                     if (i + 1 < g.rows.size()) column->addSpacing(10);
                                 }
                             }
                             column->addStretch(1);
                         });
}

namespace {

// Stacks a small grey caption over a value widget. Adding the value to the layout moves it under
// the new box, whatever parent it was created with, so the box owns it from then on.
QWidget* labelOver(const QString& label, QWidget* value, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new CustomText(label, {.size = 12, .color = QColor(Qt::gray)}, box));
    column->addWidget(value);
    return box;
}

// A meeting's id, link or password with its copy button; "N/A" without either when it is empty.
// The password shows as bullets until its eye is pressed.
QWidget* copyable(const QString& name, const QString& text, const QString& copied, bool secret, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The early return leaves out the copy button, so an empty text can never be put on the
    // clipboard.
    if (text.isEmpty()) {
        row->addWidget(new CustomText(QStringLiteral("N/A"), {.size = 13}, box));
        row->addStretch(1);
        return box;
    }
    // The mask is always eight bullets, so it does not reveal the length: a password of 3
    // characters and one of 20 look the same. The copy button captures text, not the mask, so it
    // copies the real value.
    const QString masked(8, QChar(0x2022));
    auto* value = new CustomText(secret ? masked : text, {.size = 13, .weight = 500}, box);
    value->setObjectName(name + QStringLiteral("Text"));
    row->addWidget(value, 1);
    auto* copy = new RoundedIconButton(IconKind::copy,
                                       {.iconColor = inkColor(),
                                        .circleColor = Qt::transparent,
                                        .iconSize = 15,
                                        .padding = 3,
                                        .onTap = [text, copied] { copyToClipboard(text, copied); }},
                                       box);
    copy->setObjectName(name + QStringLiteral("Copy"));
    row->addWidget(copy);
    return box;
}

// Shows the meeting type as a round icon with its name. A type that isMeetType rejects gives an
// empty box instead of null, so the caller can place the result without a check.
QWidget* meetTypeLabel(const QString& type, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("meetType"));
    if (!LeadDetailController::isMeetType(type)) return box;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    // The comparison is exact and case-sensitive. Any accepted type other than these two gets the
    // user icon.
    const IconKind kind = type == QLatin1String("Video Call")   ? IconKind::send
                          : type == QLatin1String("Audio Call") ? IconKind::phone
                                                                : IconKind::user;
    icon->setPixmap(iconPixmap(kind,
                               getThemeStatus() ? withOpacity(QColor::fromRgba(0xFF071524u), 0.5) : QColor(Qt::white),
                               15, box->devicePixelRatioF()));
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    // A radius of 12 is half the fixed size of 24, which turns the label's background into a
    // circle.
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 12px;")
            .arg((getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : ThemeHelper::getDarkThemeColor(3))
                     .name(QColor::HexArgb)));
    row->addWidget(icon);
    row->addSpacing(10);
    auto* text = new CustomText(type, {.size = 13}, box);
    text->setObjectName(QStringLiteral("meetTypeText"));
    row->addWidget(text, 1);
    return box;
}

}  // namespace

// Builds one card per meeting: date and edit button, the person who added it and a status badge,
// the subject with a join button, the description, and a framed box of facts. The small flag only
// affects how attachments are laid out.
QWidget* leadMeet(LeadDetailController* c, bool small, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    return followingLead(
        c, parent, QStringLiteral("LeadMeet"),
        [controller, small](QVBoxLayout* column, QWidget* box, const StageItemModel& lead) {
            const QLocale english(QLocale::English);
            for (const MeetingModel& m : lead.meetings) {
                QFrame* f = card(QStringLiteral("meetingCard"), box);
                auto* inner = new QVBoxLayout(f);
                inner->setContentsMargins(12, 10, 12, 10);
                auto* top = new QHBoxLayout;
                top->addWidget(new CustomText(QStringLiteral("Meeting by"), {.size = 13, .color = QColor(Qt::gray)}, f),
                               1);
                auto* cal = new QLabel(f);
                cal->setPixmap(iconPixmap(IconKind::calendar, inkColor(), 14, f->devicePixelRatioF()));
                top->addWidget(cal);
                auto* date = new CustomText(
                    m.date ? english.toString(m.date->toLocalTime(), QStringLiteral("dd-MM-yyyy hh:mm AP"))
                           : QStringLiteral("N/A"),
                    {.size = 13}, f);
                date->setObjectName(QStringLiteral("meetingDate"));
                top->addWidget(date);
                // Copied for the edit handler, which may run after the lead's meeting list has
                // been replaced.
                const MeetingModel copy = m;
                auto* edit = new RoundedIconButton(IconKind::edit,
                                                   {.iconColor = inkColor(),
                                                    .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                    .iconSize = 15,
                                                    .padding = 6,
                                                    .onTap =
                                                        [controller, copy] {
                                                            if (controller) controller->editMeeting(copy);
                                                        }},
                                                   f);
                edit->setObjectName(QStringLiteral("editMeeting"));
                top->addWidget(edit);
                inner->addLayout(top);
                auto* by = new QHBoxLayout;
                const QString adder = userName(m.addedBy);
                by->addWidget(getAvatharCustomSize(adder, 15, 7, f));
                by->addWidget(new CustomText(adder, {.size = 13, .weight = 500}, f), 1);
                const QString status = m.meetingStatus.value_or(QString());
                // Two different results are told apart here. No colour at all means the status
                // gets no badge, while a colour that is present but invalid means a badge in the
                // theme's primary colour.
                if (const std::optional<QColor> color = LeadDetailController::meetStatusColor(status)) {
                    auto* badge = new QLabel(status, f);
                    badge->setObjectName(QStringLiteral("meetingStatus"));
                    badge->setAlignment(Qt::AlignCenter);
                    badge->setFixedSize(120, 25);
                    badge->setStyleSheet(
                        QStringLiteral("background: %1; color: white; border-radius: 3px;")
                            .arg((color->isValid() ? *color : ThemeHelper::primaryColor()).name(QColor::HexArgb)));
                    by->addWidget(badge);
                }
                by->addSpacing(35);
                inner->addLayout(by);
                inner->addWidget(dividerLine());
                auto* subject = new QHBoxLayout;
                // The computer joins the online meeting: its link opens in the browser; a meeting
                // without a link has the button off.
                const QString link = m.meetingLink.value_or(QString()).trimmed();
                // The link was trimmed above, so one made only of spaces counts as missing and
                // turns the button off. The handler captures the trimmed text and not the meeting,
                // so it does not depend on the lead still being there.
                auto* join = new RoundedIconButton(IconKind::grid,
                                                   {.iconColor = inkColor(),
                                                    .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                    .iconSize = 14,
                                                    .padding = 5,
                                                    .onTap =
                                                        [link] {
                                                            if (!link.isEmpty()) fire(openUrl(link));
                                                        },
                                                    .disabled = link.isEmpty(),
                                                    .tooltip = QStringLiteral("Join Meeting")},
                                                   f);
                join->setObjectName(QStringLiteral("joinMeeting"));
                join->setEnabled(!link.isEmpty());
                subject->addWidget(join);
                auto* subjectText = new CustomText(m.subject.value_or(QString()), {.size = 14, .weight = 500}, f);
                subjectText->setObjectName(QStringLiteral("meetingSubject"));
                subject->addWidget(subjectText, 1);
                inner->addLayout(subject);
                inner->addSpacing(10);
                auto* description =
                    new CustomText(m.description.value_or(QString()), {.size = 13, .isOverflow = false}, f);
                description->setWordWrap(true);
                inner->addWidget(description);
                inner->addSpacing(20);
                auto* facts = new QFrame(f);
                facts->setObjectName(QStringLiteral("meetingFacts"));
                // Selecting by id keeps the border on the outer frame; without it the labels
                // inside would be framed too.
                facts->setStyleSheet(QStringLiteral("#meetingFacts { border: 1px solid %1; border-radius: 4px; }")
                                         .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
                // Holds two rows of four captioned values. Each value has stretch 1, so both rows
                // share out the width in the same way and the columns tend to line up.
                auto* grid = new QVBoxLayout(facts);
                auto* first = new QHBoxLayout;
                first->addWidget(labelOver(QStringLiteral("Reminder"),
                                           new CustomText(QStringLiteral("20 min before"), {.size = 13}, facts), facts),
                                 1);
                // A missing duration counts as 0, and the conversion to qint64 cuts off the
                // fraction, so 90.7 is formatted as 90.
                auto* duration = new CustomText(
                    LeadDetailController::formatDuration(qint64(m.meetingDuration.value_or(0.0))), {.size = 13}, facts);
                duration->setObjectName(QStringLiteral("meetingDuration"));
                first->addWidget(labelOver(QStringLiteral("Duration"), duration, facts), 1);
                first->addWidget(labelOver(QStringLiteral("Reference Type"),
                                           new CustomText(m.refType.value_or(QString()), {.size = 13}, facts), facts),
                                 1);
                auto* people = new QWidget(facts);
                people->setObjectName(QStringLiteral("meetingAttendance"));
                auto* avatars = new QHBoxLayout(people);
                avatars->setContentsMargins(0, 0, 0, 0);
                avatars->setSpacing(0);
                for (const Participants& p : m.participants) {
                    const QString type = p.type.value_or(QString());
                    // An avatar needs both a known type and the matching record. A participant of
                    // type "user" without a user object matches no branch, stays null and is
                    // skipped before any spacing is added, so it leaves no gap in the row.
                    AvatarWidget* a = nullptr;
                    if (type == QLatin1String("user") && p.user)
                        a = getUserAvathar(*p.user, 20, 8, people);
                    else if (type == QLatin1String("customer") && p.customer)
                        a = getAvatharCustomSize(p.customer->name.value_or(QString()), 20, 8, people);
                    else if (type == QLatin1String("crmContact") && p.crmContact)
                        a = getAvatharCustomSize(p.crmContact->firstName.value_or(QString()) + QLatin1Char(' ') +
                                                     p.crmContact->lastName.value_or(QString()),
                                                 20, 8, people);
                    if (!a) continue;
                    a->setObjectName(QStringLiteral("attendee_") + type);
                    avatars->addSpacing(2);
                    avatars->addWidget(a);
                }
                // Pushes the avatars to the left, so a short list is not spread over the column.
                avatars->addStretch(1);
                first->addWidget(labelOver(QStringLiteral("Attandance"), people, facts), 1);
                grid->addLayout(first);
                grid->addWidget(dividerLine());
                auto* second = new QHBoxLayout;
                second->addWidget(labelOver(QStringLiteral("Meeting Type"),
                                            meetTypeLabel(m.meetingType.value_or(QString()), facts), facts),
                                  1);
                second->addWidget(labelOver(QStringLiteral("Meeting ID"),
                                            copyable(QStringLiteral("meetingId"), m.meetingId.value_or(QString()),
                                                     QStringLiteral("Meeting ID Copied"), false, facts),
                                            facts),
                                  1);
                second->addWidget(labelOver(QStringLiteral("Meeting Link"),
                                            copyable(QStringLiteral("meetingLink"), m.meetingLink.value_or(QString()),
                                                     QStringLiteral("Meeting Link Copied"), false, facts),
                                            facts),
                                  1);
                second->addWidget(
                    labelOver(QStringLiteral("Meeting Password"),
                              copyable(QStringLiteral("meetingPassword"), m.meetingPassword.value_or(QString()),
                                       QStringLiteral("Meeting Password Copied"), true, facts),
                              facts),
                    1);
                grid->addLayout(second);
                // The attachments stand inside the same box, under the facts.
                if (!m.attachments.isEmpty()) {
                    grid->addSpacing(20);
                    grid->addWidget(attachmentTiles(m.attachments, small, facts));
                    grid->addSpacing(10);
                }
                inner->addWidget(facts);
                column->addWidget(f);
            }
            column->addStretch(1);
        });
}

}  // namespace kemora::lead_detail
