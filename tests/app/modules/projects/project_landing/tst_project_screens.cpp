// The projects area in the program's own window, signed in against the stand-in service (started here
// as its own process): "Project" from the side menu opens the area on its coming-soon dashboard, the
// "Projects" page lists the demo's projects, the filter panel narrows them by status, a row's delete
// asks and removes one; the cards and the "More" tiles on a small window. Pictures at 1366 x 768 and
// 400 x 800 asked (the shell below the area keeps the window at least 568 wide).
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/kit/views/project_task_view.h"
#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/installation_settings.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/landing_side_menu.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/widget_style.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/theme_palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace tst_project_screens {

using namespace kemora;
using namespace kemora::test;
using kemora::layout::SideMenu;

namespace {

// The colour of the ring at `degrees` clockwise from twelve o'clock, halfway through its line.
QColor ringAt(const QImage& image, const projects_kit::TaskProgressRing* ring, double degrees) {
    const double r = projects_kit::TaskProgressRing::radius - projects_kit::TaskProgressRing::lineWidth / 2.0;
    const QPointF at =
        ring->centre() + QPointF(r * qSin(qDegreesToRadians(degrees)), -r * qCos(qDegreesToRadians(degrees)));
    return image.pixelColor(at.toPoint());
}

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// The tab's icon as drawn, beside the icon of `kind` in `color` drawn in `style`.
bool iconIs(QToolButton* tab, IconKind kind, const QColor& color, IconStyle style) {
    const QImage shown =
        tab->icon().pixmap(QSize(18, 18), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return shown ==
           iconPixmap(kind, color, 18, 1.0, style).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QStringList projectNames(const ProjectsViewController* c) {
    QStringList out;
    for (const ProjectModel& p : c->projects.value()) out << p.name.value_or(QString());
    return out;
}

}  // namespace

class TestProjectScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("projects_") + name); }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }
    // Shows the app's window at `size` and signs in through it.
    static void showSignedIn(MyApp& app, AuthFixture& f, QSize size) {
        QWidget* window = app.window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resize(window, size);
        signInThroughWindow(window, app.navigator(), f.state);
    }
    static void choosePage(QWidget* window, const QString& caption) {
        QAbstractButton* tab = nullptr;
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("projectPageTab")))
                if (b->isVisible() && b->text() == caption) tab = b;
            return tab != nullptr;
        }());
        QTest::mouseClick(tab, Qt::LeftButton);
    }

    // Signed in at 1366 x 768, the landing's "Projects" page at `size` once `list` holds the demo's
    // projects (four at least).
    static void showProjectsAt(MyApp& app, AuthFixture& f, QSize size, ProjectsViewController*& list) {
        QWidget* window = app.window();
        showSignedIn(app, f, {1366, 768});
        if (QTest::currentTestFailed()) return;
        list = Registry::instance().findIfRegistered<ProjectsViewController>();
        QVERIFY(list);
        auto open = app.navigator()->pushNamed(QStringLiteral("/project-landing"));
        Q_UNUSED(open);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));
        resize(window, size);
        choosePage(window, QStringLiteral("Projects"));
        QTRY_VERIFY(!list->loading() && list->projects.size() >= 4);
    }

private Q_SLOTS:
    void projectsEndToEnd() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showSignedIn(app, f, {1366, 768});
        if (QTest::currentTestFailed()) return;
        // Sign-in loaded the demo's projects already.
        auto* list = Registry::instance().findIfRegistered<ProjectsViewController>();
        QVERIFY(list);
        QTRY_COMPARE(list->projects.size(), 5);

        // "Project" in the side menu: the area, on its dashboard (not built yet).
        QVERIFY(test::tapSideMenu(QStringLiteral("/project-landing")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectComingSoon")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("projectSearchBox")));
        save(window, "dashboard");

        // "Projects": the grid of the five demo projects, without staff "N/A".
        choosePage(window, QStringLiteral("Projects"));
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 5);
        const int team = columnIndex(grid->shown()->columns(), QStringLiteral("team"));
        QStringList teams;
        for (int r = 0; r < 5; ++r) teams << grid->shown()->index(r, team).data().toString();
        QCOMPARE(teams.count(QStringLiteral("N/A")), 1);
        save(window, "list");

        // The filter panel: status "Processing".
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QWidget* status = nullptr;
        QTRY_VERIFY((status = test::shown<QWidget>(window, QStringLiteral("filterStatus"))) != nullptr);
        auto* combo = status->findChild<QComboBox*>();
        QVERIFY(combo);
        const int processing = combo->findText(QStringLiteral("Processing"));
        QVERIFY(processing >= 0);
        combo->setCurrentIndex(processing);
        Q_EMIT combo->activated(processing);
        save(window, "filter");
        QAbstractButton* apply = test::shown<FilterButton>(window);
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_COMPARE(projectNames(list), QStringList({"Showroom Renovation", "Signage Refresh"}));
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 2);

        // Delete "Signage Refresh": the question names it; "Yes" removes it and the list reloads.
        int row = -1;
        const int name = columnIndex(grid->shown()->columns(), QStringLiteral("name"));
        for (int r = 0; r < 2; ++r)
            if (grid->shown()->index(r, name).data().toString() == QLatin1String("Signage Refresh")) row = r;
        QVERIFY(row >= 0);
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* pane = nullptr;
        for (auto p : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(p);
                v && v->isVisible() && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                pane = v;
        QVERIFY(pane);
        pane->scrollTo(grid->shown()->index(row, action));
        QRect cell;
        QTRY_VERIFY((cell = pane->visualRect(grid->shown()->index(row, action))).isValid() &&
                    pane->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() * 5 / 6, cell.center().y()));
        QLabel* message = nullptr;
        QTRY_VERIFY((message = test::shown<QLabel>(window, QStringLiteral("message"))) != nullptr);
        QCOMPARE(message->text(), QStringLiteral("Are you sure you want to remove Signage Refresh"));
        save(window, "delete_question");
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("yes")), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Project Deleted Successfully")));
        QTRY_COMPARE(projectNames(list), QStringList({"Showroom Renovation"}));
        QTRY_VERIFY(!test::shown<QLabel>(window, QStringLiteral("message")));
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));

        // A small window: the cards, then the "More" tiles.
        auto reset = list->resetFilterHandler();
        Q_UNUSED(reset);
        QTRY_COMPARE(list->projects.size(), 4);
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectCard")));
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("projectCard")).size(), 4);
        QLabel* teamLine = nullptr;
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("Team:   ")) teamLine = l;
        QVERIFY2(teamLine, "a project without staff shows nothing after \"Team:\"");
        save(window, "cards");
        choosePage(window, QStringLiteral("More"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectStagesTile")));
        save(window, "more");
        // The bottom bar: the selected destination in the filled form of its icon, the others in outline.
        QList<QToolButton*> tabs;
        for (QToolButton* b : window->findChildren<QToolButton*>(QStringLiteral("projectPageTab")))
            if (b->isVisible()) tabs << b;
        QCOMPARE(tabs.size(), 4);
        const QList<IconKind> kinds{IconKind::grid, IconKind::folder, IconKind::chart, IconKind::more};
        for (int i = 0; i < 4; ++i) {
            const bool on = tabs.at(i)->text() == QLatin1String("More");
            QVERIFY2(iconIs(tabs.at(i), kinds.at(i),
                            on ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor(),
                            on ? IconStyle::solid : IconStyle::outline),
                     qPrintable(tabs.at(i)->text()));
        }
        QVERIFY(!iconIs(tabs.at(3), IconKind::more, ThemeHelper::getSelectedTitleColor(), IconStyle::outline));
        choosePage(window, QStringLiteral("Reports"));
        QTRY_VERIFY(iconIs(tabs.at(2), IconKind::chart, ThemeHelper::getSelectedTitleColor(), IconStyle::solid) &&
                    iconIs(tabs.at(3), IconKind::more, ThemeHelper::getUnSelectedTitleColor(), IconStyle::outline));
        save(window, "bottom_bar_reports");
        choosePage(window, QStringLiteral("More"));
        resize(window, {1366, 768});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectStagesTile")));
        save(window, "more");
    }

    // The masters from the "More" tiles: a group and a stage added through their forms show in their
    // lists (kept by the stand-in); the stage groups list their stages' names.
    void mastersEndToEnd() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showSignedIn(app, f, {1366, 768});
        if (QTest::currentTestFailed()) return;
        auto open = app.navigator()->pushNamed(QStringLiteral("/project-landing"));
        Q_UNUSED(open);
        choosePage(window, QStringLiteral("More"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectGroupsTile")));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("projectGroupsTile")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-groups"));
        auto groupNames = [&] {
            QStringList out;
            if (QWidget* t = test::shown<QWidget>(window, QStringLiteral("projectGroupTable")))
                for (QLabel* l : t->findChildren<QLabel*>()) out << l->text();
            return out;
        };
        QTRY_VERIFY(groupNames().contains(QStringLiteral("Retail Fit-outs")));
        save(window, "groups");

        // A new group through its form: closing it reloads the list, which shows it.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-new-project-group"));
        QLineEdit* name = nullptr;
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")) &&
                    (name = test::shown<QWidget>(window, QStringLiteral("nameField"))->findChild<QLineEdit*>()) !=
                        nullptr);
        save(window, "group_form");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Kiosks"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-groups"));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Project Group Created successfully")));
        QTRY_VERIFY(groupNames().contains(QStringLiteral("Kiosks")));
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProjectGroupMobileView")));
        save(window, "groups");
        resize(window, {1366, 768});
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));

        // The stages: a new one; leaving the form with typed text asks first.
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectStagesTile")));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("projectStagesTile")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-stages"));
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 5);
        GridModel* stageRows = grid->model();
        save(window, "stages");
        // The bar's two bordered buttons: "Refresh" with its icon, and "New".
        {
            auto* refresh = qobject_cast<IconButtonV2*>(test::shown<QWidget>(window, QStringLiteral("refreshButton")));
            auto* add = qobject_cast<IconButtonV2*>(test::shown<QWidget>(window, QStringLiteral("newButton")));
            QVERIFY(refresh && add);
            QCOMPARE(refresh->options().title, QStringLiteral("Refresh"));
            QCOMPARE(refresh->options().icon, IconKind::refresh);
            QVERIFY(refresh->options().showBorder && add->options().showBorder);
        }
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-project-stage"));
        QTRY_VERIFY((name = test::readShown<QWidget>(
                         window, QStringLiteral("nameField"), [](QWidget* w) { return w->findChild<QLineEdit*>(); },
                         nullptr)) != nullptr);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Snagging"));
        QVERIFY(app.navigator()->goBack());
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("yes")));  // "All unsaved data will be cleared"
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("no")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-project-stage"));
        save(window, "stage_form");
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-stages"));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Project Stage Added Successfully")));
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 6);
        // The reloaded stages reach the same model: the new one is in it.
        QCOMPARE(grid->model(), stageRows);
        {
            QStringList names;
            for (int r = 0; r < grid->shown()->rowCount(); ++r)
                names << grid->shown()
                             ->index(r, columnIndex(grid->shown()->columns(), QStringLiteral("name")))
                             .data()
                             .toString();
            QVERIFY2(names.contains(QStringLiteral("Snagging")), qPrintable(names.join(", ")));
        }
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProjectStagesViewSmallScreenView")));
        save(window, "stages");
        resize(window, {1366, 768});
        QVERIFY(app.navigator()->goBack());

        // The stage groups, their stages by name.
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectStageGroupsTile")));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("projectStageGroupsTile")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-stage-groups"));
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() == 2);
        const int stages = columnIndex(grid->shown()->columns(), QStringLiteral("stageLines"));
        QCOMPARE(grid->shown()->index(0, stages).data().toString(), QStringLiteral("Design, Build, Handover"));
        save(window, "stage_groups");
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProjectStageGroupsViewSmallScreenView")));
        save(window, "stage_groups");
    }

    // The logo of the area's bar: on a medium window it goes back to the shell with its drawer (the side
    // menu) open; on a large one it does nothing. The small bar's account menu "Settings" opens the
    // shell's settings page.
    // The area's side menu by window width: its titles, 260 wide, from 1366; its icons alone, 100
    // wide, on medium windows. It follows the window as it is resized (the window is opened at the
    // other class first), and an entry chosen by its icon alone opens its page.
    void sideMenuByWidth_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("menuWidth");
        QTest::addColumn<bool>("titles");
        QTest::newRow("large") << QSize(1024, 768) << QSize(1366, 768) << 260 << true;
        QTest::newRow("medium, widest") << QSize(1366, 768) << QSize(1365, 768) << 100 << false;
        QTest::newRow("medium") << QSize(1366, 768) << QSize(1024, 768) << 100 << false;
        QTest::newRow("medium, narrowest") << QSize(1366, 768) << QSize(768, 768) << 100 << false;
    }
    void sideMenuByWidth() {
        QFETCH(QSize, from);
        QFETCH(QSize, size);
        QFETCH(int, menuWidth);
        QFETCH(bool, titles);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        showSignedIn(app, f, from);
        if (QTest::currentTestFailed()) return;
        auto open = app.navigator()->pushNamed(QStringLiteral("/project-landing"));
        Q_UNUSED(open);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));
        choosePage(window, QStringLiteral("Projects"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectsGrid")));
        resize(window, size);
        CustomSideNavigationBar* menu = nullptr;
        QTRY_VERIFY((menu = test::shown<CustomSideNavigationBar>(window, QStringLiteral("projectSideMenu"))) !=
                        nullptr &&
                    menu->width() == menuWidth);
        QList<CustomSideMenuItem*> items;
        for (CustomSideMenuItem* item : menu->findChildren<CustomSideMenuItem*>(QStringLiteral("projectPageTab")))
            if (item->isVisible()) items << item;
        QCOMPARE(items.size(), 4);
        for (CustomSideMenuItem* item : items) {
            QCOMPARE(item->showsTitle(), titles);
            QCOMPARE(item->isSelected(), item->text() == QLatin1String("Projects"));
            QTRY_VERIFY2(item->mapTo(menu, QPoint(item->width(), 0)).x() <= menu->width(), qPrintable(item->text()));
        }
        // The page takes the rest of the row, whichever of its layouts that width gives.
        QWidget* list = test::shown<QWidget>(window, QStringLiteral("ProjectsViewView"));
        QVERIFY(list);
        QTRY_COMPARE(list->mapTo(window, QPoint(0, 0)).x(), menu->mapTo(window, QPoint(0, 0)).x() + menu->width());
        QTRY_COMPARE(list->width(), window->width() - menu->width());
        save(window, QStringLiteral("side_menu"));
        // "More" by its icon: the tiles, "More" selected in the menu made again.
        for (CustomSideMenuItem* item : items)
            if (item->text() == QLatin1String("More"))
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(menuWidth / 2 - 7, item->height() / 2));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectStagesTile")));
        QTRY_VERIFY((menu = test::shown<CustomSideNavigationBar>(window, QStringLiteral("projectSideMenu"))) !=
                    nullptr);
        bool moreSelected = false;
        for (CustomSideMenuItem* item : menu->findChildren<CustomSideMenuItem*>(QStringLiteral("projectPageTab")))
            if (item->isSelected()) moreSelected = item->text() == QLatin1String("More");
        QVERIFY(moreSelected);
    }

    // The projects page by window width: the grid with its pager from 768; below, one card a project
    // with "Status:" and "Priority:" over their chips (white on the primary colour and on green, the
    // priority 10 pixels under the status), "Dead-End: " and the end date in orange, centred; no
    // pager (the cards of the loaded page scroll) and a floating "+" at the bottom right that opens
    // the project form.
    void projectsByWidth_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << QSize(1366, 768) << false;
        QTest::newRow("medium") << QSize(1024, 768) << false;
        QTest::newRow("small") << QSize(400, 800) << true;
    }
    void projectsByWidth() {
        QFETCH(QSize, size);
        QFETCH(bool, small);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        ProjectsViewController* list = nullptr;
        showProjectsAt(app, f, size, list);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(
            test::shown<QWidget>(window, small ? QStringLiteral("projectCard") : QStringLiteral("projectsGrid")));
        QCOMPARE(test::shown<QWidget>(window, QStringLiteral("projectsPager")) != nullptr, !small);
        QWidget* add = test::shown<QWidget>(window, QStringLiteral("newProjectButton"));
        if (!small) {
            QVERIFY(test::shown<QWidget>(window, QStringLiteral("newProjectButton")));
            QVERIFY(!test::shown<QWidget>(window, QStringLiteral("projectCard")));
            save(window, QStringLiteral("by_width"));
            return;
        }
        // The card of the demo's first project.
        ProjectModel showroom;
        for (const ProjectModel& p : list->projects.value())
            if (p.name == std::optional<QString>(QStringLiteral("Showroom Renovation"))) showroom = p;
        QVERIFY(showroom.endDate.has_value());
        QWidget* card = nullptr;
        for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("projectCard")))
            for (QLabel* l : w->findChildren<QLabel*>())
                if (w->isVisible() && l->text() == QLatin1String("Showroom Renovation")) card = w;
        QVERIFY(card);
        QStringList captions;
        for (QLabel* l : card->findChildren<QLabel*>()) captions << l->text();
        QVERIFY2(captions.contains(QStringLiteral("Status:")) && captions.contains(QStringLiteral("Priority:")),
                 qPrintable(captions.join('|')));
        auto* status = card->findChild<QLabel*>(QStringLiteral("statusChip"));
        auto* priority = card->findChild<QLabel*>(QStringLiteral("priorityChip"));
        QVERIFY(status && priority);
        QCOMPARE(status->text(), QStringLiteral("Processing"));
        QCOMPARE(priority->text(), QStringLiteral("High"));
        // As drawn: the chip's ground beside its text, and its text white.
        const auto ground = [](QLabel* chip) {
            return chip->grab().toImage().pixelColor(int(4 * chip->devicePixelRatioF()),
                                                     int(chip->height() / 2 * chip->devicePixelRatioF()));
        };
        QVERIFY2(near(ground(status), ThemeHelper::primaryColor()), qPrintable(ground(status).name()));
        QVERIFY2(near(ground(priority), QColor::fromRgba(palette::kSuccess)), qPrintable(ground(priority).name()));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(priority->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The caption sits at the left of the card, its chip at the right.
        QVERIFY(status->mapTo(card, QPoint(status->width(), 0)).x() > card->width() - 40);
        QVERIFY(priority->mapTo(card, QPoint(0, 0)).y() - (status->mapTo(card, QPoint(0, status->height())).y()) >= 10);
        auto* deadEnd = card->findChild<QLabel*>(QStringLiteral("deadEnd"));
        QVERIFY(deadEnd);
        QCOMPARE(deadEnd->text(),
                 QStringLiteral("Dead-End: ") + showroom.endDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")));
        // The orange of the line, as the theme's ink rule makes it read on the card.
        QCOMPARE(deadEnd->palette().color(QPalette::WindowText),
                 readableInk(QColor::fromRgba(0xFFF6761A), kReadableText));
        QVERIFY(deadEnd->alignment() & Qt::AlignHCenter);
        QVERIFY(deadEnd->width() > card->width() - 40);
        // Every card built, the floating "+" over them at the bottom right.
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("projectCard")).size(), list->projects.size());
        QVERIFY(add);
        QWidget* page = test::shown<QWidget>(window, QStringLiteral("ProjectsViewMobileView"));
        QVERIFY(page && page->isAncestorOf(add));
        const QRect at(add->mapTo(page, QPoint(0, 0)), add->size());
        QCOMPARE(at.right(), page->width() - 21);
        QCOMPARE(at.bottom(), page->height() - 21);
        save(window, QStringLiteral("by_width"));
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-project"));
        QCOMPARE(app.navigator()->currentArguments(), QVariant());
    }

    // The projects list by window width: in the grid every date, status and priority shows whole, as
    // the grid draws it in its column's width; the names give up width first, and where the columns
    // need more than the grid has the grid scrolls sideways to its last column (912: the narrowest
    // window that still shows the grid). At 800 the list is cards, whose chips show whole.
    void shortValuesWholeByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("mustScroll");
        QTest::newRow("1366") << 1366 << false << false;
        QTest::newRow("1024") << 1024 << false << false;
        QTest::newRow("912") << 912 << false << true;
        QTest::newRow("800") << 800 << true << false;
    }
    void shortValuesWholeByWidth() {
        QFETCH(int, width);
        QFETCH(bool, cards);
        QFETCH(bool, mustScroll);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        ProjectsViewController* list = nullptr;
        showProjectsAt(app, f, {width, 768}, list);
        if (QTest::currentTestFailed()) return;
        if (cards) {
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectCard")));
            QVERIFY(!test::shown<QWidget>(window, QStringLiteral("projectsGrid")));
            for (QLabel* chip : window->findChildren<QLabel*>()) {
                if (!chip->isVisible() || (chip->objectName() != QLatin1String("statusChip") &&
                                           chip->objectName() != QLatin1String("deadEnd")))
                    continue;
                QVERIFY2(chip->width() >= chip->fontMetrics().horizontalAdvance(chip->text()),
                         qPrintable(chip->text()));
            }
            save(window, QStringLiteral("short_values"));
            return;
        }
        QWidget* listGrid = nullptr;
        QTRY_VERIFY((listGrid = test::shown<QWidget>(window, QStringLiteral("projectsGrid"))));
        auto* grid = listGrid->findChild<DataGrid*>();
        QVERIFY(grid);
        QTRY_COMPARE(grid->shown()->rowCount(), int(list->projects.size()));
        QTableView* middle = grid->view(DataGrid::middlePane);
        const QFontMetrics metrics(grid->style().cellFont, middle->viewport());
        const auto whole = [&] {
            QStringList cut;
            for (const char* key : {"startDate", "endDate", "status", "priority"}) {
                const QString k = QString::fromLatin1(key);
                const int column = columnIndex(grid->model()->columns(), k);
                for (int r = 0; r < grid->shown()->rowCount(); ++r) {
                    // The room the cell's painter elides to: the cell's own rectangle less its padding.
                    const int room =
                        middle->visualRect(grid->shown()->index(r, column)).width() - 2 * grid->style().cellPadding;
                    const QString text = grid->shownText(r, k);
                    if (metrics.elidedText(text, Qt::ElideRight, room) != text)
                        cut << QStringLiteral("%1 \"%2\" in %3").arg(k, text).arg(room);
                }
            }
            return cut;
        };
        QTRY_VERIFY2(whole().isEmpty(), qPrintable(whole().join(QStringLiteral(", "))));
        QStringList seen;
        for (int r = 0; r < grid->shown()->rowCount(); ++r) seen << grid->shownText(r, QStringLiteral("status"));
        QVERIFY2(seen.contains(QStringLiteral("Processing")) && seen.contains(QStringLiteral("Completed")),
                 qPrintable(seen.join('|')));
        // The names are wider than the short columns wherever there is room to share.
        QVERIFY(grid->columnWidth(QStringLiteral("name")) >= grid->columnWidth(QStringLiteral("startDate")));
        int columns = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!middle->isColumnHidden(c)) columns += middle->columnWidth(c);
        QScrollBar* side = grid->sideScrollBar();
        const bool overflows = columns > middle->viewport()->width();
        if (mustScroll) QVERIFY(overflows);
        QTRY_COMPARE(side->isVisible(), overflows);
        save(window, QStringLiteral("short_values"));
        if (!overflows) return;
        // Scrolled to its end, the last column stands whole in view.
        QVERIFY(side->maximum() > 0);
        side->setValue(side->maximum());
        const int last = columnIndex(grid->model()->columns(), QStringLiteral("action"));
        QTRY_COMPARE(middle->columnViewportPosition(last) + middle->columnWidth(last), middle->viewport()->width());
        save(window, QStringLiteral("short_values_scrolled"));
    }

    void barLeadsToTheShell_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("drawer");
        QTest::newRow("large") << QSize(1366, 768) << false;
        QTest::newRow("medium") << QSize(1024, 768) << true;
    }
    void barLeadsToTheShell() {
        QFETCH(QSize, size);
        QFETCH(bool, drawer);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showSignedIn(app, f, size);
        if (QTest::currentTestFailed()) return;
        const auto drawerOpen = [window] { return test::shown<QWidget>(window, QStringLiteral("drawer")) != nullptr; };
        auto open = app.navigator()->pushNamed(QStringLiteral("/project-landing"));
        Q_UNUSED(open);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));
        QWidget* logo = nullptr;
        QTRY_VERIFY((logo = test::shown<QWidget>(window, QStringLiteral("projectLogo"))) != nullptr);
        QTest::mouseClick(logo, Qt::LeftButton);
        if (drawer) {
            QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
            QTRY_VERIFY(drawerOpen());
            QVERIFY(test::shown<SideMenu>(test::shown<QWidget>(window, QStringLiteral("drawer"))));
            save(window, "logo_drawer");
        } else {
            // The search box's answer comes after the logo's tap was handled: the area is still shown.
            QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("projectSearchBox")), Qt::LeftButton);
            QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Can't be used right now")));
            QCOMPARE(app.navigator()->currentName(), QStringLiteral("/project-landing"));
            QVERIFY(!drawerOpen());
            // The small bar's account menu: "Settings" shows the shell's settings page.
            resize(window, {400, 800});
            AccountButtonBase* account = nullptr;
            QTRY_VERIFY([&] {
                account = nullptr;
                for (AccountButtonBase* b : window->findChildren<AccountButtonBase*>())
                    if (b->isVisible() &&
                        test::shown<QWidget>(window, QStringLiteral("projectTopNav"))->isAncestorOf(b))
                        account = b;
                return account != nullptr;
            }());
            QMenu* menu = account->buildMenu();
            bool triggered = false;
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Settings")) {
                    a->trigger();
                    triggered = true;
                }
            menu->deleteLater();
            QVERIFY(triggered);
            QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
            QTRY_COMPARE(Registry::instance().find<NavigationController>()->currentRoute.value(),
                         QStringLiteral("/settings"));
        }
    }

    // The page of a project's "Task" tab: twenty sample cards the width of the page, each with its
    // texts and a ring filled to 90 % in the primary colour (clockwise from the top), in both themes.
    void taskView_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void taskView() {
        QFETCH(bool, dark);
        const test::ThemePalette theme(dark);
        QWidget window;
        window.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&window);
        auto* view = new projects_kit::ProjectTaskView(&window);
        column->addWidget(view);
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(window.size(), size);
            const QList<QWidget*> cards = view->widget()->findChildren<QWidget*>(QStringLiteral("taskCard"));
            QCOMPARE(cards.size(), projects_kit::ProjectTaskView::sampleTasks);
            QCOMPARE(cards.size(), 20);
            for (QWidget* card : cards) {
                QTRY_COMPARE(card->width(), view->viewport()->width());
                QCOMPARE(card->findChild<QLabel*>(QStringLiteral("taskTitle"))->text(), QStringLiteral("Task Name"));
                QCOMPARE(card->findChild<QLabel*>(QStringLiteral("taskStatusCaption"))->text(),
                         QStringLiteral("Status:  "));
                QCOMPARE(card->findChild<QLabel*>(QStringLiteral("taskStatus"))->text(), QStringLiteral("Start"));
                const auto* ring = card->findChild<projects_kit::TaskProgressRing*>();
                QVERIFY(ring);
                QCOMPARE(ring->percent(), 90.0);
            }
            // The first card's ring as drawn: the primary colour from the top round to 324 degrees,
            // the last tenth not; the ground inside the ring white (light) or dark.
            auto* ring = cards.first()->findChild<projects_kit::TaskProgressRing*>();
            const QImage drawn = ring->grab().toImage();
            const QColor primary = ThemeHelper::primaryColor();
            for (const double degrees : {10.0, 90.0, 180.0, 270.0, 315.0})
                QVERIFY2(near(ringAt(drawn, ring, degrees), primary), qPrintable(QString::number(degrees)));
            for (const double degrees : {335.0, 350.0})
                QVERIFY2(!near(ringAt(drawn, ring, degrees), primary), qPrintable(QString::number(degrees)));
            const QColor ground = drawn.pixelColor((ring->centre() + QPointF(0, -14)).toPoint());
            QVERIFY2(dark ? ground.lightness() < 80 : ground == QColor(Qt::white), qPrintable(ground.name()));
            const QString file = screenshotDir() + QStringLiteral("/projects_task_") +
                                 (dark ? QStringLiteral("dark_") : QStringLiteral("light_")) +
                                 QString::number(window.width()) + QLatin1Char('x') + QString::number(window.height()) +
                                 QStringLiteral(".png");
            QVERIFY2(grabSettled(&window).save(file), qPrintable(file));
        }
    }

    // A user without "View All Projects" or "Project Management" gets the refusal page, without a back
    // arrow, and opening it asks the server nothing.
    void gatesRefuse() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resize(window, {1366, 768});
        signInThroughWindow(window, app.navigator(), f.state, QStringLiteral("9000000002"));  // the manager role
        if (QTest::currentTestFailed()) return;
        auto* projects = Registry::instance().findIfRegistered<ProjectsViewController>();
        auto* groups = Registry::instance().findIfRegistered<ProjectGroupsController>();
        QVERIFY(projects && groups);
        QTRY_VERIFY(!projects->loading.value() && !groups->loading.value());
        int loads = 0;
        projects->loading.subscribe(window, [&] { ++loads; });
        groups->loading.subscribe(window, [&] { ++loads; });
        for (const QString& route : {QStringLiteral("/projects-view"), QStringLiteral("/project-groups")}) {
            auto open = app.navigator()->pushNamed(route);
            Q_UNUSED(open);
            QTRY_COMPARE(app.navigator()->currentName(), route);
            PermissionCheckerView* gate = nullptr;
            QTRY_VERIFY((gate = test::shown<PermissionCheckerView>(window)) != nullptr && gate->deniedPage() &&
                        gate->deniedPage()->isVisible());
            QVERIFY(!gate->isGranted());
            for (QWidget* back : gate->findChildren<QWidget*>(QStringLiteral("backButton")))
                QVERIFY(!back->isVisible());
            save(window, route.mid(1) + QStringLiteral("_refused"));
            QVERIFY(app.navigator()->goBack());
            QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/layout"));
        }
        QCOMPARE(loads, 0);
    }
};

KEMORA_TEST_MAIN(TestProjectScreens)
}  // namespace tst_project_screens
#include "tst_project_screens.moc"
