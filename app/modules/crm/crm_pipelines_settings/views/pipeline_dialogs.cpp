// The pipeline form and the stage manager, as side dialogs that only their own buttons close (a
// click beside them and Escape do nothing, so no entry is lost by a slip).
#include "app/helpers/theme_helper.h"
#include "app/data/theme/color_helper.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/modules/crm/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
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
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_pipelines_settings {

namespace {

// A button whose look follows the state (its title or glyph changes with it).
class ChangingButton : public IconButtonV2 {
public:
    using IconButtonV2::IconButtonV2;
    using IconButtonV2::setOptions;
};

// The icon box and the icon grid both draw through this mapping, so a chosen cell and the box show
// the same glyph. A key that shownIcon() turns into neither tested name appears as a folder.
IconKind iconOf(const QString& key) {
    const QString shown = CreatePipelineController::shownIcon(key);
    if (shown == QLatin1String("coins")) return IconKind::cash;
    if (shown == QLatin1String("chartLine")) return IconKind::chart;
    return IconKind::folder;
}

// The scroll area takes ownership of the content, and the caller must give the result a parent.
// Pass the content with its layout already set: QScrollArea needs that to size it. With resizing
// on, the content follows the dialog's width.
QWidget* scrolling(QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// A filled circle of a colour text; a click opens the colour wheel.
class ColorDot : public QAbstractButton {
public:
    // The colour is fixed for the life of the dot and there is no setter, so showing another
    // colour means creating a new dot.
    ColorDot(const QString& color, QWidget* parent) : QAbstractButton(parent), m_color(color) {
        setObjectName(QStringLiteral("stageColor"));
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
        p.setBrush(stageColor(m_color));
        // Drawing 2 inside the 26 by 26 box gives a circle 22 across and keeps the 1 wide outline
        // from being cut off at the edges.
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }

private:
    QString m_color;
};

// ---- pipeline form ------------------------------------------------------------------------------

QWidget* pipelineForm(QPointer<CreatePipelineController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("pipelineForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    auto* nameRow = new QHBoxLayout;
    auto* name = new CustomInputFormField({.controller = &c->nameController, .hintText = QStringLiteral("Pipeline Name"),
                                           .required = false, .textAlign = Qt::AlignLeft},
                                          body);
    name->setObjectName(QStringLiteral("pipelineName"));
    nameRow->addWidget(new FormChildWithTitle(QStringLiteral("Pipeline Name"), name, {}, body), 1);
    auto* iconBox = new ChangingButton({.bgColor = QColor(Qt::transparent), .iconColor = ThemeHelper::primaryColor(),
                                      .onTap = [c] {
                                          // The box only flips the flag. Showing or hiding the
                                          // icon grid is left to iconState, which listens to it.
                                          if (c) c->showIcons.set(!c->showIcons.value());
                                      },
                                      .title = QStringLiteral("▾"), .icon = iconOf(c->currentIcon()), .iconsize = 20, .gap = 6,
                                      .verticalPadding = 9, .showBorder = true},
                                     body);
    iconBox->setObjectName(QStringLiteral("iconBox"));
    nameRow->addWidget(iconBox, 0, Qt::AlignBottom);
    column->addLayout(nameRow);
    auto* icons = new QWidget(body);
    icons->setObjectName(QStringLiteral("iconGrid"));
    auto* iconRow = new QHBoxLayout(icons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    for (const QString& key : CreatePipelineController::iconList()) {
        auto* cell = new RoundedIconButton(iconOf(key), {.iconColor = ThemeHelper::primaryColor(), .circleColor = QColor(Qt::transparent),
                                                         .iconSize = 22, .padding = 8, .onTap = [c, key] {
                                                             if (!c) return;
                                                             // Two separate changes, each of which triggers
                                                             // iconState: the first updates the glyph in the box,
                                                             // the second folds the grid away.
                                                             c->selectedIcon.set(key);
                                                             c->showIcons.set(false);
                                                         },
                                                         .tooltip = key},
                                           icons);
        cell->setObjectName(QStringLiteral("icon_") + key);
        iconRow->addWidget(cell);
    }
    iconRow->addStretch(1);
    column->addWidget(icons);
    // The one place where the icon part follows the controller, whether the change came from the
    // box, from a cell or from elsewhere.
    const auto iconState = [c, icons, iconBox] {
        if (!c) return;
        icons->setVisible(c->showIcons.value());
        // The options are read back and only the icon is replaced, so title, colours, border and
        // the tap callback survive setOptions().
        IconButtonOptions o = iconBox->options();
        o.icon = iconOf(c->currentIcon());
        iconBox->setOptions(o);
    };
    // Run once by hand so that a grid which should be closed does not show when the form opens;
    // the subscriptions then cover later changes.
    iconState();
    c->showIcons.subscribe(body, iconState);
    c->selectedIcon.subscribe(body, iconState);
    auto* plural = new CustomInputFormField({.controller = &c->pluralNameController, .hintText = QStringLiteral("Plural Name"),
                                             .required = false, .textAlign = Qt::AlignLeft},
                                            body);
    plural->setObjectName(QStringLiteral("pluralName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Plural Name"), plural, {}, body));
    auto* singular = new CustomInputFormField({.controller = &c->singularNameController, .hintText = QStringLiteral("Singular Name"),
                                               .required = false, .textAlign = Qt::AlignLeft},
                                              body);
    singular->setObjectName(QStringLiteral("singularName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Singular Name"), singular, {}, body));
    // The options come through a lambda instead of a list, so the picker can ask for the roles as
    // they are at that moment, also when they arrive after the form was built.
    auto* picker = PermissionDropDownSearch(
        [c] { return c ? c->roleOptions.value() : QList<UserRoleModel>{}; }, {.controller = &c->roleSearchController},
        [c](const UserRoleModel& role) {
            if (!c) return;
            c->addPermissionHandler(role);
            // Emptied after the role is added, so the search text of one role does not filter the
            // list for the next.
            c->roleSearchController.clear();
        },
        body);
    picker->setObjectName(QStringLiteral("rolePicker"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Pipeline Permissions"), picker, {}, body));
    auto* chips = new QWidget(body);
    chips->setObjectName(QStringLiteral("roleChips"));
    auto* chipGrid = new QGridLayout(chips);
    chipGrid->setContentsMargins(0, 0, 0, 0);
    chipGrid->setSpacing(6);
    column->addWidget(chips);
    // Every chip remembers the index of its role. Removing one shifts the roles behind it, so the
    // chips are all rebuilt on a change; keeping old ones would make a later click delete the
    // wrong role.
    const auto fillChips = [c, chips, chipGrid] {
        retireLayoutContents(chipGrid);
        if (!c) return;
        for (int i = 0; i < c->selectedRoles.size(); ++i) {
            auto* chip = new IconButtonV2({.bgColor = ThemeHelper::getSelectedTitleBgColor(), .titleColor = ThemeHelper::primaryColor(),
                                           .iconColor = ThemeHelper::primaryColor(), .onTap = [c, i] {
                                               if (c) c->permissionDeleteHandler(i);
                                           },
                                           .title = c->selectedRoles.at(i).name.value_or(QString()), .icon = IconKind::close,
                                           .iconsize = 12, .gap = 6, .radius = 14},
                                          chips);
            chip->setObjectName(QStringLiteral("roleChip"));
            // Three chips to a row: index 2 lands in row 0, column 2, index 3 in row 1, column 0,
            // and index 4 in row 1, column 1.
            chipGrid->addWidget(chip, i / 3, i % 3, Qt::AlignLeft);
        }
    };
    fillChips();
    c->selectedRoles.subscribe(chips, fillChips);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(new CustomText(QStringLiteral("Lead Source Required"), {.size = 13}, body), 1);
    // The controller's value is read just once, when the form is built; from then on the switch
    // writes to the controller and does not listen to it.
    auto* toggle = new CustomToggleButtonV2(c->isLeadSourceRequired.value(), [c](bool on) {
        if (c) c->isLeadSourceRequired.set(on);
    }, {}, body);
    toggle->setObjectName(QStringLiteral("leadSourceRequired"));
    switchRow->addWidget(toggle);
    column->addLayout(switchRow);
    column->addStretch(1);
    return scrolling(body);
}

// ---- stage manager --------------------------------------------------------------------------------

IconKind kindMark(const QString& type, QColor* color) {
    if (type == QLatin1String("Closed Won")) {
        *color = QColor::fromRgba(0xFF3BCF88u);
        return IconKind::check;
    }
    if (type == QLatin1String("Closed Lost")) {
        *color = QColor::fromRgba(0xFFEB6363u);
        return IconKind::close;
    }
    *color = ThemeHelper::primaryColor();
    return type == QLatin1String("Open") ? IconKind::minusCircle : IconKind::none;
}

// A stage row's drag handle: pressed and dragged, the row follows as an outline of the gap it would
// land in; released, the stage moves to that gap (counted before it is taken out).
class StageDragHandle : public QLabel {
public:
    // The index is the row's position when it was built, so the handle is valid only until the
    // stages change and the rows are made anew. The row must sit directly in the list widget,
    // because the release looks there for its siblings.
    StageDragHandle(QPointer<PipelineStagesController> c, int index, QWidget* row) : QLabel(row), m_c(c), m_index(index), m_row(row) {
        setObjectName(QStringLiteral("stageHandle"));
        setFixedSize(22, 22);
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::OpenHandCursor);
        setPixmap(iconPixmap(IconKind::menu, QColor(Qt::gray), 18, row->devicePixelRatioF()));
        setToolTip(QStringLiteral("Drag to reorder"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Only the left button starts a drag. Qt sends the following moves and the release to the
        // pressed widget, so the handle still gets them when the pointer has left it.
        if (event->button() == Qt::LeftButton) m_pressed = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_pressed) return;
        // The row itself stays where it is during the drag; just its border shows which one is
        // being moved. The selector keeps the border off the fields inside the row.
        m_row->setStyleSheet(QStringLiteral("#stageRow { border: 2px solid %1; border-radius: 6px; }")
                                 .arg(ThemeHelper::primaryColor().name()));
        Q_UNUSED(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_pressed) return;
        // The drag state and the border are cleared before the checks that can return early, so
        // the row never stays marked when there is nothing left to move.
        m_pressed = false;
        m_row->setStyleSheet(QString());
        QWidget* list = m_row->parentWidget();
        if (!m_c || !list) return;
        // The gap under the pointer: before the first row whose middle is below it.
        const int y = list->mapFromGlobal(event->globalPosition().toPoint()).y();
        const QList<QWidget*> rows = list->findChildren<QWidget*>(QStringLiteral("stageRow"), Qt::FindDirectChildrenOnly);
        int gap = 0;
        // Counts the visible rows whose middle lies above the pointer, so the order in which
        // findChildren() returns them does not matter. With middles at 15, 53 and 91, a release at
        // 60 gives gap 2, between the second and third row; above all of them gives 0, below all
        // of them 3.
        for (QWidget* r : rows)
            if (r->isVisible() && r->geometry().center().y() < y) ++gap;
        // Copied into locals because the queued call may run when this handle no longer exists, so
        // it must not reach for members.
        const QPointer<PipelineStagesController> c = m_c;
        const int from = m_index;
        // The rows are rebuilt by the move: it runs once this event is over.
        QMetaObject::invokeMethod(list, [c, from, gap] {
            if (c) c->moveStage(from, gap);
        }, Qt::QueuedConnection);
    }

private:
    QPointer<PipelineStagesController> m_c;
    int m_index;
    QWidget* m_row;
    bool m_pressed = false;
};

// Builds one editable row for the stage at this index, which must exist. Name, colour and delete
// all report back by index, so a row is only good for the order it was built from; fillRows
// replaces the rows when the stages change.
QWidget* stageRow(QPointer<PipelineStagesController> c, int index, QWidget* parent) {
    const crm_pipeline_model::StageModel stage = c->stages.at(index);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("stageRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    QColor markColor;
    const IconKind mark = kindMark(stage.type.value_or(QString()), &markColor);
    auto* markLabel = new QLabel(row);
    // The label keeps its width even without a mark, so the name fields of all rows start at the
    // same place.
    markLabel->setFixedSize(20, 20);
    if (mark != IconKind::none) markLabel->setPixmap(iconPixmap(mark, markColor, 18, row->devicePixelRatioF()));
    line->addWidget(markLabel);
    auto* name = new QLineEdit(stage.name.value_or(QString()), row);
    name->setObjectName(QStringLiteral("stageName"));
    // textEdited fires for typing only and not for text set by code, so the controller hears just
    // what the user enters.
    QObject::connect(name, &QLineEdit::textEdited, name, [c, index](const QString& text) {
        if (c) c->setName(index, text);
    });
    line->addWidget(name, 1);
    auto* dot = new ColorDot(stage.color.value_or(QString()), row);
    QObject::connect(dot, &QAbstractButton::clicked, dot, [c, index, stage] {
        // The coroutine lambda captures nothing and takes its data as parameters. Parameters are
        // copied into the coroutine's frame and survive the wait; captures would belong to the
        // lambda object, which is gone once this click handler returns.
        auto pick = [](QPointer<PipelineStagesController> c, int index, QString current) -> QCoro::Task<> {
            const QString color = co_await showColorPicker(current);
            // The picker can stay open for any length of time, so the controller is tested again
            // after the wait.
            if (c) c->setColor(index, color);
        };
        // A stage without a colour opens the picker on this default.
        fire(pick(c, index, stage.color.value_or(QStringLiteral("0xFF7c5ee9"))));
    });
    line->addWidget(dot);
    auto* remove = new RoundedIconButton(IconKind::remove, {.iconColor = QColor::fromRgba(0xFFEB6363u), .circleColor = QColor(Qt::transparent),
                                                            .iconSize = 16, .padding = 4, .onTap = [c, index] {
                                                                if (!c) return;
                                                                // The controller decides whether a question is
                                                                // needed. If not, the stage goes at once; otherwise
                                                                // it is removed only from the popup's confirm
                                                                // callback.
                                                                if (!c->deleteAsks(index)) {
                                                                    c->removeStage(index);
                                                                    return;
                                                                }
                                                                fire(ConfirmationHelper::confirmationPopup(
                                                                    QStringLiteral("Are sure want to delete stage ?"),
                                                                    [c, index] {
                                                                        // The popup is closed before the stage is removed,
                                                                        // so it is still the top entry when back() is
                                                                        // called. The other callback closes it too but
                                                                        // leaves the stages alone.
                                                                        if (Navigator* nav = Navigator::instance()) nav->back(true);
                                                                        if (c) c->removeStage(index);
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
    auto* handle = new StageDragHandle(c, index, row);
    line->addWidget(handle);
    column->addLayout(line);
    // Spaces alone count as empty: "  " trims to nothing and shows the message. The test is made
    // when the row is built, so a change of showNameErrors has to rebuild the rows.
    if (c->showNameErrors.value() && stage.name.value_or(QString()).trimmed().isEmpty()) {
        auto* error = new CustomText(QStringLiteral("This field can't be empty"), {.size = 11, .color = QColor::fromRgba(0xFFEB6363u)}, row);
        error->setObjectName(QStringLiteral("stageNameError"));
        column->addWidget(error);
    }
    return row;
}

// Builds the stage list and, below it, the folded form for a new stage. The small lambdas near the
// end redraw one part each and are tied to the controller's observables. The controller must be
// alive on entry; callbacks that run later test it.
QWidget* stageManagerBody(QPointer<PipelineStagesController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("manageStagesBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(8);
    auto* spinner = new Spinner(25, 2.5, body);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* list = new QWidget(body);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    column->addWidget(list);
    column->addWidget(dividerLine());
    auto* addHead = new IconButtonV2({.bgColor = QColor(Qt::transparent), .iconColor = ThemeHelper::primaryColor(),
                                      .title = QStringLiteral("Add Stage"), .size = 14, .titleWeight = 600,
                                      .icon = IconKind::add, .gap = 6},
                                     body);
    addHead->setObjectName(QStringLiteral("addStageSection"));
    column->addWidget(addHead, 0, Qt::AlignLeft);
    auto* add = new QWidget(body);
    add->setObjectName(QStringLiteral("addStageForm"));
    // The form starts folded, and the "Add Stage" heading toggles it. Its fields are hidden, not
    // destroyed, so what was typed is still there when it is opened again.
    add->hide();
    QObject::connect(addHead, &QAbstractButton::clicked, add, [add] { add->setVisible(!add->isVisible()); });
    auto* addColumn = new QVBoxLayout(add);
    addColumn->setContentsMargins(0, 0, 0, 0);
    auto* stageName = new CustomInputFormField({.controller = &c->stageNameController, .hintText = QStringLiteral("Enter Stage Name"),
                                                .required = false, .textAlign = Qt::AlignLeft},
                                               add);
    stageName->setObjectName(QStringLiteral("newStageName"));
    addColumn->addWidget(new FormChildWithTitle(QStringLiteral("Stage Name *"), stageName, {}, add));
    QList<DropDownItem> types;
    // The type text is used for both parts of the item, so the text the user sees is also the
    // value that reaches selectedType.
    for (const QString& t : PipelineStagesController::stageTypes()) types << DropDownItem{t, t};
    auto* type = new CustomDropDownList(QStringLiteral("Select Type"), types, [c](const QString& value, FocusNode*) {
        if (c) c->selectedType.set(value);
    }, {}, add);
    type->setObjectName(QStringLiteral("newStageType"));
    addColumn->addWidget(new FormChildWithTitle(QStringLiteral("Type *"), type, {}, add));
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new CustomText(QStringLiteral("Color"), {.size = 13}, add));
    auto* colorBox = new QHBoxLayout;
    colorRow->addLayout(colorBox);
    colorRow->addStretch(1);
    addColumn->addLayout(colorRow);
    auto* error = new CustomText(QString(), {.size = 11, .color = QColor::fromRgba(0xFFEB6363u)}, add);
    error->setObjectName(QStringLiteral("addStageError"));
    addColumn->addWidget(error);
    auto* addButton = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(), .titleColor = QColor(Qt::white),
                                        .iconColor = QColor(Qt::white), .onTap = [c, type] {
                                            // The type choice is reset only after
                                            // createStageHandler() has returned true. A refused
                                            // stage keeps its type, so the user can correct the
                                            // entry and press "Add" again. The test of c comes
                                            // first and guards the call.
                                            if (c && c->createStageHandler()) type->setValue(QString());
                                        },
                                        .title = QStringLiteral("Add"), .icon = IconKind::add, .gap = 6},
                                       add);
    addButton->setObjectName(QStringLiteral("addStage"));
    addColumn->addWidget(addButton, 0, Qt::AlignRight);
    column->addWidget(add);
    column->addStretch(1);
    // Rebuilds all rows, since each one holds its index: after a delete or a move, the old rows
    // would point at the wrong stages.
    const auto fillRows = [c, rows, list] {
        retireLayoutContents(rows);
        if (!c) return;
        for (int i = 0; i < c->stages.size(); ++i) rows->addWidget(stageRow(c, i, list));
    };
    // A dot cannot change its colour, so a new one replaces it whenever selectedColor changes.
    const auto colorDot = [c, colorBox, add] {
        retireLayoutContents(colorBox);
        if (!c) return;
        auto* dot = new ColorDot(c->selectedColor.value(), add);
        // Replaces the name "stageColor" given by the constructor, so the dot of the new stage can
        // be told from those in the rows.
        dot->setObjectName(QStringLiteral("newStageColor"));
        QObject::connect(dot, &QAbstractButton::clicked, dot, [c] {
            // As in the rows, the controller is a parameter and not a capture, so it stays valid
            // across the wait.
            auto pick = [](QPointer<PipelineStagesController> c) -> QCoro::Task<> {
                // The starting colour is read before the wait, right after the click has tested c;
                // once the wait is over, c is tested again.
                const QString color = co_await showColorPicker(c->selectedColor.value());
                if (c) c->selectedColor.set(color);
            };
            if (c) fire(pick(c));
        });
        colorBox->addWidget(dot);
    };
    const auto busy = [c, spinner, list] {
        if (!c) return;
        // Loading and saving look the same: if either flag is set, the spinner stands in for the
        // rows, which also keeps them from being edited meanwhile. The rows return when both are
        // false.
        const bool loading = c->isLoading.value() || c->isSaving.value();
        spinner->setVisible(loading);
        list->setVisible(!loading);
    };
    // The first state is drawn by hand, so stages that are already loaded show without waiting for
    // a change.
    fillRows();
    colorDot();
    busy();
    c->stages.subscribe(body, fillRows);
    // The name errors are part of the rows, so this flag needs the same rebuild as the stages
    // themselves.
    c->showNameErrors.subscribe(body, fillRows);
    c->selectedColor.subscribe(body, colorDot);
    c->isLoading.subscribe(body, busy);
    c->isSaving.subscribe(body, busy);
    // Subscribed with the label itself as context, as it is the only widget this callback touches.
    // The label starts blank and takes its text from the first change on.
    c->addError.subscribe(error, [c, error] {
        if (c) error->setText(c->addError.value());
    });
    return scrolling(body);
}

// The side dialog of `title` with the form, "Cancel" and "Save": only its own "Cancel" leaves it (a
// click beside it and Escape do nothing), so no entry is lost by a slip.
void openSideForm(const QString& title, const QString& name, std::function<QWidget*()> body, Action onSave, Action onCancel) {
    openFilterSideDialogue(
        [title, name, body = std::move(body), onSave = std::move(onSave), onCancel = std::move(onCancel)] {
            auto* frame = new SideDialogueWrapper(title, body(), onSave, {.onCancel = onCancel});
            frame->setObjectName(name);
            // The cast makes the lambda return a plain QWidget pointer and not the wrapper's own
            // type.
            return static_cast<QWidget*>(frame);
        },
        false);
}

// Closes whatever is on top of the navigator, not a particular dialog, so the controllers must
// call it while their dialog is the top entry. Without a navigator it does nothing.
void closeTop() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

}  // namespace

// The controller must not be null, since its edit flag is read at once to choose the title. That
// flag therefore has to be set before this call; changing it later leaves the title as it is.
void showPipelineDialog(CreatePipelineController* controller) {
    QPointer<CreatePipelineController> c(controller);
    openSideForm(c->isEditMode.value() ? QStringLiteral("Edit Team Pipeline") : QStringLiteral("Create Team Pipeline"),
                 QStringLiteral("pipelineDialog"), [c] { return c ? pipelineForm(c) : new QWidget; },
                 [c] {
                     // "Save" only starts the handler and does not close the dialog here; closing
                     // is up to the controller, through its closeDialog hook.
                     if (c) fire(c->createPipeLineHandler());
                 },
                 [c] {
                     if (c) c->cancel();
                 });
}

// Works like the pipeline dialog, with a fixed title. "Save" and "Cancel" both go to the
// controller, so this function never closes the dialog itself.
void showStageManager(PipelineStagesController* controller) {
    QPointer<PipelineStagesController> c(controller);
    openSideForm(QStringLiteral("Manage Stages"), QStringLiteral("stageManagerDialog"), [c] { return c ? stageManagerBody(c) : new QWidget; },
                 [c] {
                     if (c) fire(c->save());
                 },
                 [c] {
                     if (c) c->cancel();
                 });
}

// Gives the two controller classes their ways to open and close a dialog as static function
// pointers, so they can do so without including any view code. The pointers are shared by all
// instances and must be set before a controller first opens a dialog. Calling this again just
// stores the same values.
void installDialogHooks() {
    CreatePipelineController::openDialog = &showPipelineDialog;
    CreatePipelineController::closeDialog = &closeTop;
    PipelineStagesController::openDialog = &showStageManager;
    PipelineStagesController::closeDialog = &closeTop;
}

}  // namespace kemora::crm_pipelines_settings
