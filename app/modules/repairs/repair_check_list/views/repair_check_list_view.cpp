/*
 * Shows the check lists in a grid and edits one of them in a side panel with a required name and
 * two boxes of check lines. The grid works on the session's controller, while each opening of the
 * panel makes a controller of its own. openCheckListPanel creates that one, gives it
 * showCheckListPanel as its way to open the panel, and starts its dialog step. Both boxes draw
 * from the panel controller's checkList and redraw when it changes, so edits go through the
 * controller and not through the widgets.
 */
#include "app/modules/repairs/repair_check_list/views/repair_check_list_view.h"

#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/widgets/chips.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/platform/registry.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/text_binding.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::repair_check_list {

namespace {

// Registers before finding, so the panel can also be opened where this page's binding has not run;
// a controller registered earlier is the one returned.
RepairCheckListController* lists() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairCheckListController>(Scope::Session);
    return r.find<RepairCheckListController>();
}

// A framed box: the entry with its "+", then the chips of its lines.
QWidget* linesBox(AddRepairCheckListController* c, bool quality) {
    // The callbacks below can be called after the panel's controller is gone, so they hold it
    // weakly and do nothing once it is null.
    QPointer<AddRepairCheckListController> self(c);
    auto* frame = new QFrame;
    frame->setObjectName(quality ? QStringLiteral("qualityChecksBox") : QStringLiteral("diagnosisChecksBox"));
    frame->setStyleSheet(
        QStringLiteral("#%1{border:1px solid rgba(128,128,128,70);border-radius:8px;}").arg(frame->objectName()));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(new FormChildWithTitle(
        QStringLiteral("Check Name"),
        repairs_kit::entryWithAdd(
            quality ? &c->qualityCheckLineController : &c->checkLineController, QStringLiteral("Check Name"),
            [self, quality] {
                if (!self) return;
                if (quality)
                    self->addQualityCheckLine();
                else
                    self->addCheckLine();
            },
            quality ? QStringLiteral("qualityCheckEntry") : QStringLiteral("checkLineEntry"))));
    auto* chips = new QVBoxLayout;
    column->addLayout(chips);
    // Shared, because the rebuild function is copied into the subscription: the copy must find the
    // row that the first direct call stored in order to remove it. The inner QPointer turns null
    // if the row is destroyed some other way.
    auto current = std::make_shared<QPointer<QWidget>>();
    const auto rebuild = [self, quality, chips, current] {
        if (!self) return;
        // Deleted later, not at once: a click on a chip of this very row can lead here, and the
        // row must survive until that click has been handled.
        if (QWidget* old = *current) old->deleteLater();
        const RepairCheckListModel& list = self->checkList();
        *current = repairs_kit::chipRow(
            quality ? list.qualityCheckLines : list.checkLines,
            [self, quality](int i) {
                // The index is the chip's place in the list as drawn this time. Redrawing the
                // whole row on each change keeps these places in step with the model.
                if (!self) return;
                if (quality)
                    self->qualityCheckDeleteHandler(i);
                else
                    self->checkLinesDeleteHandler(i);
            },
            quality ? QStringLiteral("qualityChips") : QStringLiteral("checkChips"));
        chips->addWidget(*current);
    };
    // Draws the lines the list already has, as when editing; the subscription takes care of later
    // changes. The function holds a raw pointer to a layout inside the frame, so it must not run
    // after the frame is gone, and the frame is therefore passed as the subscriber.
    rebuild();
    c->checkList.subscribe(frame, rebuild);
    return frame;
}

// Stacks the form and a loading page in one host and switches between them as isSaving changes.
// The form is hidden and not destroyed during a save, so what was typed is still there if the save
// is refused.
QWidget* panelBody(AddRepairCheckListController* c) {
    QPointer<AddRepairCheckListController> self(c);
    auto* host = new QWidget;
    auto* stack = new QStackedLayout(host);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    QLineEdit* name = repairs_kit::addRequiredName(column, inner, c, &c->nameController, &c->nameError,
                                                   QStringLiteral("checkListName"), QStringLiteral("Name"));
    column->addWidget(new CustomText(QStringLiteral("Diagnosis Checks"), {.size = 14, .weight = 600}));
    column->addWidget(linesBox(c, false));
    column->addWidget(new CustomText(QStringLiteral("Quality Checks"), {.size = 14, .weight = 600}));
    column->addWidget(linesBox(c, true));
    column->addStretch(1);
    scroll->setWidget(inner);
    stack->addWidget(scroll);
    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new CustomLoading(loading), 0, Qt::AlignCenter);
    stack->addWidget(loading);
    const auto show = [self, stack, scroll, loading] {
        if (self) stack->setCurrentWidget(self->isSaving() ? loading : static_cast<QWidget*>(scroll));
    };
    // Sets the page to start with; the subscription below handles the changes after that.
    show();
    c->isSaving.subscribe(host, show);
    // Asked for before the host is on screen; Qt gives the field the focus once it becomes
    // visible.
    name->setFocus();
    return host;
}

}  // namespace

void showCheckListPanel(AddRepairCheckListController* c) {
    QPointer<AddRepairCheckListController> self(c);
    repairs_kit::openMasterPanel(
        c, {.title =
                [self] {
                    // Evaluated when the title is asked for, not when the panel is set up; with
                    // the controller gone it falls back to the "Add" caption.
                    return self && self->isEdit() ? QStringLiteral("Edit Check List")
                                                  : QStringLiteral("Add Check List");
                },
            .objectName = QStringLiteral("checkListPanel"),
            .body = [self] { return panelBody(self); },
            .save = [self]() -> QCoro::Task<bool> { co_return co_await self->addCheckListHandler(); }});
}

void openCheckListPanel(const QString& id) {
    auto* add = new AddRepairCheckListController;
    // Set before the dialog step below runs, so that the step already has a way to open the panel.
    add->openPanel = showCheckListPanel;
    // An empty id asks for a new list, (false, nullopt); an id such as "a1" asks for an edit and
    // passes what the session's controller finds under it.
    add->addCheckListDialog(!id.isEmpty(), id.isEmpty() ? std::nullopt : lists()->itemOf(id));
}

RepairCheckListView::RepairCheckListView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairCheckListView"));
    RepairCheckListController* c = lists();
    QPointer<RepairCheckListController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(repairs_kit::gridMasterPage(
        c, {.rows = repairs_kit::masterRows(c->checkList, &RepairCheckListController::rowOf),
            .title = QStringLiteral("Check List"),
            .objectName = QStringLiteral("RepairCheckListLargeView"),
            .refresh = true,
            .borderedAdd = true,
            .onAdd = [] { openCheckListPanel(); },
            .onEdit = [](const QString& id) { openCheckListPanel(id); },
            .onDelete =
                [self](const QString& id) {
                    if (self) {
                        // Started without waiting for it: the grid's callback returns while the
                        // removal goes on.
                        auto t = self->removeHandler(id);
                        Q_UNUSED(t);
                    }
                },
            .grid = {.filterRow = true}}));
}

}  // namespace kemora::repair_check_list
