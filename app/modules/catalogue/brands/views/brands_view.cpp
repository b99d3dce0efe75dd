#include "app/modules/catalogue/brands/views/brands_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/brands/bindings/brands_binding.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::brands {

namespace {

const QColor kAccentOrange = QColor(0xFFF6761A);

void openAddDialog(BrandsController* c) {
    showBrandDialog(c, QStringLiteral("Add New Brand"));
}

// The tiles, rebuilt whenever the list changes.
void fillTiles(QVBoxLayout* tiles, QWidget* host, BrandsController* c) {
    deleteLayoutRowsLater(tiles);
    for (qsizetype i = 0; i < c->brands.size(); ++i) {
        auto* tile = new QWidget(host);
        tile->setObjectName(QStringLiteral("brandTile"));
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(12, 6, 12, 6);
        auto* icon = new QLabel(QStringLiteral("🏷"), tile);
        auto* name = new QLabel(c->brands.at(i).name.value_or(QString()), tile);
        name->setObjectName(QStringLiteral("brandName"));
        const int index = static_cast<int>(i);
        QPointer<BrandsController> controller(c);
        auto* edit = new RoundedIconButton(IconKind::edit,
                                           {.circleColor = kAccentOrange,
                                            .iconSize = 14,
                                            .padding = 6,
                                            .onTap =
                                                [controller, index] {
                                                    if (controller) controller->editButtonHandler(index);
                                                },
                                            .tooltip = QStringLiteral("Edit")},
                                           tile);
        edit->setObjectName(QStringLiteral("editBrand"));
        row->addWidget(icon);
        row->addWidget(name, 1);
        row->addWidget(edit);
        tiles->addWidget(tile);
    }
}

QWidget* layoutFor(BrandsController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Brands"));
    QPointer<BrandsController> controller(c);
    auto refresh = [controller] {
        if (controller) {
            auto t = controller->getBarndsHandler();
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
                                      .onTap =
                                          [controller] {
                                              if (controller) openAddDialog(controller);
                                          },
                                      .title = QStringLiteral("New Brand"),
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     s.page);
        add->setObjectName(QStringLiteral("newBrand"));
        s.actions->addWidget(add);
    }
    const ScrollingColumn pane = scrollingColumnToFill({.parent = s.page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    list->setObjectName(QStringLiteral("brandList"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* tiles = new QVBoxLayout;
    tiles->setSpacing(2);
    outer->addLayout(tiles);
    outer->addStretch(1);
    scroll->setWidget(list);
    s.body->addWidget(scroll, 1);
    fillTiles(tiles, list, c);
    c->brands.subscribe(list, [tiles, list, c] { fillTiles(tiles, list, c); });
    if (small) {
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap =
                                               [controller] {
                                                   if (controller) openAddDialog(controller);
                                               },
                                           .tooltip = QStringLiteral("New Brand")},
                                          s.page);
        fab->setObjectName(QStringLiteral("addBrandFab"));
        auto* fabRow = new QHBoxLayout;
        fabRow->addStretch(1);
        fabRow->addWidget(fab);
        s.body->addLayout(fabRow);
    }
    return s.page;
}

QSize dialogSize(QSize window) {
    const int w = window.width();
    const double width =
        w < ResponsiveWidget::mediumFrom ? w * 0.9 : (w < ResponsiveWidget::largeFrom ? w * 0.5 : w / 3.5);
    const double height = window.height() * (w < ResponsiveWidget::largeFrom ? 0.4 : 0.3);
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

BrandsView::BrandsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BrandsView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<BrandsController>(&BrandsBinding::build, Scope::Session);
    BrandsController* c = r.find<BrandsController>();
    auto* responsive =
        new ResponsiveWidget([c] { return layoutFor(c, false); }, {}, [c] { return layoutFor(c, true); });
    auto* gate = new PermissionCheckerView({QStringLiteral("Inventory Management")}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

void showBrandDialog(BrandsController* c, const QString& title) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    QPointer<BrandsController> controller(c);
    DialogOptions options;
    options.dismissible = false;
    auto task = nav->showDialog(
        [controller, title] {
            auto* content = new QWidget;
            content->setObjectName(QStringLiteral("brandDialog"));
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 12);
            auto* header = new QLabel(title, content);
            header->setObjectName(QStringLiteral("brandDialogTitle"));
            header->setAlignment(Qt::AlignCenter);
            header->setFixedHeight(55);
            QColor tint = ThemeHelper::primaryColor();
            tint.setAlphaF(0.15);
            header->setStyleSheet(
                QStringLiteral("background: %1; font-size: 16px; font-weight: 600;").arg(tint.name(QColor::HexArgb)));
            column->addWidget(header);
            auto* name = new QLineEdit(content);
            name->setObjectName(QStringLiteral("brandName"));
            name->setPlaceholderText(QStringLiteral("Name"));
            if (controller) bindLineEdit(name, &controller->nameController);
            auto* field = new FormChildWithTitle(QStringLiteral("Name"), name, {}, content);
            auto* fieldRow = new QHBoxLayout;
            fieldRow->setContentsMargins(16, 12, 16, 0);
            fieldRow->addWidget(field);
            column->addLayout(fieldRow);
            column->addStretch(1);
            auto* footer = new QHBoxLayout;
            footer->setContentsMargins(16, 0, 16, 0);
            footer->addStretch(1);
            auto* cancel = new CancelButton([controller] {
                if (Navigator* n = Navigator::instance()) n->back();
                if (controller) controller->resetHandler();
            });
            cancel->setParent(content);
            auto* save = new SaveButton(QStringLiteral("Save"), [controller] {
                if (!controller) return;
                auto run = [](QPointer<BrandsController> c) -> QCoro::Task<> {
                    const bool saved = co_await c->brandAddHandler();
                    if (saved && Navigator::instance()) Navigator::instance()->back(true);
                };
                auto t = run(controller);
                Q_UNUSED(t);
            });
            save->setParent(content);
            save->setObjectName(QStringLiteral("saveBrand"));
            if (controller)
                controller->isSaving.subscribe(save, [save, controller] {
                    if (controller) save->setEnabled(!controller->isSaving.value());
                });
            footer->addWidget(cancel);
            footer->addWidget(save);
            column->addLayout(footer);
            return makeDialogFrame(content, dialogBackground(), dialogSize);
        },
        options);
    Q_UNUSED(task);
}

}  // namespace kemora::brands
