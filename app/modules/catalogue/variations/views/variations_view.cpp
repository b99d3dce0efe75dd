/*
 * Builds the variation list page and the page that adds or edits one variation. The list page's
 * table and card layouts read the same session controller and refill themselves when its list
 * changes. Their add and edit buttons go through openVariationEditor, which pushes an
 * AddVariationView with a controller of its own. There the line edits and the switch work on that
 * controller, and saving checks the fields, sends them and goes back with true once the save has
 * succeeded.
 */
#include "app/modules/catalogue/variations/views/variations_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::variations {

namespace {

const QColor kAccentOrange = QColor(0xFFF6761A);

// The order matters: AddVariationController::setArguments reads the edit flag at index 0 and the
// model at index 1.
QVariant editArguments(const VariationModel& v) {
    return QVariantList{true, QVariant::fromValue(v)};
}

// The tap handler holds its own copy of the record, so it does not depend on the list entry, which
// a reload may replace.
RoundedIconButton* editButton(const VariationModel& v, QWidget* parent) {
    auto* b = new RoundedIconButton(IconKind::edit,
                                    {.circleColor = kAccentOrange,
                                     .iconSize = 14,
                                     .padding = 6,
                                     .onTap = [v] { openVariationEditor(editArguments(v)); },
                                     .tooltip = QStringLiteral("Edit")},
                                    parent);
    b->setObjectName(QStringLiteral("editVariation"));
    return b;
}

QLabel* cell(const QString& text, QWidget* parent, bool heading = false) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (heading) l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

// Rebuilds the whole table rather than patching it, so the grid is emptied first. Row 0 holds the
// headings and record i goes to row i + 1, which is also its shown number: three records take rows
// 1 to 3.
void fillTable(QGridLayout* grid, QWidget* host, const VariationsController* c) {
    deleteLayoutContentsLater(grid);
    const QStringList headings{QStringLiteral("S/n"), QStringLiteral("Name"),  QStringLiteral("Item Lines"),
                               QStringLiteral("Id"),  QStringLiteral("Fixed"), QString()};
    for (int col = 0; col < headings.size(); ++col) grid->addWidget(cell(headings.at(col), host, true), 0, col);
    for (qsizetype i = 0; i < c->variations.size(); ++i) {
        const VariationModel& v = c->variations.at(i);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(cell(QString::number(row), host), row, 0);
        grid->addWidget(cell(v.name.value_or(QString()), host), row, 1);
        grid->addWidget(cell(v.itemLines.join(QLatin1Char(',')), host), row, 2);
        grid->addWidget(cell(v.uId.value_or(QString()), host), row, 3);
        grid->addWidget(cell(v.isFixed.value_or(false) ? QStringLiteral("true") : QStringLiteral("false"), host), row,
                        4);
        grid->addWidget(editButton(v, host), row, 5, Qt::AlignLeft);
    }
    // Name, Item Lines and Id weigh 2 and the other three columns 1, so each wide column has 2 of
    // the 9 shares of the width.
    for (int col = 0; col < 6; ++col) grid->setColumnStretch(col, (col == 1 || col == 2 || col == 3) ? 2 : 1);
    grid->setRowStretch(static_cast<int>(c->variations.size()) + 1, 1);
}

// The narrow counterpart of fillTable, rebuilt from scratch in the same way. A record without a
// uId shows "N/A" here, where the table leaves the cell blank.
void fillCards(QVBoxLayout* cards, QWidget* host, const VariationsController* c) {
    deleteLayoutContentsLater(cards);
    for (const VariationModel& v : c->variations.value()) {
        auto* card = new QFrame(host);
        card->setObjectName(QStringLiteral("variationCard"));
        card->setFrameShape(QFrame::StyledPanel);
        auto* col = new QVBoxLayout(card);
        auto* top = new QHBoxLayout;
        top->addWidget(cell(QStringLiteral("Name: ") + v.name.value_or(QString()), card), 1);
        top->addWidget(editButton(v, card));
        col->addLayout(top);
        col->addWidget(cell(QStringLiteral("Item Lines: ") + v.itemLines.join(QLatin1Char(',')), card));
        col->addWidget(cell(QStringLiteral("ID: ") + v.uId.value_or(QStringLiteral("N/A")), card));
        auto* fixed = new QHBoxLayout;
        fixed->addWidget(cell(QStringLiteral("Fixed: "), card));
        const bool isFixed = v.isFixed.value_or(false);
        auto* badge = new QLabel(isFixed ? QStringLiteral("True") : QStringLiteral("False"), card);
        badge->setObjectName(QStringLiteral("fixedBadge"));
        badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 4px; padding: 1px 6px;")
                                 .arg(isFixed ? QStringLiteral("#3BCF88") : QStringLiteral("#E5484D")));
        fixed->addWidget(badge);
        fixed->addStretch(1);
        col->addLayout(fixed);
        cards->addWidget(card);
    }
    // Takes up the spare height, so that a few cards stay at the top instead of spreading over the
    // page.
    cards->addStretch(1);
}

// Builds one of the two list layouts around the same controller: cards with an add button below
// the list when small is true, otherwise a table with "Add New" among the header actions. The list
// and the busy indicator share one stacked area, and both follow the controller through
// subscriptions.
QWidget* listLayout(VariationsController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Variations"));
    // The refresh handler goes through a guarded pointer, so a tap after the controller has gone
    // does nothing.
    QPointer<VariationsController> controller(c);
    auto refresh = [controller] {
        if (controller) {
            auto t = controller->getData();
            Q_UNUSED(t);
        }
    };
    if (small) {
        s.actions->addWidget(new RefreshButtonMobile(refresh, s.page));
    } else {
        s.actions->addWidget(new RefreshButton(refresh, true, s.page));
        auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .titleColor = QColor(Qt::white),
                                      .iconColor = QColor(Qt::white),
                                      .onTap = [] { openVariationEditor(); },
                                      .title = QStringLiteral("Add New"),
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     s.page);
        add->setObjectName(QStringLiteral("addVariation"));
        s.actions->addWidget(add);
    }
    auto* stack = new QStackedLayout;
    // StackAll keeps both layers visible at once, so the list can still be seen behind the busy
    // indicator. The default mode would show one of them at a time.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* scroll = new QScrollArea(s.page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("variationList"));
    scroll->setWidget(content);
    if (small) {
        auto* cards = new QVBoxLayout(content);
        fillCards(cards, content, c);
        // The direct call above does the first fill; this one repeats it when the list changes.
        // The table branch works the same way.
        c->variations.subscribe(content, [cards, content, c] { fillCards(cards, content, c); });
    } else {
        auto* grid = new QGridLayout(content);
        grid->setHorizontalSpacing(12);
        fillTable(grid, content, c);
        c->variations.subscribe(content, [grid, content, c] { fillTable(grid, content, c); });
    }
    auto* busyHost = new QWidget(s.page);
    auto* busyRow = new QVBoxLayout(busyHost);
    busyRow->addWidget(new CustomLoading(busyHost), 0, Qt::AlignCenter);
    stack->addWidget(scroll);
    stack->addWidget(busyHost);
    // The busy layer is hidden when nothing loads, because it covers the list and would otherwise
    // take its mouse input. While loading it is raised, so that it lies above the scroll area.
    auto showBusy = [busyHost, c] {
        busyHost->setVisible(c->isLoading.value());
        if (c->isLoading.value()) busyHost->raise();
    };
    // Sets the starting state by hand, since a load may already be running, or be over, when this
    // layout is built.
    showBusy();
    c->isLoading.subscribe(busyHost, showBusy);
    s.body->addLayout(stack, 1);
    if (small) {
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap = [] { openVariationEditor(); },
                                           .tooltip = QStringLiteral("Add New")},
                                          s.page);
        fab->setObjectName(QStringLiteral("addVariationFab"));
        auto* fabRow = new QHBoxLayout;
        fabRow->addStretch(1);
        fabRow->addWidget(fab);
        s.body->addLayout(fabRow);
    }
    return s.page;
}

// Arrow up and down move the focus along the editor's focus chain.
class ArrowFocus : public QObject {
public:
    using QObject::QObject;
    // Returns true for an arrow key it has handled, which keeps the key from the watched widget.
    // Other events and keys return false and go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (key != Qt::Key_Up && key != Qt::Key_Down)) return false;
        const bool down = key == Qt::Key_Down;
        QWidget* next = down ? w->nextInFocusChain() : w->previousInFocusChain();
        // The focus chain is a ring, so the walk ends at the latest when it is back at w. It
        // passes over widgets that are hidden or refuse Tab focus: with "Fixed" off, the values
        // field is not visible and the arrows skip it.
        while (next && next != w && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible()))
            next = down ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next) next->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

}  // namespace

// Registers the session controller if nothing has done so yet, because find needs it just below.
// The responsive widget is given two builders, one for the table and one for the cards, and both
// capture the same controller, so a change of layout keeps the loaded list.
VariationsView::VariationsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VariationsView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<VariationsController>(Scope::Session);
    VariationsController* c = r.find<VariationsController>();
    auto* responsive =
        new ResponsiveWidget([c] { return listLayout(c, false); }, {}, [c] { return listLayout(c, true); });
    auto* gate = new PermissionCheckerView({QStringLiteral("Inventory Management")}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

// Creates the controller as a child of the view, so the two end together. The arguments are loaded
// before any field is built, because the switch and the values field take their first state from
// the controller. Fields come next, then the save handler, the buttons and the arrow keys, and
// last the placement for the window size.
AddVariationView::AddVariationView(const QVariant& arguments, QWidget* parent)
    : QWidget(parent), m_controller(new AddVariationController(this)) {
    setObjectName(QStringLiteral("AddVariationView"));
    AddVariationController* c = m_controller;
    c->setArguments(arguments);
    // The handlers below hold this guarded pointer and test it, so one that runs late finds null
    // instead of a deleted controller.
    QPointer<AddVariationController> controller(c);
    // Read once while the page is built; the button arrangement chosen from it does not follow a
    // later resize.
    const bool small = ResponsiveWidget::isSmallScreen(Navigator::instance() ? Navigator::instance()->host() : nullptr);
    PageScaffold s = makePageScaffold(QStringLiteral("Add New Variation"), this);

    auto* card = new QFrame(s.page);
    card->setObjectName(QStringLiteral("variationCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(card);
    auto* heading = new QLabel(QStringLiteral("Variation Information"), card);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    auto* note = new QLabel(QStringLiteral("Please Fill Variation Information, Required *"), card);
    note->setStyleSheet(QStringLiteral("color: #888;"));
    column->addWidget(heading);
    column->addWidget(note);

    auto* name = new QLineEdit(card);
    name->setObjectName(QStringLiteral("variationName"));
    name->setPlaceholderText(QStringLiteral("Name"));
    bindLineEdit(name, &c->nameController, &c->nameFocusNode);
    auto* nameError = new QLabel(card);
    nameError->setObjectName(QStringLiteral("nameError"));
    nameError->setStyleSheet(QStringLiteral("color: #E5484D;"));
    nameError->hide();
    auto* nameBox = new QWidget(card);
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->addWidget(name);
    nameColumn->addWidget(nameError);
    // The switch just records its state in the controller. Showing or hiding the values field is
    // left to the isFixed subscription below.
    auto* fixedSwitch = new CustomToggleButton(
        QStringLiteral("Fixed"), c->isFixed.value(),
        [controller](bool on) {
            if (controller) controller->isFixed.set(on);
        },
        10, card);
    fixedSwitch->setObjectName(QStringLiteral("fixed"));
    // The inner control, not the labelled wrapper, is what the Return key and the arrow keys work
    // with further down.
    QWidget* fixed = fixedSwitch->switchControl();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new FormChildWithTitle(QStringLiteral("Name"), nameBox, {.isRequired = true}, card), 1);
    nameRow->addWidget(fixedSwitch, 0, Qt::AlignBottom);
    column->addLayout(nameRow);

    auto* values = new QLineEdit(card);
    values->setObjectName(QStringLiteral("variationValues"));
    values->setPlaceholderText(QStringLiteral("Seperated with commas (Eg: Blue,Red)"));
    bindLineEdit(values, &c->valuesController, &c->valuesFocusNode);
    auto* valuesError = new QLabel(card);
    valuesError->setObjectName(QStringLiteral("valuesError"));
    valuesError->setStyleSheet(QStringLiteral("color: #E5484D;"));
    valuesError->hide();
    auto* valuesBox = new QWidget(card);
    auto* valuesColumn = new QVBoxLayout(valuesBox);
    valuesColumn->setContentsMargins(0, 0, 0, 0);
    valuesColumn->addWidget(values);
    valuesColumn->addWidget(valuesError);
    auto* valuesField = new FormChildWithTitle(QStringLiteral("Variation Data"), valuesBox, {.isRequired = true}, card);
    // Matches the loaded state at once: editing a fixed type opens with its values showing, while
    // a new type starts without them.
    valuesField->setVisible(c->isFixed.value());
    c->isFixed.subscribe(valuesField, [valuesField, controller] {
        if (controller) valuesField->setVisible(controller->isFixed.value());
    });
    column->addWidget(valuesField);
    // Return in the name field moves on to the values if they are showing, otherwise to the
    // "Fixed" switch. The cast gives both branches of the choice one common type.
    connect(name, &QLineEdit::returnPressed, this,
            [values, fixed] { (values->isVisible() ? static_cast<QWidget*>(values) : fixed)->setFocus(); });

    // Refreshes both messages on each attempt, so one that no longer applies disappears.
    // saveHandler is called even when a message is shown, because it repeats the check, raises the
    // toast and returns false without sending.
    auto save = [controller, nameError, valuesError] {
        if (!controller) return;
        const QString ne = controller->nameError();
        const QString ve = controller->valuesError();
        nameError->setText(ne);
        nameError->setVisible(!ne.isEmpty());
        valuesError->setText(ve);
        valuesError->setVisible(!ve.isEmpty());
        // The pointer is passed as a parameter because a coroutine copies its parameters into its
        // own frame. Captures would stay in the lambda object, which is gone once save returns,
        // while the request may still be waiting.
        auto run = [](QPointer<AddVariationController> c) -> QCoro::Task<> {
            const bool saved = co_await c->saveHandler();
            // The page may have been closed during the wait, so the controller is tested again
            // before going back. Otherwise a late answer would close whichever page is on top by
            // then.
            if (saved && c && Navigator::instance()) Navigator::instance()->back(true);
        };
        // The coroutine has run up to its first real wait by now. Dropping the task does not
        // cancel it; it finishes on its own.
        auto t = run(controller);
        Q_UNUSED(t);
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const ActionButtonSize size = small ? ActionButtonSize{.expand = true} : ActionButtonSize{};
    auto* cancel = new CancelButton({}, QStringLiteral("Cancel"), size, s.page);
    auto* saveButton = new SaveButton(QStringLiteral("Save"), save, size, nullptr, {}, s.page);
    saveButton->setObjectName(QStringLiteral("saveVariation"));
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);

    // One filter serves all five widgets. It is a child of the view, so it needs no deletion of
    // its own.
    auto* arrows = new ArrowFocus(this);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(fixed), static_cast<QWidget*>(values),
                       static_cast<QWidget*>(cancel), static_cast<QWidget*>(saveButton)})
        w->installEventFilter(arrows);

    s.body->addWidget(card);
    if (small) {
        // Small windows: "Cancel" and "Save" in the bar at the foot of the page.
        cancel->hide();
        saveButton->hide();
        // Deleting the layout removes the row but not its buttons, which belong to the page and
        // stay hidden. The layout has not been added to anything, so nothing else would delete it.
        delete buttons;
        auto* foot = new ActionButtonsSmallScreen(save, {}, s.page);
        foot->setObjectName(QStringLiteral("variationFootBar"));
        // The bar's save button gets the same object name as the one in the wide layout, so it can
        // be looked up by that name here too.
        if (auto* b = foot->findChild<QWidget*>(QStringLiteral("save")))
            b->setObjectName(QStringLiteral("saveVariation"));
        s.body->addStretch(1);
        s.body->addWidget(foot);
    } else {
        s.body->addLayout(buttons);
        s.body->addStretch(1);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(s.page);
    // Comes after the whole page is assembled, so typing can start in the name field.
    name->setFocus();
}

// Does nothing when there is no navigator. The builder keeps its own copy of the arguments, so it
// does not rely on the caller's value still existing when it runs; the navigator receives them as
// well.
void openVariationEditor(const QVariant& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto t = nav->push([arguments] { return static_cast<QWidget*>(new AddVariationView(arguments)); }, arguments);
        Q_UNUSED(t);
    }
}

}  // namespace kemora::variations
