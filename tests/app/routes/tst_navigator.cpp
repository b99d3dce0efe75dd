// The top-level navigator over a small route table of test pages: duplicates, clear-to, results,
// unnamed pages, dialogs, and when the registry releases the controllers pages and dialogs use.
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/router.h"
#include "app/widgets/widget_style.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_navigator {
using namespace kemora;

namespace {

QStringList g_log;  // life-cycle events in order: "init:X", "close:X"

// A page that reports each time it is shown.
class ShowProbe : public QWidget {
public:
    explicit ShowProbe(std::function<void()> shown) : m_shown(std::move(shown)) {}

protected:
    void showEvent(QShowEvent*) override { m_shown(); }

private:
    std::function<void()> m_shown;
};

class LoggingController : public Controller {
    Q_OBJECT
public:
    explicit LoggingController(QString name) : m_name(std::move(name)) {}
    void onInit() override { g_log << QStringLiteral("init:") + m_name; }
    void onClose() override { g_log << QStringLiteral("close:") + m_name; }

private:
    QString m_name;
};

Registry::Builder named(const QString& name) {
    return [name] { return new LoggingController(name); };
}

// A page whose binding registers `controllers` lazily and whose view looks up `lookups`.
RouteEntry page(const QString& name, QStringList controllers, QStringList lookups) {
    RouteEntry e;
    e.name = name;
    e.controllers = controllers;
    e.bind = [controllers] {
        g_log << QStringLiteral("bind");
        for (const QString& c : controllers) Registry::instance().lazyPut(c.toLatin1(), named(c));
    };
    e.page = [name, lookups] {
        g_log << QStringLiteral("view");
        for (const QString& c : lookups) Registry::instance().find(c.toLatin1());
        return new QLabel(name);
    };
    return e;
}

RouteTable testTable() {
    const RouteEntry* stock = AppPages::table().find(QStringLiteral("/stock-transfer"));
    return RouteTable({
        page(QStringLiteral("/a"), {QStringLiteral("AController")}, {QStringLiteral("AController")}),
        page(QStringLiteral("/b"), {QStringLiteral("BController")}, {QStringLiteral("BController")}),
        page(QStringLiteral("/quiet"), {QStringLiteral("QuietController")}, {}),
        // The real entry's controller list, registered in the table's order.
        page(QStringLiteral("/stock-transfer"), stock->controllers, {}),
    });
}

}  // namespace

class TestNavigator : public QObject {
    Q_OBJECT

    RouteTable m_table = testTable();
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Navigator> m_nav;

private Q_SLOTS:
    void init() {
        Registry::instance().reset();
        g_log.clear();
        m_host = std::make_unique<QWidget>();
        m_host->resize(1366, 800);
        m_host->show();
        m_nav = std::make_unique<Navigator>(m_host.get(), &m_table);
    }
    void cleanup() {
        m_nav.reset();
        m_host.reset();
        Registry::instance().reset();
    }

    void openingOrderIsBindingViewLookup() {
        m_nav->pushNamed(QStringLiteral("/a"));
        QCOMPARE(g_log, (QStringList{"bind", "view", "init:AController"}));
    }

    void duplicatePushIsNoOpWithoutResult() {
        m_nav->pushNamed(QStringLiteral("/a"));
        QWidget* first = m_nav->currentWidget();
        const NavResult result = test::await(m_nav->pushNamed(QStringLiteral("/a")));
        QVERIFY(!result.has_value());
        QCOMPARE(m_nav->depth(), 1);
        QCOMPARE(m_nav->currentWidget(), first);
        const NavResult replaced = test::await(m_nav->replaceNamed(QStringLiteral("/a")));
        QVERIFY(!replaced.has_value());
        QCOMPARE(g_log.count(QStringLiteral("init:AController")), 1);
    }

    void clearToReleasesEveryEntry() {
        m_nav->pushNamed(QStringLiteral("/a"));
        m_nav->pushNamed(QStringLiteral("/b"));
        m_nav->clearToNamed(QStringLiteral("/b"));  // no duplicate test for clear-to
        QCOMPARE(m_nav->names(), QStringList{QStringLiteral("/b")});
        QCOMPARE(g_log.count(QStringLiteral("close:AController")), 1);
        QCOMPARE(g_log.count(QStringLiteral("close:BController")), 1);
        QCOMPARE(g_log.count(QStringLiteral("init:BController")), 2);  // a fresh one for the new page
        QVERIFY(!Registry::instance().isRegistered("AController"));
    }

    void backHandsResultToPusher() {
        m_nav->pushNamed(QStringLiteral("/a"));
        auto pending = m_nav->pushNamed(QStringLiteral("/b"), 5);
        QCOMPARE(m_nav->currentArguments().toInt(), 5);
        QVERIFY(m_nav->back(QStringLiteral("picked")));
        const NavResult result = test::await(std::move(pending));
        QVERIFY(result.has_value());
        QCOMPARE(result->toString(), QStringLiteral("picked"));
        QCOMPARE(m_nav->currentName(), QStringLiteral("/a"));
        QCOMPARE(g_log.count(QStringLiteral("close:BController")), 1);
    }

    void reopenedPageGetsNewController() {
        m_nav->pushNamed(QStringLiteral("/a"));
        m_nav->pushNamed(QStringLiteral("/b"));
        QPointer<Controller> first = Registry::instance().find("BController");
        m_nav->back();
        m_nav->pushNamed(QStringLiteral("/b"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(Registry::instance().find("BController"));
    }

    void unnamedPageRunsNoBinding() {
        m_nav->push([] { return new QLabel(QStringLiteral("form")); });
        QCOMPARE(m_nav->depth(), 1);
        QVERIFY(g_log.isEmpty());
        QVERIFY(Registry::instance().registeredTypes().isEmpty());
    }

    void unknownNameToastsAndStays() {
        test::ToastRecorder toasts;
        m_nav->pushNamed(QStringLiteral("/a"));
        const NavResult r = test::await(m_nav->pushNamed(QStringLiteral("/nowhere")));
        QVERIFY(!r.has_value());
        QCOMPARE(m_nav->names(), QStringList{QStringLiteral("/a")});
        QCOMPARE(toasts.toasts.size(), 1);
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
    }

    void dialogDismissal_data() {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("useEscape");
        QTest::newRow("dismissible, Escape") << true << true;
        QTest::newRow("dismissible, click outside") << true << false;
        QTest::newRow("not dismissible, Escape") << false << true;
        QTest::newRow("not dismissible, click outside") << false << false;
    }
    void dialogDismissal() {
        QFETCH(bool, dismissible);
        QFETCH(bool, useEscape);
        m_nav->pushNamed(QStringLiteral("/a"));
        auto pending = m_nav->showDialog(
            [] {
                auto* l = new QLabel(QStringLiteral("dialog"));
                l->setFixedSize(200, 100);
                return l;
            },
            {.dismissible = dismissible});
        QVERIFY(m_nav->isDialogOnTop());
        QWidget* overlay = m_nav->currentWidget();
        QVERIFY(overlay);
        if (useEscape)
            QTest::keyClick(overlay, Qt::Key_Escape);
        else
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_nav->isDialogOnTop(), !dismissible);
        if (!dismissible) {
            m_nav->back(true);  // the dialog's own buttons still close it
            const NavResult r = test::await(std::move(pending));
            QVERIFY(r && r->toBool());
        } else {
            QVERIFY(!test::await(std::move(pending)).has_value());
        }
        QCOMPARE(m_nav->currentName(), QStringLiteral("/a"));
    }

    void controllerFirstLookedUpUnderDialogBelongsToPage() {
        // "/quiet" registers in its binding but its view looks nothing up.
        m_nav->pushNamed(QStringLiteral("/quiet"));
        // A registration made outside any binding, as the in-shell router does.
        Registry::instance().lazyPut("LaterController", named(QStringLiteral("LaterController")));
        m_nav->showDialog([] { return new QLabel(QStringLiteral("Loading")); }, {.dismissible = false});
        QVERIFY(Registry::instance().find("QuietController"));
        QVERIFY(Registry::instance().find("LaterController"));
        m_nav->back();  // the loading dialog closes
        QVERIFY(Registry::instance().isBuilt("QuietController"));
        QVERIFY(Registry::instance().isBuilt("LaterController"));
        QVERIFY(!g_log.contains(QStringLiteral("close:QuietController")));
        m_nav->back();  // the page goes: both go with it
        QVERIFY(!Registry::instance().isRegistered("QuietController"));
        QVERIFY(!Registry::instance().isRegistered("LaterController"));
    }

    void dialogsOwnRegistrationGoesWithIt() {
        m_nav->pushNamed(QStringLiteral("/a"));
        m_nav->showDialog(
            [] {
                Registry::instance().find("PickerController");
                return new QLabel(QStringLiteral("picker"));
            },
            {.binding = [] {
                Registry::instance().lazyPut("PickerController", named(QStringLiteral("PickerController")));
            }});
        QVERIFY(Registry::instance().isBuilt("PickerController"));
        m_nav->back();
        QVERIFY(!Registry::instance().isRegistered("PickerController"));
        QVERIFY(Registry::instance().isBuilt("AController"));
    }

    void stockTransferRegistersTwoInOrderBuildsNone() {
        m_nav->pushNamed(QStringLiteral("/stock-transfer"));
        QCOMPARE(Registry::instance().registeredTypes(),
                 (QList<QByteArray>{"AddStockTransferController", "StockTransferController"}));
        QVERIFY(!Registry::instance().isBuilt("AddStockTransferController"));
        QVERIFY(!Registry::instance().isBuilt("StockTransferController"));
        Registry::instance().find("StockTransferController");
        QCOMPARE(g_log.last(), QStringLiteral("init:StockTransferController"));
    }

    void wholeRunControllersSurviveClearTo() {
        Registry::instance().put("SessionController", named(QStringLiteral("SessionController")), true);
        m_nav->pushNamed(QStringLiteral("/a"));
        m_nav->clearToNamed(QStringLiteral("/b"));
        QVERIFY(Registry::instance().isBuilt("SessionController"));
    }

    // Every page opened over another can be left by Escape, Alt+Left or the mouse's back button,
    // wherever the focus is; the first page stays.
    void backGesturesLeaveThePageOnTop_data() {
        QTest::addColumn<int>("gesture");  // 0 Escape, 1 Alt+Left, 2 mouse back button
        QTest::addColumn<bool>("focusInPage");
        QTest::newRow("Escape, focus in the page") << 0 << true;
        QTest::newRow("Escape, no focus") << 0 << false;
        QTest::newRow("Alt+Left") << 1 << true;
        QTest::newRow("mouse back button") << 2 << true;
    }
    void backGesturesLeaveThePageOnTop() {
        QFETCH(int, gesture);
        QFETCH(bool, focusInPage);
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        auto first = m_nav->pushNamed(QStringLiteral("/a"));
        auto second = m_nav->push([] {
            auto* page = new QWidget;
            auto* edit = new QLineEdit(page);
            edit->setObjectName(QStringLiteral("pageEdit"));
            return page;
        });
        QCOMPARE(m_nav->depth(), 2);
        auto* edit = m_nav->currentWidget()->findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        if (focusInPage) {
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
        } else if (QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_host.get();
        const auto gestureOn = [gesture](QWidget* w) {
            if (gesture == 0)
                QTest::keyClick(w, Qt::Key_Escape);
            else if (gesture == 1)
                QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier);
            else
                QTest::mousePress(w, Qt::BackButton, {}, QPoint(5, 5));
        };
        gestureOn(gesture == 2 ? edit : target);
        QCOMPARE(m_nav->names(), QStringList{QStringLiteral("/a")});
        QVERIFY(m_nav->currentWidget()->isVisible());
        // The first page has nothing under it: the gesture leaves it in place.
        gestureOn(m_nav->currentWidget());
        QCOMPARE(m_nav->depth(), 1);
        QVERIFY(!m_nav->canGoBack());
    }

    // A page opened from a dialog covers it; closing the page brings the dialog back, and Escape
    // still reaches whichever is on top.
    void pageOpenedFromDialogCoversIt() {
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        auto base = m_nav->pushNamed(QStringLiteral("/a"));
        auto dialog = m_nav->showDialog([] { return new QLabel(QStringLiteral("dialog")); });
        QWidget* overlay = m_nav->currentWidget();
        QVERIFY(overlay->isVisible());
        auto result = m_nav->pushNamed(QStringLiteral("/b"));
        QWidget* page = m_nav->currentWidget();
        QVERIFY(page->isVisible());
        QVERIFY(!overlay->isVisible());
        // A click where the dialog was reaches the page, not the hidden dialog.
        QTest::mouseClick(m_host.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_nav->currentName(), QStringLiteral("/b"));
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(m_nav->depth(), 2);
        QVERIFY(m_nav->isDialogOnTop());
        QVERIFY(overlay->isVisible());
        QTest::keyClick(overlay, Qt::Key_Escape);
        QCOMPARE(m_nav->names(), QStringList{QStringLiteral("/a")});
    }

    // A back control never empties the window: the last page stays; a dialog always closes.
    void backControlKeepsTheLastPage() {
        Navigator::setInstance(m_nav.get());
        const auto restore = qScopeGuard([] { Navigator::setInstance(nullptr); });
        auto dialog = m_nav->showDialog([] { return new QLabel(QStringLiteral("alone")); }, {.dismissible = false});
        navigatorBack();
        QCOMPARE(m_nav->depth(), 0);
        auto only = m_nav->pushNamed(QStringLiteral("/a"));
        navigatorBack();
        QCOMPARE(m_nav->names(), QStringList{QStringLiteral("/a")});
        QVERIFY(m_nav->currentWidget()->isVisible());
    }

    void nestedNavigatorMovesWithoutRebuilding() {
        int built = 0;
        NestedNavigator nested([&built](const QString& name, const QVariant&) {
            ++built;
            return new QLabel(name);
        });
        nested.push(QStringLiteral("/"));
        nested.push(QStringLiteral("/dashboard"));
        QWidget* top = nested.currentPage();
        QWidget large, small;
        nested.setParent(&large);
        nested.setParent(&small);
        QCOMPARE(nested.currentPage(), top);
        QCOMPARE(built, 2);
        nested.replaceAll(QStringLiteral("/sales"));
        QCOMPARE(nested.names(), QStringList{QStringLiteral("/sales")});
        QVERIFY(!nested.back());
        nested.setParent(nullptr);
    }

    // A change of page hides the one and shows the other, and no more: the navigator and the pages
    // stay open to repaints while the page that comes is shown (a stacked layout turned repaints off
    // and on over the whole navigator, every page's tree walked twice and every shown widget asked to
    // repaint).
    void changingPageLeavesRepaintsOn_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("push") << QStringLiteral("push");
        QTest::newRow("back") << QStringLiteral("back");
        QTest::newRow("replace all") << QStringLiteral("replace");
    }
    void changingPageLeavesRepaintsOn() {
        QFETCH(QString, step);
        QWidget window;
        window.resize(400, 300);
        QList<bool> seen;  // at each page's show: the navigator's repaints, then every page's
        NestedNavigator* nested = nullptr;
        nested = new NestedNavigator(
            [&](const QString& name, const QVariant&) {
                auto* page = new ShowProbe([&] {
                    seen << nested->updatesEnabled();
                    for (const QLabel* label : nested->findChildren<QLabel*>()) seen << label->updatesEnabled();
                });
                new QLabel(name, page);
                return page;
            },
            &window);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(nested);
        nested->push(QStringLiteral("/a"));
        nested->push(QStringLiteral("/b"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        seen.clear();
        if (step == QLatin1String("push"))
            nested->push(QStringLiteral("/c"));
        else if (step == QLatin1String("back"))
            QVERIFY(nested->back());
        else
            nested->replaceAll(QStringLiteral("/c"));
        QVERIFY(!seen.isEmpty());
        QVERIFY2(!seen.contains(false), qPrintable(QString::number(seen.indexOf(false))));
        QVERIFY(nested->currentPage()->isVisible());
        QCOMPARE(nested->currentPage()->geometry(), nested->rect());
    }

    // The focus inside the page that goes passes to the page that comes: to its first field in the
    // focus chain, else to the page; going back, to the page beneath. The page
    // shown fills the navigator, also after the window was resized under the page above it.
    void focusAndSizeFollowThePage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("focusedAfterPush");
        QTest::newRow("fields only") << QStringLiteral("fields") << QStringLiteral("first");
        QTest::newRow("no field") << QStringLiteral("bare") << QStringLiteral("page");
    }
    void focusAndSizeFollowThePage() {
        QFETCH(QString, kind);
        QFETCH(QString, focusedAfterPush);
        QWidget window;
        window.resize(400, 300);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* nested = new NestedNavigator(
            [&kind](const QString& name, const QVariant&) {
                auto* page = new QWidget;
                page->setObjectName(QStringLiteral("page"));
                if (kind == QLatin1String("bare")) page->setFocusPolicy(Qt::StrongFocus);
                auto* fields = new QVBoxLayout(page);
                if (name == QLatin1String("/under") || kind != QLatin1String("bare")) {
                    for (const char* field : {"first", "second"}) {
                        auto* edit = new QLineEdit(page);
                        edit->setObjectName(QString::fromLatin1(field));
                        fields->addWidget(edit);
                    }
                }
                return page;
            },
            &window);
        column->addWidget(nested);
        nested->push(QStringLiteral("/under"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* under = nested->currentPage();
        auto* typing = under->findChild<QLineEdit*>(QStringLiteral("second"));
        typing->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), typing);

        nested->push(QStringLiteral("/over"));
        QWidget* over = nested->currentPage();
        QVERIFY(over != under && over->isVisible() && !under->isVisible());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && (focused == over || over->isAncestorOf(focused)));
        QCOMPARE(focused->objectName(), focusedAfterPush);
        QCOMPARE(over->geometry(), nested->rect());

        window.resize(500, 420);
        QTRY_COMPARE(over->geometry(), nested->rect());
        QVERIFY(nested->back());
        QVERIFY(under->isVisible());
        QTRY_COMPARE(under->geometry(), nested->rect());
        QCOMPARE(nested->rect().size(), QSize(500, 420));
        focused = QApplication::focusWidget();
        QVERIFY(focused && under->isAncestorOf(focused));
    }

    // The navigator asks of its window what a stacked layout over the same pages asks (Qt's own, the
    // yardstick): the least and the hinted size over all pages, the hidden ones too, by their size
    // policies, set minimum and maximum sizes.
    void sizesAreAStackedLayouts_data() {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QSize>("most");
        QTest::newRow("preferred") << int(QSizePolicy::Preferred) << QSize() << QSize();
        QTest::newRow("fixed: the hint is the least") << int(QSizePolicy::Fixed) << QSize() << QSize();
        QTest::newRow("minimum: the hint is the least") << int(QSizePolicy::Minimum) << QSize() << QSize();
        QTest::newRow("ignored counts nothing") << int(QSizePolicy::Ignored) << QSize() << QSize();
        QTest::newRow("a set minimum wins") << int(QSizePolicy::Fixed) << QSize(30, 500) << QSize();
        QTest::newRow("never above the maximum") << int(QSizePolicy::Minimum) << QSize() << QSize(40, 25);
    }
    void sizesAreAStackedLayouts() {
        QFETCH(int, policy);
        QFETCH(QSize, least);
        QFETCH(QSize, most);
        // The second page of each set takes the row's policy and sizes; the first is plain.
        const auto makePage = [&](int index) {
            auto* page = new QWidget;
            auto* fields = new QVBoxLayout(page);
            for (int i = 0; i <= index * 3; ++i) fields->addWidget(new QLineEdit(page));
            if (index == 1) {
                page->setSizePolicy(QSizePolicy::Policy(policy), QSizePolicy::Policy(policy));
                if (least.isValid()) page->setMinimumSize(least);
                if (most.isValid()) page->setMaximumSize(most);
            }
            return page;
        };
        QWidget stacked;
        auto* stack = new QStackedLayout(&stacked);
        stack->setContentsMargins(0, 0, 0, 0);
        int made = 0;
        NestedNavigator nested([&](const QString&, const QVariant&) { return makePage(made++); });
        for (int index = 0; index < 2; ++index) stack->addWidget(makePage(index));
        nested.push(QStringLiteral("/first"));
        nested.push(QStringLiteral("/second"));
        stack->setCurrentIndex(1);
        QCOMPARE(nested.minimumSizeHint(), stacked.minimumSizeHint());
        QCOMPARE(nested.sizeHint(), stacked.sizeHint());
        // Back, the top page goes from both.
        QVERIFY(nested.back());
        QWidget* top = stack->widget(1);
        stack->removeWidget(top);
        delete top;
        QCOMPARE(nested.minimumSizeHint(), stacked.minimumSizeHint());
        QCOMPARE(nested.sizeHint(), stacked.sizeHint());
    }

    // The shell builds its navigator on whatever page factory the routes installed; before any is
    // installed the pages are empty, never missing.
    void shellNavigatorUsesTheInstalledFactory() {
        const auto restore = qScopeGuard([] {
            setShellPageFactory(
                [](const QString& name, const QVariant& arguments) { return generateRoute(name, arguments); });
        });
        QStringList asked;
        setShellPageFactory([&asked](const QString& name, const QVariant& arguments) {
            asked << name + QLatin1Char('=') + arguments.toString();
            return new QLabel(name);
        });
        QWidget shell;
        NestedNavigator* nested = localNavigator(&shell);
        QCOMPARE(nested->objectName(), QStringLiteral("localNavigator"));
        QCOMPARE(nested->names(), (QStringList{QStringLiteral("/"), QStringLiteral("/dashboard")}));
        QCOMPARE(qobject_cast<QLabel*>(nested->currentPage())->text(), QStringLiteral("/dashboard"));
        nested->replaceAll(QStringLiteral("/sales"), QStringLiteral("today"));
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("/="), QStringLiteral("/dashboard="), QStringLiteral("/sales=today")}));

        setShellPageFactory({});
        NestedNavigator* bare = localNavigator(&shell);
        QCOMPARE(bare->depth(), 2);
        QVERIFY(bare->currentPage());
    }
};

KEMORA_TEST_MAIN(TestNavigator)
}  // namespace tst_navigator
#include "tst_navigator.moc"
