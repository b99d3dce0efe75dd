// The pipeline form and the stage manager, as side dialogs that only their own buttons close (a
// click beside them and Escape do nothing, so no entry is lost by a slip).
#include "app/modules/crm/kit/views/pipeline_dialogs.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/board/stage_editor.h"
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

namespace kemora::crm_kit {

namespace {

// A button whose look follows the state (its title or glyph changes with it).
class ChangingButton : public IconButtonV2 {
public:
    using IconButtonV2::IconButtonV2;
    using IconButtonV2::setOptions;
};

// The key first goes through the controller's `shownIcon`, and its result is matched here.
// Whatever is neither "coins" nor "chartLine" is drawn as a folder, so a new key needs its own
// line here to look different.
IconKind iconOf(const QString& key) {
    const QString shown = CreatePipelineController::shownIcon(key);
    if (shown == QLatin1String("coins")) return IconKind::cash;
    if (shown == QLatin1String("chartLine")) return IconKind::chart;
    return IconKind::folder;
}

// ---- pipeline form ------------------------------------------------------------------------------

QWidget* pipelineForm(QPointer<CreatePipelineController> c) {
    // `c` must be alive when this runs, as its fields are read and their addresses taken without a
    // check; `showPipelineDialog` tests it just before the call. The callbacks run later and so
    // test it again each time. The inputs are bound to the controller's own text controllers, so
    // the text lives there and not in the form.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("pipelineForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    auto* nameRow = new QHBoxLayout;
    auto* name = new CustomInputFormField({.controller = &c->nameController,
                                           .hintText = QStringLiteral("Pipeline Name"),
                                           .required = false,
                                           .textAlign = Qt::AlignLeft},
                                          body);
    name->setObjectName(QStringLiteral("pipelineName"));
    nameRow->addWidget(new FormChildWithTitle(QStringLiteral("Pipeline Name"), name, {}, body), 1);
    auto* iconBox = new ChangingButton({.bgColor = QColor(Qt::transparent),
                                        .iconColor = ThemeHelper::primaryColor(),
                                        .onTap =
                                            [c] {
                                                // Tapping the box again closes the icon row without
                                                // changing the choice.
                                                if (c) c->showIcons.set(!c->showIcons.value());
                                            },
                                        .title = QStringLiteral("▾"),
                                        .icon = iconOf(c->currentIcon()),
                                        .iconsize = 20,
                                        .gap = 6,
                                        .verticalPadding = 9,
                                        .showBorder = true},
                                       body);
    iconBox->setObjectName(QStringLiteral("iconBox"));
    nameRow->addWidget(iconBox, 0, Qt::AlignBottom);
    column->addLayout(nameRow);
    auto* icons = new QWidget(body);
    icons->setObjectName(QStringLiteral("iconGrid"));
    auto* iconRow = new QHBoxLayout(icons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    for (const QString& key : CreatePipelineController::iconList()) {
        auto* cell = new RoundedIconButton(iconOf(key),
                                           {.iconColor = ThemeHelper::primaryColor(),
                                            .circleColor = QColor(Qt::transparent),
                                            .iconSize = 22,
                                            .padding = 8,
                                            .onTap =
                                                [c, key] {
                                                    if (!c) return;
                                                    // The choice is set before the row is closed. Both
                                                    // fields run `iconState`, so the box takes the new
                                                    // icon and the row disappears.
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
    // Brings the icon row and the box in line with the controller. It runs once below for the
    // first state, then after a change of either field.
    const auto iconState = [c, icons, iconBox] {
        if (!c) return;
        icons->setVisible(c->showIcons.value());
        // Starts from the button's present options and replaces the icon alone, so that its title,
        // border and tap action are kept.
        IconButtonOptions o = iconBox->options();
        o.icon = iconOf(c->currentIcon());
        iconBox->setOptions(o);
    };
    iconState();
    c->showIcons.subscribe(body, iconState);
    c->selectedIcon.subscribe(body, iconState);
    auto* plural = new CustomInputFormField({.controller = &c->pluralNameController,
                                             .hintText = QStringLiteral("Plural Name"),
                                             .required = false,
                                             .textAlign = Qt::AlignLeft},
                                            body);
    plural->setObjectName(QStringLiteral("pluralName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Plural Name"), plural, {}, body));
    auto* singular = new CustomInputFormField({.controller = &c->singularNameController,
                                               .hintText = QStringLiteral("Singular Name"),
                                               .required = false,
                                               .textAlign = Qt::AlignLeft},
                                              body);
    singular->setObjectName(QStringLiteral("singularName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Singular Name"), singular, {}, body));
    // The roles are handed over as a function, not as a list, so that each call reads the
    // controller's options as they are then. Once the controller is gone it yields an empty list.
    auto* picker = PermissionDropDownSearch([c] { return c ? c->roleOptions.value() : QList<UserRoleModel>{}; },
                                            {.controller = &c->roleSearchController},
                                            [c](const UserRoleModel& role) {
                                                if (!c) return;
                                                c->addPermissionHandler(role);
                                                // The search text is cleared after a pick, leaving
                                                // the field ready for the next role.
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
    // Builds the chips of all selected roles anew. A chip knows its role only by position, so
    // after a removal the chips behind it would point one too far; with roles A, B, C and A
    // removed, B moves from 1 to 0. Rebuilding on each change of the list keeps the positions
    // right.
    const auto fillChips = [c, chips, chipGrid] {
        // Emptied before the check, so that no chip outlives its controller on screen.
        retireLayoutContents(chipGrid);
        if (!c) return;
        for (int i = 0; i < c->selectedRoles.size(); ++i) {
            auto* chip = new IconButtonV2({.bgColor = ThemeHelper::getSelectedTitleBgColor(),
                                           .titleColor = ThemeHelper::primaryColor(),
                                           .iconColor = ThemeHelper::primaryColor(),
                                           .onTap =
                                               [c, i] {
                                                   if (c) c->permissionDeleteHandler(i);
                                               },
                                           .title = c->selectedRoles.at(i).name.value_or(QString()),
                                           .icon = IconKind::close,
                                           .iconsize = 12,
                                           .gap = 6,
                                           .radius = 14},
                                          chips);
            chip->setObjectName(QStringLiteral("roleChip"));
            // Three chips to a row: the fifth, `i` = 4, goes to row 1, column 1.
            chipGrid->addWidget(chip, i / 3, i % 3, Qt::AlignLeft);
        }
    };
    fillChips();
    c->selectedRoles.subscribe(chips, fillChips);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(new CustomText(QStringLiteral("Lead Source Required"), {.size = 13}, body), 1);
    // The switch gets its starting value here and writes each change back; this form does not
    // subscribe to the field.
    auto* toggle = new CustomToggleButtonV2(
        c->isLeadSourceRequired.value(),
        [c](bool on) {
            if (c) c->isLeadSourceRequired.set(on);
        },
        {}, body);
    toggle->setObjectName(QStringLiteral("leadSourceRequired"));
    switchRow->addWidget(toggle);
    column->addLayout(switchRow);
    // Spare height collects below the last row instead of spreading the fields apart.
    column->addStretch(1);
    return scrollingBody(body);
}

// ---- stage manager --------------------------------------------------------------------------------

IconKind kindMark(const QString& type, QColor* color) {
    // Gives a stage type its mark and writes the mark's colour through `color`, which must not be
    // null. Every path sets the colour, even the one that ends without a mark. The match is exact,
    // so "closed won" in small letters gets no mark.
    if (type == QLatin1String("Closed Won")) {
        *color = QColor::fromRgba(0xFF3BCF88u);
        return IconKind::check;
    }
    if (type == QLatin1String("Closed Lost")) {
        *color = QColor::fromRgba(0xFFEB6363u);
        return IconKind::close;
    }
    *color = ThemeHelper::primaryColor();
    // "Open" gets the minus sign; another type, or a stage without one, gets no mark.
    return type == QLatin1String("Open") ? IconKind::minusCircle : IconKind::none;
}

// Builds the editor row of one stage; `index` must be within `stages` and `c` alive, as neither is
// checked here. The row shows a copy of the stage taken now, while its callbacks reach the stage
// by position. A row is therefore right only as long as the order stays the same, and `fillRows`
// makes all rows anew when the list changes.
QWidget* stageRow(QPointer<PipelineStagesController> c, int index, QWidget* parent) {
    const crm_pipeline_model::StageModel stage = c->stages.at(index);
    QColor markColor;
    const IconKind mark = kindMark(stage.type.value_or(QString()), &markColor);
    // `value_or` steps in only where the colour is missing, not where it is an empty text. A stage
    // without a colour shows none, but its picker still gets a colour to start from. The error
    // needs both the controller's flag and a blank name: with the flag set, "  " is marked and
    // "Won" is not.
    return stageEditorRow(
        {.name = stage.name.value_or(QString()),
         .color = stage.color.value_or(QString()),
         .pickFrom = stage.color.value_or(QStringLiteral("0xFF7c5ee9")),
         .mark = mark,
         .markColor = markColor,
         .keepMarkPlace = true,
         .removeIconColor = QColor::fromRgba(0xFFEB6363u),
         .removeCircleColor = QColor(Qt::transparent),
         .nameErrorShown = c->showNameErrors.value() && stage.name.value_or(QString()).trimmed().isEmpty(),
         .onRename =
             [c, index](const QString& text) {
                 if (c) c->setName(index, text);
             },
         .onColor =
             [c, index](const QString& color) {
                 if (c) c->setColor(index, color);
             },
         .removeAsks = [c, index] { return c && c->deleteAsks(index); },
         .onRemove =
             [c, index] {
                 if (c) c->removeStage(index);
             },
         .onMove =
             [c, index](int gap) {
                 if (c) c->moveStage(index, gap);
             }},
        parent);
}

// Joins the shared stage editor, reached by its full name `kemora::stageManagerBody`, to this
// controller. `c` must be alive, as the addresses of its fields are taken at once. The shared part
// returns the body, the list and the rows' layout, and the two updaters below fill and show them.
QWidget* stageManagerBody(QPointer<PipelineStagesController> c) {
    // Made here, not by the shared part, so that `busy` can show and hide it.
    auto* spinner = new Spinner(25, 2.5);
    const StageManagerBody manager = kemora::stageManagerBody({.owner = c.data(),
                                                               .name = &c->stageNameController,
                                                               .kinds = PipelineStagesController::stageTypes(),
                                                               .kind = &c->selectedType,
                                                               .color = &c->selectedColor,
                                                               .onColor =
                                                                   [c](const QString& color) {
                                                                       if (c) c->selectedColor.set(color);
                                                                   },
                                                               .error = &c->addError,
                                                               .onAdd = [c] { return c && c->createStageHandler(); }},
                                                              spinner);
    QWidget* body = manager.body;
    QWidget* list = manager.list;
    QVBoxLayout* rows = manager.rows;
    // Makes one row per stage in list order, so that a row's place and its index agree. The old
    // rows go first, even when the controller is gone.
    const auto fillRows = [c, rows, list] {
        retireLayoutContents(rows);
        if (!c) return;
        for (int i = 0; i < c->stages.size(); ++i) rows->addWidget(stageRow(c, i, list));
    };
    // Loading and saving count alike: with `isLoading` false and `isSaving` true the spinner is
    // shown and the list hidden. The rows are only hidden, not removed, so they come back as they
    // were unless the list changed meanwhile.
    const auto busy = [c, spinner, list] {
        if (!c) return;
        const bool loading = c->isLoading.value() || c->isSaving.value();
        spinner->setVisible(loading);
        list->setVisible(!loading);
    };
    fillRows();
    busy();
    c->stages.subscribe(body, fillRows);
    // A row works out its name error while it is built, so switching the errors on or off needs
    // the rows built again.
    c->showNameErrors.subscribe(body, fillRows);
    c->isLoading.subscribe(body, busy);
    c->isSaving.subscribe(body, busy);
    return scrollingBody(body);
}

}  // namespace

// Goes one step back in the navigator, and does nothing when there is no navigator.
void closePipelineDialog() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// `controller` must not be null, since the edit mode is read at once to choose the title. The
// title is settled at opening and does not follow a later change of mode. The callbacks hold a
// guarded pointer, so saving or cancelling after the controller is gone does nothing.
void showPipelineDialog(CreatePipelineController* controller) {
    QPointer<CreatePipelineController> c(controller);
    openStageSideForm(
        c->isEditMode.value() ? QStringLiteral("Edit Team Pipeline") : QStringLiteral("Create Team Pipeline"),
        QStringLiteral("pipelineDialog"), [c] { return c ? pipelineForm(c) : new QWidget; },
        [c] {
            if (c) fire(c->createPipeLineHandler());
        },
        [c] {
            if (c) c->cancel();
        });
}

// Opens like the pipeline form, but the title is fixed and the controller is not touched before
// the content is built. The first callback starts the controller's `save`, the second its
// `cancel`; neither closes the dialog itself, so that is left to what they call.
void showStageManager(PipelineStagesController* controller) {
    QPointer<PipelineStagesController> c(controller);
    openStageSideForm(
        QStringLiteral("Manage Stages"), QStringLiteral("stageManagerDialog"),
        [c] { return c ? stageManagerBody(c) : new QWidget; },
        [c] {
            if (c) fire(c->save());
        },
        [c] {
            if (c) c->cancel();
        });
}

}  // namespace kemora::crm_kit
