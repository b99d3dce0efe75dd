/*
 * Builds the production area: a top bar, a tab selector and the two lists, in one arrangement for
 * large windows and one for small. The selected tab lives in ManufacturingModelController; a click
 * on a tab only sets tabIndex, and the subscriber in areaLayout then builds or shows the matching
 * page and marks the tabs. The lists' own controllers come from the Registry, so the route's
 * binding has to run before the view is made. On small windows a floating button opens the form
 * for whichever tab is selected.
 */
#include "app/modules/manufacturing/manufacturing_model/views/manufacturing_model_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/manufacturing/kit/views/bom_view.h"
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/modules/manufacturing/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/area_tabs.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::manufacturing_model {

namespace {

void open(const QString& route) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route);
        Q_UNUSED(task);
    }
}

// Keeps a floating button at its host's lower right corner, above the host's other children.
class FloatOver : public QObject {
public:
    // The button must already have a parent, which becomes the watched host. The filter is a child
    // of the button and so is deleted with it.
    explicit FloatOver(QWidget* button) : QObject(button), m_button(button) {
        button->parentWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Resizes and layout changes move the corner, while a child added later would lie over the
        // button, hence the raise. With a host of 400 by 600 and a button of 56, it goes to x 328
        // (400 - 56 - 16) and y 454 (600 - 56 - 90).
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
            event->type() == QEvent::ChildAdded) {
            auto* host = static_cast<QWidget*>(watched);
            m_button->move(host->width() - m_button->width() - 16, host->height() - m_button->height() - 90);
            m_button->raise();
        }
        return false;
    }

private:
    QWidget* m_button;
};

// Both lists follow the Tab enum by position, vouchers at 0 and boms at 1. A new tab needs an
// entry in each, since show looks up an icon for every button, and a branch in tabPage and
// addForTab, which treat any index but boms as the vouchers.
const QStringList kTabs{QStringLiteral("Vouchers"), QStringLiteral("B.O.M")};
const QList<IconKind> kIcons{IconKind::document, IconKind::folder};

QWidget* tabPage(int index) {
    Registry& r = Registry::instance();
    if (index == ManufacturingModelController::boms) return manufacturing_kit::bomView(r.find<BomController>());
    return manufacturing_kit::productionVouchersView(r.find<ProductionVouchersController>());
}

// The "+" of small windows: the selected tab's form; its list reloads when the form closes.
void addForTab(int index) {
    Registry& r = Registry::instance();
    if (index == ManufacturingModelController::boms)
        manufacturing_kit::openBomForm(r.find<BomController>(), QString());
    else
        manufacturing_kit::openVoucherForm(r.find<ProductionVouchersController>(), QString());
}

QWidget* areaLayout(bool small) {
    QPointer<ManufacturingModelController> c(Registry::instance().find<ManufacturingModelController>());
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("ManufacturingDashboardSmallscreen")
                              : QStringLiteral("ManufacturingLanding"));
    // An explicit minimum takes precedence over the one the layout works out, so the page may be
    // squeezed below its content's width.
    page->setMinimumSize(1, 1);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(manufacturingTopNav(small));
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    column->addLayout(middle, 1);
    const AreaTabs tabs = areaTabs(page, small, kTabs,
                                   {.bottomBarName = QStringLiteral("manufacturingBottomBar"),
                                    .sideMenuName = QStringLiteral("manufacturingSideMenu"),
                                    .sideMenuWidth = 180,
                                    .buttonMinWidth = 160,
                                    .buttonName = [](int) { return QStringLiteral("manufacturingTab"); },
                                    .clicked =
                                        [c](int i) {
                                            if (c) c->tabIndex.set(i);
                                        }});
    QFrame* tabsBox = tabs.frame;
    const QList<QToolButton*> buttons = tabs.buttons;
    auto* stackBox = new QWidget(page);
    auto* stack = new QStackedLayout(stackBox);
    if (!small) middle->addWidget(tabsBox);
    middle->addWidget(stackBox, 1);
    if (small) column->addWidget(tabsBox);
    if (small) {
        // The "+" floats over the list, above its pager.
        auto* add = new QToolButton(stackBox);
        add->setObjectName(QStringLiteral("manufacturingAdd"));
        add->setIcon(makeIcon(IconKind::add, Qt::white, 24));
        add->setIconSize(QSize(24, 24));
        add->setFixedSize(56, 56);
        add->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 16px; background: %1; }")
                               .arg(ThemeHelper::primaryColor().name()));
        QObject::connect(add, &QToolButton::clicked, add, [c] {
            // The tab is read at the click, not when the button is made, so the form follows later
            // tab changes.
            if (c) addForTab(c->tabIndex.value());
        });
        new FloatOver(add);
    }
    // Both pages stay built while the area is shown: switching tabs does not reload a list.
    auto built = std::make_shared<QHash<int, QPointer<QWidget>>>();
    // The lambda is copied into the subscription and also called directly below; the shared hash
    // lets both copies see the same pages. Its pointers turn null when a page is deleted, and that
    // tab is then built again when next shown.
    auto show = [c, stack, buttons, built, small] {
        if (!c) return;
        // Out of range values are pulled to the nearest tab: -1 shows 0 and 5 shows 1.
        const int index = qBound(0, c->tabIndex.value(), int(kTabs.size()) - 1);
        QPointer<QWidget>& shown = (*built)[index];
        if (!shown) {
            shown = tabPage(index);
            stack->addWidget(shown);
        }
        stack->setCurrentWidget(shown);
        for (int i = 0; i < buttons.size(); ++i)
            markAreaTab(buttons.at(i), i == index, [i](const QColor& ink) { return makeIcon(kIcons.at(i), ink, 18); });
        Q_UNUSED(small);
    };
    // The page is the subscription's context, as the lambda uses its stack and buttons. The direct
    // call after it shows the starting tab without waiting for a change.
    c->tabIndex.subscribe(page, show);
    show();
    return page;
}

}  // namespace

QWidget* manufacturingTopNav(bool small) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("manufacturingTopNav"));
    bar->setFixedHeight(small ? 56 : 60);
    bar->setStyleSheet(QStringLiteral("#manufacturingTopNav{border-bottom:1px solid %1;}")
                           .arg(appBarLineColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 16, 4);
    row->setSpacing(10);
    auto* back = new FormIconButton(
        IconKind::chevronLeft, [] { navigatorBack(); }, {}, bar);
    back->setObjectName(QStringLiteral("back"));
    row->addWidget(back);
    if (small) {
        row->addWidget(new CustomText(QStringLiteral("Production"), {.size = 17, .weight = 600}), 1);
        auto* cart = new AppBarButtonMobile(
            IconKind::cart, [] { open(QStringLiteral("/pos-v2")); }, bar);
        cart->setObjectName(QStringLiteral("manufacturingPosButton"));
        row->addWidget(cart);
        row->addWidget(new AccountButtonMobile(nullptr, AccountMenuActions::session(), bar));
        return bar;
    }
    auto* logo = new QLabel(bar);
    logo->setObjectName(QStringLiteral("manufacturingLogo"));
    logo->setFixedSize(100, 40);
    // The user state may not be registered, and its logo path may be unset; both lead to an empty
    // path. A null image then falls back to the built-in logo, and if that is null too the label
    // stays blank at its fixed 100 by 40.
    UserstateController* s = Registry::instance().findIfRegistered<UserstateController>();
    QImage image =
        SettingsHelper::getBusinessLogo(s ? s->settingsModel.value().logoPath.value_or(QString()) : QString());
    if (image.isNull()) image = SettingsHelper::builtInLogo();
    // Scaling keeps the proportions inside 100 by 40: a 400 by 100 logo becomes 100 by 25, a 200
    // by 200 one 40 by 40.
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(image.scaled(100, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    row->addWidget(logo);
    auto* divider = new QFrame(bar);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(appBarLineColor().name(QColor::HexArgb)));
    row->addWidget(divider);
    row->addWidget(new InactiveSearchBox(QStringLiteral("manufacturingSearchBox")));
    row->addStretch(1);
    auto* sale = new AppBarButton(
        QStringLiteral("Sale"), IconKind::cartCheckout, [] { open(QStringLiteral("/pos")); }, {}, bar);
    sale->setObjectName(QStringLiteral("manufacturingSaleButton"));
    auto* pos = new AppBarButton(
        QStringLiteral("POS"), IconKind::cart, [] { open(QStringLiteral("/pos-v2")); }, {}, bar);
    pos->setObjectName(QStringLiteral("manufacturingPosButton"));
    row->addWidget(sale);
    row->addWidget(pos);
    row->addWidget(new AccountButtonLarge({.width = 32, .height = 32}, nullptr, AccountMenuActions::session(), bar));
    return bar;
}

QWidget* manufacturingModelView() {
    // Both layouts come from areaLayout and read the controller's tabIndex, so the selected tab is
    // the same in either.
    auto* view = new ResponsiveWidget([] { return areaLayout(false); }, {}, [] { return areaLayout(true); });
    view->setObjectName(QStringLiteral("ManufacturingModelView"));
    return view;
}

}  // namespace kemora::manufacturing_model
