/*
 * Turns an in-shell route name into a finished page. generateRoute settles which screen to show,
 * runs that screen's open hook before building its widget, and falls back to a placeholder when no
 * widget is registered. navigateToPageRoute then wraps the widget in a page that records the route
 * as properties and fades in.
 */
#include "app/routes/router.h"

#include "app/platform/timing.h"
#include "app/platform/ui/route_table.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/widgets/coming_soon_view.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace kemora {

QStringList inShellRouteNames() {
    return {"/dashboard",
            "/home",
            "/inventry",
            "/sales",
            "/purchases",
            "/payments",
            "/receipts",
            "/journal",
            "/tables",
            "/dsr",
            "/expense",
            "/stock-report",
            "/accounts",
            "/print-labels",
            "/settings",
            "/sale-returns",
            "/draft-sales",
            "/purchase-returns",
            "/product-sales-report",
            "/dsep-report",
            "/product-purchase-report",
            "/users",
            "/expense-report",
            "/reports-landing-page",
            "/customers-suppliers",
            "/more",
            "/payment-accounts",
            "/expenses",
            "/quotations",
            "/price-groups"};
}

QWidget* navigateToPageRoute(const QString& name, const QVariant& arguments, QWidget* screen,
                             const QString& screenClass) {
    auto* page = new QWidget;
    page->setProperty("routeName", name);
    page->setProperty("routeArguments", arguments);
    page->setProperty("screen", screenClass);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screen);
    const int fadeMs = timing::transition(200);
    if (fadeMs == 0) return page;
    // The effect has to start at 0 before the page is first shown, or the page would flash at full
    // opacity.
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    // Being the page's child, the animation goes with it if the page is deleted in mid-fade;
    // otherwise it deletes itself when it stops.
    auto* fade = new QPropertyAnimation(effect, "opacity", page);
    fade->setDuration(fadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Once opaque the effect goes, so the page paints directly again.
    QObject::connect(fade, &QPropertyAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return page;
}

QWidget* generateRoute(const QString& name, const QVariant& arguments) {
    static const QStringList known = inShellRouteNames();
    const ScreenRoutes& screens = AppPages::screens();
    const QString shown = known.contains(name) ? name : QStringLiteral("/dashboard");
    // Null when no family registered this name; both uses below check for that.
    const InShellScreen* screen = screens.inShellPage(shown);
    // An unknown name shows the dashboard without starting what opening the dashboard starts.
    if (screen && screen->open && shown == name) screen->open();
    // Screens whose family is not built yet show the placeholder under their own class name.
    QWidget* content = screen && screen->page ? screen->page() : new ComingSoonView;
    // The page keeps the name that was asked for, while its screen class follows the name shown:
    // an unknown name stays in "routeName" although the dashboard is on display.
    return navigateToPageRoute(name, arguments, content, routeBaseName(shown) + QStringLiteral("View"));
}

}  // namespace kemora
