/*
 * Builds the field designer dialog and turns mouse drags into calls on its controller. The
 * controller's three lists (general line, additional line, unused pool) are the only state: a drop
 * or a removal asks the controller to change them, and the subscriptions in designerBody then draw
 * the rows and cards again. Every row and card carries its list position from the time it was
 * drawn, which stays right because a change to a list redraws them all. Changes that start in a
 * mouse event are queued, so that a widget is not taken away while it is still handling the event.
 */
#include "app/modules/repairs/repair_form_settings/views/repair_customize_field_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/views/pipeline_field_editor.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repair_form_settings {

namespace {

using Designer = RepairCustomizeFieldController;

// Only the look of a handle: dragging begins to work once DesignerDrags::watch is called on it or
// on the card around it. Without a parent the icon is drawn for a pixel ratio of 1.
QLabel* designerGrip(QWidget* parent) {
    auto* g = new QLabel(parent);
    g->setObjectName(QStringLiteral("designerGrip"));
    g->setFixedSize(24, 24);
    g->setAlignment(Qt::AlignCenter);
    g->setCursor(Qt::OpenHandCursor);
    g->setPixmap(iconPixmap(IconKind::menu, QColor(Qt::gray), 18, parent ? parent->devicePixelRatioF() : 1.0));
    g->setToolTip(QStringLiteral("Drag to reorder"));
    return g;
}

// One line's drop area: its rows, or the empty box, then (where shown) the 50-high trailing gap.
class DesignerLineArea : public QWidget {
public:
    // The object name set here tells the two lines apart by name, while general() tells drop() and
    // the rows which list they work on.
    DesignerLineArea(QPointer<Designer> c, bool general, bool trailingGap)
        : m_c(c), m_general(general), m_trailingGap(trailingGap) {
        setObjectName(general ? QStringLiteral("designerGeneral") : QStringLiteral("designerAdditional"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(6);
    }
    bool general() const { return m_general; }
    // The gap (0 … rows, and one past the trailing gap) nearest above `y` of this area: the count of
    // rows (the trailing gap counted as one) whose middle lies above it.
    int gapAt(int y) const {
        // With row middles at 20, 70 and 120, a y of 80 gives 2. With a trailing gap below them, a
        // y under the gap's own middle gives 4. The row being dragged stays in the layout and is
        // counted like the others.
        int gap = 0;
        // Direct children only, so widgets inside a row's preview are not considered.
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() &&
                (w->objectName() == QLatin1String("designerRow") ||
                 w->objectName() == QLatin1String("designerTrailingGap")) &&
                w->geometry().center().y() < y)
                ++gap;
        return gap;
    }
    // Draws the line afresh from its list. The caller supplies makeRow, which gets this area, the
    // field and its index and returns the row to add.
    template <class MakeRow>
    void fill(const QList<CustomFieldWidgetModel>& fields, MakeRow makeRow) {
        retireLayoutRows(m_column);
        // An empty line has neither rows nor a trailing gap, only a box tall enough to aim at.
        // gapAt does not count that box, so it returns 0 here.
        if (fields.isEmpty()) {
            auto* empty = new QFrame(this);
            empty->setObjectName(QStringLiteral("designerEmpty"));
            empty->setFixedHeight(100);
            empty->setStyleSheet(QStringLiteral("#designerEmpty { border: 1px solid %1; border-radius: 6px; }")
                                     .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
            auto* h = new QHBoxLayout(empty);
            h->addWidget(new CustomText(QStringLiteral("Drag items here"),
                                        {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}));
            m_column->addWidget(empty);
            return;
        }
        // The index given to each row is its place in the list just drawn, and it is what a later
        // move or removal passes to the controller.
        for (int i = 0; i < fields.size(); ++i) m_column->addWidget(makeRow(this, fields.at(i), i));
        if (m_trailingGap) {
            auto* gap = new QWidget(this);
            gap->setObjectName(QStringLiteral("designerTrailingGap"));
            gap->setFixedHeight(50);
            m_column->addWidget(gap);
        }
    }

private:
    QPointer<Designer> m_c;
    bool m_general;
    bool m_trailingGap;
    QVBoxLayout* m_column;
};

// Runs the drags with the mouse: a press on a pool card (anywhere) or on a row's grip, a move past
// the start distance, and a release. A copy of the card follows the pointer. A pool card released
// over a line joins it; a grip released over its own line reorders it; anything else does nothing.
class DesignerDrags : public QObject {
public:
    // Being a child of the owner, the filter object goes away with the designer body.
    DesignerDrags(QPointer<Designer> c, QWidget* owner) : QObject(owner), m_c(c), m_owner(owner) {}
    void addArea(DesignerLineArea* area) { m_areas << area; }
    // `source`: -1 a pool card, 0 the general line, 1 the additional line; `picture`: what follows.
    void watch(QWidget* handle, int source, int index, QWidget* picture) {
        // The drag data is kept on the handle itself, so one filter serves all handles and new
        // rows need no bookkeeping here. The picture is stored as a QObject pointer and cast back
        // in startGhost.
        handle->setProperty("dragSource", source);
        handle->setProperty("dragIndex", index);
        handle->setProperty("dragPicture", QVariant::fromValue(static_cast<QObject*>(picture)));
        handle->installEventFilter(this);
    }

protected:
    // Returning true ends the event here; events that are no part of a drag go on to the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = qobject_cast<QWidget*>(watched);
        if (!handle) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                // Other buttons neither start a drag nor disturb one already running.
                if (e->button() != Qt::LeftButton) return false;
                // A press only notes the handle and the place. The ghost appears once the pointer
                // has moved far enough, so a plain click changes nothing.
                m_handle = handle;
                m_start = e->globalPosition().toPoint();
                m_dragging = false;
                return true;
            }
            case QEvent::MouseMove: {
                // Moves count only for the handle that took the press.
                if (m_handle != handle) return false;
                const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                // The distance is across plus down: with a start distance of 10, moving 6 right
                // and 4 down is enough. m_dragging then keeps a second ghost from being made.
                if (!m_dragging && (at - m_start).manhattanLength() >= QApplication::startDragDistance())
                    startGhost(handle);
                // Also runs for the move that has just created the ghost, so it is placed under
                // the pointer at once.
                if (m_ghost) m_ghost->move(m_ghost->parentWidget()->mapFromGlobal(at) - m_ghostOffset);
                return true;
            }
            case QEvent::MouseButtonRelease: {
                if (m_handle != handle) return false;
                // The flag is copied before the state is cleared, so the next press starts from a
                // clean state whatever the drop does.
                const bool dragged = m_dragging;
                m_handle = nullptr;
                m_dragging = false;
                if (m_ghost) m_ghost->deleteLater();
                // The release point decides the target, not the ghost's position.
                if (dragged) drop(handle, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            default:
                return false;
        }
    }

private:
    // Takes the picture once, at the start of the drag; the ghost does not follow later changes to
    // the card.
    void startGhost(QWidget* handle) {
        m_dragging = true;
        auto* picture = qobject_cast<QWidget*>(handle->property("dragPicture").value<QObject*>());
        // Also covers a picture that can no longer be read back as a widget: the handle is then
        // shown instead.
        if (!picture) picture = handle;
        // A child of the whole window, so it can pass over both panes without being clipped by a
        // scroll area.
        m_ghost = new QLabel(m_owner->window());
        m_ghost->setObjectName(QStringLiteral("designerGhost"));
        m_ghost->setPixmap(picture->grab());
        m_ghost->setWindowOpacity(0.8);
        // Keeps the ghost under the pointer from taking mouse events itself.
        m_ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ghost->resize(picture->size());
        // Where the press fell inside the picture. If the card was pressed at (12, 8), that same
        // point stays under the pointer during the drag.
        m_ghostOffset = picture->mapFromGlobal(m_start);
        m_ghost->show();
        m_ghost->raise();
        // A card taken away mid-drag (its pane drawn again) takes its picture with it.
        connect(handle, &QObject::destroyed, m_ghost, &QObject::deleteLater);
    }
    // Finds the line under the pointer and asks the controller for the matching change. A release
    // outside both lines falls through the loop and changes nothing.
    void drop(QWidget* handle, QPoint global) {
        const int source = handle->property("dragSource").toInt();
        const int index = handle->property("dragIndex").toInt();
        for (const QPointer<DesignerLineArea>& area : m_areas) {
            // The area's whole rectangle counts, including the empty box and the space between
            // rows.
            if (!area || !area->isVisible() || !area->rect().contains(area->mapFromGlobal(global))) continue;
            const bool general = area->general();
            // Only a reorder uses the gap; a pool card passes just its index and the line it was
            // dropped on.
            const int gap = area->gapAt(area->mapFromGlobal(global).y());
            // The queued calls capture this copy and not the filter object. Their context is the
            // owner, so Qt discards them if the designer body is gone by then.
            const QPointer<Designer> c = m_c;
            // The panes are built again by the change: it runs once this event is over.
            if (source < 0)
                QMetaObject::invokeMethod(
                    m_owner,
                    [c, index, general] {
                        if (c) c->dropField(index, general);
                    },
                    Qt::QueuedConnection);
            else if ((source == 0) == general)
                QMetaObject::invokeMethod(
                    m_owner,
                    [c, index, gap, general] {
                        if (c) c->moveField(general, index, gap);
                    },
                    Qt::QueuedConnection);
            // Reached also when a grip is released over the other line: rows do not change lines
            // by dragging.
            return;
        }
    }

    QPointer<Designer> m_c;
    QWidget* m_owner;
    // Guarded pointers, so drop() can skip an area that no longer exists.
    QList<QPointer<DesignerLineArea>> m_areas;
    // The handle pressed at the moment, null between presses. It clears itself if the handle is
    // destroyed by a redraw in mid-drag.
    QPointer<QWidget> m_handle;
    QPoint m_start;
    bool m_dragging = false;
    // Null when no drag shows a picture, and again once the ghost has been deleted.
    QPointer<QLabel> m_ghost;
    QPoint m_ghostOffset;
};

// Builds one row of a line: grip, live preview of the field, and remove button. Only the grip is
// watched for dragging, so the preview does not start a drag.
QWidget* designerLineRow(QPointer<Designer> c, DesignerDrags* drags, DesignerLineArea* area,
                         const CustomFieldWidgetModel& field, int index) {
    auto* row = new QWidget(area);
    row->setObjectName(QStringLiteral("designerRow"));
    row->setProperty("fieldId", field.id.value_or(QString()));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    QLabel* handle = designerGrip(row);
    h->addWidget(handle);
    QWidget* preview = crm_kit::getCustomWidgetEdit(field, row);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    h->addWidget(preview, 1);
    auto* remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("designerRemove"));
    remove->setAccessibleName(QStringLiteral("Remove ") + field.title.value_or(QString()));
    remove->setFixedSize(26, 26);
    remove->setIcon(makeIcon(IconKind::minusCircle, QColor::fromRgba(0xFFEB6363u), 22));
    remove->setIconSize(QSize(22, 22));
    remove->setAutoRaise(true);
    // Copied as a plain value, so the click handler does not need the area to find out which list
    // to change.
    const bool general = area->general();
    // Removing the field redraws the rows, including the button whose click is still being
    // handled. The call is therefore queued on the area, which stays when its rows are replaced.
    QObject::connect(remove, &QToolButton::clicked, remove, [c, general, index, row] {
        QMetaObject::invokeMethod(
            row->parentWidget(),
            [c, general, index] {
                if (c) c->removeField(general, index);
            },
            Qt::QueuedConnection);
    });
    h->addWidget(remove);
    // The whole row is the picture that follows the pointer, though only the grip is pressed.
    drags->watch(handle, general ? 0 : 1, index, row);
    return row;
}

// Made without a parent; the layout it is added to in designerBody gives it one.
QWidget* designerPoolCardFor(DesignerDrags* drags, const CustomFieldWidgetModel& field, int index, bool wide) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("designerPoolCard"));
    card->setProperty("fieldId", field.id.value_or(QString()));
    card->setCursor(Qt::OpenHandCursor);
    card->setStyleSheet(QStringLiteral("#designerPoolCard { border: 1px solid %1; border-radius: 6px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* h = new QHBoxLayout(card);
    h->setContentsMargins(6, 6, 8, 6);
    h->setSpacing(8);
    h->addWidget(designerGrip(card), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    CustomTextOptions titleStyle{.size = 13, .weight = 500};
    // Beside the lines the pool is a narrow pane, so titles may wrap onto two lines there. In the
    // single column they do not wrap.
    if (wide) titleStyle.maxLines = 2;
    auto* title = new CustomText(field.title.value_or(QString()), titleStyle, card);
    title->setObjectName(QStringLiteral("designerPoolTitle"));
    title->setWordWrap(wide);
    texts->addWidget(title);
    const QString type = field.type.value_or(QString());
    // Shows the type with one leading capital: "dropDown" reads "Dropdown". A field without a type
    // gives an empty text.
    auto* kind =
        new CustomText(type.left(1).toUpper() + type.mid(1).toLower(), {.size = 11, .color = QColor(Qt::gray)}, card);
    kind->setObjectName(QStringLiteral("designerPoolType"));
    texts->addWidget(kind);
    h->addLayout(texts, 1);
    // The whole card is the handle.
    for (QWidget* child : card->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    drags->watch(card, -1, index, card);
    return card;
}

QWidget* designerHeading(const QString& text, const char* name) {
    auto* t = new CustomText(text, {.size = 14, .weight = 600});
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

QScrollArea* designerScroll(QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // The dialog's own background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns the content's background filling on, so it is switched off
    // after that call.
    content->setAutoFillBackground(false);
    content->setAttribute(Qt::WA_TranslucentBackground);
    return scroll;
}

// Builds the content for one of the two layouts. The lines and the pool are made the same way for
// both, and only the end of the function arranges them differently.
QWidget* designerBody(QPointer<Designer> c, bool wide) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("designerBody"));
    auto* drags = new DesignerDrags(c, body);

    auto* lines = new QWidget;
    lines->setObjectName(QStringLiteral("designerLines"));
    auto* lc = new QVBoxLayout(lines);
    lc->setContentsMargins(10, 10, 10, 10);
    lc->setSpacing(10);
    // The additional line always has the trailing gap; the general line has it only in the wide
    // layout.
    auto* general = new DesignerLineArea(c, true, wide);
    auto* additional = new DesignerLineArea(c, false, true);
    drags->addArea(general);
    drags->addArea(additional);
    lc->addWidget(designerHeading(QStringLiteral("General Information"), "designerGeneralTitle"));
    lc->addWidget(general);
    lc->addWidget(designerHeading(QStringLiteral("Additional Information"), "designerAdditionalTitle"));
    lc->addWidget(additional);
    lc->addStretch(1);

    auto* pool = new QWidget;
    pool->setObjectName(QStringLiteral("designerPool"));
    auto* pc = new QVBoxLayout(pool);
    pc->setContentsMargins(10, 10, 10, 10);
    pc->setSpacing(8);
    auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = [c] { crm_kit::openCreateField(c, false); },
                                     .title = QStringLiteral("Custom Field"),
                                     .icon = IconKind::add,
                                     .gap = 6});
    create->setObjectName(QStringLiteral("createCustomField"));
    pc->addWidget(create, 0, Qt::AlignLeft);
    pc->addWidget(designerHeading(QStringLiteral("Unused Fields"), "designerPoolTitleBar"));
    auto* cards = new QWidget;
    auto* cardsColumn = new QVBoxLayout(cards);
    cardsColumn->setContentsMargins(0, 0, 0, 0);
    cardsColumn->setSpacing(8);
    pc->addWidget(cards);
    pc->addStretch(1);

    // Redraws both lines and the pool together, whichever list changed, so positions held by old
    // rows and cards do not live on beside new ones.
    const auto fill = [c, drags, general, additional, cardsColumn, wide] {
        if (!c) return;
        // Adds the controller and the drag filter to the three arguments that
        // DesignerLineArea::fill passes.
        const auto makeRow = [c, drags](DesignerLineArea* area, const CustomFieldWidgetModel& f, int i) {
            return designerLineRow(c, drags, area, f, i);
        };
        general->fill(c->generalFormLines.value(), makeRow);
        additional->fill(c->additionalFormLines.value(), makeRow);
        retireLayoutRows(cardsColumn);
        for (int i = 0; i < c->unusedFields.size(); ++i)
            cardsColumn->addWidget(designerPoolCardFor(drags, c->unusedFields.at(i), i, wide));
    };
    // The first drawing is done directly, before the subscriptions that handle later changes.
    fill();
    // Bound to the body, as are the two below, because the callback uses widgets that belong to
    // it.
    c->generalFormLines.subscribe(body, fill);
    c->additionalFormLines.subscribe(body, fill);
    c->unusedFields.subscribe(body, fill);

    auto* divider = new QWidget;
    divider->setObjectName(QStringLiteral("designerDivider"));
    if (wide)
        divider->setFixedWidth(1);
    else
        divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("#designerDivider { background: %1; }")
                               .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    // Two panes that scroll separately, so a pool card stays in reach while the lines are
    // scrolled. The stretches share the width 2 to 1: 901 pixels less the divider gives 600 and
    // 300.
    if (wide) {
        auto* row = new QHBoxLayout(body);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(designerScroll(lines), 2);
        row->addWidget(divider);
        row->addWidget(designerScroll(pool), 1);
        return body;
    }
    // The narrow layout puts everything into one column with a single scroll area, the pool below
    // the lines.
    auto* column = new QWidget;
    auto* cc = new QVBoxLayout(column);
    cc->setContentsMargins(0, 0, 0, 0);
    cc->addWidget(lines);
    cc->addWidget(divider);
    cc->addWidget(pool);
    cc->addStretch(1);
    auto* whole = new QVBoxLayout(body);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(designerScroll(column), 1);
    return body;
}

}  // namespace

// Does nothing without a navigator or a controller. It returns without waiting for the dialog to
// end.
void showRepairFieldDesigner(RepairCustomizeFieldController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    QPointer<Designer> c(controller);
    DialogOptions options;
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    options.margins = QMargins();
    fire(nav->showDialog(
        [c]() -> QWidget* {
            // The builder must return a widget, so an empty one stands in if the controller is
            // gone by the time it runs.
            if (!c) return new QWidget;
            // Without a host to measure, the wide layout is used. The choice is made once, when
            // the dialog is built, and is passed to designerBody as a fixed value.
            const bool wide = !(Navigator::instance() && Navigator::instance()->host() &&
                                Navigator::instance()->host()->width() < ResponsiveWidget::mediumFrom);
            auto* frame = new SideDialogueWrapper(c->dialogTitle(), designerBody(c, wide),
                                                  [c] {
                                                      if (c) fire(c->saveHandler());
                                                  },
                                                  {.onCancel = [c] {
                                                      if (c) c->cancel();
                                                  }});
            frame->setObjectName(QStringLiteral("repairFieldDesigner"));
            // The wrapper makes its own save button, so it is looked up here to disable it while a
            // save is running.
            for (SaveButton* save : frame->findChildren<SaveButton*>()) disableWhile(save, c->isSaving);
            return makeDialogFrame(
                frame, dialogBackground(),
                [](QSize window) {
                    // A window 1200 wide gives a dialog of 600; one of 700 gives the full 700.
                    return QSize(window.width() < ResponsiveWidget::mediumFrom ? window.width() : window.width() / 2,
                                 window.height());
                },
                0);
        },
        options));
}

}  // namespace kemora::repair_form_settings
