/*
 * Builds the dashboard page: a greeting card for a user without the permission, otherwise a large
 * or a small layout under a veil shown while the report loads. The layouts share one session
 * controller and read its figures once, when their content is built, so a change reaches the
 * screen by building the content again. Changes arrive through subscribeAll, are gathered into one
 * queued rebuild, and wait as a stale mark while the page is out of sight. A version count and the
 * window height are recorded with each build; a page that closes can leave its content in a slot
 * under its layout's name, and the next page compares both before using it. A layout's constructor
 * must set its object name before it calls start, since that name picks the slot.
 */
#include "app/modules/shell/dashboard/views/dashboard_view.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/widgets/carosal_slider.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/shell/dashboard/widgets/pie_chart.h"
#include "app/modules/shell/dashboard/widgets/sales_graph_2.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/staggered_grid.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

namespace kemora::dashboard {

namespace {

// Null while no session controller is registered; find is called only after that test, so asking
// here does not depend on a session being there. Callers must test the result.
UserstateController* dashboardSession() {
    Registry& r = Registry::instance();
    return r.isRegistered<UserstateController>() ? r.find<UserstateController>() : nullptr;
}
// Registers the controller on first use, so merely calling this can bring one into being. Code
// that must not do that, such as the page's destructor, asks the registry directly instead.
DashboardController* dashboardController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<DashboardController>(Scope::Session);
    return r.find<DashboardController>();
}
// Empty without a session or when the currency has no symbol; the figures are then shown bare.
QString dashboardCurrencySymbol() {
    UserstateController* s = dashboardSession();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}
void refreshDashboard() {
    if (DashboardController* c = dashboardController()) c->getDashboardData();
}

// The label has no parent until a layout takes it. The default colour is a default argument, so it
// is worked out at each call: a label keeps the ink of the theme it was made under, one reason why
// a theme change has to build the content again.
QLabel* text(const QString& t, double size, int weight = 400, const QColor& color = inkColor()) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

// The button is the context of its own connection, so the connection goes with it whenever a
// rebuild replaces the content.
QWidget* refreshButton(const QColor& color = inkColor()) {
    auto* b = new QPushButton;
    b->setObjectName(QStringLiteral("dashboardRefresh"));
    b->setIcon(QIcon(dashGlyph(DashGlyph::refresh, color, 18)));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(QStringLiteral("Refresh"));
    QObject::connect(b, &QPushButton::clicked, b, [] { refreshDashboard(); });
    return b;
}

// A coloured square with a glyph, then the figure over its caption (large) or caption and figure (small).
QWidget* revenueRow(DashGlyph glyph, const QColor& color, double value, const QString& caption, bool small) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    auto* square = new QLabel;
    square->setPixmap(dashGlyph(glyph, Qt::white, 18));
    // The padding leaves exactly the glyph's room: 32 less 7 on both sides is 18, the size the
    // glyph is drawn at. Change one of the three numbers and the others must follow.
    square->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:5px;padding:7px;}").arg(color.name()));
    square->setFixedSize(32, 32);
    h->addWidget(square);
    if (small) {
        // The caption takes the spare width, which pushes the figure to the right edge and lines
        // the figures up when rows are stacked.
        h->addWidget(text(caption, 13), 1);
        h->addWidget(text(dashboardFigure(value), 14, 500));
    } else {
        auto* v = new QVBoxLayout;
        v->setSpacing(0);
        v->addWidget(text(dashboardFigure(value), 16, 500));
        v->addWidget(text(caption, 12, 400, Qt::gray));
        h->addLayout(v, 1);
    }
    return row;
}

const QColor kGreen(0xFF3BCF88), kOrange(0xFFF6761A), kBlue(0xFF55A8FF), kPurple(0xFFA77BFF), kRed(0xFFFF7481),
    kCyan(0xFF06B4D4);

// Rows one under the other, separated by 1-pixel lines; rows beyond the height are cut off.
QWidget* separatedList(const QList<QWidget*>& rows) {
    // Takes over the rows given to it: they arrive without a parent and belong to this widget once
    // they are in its layout.
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A line goes before each row but the first, so 3 rows get 2 lines and an empty list gets
        // none.
        if (i > 0) {
            auto* line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background:rgba(0,0,0,20);"));
            v->addWidget(line);
        }
        v->addWidget(rows.at(i));
    }
    // Takes up the height left over, so that a few rows stay together at the top instead of
    // spreading over the panel.
    v->addStretch();
    return w;
}

// Makes new widgets at each call, still without a parent; the caller has to place them, here
// through separatedList. They copy nothing back to the controller, so a changed list shows only
// after a rebuild.
QList<QWidget*> customerRows(const DashboardController* c) {
    QList<QWidget*> rows;
    for (const TopCustomer& t : c->topCustomers.value())
        rows << new TopCustomerWidget(t, AvatharHelper::getRandomColor());
    return rows;
}
QList<QWidget*> productRows(const DashboardController* c) {
    QList<QWidget*> rows;
    for (const TopProduct& t : c->topProducts.value())
        rows << new TopProductsWidgets(t, AvatharHelper::getRandomColor());
    return rows;
}

// A plain function, so that both layouts can hand its address to their "View All" button. Without
// a navigator the click does nothing.
void openSalesList() {
    if (Navigator* nav = Navigator::instance()) nav->pushNamed(QStringLiteral("/sales"));
}

QWidget* recentSalesList(const DashboardController* c) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* area = pane.scroll;
    auto* inner = pane.body;
    auto* v = pane.column;
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    const QString symbol = dashboardCurrencySymbol();
    for (const SaleModel& sale : c->sales()) {
        // A sale may come without a customer, or with a customer without a name: the tile then has
        // an empty name, and likewise an empty date or a total of 0, rather than being left out.
        const QString name = sale.customer ? sale.customer->name.value_or(QString()) : QString();
        const QString date = sale.saleDate ? sale.saleDate->toString(QStringLiteral("dd-MM-yyyy")) : QString();
        v->addWidget(new RecentListTile(name, date,
                                        symbol + dashboardFigure(sale.finalTotal.value_or(0)) + QStringLiteral("/-")));
    }
    v->addStretch();
    area->setWidget(inner);
    area->viewport()->setAutoFillBackground(false);
    // Must stay after setWidget: a scroll area turns on the background fill of the widget it is
    // given, and turning it off earlier would be undone there. With both fills off the panel's own
    // colour shows through.
    inner->setAutoFillBackground(false);
    return area;
}

// Everything the pages read: a change of any of them rebuilds the page once.
void subscribeAll(QObject* context, const std::function<void()>& rebuild) {
    // The context is handed to each subscription, so pages pass themselves and the version counter
    // passes its own watcher. Without a controller nothing is watched, the shell's hooks included.
    DashboardController* c = dashboardController();
    if (!c) return;
    // The pages read whether the report loads only for the week's graph while it has no figures yet:
    // a report asked for again over figures shown leaves the pages as they are until it changes them.
    c->isLoading.subscribe(context, [c, rebuild] {
        if (c->sevenDaysSalesReport.isEmpty()) rebuild();
    });
    // The pointers to the common base let one loop cover fields of different types. A field newly
    // read by a buildContent must be added here too: otherwise its changes neither rebuild the
    // page nor move the version count, and content built from the old value would still pass as
    // current.
    for (const RxBase* rx : std::initializer_list<const RxBase*>{
             &c->salesAmount, &c->salesDues, &c->purchasesAmount, &c->purchasesDues, &c->totalCashDr, &c->totalBankDr,
             &c->totalCashCr, &c->totalBankCr, &c->currentCashBalance, &c->currentBankBalance, &c->totalPayableAmount,
             &c->totalReceivableAmount, &c->grossProfit, &c->netProfit, &c->expenseLines, &c->topCustomers,
             &c->topProducts, &c->sevenDaysSalesReport})
        rx->subscribe(context, rebuild);
    // Both hooks are optional and are skipped while empty. The payment accounts matter to the
    // small layout, which takes its two balances from the hooks and not from the report.
    const ShellHooks& hooks = ShellHooks::installed;
    if (hooks.watchSales) hooks.watchSales(context, rebuild);
    if (hooks.watchPaymentAccounts) hooks.watchPaymentAccounts(context, rebuild);
}

// Counts the changes of what the pages read, shown or not (the same changes that rebuild a page):
// a content built at one count shows the same at the same count.
quint64 g_contentVersion = 0;
// Returns the current count, first setting up the watcher that moves it. Comparing two results
// tells whether anything the pages read has changed in between, even while no page existed to hear
// of it.
quint64 contentVersion() {
    static QPointer<QObject> watch;
    static QPointer<DashboardController> watched;
    DashboardController* c = dashboardController();
    // The watcher is a child of the controller, so it disappears with it and its pointer turns
    // null. A new controller therefore starts a new watch and a new count, and content built from
    // the earlier one cannot match.
    if (!watch || watched != c) {
        delete watch.data();
        watched = c;
        ++g_contentVersion;
        // Without a controller no watcher is made, so each call counts on: after 4 come 5 and then
        // 6. Two such results are never equal, which keeps content from being taken as current.
        if (!c) return g_contentVersion;
        watch = new QObject(c);
        subscribeAll(watch, [] { ++g_contentVersion; });
        if (UserstateController* s = dashboardSession())
            QObject::connect(s, &UserstateController::themeChanged, watch, [] { ++g_contentVersion; });
    }
    return g_contentVersion;
}

// The content a layout showed when its page went (the user opened another page), kept for the next
// visit: shown again at once when nothing it read has changed and the window is as high, instead
// of hundreds of widgets built anew at every return to the dashboard.
struct KeptContent {
    // Turns null by itself when the content is deleted with the controller, so the slot cannot
    // lead to a dead widget.
    QPointer<QWidget> content;
    // The window height the content was built for; the panel heights derived from it are fixed in
    // the widgets.
    int height = 0;
    // What contentVersion returned when the content was built, not when it was put aside.
    quint64 version = 0;
};
// One slot for each layout name, made empty at the first request. The result refers into the hash,
// so it must not be held while a slot for another name may be added.
KeptContent& keptContent(const QString& layout) {
    static QHash<QString, KeptContent> kept;
    return kept[layout];
}

// The veil over the page while the report loads: the primary colour at 10 % and the program's
// icon ringed by a turning arc.
class DashboardLoadingOverlay : public QWidget {
public:
    // The parent is required: the veil takes its size from it and watches it for resizing. The
    // veil stands in no layout, which is why it can lie over the whole page.
    explicit DashboardLoadingOverlay(QWidget* parent) : QWidget(parent), m_spin(new QVariantAnimation(this)) {
        setObjectName(QStringLiteral("dashboardLoading"));
        // The veil takes the mouse itself, so clicks do not reach the widgets beneath while it
        // shows.
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_spin->setStartValue(0);
        m_spin->setEndValue(360);
        m_spin->setDuration(1000);
        m_spin->setLoopCount(-1);
        // Each turn repaints the ring alone: the veil is see-through, so a whole repaint would
        // paint the page beneath it again at every frame.
        connect(m_spin, &QVariantAnimation::valueChanged, this, [this] {
            const QPoint c = rect().center();
            // The arc has a radius of 36 and a pen 3 wide, so it reaches 37.5 from the centre. 40
            // to each side covers that with a margin for smoothed edges; a larger ring or a wider
            // pen needs a larger rectangle, or old pieces of the arc stay on screen.
            update(QRect(c.x() - 40, c.y() - 40, 81, 81));
        });
        parent->installEventFilter(this);
        if (DashboardController* c = dashboardController()) {
            c->isLoading.subscribe(this, [this, c] { follow(c->isLoading()); });
            // The subscription is for later changes; this call takes up the state as it is now, so
            // a veil made in the middle of a load shows at once.
            follow(c->isLoading());
        } else {
            follow(false);
        }
    }

protected:
    // Keeps the veil as large as the page. The event is only observed: returning false lets the
    // page handle its own resize as well.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // The veil in bands of fewer rows than the raster engine hands to its threads: a tall fill
        // waits for them, and while a page's records are read they are all busy.
        fillInBands(p, event->rect(), withOpacity(ThemeHelper::primaryColor(), 0.1), devicePixelRatioF());
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect()).center();
        p.drawPixmap(QPointF(c.x() - 25, c.y() - 25), iconPicture());
        p.setPen(QPen(ThemeHelper::primaryColor(), 3, Qt::SolidLine, Qt::RoundCap));
        // Angles count in sixteenths of a degree, anticlockwise from three o'clock; the minus sign
        // makes the arc turn clockwise. At a value of 90 it starts at -1440, which is six o'clock,
        // and spans 100 degrees from there.
        p.drawArc(QRectF(c.x() - 36, c.y() - 36, 72, 72), -m_spin->currentValue().toInt() * 16, 100 * 16);
    }

private:
    // The program's icon, drawn once for the turning frames.
    const QPixmap& iconPicture() {
        const qreal ratio = devicePixelRatioF();
        // Drawn again only when the pixel ratio changes, as on a move to another screen. At a
        // ratio of 1.5 the picture holds 75 by 75 pixels and still counts as 50 by 50 when it is
        // painted.
        if (m_icon.isNull() || m_icon.devicePixelRatio() != ratio) {
            m_icon = QPixmap(QSize(50, 50) * ratio);
            m_icon.setDevicePixelRatio(ratio);
            // A new pixmap has undefined contents, so it is cleared before the icon is drawn over
            // it.
            m_icon.fill(Qt::transparent);
            QPainter into(&m_icon);
            into.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(QStringLiteral(":/assets/icons/icon.svg")).render(&into, QRectF(0, 0, 50, 50));
        }
        return m_icon;
    }
    // Shows or hides the veil and its animation together, so no frames are produced while it is
    // hidden. The size is taken again here because the page may have been given another one since,
    // and raise puts the veil above widgets added to the page after it.
    void follow(bool loading) {
        setGeometry(parentWidget()->rect());
        setVisible(loading);
        if (loading) {
            raise();
            m_spin->start();
        } else {
            m_spin->stop();
        }
    }
    QVariantAnimation* m_spin;
    QPixmap m_icon;
};

}  // namespace

// ---- the page ----

DashboardView::DashboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DashboardView"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    UserstateController* s = dashboardSession();
    // Decided once, when the page is made: without a session or the permission no layout is built,
    // and a permission granted later does not change this page.
    if (s && s->handlePermissionCheck({QStringLiteral("View Dashboard")})) {
        m_layouts = new ResponsiveWidget([] { return new DashboardLargeScreenView; }, nullptr,
                                         [] { return new DashboardMobileView; });
        v->addWidget(m_layouts);
        // Owned by the page as its child and left out of the layout, so it covers the layouts
        // instead of taking room beside them.
        new DashboardLoadingOverlay(this);
    } else {
        auto* greeting = getAccessDenied();
        v->addWidget(greeting);
        // The card takes the theme's colours when it is made: a switch of theme makes it anew.
        if (s)
            connect(s, &UserstateController::themeChanged, this, [v, greeting = QPointer<QWidget>(greeting)]() mutable {
                // The connection ends with the page, which also owns the layout the lambda holds,
                // so that pointer stays valid for as long as this can run.
                QWidget* fresh = getAccessDenied();
                if (greeting) {
                    v->replaceWidget(greeting, fresh);
                    greeting->deleteLater();
                } else {
                    v->addWidget(fresh);
                }
                // The lambda remembers the card it has just placed; without this the next switch
                // of theme would look for a card already gone and add a second one.
                greeting = fresh;
            });
    }
}

// Made at construction and again at each switch of theme, so it keeps no state of its own. Without
// a session the user's and the business's names are empty.
QWidget* DashboardView::getAccessDenied() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dashboardAccessDenied"));
    auto* outer = new QVBoxLayout(page);
    outer->setAlignment(Qt::AlignCenter);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("greetingCard"));
    card->setStyleSheet(
        QStringLiteral("#greetingCard{background:%1;border-radius:10px;}").arg(dashboardPanelColor().name()));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(30, 30, 30, 30);
    v->setSpacing(10);
    v->setAlignment(Qt::AlignHCenter);
    UserstateController* s = dashboardSession();
    const QColor accent = AvatharHelper::getRandomColor();
    // "👋" drawn from our own picture: no font the program can count on has the emoji.
    auto* wave = new QLabel;
    wave->setObjectName(QStringLiteral("greetingWave"));
    wave->setAccessibleName(QStringLiteral("👋"));
    // The picture is made at twice its shown size, 112 by 112 pixels for 56 by 56, whatever the
    // screen, so it stays sharp at pixel ratios up to 2.
    const qreal ratio = 2;
    QPixmap hand(QSize(56, 56) * ratio);
    hand.setDevicePixelRatio(ratio);
    hand.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap must
        // not be copied while it is still being painted on.
        QPainter painter(&hand);
        QSvgRenderer(QStringLiteral(":/assets/svg/waving_hand.svg")).render(&painter, QRectF(0, 0, 56, 56));
    }
    wave->setPixmap(hand);
    wave->setAlignment(Qt::AlignCenter);
    v->addWidget(wave);
    auto* hello = new QHBoxLayout;
    hello->setAlignment(Qt::AlignCenter);
    hello->setSpacing(0);
    auto* person = new QLabel;
    person->setPixmap(dashGlyph(DashGlyph::people, accent, 24));
    hello->addWidget(person);
    hello->addSpacing(6);
    hello->addWidget(text(QStringLiteral("Hello "), 22));
    hello->addWidget(text(s ? s->user().name.value_or(QString()) : QString(), 22, 500, accent));
    hello->addWidget(text(QStringLiteral("!"), 22));
    v->addLayout(hello);
    auto* welcome =
        text(QStringLiteral("Welcome Back To ") + (s ? s->business().name.value_or(QString()) : QString()), 15);
    welcome->setAlignment(Qt::AlignCenter);
    v->addWidget(welcome);
    auto* gateway = text(QStringLiteral("Your Gateway to Essential Operations"), 12, 400, Qt::gray);
    gateway->setAlignment(Qt::AlignCenter);
    v->addWidget(gateway);
    auto* quick = new DashboardQuickAccessOptionsWidget(false);
    quick->setFixedWidth(400);
    v->addWidget(quick, 0, Qt::AlignHCenter);
    outer->addWidget(card);
    return page;
}

// ---- large layout ----

DashboardPage::DashboardPage(QWidget* parent) : QWidget(parent) {
    // Makes only the empty scroll area. The content comes from start, which the derived
    // constructors call: during this constructor a call to buildContent would not reach the
    // derived class.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the page scrolls down only
    // The page's bar is as tall as the window: drawn in bands, it never waits on the fill threads.
    area->setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
    v->addWidget(area);
}

// Puts the content aside for a later page of the same layout, if it is still current. The
// controller is looked up without registering one, so closing a page does not create a controller.
DashboardPage::~DashboardPage() {
    auto* area = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    DashboardController* c = Registry::instance().findIfRegistered<DashboardController>();
    // Content is dropped when it is marked stale, when a rebuild is still queued, or when
    // something changed since it was built. The order matters: contentVersion may register a
    // controller, so it is asked only after one was found.
    if (!area || !area->widget() || m_stale || m_pending || !c || m_builtVersion != contentVersion()) return;
    KeptContent& slot = keptContent(objectName());
    // Another page of the same layout may have filled the slot already; its content has no parent,
    // so it has to be deleted here.
    if (slot.content) slot.content->deleteLater();
    // Takes the content out of the scroll area, which would otherwise delete it along with itself.
    // From here on it belongs to no widget.
    QWidget* content = area->takeWidget();
    content->hide();
    content->setParent(nullptr);
    // It goes with the session's report.
    connect(c, &QObject::destroyed, content, [kept = QPointer<QWidget>(content)] { delete kept.data(); });
    // The height and version are those of the build, since they are what the next page has to
    // compare with its own.
    slot = {content, m_builtForHeight, m_builtVersion};
}

// Called once, at the end of a derived constructor, when buildContent can be reached and the
// object name is set. It subscribes first and fills the page afterwards, so a change during the
// build is noticed.
void DashboardPage::start() {
    subscribeAll(this, [this] { scheduleRebuild(); });
    // The panels take the theme's colours when they are built.
    if (UserstateController* s = dashboardSession())
        connect(s, &UserstateController::themeChanged, this, [this] { scheduleRebuild(); });
    KeptContent& slot = keptContent(objectName());
    auto* area = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    // Both must match: an equal version means that nothing the content read has changed, and an
    // equal height that its fixed panel heights still fit.
    if (slot.content && area && slot.version == contentVersion() && slot.height == windowHeight()) {
        QWidget* content = slot.content;
        m_builtForHeight = slot.height;
        m_builtVersion = slot.version;
        // The slot is emptied as the content changes hands: the scroll area owns it from now on,
        // and no second page may find the same widget there.
        slot = {};
        area->setWidget(content);
        return;
    }
    // Content that does not match is of no use to later pages either, as the build that follows
    // records a newer state.
    if (slot.content) slot.content->deleteLater();
    slot = {};
    rebuild();
}

// Not a mere question: a true answer also marks the page stale, and showEvent relies on that mark
// to build it again. A window that is itself not shown yet gives false, so the page is built while
// hidden and is ready when the window appears.
bool DashboardPage::outOfSight() {
    // Out of sight in a shown window (another screen over it, or the other layout chosen): built
    // again when it shows, not for every change of the lists it reads while the user is elsewhere.
    if (!window()->isVisible() || isVisible()) return false;
    m_stale = true;
    return true;
}

// The way in for changes of data, theme and height. showEvent goes to queueRebuild directly, as
// the page is then coming into sight.
void DashboardPage::scheduleRebuild() {
    if (!outOfSight()) queueRebuild();
}

void DashboardPage::queueRebuild() {
    // One queued rebuild serves all changes until it runs: a report that sets its eighteen watched
    // fields in a row causes one build, not eighteen.
    if (m_pending) return;
    m_pending = true;
    // Runs once control is back in the event loop, after the code that made the change has
    // finished, so the build sees all the new values together. The timer is tied to the page and
    // does not fire after its deletion.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the build, so that a change arriving during it can queue another one.
        m_pending = false;
        // A screen opened over it since it was asked for (the navigation right after a change).
        if (!outOfSight()) rebuild();
    });
}

int DashboardPage::windowHeight() const {
    // A page not yet placed in a window is its own top level and has no useful height, so 768
    // stands in. The large layout's lower panels are then int(768 / 2.2) = 349 high and the small
    // one's sales list 256, until showEvent finds the real height.
    const QWidget* top = window();
    return top != this || isVisible() ? top->height() : 768;
}

// Asks for a fresh report when the user comes back to the page.
void DashboardView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window brought back from the task bar is no return to the page.
    if (event->spontaneous()) return;
    // Sets the mark and yields its former value: false at the first showing, true from the second
    // on. Spontaneous events have returned above, so they do not count as a showing.
    const bool again = std::exchange(m_shownBefore, true);
    // The greeting card has no layouts and shows no figures, so it asks for no report.
    if (!again || !m_layouts) return;
    Registry& registry = Registry::instance();
    if (!registry.isRegistered<DashboardController>()) return;
    if (DashboardController* c = registry.find<DashboardController>()) fire(c->getDashboardData());
}

// A layout is built before it is placed in the window; the heights it took from no window (or
// from the window's old height) are taken again once it shows and whenever the window's height changes.
void DashboardPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page may be shown in another window than before; the filter moves along, so that only
    // the current window's height is followed.
    if (window() != m_window) {
        if (m_window) m_window->removeEventFilter(this);
        m_window = window();
        if (m_window != this) m_window->installEventFilter(this);
    }
    if (m_stale || windowHeight() != m_builtForHeight) queueRebuild();
}

bool DashboardPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a change of height matters, since panel heights are derived from it; the layouts follow
    // the width by themselves.
    if (watched == m_window && event->type() == QEvent::Resize && windowHeight() != m_builtForHeight) scheduleRebuild();
    return QWidget::eventFilter(watched, event);
}

void DashboardPage::rebuild() {
    // The mark, height and version are set before the content is built. Should a value change
    // meanwhile, the count moves past the recorded version and the content is not mistaken for
    // current later.
    m_stale = false;
    m_builtForHeight = windowHeight();
    m_builtVersion = contentVersion();
    auto* area = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    // Without a controller nothing is built and the content already shown stays.
    QWidget* content = dashboardController() ? buildContent() : nullptr;
    if (!area || !content) return;
    // The scroll position is put back after the swap, so a report arriving while the user reads
    // further down does not throw the page to its top. The bar limits the value itself if the new
    // content is shorter.
    const int scroll = area->verticalScrollBar()->value();
    swapScrollContent(area, content);
    area->verticalScrollBar()->setValue(scroll);
}

DashboardLargeScreenView::DashboardLargeScreenView(QWidget* parent) : DashboardPage(parent) {
    setObjectName(QStringLiteral("DashboardLargeScreenView"));
    start();
}

// Returns content without a parent; rebuild puts it in the scroll area. The controller is used
// without a test because rebuild calls this only when there is one.
QWidget* DashboardLargeScreenView::buildContent() {
    DashboardController* c = dashboardController();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dashboardLargeContent"));
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(15, 15, 15, 15);
    v->setSpacing(15);
    const QString symbol = dashboardCurrencySymbol();

    auto* cards = new QHBoxLayout;
    cards->setSpacing(15);
    cards->addWidget(new DashBoardCardV2(kGreen, QStringLiteral("Sales"), dashboardFigure(c->salesAmount()),
                                         DashGlyph::sales, symbol),
                     1);
    cards->addWidget(new DashBoardCardV2(kOrange, QStringLiteral("Sales Due"), dashboardFigure(c->salesDues()),
                                         DashGlyph::sales, symbol),
                     1);
    cards->addWidget(new DashBoardCardV2(kGreen, QStringLiteral("Purchases"), dashboardFigure(c->purchasesAmount()),
                                         DashGlyph::purchases, symbol),
                     1);
    cards->addWidget(new DashBoardCardV2(kOrange, QStringLiteral("Purchases Due"), dashboardFigure(c->purchasesDues()),
                                         DashGlyph::purchases, symbol),
                     1);
    v->addLayout(cards);

    auto* halves = new QHBoxLayout;
    halves->setSpacing(15);
    auto* flow = new QWidget;
    auto* flowGrid = new QGridLayout(flow);
    flowGrid->setContentsMargins(15, 15, 15, 15);
    // The left column is for cash and the right one for the bank; the rows are money in, money out
    // and balance, so matching figures stand side by side.
    flowGrid->addWidget(
        revenueRow(DashGlyph::cashIn, kGreen, c->totalCashDr(), QStringLiteral("Total Cash Collected"), false), 0, 0);
    flowGrid->addWidget(
        revenueRow(DashGlyph::cashOut, kRed, c->totalCashCr(), QStringLiteral("Total Cash Payment"), false), 1, 0);
    flowGrid->addWidget(revenueRow(DashGlyph::balance, kBlue, c->currentCashBalance(),
                                   QStringLiteral("Total Cash Balance (as on)"), false),
                        2, 0);
    flowGrid->addWidget(
        revenueRow(DashGlyph::bankIn, kCyan, c->totalBankDr(), QStringLiteral("Total Collection in bank "), false), 0,
        1);
    flowGrid->addWidget(
        revenueRow(DashGlyph::bankOut, kOrange, c->totalBankCr(), QStringLiteral("Total Payment From Bank"), false), 1,
        1);
    flowGrid->addWidget(revenueRow(DashGlyph::balance, kPurple, c->currentBankBalance(),
                                   QStringLiteral("Total Bank Balance (as on)"), false),
                        2, 1);
    halves->addWidget(new DashboardWidgetWrapper(QStringLiteral("Revenue Flow"), refreshButton(), flow, 300), 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(15);
    auto* manage = new QWidget;
    auto* manageGrid = new QGridLayout(manage);
    manageGrid->setContentsMargins(15, 15, 15, 15);
    manageGrid->addWidget(
        revenueRow(DashGlyph::payable, kRed, c->totalPayableAmount(), QStringLiteral("Expected Payable"), false), 0, 0);
    manageGrid->addWidget(
        revenueRow(DashGlyph::profit, kGreen, c->grossProfit(), QStringLiteral("Gross Profit"), false), 1, 0);
    manageGrid->addWidget(revenueRow(DashGlyph::receivable, kBlue, c->totalReceivableAmount(),
                                     QStringLiteral("Expected Receivable"), false),
                          0, 1);
    manageGrid->addWidget(revenueRow(DashGlyph::profit, kPurple, c->netProfit(), QStringLiteral("Net Profit"), false),
                          1, 1);
    right->addWidget(new DashboardWidgetWrapper(QStringLiteral("Revenue Management"), nullptr, manage, 250));
    UserstateController* s = dashboardSession();
    // Without a session an empty box takes the partner's place, and the const reference keeps that
    // temporary alive for the rest of the function.
    const auto& partner = s ? s->business().parentResellerPartner : Box<KemoraPartnerModel>();
    // The card needs a partner with an id; without one the column simply ends after "Revenue
    // Management".
    if (partner && partner->id) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("partnerCard"));
        card->setStyleSheet(
            QStringLiteral("#partnerCard{background:%1;border-radius:10px;}").arg(dashboardPanelColor().name()));
        auto* h = new QHBoxLayout(card);
        h->setContentsMargins(15, 5, 15, 5);
        auto* words = new QVBoxLayout;
        words->addWidget(text(QStringLiteral("Powered By"), 14));
        words->addWidget(text(QStringLiteral("Exclusive access for ") + partner->companyName.value_or(QString()), 12,
                              400, Qt::gray));
        h->addLayout(words, 1);
        auto* logo = new NetworkImage(partner->logoLight.value_or(QString()), QSize(200, 60), &paintImagePlaceholder);
        logo->setAlignment(Qt::AlignRight);
        h->addWidget(logo);
        right->addWidget(card);
    }
    right->addStretch();
    halves->addLayout(right, 1);
    v->addLayout(halves);

    auto* three = new QHBoxLayout;
    three->setSpacing(15);
    // The stretches 2, 2 and 3 share the width: of 700 pixels, customers and products get 200 each
    // and expenses 300.
    three->addWidget(
        new DashboardWidgetWrapper(QStringLiteral("Top Customers"), nullptr, separatedList(customerRows(c)), 360), 2);
    three->addWidget(
        new DashboardWidgetWrapper(QStringLiteral("Trending Products"), nullptr, separatedList(productRows(c)), 360),
        2);
    three->addWidget(new DashboardWidgetWrapper(QStringLiteral("Expenses"), nullptr, new PieChartDashboard(false), 360),
                     3);
    v->addLayout(three);

    // Fixed at build time, for example int(900 / 2.2) = 409, which is why a change of the window's
    // height needs a new build.
    const int panelHeight = int(windowHeight() / 2.2);
    auto* grid = new StaggeredGrid(2, 15, 10);
    QWidget* chart = nullptr;
    // The same condition under which subscribeAll lets a change of isLoading rebuild the page; the
    // two must agree, or the loading text could stay when it should go. With a week's figures at
    // hand the graph stays during a reload.
    if (c->isLoading() && c->sevenDaysSalesReport.isEmpty()) {
        chart = text(QStringLiteral("Loading…"), 13);
        static_cast<QLabel*>(chart)->setAlignment(Qt::AlignCenter);
    } else {
        chart = new SalesLineGraph(false);
    }
    grid->addTile(new DashboardWidgetWrapper(QStringLiteral("Sales (Last 7 days)"), nullptr, chart, panelHeight));
    grid->addTile(new DashboardWidgetWrapper(QStringLiteral("Recent Sales"), new ViewAllButton(&openSalesList),
                                             recentSalesList(c), panelHeight));
    v->addWidget(grid);
    v->addStretch();
    return content;
}

// ---- small layout ----

DashboardMobileView::DashboardMobileView(QWidget* parent) : DashboardPage(parent) {
    setObjectName(QStringLiteral("DashboardMobileView"));
    start();
}

QWidget* DashboardMobileView::buildContent() {
    DashboardController* c = dashboardController();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dashboardMobileContent"));
    // The selector names this one widget, so the white does not pass down to the cards and buttons
    // inside it.
    if (getThemeStatus()) content->setStyleSheet(QStringLiteral("#dashboardMobileContent{background:white;}"));
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 20);
    v->setSpacing(0);
    const QString symbol = dashboardCurrencySymbol();

    // The header: today's sales on the theme's dashboard gradient.
    auto* header = new QFrame;
    header->setObjectName(QStringLiteral("dashboardHeader"));
    // The gradient used unless the theme offers a usable one.
    QList<QColor> gradient = {QColor(0xFF7B53E0), QColor(0xFF523797)};
    const ThemeModel* theme = ThemeHelper::currentTheme();
    if (theme && !ThemeHelper::isObjectNullOrEmpty(theme)) {
        const QList<QColor> themed = ThemeHelper::getDashBoardGradientColors();
        // Anything but two colours, or a first colour that is invalid or fully transparent, keeps
        // the default; the style sheet below takes exactly two colours.
        if (themed.size() == 2 && themed.at(0).isValid() && themed.at(0).alpha() > 0) gradient = themed;
    }
    header->setStyleSheet(
        QStringLiteral("#dashboardHeader{background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 %1,stop:1 %2);}")
            .arg(gradient.at(0).name(), gradient.at(1).name()));
    auto* hv = new QVBoxLayout(header);
    hv->setContentsMargins(20, 20, 20, 20);
    auto* top = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    words->addWidget(text(QStringLiteral("Sale"), 14, 400, Qt::white));
    words->addWidget(text(symbol + dashboardFigure(c->salesAmount()), 28, 500, Qt::white));
    words->addWidget(text(QStringLiteral("For The Current Day"), 12, 400, Qt::white));
    top->addLayout(words, 1);
    auto* side = new QVBoxLayout;
    QWidget* refresh = refreshButton(Qt::white);
    refresh->setStyleSheet(
        QStringLiteral("QPushButton{background:rgba(255,255,255,50);border-radius:6px;padding:4px;}"));
    side->addWidget(refresh, 0, Qt::AlignRight);
    auto* reports = new QPushButton;
    reports->setObjectName(QStringLiteral("reportsShortcut"));
    reports->setIcon(QIcon(dashGlyph(DashGlyph::money, kGreen, 28)));
    reports->setIconSize(QSize(28, 28));
    reports->setFlat(true);
    reports->setCursor(Qt::PointingHandCursor);
    QObject::connect(reports, &QPushButton::clicked, reports, [] {
        if (Navigator* nav = Navigator::instance()) nav->pushNamed(QStringLiteral("/reports-landing-page"));
    });
    side->addWidget(reports, 0, Qt::AlignRight);
    top->addLayout(side);
    hv->addLayout(top);
    hv->addSpacing(40);
    hv->addWidget(new BusinessStaticsBanner);
    v->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 20, 20, 0);
    body->setSpacing(12);
    // Adds a heading, with an optional widget at its right end, to the body. Sections and cards
    // appear in the order of these calls, so each heading must come just before its card.
    auto section = [&](const QString& title, QWidget* trailing = nullptr) {
        auto* h = new QHBoxLayout;
        h->addWidget(text(title, 15, 500));
        h->addStretch();
        if (trailing) h->addWidget(trailing);
        body->addSpacing(8);
        body->addLayout(h);
    };
    // Frames a widget and adds it to the body, which then owns it. Lists of customers and products
    // pass a margin of 0, so their separating lines run from border to border.
    auto card = [&](QWidget* inner, int margins = 10) {
        auto* f = new QFrame;
        f->setObjectName(QStringLiteral("mobileCard"));
        f->setStyleSheet(
            QStringLiteral("#mobileCard{background:%1;border:1px solid %2;border-radius:10px;}")
                .arg(dashboardPanelColor().name(), getBorderColor(getThemeStatus(), true).name(QColor::HexArgb)));
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(margins, margins, margins, margins);
        l->addWidget(inner);
        body->addWidget(f);
    };
    section(QStringLiteral("Quick Access"));
    body->addWidget(new DashboardQuickAccessOptionsWidget(true));

    section(QStringLiteral("Revenue Inflow"), refreshButton());
    // The balances come from the payment accounts through the shell's hook, where the large layout
    // shows the report's own. Both stay 0 when the hook is not installed.
    double cash = 0, bank = 0;
    if (const auto& balance = ShellHooks::installed.paymentAccountsBalance) {
        cash = balance(QStringLiteral("Cash-in-hand"));
        bank = balance(QStringLiteral("Bank Accounts"));
    }
    card(separatedList(
        {revenueRow(DashGlyph::cashIn, kGreen, c->totalCashDr(), QStringLiteral("Total Cash Collected"), true),
         revenueRow(DashGlyph::bankIn, kCyan, c->totalBankDr(), QStringLiteral("Total Collection in bank "), true),
         revenueRow(DashGlyph::cashOut, kRed, c->totalCashCr(), QStringLiteral("Total Cash Payment"), true),
         revenueRow(DashGlyph::bankOut, kOrange, c->totalBankCr(), QStringLiteral("Total Payment From Bank"), true),
         revenueRow(DashGlyph::balance, kBlue, cash, QStringLiteral("Total Cash Balance (as on) "), true),
         revenueRow(DashGlyph::balance, kPurple, bank, QStringLiteral("Total Bank Balance (as on)"), true)}));

    section(QStringLiteral("Revenue Management"));
    card(separatedList(
        {revenueRow(DashGlyph::payable, kRed, c->totalPayableAmount(), QStringLiteral("Expected Payable"), true),
         revenueRow(DashGlyph::receivable, kBlue, c->totalReceivableAmount(), QStringLiteral("Expected Receivable"),
                    true),
         revenueRow(DashGlyph::profit, kGreen, c->grossProfit(), QStringLiteral("Gross Profit"), true),
         revenueRow(DashGlyph::profit, kPurple, c->netProfit(), QStringLiteral("Net Profit"), true)}));

    section(QStringLiteral("Top Customers"));
    card(separatedList(customerRows(c)), 0);
    section(QStringLiteral("Top Products"));
    card(separatedList(productRows(c)), 0);
    // An empty list leaves out the heading as well as the chart, while the large layout keeps its
    // panel. The list is watched, so the section appears with the first report that has expenses.
    if (!c->expenseLines.isEmpty()) {
        section(QStringLiteral("Expenses"));
        card(new PieChartDashboard(true));
    }
    if (!c->sales().isEmpty()) {
        // The heading stands inside the card here, together with its button, so section is not
        // used and its 8 pixels of space are added by hand below.
        auto* recent = new QWidget;
        auto* rv = new QVBoxLayout(recent);
        rv->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addWidget(text(QStringLiteral("Recent Sales"), 15, 500));
        head->addStretch();
        head->addWidget(new ViewAllButton(&openSalesList));
        rv->addLayout(head);
        QWidget* list = recentSalesList(c);
        // A third of the window, 266 for a height of 800. The list scrolls on its own within the
        // scrolling page, so its height has to be set rather than left to the number of sales.
        list->setFixedHeight(windowHeight() / 3);
        rv->addWidget(list);
        body->addSpacing(8);
        card(recent);
    }
    section(QStringLiteral("Sale (Last 7 Days)"));
    body->addWidget(new SalesLineGraph(true));
    v->addLayout(body);
    v->addStretch();
    return content;
}

}  // namespace kemora::dashboard
