/*
 * Builds the table form, with name, parent group and number of chairs, as a grid of two columns
 * or, for small windows, of one. The text fields work directly on the AddTableController's text
 * controllers, the group list writes to selectedGroupId, and "Save" starts saveHandler().
 * AddTableView looks the controller up once and hands it to whichever layout the ResponsiveWidget
 * builds, so the layouts share the same values.
 */
#include "app/modules/point_of_sale/add_table/views/add_table_view.h"

#include "app/modules/point_of_sale/add_table/bindings/add_table_binding.h"
#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_table {

namespace {

// Arrow Up and Down walk the form's fields.
class FieldArrows : public QObject {
public:
    // Watches the fields from outside, so they need no subclass of their own. The order of the
    // list is the order of the walk.
    FieldArrows(QList<QWidget*> fields, QObject* parent) : QObject(parent), m_fields(std::move(fields)) {
        for (QWidget* f : m_fields) f->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false passes the event on to the field; only a key that really moves the focus
        // is kept from it.
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        const int at = int(m_fields.indexOf(static_cast<QWidget*>(watched)));
        // With three fields, Down on index 0 goes to 1. Up on index 0 gives -1 and Down on index 2
        // gives 3; both are out of range, so the walk stops at the ends and does not wrap round.
        const int next = at + (key == Qt::Key_Down ? 1 : -1);
        if (at < 0 || next < 0 || next >= m_fields.size()) return false;
        m_fields.at(next)->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QList<QWidget*> m_fields;
};

QList<DropDownItem> groupItems(const QList<TableGroupModel>& groups) {
    QList<DropDownItem> items;
    // A missing id or name becomes an empty string, so each group still yields one item.
    for (const TableGroupModel& g : groups) items << DropDownItem{g.id.value_or(QString()), g.name.value_or(QString())};
    return items;
}

// Serves both widths: `small` switches the field classes, the side margins and the grid, while the
// bindings to the controller stay the same.
QWidget* formLayout(AddTableController* c, bool small) {
    PageScaffold s = makePageScaffold(c->isEdit() ? QStringLiteral("Edit Table") : QStringLiteral("Add New Table"));
    s.page->setObjectName(small ? QStringLiteral("AddTableSmallScreenView")
                                : QStringLiteral("AddTableLargeScreenView"));
    QPointer<AddTableController> controller(c);

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    // The mobile field is handled through its base class, so the code below need not tell the two
    // apart.
    const auto field = [small](InputFieldOptions o) -> CustomInputFormField* {
        return small ? new CustomInputFormFieldMobile(std::move(o)) : new CustomInputFormField(std::move(o));
    };
    CustomInputFormField* name = field({.controller = &c->nameController,
                                        .hintText = QStringLiteral("Table Name"),
                                        .focusNode = &c->nameFocus,
                                        .autofocus = true,
                                        .required = false});
    name->setObjectName(QStringLiteral("tableNameField"));
    // The drop-down is made again whenever the groups arrive or change.
    auto* groupHolder = new QWidget;
    // The holder keeps its place in the grid while the drop-down inside it is replaced.
    auto* groupColumn = new QVBoxLayout(groupHolder);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    auto buildGroups = [controller, groupHolder, groupColumn, small] {
        if (!controller) return;
        retireLayoutRows(groupColumn);
        // The choice is kept in the controller and not in the widget, so a rebuilt list shows it
        // again. An empty id means nothing is chosen and leaves the initial value unset.
        const QString chosen = controller->selectedGroupId();
        DropDownChanged changed = [controller](const QString& value, FocusNode*) {
            if (controller) controller->selectedGroupId.set(value);
        };
        DropDownOptions options;
        if (!chosen.isEmpty()) options.initialvalue = chosen;
        const QList<DropDownItem> items = groupItems(controller->tableGroups.value());
        CustomDropDownList* list =
            small ? new CustomDropDownListMobile(QStringLiteral("Select Parent"), items, changed, options, groupHolder)
                  : new CustomDropDownList(QStringLiteral("Select Parent"), items, changed, options, groupHolder);
        list->setObjectName(QStringLiteral("tableGroupField"));
        groupColumn->addWidget(list);
    };
    // Groups that were loaded before the form was built may bring no further change, so the first
    // list is made by hand.
    buildGroups();
    c->tableGroups.subscribe(groupHolder, buildGroups);
    CustomInputFormField* chairs = field({.controller = &c->chairsController,
                                          .hintText = QStringLiteral("Total No Of Chairs In The Table"),
                                          .focusNode = &c->chairsFocus,
                                          .required = false,
                                          .keyboardType = InputKind::number,
                                          // Digits only, at most three.
                                          .inputformatter = {[](const QString& before, const QString& after) {
                                              // A text that is too long is refused by going back
                                              // to the one before it: typing 5 after "120" would
                                              // give "1205", so "120" stays. Only the length is
                                              // tested here.
                                              return after.size() > 3 ? before : after;
                                          }},
                                          .maxLength = 3});
    chairs->setObjectName(QStringLiteral("tableChairsField"));
    auto* nameSlot = new FormChildWithTitle(QStringLiteral("Name"), name);
    auto* groupSlot = new FormChildWithTitle(QStringLiteral("Parent Group"), groupHolder);
    auto* chairsSlot = new FormChildWithTitle(QStringLiteral("No Of Chairs"), chairs, {.isRequired = true});
    if (small) {
        grid->addWidget(nameSlot, 0, 0);
        grid->addWidget(groupSlot, 1, 0);
        grid->addWidget(chairsSlot, 2, 0);
    } else {
        grid->addWidget(nameSlot, 0, 0);
        grid->addWidget(groupSlot, 0, 1);
        // The chairs stand alone in the second row, in the left half, as the equal stretches split
        // the width evenly between the two columns.
        grid->addWidget(chairsSlot, 1, 0);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }
    // Owned by `box`, so it goes away with the form. The line edits are passed instead of the
    // field widgets around them, because the key presses arrive there.
    new FieldArrows({name->lineEdit(), groupHolder, chairs->lineEdit()}, box);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(small ? 12 : 20, 12, small ? 12 : 20, 12);
    column->addWidget(
        new ContainerWrapper(box, {.title = QStringLiteral("Table Information"),
                                   .subtitle = QStringLiteral("Please Fill Table Information, Required *")}));
    column->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // "Cancel" leaves through guardedBack, whereas a save closes the page through the controller's
    // `close`, which the binding sets to go back with the result true.
    auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"), {.width = 200, .height = 45});
    cancel->setObjectName(QStringLiteral("cancelTable"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [controller] {
                                    if (controller) fire(controller->saveHandler());
                                },
                                {.width = 200, .height = 45});
    save->setObjectName(QStringLiteral("saveTable"));
    disableWhile(save, c->isSaving);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    // Spare height goes below the buttons, which keeps the form at the top of the scroll area.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    s.body->addWidget(scroll, 1);
    return s.page;
}

}  // namespace

AddTableView::AddTableView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddTableView"));
    Registry& r = Registry::instance();
    // The route's binding has normally put a new controller by now; this covers a view that is
    // made without it.
    r.lazyPutIfMissing<AddTableController>(&AddTableBinding::build);
    AddTableController* c = r.find<AddTableController>();
    // The first two builders give the same two-column form and the third the single column. A
    // builder can run later than this constructor, so it captures the controller pointer by value.
    auto* responsive = new ResponsiveWidget([c] { return formLayout(c, false); }, [c] { return formLayout(c, false); },
                                            [c] { return formLayout(c, true); });
    auto* gate = new PermissionCheckerView({}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

}  // namespace kemora::add_table
