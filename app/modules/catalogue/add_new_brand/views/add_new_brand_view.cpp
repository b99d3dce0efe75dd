/*
 * Builds the brand form in a wide and a small arrangement from one function, layoutFor, and leaves
 * the choice between them to a ResponsiveWidget. Both arrangements bind to the same controller
 * from the registry, which holds the texts, the focus nodes and the saving flag, so the widgets
 * carry no form state of their own. Save starts the controller's coroutine and returns at once,
 * while isSaving switches the button off and on. The controller must be registered before it is
 * looked up and before a layout is built.
 */
#include "app/modules/catalogue/add_new_brand/views/add_new_brand_view.h"

#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_new_brand {

namespace {

// Starts the save without waiting for it. The lambda takes the controller as a parameter because a
// coroutine copies its parameters into its own frame; a capture would live in the lambda object,
// which is gone once this function returns.
void save(QPointer<AddNewBrandController> c) {
    if (!c) return;
    auto run = [](QPointer<AddNewBrandController> c) -> QCoro::Task<> {
        // The form closes itself after a save, while it is still the one shown.
        co_await c->saveHandler();
    };
    // A QCoro task begins running when called and goes on after its Task object is destroyed, so
    // dropping it here does not stop the save.
    auto t = run(c);
    Q_UNUSED(t);
}

// Arrow up and down move the focus between the page's fields and buttons.
class ArrowFocus : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the arrow key, so the watched widget does not handle it too. Other
    // keys and events return false and pass through as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (key != Qt::Key_Up && key != Qt::Key_Down)) return false;
        QWidget* next = key == Qt::Key_Down ? w->nextInFocusChain() : w->previousInFocusChain();
        // The focus chain is a ring that also holds labels and containers, so those without tab
        // focus are skipped. Coming back to w ends the loop when nothing else can take the focus.
        while (next && next != w && !(next->focusPolicy() & Qt::TabFocus))
            next = key == Qt::Key_Down ? next->nextInFocusChain() : next->previousInFocusChain();
        // The tab reasons make an arrow behave like Tab or Shift+Tab; a line edit, for example,
        // selects its text when entered this way.
        if (next) next->setFocus(key == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

QWidget* layoutFor(AddNewBrandController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Add New Brand"), nullptr, true);
    QPointer<AddNewBrandController> controller(c);
    auto* panel = new QWidget(s.page);
    panel->setObjectName(QStringLiteral("brandPanel"));
    panel->setStyleSheet(
        QStringLiteral("#brandPanel { background: rgba(20, 36, 56, 235); border-radius: 10px; } "
                       "#brandPanel QLabel { color: white; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(small ? 5 : 24, 20, small ? 5 : 24, 20);
    column->setSpacing(14);
    if (!small) {
        auto* heading = new QLabel(QStringLiteral("Add New Brand"), panel);
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
        column->addWidget(heading);
    }
    auto* name = new QLineEdit(panel);
    name->setObjectName(QStringLiteral("brandName"));
    name->setPlaceholderText(QStringLiteral("Name"));
    bindLineEdit(name, &c->nameController, &c->nameFocusNode);
    auto* description = new QLineEdit(panel);
    description->setObjectName(QStringLiteral("brandDescription"));
    description->setPlaceholderText(small ? QStringLiteral("Enter The  Description") : QStringLiteral("Description"));
    bindLineEdit(description, &c->descriptionController, &c->descriptionFocusNode);
    // Enter in the name moves on to the description instead of saving. With description as the
    // context object, the connection ends when that field is destroyed.
    QObject::connect(name, &QLineEdit::returnPressed, description, [description] { description->setFocus(); });
    auto* cancel = new IconButtonV2({.bgColor = QColor(0xFFB93A32),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = [] { guardedBack(); },
                                     .title = QStringLiteral("Cancel"),
                                     .icon = IconKind::close,
                                     .gap = 6,
                                     .focusNode = &c->cancelFocusNode},
                                    panel);
    auto* saveButton = new IconButtonV2({.bgColor = QColor(0xFF3BCF88),
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = [controller] { save(controller); },
                                         .title = QStringLiteral("Save"),
                                         .icon = IconKind::check,
                                         .gap = 6,
                                         .focusNode = &c->saveFocusNode},
                                        panel);
    saveButton->setObjectName(QStringLiteral("saveBrand"));
    // The button follows the flag for as long as a save runs. The QPointer covers a notification
    // that arrives when the controller is gone.
    c->isSaving.subscribe(saveButton, [saveButton, controller] {
        if (controller) saveButton->setEnabled(!controller->isSaving.value());
    });
    // One stateless filter serves all four widgets; the panel owns it, so it goes when they go.
    auto* arrows = new ArrowFocus(panel);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(description), static_cast<QWidget*>(cancel),
                       static_cast<QWidget*>(saveButton)})
        w->installEventFilter(arrows);
    // On the wide layout the stretches 1:3:1 give the field about three fifths of the row: of 500
    // pixels, roughly 300, centred. The small layout uses the full width.
    auto place = [&](QWidget* w) {
        if (small) {
            column->addWidget(w);
            return;
        }
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(w, 3);
        row->addStretch(1);
        column->addLayout(row);
    };
    place(name);
    place(description);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    // With a stretch on both sides the buttons sit in the centre; without this second one the
    // small layout pushes them to the right edge.
    if (!small) buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    if (small) {
        auto* scroll = new QScrollArea(s.page);
        // Lets the panel grow to the width of the view; otherwise it would keep its own size hint
        // inside the scroll area.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(panel);
        s.body->addWidget(scroll, 1);
    } else {
        s.body->addWidget(panel, 1);
    }
    name->setFocus();
    c->nameFocusNode.requestFocus();
    return s.page;
}

}  // namespace

AddNewBrandView::AddNewBrandView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewBrandView"));
    Registry& r = Registry::instance();
    // Keeps a controller that is already registered, so find has one to return either way.
    r.lazyPutIfMissing<AddNewBrandController>();
    AddNewBrandController* c = r.find<AddNewBrandController>();
    auto* responsive =
        new ResponsiveWidget([c] { return layoutFor(c, false); }, {}, [c] { return layoutFor(c, true); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(responsive);
}

}  // namespace kemora::add_new_brand
