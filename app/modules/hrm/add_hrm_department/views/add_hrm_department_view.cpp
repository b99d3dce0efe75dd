// The department editor: "Name", "Description", the four icon tiles, "Cancel" and "Save". The large
// layout puts the two fields side by side and the buttons at the right; the small one stacks them.
#include "app/modules/hrm/add_hrm_department/views/add_hrm_department_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/widgets/department_picture.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_hrm_department {

namespace {

// Builds one tile per entry of the controller's icons. A tile's position is the index stored in
// selectedIconIndex, and body() looks the icon key up by that same index, so tiles must stay in
// the order of the list.
QWidget* iconRow(AddHrmDepartmentController* c, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("departmentIcons"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(20);
    QPointer<AddHrmDepartmentController> self(c);
    QList<QToolButton*> tiles;
    for (int i = 0; i < c->icons.size(); ++i) {
        auto* tile = new QToolButton(row);
        tile->setObjectName(QStringLiteral("departmentIconTile"));
        tile->setAccessibleName(c->icons.at(i));
        // The picture is drawn at 56, the same as the icon size set below, within a tile of 80 by
        // 80.
        tile->setIcon(
            QIcon(hrm_kit::departmentPicture(HrmDepartmentsController::getDepartmentIcon(c->icons.at(i)), 56)));
        tile->setIconSize(QSize(56, 56));
        tile->setFixedSize(80, 80);
        // A click only stores the index. The borders follow through the subscription below, so a
        // selection set from elsewhere is painted the same way.
        QObject::connect(tile, &QToolButton::clicked, row, [self, i] {
            if (self) self->selectedIconIndex = i;
        });
        line->addWidget(tile);
        tiles << tile;
    }
    line->addStretch(1);
    // Restyles every tile, which also clears the border of the one selected before: with index 2,
    // the third tile gets the 2px border and the others get none. The lambda copies the list of
    // tiles, so it has to come after the loop that fills it. HexArgb keeps the alpha in the
    // colour's name; the plain name() would drop it and make the background opaque.
    const auto mark = [self, tiles] {
        if (!self) return;
        for (int i = 0; i < tiles.size(); ++i)
            tiles.at(i)->setStyleSheet(QStringLiteral("QToolButton { border-radius: 8px; background: %1; border: %2; }")
                                           .arg(withOpacity(ThemeHelper::primaryColor(), 0.06).name(QColor::HexArgb),
                                                i == self->selectedIconIndex()
                                                    ? QStringLiteral("2px solid ") + ThemeHelper::primaryColor().name()
                                                    : QStringLiteral("none")));
    };
    // The tiles are children of row, and row is passed as the subscription's context, because mark
    // holds plain pointers to them.
    c->selectedIconIndex.subscribe(row, mark);
    // Paints the index already held, for example the icon of a department being edited, without
    // waiting for a change.
    mark();
    return row;
}

// Builds either layout from the same controller. The text, the chosen icon and the saving flag
// live there and not in the widgets, so a form built anew starts from what was already entered.
QWidget* form(AddHrmDepartmentController* c, bool large) {
    QPointer<AddHrmDepartmentController> self(c);
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    body->setObjectName(large ? QStringLiteral("AddHrmDepartmentLargeScreenView")
                              : QStringLiteral("AddHrmDepartmentSmallScreenView"));
    column->setContentsMargins(large ? 20 : 10, 10, large ? 20 : 10, 10);
    auto* section = new QWidget(body);
    auto* sectionColumn = new QVBoxLayout(section);
    // The field lets an empty name through; saveHandler refuses it with a message before anything
    // is sent.
    auto* name = new CustomInputFormField({.controller = &c->nameController,
                                           .hintText = QStringLiteral("Department Name"),
                                           .autofocus = true,
                                           .required = false});
    name->setObjectName(QStringLiteral("departmentName"));
    auto* description = new CustomInputFormField({.controller = &c->descriptionController,
                                                  .hintText = QStringLiteral("Department Description"),
                                                  .required = false});
    description->setObjectName(QStringLiteral("departmentDescription"));
    // The two layout classes have no common pointer type for the conditional, so one branch is
    // cast to their base, QBoxLayout, and the other converts to it.
    auto* fields = large ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    fields->setSpacing(16);
    fields->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}));
    fields->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description, {.isRequired = true}));
    // The fields were added to a layout that had no widget yet; joining the section's layout makes
    // them children of section.
    sectionColumn->addLayout(fields);
    sectionColumn->addWidget(new FormChildWithTitle(QStringLiteral("Icon"), iconRow(c, section)));
    column->addWidget(
        new ContainerWrapper(section, {.title = QStringLiteral("Department Information"),
                                       .subtitle = QStringLiteral("Please Fill Department Information, Required *")}));
    auto* buttons = new QHBoxLayout;
    auto* cancel = new CancelButton([] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    cancel->setObjectName(QStringLiteral("departmentCancel"));
    auto* save = new SaveButton(QStringLiteral("Save"), [self] {
        if (self) {
            // The click handler can't await, so the task is dropped and the save runs on by
            // itself. Its outcome shows through the messages and the page closing, not through the
            // returned value.
            auto t = self->saveHandler();
            Q_UNUSED(t);
        }
    });
    save->setObjectName(QStringLiteral("departmentSave"));
    // Ties the button to the flag that saveHandler hands to its in-flight guard, so the button
    // shows the same state that makes a second save return early.
    disableWhile(save, c->isSaving);
    if (large) {
        // The stretch takes the spare width and pushes the two fixed-size buttons to the right.
        buttons->addStretch(1);
        cancel->setFixedSize(200, 45);
        save->setFixedSize(200, 45);
        buttons->addWidget(cancel);
        buttons->addWidget(save);
    } else {
        // Equal stretch factors split the row's width evenly between the buttons.
        buttons->addWidget(cancel, 1);
        buttons->addWidget(save, 1);
    }
    column->addLayout(buttons);
    // Takes up the height left over, so the section and buttons stay at the top of a tall window.
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

// Needs the controller to be in the registry already; the route's bind function registers it. The
// view keeps only guarded pointers to it, in the layout builders and in the back guard.
AddHrmDepartmentView::AddHrmDepartmentView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddHrmDepartmentView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("Add Department"), this);
    page.body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page.page);
    QPointer<AddHrmDepartmentController> c(Registry::instance().find<AddHrmDepartmentController>());
    // The builders can run after the constructor has returned, so each checks the controller again
    // and gives an empty widget if it is gone.
    page.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? form(c, true) : new QWidget; }, nullptr,
                                              [c]() -> QWidget* { return c ? form(c, false) : new QWidget; },
                                              page.page));
    // Typed entries are never dropped unasked.
    QPointer<QWidget> self(this);
    // Decides at the moment of leaving, from the current text. If the controller is gone, both
    // conditions are false and the page simply goes back.
    Navigator::setBackGuard(this, [self, c] {
        const bool typed = c && (!c->nameController.text().isEmpty() || !c->descriptionController.text().isEmpty());
        // An edited department starts with filled fields, so text alone proves nothing and is
        // compared with the department handed over. Changing "Sales" to "Sale" asks first; typing
        // "Sales" again doesn't. A missing description compares equal to an empty field, since a
        // null QString equals an empty one.
        const bool changed = c && c->isEdit() &&
                             (c->nameController.text() != c->department().name.value_or(QString()) ||
                              c->descriptionController.text() != c->department().description.value_or(QString()));
        if ((c && !c->isEdit() && typed) || changed)
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
}

}  // namespace kemora::add_hrm_department
