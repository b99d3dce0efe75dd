// The pager: its page window, arrows, page-size choice ("All" over no rows asks for at least one),
// the row-count lines and the small-window layout.
#include "app/platform/rx.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/widgets/data_grid/grid_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <limits>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pagination {
using namespace kemora;

namespace {
// Records what a pager asks of its owner, in order, as pairs of zero-based page and row limit. The
// callback from fn() captures this, so the object must stay in place and outlive the pagers that
// hold it; the tests declare it ahead of them for that reason.
struct Calls {
    QList<std::pair<int, int>> list;
    PageChange fn() {
        return [this](int page, int limit) { list.append({page, limit}); };
    }
};
}  // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the rows for its
// namesake, which then runs once per row. Some tests call the pager's methods directly on an
// unshown widget, while those that depend on layout or on the event loop show a window first.
class TestPagination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageWindow_data() {
        QTest::addColumn<qint64>("totalPages");
        QTest::addColumn<qint64>("pageNo");
        QTest::addColumn<QString>("expected");
        // The qint64 parameters widen the plain int literals below. QTestData checks each streamed
        // value against its column's type, so an int streamed straight into a qint64 column would
        // stop the run.
        const auto row = [](const char* name, qint64 total, qint64 page, const char* expected) {
            QTest::newRow(name) << total << page << QString::fromUtf8(expected);
        };
        row("6 pages, first", 6, 0, "1 2 3 4 5 6");
        row("6 pages, last", 6, 5, "1 2 3 4 5 6");
        row("7 pages at 0", 7, 0, "1 2 3 5 6 7");
        row("20 pages at 0", 20, 0, "1 2 3 ••• 18 19 20");
        // pageNo counts from 0 and the texts count from 1: index 5 is page 6, which stands in the
        // middle of 5 6 7.
        row("20 pages at 5", 20, 5, "5 6 7 ••• 18 19 20");
        row("20 pages at 10", 20, 10, "10 11 12 18 19 20");
        row("20 pages at 15", 20, 15, "••• 15 16 17 18 19 20");
        // An index beyond the last page still gives a usable window: index 40 of 20 pages shows
        // the same tail as the last page would, behind the dots.
        row("20 pages, past the last", 20, 40, "••• 18 19 20");
        row("no pages", 0, 0, "");
        // The server's count as it comes: huge, at the top of int, past int, at the top of 64 bits.
        row("200 million pages at 0", 200'000'000, 0, "1 2 3 ••• 199999998 199999999 200000000");
        row("200 million pages in the middle", 200'000'000, 99'999'999,
            "99999999 100000000 100000001 199999998 199999999 200000000");
        row("largest int of pages at 0", 2147483647, 0, "1 2 3 ••• 2147483645 2147483646 2147483647");
        // Index 2147483646 is page 2147483647, and the page after it no longer fits an int, so
        // this row fails if the window is worked out in int.
        row("largest int of pages, last", 2147483647, 2147483646, "••• 2147483645 2147483646 2147483647");
        row("5 billion pages at 0", 5'000'000'000, 0, "1 2 3 ••• 4999999998 4999999999 5000000000");
        // The last index is one below the 64-bit maximum, so its page number is exactly the
        // maximum. Working out a neighbour to the right before checking it against the count would
        // overflow.
        row("largest 64-bit count, last", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() - 1,
            "••• 9223372036854775805 9223372036854775806 9223372036854775807");
        // A negative count gives the same empty text as no pages at all.
        row("negative count", -5, 0, "");
    }
    void pageWindow() {
        QFETCH(qint64, totalPages);
        QFETCH(qint64, pageNo);
        QTEST(pageWindowText(totalPages, pageNo), "expected");
    }

    void arrowsAndNumbers() {
        test::ToastRecorder toasts;
        Calls calls;
        // Index 4 of 5 pages is the last page, so there is nothing for a tap on next to move to.
        PaginationWidgetV2 last({.from = 101, .to = 120, .totalDocs = 120, .pageNo = 4, .limit = "25", .totalPages = 5},
                                calls.fn());
        last.tapNext();
        QCOMPARE(toasts.messages(), QStringList{"Maximum page limit reached"});
        QCOMPARE(toasts.toasts.first().type, AlertType::warning);
        // The toast takes the place of the request: the owner must not be asked for index 5.
        QVERIFY(calls.list.isEmpty());
        last.tapPrevious();
        last.longPressPrevious();
        last.longPressNext();
        last.tapPage(4);
        // In order: a tap on previous goes one back (4 to 3), a long press on previous goes to
        // index 0, a long press on next goes to the last index (5 - 1 = 4), and tapPage passes its
        // index on unchanged. The last two ask for the page already shown, so the pager does not
        // drop a request for the current page.
        QCOMPARE(calls.list, (QList<std::pair<int, int>>{{3, 25}, {0, 25}, {4, 25}, {4, 25}}));

        calls.list.clear();
        toasts.clear();
        PaginationWidgetV2 none({.limit = "25"}, calls.fn());
        none.tapNext();
        none.longPressNext();
        none.tapPrevious();
        // Three gestures on a pager without pages give one toast between them and no request, so
        // neither a step back from the first page nor a jump to the last may produce an index of
        // -1.
        QCOMPARE(toasts.messages(), QStringList{"Maximum page limit reached"});
        QVERIFY(calls.list.isEmpty());
    }

    void pageSizeChoice_data() {
        QTest::addColumn<int>("totalDocs");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("limit");
        QTest::newRow("a number") << 120 << "100" << 100;
        QTest::newRow("All") << 37 << "All" << 37;
        // The row count itself would be a limit of 0 here. An owner that divides by the limit, as
        // the one in ownerRebuildsThePagerOnAPageSizeChoice does, needs at least 1.
        QTest::newRow("All with no rows") << 0 << "All" << 1;
    }
    void pageSizeChoice() {
        QFETCH(int, totalDocs);
        QFETCH(QString, choice);
        Calls calls;
        PaginationWidgetV2 pager({.totalDocs = totalDocs, .pageNo = 2, .limit = "25", .totalPages = 5}, calls.fn());
        pager.choosePageSize(choice);
        QCOMPARE(calls.list.size(), 1);
        // The pager starts at index 2, yet a new page size asks for index 0, since the old index
        // would point at other rows under the new limit.
        QCOMPARE(calls.list[0].first, 0);
        QTEST(calls.list[0].second, "limit");
        // shownLimit is given only the limit's text, not the row count. The rows make it 120, 37
        // and 0, each to be shown as "All", while 50 is shown as it is.
        QCOMPARE(PaginationWidgetV2::shownLimit(QString::number(totalDocs)), QStringLiteral("All"));
        QCOMPARE(PaginationWidgetV2::shownLimit("50"), QStringLiteral("50"));
    }

    // The owner rebuilds the pager with new figures, here at once: the drop-down that made the
    // choice must outlive its own signal, and the owner hears the choice once, after it.
    void ownerRebuildsThePagerOnAPageSizeChoice() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        window.resize(1366, 300);
        PaginationFigures figures{.from = 1, .to = 25, .totalDocs = 120, .pageNo = 0, .limit = "25", .totalPages = 5};
        QPointer<PaginationWidgetV2> pager;
        QList<std::pair<int, int>> asked;
        // place and onChange refer to each other, so place is declared first and filled in below.
        // It is still empty when onChange is defined, which is fine because onChange first runs
        // after a choice is made.
        std::function<void()> place;
        PageChange onChange = [&](int page, int limit) {
            asked.append({page, limit});
            // Deleting the pager takes its drop-down along, which is what makes a callback from
            // inside the drop-down's signal detectable. The QPointer turns null here and place()
            // points it at the new pager.
            delete pager.data();
            figures.pageNo = page;
            figures.limit = QString::number(limit);
            figures.to = std::min<qint64>(limit, figures.totalDocs);
            // Division rounded up: 120 rows at 50 a page give (120 + 49) / 50 = 3 pages, the
            // figure the page line shows later.
            figures.totalPages = (figures.totalDocs + limit - 1) / limit;
            place();
        };
        place = [&] {
            pager = new PaginationWidgetV2(figures, onChange, true);
            column->addWidget(pager);
        };
        place();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<QComboBox> combo = pager->findChild<CustomDropDownList*>(QStringLiteral("pageSize"))->comboBox();
        test::chooseInPopup(combo, QStringLiteral("50"));
        // Checked before the event loop is entered again: had the pager called onChange directly
        // from the signal, combo would already be null.
        QVERIFY2(combo, "the drop-down was deleted inside its own signal");
        QTRY_COMPARE(asked, (QList<std::pair<int, int>>{{0, 50}}));
        // The old drop-down does go once the queued request has run, so the pager found below is
        // the rebuilt one.
        QTRY_VERIFY(!combo);
        QVERIFY(pager);
        QCOMPARE(pager->findChild<CustomDropDownList*>(QStringLiteral("pageSize"))->value(), QStringLiteral("50"));
        QCOMPARE(pager->findChild<QLabel*>(QStringLiteral("pageLine"))->text(), QStringLiteral("Page 1 of 3"));
        // A pager gone before its turn in the event loop asks for nothing.
        combo = pager->findChild<CustomDropDownList*>(QStringLiteral("pageSize"))->comboBox();
        test::chooseInPopup(combo, QStringLiteral("100"));
        delete pager.data();
        // Delivers whatever is still queued. Qt drops events posted to a deleted receiver, so a
        // request tied to the pager goes with it and asked keeps its single entry.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(asked.size(), 1);
    }

    // A page load changes several paging fields in a row: the slot builds its pager once for them
    // all, after the turn that changed them, with the last figures; the pager before goes.
    void slotBuildsOnceForTheFieldsOfALoad() {
        // Declared before window, so that the slot and its pager, children of the window, are
        // destroyed while these fields still exist.
        Rx<qint64> to{25}, totalDocs{120}, totalPages{5};
        int builds = 0;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        QPointer<PaginationWidgetV2> latest;
        column->addWidget(pagerSlot(
            [&] {
                // The fields are read when the builder runs, not when the slot is made, so a
                // delayed build picks up the last values set.
                ++builds;
                latest = new PaginationWidgetV2(
                    {.from = 1,
                     .to = to(),
                     .totalDocs = totalDocs(),
                     .pageNo = 0,
                     .limit = "25",
                     .totalPages = totalPages()},
                    [](int, int) {}, true);
                return latest.data();
            },
            {&to, &totalDocs, &totalPages}, &window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(builds, 1);
        const QPointer<PaginationWidgetV2> first = latest;
        to.set(50);
        totalDocs.set(300);
        totalPages.set(12);
        // Three changes and still one build: the slot only notes that it has to rebuild. Building
        // at each set() would show a pager of mixed figures, such as 300 rows over 5 pages.
        QCOMPARE(builds, 1);
        QTRY_COMPARE(builds, 2);
        // Lets further queued work run before counting again, so a second build queued by another
        // of the three fields would be caught.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(builds, 2);
        QTRY_VERIFY(!first);
        QCOMPARE(latest->findChild<QLabel*>(QStringLiteral("pageLine"))->text(), QStringLiteral("Page 1 of 12"));
        // The fields' owner gone before that turn (its page closed): nothing is built from it.
        auto owned = std::make_unique<Rx<qint64>>(1);
        column->addWidget(pagerSlot(
            [&]() -> QWidget* {
                ++builds;
                return new QWidget;
            },
            {owned.get()}, &window));
        // The first build happens inside pagerSlot itself, before any event is handled.
        QCOMPARE(builds, 3);
        owned->set(2);
        // The slot was given a raw pointer to this field, and a rebuild is pending from set(2).
        // The pending turn must notice that the field is gone instead of building from it.
        owned.reset();
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(builds, 3);
    }

    // A count the server cannot mean (negative) is refused: an empty pager that asks for nothing; the
    // largest counts show their few buttons and page on without overflowing.
    void serverFigures_data() {
        QTest::addColumn<qint64>("totalDocs");
        QTest::addColumn<qint64>("totalPages");
        QTest::addColumn<qint64>("pageNo");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("pageLine");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("nextAsks");  // -1: nothing
        const qint64 top = std::numeric_limits<qint64>::max();
        // One negative figure is enough to empty the whole pager: the from and to of 1 and 25 that
        // the test passes are shown as 0 as well.
        QTest::newRow("negative pages") << qint64(120) << qint64(-3) << qint64(0) << "Showing 0 to 0 of 0 results"
                                        << "Page 1 of 0" << QStringList{} << -1;
        QTest::newRow("negative rows") << qint64(-1) << qint64(5) << qint64(0) << "Showing 0 to 0 of 0 results"
                                       << "Page 1 of 0" << QStringList{} << -1;
        QTest::newRow("negative page") << qint64(120) << qint64(5) << qint64(-2) << "Showing 0 to 0 of 0 results"
                                       << "Page 1 of 0" << QStringList{} << -1;
        QTest::newRow("200 million pages")
            << qint64(5'000'000'000) << qint64(200'000'000) << qint64(0) << "Showing 1 to 25 of 5000000000 results"
            << "Page 1 of 200000000" << QStringList{"1", "2", "3", "•••", "199999998", "199999999", "200000000"} << 1;
        // The last index, top - 1, does not fit the int that the callback takes. Neither a tap nor
        // a long press on next may ask here, unlike the long press on the five-page pager in
        // arrowsAndNumbers. In the page line, arg() replaces both %1 markers at once.
        QTest::newRow("largest 64-bit counts, last page")
            << top << top << top - 1 << QString("Showing 1 to 25 of %1 results").arg(top)
            << QString("Page %1 of %1").arg(top)
            << QStringList{"•••", QString::number(top - 2), QString::number(top - 1), QString::number(top)} << -1;
    }
    void serverFigures() {
        QFETCH(qint64, totalDocs);
        QFETCH(qint64, totalPages);
        QFETCH(qint64, pageNo);
        QFETCH(QStringList, numbers);
        QFETCH(int, nextAsks);
        test::ToastRecorder toasts;
        Calls calls;
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        window.resize(1366, 300);
        auto* pager = new PaginationWidgetV2(
            {.from = 1, .to = 25, .totalDocs = totalDocs, .pageNo = pageNo, .limit = "25", .totalPages = totalPages},
            calls.fn());
        l->addWidget(pager);
        auto* older = new PaginationWidget(
            {.from = 1, .to = 25, .totalDocs = totalDocs, .pageNo = pageNo, .limit = "25", .totalPages = totalPages},
            calls.fn());
        l->addWidget(older);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTEST(QTextDocumentFragment::fromHtml(pager->findChild<QLabel*>("details")->text()).toPlainText(), "details");
        QTEST(pager->findChild<QLabel*>("pageLine")->text(), "pageLine");
        // A braced list in a range-for needs elements of one type, hence the casts. Both widgets
        // must show the same buttons, while the labels and the next arrow are checked on the first
        // only.
        for (PaginationWidgetV2* p :
             {static_cast<PaginationWidgetV2*>(pager), static_cast<PaginationWidgetV2*>(older)}) {
            QStringList shown;
            // The dots are a button too and stay in the list; only the two arrows are left out by
            // name.
            for (auto* b : p->findChild<QWidget*>("pageButtons")->findChildren<QAbstractButton*>())
                if (b->objectName() != "previous" && b->objectName() != "next") shown << b->text();
            QCOMPARE(shown, numbers);
        }
        pager->tapNext();
        pager->longPressNext();
        if (nextAsks < 0) {
            QCOMPARE(calls.list, (QList<std::pair<int, int>>{}));
        } else {
            // value(0) gives {0, 0} when the list is empty, so a missing request fails the
            // comparison instead of reading out of range. Only the tap's request is compared, not
            // the long press that follows it.
            QCOMPARE(calls.list.value(0), (std::pair<int, int>{nextAsks, 25}));
        }
    }

    void linesAndLayouts_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QStringList>("numbers");
        // Index 7 is page 8, so the wide layout shows 7 8 9 before the dots and the narrow one
        // keeps page 8 alone.
        QTest::newRow("large") << 1366 << false << QStringList{"7", "8", "9", "•••", "18", "19", "20"};
        QTest::newRow("small") << 600 << true << QStringList{"8"};
    }
    void linesAndLayouts() {
        QFETCH(int, windowWidth);
        QFETCH(bool, small);
        QFETCH(QStringList, numbers);
        Calls calls;
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        window.resize(windowWidth, 300);
        auto* pager = new PaginationWidgetV2(
            {.from = 26, .to = 50, .totalDocs = 120, .pageNo = 7, .limit = "25", .totalPages = 20}, calls.fn(), true);
        l->addWidget(pager);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(pager->isSmallLayout(), small);
        auto* details = pager->findChild<QLabel*>("details");
        QCOMPARE(QTextDocumentFragment::fromHtml(details->text()).toPlainText(),
                 QStringLiteral("Showing 26 to 50 of 120 results"));
        QCOMPARE(pager->findChild<QLabel*>("pageLine")->text(), QStringLiteral("Page 8 of 20"));
        QStringList shown;
        for (auto* b : pager->findChild<QWidget*>("pageButtons")->findChildren<QAbstractButton*>())
            if (b->objectName() != "previous" && b->objectName() != "next") shown << b->text();
        QCOMPARE(shown, numbers);
        // A tap on a number asks for that page.
        for (auto* b : pager->findChildren<QAbstractButton*>("page"))
            if (b->text() == "8") QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(calls.list, (QList<std::pair<int, int>>{{7, 25}}));
    }
};

KEMORA_TEST_MAIN(TestPagination)
}  // namespace tst_pagination
#include "tst_pagination.moc"
