/*
 * Draws the category form from the controller's state and passes the user's actions back to it.
 * The title bar and foot bar are built once; the body between them is built anew by showBody when
 * isLoading, category or imageUrl changes, or when the layout switches between small and large.
 * Switches, parent choice and image tile call the controller, and the values it then sets bring
 * showBody round again. Typed text is held by the controller's text controllers, so it outlasts a
 * rebuild.
 */
#include "app/modules/catalogue/add_category/views/add_category_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/network_image.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace kemora::add_category {

namespace {

// "Add Category Image": 100 x 100, an add-photo mark while there is no image, else the image at
// its address (a photo mark when it cannot be loaded). A tap picks and uploads a picture.
class CategoryImageTile : public QAbstractButton {
public:
    CategoryImageTile(const QString& url, std::function<void()> onTap) {
        setObjectName(QStringLiteral("categoryImageTile"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(100, 100);
        setToolTip(QStringLiteral("Add Category Image"));
        if (!url.isEmpty()) {
            // The tile's fixed size must be set before this, since size() here and rect() below
            // give the picture its measures.
            auto* image = new NetworkImage(url, size(), paintImagePlaceholder, this);
            image->setObjectName(QStringLiteral("categoryImage"));
            image->setRadius(8);
            image->setGeometry(rect());
            // Lets clicks fall through to the tile; otherwise the picture covering it could take
            // them and no new one could be picked.
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The outline darkens from 0.4 to 0.9 opacity with the keyboard focus, which is how a
        // focused tile can be told apart.
        p.setPen(QPen(withOpacity(inkColor(), hasFocus() ? 0.9 : 0.4), 1, Qt::DashLine));
        // The half-pixel inset centres the 1-pixel line inside the edge, from 0.5 to 99.5, so that
        // it is not cut off at the border.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // With a picture set, the child widget does its own drawing, and the mark below would lie
        // under it.
        if (findChild<NetworkImage*>()) return;
        const int icon = 30;
        const QRect at(width() / 2 - icon / 2, height() / 2 - icon / 2, icon, icon);
        paintImagePlaceholder(p, at);
        const QColor ink = withOpacity(inkColor(), 0.8);
        // The plus sits over the mark's upper right corner. For the 100 x 100 tile the mark starts
        // at 35, 35 and its right() is 64, so the plus is drawn at 58, 27.
        p.drawPixmap(QRect(at.right() - 6, at.top() - 8, 16, 16),
                     iconPixmap(IconKind::add, ink, 16, devicePixelRatioF()));
    }
};

}  // namespace

AddCategoryView::AddCategoryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddCategoryView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The form is passed as an argument, so it is built, and its controller fetched, before the
    // gate around it.
    column->addWidget(
        new PermissionCheckerView({QStringLiteral("Inventory Management")}, new AddCategoryFormView, true, this));
}

AddCategoryFormView::AddCategoryFormView(QWidget* parent) : QWidget(parent) {
    Registry& r = Registry::instance();
    // Takes the controller bound with the route when there is one, else registers its own, so the
    // form can also be built without that binding.
    m_c = r.isRegistered<AddCategoryController>() ? r.find<AddCategoryController>() : r.put<AddCategoryController>();
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, guardedBack, this);
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    m_small = ResponsiveWidget::isSmallScreen(this);
    m_title =
        new CustomText(m_c->isEdit() && !m_small ? QStringLiteral("Edit Category") : QStringLiteral("Add New Category"),
                       {.size = 18, .weight = 600}, this);
    m_title->setObjectName(QStringLiteral("formTitle"));
    bar->addWidget(m_title, 1);
    column->addLayout(bar);
    // Holds the body's place between title bar and foot bar; the order of these calls is the order
    // on screen.
    m_swap.place(column);
    // The button handlers hold a QPointer rather than m_c, so a tap after the controller is gone
    // does nothing.
    QPointer<AddCategoryController> saver(m_c);
    auto* foot = new ActionButtonsSmallScreen(
        [saver] {
            if (saver) fire(saver->saveHandler());
        },
        guardedBack, this);
    foot->setObjectName(QStringLiteral("formFootBar"));
    // The same names as the large layout's buttons.
    if (auto* s = foot->findChild<QWidget*>(QStringLiteral("save"))) s->setObjectName(QStringLiteral("saveButton"));
    if (auto* k = foot->findChild<QWidget*>(QStringLiteral("cancel"))) k->setObjectName(QStringLiteral("cancelButton"));
    column->addWidget(foot);
    m_footBar = foot;
    m_footBar->setVisible(m_small);
    // isEdit and canSave have no subscription of their own. The controller settles them before it
    // lowers isLoading, and the rebuild this causes reads both.
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->category.subscribe(this, [this] { showBody(); });
    m_c->imageUrl.subscribe(this, [this] { showBody(); });
    // Up and Down step through the form's controls, whichever has the focus.
    for (const bool forward : {false, true}) {
        auto* step = new QShortcut(QKeySequence(forward ? Qt::Key_Down : Qt::Key_Up), this);
        step->setContext(Qt::WidgetWithChildrenShortcut);
        // True moves the focus forward as Tab does, false moves it back.
        connect(step, &QShortcut::activated, this, [this, forward] { focusNextPrevChild(forward); });
        m_steps << step;
    }
    showBody();
}

// Builds the whole body from the controller's current values. It runs once at the end of the
// constructor and again on each subscribed change, so whatever is shown here must be readable from
// the controller and not kept in the widgets.
void AddCategoryFormView::showBody() {
    // While loading, the title, foot bar and m_small keep their last values; they are brought up
    // to date when the form itself is next built.
    if (m_c->isLoading()) {
        m_swap.showLoading();
        return;
    }
    m_small = ResponsiveWidget::isSmallScreen(this);
    m_title->setText(m_c->isEdit() && !m_small ? QStringLiteral("Edit Category") : QStringLiteral("Add New Category"));
    m_footBar->setVisible(m_small);
    // Only switched on or off here, since the shortcuts belong to the form and not to the body
    // that is replaced.
    for (QShortcut* step : std::as_const(m_steps)) step->setEnabled(!m_small);
    QVBoxLayout* rows = m_swap.showColumn(12);
    const CategoryModel& category = m_c->category.value();
    QPointer<AddCategoryController> c(m_c);

    auto* info = new QWidget;
    // The cast gives both branches the common type QBoxLayout*, so the code below fills a column
    // or a row in the same way.
    QBoxLayout* infoRow = m_small ? static_cast<QBoxLayout*>(new QVBoxLayout(info)) : new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    auto* name = new CustomInputFormField({.controller = &m_c->nameController,
                                           .hintText = QStringLiteral("Name"),
                                           .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    name->setObjectName(QStringLiteral("nameField"));
    infoRow->addWidget(new FormChildWithTitle(QStringLiteral("Name *"), name), 1);
    auto* code = new CustomInputFormField({.controller = &m_c->codeController,
                                           .isStatic = true,
                                           .required = false,
                                           .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    code->setObjectName(QStringLiteral("codeField"));
    // The small layout marks the code required in its title (nothing checks it).
    infoRow->addWidget(
        new FormChildWithTitle(m_small ? QStringLiteral("Category Code *") : QStringLiteral("Category Code"), code), 1);
    rows->addWidget(
        new ContainerWrapper(info, {.title = QStringLiteral("Category Information"),
                                    .subtitle = QStringLiteral("Please Fill Category Information, Required *")}));

    auto* extra = new QWidget;
    auto* extraRows = new QVBoxLayout(extra);
    extraRows->setContentsMargins(0, 0, 0, 0);
    auto* tile = new CategoryImageTile(m_c->imageUrl.value(), [c] {
        if (c) fire(c->pickProductImages());
    });
    extraRows->addWidget(new FormChildWithTitle(QStringLiteral("Add Category Image"), tile), 0, Qt::AlignLeft);
    auto* line = new QHBoxLayout;
    // In the large layout the switches share the description's row, so both names mean one layout;
    // in the small one they get a row of their own.
    auto* switches = m_small ? new QHBoxLayout : line;
    auto* description = new CustomInputFormField({.controller = &m_c->descriptionController,
                                                  .hintText = QStringLiteral("Enter the Category descripton"),
                                                  .required = false,
                                                  .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    description->setObjectName(QStringLiteral("descriptionField"));
    if (m_small)
        extraRows->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description));
    else
        line->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description), 2);
    auto* child = new CustomToggleButton(QStringLiteral("Is Child"), category.isChild.value_or(false), [c](bool on) {
        if (c) c->setChild(on);
    });
    child->setObjectName(QStringLiteral("isChildSwitch"));
    switches->addWidget(child);
    auto* menu =
        new CustomToggleButton(QStringLiteral("Digital Menu"), category.isDigitalMenu.value_or(false), [c](bool on) {
            if (c) c->setDigitalMenu(on);
        });
    menu->setObjectName(QStringLiteral("digitalMenuSwitch"));
    switches->addWidget(menu);
    if (m_small) {
        // In the small layout this row was never filled or given to a parent, so no other object
        // would free it.
        delete line;
        extraRows->addLayout(switches);
    } else
        extraRows->addLayout(line);
    // The switch above changes category, and the rebuild that follows makes this field appear or
    // go.
    if (category.isChild.value_or(false)) {
        QList<DropDownItem> items;
        for (const CategoryModel& option : m_c->parentOptions())
            items.append({option.id.value_or(QString()), option.name.value_or(QString())});
        const QString chosen = category.parentCategory ? category.parentCategory->id.value_or(QString()) : QString();
        DropDownOptions options;
        // A parent is preselected only if it is among the offered items. With c1 and c2 on offer
        // and c9 stored, the list starts without a choice, though category still holds c9.
        for (const DropDownItem& item : items)
            if (!chosen.isEmpty() && item.value == chosen) options.initialvalue = chosen;
        auto* parent = new CustomDropDownList(
            QStringLiteral("Parent Category"), items,
            [c](const QString& id, FocusNode*) {
                if (c) c->setParentCategory(id);
            },
            options);
        parent->setObjectName(QStringLiteral("parentField"));
        extraRows->addWidget(new FormChildWithTitle(QStringLiteral("Parent Category"), parent));
    }
    rows->addWidget(new ContainerWrapper(extra, {.title = QStringLiteral("Additional Informations"),
                                                 .subtitle = QStringLiteral("Type Specific Optional Informations")}));
    rows->addStretch(1);
    if (m_small) return;  // "Cancel" and "Save" stand in the foot bar

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(guardedBack);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel);
    auto* save = new SaveButton(QStringLiteral("Save"), [c] {
        if (c) fire(c->saveHandler());
    });
    save->setObjectName(QStringLiteral("saveButton"));
    // Stays off after a failed load. The foot bar's Save is not set here and relies on saveHandler
    // testing canSave itself.
    save->setEnabled(m_c->canSave());
    buttons->addWidget(save);
    rows->addLayout(buttons);
}

void AddCategoryFormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rebuilds only when the layout kind changes: with the limit at 768, going from 800 to 700
    // does, going from 900 to 800 does not.
    if (ResponsiveWidget::isSmallScreen(this) != m_small) showBody();
}

}  // namespace kemora::add_category
