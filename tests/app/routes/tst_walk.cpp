// The walk: the program's own window, signed in against the stand-in service (tests/standin, started
// here as its own process) as each kind of demo user, opens every page it can reach from the side
// menu, the top bar, the bottom bar, the More page, the account menu, the search and the lists' own
// buttons, at 1366 x 768 and 600 x 900, in the light and the dark theme. On each page it checks that
// the program is alive and that a way back exists and works, and saves a PNG under screenshotDir(). A
// page that shows the placeholder fails the walk unless its route is listed, with the family that will
// build it, in unbuilt_routes.txt beside this file (a list that only shrinks: a listed route whose
// screen is registered fails too). The reachable pages are read from the running program, so a screen
// that is built later is walked as it is.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/base_api.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/hrm/hrm_myportal_landing/widgets/hrm_myportal_app_bar_account_button.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/expense_purchase_detail/views/expense_purchase_detail_view.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/route_table.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/routes/router.h"
#include "app/session/ui/navigation_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/contrast_check.h"
#include "tests/support/coro.h"
#include "tests/support/png_file.h"
#include "tests/support/record_warnings.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <algorithm>
#include <tuple>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_walk {

using kemora::hrm_myportal_landing::HrmMyPortalAppBarAccountButton;
using kemora::layout::LayoutView;
using kemora::layout::SideMenu;
using kemora::layout::SideMenuEntry;

using namespace kemora;
using namespace kemora::test;

namespace {

// One way into a page: where the walk found it, what it is called there, and how it is opened.
struct Door {
    QString from;   // "side menu", "top bar", …
    QString label;  // the route, or the caption when the entry opens an unnamed page
    std::function<void()> open;
    QString expect = {};  // the page the door opens over the window, when its push may come late
};

QString fileSlug(const QString& text) {
    QString out;
    for (const QChar ch : text) out += ch.isLetterOrNumber() ? ch.toLower() : QLatin1Char('-');
    while (out.contains(QLatin1String("--"))) out.replace(QLatin1String("--"), QLatin1String("-"));
    return out.mid(out.startsWith(QLatin1Char('-')) ? 1 : 0);
}

// The routes still on the placeholder, each with the family that will build it: "route<tab>family"
// lines of unbuilt_routes.txt ('#' starts a comment). A page without a route goes by its caption.
// A list beside this file of "route<tab>text" lines; "#" starts a comment.
QHash<QString, QString> routeList(const QString& fileName) {
    QHash<QString, QString> out;
    QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/app/routes/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        out.insert(line.section(QLatin1Char('\t'), 0, 0).trimmed(), line.section(QLatin1Char('\t'), 1).trimmed());
    }
    return out;
}

QHash<QString, QString> unbuiltRoutes() {
    return routeList(QStringLiteral("unbuilt_routes.txt"));
}

bool shows(QWidget* root, const char* name) {
    if (!root) return false;
    for (QWidget* w : root->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (w->isVisible()) return true;
    return false;
}

QWidget* visibleChild(QWidget* root, const QStringList& names) {
    if (!root) return nullptr;
    for (const QString& name : names)
        for (QWidget* w : root->findChildren<QWidget*>(name))
            if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class TestWalk : public QObject {
    Q_OBJECT

    QProcess m_standin;
    QString m_base;
    QStringList m_placeholders;  // "route (from)" of every page that shows the placeholder
    QStringList m_rowsWalked;    // of this process: CTest runs the walk's rows in several (walk_data)
    QStringList m_unlisted;      // those whose route unbuilt_routes.txt does not list
    QHash<QString, QString> m_unbuilt = unbuiltRoutes();
    // The routes the back office's walk reaches through no door of its own, each with the way a user
    // reaches it (another row's landing, or opened by name only, and why).
    QHash<QString, QString> m_notByDoor = routeList(QStringLiteral("routes_without_door.txt"));
    QSet<QString> m_reached;  // of this row: the routes its doors opened
    MyApp* m_app = nullptr;
    AuthFixture* m_fixture = nullptr;
    QString m_prefix;  // of the PNG names: user kind, theme, size
    int m_visits = 0;
    int m_overlaysByEscape = 0;  // overlays left by Escape, and by a click outside them
    int m_overlaysByClick = 0;
    QStringList m_through;    // the pages a door went through to its page: the way back passes them
    QStringList m_contrast;   // "screen<tab>widget<tab>kind<tab>ratio" of every text or icon too faint to read
    QStringList m_invisible;  // of this row: texts that cannot be told from their ground, or hardly
    // Under this a text is the colour of its ground: the walk fails. What reads poorly but not this
    // badly is listed in walk_contrast_<rows>.txt. (Tiny glyphs, a braille grip or an ellipsis,
    // measure near 1.5:1 through their smoothing, though drawn in the ink.)
    static constexpr double kInvisibleText = 1.25;
    // Under this a text in the theme's own kind of ink on the theme's own kind of ground (dark on
    // light in the light theme, light on dark in the dark one) fails the walk too: such a colour
    // passes through the themes' ink rule. Left to the list: a text on a coloured fill (a badge, a
    // chip), whose ink is the fill's, and marks without a letter or digit (a grip, a colon, "₹").
    static constexpr double kFaintText = 2.5;

    Navigator* nav() const { return m_app->navigator(); }
    QWidget* window() const { return m_app->window(); }
    QWidget* find(const char* name) const { return window()->findChild<QWidget*>(QString::fromLatin1(name)); }

    NestedNavigator* inShell() const {
        auto* shell = window()->findChild<LayoutView*>();
        return shell && shell->isVisible() ? shell->navigator() : nullptr;
    }

    void save(const QString& what) {
        const QString file =
            screenshotDir() + QLatin1Char('/') + m_prefix + QLatin1Char('_') + fileSlug(what) + QStringLiteral(".png");
        // Once the page has been laid out and stopped moving: a page pushed over the window has not
        // had its layout's pass yet when the push returns.
        const QImage shot = grabSettled(window());
        QVERIFY2(savePng(shot, file), qPrintable(file));
        // How readable the page is, read from the same picture.
        for (const ContrastFinding& f : contrastFindings(window(), shot)) {
            const QString line = m_prefix + QLatin1Char('_') + fileSlug(what) + QLatin1Char('\t') + f.line();
            m_contrast << line;
            // A text in its ground's own colour (a colour baked for the other theme) fails the walk.
            if (f.kind != QLatin1String("icon") &&
                (f.ratio < kInvisibleText || (f.ratio < kFaintText && themesInk(f) && hasWords(f))))
                m_invisible << line;
        }
    }

    static bool themesInk(const ContrastFinding& f) {
        const double ink = relativeLuminance(f.ink), ground = relativeLuminance(f.ground);
        // The light theme's grounds are white and pale greys and tints; the dark one's near blacks.
        return getThemeStatus() ? ink < ground && ground >= 0.4 : ink > ground && ground <= 0.2;
    }
    static bool hasWords(const ContrastFinding& f) {
        const QString shown = f.widget.section(QLatin1Char('\''), 1);
        return std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    }

    void resizeTo(QSize size) {
        window()->resize(size);
        QTRY_COMPARE(window()->size(), size);
    }

    // Types into whatever holds the focus: the page must have put it where the typing belongs.
    static void typeIntoFocus(const QString& text) {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void signIn(const QString& phone, bool hrm, const QString& landing) {
        QTRY_VERIFY(signInPageReady(window()));
        if (hrm) {
            // The platform chooser, where the portal is picked, belongs to narrow windows.
            resizeTo({600, 900});
            QTRY_VERIFY(find("UsersSessionSmallScreenView") != nullptr);
        }
        QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
        if (hrm) {
            choosePlatformTile(window(), QStringLiteral("HRM My-Portal"));
            if (QTest::currentTestFailed()) return;
        }
        enterPhoneAndCode(phone);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->names() == QStringList{landing}, 20000);
    }

    // The sign-in's phone page and code page: the number, then the stand-in's code.
    void enterPhoneAndCode(const QString& phone) {
        QTRY_VERIFY(find("phoneField") && find("phoneField")->isVisible());
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, phone);
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(find("otpBoxes") && find("otpBoxes")->isVisible());
        // The code page opens with the focus in its boxes: the code is typed straight in.
        QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
        typeIntoFocus(QStringLiteral("123456"));
    }

    void waitForShell() {
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                auto* shell = window()->findChild<LayoutView*>();
                return shell && m_fixture->state->startupControllerModel.value().isCompleted &&
                       shell->currentLayout() != LayoutView::Layout::sync;
            }(),
            20000);
    }

    // Waits for the in-shell page's fade to end, so the PNG shows the page and not its first frame.
    static void waitSettled(QWidget* page) {
        if (page) QTRY_VERIFY(page->graphicsEffect() == nullptr);
    }

    // A form with unsaved entries asks first; "Yes" leaves it.
    void answerLeaveQuestion(const QStringList& leavingTo, const QString& label) {
        QTRY_VERIFY(nav()->names() == leavingTo || nav()->isDialogOnTop());
        if (!nav()->isDialogOnTop()) return;
        QAbstractButton* yes = nullptr;
        for (QAbstractButton* b : nav()->currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
        QVERIFY2(yes, qPrintable(label + QStringLiteral(": a back guard with no way out")));
        QTest::mouseClick(yes, Qt::LeftButton);
    }

    // A page on the placeholder: listed for the report, and a fault unless its route is still unbuilt.
    void notePlaceholder(const QString& route, const QString& from) {
        const QString line = route + QStringLiteral(" (") + from + QLatin1Char(')');
        if (!m_placeholders.contains(line)) m_placeholders << line;
        if (!m_unbuilt.contains(route) && !m_unlisted.contains(line)) m_unlisted << line;
    }

    // Opens one door, looks, and comes back the way a user would.
    void visit(const Door& door) {
        ++m_visits;
        const QStringList before = nav()->names();
        NestedNavigator* shell = inShell();
        QWidget* shellPage = shell ? shell->currentPage() : nullptr;
        m_through.clear();
        door.open();
        if (QTest::currentTestFailed()) return;
        // A list's own button opens its page over the list it went through.
        const QStringList returnTo = m_through.isEmpty() ? before : m_through;
        if (!door.expect.isEmpty())
            QTRY_VERIFY2(nav()->currentName() == door.expect,
                         qPrintable(door.from + QStringLiteral(": ") + door.label + QStringLiteral(" opened nothing")));
        QTRY_VERIFY2(nav()->names() != returnTo || (inShell() && inShell()->currentPage() != shellPage),
                     qPrintable(door.from + QStringLiteral(": ") + door.label + QStringLiteral(" opened nothing")));
        const bool overWindow = nav()->names() != returnTo;
        QVERIFY2(window()->isVisible(), qPrintable(door.label));
        QWidget* shown = overWindow ? nav()->currentWidget() : inShell()->currentPage();
        QVERIFY2(shown && shown->isVisible(), qPrintable(door.label));
        if (!overWindow) waitSettled(shown);
        if (door.from != QLatin1String("by name")) {
            const QString reached =
                overWindow ? nav()->currentName() : inShell()->names().value(inShell()->depth() - 1);
            if (!reached.isEmpty()) m_reached.insert(reached);
            for (const QString& name : std::as_const(m_through)) m_reached.insert(name);
        }
        const bool dialog = overWindow && nav()->isDialogOnTop();
        if (shows(shown, "comingSoonTitle")) {
            const QString name = overWindow ? nav()->currentName() : inShell()->names().value(inShell()->depth() - 1);
            notePlaceholder(name.isEmpty() ? door.label : name, door.from);
        }
        save(door.from + QLatin1Char('-') + door.label);
        if (!overWindow) {
            // In the shell the way on and back is the shell's own: the side menu, or the drawer and
            // the bottom bar on narrow windows.
            auto* layout = window()->findChild<LayoutView*>();
            const bool large = layout->currentLayout() == LayoutView::Layout::large;
            QVERIFY2(large ? shows(window(), "SideMenu") : shows(window(), "drawerButton"), qPrintable(door.label));
            return;
        }
        if (dialog) {
            // Both ways out of every overlay are walked: Escape, and a click outside it where the
            // window shows something outside it, the door opened again for the second way. A
            // question that neither may answer offers its own way out, taken then.
            const auto outsidePoint = [&]() -> std::optional<QPoint> {
                // The overlay covers the window; what it shows is its child.
                QWidget* overlay = nav()->currentWidget();
                QWidget* box = overlay;
                for (QWidget* child : overlay->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (child->isVisible()) box = child;
                const QRect content(box->mapTo(window(), QPoint(0, 0)), box->size());
                for (const QPoint outside :
                     {QPoint(4, 4), QPoint(4, window()->height() - 4), QPoint(window()->width() - 4, 4)})
                    if (window()->childAt(outside) && !content.contains(outside)) return outside;
                return std::nullopt;
            };
            // True when the overlay went by that way.
            const auto leaveBy = [&](bool click) {
                if (click) {
                    const QPoint at = *outsidePoint();
                    QWidget* overlay = nav()->currentWidget();
                    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->mapFrom(window(), at));
                } else {
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(),
                                    Qt::Key_Escape);
                }
                return test::waitUntil([&] { return nav()->names() == returnTo; }, 2000);
            };
            const bool clickFirst = m_visits % 2 && outsidePoint();
            if (leaveBy(clickFirst)) {
                ++(clickFirst ? m_overlaysByClick : m_overlaysByEscape);
                // The other way: Escape after a click; a click after Escape where one can land.
                const bool second = clickFirst || outsidePoint().has_value();
                if (second) {
                    door.open();
                    if (QTest::currentTestFailed()) return;
                    QTRY_VERIFY2(nav()->isDialogOnTop(),
                                 qPrintable(door.label + QStringLiteral(": did not open again")));
                    const bool click = !clickFirst && outsidePoint();
                    QVERIFY2(leaveBy(click),
                             qPrintable(door.label + (click ? QStringLiteral(": a click outside left it open")
                                                            : QStringLiteral(": Escape left it open"))));
                    ++(click ? m_overlaysByClick : m_overlaysByEscape);
                }
            } else {
                QWidget* cancel = visibleChild(nav()->currentWidget(),
                                               {QStringLiteral("logoutCancel"), QStringLiteral("cancelButton")});
                QVERIFY2(cancel, qPrintable(door.label + QStringLiteral(": a dialog with no way out")));
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        } else {
            // A page that builds its header once its record has come shows its back control then.
            QWidget* back = nullptr;
            QTRY_VERIFY2(
                (back = visibleChild(shown, {QStringLiteral("backButton"), QStringLiteral("back")})) != nullptr,
                qPrintable(door.label + QStringLiteral(": no way back")));
            // Both ways are walked: the back control on one page, Escape on the next.
            if (m_visits % 2)
                QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(back->width() / 2, back->height() / 2));
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
            answerLeaveQuestion(returnTo, door.label);
        }
        QTRY_COMPARE(nav()->names(), returnTo);
        // Out of the lists (or forms) the door went through, the last first, as a user leaves them.
        while (nav()->names() != before && nav()->names().size() > before.size()) {
            const QStringList up = nav()->names().mid(0, nav()->names().size() - 1);
            QWidget* listBack =
                visibleChild(nav()->currentWidget(), {QStringLiteral("backButton"), QStringLiteral("back")});
            if (listBack)
                QTest::mouseClick(listBack, Qt::LeftButton, {}, QPoint(listBack->width() / 2, listBack->height() / 2));
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
            answerLeaveQuestion(up, door.label);
            QTRY_COMPARE(nav()->names(), up);
        }
        QTRY_COMPARE(nav()->names(), before);
        QVERIFY(window()->isVisible());
        // The offscreen platform does not hand the activation back after some forms' pop-ups, as
        // a desktop does: the keyboard shortcuts walked later need the window active, as the user's
        // click on it makes it.
        if (QApplication::activeWindow() != window()) {
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
        }
    }

    // Opens a list the way its menu does: in the shell, or over the window (the way back passes it).
    void openList(const QString& route, bool inShellPage) {
        if (inShellPage) {
            if (auto* n = Registry::instance().findIfRegistered<NavigationController>()) n->navigateTo(route);
            return;
        }
        auto task = nav()->pushNamed(route);
        Q_UNUSED(task);
        QTRY_COMPARE(nav()->currentName(), route);
        m_through = nav()->names();
    }

    // A tile of the reports menu, shown in the shell: on a wide window the group's caption selects
    // the group, on a narrow one the group's section is opened (unless it is open), then the tile.
    void openReportTile(int group, const QString& route) {
        if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
            n->navigateTo(QStringLiteral("/reports-landing-page"));
        QTRY_VERIFY(
            visibleChild(window(), {QStringLiteral("ReportsLargeScreenView"), QStringLiteral("ReportsMobileView")}));
        const QString tileName = QStringLiteral("reportTile") + route;
        if (visibleChild(window(), {QStringLiteral("ReportsLargeScreenView")})) {
            QList<QAbstractButton*> captions;
            for (auto* b : window()->findChildren<QAbstractButton*>(QStringLiteral("reportGroup")))
                if (b->isVisible()) captions << b;
            QVERIFY(group < captions.size());
            QTest::mouseClick(captions.at(group), Qt::LeftButton);
        } else {
            QList<QAbstractButton*> sections;
            for (auto* b : window()->findChildren<QAbstractButton*>(QStringLiteral("reportSection")))
                if (b->isVisible()) sections << b;
            QVERIFY(group < sections.size());
            if (!sections.at(group)->isChecked()) QTest::mouseClick(sections.at(group), Qt::LeftButton);
        }
        QWidget* tile = nullptr;
        QTRY_VERIFY((tile = visibleChild(window(), {tileName})) != nullptr);
        for (QWidget* w = tile->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                scroll->ensureWidgetVisible(tile);
                break;
            }
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    }

    // A page of the HRM area through its menu: the side menu's entry on wide windows, the bottom bar's
    // destination on narrow ones.
    void showHrmPage(const QString& sideEntry, const QString& tab) {
        QTRY_VERIFY(visibleChild(window(), {sideEntry, QStringLiteral("hrmTab")}));
        if (QWidget* entry = visibleChild(window(), {sideEntry})) {
            QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() / 2, entry->height() / 2));
            return;
        }
        for (auto* b : window()->findChildren<QAbstractButton*>(QStringLiteral("hrmTab")))
            if (b->isVisible() && b->text() == tab) QTest::mouseClick(b, Qt::LeftButton);
    }

    // Waits for the visible `name` and clicks its middle like a user.
    void clickShown(const QString& name) {
        QTRY_VERIFY(visibleChild(window(), {name}));
        QWidget* b = visibleChild(window(), {name});
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    }

    // The current page's grid with rows (the last one found), if any.
    DataGrid* gridWithRows() const {
        DataGrid* grid = nullptr;
        for (DataGrid* g : nav()->currentWidget()->findChildren<DataGrid*>())
            if (g->isVisible() && g->shown()->rowCount() > 0) grid = g;
        return grid;
    }

    // A pane of the current page's grids with rows that shows `column` (the last one found), if any.
    QTableView* paneShowing(int column) const {
        QTableView* rows = nullptr;
        for (DataGrid* g : nav()->currentWidget()->findChildren<DataGrid*>()) {
            if (!g->isVisible() || g->shown()->rowCount() == 0) continue;
            for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
                QTableView* v = g->view(pane);
                if (v && v->isVisible() && !v->isColumnHidden(column)) rows = v;
            }
        }
        return rows;
    }

    // Clicks the cell of `column` in the first row of `rows`, scrolled into view.
    static void clickFirstRowCell(QTableView* rows, int column) {
        const QModelIndex cell = rows->model()->index(0, column);
        rows->scrollTo(cell);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());
    }

    // Opens the settings' "Voucher" page from the settings menu; the navigator's depth before the
    // click is returned (a narrow window pushes the page itself).
    int openVoucherSettings() {
        if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
            n->navigateTo(QStringLiteral("/settings"));
        QListWidget* menu = nullptr;
        [&] {
            QTRY_VERIFY((menu = qobject_cast<QListWidget*>(visibleChild(window(), {QStringLiteral("settingsMenu")}))) !=
                        nullptr);
        }();
        const int depth = nav()->depth();
        if (!menu) return depth;
        for (int i = 0; i < menu->count(); ++i)
            if (menu->item(i)->text().startsWith(QLatin1String("Voucher")))
                QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(i)).center());
        return depth;
    }

    // The shown grid with rows and an "action" column (the chart of accounts' grid), if any.
    DataGrid* shownActionGrid() const {
        DataGrid* grid = nullptr;
        for (DataGrid* g : window()->findChildren<DataGrid*>())
            if (g->isVisible() && g->shown()->rowCount() > 0 &&
                columnIndex(g->shown()->columns(), QStringLiteral("action")) >= 0)
                grid = g;
        return grid;
    }

    // Picks `caption` from the row menu of `grid`'s first row: the menu button sits towards the
    // right of its "action" cell.
    void pickRowMenuEntry(DataGrid* grid, const QString& caption) {
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* rows = nullptr;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(pane); v && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                rows = v;
        QVERIFY(rows);
        rows->scrollTo(grid->shown()->index(0, action));
        const QRect cell = rows->visualRect(grid->shown()->index(0, action));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() * 3 / 4, cell.center().y()));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window()->findChild<QMenu*>(QStringLiteral("accountRowMenu"))) != nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == caption) a->trigger();
        menu->close();
    }

    // Opens the first entry of the shown list: its card's actions and then the sheet where the list
    // shows `card`s, else the cell of `column` in the grid's first row.
    void openFirstEntry(const QString& card, const std::function<int()>& column) {
        QWidget* shownCard = nullptr;
        QTableView* rows = nullptr;
        QTRY_VERIFY([&] {
            if ((shownCard = visibleChild(window(), {card}))) return true;
            for (DataGrid* g : nav()->currentWidget()->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() > 0 && g->view(DataGrid::middlePane)->isVisible())
                    rows = g->view(DataGrid::middlePane);
            return rows != nullptr;
        }());
        if (shownCard) {
            QTest::mouseClick(shownCard->findChild<QAbstractButton*>(QStringLiteral("cardActions")), Qt::LeftButton);
            QTRY_VERIFY(visibleChild(window(), {QStringLiteral("sheetView")}));
            QWidget* view = visibleChild(window(), {QStringLiteral("sheetView")});
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() / 2));
            return;
        }
        const QModelIndex cell = rows->model()->index(0, column());
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());
    }

    // A purchase's detail and its `action` (the menu on a wide window, the actions sheet's entry on a
    // narrow one), which leads to `form`.
    Door purchaseActionDoor(const QString& action, const QString& form, bool narrow) {
        return Door{
            QStringLiteral("purchase detail"), form,
            [this, action, narrow] {
                auto task = nav()->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{QStringLiteral("pl-1")});
                Q_UNUSED(task);
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/purchase-detail"));
                m_through = nav()->names();
                auto* detail = Registry::instance().findIfRegistered<PurchaseDetailController>();
                QVERIFY(detail);
                QTRY_VERIFY(!detail->isLoading.value() && detail->purchaseData.value().id.has_value());
                if (narrow) {
                    purchase_detail::runDetailAction(detail, action);
                    return;
                }
                QTRY_VERIFY(visibleChild(window(), {QStringLiteral("actionMenu")}));
                auto* menu = qobject_cast<CustomPopMenuButton*>(visibleChild(window(), {QStringLiteral("actionMenu")}));
                QVERIFY(menu);
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == action) a->trigger();
            },
            form};
    }

    // The product list from the side menu, and its first product: its row in the grid, or its card on a
    // small window.
    void openFirstProduct() {
        if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
            n->navigateTo(QStringLiteral("/inventry"));
        auto* list = Registry::instance().findIfRegistered<InventryController>();
        QTRY_VERIFY(list && !list->isLoading() && !list->productList.isEmpty());
        QWidget* card = nullptr;
        DataGrid* grid = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : window()->findChildren<QWidget*>())
                if (w->isVisible() && w->inherits("kemora::inventry::InventryCard")) card = w;
            for (DataGrid* g : window()->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() > 0) grid = g;
            return card || grid;
        }());
        if (grid) {
            QTableView* rows = grid->view(DataGrid::middlePane);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                              rows->visualRect(rows->model()->index(0, 3)).center());
        } else {
            QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
        }
    }

    // A list's own button: opens the list, waits for the button and clicks it like a user.
    Door buttonDoor(const QString& list, bool inShellPage, const QString& button, const QString& form) {
        return Door{list, form,
                    [this, list, inShellPage, button] {
                        openList(list, inShellPage);
                        QTRY_VERIFY2(visibleChild(window(), {button}),
                                     qPrintable(list + QStringLiteral(" shows no ") + button));
                        QWidget* b = visibleChild(window(), {button});
                        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
                    },
                    form};
    }

    QList<Door> backOfficeDoors() {
        QList<Door> doors;
        // The landing page's quick access, where it shows one: the purchase, payment and receipt
        // forms. Walked first, while the landing page is still the shell's page.
        auto quickTile = [this](const QString& caption) -> QAbstractButton* {
            for (QAbstractButton* b : window()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->inherits("kemora::dashboard::QuickAccessButton") && b->text() == caption)
                    return b;
            return nullptr;
        };
        // A user who may add these reaches the forms from the narrow dashboard's quick access too,
        // whatever page the shell shows now.
        const bool narrow = window()->width() < 1000;
        const auto mayAdd = [](const QStringList& permissions) {
            return SessionState::current() && SessionState::current()->handlePermissionCheck(permissions);
        };
        const QList<std::tuple<QString, QString, QStringList>> tiles{
            {QStringLiteral("Purchase"), QStringLiteral("/add-purchase"), {QStringLiteral("Add Purchase")}},
            {QStringLiteral("Payment"),
             QStringLiteral("/add-payment-voucher"),
             {QStringLiteral("Add All Vouchers"), QStringLiteral("Add Payment Vouchers")}},
            {QStringLiteral("Receipt"),
             QStringLiteral("/add-receipt-voucher"),
             {QStringLiteral("Add All Vouchers"), QStringLiteral("Add Receipt Vouchers")}}};
        for (const auto& tile : tiles) {
            const QString caption = std::get<0>(tile);
            const QString route = std::get<1>(tile);
            if (!quickTile(caption) && !(narrow && mayAdd(std::get<2>(tile)))) continue;
            doors << Door{QStringLiteral("dashboard"), route,
                          [this, quickTile, caption] {
                              if (!quickTile(caption)) openList(QStringLiteral("/dashboard"), true);
                              QTRY_VERIFY(quickTile(caption));
                              QTest::mouseClick(quickTile(caption), Qt::LeftButton);
                          },
                          route};
        }
        for (const SideMenuEntry& entry : SideMenu::entries()) {
            const QList<SideMenuEntry> leaves = entry.subItems.isEmpty() ? QList<SideMenuEntry>{entry} : entry.subItems;
            for (const SideMenuEntry& leaf : leaves) {
                const bool sub = !entry.subItems.isEmpty();
                doors << Door{QStringLiteral("side menu"), leaf.route.isEmpty() ? leaf.title : leaf.route,
                              [leaf, sub] { SideMenu::tap(leaf, sub); }};
            }
        }
        // The top bar's buttons as the bar shows them now (the small bar has fewer); pages that
        // were built and hidden keep bars of their own, so the visible one is walked.
        for (QWidget* bar : window()->findChildren<QWidget*>(QStringLiteral("topNav"))) {
            if (!bar->isVisible()) continue;
            for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
                const QString name = b->objectName();
                // The drawer and the account menu are walked on their own.
                if (!b->isVisible() || !name.endsWith(QLatin1String("Button")) ||
                    name == QLatin1String("drawerButton") || qobject_cast<AccountButtonBase*>(b))
                    continue;
                QPointer<QAbstractButton> button(b);
                doors << Door{QStringLiteral("top bar"), name, [button] {
                                  if (button) button->click();
                              }};
            }
        }
        for (QAbstractButton* tab : window()->findChildren<QAbstractButton*>(QStringLiteral("bottomTab"))) {
            if (!tab->isVisible()) continue;
            QPointer<QAbstractButton> button(tab);
            doors << Door{QStringLiteral("bottom bar"), tab->text(), [button] {
                              if (button) button->click();
                          }};
        }
        // The dashboard's quick access (its small layout, or the greeting of a user without the
        // dashboard): the camera scan screen. The dashboard may have been rebuilt by the time the
        // door is walked, so the button is looked up then.
        const auto scanButton = [this]() -> QAbstractButton* {
            for (QAbstractButton* b : window()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->inherits("kemora::dashboard::QuickAccessButton") &&
                    b->text() == QStringLiteral("Scan"))
                    return b;
            return nullptr;
        };
        if (scanButton())
            doors << Door{QStringLiteral("quick access"), QStringLiteral("/scan-product"), [scanButton] {
                              if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                  n->navigateTo(QStringLiteral("/dashboard"));
                              QAbstractButton* button = nullptr;
                              QTRY_VERIFY((button = scanButton()) != nullptr);
                              button->click();
                          }};
        doors << Door{QStringLiteral("shell"), QStringLiteral("/more"), [] {
                          if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                              n->navigateTo(QStringLiteral("/more"));
                      }};
        Registry::instance().lazyPut<MoreController>();
        if (auto* more = Registry::instance().find<MoreController>())
            for (const MoreListModel& group : more->items)
                for (const MoreListModel& entry : group.children)
                    doors << Door{QStringLiteral("more"), entry.route.isEmpty() ? entry.title : entry.route,
                                  [entry] { MoreController::open(entry); }};
        // The account menu's entries as it offers them now (the theme switch is walked by the themes).
        if (AccountButtonBase* account = visibleAccountButton()) {
            QMenu* menu = account->buildMenu();
            for (QAction* a : menu->actions()) {
                const QString caption = a->text();
                if (caption.isEmpty() || !a->isEnabled() || caption.contains(QLatin1String("Theme"))) continue;
                doors << Door{QStringLiteral("account menu"), caption, [this, caption] {
                                  AccountButtonBase* button = visibleAccountButton();
                                  QVERIFY(button);
                                  QMenu* now = button->buildMenu();
                                  for (QAction* action : now->actions())
                                      if (action->text() == caption) action->trigger();
                                  now->deleteLater();
                              }};
            }
            menu->deleteLater();
        }
        // The editors the administrator's lists open from their own buttons; the returns' "Add New"
        // and the new quotation are buttons of the wide layouts only.
        if (SessionState::current() && SessionState::current()->user.value().admin.value_or(false)) {
            doors << buttonDoor(QStringLiteral("/my-locations"), false, QStringLiteral("editLocation"),
                                QStringLiteral("/add-location"));
            doors << buttonDoor(QStringLiteral("/user-roles"), false, QStringLiteral("newRole"),
                                QStringLiteral("/add-new-role"));
            // The cost centres' own buttons: their categories, a new cost centre, a new category.
            doors << buttonDoor(QStringLiteral("/cost-centre-list"), false, QStringLiteral("categoriesButton"),
                                QStringLiteral("/cost-categories"));
            doors << buttonDoor(QStringLiteral("/cost-centre-list"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-cost-centre"));
            doors << buttonDoor(QStringLiteral("/cost-categories"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-cost-category"));
            // The HRM area's inner doors: the settings page's "Departments" and "Shifts", a department
            // card's edit, the shift list's "New",
            // and a staff member's "View" (a card's button on narrow windows, the grid's cell on wide ones).
            struct SettingsTile {
                const char* tile;
                const char* route;
                const char* button;  // the page's own door to its form
                const char* form;
            };
            for (const SettingsTile& t :
                 {SettingsTile{"hrmDepartmentsTile", "/hrm-departments", "departmentEdit", "/add-hrm-department"},
                  SettingsTile{"hrmShiftsTile", "/hrm-shifts", "newShift", "/add-hrm-shift"}}) {
                const QString tile = QString::fromLatin1(t.tile), route = QString::fromLatin1(t.route);
                doors << Door{QStringLiteral("/hrm-landing"), route,
                              [this, tile] {
                                  openList(QStringLiteral("/hrm-landing"), false);
                                  showHrmPage(QStringLiteral("hrmMenuSettings"), QStringLiteral("Settings"));
                                  QTRY_VERIFY(visibleChild(window(), {tile}));
                                  QTest::mouseClick(visibleChild(window(), {tile}), Qt::LeftButton);
                              },
                              route};
                doors << buttonDoor(route, false, QString::fromLatin1(t.button), QString::fromLatin1(t.form));
            }
            // The attendance page's "New" (the floating add button on narrow windows): the manual
            // attendance form's side panel.
            doors << Door{QStringLiteral("/hrm-landing"), QStringLiteral("Add Attandance"), [this] {
                              openList(QStringLiteral("/hrm-landing"), false);
                              showHrmPage(QStringLiteral("hrmMenuAttendance"), QStringLiteral("Attendance"));
                              QWidget* add = nullptr;
                              QTRY_VERIFY((add = visibleChild(window(), {QStringLiteral("newAttendanceButton"),
                                                                         QStringLiteral("hrmAddButton")})));
                              QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
                              QTRY_VERIFY(visibleChild(window(), {QStringLiteral("addAttendanceDialog")}));
                          }};
            doors << Door{QStringLiteral("/hrm-landing"), QStringLiteral("/staff-details"),
                          [this] {
                              openList(QStringLiteral("/hrm-landing"), false);
                              showHrmPage(QStringLiteral("hrmMenuStaffs"), QStringLiteral("Staff"));
                              auto* hrm = Registry::instance().findIfRegistered<HrmLandingController>();
                              QVERIFY(hrm);
                              QTRY_VERIFY(!hrm->staffList.isEmpty() && !hrm->isLoading());
                              const int profile = columnIndex(hrm->grid.tableColumns, QStringLiteral("profile"));
                              QTableView* rows = nullptr;
                              QWidget* card = nullptr;
                              QTRY_VERIFY([&] {
                                  if ((card = visibleChild(window(), {QStringLiteral("staffCardView")}))) return true;
                                  return (rows = paneShowing(profile)) != nullptr;
                              }());
                              if (card) {
                                  QTest::mouseClick(card, Qt::LeftButton, {},
                                                    QPoint(card->width() / 2, card->height() / 2));
                                  return;
                              }
                              clickFirstRowCell(rows, profile);
                          },
                          QStringLiteral("/staff-details")};
            // The projects area: the list by name, the "More" page's tiles, each list's "New".
            doors << Door{QStringLiteral("by name"), QStringLiteral("/projects-view"),
                          [this] {
                              auto task = nav()->pushNamed(QStringLiteral("/projects-view"));
                              Q_UNUSED(task);
                          },
                          QStringLiteral("/projects-view")};
            for (const auto& [tile, route] :
                 {std::pair{"projectGroupsTile", "/project-groups"}, std::pair{"projectStagesTile", "/project-stages"},
                  std::pair{"projectStageGroupsTile", "/project-stage-groups"}}) {
                const QString name = QString::fromLatin1(tile);
                doors << Door{QStringLiteral("/project-landing"), QString::fromLatin1(route),
                              [this, name] {
                                  openList(QStringLiteral("/project-landing"), false);
                                  auto* area = Registry::instance().findIfRegistered<ProjectLandingController>();
                                  QVERIFY(area);
                                  area->selectedPage.set(ProjectLandingController::more);
                                  clickShown(name);
                              },
                              QString::fromLatin1(route)};
            }
            doors << buttonDoor(QStringLiteral("/projects-view"), false, QStringLiteral("newProjectButton"),
                                QStringLiteral("/add-project"));
            // A project's detail from its name in the grid, or its card's "View" on a narrow window.
            doors << Door{
                QStringLiteral("/projects-view"), QStringLiteral("/project-detail"),
                [this] {
                    openList(QStringLiteral("/projects-view"), false);
                    QWidget* view = nullptr;
                    QTableView* rows = nullptr;
                    const int name = columnIndex(Registry::instance().find<ProjectsViewController>()->grid.tableColumns,
                                                 QStringLiteral("name"));
                    QTRY_VERIFY([&] {
                        if ((view = visibleChild(window(), {QStringLiteral("viewProjectButton")}))) return true;
                        for (DataGrid* g : nav()->currentWidget()->findChildren<DataGrid*>())
                            if (g->isVisible() && g->shown()->rowCount() > 0)
                                for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
                                    if (QTableView* v = g->view(pane);
                                        v && v->isVisible() && !v->isColumnHidden(name) && v->columnWidth(name) > 0)
                                        rows = v;
                        return rows != nullptr;
                    }());
                    if (view) {
                        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() / 2));
                        return;
                    }
                    const QModelIndex cell = rows->model()->index(0, name);
                    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());
                },
                QStringLiteral("/project-detail")};
            doors << buttonDoor(QStringLiteral("/project-groups"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-new-project-group"));
            doors << buttonDoor(QStringLiteral("/project-stages"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-project-stage"));
            doors << buttonDoor(QStringLiteral("/project-stage-groups"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-project-stage-group"));
            // The manufacturing area ("Production" in the side menu): a tab's form from its "New …"
            // button (the "+" on narrow windows) and an entry's details from its row or card.
            auto manufacturingTabDoors = [this, narrow, &doors](const std::function<void()>& openTab,
                                                                const QString& form, const QString& details,
                                                                const QString& card,
                                                                const std::function<int()>& column) {
                const QString area = QStringLiteral("/manufacturing-model");
                doors << Door{area, form,
                              [this, openTab, narrow] {
                                  openTab();
                                  clickShown(narrow ? QStringLiteral("manufacturingAdd") : QStringLiteral("newButton"));
                              },
                              form};
                doors << Door{area, details,
                              [this, openTab, card, column] {
                                  openTab();
                                  openFirstEntry(card, column);
                              },
                              details};
            };
            // Its "B.O.M" tab: the bill form from "New BOM".
            manufacturingTabDoors(
                [this] {
                    openList(QStringLiteral("/manufacturing-model"), false);
                    QAbstractButton* tab = nullptr;
                    QTRY_VERIFY([&] {
                        for (auto* b : window()->findChildren<QAbstractButton*>(QStringLiteral("manufacturingTab")))
                            if (b->isVisible() && b->text() == QLatin1String("B.O.M")) tab = b;
                        return tab != nullptr;
                    }());
                    QTest::mouseClick(tab, Qt::LeftButton);
                    auto* boms = Registry::instance().findIfRegistered<BomController>();
                    QVERIFY(boms);
                    QTRY_VERIFY(!boms->isLoading.value() && !boms->boms.isEmpty());
                },
                QStringLiteral("/add-bom"), QStringLiteral("/bom-details"), QStringLiteral("bomCard"),
                [] {
                    return columnIndex(Registry::instance().find<BomController>()->grid.tableColumns,
                                       QStringLiteral("product"));
                });
            // Its "Vouchers" tab: the voucher form from "New Voucher".
            manufacturingTabDoors(
                [this] {
                    openList(QStringLiteral("/manufacturing-model"), false);
                    auto* vouchers = Registry::instance().findIfRegistered<ProductionVouchersController>();
                    QVERIFY(vouchers);
                    QTRY_VERIFY(!vouchers->isLoading.value() && !vouchers->vouchers.isEmpty());
                },
                QStringLiteral("/add-production-voucher"), QStringLiteral("/production-vouchers-details"),
                QStringLiteral("voucherCard"),
                [] {
                    return columnIndex(Registry::instance().find<ProductionVouchersController>()->grid.tableColumns,
                                       QStringLiteral("narration"));
                });
            // Table management from the floor's settings, and the table form from its add button.
            doors << buttonDoor(QStringLiteral("/tables"), true, QStringLiteral("tablesSettings"),
                                QStringLiteral("/table-management"));
            doors << buttonDoor(QStringLiteral("/table-management"), false,
                                narrow ? QStringLiteral("tableManagementAdd") : QStringLiteral("addTable"),
                                QStringLiteral("/add-table"));
            if (!narrow) {
                doors << buttonDoor(QStringLiteral("/sale-returns"), true, QStringLiteral("addNewButton"),
                                    QStringLiteral("/add-sales-return"));
                doors << buttonDoor(QStringLiteral("/quotations"), true, QStringLiteral("newQuotationButton"),
                                    QStringLiteral("/add-quotation"));
            }
            // The expense purchase form as its list opens it (the list's own button comes with the list).
            doors << Door{QStringLiteral("expense purchases"), QStringLiteral("/add-expense-purchase"),
                          [this] {
                              auto task = nav()->pushNamed(QStringLiteral("/add-expense-purchase"));
                              Q_UNUSED(task);
                          },
                          QStringLiteral("/add-expense-purchase")};
            // Its product search page, from the small layout's search bar.
            if (window()->width() < 768)
                doors << Door{
                    QStringLiteral("expense purchase form"), QStringLiteral("expense product search"), [this] {
                        openList(QStringLiteral("/add-expense-purchase"), false);
                        QTRY_VERIFY(visibleChild(window(), {QStringLiteral("expenseSearchBar")}));
                        QWidget* bar = visibleChild(window(), {QStringLiteral("expenseSearchBar")});
                        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
                    }};
            // An expense purchase's detail as its list opens it, on one saved here (the list's rows
            // come with the list).
            doors << Door{
                QStringLiteral("expense purchases"), QStringLiteral("/expense-purchase-detail"),
                [this] {
                    const QJsonObject doc{
                        {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Stationers"}}},
                        {"type", "Purchase"},
                        {"paymentStatus", "due"},
                        {"finalTotal", 590},
                        {"itemLines", QJsonArray{QJsonObject{{"_id", "walk-line"},
                                                             {"qty", 2},
                                                             {"unit_price_inc_tax", 295},
                                                             {"product", QJsonObject{{"name", "Printer Paper A4 Ream"},
                                                                                     {"sku", "EXP-101"}}}}}}};
                    const ApiAnswer saved = test::await(
                        ApiReq::post("expense-purchase", QJsonDocument(doc).toJson(QJsonDocument::Compact)));
                    QVERIFY(saved.has_value());
                    auto task = nav()->pushNamed(
                        QStringLiteral("/expense-purchase-detail"),
                        QVariantList{saved->toObject().value("data").toObject().value("_id").toString()});
                    Q_UNUSED(task);
                },
                QStringLiteral("/expense-purchase-detail")};
            // The expense purchase return form from that detail's "Purchase Return" (the menu on a wide
            // window, the actions sheet's entry on a narrow one).
            doors << Door{
                QStringLiteral("expense purchase detail"), QStringLiteral("/add-expense-purchase-return"),
                [this, narrow] {
                    const QJsonObject doc{
                        {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Stationers"}}},
                        {"type", "Purchase"},
                        {"paymentStatus", "due"},
                        {"finalTotal", 590},
                        {"itemLines",
                         QJsonArray{QJsonObject{{"_id", "walk-line"},
                                                {"qty", 2},
                                                {"unit_price_exc_tax", 250},
                                                {"variations", QJsonArray{QJsonObject{{"_id", "p-exp-paper-line"},
                                                                                      {"product", "p-exp-paper"}}}},
                                                {"product", QJsonObject{{"_id", "p-exp-paper"},
                                                                        {"name", "Printer Paper A4 Ream"},
                                                                        {"sku", "EXP-101"}}}}}}};
                    const ApiAnswer saved = test::await(
                        ApiReq::post("expense-purchase", QJsonDocument(doc).toJson(QJsonDocument::Compact)));
                    QVERIFY(saved.has_value());
                    const QString id = saved->toObject().value("data").toObject().value("_id").toString();
                    auto task = nav()->pushNamed(QStringLiteral("/expense-purchase-detail"), QVariantList{id});
                    Q_UNUSED(task);
                    QTRY_COMPARE(nav()->currentName(), QStringLiteral("/expense-purchase-detail"));
                    m_through = nav()->names();
                    auto* detail = Registry::instance().findIfRegistered<ExpensePurchaseDetailController>();
                    QVERIFY(detail);
                    QTRY_VERIFY(detail->purchase.value().id == std::optional<QString>(id));
                    if (narrow) {
                        expense_purchase_detail::runExpenseDetailAction(detail, QStringLiteral("Purchase Return"));
                        return;
                    }
                    QTRY_VERIFY(visibleChild(window(), {QStringLiteral("actionMenu")}));
                    auto* menu =
                        qobject_cast<CustomPopMenuButton*>(visibleChild(window(), {QStringLiteral("actionMenu")}));
                    QVERIFY(menu);
                    for (QAction* a : menu->menu()->actions())
                        if (a->text() == QLatin1String("Purchase Return")) a->trigger();
                },
                QStringLiteral("/add-expense-purchase-return")};
            // A register of the day register list: the edit icon of its row.
            doors << Door{QStringLiteral("/day-register"), QStringLiteral("/add-day-register"),
                          [this] {
                              openList(QStringLiteral("/day-register"), false);
                              auto* list = Registry::instance().findIfRegistered<DayRegisterController>();
                              QVERIFY(list);
                              int action = -1;
                              for (int i = 0; i < list->grid.tableColumns.size(); ++i)
                                  if (list->grid.tableColumns.at(i).key == QLatin1String("action")) action = i;
                              QVERIFY(action >= 0);
                              QTableView* rows = nullptr;
                              QTRY_VERIFY([&] { return (rows = paneShowing(action)) != nullptr; }());
                              clickFirstRowCell(rows, action);
                          },
                          QStringLiteral("/add-day-register")};
        }
        // The booking form from the bookings list's "New" (or "+"), and the cart from the product info
        // panel's cart button.
        doors << buttonDoor(QStringLiteral("/bookings"), false, QStringLiteral("newBookingButton"),
                            QStringLiteral("/add-bookings"));
        doors << buttonDoor(QStringLiteral("/product-info"), false, QStringLiteral("cartButton"),
                            QStringLiteral("/cart"));
        // A page's own button: the product form from the product list's "New Product".
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Products")}))
            doors << Door{QStringLiteral("product list"), QStringLiteral("/add-product"), [this] {
                              if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                  n->navigateTo(QStringLiteral("/inventry"));
                              QTRY_VERIFY(visibleChild(window(), {QStringLiteral("newProductButton")}));
                              QTest::mouseClick(visibleChild(window(), {QStringLiteral("newProductButton")}),
                                                Qt::LeftButton);
                          }};
        // A product of the list: its row in the grid (or its card on a small window) opens its detail.
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Products")}))
            doors << Door{QStringLiteral("product list"), QStringLiteral("/product-detail"),
                          [this] { openFirstProduct(); }};
        // The product history from a product's detail: the right-hand round button of a line's
        // action cell (the wide layouts' line grid).
        if (!narrow && SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Products")}))
            doors << Door{QStringLiteral("product detail"), QStringLiteral("/product-report"),
                          [this] {
                              openFirstProduct();
                              if (QTest::currentTestFailed()) return;
                              QTRY_COMPARE(nav()->currentName(), QStringLiteral("/product-detail"));
                              m_through = nav()->names();  // the way back passes the detail
                              DataGrid* lines = nullptr;
                              QTRY_VERIFY([&] {
                                  for (DataGrid* g : window()->findChildren<DataGrid*>(QStringLiteral("variationGrid")))
                                      if (g->isVisible() && g->shown()->rowCount() > 0) lines = g;
                                  return lines != nullptr;
                              }());
                              const int action = columnIndex(lines->model()->columns(), QStringLiteral("action"));
                              QTableView* view = nullptr;
                              for (auto pane : {DataGrid::middlePane, DataGrid::endPane, DataGrid::startPane})
                                  if (lines->view(pane) && lines->view(pane)->isVisible() &&
                                      !lines->view(pane)->isColumnHidden(action))
                                      view = lines->view(pane);
                              QVERIFY(view);
                              const QModelIndex index = view->model()->index(0, action);
                              view->scrollTo(index);
                              const QRect cell = view->visualRect(index);
                              // The report button: a circle of 30 that starts 4 right of the cell's middle.
                              QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                                QPoint(cell.center().x() + 19, cell.center().y()));
                          },
                          QStringLiteral("/product-report")};
        // The journal form from the journal list's add button (the grid's bar, or the floating
        // button of the cards on a small window).
        if (SessionState::current() && SessionState::current()->handlePermissionCheck(
                                           {QStringLiteral("View All Vouchers"), QStringLiteral("View All Journals"),
                                            QStringLiteral("View All Own Journals")}))
            doors << Door{QStringLiteral("journal list"), QStringLiteral("/add-journal"),
                          [this] {
                              if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                  n->navigateTo(QStringLiteral("/journal"));
                              QWidget* add = nullptr;
                              QTRY_VERIFY([&] {
                                  for (const char* list : {"voucherListLarge", "voucherListMobile"})
                                      if (QWidget* page = visibleChild(window(), {QString::fromLatin1(list)}))
                                          add = visibleChild(page, {QStringLiteral("addButton")});
                                  return add != nullptr;
                              }());
                              QTest::mouseClick(add, Qt::LeftButton);
                          },
                          QStringLiteral("/add-journal")};
        // A voucher's details from the payment list: the demo's own payment, its row in the grid (the
        // voucher number) or its card's view button on a small window.
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Vouchers"),
                                                            QStringLiteral("View All Payment Vouchers"),
                                                            QStringLiteral("View All Own Payment Vouchers")}))
            doors << Door{QStringLiteral("payment list"), QStringLiteral("/voucher-details"),
                          [this] {
                              if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                  n->navigateTo(QStringLiteral("/payments"));
                              QWidget* view = nullptr;
                              DataGrid* grid = nullptr;
                              QTRY_VERIFY_WITH_TIMEOUT(
                                  [&] {
                                      for (QWidget* w : window()->findChildren<QWidget*>(QStringLiteral("cardView")))
                                          if (w->isVisible()) view = w;
                                      for (DataGrid* g : window()->findChildren<DataGrid*>())
                                          if (g->isVisible() && g->shown()->rowCount() > 0 &&
                                              columnIndex(g->shown()->columns(), QStringLiteral("voucherNo")) >= 0)
                                              grid = g;
                                      return view || grid;
                                  }(),
                                  10000);
                              if (!grid) {
                                  QTest::mouseClick(view, Qt::LeftButton, {},
                                                    QPoint(view->width() / 2, view->height() / 2));
                                  return;
                              }
                              const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
                              QTableView* rows = nullptr;
                              for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
                                  if (QTableView* v = grid->view(pane);
                                      v && !v->isColumnHidden(number) && v->columnWidth(number) > 0)
                                      rows = v;
                              QVERIFY(rows);
                              rows->scrollTo(grid->shown()->index(0, number));
                              QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                                rows->visualRect(grid->shown()->index(0, number)).center());
                          },
                          QStringLiteral("/voucher-details")};
        // The settlement voucher from the chart of accounts: a row's menu, "BBM Settlement" (the
        // grid's menu only: the cards do not offer it).
        if (!narrow && SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Accounts")}))
            doors << Door{QStringLiteral("accounts row menu"), QStringLiteral("/add-bbm-settlement"),
                          [this] {
                              if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                  n->navigateTo(QStringLiteral("/accounts"));
                              DataGrid* grid = nullptr;
                              QTRY_VERIFY((grid = shownActionGrid()) != nullptr);
                              pickRowMenuEntry(grid, QStringLiteral("BBM Settlement"));
                          },
                          QStringLiteral("/add-bbm-settlement")};
        // A purchase of the list: its row in the grid (or its card's view button on a small window).
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Purchases")}))
            doors << Door{
                QStringLiteral("purchase list"), QStringLiteral("/purchase-detail"),
                [this] {
                    if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                        n->navigateTo(QStringLiteral("/purchases"));
                    auto* list = Registry::instance().findIfRegistered<PurchasesController>();
                    QTRY_VERIFY(list && !list->isLoading() && !list->isWaiting() && !list->purchases.isEmpty());
                    QWidget* view = nullptr;
                    DataGrid* grid = nullptr;
                    QTRY_VERIFY([&] {
                        for (QWidget* w : window()->findChildren<QWidget*>(QStringLiteral("cardView")))
                            if (w->isVisible()) view = w;
                        for (DataGrid* g : window()->findChildren<DataGrid*>())
                            if (g->isVisible() && g->shown()->rowCount() > 0) grid = g;
                        return view || grid;
                    }());
                    if (grid) {
                        QTableView* rows = grid->view(DataGrid::middlePane);
                        const int supplier = columnIndex(grid->shown()->columns(), QStringLiteral("supplier"));
                        rows->scrollTo(rows->model()->index(0, supplier));
                        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                          rows->visualRect(rows->model()->index(0, supplier)).center());
                    } else {
                        QTest::mouseClick(view, Qt::LeftButton);
                    }
                },
                QStringLiteral("/purchase-detail")};
        // The landed cost voucher form: the list's "New Voucher" and a row's edit button (from 768
        // up; below, the list is the desktop notice).
        if (window()->width() >= 768) {
            doors << buttonDoor(QStringLiteral("/landed-cost-vouchers"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-landed-cost-voucher"));
            doors << Door{QStringLiteral("landed cost vouchers row"), QStringLiteral("/add-landed-cost-voucher"),
                          [this] {
                              openList(QStringLiteral("/landed-cost-vouchers"), false);
                              DataGrid* grid = nullptr;
                              QTRY_VERIFY((grid = gridWithRows()) != nullptr);
                              const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
                              QTableView* rows = grid->view(DataGrid::middlePane);
                              rows->scrollTo(rows->model()->index(0, action));
                              QRect cell;
                              QTRY_VERIFY((cell = rows->visualRect(rows->model()->index(0, action))).isValid() &&
                                          rows->viewport()->rect().contains(cell.center()));
                              // The edit button, at the left of the cell's centre.
                              QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                                QPoint(cell.center().x() - 20, cell.center().y()));
                          },
                          QStringLiteral("/add-landed-cost-voucher")};
        }
        // A landed cost voucher's own page: a row of the list.
        if (window()->width() >= 768)
            doors << Door{QStringLiteral("landed cost vouchers"), QStringLiteral("/landed-cost-voucher-detail"),
                          [this] {
                              openList(QStringLiteral("/landed-cost-vouchers"), false);
                              DataGrid* grid = nullptr;
                              QTRY_VERIFY((grid = gridWithRows()) != nullptr);
                              QTableView* rows = grid->view(DataGrid::middlePane);
                              const int total = columnIndex(grid->shown()->columns(), QStringLiteral("finalTotal"));
                              rows->scrollTo(rows->model()->index(0, total));
                              QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                                rows->visualRect(rows->model()->index(0, total)).center());
                          },
                          QStringLiteral("/landed-cost-voucher-detail")};
        // The stock vouchers' forms from their lists' "New Voucher" (from 768 up; below, the lists are
        // the desktop notice). The journals' list shows itself to those who may view journals.
        if (window()->width() >= 768) {
            doors << buttonDoor(QStringLiteral("/stock-adjustments"), false, QStringLiteral("newButton"),
                                QStringLiteral("/add-stock-adjustment"));
            if (SessionState::current() &&
                SessionState::current()->handlePermissionCheck(
                    {QStringLiteral("View All Stock Journals"), QStringLiteral("View All Own Stock Journals")}))
                doors << buttonDoor(QStringLiteral("/stock-journal"), false, QStringLiteral("newButton"),
                                    QStringLiteral("/add-stock-journal"));
        }
        // The stock transfer form, pushed without a route name by the transfers' "Add" (the floating
        // "New Stock Transfer" on narrow windows); no menu leads to the transfers, walked by name below.
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Stock Transfers")}))
            doors << Door{QStringLiteral("/stock-transfer"), QStringLiteral("Add Stock Transfer"), [this] {
                              openList(QStringLiteral("/stock-transfer"), false);
                              QWidget* add = nullptr;
                              QTRY_VERIFY((add = visibleChild(window(), {QStringLiteral("newButton"),
                                                                         QStringLiteral("newStockTransfer")})));
                              QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
                              QTRY_VERIFY(visibleChild(window(), {QStringLiteral("AddStockTransferView")}));
                          }};
        // The return form from a purchase's detail, its "Purchase Return" action (the menu on a wide
        // window, the actions sheet's entry on a narrow one).
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Purchases")}))
            doors << purchaseActionDoor(QStringLiteral("Purchase Return"), QStringLiteral("/add-purchase-return"),
                                        narrow);
        // The label screen from a purchase's detail, its "Print Label" action (the menu on a wide
        // window, the actions sheet's entry on a narrow one): the purchase's lines.
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Purchases")}))
            doors << purchaseActionDoor(QStringLiteral("Print Label"), QStringLiteral("/print-labels"), narrow);
        // The template gallery from the settings' "Voucher" page, its "Design Studio V2" tile. The page
        // sits beside the menu on a wide window; on a narrow one it is pushed itself, and the gallery's
        // way back leads to it first.
        doors << Door{QStringLiteral("settings"), QStringLiteral("/invoice-gallery"),
                      [this] {
                          const int depth = openVoucherSettings();
                          if (window()->width() < 768) {
                              QTRY_VERIFY(nav()->depth() > depth);
                              m_through = nav()->names();
                          }
                          QTRY_VERIFY(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudioV2")}));
                          QTest::mouseClick(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudioV2")}),
                                            Qt::LeftButton);
                      },
                      QStringLiteral("/invoice-gallery")};
        // The second-generation designer from the same gallery: a job sheet template's "Edit" (for a
        // user who may change settings), then a job sheet of the sample picker. The way back leads to
        // the gallery first. A window where the settings page is pushed itself (below 768) would put a
        // third page on the way; the designer's three panes are walked on the wide one.
        if (window()->width() >= 768 && SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("Modify Settings")}))
            doors << Door{
                QStringLiteral("template gallery"), QStringLiteral("/design-studio"),
                [this] {
                    openVoucherSettings();
                    QTRY_VERIFY(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudioV2")}));
                    QTest::mouseClick(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudioV2")}),
                                      Qt::LeftButton);
                    QTRY_COMPARE(nav()->currentName(), QStringLiteral("/invoice-gallery"));
                    QPushButton* kind = nullptr;
                    QTRY_VERIFY([&] {
                        for (auto* chip :
                             nav()->currentWidget()->findChildren<QPushButton*>(QStringLiteral("galleryKind")))
                            if (chip->isVisible() && chip->text() == QLatin1String("Job Sheet")) kind = chip;
                        return kind != nullptr;
                    }());
                    kind->click();
                    auto* gallery = Registry::instance().findIfRegistered<InvoiceGalleryController>();
                    QVERIFY(gallery);
                    // The gallery's list and the picker's load over the stand-in: a sanitizer build on a busy
                    // machine takes several times as long, so the waits grow with the watchdog's scale.
                    QTRY_VERIFY_WITH_TIMEOUT(gallery->selectedKind() == TemplateTypes::JobSheet &&
                                                 !gallery->isLoading.value() &&
                                                 visibleChild(nav()->currentWidget(), {QStringLiteral("galleryEdit")}),
                                             10000 * test::watchdogScale());
                    m_through = nav()->names();
                    QPushButton* row = nullptr;
                    QTRY_VERIFY_WITH_TIMEOUT(
                        [&] {
                            if (!nav()->isDialogOnTop())
                                if (auto* edit = qobject_cast<QAbstractButton*>(
                                        visibleChild(nav()->currentWidget(), {QStringLiteral("galleryEdit")})))
                                    edit->click();
                            row = qobject_cast<QPushButton*>(
                                visibleChild(nav()->currentWidget(), {QStringLiteral("pickerRow")}));
                            return row != nullptr;
                        }(),
                        10000 * test::watchdogScale());
                    row->click();
                },
                QStringLiteral("/design-studio")};
        // An account's ledgers from the chart of accounts: its row menu on a wide window, its card's
        // menu on a narrow one.
        if (SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("View All Account Ledgers")}))
            for (const char* entry : {"Ledger", "Ledger (AIO)"}) {
                const QString caption = QString::fromLatin1(entry);
                const QString route =
                    caption == QLatin1String("Ledger") ? QStringLiteral("/ledger") : QStringLiteral("/ledger-aio");
                doors << Door{QStringLiteral("accounts row menu"), route,
                              [this, caption] {
                                  if (auto* n = Registry::instance().findIfRegistered<NavigationController>())
                                      n->navigateTo(QStringLiteral("/accounts"));
                                  DataGrid* grid = nullptr;
                                  accounts_kit::AccountCard* card = nullptr;
                                  QTRY_VERIFY([&] {
                                      for (auto* c : window()->findChildren<accounts_kit::AccountCard*>())
                                          if (c->isVisible()) card = c;
                                      grid = shownActionGrid();
                                      return card || grid;
                                  }());
                                  if (grid) {
                                      pickRowMenuEntry(grid, caption);
                                  } else {
                                      card->openMenu();
                                      QWidget* item = nullptr;
                                      QTRY_VERIFY((item = visibleChild(
                                                       window(), {QStringLiteral("cardMenu_") + caption})) != nullptr);
                                      QTest::mouseClick(item, Qt::LeftButton);
                                  }
                              },
                              route};
            }
        // The pipelines settings and the lead sources from the CRM home's "Settings" section, its
        // "Pipelines" and "Lead Source" tiles.
        for (const auto& [tileName, route] :
             {std::pair{"pipelinesTile", "/crm-pipelines-settings"}, std::pair{"leadSourceTile", "/lead-source"}}) {
            const QString tileKey = QString::fromLatin1(tileName);
            doors << Door{
                QStringLiteral("CRM settings"), QString::fromLatin1(route),
                [this, tileKey] {
                    openList(QStringLiteral("/crm-landing"), false);
                    QTRY_VERIFY(visibleChild(window(), {QStringLiteral("crmSection4")}));
                    QWidget* section = visibleChild(window(), {QStringLiteral("crmSection4")});
                    QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(section->width() / 2, section->height() / 2));
                    QTRY_VERIFY(visibleChild(window(), {tileKey}));
                    QWidget* tile = visibleChild(window(), {tileKey});
                    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
                },
                QString::fromLatin1(route)};
        }
        // A contact's detail page from a row of the CRM home's contacts section (the grid of a wide
        // window; the narrow cards open no detail, so it goes by name there).
        doors << Door{QStringLiteral("CRM contacts row"), QStringLiteral("/crm-contact-details"),
                      [this, narrow] {
                          if (narrow) {
                              auto task = nav()->pushNamed(QStringLiteral("/crm-contact-details"),
                                                           QVariantList{QStringLiteral("ct-meera")});
                              Q_UNUSED(task);
                              return;
                          }
                          openList(QStringLiteral("/crm-landing"), false);
                          QTRY_VERIFY(visibleChild(window(), {QStringLiteral("crmSection2")}));
                          QWidget* section = visibleChild(window(), {QStringLiteral("crmSection2")});
                          QTest::mouseClick(section, Qt::LeftButton, {},
                                            QPoint(section->width() / 2, section->height() / 2));
                          DataGrid* grid = nullptr;
                          QTRY_VERIFY([&] {
                              for (DataGrid* g : window()->findChildren<DataGrid*>())
                                  if (g->isVisible() && g->shown()->rowCount() > 0 &&
                                      columnIndex(g->shown()->columns(), QStringLiteral("phone")) >= 0)
                                      grid = g;
                              return grid != nullptr;
                          }());
                          QTableView* rows = grid->view(DataGrid::middlePane);
                          QVERIFY(rows);
                          const QRect cell = rows->visualRect(
                              grid->shown()->index(0, columnIndex(grid->shown()->columns(), QStringLiteral("phone"))));
                          QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
                      },
                      QStringLiteral("/crm-contact-details")};
        // The lead detail from a card of the CRM board; the leads and lead groups lists, the client log
        // form, the meetings page and the reminders (the CRM home shows them as its section) by name,
        // as nothing opens them; the lead and group forms from those lists' "New" (or "+").
        doors << Door{
            QStringLiteral("CRM board card"), QStringLiteral("/lead-detail"),
            [this] {
                openList(QStringLiteral("/crm-landing"), false);
                QTRY_VERIFY(visibleChild(window(), {QStringLiteral("crmSection1")}));
                QWidget* section = visibleChild(window(), {QStringLiteral("crmSection1")});
                QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(section->width() / 2, section->height() / 2));
                BoardColumn* column = nullptr;
                QTRY_VERIFY([&] {
                    for (BoardColumn* c : window()->findChildren<BoardColumn*>(QStringLiteral("boardColumn")))
                        if (c->isVisible() && c->model()->rowCount() > 0) column = c;
                    return column != nullptr;
                }());
                const QRect card = column->list()->visualRect(column->model()->index(0));
                QTest::mouseClick(column->list()->viewport(), Qt::LeftButton, {}, card.topLeft() + QPoint(14, 14));
            },
            QStringLiteral("/lead-detail")};
        for (const char* route : {"/leads", "/lead-groups", "/add-new-client-log-activity", "/meeting", "/reminders"}) {
            const QString name = QString::fromLatin1(route);
            doors << Door{QStringLiteral("by name"), name,
                          [this, name] {
                              auto task = nav()->pushNamed(name);
                              Q_UNUSED(task);
                          },
                          name};
        }
        for (const auto& [list, form, wide, small] :
             {std::tuple{"/leads", "/add-lead", "newLead", "addLeadButton"},
              std::tuple{"/lead-groups", "/add-new-lead-group", "newLeadGroup", "addLeadGroupButton"}}) {
            const QString listRoute = QString::fromLatin1(list);
            const QStringList buttons{QString::fromLatin1(wide), QString::fromLatin1(small)};
            doors << Door{QStringLiteral("CRM list's New"), QString::fromLatin1(form),
                          [this, listRoute, buttons] {
                              openList(listRoute, false);
                              QTRY_VERIFY(visibleChild(window(), buttons));
                              QWidget* add = visibleChild(window(), buttons);
                              QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
                          },
                          QString::fromLatin1(form)};
        }
        // The task area: a card of the board (or of the small layout's stage) opens its detail; the
        // sample task page has no door and is reached by name.
        doors << Door{QStringLiteral("/task"), QStringLiteral("/task-detail"),
                      [this] {
                          openList(QStringLiteral("/task"), false);
                          QTRY_VERIFY(visibleChild(window(), {QStringLiteral("taskSection1")}));
                          QWidget* section = visibleChild(window(), {QStringLiteral("taskSection1")});
                          QTest::mouseClick(section, Qt::LeftButton, {},
                                            QPoint(section->width() / 2, section->height() / 2));
                          BoardColumn* column = nullptr;
                          QTRY_VERIFY([&] {
                              column = nullptr;
                              for (BoardColumn* c : window()->findChildren<BoardColumn*>(QStringLiteral("boardColumn")))
                                  if (c->isVisible() && c->model()->rowCount() > 0 &&
                                      c->list()->visualRect(c->model()->index(0)).isValid())
                                      column = c;
                              return column != nullptr;
                          }());
                          const QRect card = column->list()->visualRect(column->model()->index(0));
                          QTest::mouseClick(column->list()->viewport(), Qt::LeftButton, {},
                                            card.topLeft() + QPoint(30, card.height() / 2));
                      },
                      QStringLiteral("/task-detail")};
        doors << Door{QStringLiteral("by name"), QStringLiteral("/task-details"),
                      [this] {
                          auto task = nav()->pushNamed(QStringLiteral("/task-details"));
                          Q_UNUSED(task);
                      },
                      QStringLiteral("/task-details")};
        // The numbering series from the settings' "Voucher" page, its "Voucher Series" tile (wide windows
        // and "Modify Settings" only), and the series editor from the list's "New Series".
        if (!narrow && SessionState::current() &&
            SessionState::current()->handlePermissionCheck({QStringLiteral("Modify Settings")})) {
            const auto openSeries = [this] {
                openVoucherSettings();
                QAbstractButton* tile = nullptr;
                QTRY_VERIFY([&] {
                    for (QAbstractButton* b : nav()->currentWidget()->findChildren<QAbstractButton*>())
                        if (b->isVisible() && b->inherits("kemora::SettingsButtonV2") &&
                            b->text() == QLatin1String("Voucher Series"))
                            tile = b;
                    return tile != nullptr;
                }());
                QTest::mouseClick(tile, Qt::LeftButton);
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/voucher-series"));
            };
            doors << Door{QStringLiteral("settings"), QStringLiteral("/voucher-series"), openSeries,
                          QStringLiteral("/voucher-series")};
            doors << Door{QStringLiteral("voucher series"), QStringLiteral("/add-voucher-series"),
                          [this, openSeries] {
                              openSeries();
                              m_through = nav()->names();
                              QWidget* add = nullptr;
                              QTRY_VERIFY((add = visibleChild(nav()->currentWidget(),
                                                              {QStringLiteral("newSeriesButton")})) != nullptr);
                              QTest::mouseClick(add, Qt::LeftButton);
                          },
                          QStringLiteral("/add-voucher-series")};
        }
        // The repair masters from the repair desk's settings menu ("Settings" beside the desk on a
        // wide window, "Other" in its bottom bar on a narrow one); the way back leads to the desk.
        const QList<QPair<QString, QString>> repairTiles = {
            {QStringLiteral("Devices"), QStringLiteral("/repair-devices")},
            {QStringLiteral("Models"), QStringLiteral("/repair-device-models")},
            {QStringLiteral("Complaints"), QStringLiteral("/repair-complaints")},
            {QStringLiteral("Conditions"), QStringLiteral("/repair-conditions")},
            {QStringLiteral("Status"), QStringLiteral("/repair-status")},
            {QStringLiteral("Check List"), QStringLiteral("/repair-check-list")},
            {QStringLiteral("Accessories"), QStringLiteral("/repair-accessories")},
            {QStringLiteral("Notification"), QStringLiteral("/repair-notification-settings")},
            {QStringLiteral("Features & Options"), QStringLiteral("/repair-form-settings")}};
        // A user without "Repair Settings" is shown the refusal in place of the menu: walked by name.
        const bool repairSettings = SessionState::current() &&
                                    SessionState::current()->handlePermissionCheck({QStringLiteral("Repair Settings")});
        const auto openRepairTile = [this](const QString& caption) {
            openList(QStringLiteral("/repairs"), false);
            QTRY_VERIFY(visibleChild(nav()->currentWidget(), {QStringLiteral("menuSettings")}));
            QWidget* menu = visibleChild(nav()->currentWidget(), {QStringLiteral("menuSettings")});
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() / 2, menu->height() / 2));
            QAbstractButton* tile = nullptr;
            QTRY_VERIFY([&] {
                for (QAbstractButton* b :
                     nav()->currentWidget()->findChildren<QAbstractButton*>(QStringLiteral("repairSettingsTile")))
                    if (b->isVisible() && b->text() == caption) tile = b;
                return tile != nullptr;
            }());
            tile->click();
        };
        for (const auto& tileRoute : repairTiles) {
            const QString caption = tileRoute.first, route = tileRoute.second;
            if (!repairSettings) {
                doors << Door{QStringLiteral("by name"), route,
                              [this, route] {
                                  auto task = nav()->pushNamed(route);
                                  Q_UNUSED(task);
                              },
                              route};
                continue;
            }
            doors << Door{QStringLiteral("repair settings"), route,
                          [openRepairTile, caption] { openRepairTile(caption); }, route};
        }
        // The job sheet form field designer from "Features & Options"' "Manage Custom Fields" ("C.F" on a
        // narrow window); the way back passes the settings page, where the second way out opens it again.
        if (repairSettings)
            doors << Door{QStringLiteral("repair form settings"), QStringLiteral("Manage Custom Fields"),
                          [this, openRepairTile] {
                              if (nav()->currentName() != QLatin1String("/repair-form-settings"))
                                  openRepairTile(QStringLiteral("Features & Options"));
                              QTRY_COMPARE(nav()->currentName(), QStringLiteral("/repair-form-settings"));
                              m_through = nav()->names();
                              QWidget* manage = nullptr;
                              QTRY_VERIFY((manage = visibleChild(nav()->currentWidget(),
                                                                 {QStringLiteral("manageCustomFields")})) != nullptr);
                              QTest::mouseClick(manage, Qt::LeftButton);
                              QTRY_VERIFY_WITH_TIMEOUT(
                                  nav()->isDialogOnTop() &&
                                      visibleChild(nav()->currentWidget(), {QStringLiteral("repairFieldDesigner")}),
                                  10000);
                          }};
        // The repair report from the repair desk's "Reports" (beside the desk on a wide window, in its
        // bottom bar on a narrow one).
        doors << Door{QStringLiteral("repair desk"), QStringLiteral("/repair-reports"),
                      [this] {
                          openList(QStringLiteral("/repairs"), false);
                          QTRY_VERIFY(visibleChild(nav()->currentWidget(), {QStringLiteral("menuReports")}));
                          QWidget* menu = visibleChild(nav()->currentWidget(), {QStringLiteral("menuReports")});
                          QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() / 2, menu->height() / 2));
                      },
                      QStringLiteral("/repair-reports")};
        // The job sheet detail family: the detail page from a job sheet card of the desk, Spare Orders
        // from the desk ("Spare Orders" beside it on a wide window, the settings tile on a narrow
        // one); the add-spares, quality check and call-log pages by name (the detail page opens the
        // first two as its dialogs, not by these routes, and nothing opens the third).
        doors << Door{
            QStringLiteral("repair desk"), QStringLiteral("/repair-details"),
            [this] {
                openList(QStringLiteral("/repairs"), false);
                QWidget* jobs = nullptr;
                QTRY_VERIFY((jobs = visibleChild(nav()->currentWidget(), {QStringLiteral("menuJobSheets")})) !=
                            nullptr);
                QTest::mouseClick(jobs, Qt::LeftButton, {}, QPoint(jobs->width() / 2, jobs->height() / 2));
                // A role that sees no job sheet on the desk has no card to open: by name then.
                QAbstractButton* open = nullptr;
                if (test::waitUntil(
                        [&] {
                            return (open = qobject_cast<QAbstractButton*>(visibleChild(
                                        nav()->currentWidget(), {QStringLiteral("openJobSheet")}))) != nullptr;
                        },
                        5000)) {
                    open->click();
                    return;
                }
                auto task = nav()->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-1")});
                Q_UNUSED(task);
            },
            QStringLiteral("/repair-details")};
        doors << Door{
            QStringLiteral("repair desk"), QStringLiteral("/spare-request-manage"),
            [this, repairSettings] {
                openList(QStringLiteral("/repairs"), false);
                QTRY_VERIFY(visibleChild(nav()->currentWidget(),
                                         {QStringLiteral("menuSpareOrders"), QStringLiteral("menuSettings")}));
                if (QWidget* menu = visibleChild(nav()->currentWidget(), {QStringLiteral("menuSpareOrders")})) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() / 2, menu->height() / 2));
                    return;
                }
                // A narrow desk keeps "Spare Orders" in its settings menu, which a user without
                // "Repair Settings" is refused: by name then.
                if (!repairSettings) {
                    auto task = nav()->pushNamed(QStringLiteral("/spare-request-manage"));
                    Q_UNUSED(task);
                    return;
                }
                QWidget* other = visibleChild(nav()->currentWidget(), {QStringLiteral("menuSettings")});
                QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() / 2, other->height() / 2));
                QAbstractButton* tile = nullptr;
                QTRY_VERIFY([&] {
                    for (QAbstractButton* b :
                         nav()->currentWidget()->findChildren<QAbstractButton*>(QStringLiteral("repairSettingsTile")))
                        if (b->isVisible() && b->text() == QLatin1String("Spare Orders")) tile = b;
                    return tile != nullptr;
                }());
                tile->click();
            },
            QStringLiteral("/spare-request-manage")};
        for (const char* route : {"/add-spares", "/repair-quality-check", "/repair-call-logs"}) {
            const QString name = QString::fromLatin1(route);
            doors << Door{QStringLiteral("by name"), name,
                          [this, name] {
                              auto task = nav()->pushNamed(name);
                              Q_UNUSED(task);
                          },
                          name};
        }
        // The job sheet intake from the repair desk's "Add New" in its top bar; a narrow window has
        // the floating "+" over the job sheets instead.
        doors << Door{
            QStringLiteral("repair desk"), QStringLiteral("/add-job-sheet"),
            [this] {
                openList(QStringLiteral("/repairs"), false);
                QWidget* add = nullptr;
                if (window()->width() < 768) {
                    QWidget* sheets = nullptr;
                    QTRY_VERIFY((sheets = visibleChild(nav()->currentWidget(), {QStringLiteral("menuJobSheets")})) !=
                                nullptr);
                    QTest::mouseClick(sheets, Qt::LeftButton, {}, QPoint(sheets->width() / 2, sheets->height() / 2));
                }
                QTRY_VERIFY((add = visibleChild(nav()->currentWidget(),
                                                {QStringLiteral("repairAddNew"), QStringLiteral("jobSheetAddFab")})) !=
                            nullptr);
                QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
            },
            QStringLiteral("/add-job-sheet")};
        // The reports of the reports menu, through its tiles: the group's caption on a wide window,
        // the group's section on a narrow one, then the tile. Only the reports whose screens are
        // built: the menu's other tiles open the placeholder of their own families.
        Registry::instance().lazyPut<ReportsLandingPageController>();
        if (auto* reports = Registry::instance().find<ReportsLandingPageController>())
            for (int group = 0; group < reports->reportsList.size(); ++group)
                for (const ReportEntry& entry : reports->reportsList.at(group).reports) {
                    const RouteEntry* route = AppPages::table().find(entry.routes);
                    if (!route || !route->built) continue;
                    doors << Door{QStringLiteral("reports menu"), entry.routes,
                                  [this, group, entry] { openReportTile(group, entry.routes); }, entry.routes};
                }
        // Routes that no door of the program opens, walked by name: the empty product editing page
        // (products are edited in the product form), the masters page, the price groups above the
        // shell (the side menu opens them inside it), the first sales profit report (not in the
        // reports menu), the attendance list (the HRM area shows the same page as its
        // "Attendance", not by this route), the first, empty profit and loss page, the GSTR-2 and GSTR-3B
        // reports, the expense category form, the expenses page, the expense form's own page and the
        // older expense page (no menu leads to them), the two manufacturing lists alone (the area
        // shows them as its tabs), the stock transfers (no menu leads there), the second label screen,
        // the CRM contacts and dashboard alone (the CRM home shows them as its sections), the HRM
        // placeholder pages of teams, the second staff entry and leave requests, the sample support
        // screens, the developers' test page and the bot's own status page, and the job sheet bundle,
        // its details and the job card wizard (no screen opens them).
        for (const char* route : {"/edit-product",
                                  "/masters",
                                  "/price-groups",
                                  "/sales-profit-report-old",
                                  "/hrm-attendance",
                                  "/profit-loss",
                                  "/gstr2-report",
                                  "/gstr3b-report",
                                  "/add-expense-category",
                                  "/expenses",
                                  "/add-expense",
                                  "/expense",
                                  "/bom",
                                  "/production-vouchers",
                                  "/stock-transfer",
                                  "/print-labels-v2",
                                  "/crm-contacts",
                                  "/crm-dashboard",
                                  "/hrm-teams",
                                  "/add-hrm-team",
                                  "/add-hrm-user",
                                  "/add-new-team",
                                  "/leave-requests",
                                  "/chat",
                                  "/help-support",
                                  "/testing",
                                  "/whatsapp-bot-status",
                                  "/add-jobsheet-bundle",
                                  "/repair-bundle-details",
                                  "/jobcard-wizard"}) {
            const QString name = QString::fromLatin1(route);
            doors << Door{QStringLiteral("by name"), name,
                          [this, name] {
                              auto task = nav()->pushNamed(name);
                              Q_UNUSED(task);
                          },
                          name};
        }
        // The first-generation designer from the settings' "Voucher" page: its "Design Studio" tile,
        // the gallery, a template's "Edit" (for a user who may change settings) and a sample. On a
        // narrow window the settings page is pushed before the gallery, two pages to go back
        // through: the designer (a desktop tool) is walked by name there. The preview pane's own
        // page and the dashboard layout editor have no door: by name.
        {
            const SessionState* s = SessionState::current();
            const bool mayEdit = s && s->handlePermissionCheck({QStringLiteral("Modify Settings")});
            if (mayEdit && window()->width() >= 768)
                doors << Door{
                    QStringLiteral("settings, template gallery"), QStringLiteral("/invoice-studio"),
                    [this] {
                        openVoucherSettings();
                        QTRY_VERIFY(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudio")}));
                        QTest::mouseClick(visibleChild(nav()->currentWidget(), {QStringLiteral("designStudio")}),
                                          Qt::LeftButton);
                        QTRY_COMPARE(nav()->currentName(), QStringLiteral("/invoice-gallery"));
                        m_through = nav()->names();
                        QWidget* edit = nullptr;
                        QTRY_VERIFY_WITH_TIMEOUT(
                            (edit = visibleChild(nav()->currentWidget(), {QStringLiteral("galleryEdit")})), 10000);
                        QTest::mouseClick(edit, Qt::LeftButton);
                        QWidget* sample = nullptr;
                        QTRY_VERIFY_WITH_TIMEOUT((sample = visibleChild(window(), {QStringLiteral("pickerRow")})),
                                                 10000);
                        QTest::mouseClick(sample, Qt::LeftButton);
                    },
                    QStringLiteral("/invoice-studio")};
            QStringList byName{QStringLiteral("/invoice"), QStringLiteral("/dashboard-design")};
            if (window()->width() < 768) byName << QStringLiteral("/invoice-studio");
            for (const QString& name : byName)
                doors << Door{QStringLiteral("by name"), name,
                              [this, name] {
                                  auto task = nav()->pushNamed(name);
                                  Q_UNUSED(task);
                              },
                              name};
        }
        // Pages not built yet whose doors are there (a lead card's tap on the CRM board, a job sheet
        // card's details on the repair desk): walked by name so the unbuilt list answers for them.
        for (const char* route : {"/lead-detail", "/repair-details"}) {
            const QString name = QString::fromLatin1(route);
            if (const RouteEntry* entry = AppPages::table().find(name); entry && entry->built) continue;
            doors << Door{QStringLiteral("by name, not built"), name,
                          [this, name] {
                              auto task = nav()->pushNamed(name);
                              Q_UNUSED(task);
                          },
                          name};
        }
        doors << Door{QStringLiteral("shortcut"), QStringLiteral("Alt+I"), [this] {
                          inShell()->setFocus();
                          QTest::keyClick(inShell(), Qt::Key_I, Qt::AltModifier);
                      }};
        doors << Door{QStringLiteral("shortcut"), QStringLiteral("Alt+Space"), [this] {
                          inShell()->setFocus();
                          QTest::keyClick(inShell(), Qt::Key_Space, Qt::AltModifier);
                      }};
        // The point of sale's touch layouts, as the POS settings choose them (the last doors: the
        // choice stays for the rest of this walk).
        for (const qint64 layout : {qint64(2), qint64(3)}) {
            doors << Door{QStringLiteral("pos layout"), QStringLiteral("/pos-v2 layout %1").arg(layout),
                          [this, layout] {
                              SettingsModel settings = m_fixture->state->settingsModel.value();
                              settings_model::PosSettings pos =
                                  settings.posSettings ? *settings.posSettings : settings_model::PosSettings{};
                              pos.posLayout = layout;
                              settings.posSettings = pos;
                              m_fixture->state->settingsModel.set(settings);
                              auto open = nav()->pushNamed(QStringLiteral("/pos-v2"));
                              Q_UNUSED(open);
                          },
                          QStringLiteral("/pos-v2")};
        }
        return doors;
    }

    // The global search: its result opens over the search dialog, covers it, and each goes back in turn.
    void walkSearch() {
        inShell()->setFocus();
        QTest::keyClick(inShell(), Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(nav()->isDialogOnTop());
        if (!nav()->currentName().isEmpty()) m_reached.insert(nav()->currentName());
        QWidget* dialog = nav()->currentWidget();
        auto* query = dialog->findChild<QLineEdit*>(QStringLiteral("searchQuery"));
        QVERIFY(query);
        query->setFocus();
        QTest::keyClicks(query, QStringLiteral("INV-1"));
        QTest::keyClick(query, Qt::Key_Return);
        QTRY_COMPARE(nav()->currentName(), QStringLiteral("/search-result"));
        m_reached.insert(nav()->currentName());
        QVERIFY(!dialog->isVisible());
        save(QStringLiteral("search-result"));
        if (shows(nav()->currentWidget(), "comingSoonTitle"))
            notePlaceholder(QStringLiteral("/search-result"), QStringLiteral("search"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
        QTRY_VERIFY(nav()->isDialogOnTop() && dialog->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
        QTRY_COMPARE(nav()->names(), QStringList{QStringLiteral("/layout")});
    }

    bool topBarShown() const {
        for (QWidget* bar : window()->findChildren<QWidget*>(QStringLiteral("topNav")))
            if (bar->isVisible()) return true;
        return false;
    }

    void walkBackOffice() {
        waitForShell();
        // The shell shows its bar once its page is in: the bar's buttons are doors too.
        QTRY_VERIFY(topBarShown());
        for (const Door& door : backOfficeDoors()) {
            visit(door);
            if (QTest::currentTestFailed()) return;
        }
        walkSearch();
    }

    // A page the user lands on with nothing below it: it must lead out through the account menu.
    bool signOutOffered() const {
        for (auto* b : window()->findChildren<AccountButtonBase*>())
            if (b->isVisible()) return true;
        for (auto* b : window()->findChildren<HrmMyPortalAppBarAccountButton*>())
            if (b->isVisible()) return true;
        return false;
    }

    AccountButtonBase* visibleAccountButton() const {
        for (auto* b : window()->findChildren<AccountButtonBase*>())
            if (b->isVisible()) return b;
        return nullptr;
    }

    void walkPortal() {
        QTRY_VERIFY2(signOutOffered(), "no account menu, so no way to sign out");
        for (QAbstractButton* tab : window()->findChildren<QAbstractButton*>(QStringLiteral("portalTab"))) {
            if (!tab->isVisible()) continue;
            tab->click();
            save(QStringLiteral("portal-") + tab->text());
        }
        save(QStringLiteral("portal"));
        // The portal's pages have routes of their own that nothing in the portal opens: by name.
        for (const char* route :
             {"/hrm-myportal-dashboard", "/myportal-detail", "/myportal-attendances", "/myportal-settings"}) {
            const QString name = QString::fromLatin1(route);
            visit(Door{QStringLiteral("by name"), name,
                       [this, name] {
                           auto task = nav()->pushNamed(name);
                           Q_UNUSED(task);
                       },
                       name});
        }
        visit(Door{QStringLiteral("portal account menu"), QStringLiteral("Notifications"), [this] {
                       auto* small = window()->findChild<HrmMyPortalAppBarAccountButton*>();
                       if (small && small->isVisible()) {
                           QMenu* menu = small->buildMenu(window());
                           for (QAction* a : menu->actions())
                               if (a->text() == QLatin1String("Notifications")) a->trigger();
                           menu->deleteLater();
                           return;
                       }
                       AccountButtonBase* large = visibleAccountButton();
                       QVERIFY(large);
                       QMenu* menu = large->buildMenu();
                       for (QAction* a : menu->actions())
                           if (a->text() == QLatin1String("Notifications")) a->trigger();
                       menu->deleteLater();
                   }});
    }

    // The program's requests still on their way.
    static int repliesOut() {
        int out = 0;
        for (QNetworkReply* r : MyHttpOverrides::client()->findChildren<QNetworkReply*>())
            out += r->isFinished() ? 0 : 1;
        return out;
    }

    // Signs out through the account menu's question, forgetting the saved key: back on "/auth".
    void signOutByMenu() {
        if (AccountButtonBase* large = visibleAccountButton()) {
            large->askLogout();
        } else {
            auto* small = window()->findChild<HrmMyPortalAppBarAccountButton*>();
            QVERIFY(small);
            QMenu* menu = small->buildMenu(window());
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Logout")) a->trigger();
            menu->deleteLater();
        }
        // "No": sign out and forget the saved key.
        const auto answerNo = [this]() -> QAbstractButton* {
            if (!nav()->isDialogOnTop()) return nullptr;
            for (auto* b : nav()->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() &&
                    (b->objectName() == QLatin1String("logoutNo") || b->text() == QLatin1String("No")))
                    return b;
            return nullptr;
        };
        QTRY_VERIFY(answerNo() != nullptr);
        QTest::mouseClick(answerNo(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->names() == QStringList{QStringLiteral("/auth")}, 10000);
    }

private Q_SLOTS:
    void initTestCase() {
        m_standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                        {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(m_standin.waitForReadyRead(30000));
        const QString line = QString::fromUtf8(m_standin.readLine()).trimmed();
        m_base = line.section(QLatin1Char(' '), -1);
        QVERIFY2(m_base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(line));
    }

    void cleanupTestCase() {
        m_standin.kill();
        m_standin.waitForFinished();
        // What later screen work has left to build, as the walk found it.
        QFile list(screenshotDir() + QStringLiteral("/walk_placeholders%1.txt")
                                         .arg(m_rowsWalked.isEmpty()
                                                  ? QString()
                                                  : QLatin1Char('_') + m_rowsWalked.join(QLatin1Char('_'))));
        if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
            list.write(m_placeholders.join(QLatin1Char('\n')).toUtf8() + '\n');
        qInfo("Pages that still show the placeholder (%lld):\n  %s", static_cast<long long>(m_placeholders.size()),
              qPrintable(m_placeholders.join(QStringLiteral("\n  "))));
        QFile contrast(screenshotDir() + QStringLiteral("/walk_contrast%1.txt")
                                             .arg(m_rowsWalked.isEmpty()
                                                      ? QString()
                                                      : QLatin1Char('_') + m_rowsWalked.join(QLatin1Char('_'))));
        if (contrast.open(QIODevice::WriteOnly | QIODevice::Truncate))
            contrast.write(m_contrast.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    void walk_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("hrm");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QString>("kind");    // of the pictures' names
        QTest::addColumn<QString>("passes");  // "both": both themes at both sizes; "light", "dark":
                                              // that theme at both sizes; "paired": the wide window
                                              // light, the narrow one dark
        // CTest runs the rows in processes side by side, KEMORA_WALK_PART naming each one's rows
        // (tests/CMakeLists.txt); a row without a part of its own is one of the "others"; unset, all.
        const QString part = qEnvironmentVariable("KEMORA_WALK_PART");
        const auto row = [&part](const char* tag, const char* ownPart, const char* phone, bool hrm, const char* landing,
                                 const char* kind, const char* passes) {
            static const QStringList parts{QStringLiteral("administrator"), QStringLiteral("administrator-dark"),
                                           QStringLiteral("manager"), QStringLiteral("cashier")};
            const QString rowPart =
                parts.contains(QLatin1String(ownPart)) ? QString::fromLatin1(ownPart) : QStringLiteral("others");
            if (part.isEmpty() || part == rowPart)
                QTest::newRow(tag) << QString::fromLatin1(phone) << hrm << QString::fromLatin1(landing)
                                   << QString::fromLatin1(kind) << QString::fromLatin1(passes);
        };
        // The administrator walks every door in both themes at both sizes, in two rows. The other
        // roles differ from it by what their rights open, not by theme.
        row("administrator", "administrator", "9000000001", false, "/layout", "administrator", "light");
        row("administrator dark", "administrator-dark", "9000000001", false, "/layout", "administrator", "dark");
        row("manager role", "manager", "9000000002", false, "/layout", "manager-role", "paired");
        row("cashier role", "cashier", "9000000003", false, "/layout", "cashier-role", "paired");
        row("device awaiting approval", "others", "9000000009", false, "", "device-awaiting-approval", "both");
        row("no business yet", "others", "9000000050", false, "/business-registration", "no-business-yet", "both");
        row("staff portal", "others", "9000000011", true, "/hrm-myportal-landing", "staff-portal", "both");
    }

    void walk() {
        QFETCH(QString, phone);
        QFETCH(bool, hrm);
        QFETCH(QString, landing);
        QFETCH(QString, kind);
        QFETCH(QString, passes);
        AuthFixture f;  // in-memory secure store, the session state
        f.nav.reset();
        installation::setApiBaseUrl(m_base);
        RecordWarnings records;  // every answer of the demo satisfies the records the pages read
        MyApp app;
        m_app = &app;
        m_fixture = &f;
        m_visits = 0;
        m_reached.clear();
        m_invisible.clear();
        m_overlaysByEscape = m_overlaysByClick = 0;
        const auto done = qScopeGuard([this] {
            m_app = nullptr;
            m_fixture = nullptr;
        });
        const bool startDark = !getThemeStatus();
        if (startDark) f.state->toggleDarkMode();
        window()->resize(1366, 768);
        window()->show();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        m_rowsWalked << fileSlug(QString::fromLatin1(QTest::currentDataTag()));
        if (landing.isEmpty()) {
            // The device page: the only page, leading out by its account menu.
            m_prefix = QStringLiteral("walk_") + kind;
            QTRY_VERIFY(signInPageReady(window()));
            QTest::mouseClick(find("addAccountButton"), Qt::LeftButton);
            enterPhoneAndCode(phone);
            QTRY_VERIFY_WITH_TIMEOUT(shows(window(), "DeviceUnauthorisedView"), 20000);
            QCOMPARE(nav()->depth(), 1);
            QVERIFY(shows(window(), "accountMenu"));
            save(QStringLiteral("device-page"));
            QVERIFY2(records.seen().isEmpty(), qPrintable(records.seen().value(0)));
            QVERIFY2(m_invisible.isEmpty(), qPrintable(m_invisible.join(QLatin1Char('\n'))));
            return;
        }
        m_prefix = QStringLiteral("walk_") + kind;
        signIn(phone, hrm, landing);
        if (QTest::currentTestFailed()) return;
        const auto walked = [&passes](bool dark, QSize size) {
            if (passes == QLatin1String("light")) return !dark;
            if (passes == QLatin1String("dark")) return dark;
            if (passes == QLatin1String("paired")) return dark == (size.width() < 1000);
            return true;
        };
        for (const bool dark : {false, true}) {
            if (!walked(dark, {1366, 768}) && !walked(dark, {600, 900})) continue;
            if (dark != !getThemeStatus()) f.state->toggleDarkMode();
            for (const QSize size : {QSize(1366, 768), QSize(600, 900)}) {
                if (!walked(dark, size)) continue;
                resizeTo(size);
                m_prefix = QStringLiteral("walk_%1_%2_%3x%4")
                               .arg(kind, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                               .arg(size.width())
                               .arg(size.height());
                if (landing == QLatin1String("/layout"))
                    walkBackOffice();
                else if (hrm)
                    walkPortal();
                else {
                    QTRY_VERIFY2(signOutOffered(), "no account menu, so no way to sign out");
                    save(QStringLiteral("landing"));
                }
                if (QTest::currentTestFailed()) return;
            }
        }
        if (!getThemeStatus()) f.state->toggleDarkMode();
        // The back office's overlays were each left both ways, so both ways were really walked.
        if (landing == QLatin1String("/layout")) {
            QVERIFY2(m_overlaysByEscape > 0 && m_overlaysByClick > 0,
                     qPrintable(QStringLiteral("overlays left by Escape: %1, by a click outside: %2")
                                    .arg(m_overlaysByEscape)
                                    .arg(m_overlaysByClick)));
        }
        // Every route of the program has its door: the administrator's walk reaches each through one,
        // or the route is listed with the way a user reaches it otherwise; a listed route a door now
        // reaches leaves the list.
        if (kind == QLatin1String("administrator")) {
            QStringList doorless, listedButReached;
            QStringList routes = inShellRouteNames();
            for (const RouteEntry& e : AppPages::table().entries()) routes << e.name;
            routes.removeDuplicates();
            for (const QString& route : std::as_const(routes)) {
                const bool listed = m_notByDoor.contains(route);
                if (m_reached.contains(route) && listed) listedButReached << route;
                if (!m_reached.contains(route) && !listed && !m_unbuilt.contains(route)) doorless << route;
            }
            QVERIFY2(doorless.isEmpty(),
                     qPrintable(QStringLiteral("routes no door reaches:\n  ") + doorless.join(QStringLiteral("\n  "))));
            QVERIFY2(listedButReached.isEmpty(),
                     qPrintable(QStringLiteral("reached through a door, to leave routes_without_door.txt:\n  ") +
                                listedButReached.join(QStringLiteral("\n  "))));
        }
        // Signing out says nothing alarming: no request of the ended session comes back refused.
        f.toasts.clear();
        if (landing == QLatin1String("/layout")) {
            resizeTo({1366, 768});  // the account menu of the wide bar
            QTRY_VERIFY(visibleAccountButton() != nullptr);
        }
        signOutByMenu();
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(repliesOut() == 0, 10000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (const Toast& t : f.toasts.toasts)
            QVERIFY2(t.type != AlertType::error, qPrintable(QStringLiteral("signing out showed: ") + t.message));
        QVERIFY2(m_unlisted.isEmpty(), qPrintable(QStringLiteral("built doors that open the placeholder:\n  ") +
                                                  m_unlisted.join(QStringLiteral("\n  "))));
        QVERIFY2(records.seen().isEmpty(), qPrintable(QStringLiteral("record warnings:\n  ") +
                                                      records.seen().mid(0, 20).join(QStringLiteral("\n  "))));
        QVERIFY2(m_invisible.isEmpty(), qPrintable(QStringLiteral("texts that do not read on their ground:\n  ") +
                                                   m_invisible.mid(0, 20).join(QStringLiteral("\n  "))));
    }

    // The list of unbuilt routes only shrinks: each entry names its family, and a route whose screen
    // is registered (its family has come) must leave the list.
    void unbuiltListHoldsOnlyUnbuiltRoutes() {
        QVERIFY2(!m_unbuilt.isEmpty() || QFile::exists(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
                                                       QStringLiteral("/tests/app/routes/unbuilt_routes.txt")),
                 "unbuilt_routes.txt not found (KEMORA_SOURCE_DIR)");
        for (auto it = m_unbuilt.cbegin(); it != m_unbuilt.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(": no family named")));
            if (!it.key().startsWith(QLatin1Char('/'))) continue;  // a page without a route
            const RouteEntry* entry = AppPages::table().find(it.key());
            const InShellScreen* shellPage = AppPages::screens().inShellPage(it.key());
            QVERIFY2(entry || inShellRouteNames().contains(it.key()),
                     qPrintable(it.key() + QStringLiteral(": no such route")));
            const bool built = (entry && entry->built) || (shellPage && shellPage->page);
            QVERIFY2(!built,
                     qPrintable(it.key() + QStringLiteral(" has its screen now: remove it from unbuilt_routes.txt")));
        }
    }
};

KEMORA_TEST_MAIN(TestWalk)
}  // namespace tst_walk
#include "tst_walk.moc"
