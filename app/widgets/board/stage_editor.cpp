/*
 * Builds the widgets with which stages are renamed, coloured, reordered, removed and added, and
 * the side form that can hold them. The widgets keep next to no state: each edit goes out through
 * a callback, and the caller is expected to show the result by building new rows. stageManagerBody
 * returns an empty list with its layout, which the caller fills with stageEditorRow widgets. Those
 * rows must be direct children of that list, because a drag handle finds its neighbours through
 * the row's parent and their object name. The form for a new stage works on observables given in
 * the section, and checks that their owner is alive before it uses them from a callback.
 */
#include "app/widgets/board/stage_editor.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

namespace {

const QColor kRed = QColor::fromRgba(0xFFEB6363u);

// A stage row's drag handle: pressed and dragged, the row is outlined; released, the stage moves to
// the gap under the pointer (counted before it is taken out).
class StageDragHandle : public QLabel {
public:
    // The row is both the label's parent and the widget that gets outlined, so m_row stays valid
    // for as long as the handle exists.
    StageDragHandle(std::function<void(int)> onMove, QWidget* row)
        : QLabel(row), m_onMove(std::move(onMove)), m_row(row) {
        setObjectName(QStringLiteral("stageHandle"));
        setFixedSize(22, 22);
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::OpenHandCursor);
        setPixmap(iconPixmap(IconKind::menu, QColor(Qt::gray), 18, row->devicePixelRatioF()));
        setToolTip(QStringLiteral("Drag to reorder"));
    }

protected:
    // The base class isn't called, so the event stays accepted. The handle then holds the mouse,
    // and gets the moves and the release even when the pointer has left it.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_pressed = true;
    }
    void mouseMoveEvent(QMouseEvent*) override {
        // The outline goes by object name, so the fields inside the row don't get a border of
        // their own.
        if (m_pressed)
            m_row->setStyleSheet(QStringLiteral("#stageRow { border: 2px solid %1; border-radius: 6px; }")
                                     .arg(ThemeHelper::primaryColor().name()));
    }
    // A press and release without a move comes here too. It gives the row's own index or the one
    // after it, and both gaps leave the order as it was.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_pressed) return;
        m_pressed = false;
        m_row->setStyleSheet(QString());
        QWidget* list = m_row->parentWidget();
        if (!m_onMove || !list) return;
        // The gap under the pointer: before the first row whose middle is below it.
        const int y = list->mapFromGlobal(event->globalPosition().toPoint()).y();
        // Counts the visible rows whose middle lies above the pointer. With rows 40 high and 8
        // apart, the middles are near 20, 68 and 116: y = 70 gives gap 2, before the third row,
        // and y = 200 gives 3, the end of the list.
        int gap = 0;
        for (QWidget* r : list->findChildren<QWidget*>(QStringLiteral("stageRow"), Qt::FindDirectChildrenOnly))
            if (r->isVisible() && r->geometry().center().y() < y) ++gap;
        // The rows are rebuilt by the move: it runs once this event is over.
        QMetaObject::invokeMethod(
            list, [onMove = m_onMove, gap] { onMove(gap); }, Qt::QueuedConnection);
    }

private:
    // Copied into the queued call, so the move doesn't depend on the handle still being there when
    // it runs.
    std::function<void(int)> m_onMove;
    QWidget* m_row;
    // Set by the left button alone; without it, moves and releases are ignored.
    bool m_pressed = false;
};

}  // namespace

// The dot is painted in `color`, while the picker may open on another one, `pickFrom`. A pick
// doesn't change m_color here: the new colour appears when the caller builds a new dot, as the
// colorDot lambda in stageManagerBody does.
StageColorDot::StageColorDot(const QString& color, std::function<void(const QString&)> onPicked, QWidget* parent,
                             const QString& pickFrom)
    : QAbstractButton(parent), m_color(color) {
    setObjectName(QStringLiteral("stageColor"));
    setFixedSize(26, 26);
    setCursor(Qt::PointingHandCursor);
    const QString start = pickFrom.isEmpty() ? color : pickFrom;
    QObject::connect(this, &QAbstractButton::clicked, this, [start, onPicked = std::move(onPicked)] {
        // The coroutine takes its values as parameters and captures nothing. Parameters are kept
        // in the coroutine's frame, whereas captures would live in this local lambda, which is
        // gone once the click handler returns and the picker is still open. It doesn't touch the
        // dot either, which may have been replaced by then.
        auto pick = [](QString current, std::function<void(const QString&)> onPicked) -> QCoro::Task<> {
            const QString chosen = co_await showColorPicker(current);
            if (onPicked) onPicked(chosen);
        };
        fire(pick(start, onPicked));
    });
}

void StageColorDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.setBrush(stageColor(m_color));
    // The inset of 2 leaves a circle of 22 in the widget of 26, with room for the outline.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}

// The row shows the values of `stage` as they are now and copies its callbacks into the handlers,
// so `stage` itself needn't outlive the call.
QWidget* stageEditorRow(const StageEditorRow& stage, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("stageRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    // With keepMarkPlace an empty label of the same size is added, so that the names of rows with
    // and without a mark line up.
    if (stage.mark != IconKind::none || stage.keepMarkPlace) {
        auto* markLabel = new QLabel(row);
        markLabel->setFixedSize(20, 20);
        if (stage.mark != IconKind::none)
            markLabel->setPixmap(iconPixmap(stage.mark, stage.markColor, 18, row->devicePixelRatioF()));
        line->addWidget(markLabel);
    }
    auto* name = new QLineEdit(stage.name, row);
    name->setObjectName(QStringLiteral("stageName"));
    // textEdited reports the user's typing but not a setText from code, so filling the field
    // doesn't call onRename.
    QObject::connect(name, &QLineEdit::textEdited, name, [onRename = stage.onRename](const QString& text) {
        if (onRename) onRename(text);
    });
    line->addWidget(name, 1);
    line->addWidget(new StageColorDot(stage.color, stage.onColor, row, stage.pickFrom));
    auto* remove = new RoundedIconButton(IconKind::remove,
                                         {.iconColor = stage.removeIconColor,
                                          .circleColor = stage.removeCircleColor,
                                          .iconSize = 16,
                                          .padding = 4,
                                          .onTap =
                                              [asks = stage.removeAsks, onRemove = stage.onRemove] {
                                                  // The question is settled at the time of the click,
                                                  // not when the row is built. Without `removeAsks`,
                                                  // or when it returns false, the stage is removed
                                                  // with no popup.
                                                  if (!asks || !asks()) {
                                                      if (onRemove) onRemove();
                                                      return;
                                                  }
                                                  fire(ConfirmationHelper::confirmationPopup(
                                                      QStringLiteral("Are sure want to delete stage ?"),
                                                      [onRemove] {
                                                          // The popup is closed before the removal, so that
                                                          // back() acts on the popup and not on anything
                                                          // onRemove may open.
                                                          if (Navigator* nav = Navigator::instance()) nav->back(true);
                                                          if (onRemove) onRemove();
                                                      },
                                                      [] {
                                                          if (Navigator* nav = Navigator::instance()) nav->back(false);
                                                      }));
                                              },
                                          .tooltip = QStringLiteral("Delete")},
                                         row);
    remove->setObjectName(QStringLiteral("deleteStage"));
    line->addWidget(remove);
    // The drag handle: the only place a row is dragged from.
    line->addWidget(new StageDragHandle(stage.onMove, row));
    column->addLayout(line);
    auto* error = new CustomText(QStringLiteral("This field can't be empty"), {.size = 11, .color = kRed}, row);
    error->setObjectName(QStringLiteral("stageNameError"));
    // Set once, as the row is built. Typing in the field doesn't hide it here; that takes a new
    // row or a caller that finds the label by its name.
    error->setVisible(stage.nameErrorShown);
    column->addWidget(error);
    return row;
}

// The `kind`, `color` and `error` pointers of `section` are used without a null check, so all
// three must be set. The body is returned without a parent, for the caller to place.
StageManagerBody stageManagerBody(const StageAddSection& section, QWidget* above) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("manageStagesBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(8);
    if (above) column->addWidget(above, 0, Qt::AlignHCenter);
    auto* list = new QWidget(body);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    column->addWidget(list);
    column->addWidget(dividerLine());
    auto* addHead = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                      .iconColor = ThemeHelper::primaryColor(),
                                      .title = QStringLiteral("Add Stage"),
                                      .size = 14,
                                      .titleWeight = 600,
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     body);
    addHead->setObjectName(QStringLiteral("addStageSection"));
    column->addWidget(addHead, 0, Qt::AlignLeft);
    auto* add = new QWidget(body);
    add->setObjectName(QStringLiteral("addStageForm"));
    add->hide();
    // The visible state itself serves as the toggle. That works because a click on the heading
    // means that the body is on screen.
    QObject::connect(addHead, &QAbstractButton::clicked, add, [add] { add->setVisible(!add->isVisible()); });
    auto* addColumn = new QVBoxLayout(add);
    addColumn->setContentsMargins(0, 0, 0, 0);
    auto* stageName = new CustomInputFormField({.controller = section.name,
                                                .hintText = QStringLiteral("Enter Stage Name"),
                                                .required = false,
                                                .textAlign = Qt::AlignLeft},
                                               add);
    stageName->setObjectName(QStringLiteral("newStageName"));
    addColumn->addWidget(new FormChildWithTitle(QStringLiteral("Stage Name *"), stageName, {}, add));
    // The pointer and the owner are copied out of `section`, a reference that may no longer be
    // valid when the handlers run. The owner is tested before the pointer is used.
    Rx<QString>* kind = section.kind;
    const QPointer<const QObject> owner = section.owner;
    auto* type = new CustomDropDownList(
        QStringLiteral("Select Type"), dropDownItems(section.kinds),
        [owner, kind](const QString& value, FocusNode*) {
            if (owner) kind->set(value);
        },
        {}, add);
    type->setObjectName(QStringLiteral("newStageType"));
    // A kind chosen earlier is put back into the list; an empty one leaves the list as it was
    // built.
    if (!kind->value().isEmpty()) type->setValue(kind->value());
    // The dot has a layout to itself, so that it can be replaced without disturbing what surrounds
    // it. It is added to one of the two arrangements below and filled by colorDot further down.
    auto* dotBox = new QHBoxLayout;
    auto* colorTitle = new CustomText(QStringLiteral("Color"), {.size = 13}, add);
    if (section.colorBesideKind) {
        auto* typeRow = new QHBoxLayout;
        typeRow->addWidget(new FormChildWithTitle(QStringLiteral("Type *"), type, {}, add), 1);
        auto* colorBox = new QVBoxLayout;
        colorBox->addWidget(colorTitle);
        colorBox->addLayout(dotBox);
        typeRow->addLayout(colorBox);
        addColumn->addLayout(typeRow);
    } else {
        addColumn->addWidget(new FormChildWithTitle(QStringLiteral("Type *"), type, {}, add));
        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(colorTitle);
        colorRow->addLayout(dotBox);
        colorRow->addStretch(1);
        addColumn->addLayout(colorRow);
    }
    auto* error = new CustomText(QString(), {.size = 11, .color = kRed}, add);
    error->setObjectName(QStringLiteral("addStageError"));
    addColumn->addWidget(error);
    auto* addButton = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                        .titleColor = QColor(Qt::white),
                                        .iconColor = QColor(Qt::white),
                                        .onTap =
                                            [owner, onAdd = section.onAdd, type] {
                                                // The type is cleared only when onAdd returns true,
                                                // so a refused stage keeps the user's choice. The
                                                // name and the colour aren't reset here.
                                                if (owner && onAdd && onAdd()) type->setValue(QString());
                                            },
                                        .title = QStringLiteral("Add"),
                                        .icon = IconKind::add,
                                        .gap = 6},
                                       add);
    addButton->setObjectName(QStringLiteral("addStage"));
    addColumn->addWidget(addButton, 0, Qt::AlignRight);
    column->addWidget(add);
    column->addStretch(1);
    const Rx<QString>* color = section.color;
    // A dot takes its colour when it is built, so each change of the colour puts a new one in its
    // place. The old dot is taken out before the owner is tested, which leaves the box empty if
    // the owner is gone.
    const auto colorDot = [owner, color, onColor = section.onColor, dotBox, add] {
        retireLayoutContents(dotBox);
        if (!owner) return;
        auto* dot = new StageColorDot(color->value(), onColor, add);
        // Replaces the name set by the dot's constructor, so this dot can be told from those of
        // the stage rows.
        dot->setObjectName(QStringLiteral("newStageColor"));
        dotBox->addWidget(dot);
    };
    // The first dot is made directly; the subscription then replaces it as the colour changes.
    colorDot();
    color->subscribe(body, colorDot);
    const Rx<QString>* message = section.error;
    // The text is copied as it stands, so an empty message clears the line.
    message->subscribe(error, [owner, message, error] {
        if (owner) error->setText(message->value());
    });
    return {body, list, rows};
}

// The scroll area takes ownership of `content` and, being resizable, stretches it to the width of
// the view. The area itself has no parent yet.
QWidget* scrollingBody(QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// `body` is a function because the content is built along with the dialogue. `busy` is kept as a
// plain pointer, so what it points to must live at least as long as the dialogue.
void openStageSideForm(const QString& title, const QString& objectName, std::function<QWidget*()> body,
                       std::function<void()> onSave, std::function<void()> onCancel, const Rx<bool>* busy) {
    openFilterSideDialogue(
        [title, objectName, body = std::move(body), onSave = std::move(onSave), onCancel = std::move(onCancel), busy] {
            auto* frame = new SideDialogueWrapper(title, body(), onSave, {.onCancel = onCancel});
            frame->setObjectName(objectName);
            // Without `busy`, or when the frame has no save button, nothing is linked and the form
            // works as usual.
            if (busy)
                if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, *busy);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora
