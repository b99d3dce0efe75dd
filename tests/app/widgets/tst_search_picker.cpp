// The server search pickers against a real HTTP server: debounce, exact queries, latest answer,
// destruction while a request is out, choice by Enter and by click, multi-choice toggling.
#include "app/data/api/base_api.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/widgets/search_picker/picker_popup.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"
#include "tests/support/window_pause.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_search_picker {
using namespace kemora;
using kemora::test::ScriptedAnswer;
using kemora::test::TestServer;

namespace {

QJsonObject account(const QString& id, const QString& name, const QString& type = QStringLiteral("sundry-debtors")) {
    return QJsonObject{{"_id", id}, {"name", name}, {"type", type}, {"phone", "98765"}, {"balance", 12.5}};
}

// A page answer of accounts.
ScriptedAnswer accountsPage(const QJsonArray& docs, int delayMs = 0) {
    ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}});
    a.delayMs = delayMs;
    return a;
}

// A window with one picker and a second field to take the focus after a choice.
struct Form {
    TextController text;
    FocusNode focus;
    FocusNode nextFocus;
    QWidget window;
    QLineEdit* after = nullptr;
    QVBoxLayout* column = nullptr;

    Form() {
        window.resize(1366, 768);
        column = new QVBoxLayout(&window);
        column->setAlignment(Qt::AlignTop);
    }
    PickerBinding binding(bool withNext = true) { return {&text, &focus, withNext ? &nextFocus : nullptr}; }
    void place(PickerCore* picker) {
        picker->setFixedWidth(400);
        column->addWidget(picker);
        after = new QLineEdit(&window);
        column->addWidget(after);
        nextFocus.focusRequests.subscribe(after, [this] { after->setFocus(); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        picker->lineEdit()->setFocus();
    }
};

// The requests to this test's server that the program's HTTP client still has out: a search that
// was started and has not ended.
int requestsOut(quint16 port) {
    int out = 0;
    for (QNetworkReply* r : MyHttpOverrides::client()->findChildren<QNetworkReply*>())
        out += !r->isFinished() && r->url().port() == port ? 1 : 0;
    return out;
}

// Runs what is already due (posted events, finished replies' handlers), without waiting for time.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// An answer handed over as it is, and a picker over it whose row texts count the rows asked for:
// what the pop-up measures or draws.
QCoro::Task<std::optional<ErasedList>> readyAnswer(QList<AccountModel> records) {
    co_return ErasedList(std::make_shared<const QList<AccountModel>>(std::move(records)));
}

QList<AccountModel> namedAccounts(int count) {
    QList<AccountModel> out;
    for (int i = 0; i < count; ++i) {
        AccountModel a;
        a.id = QStringLiteral("a%1").arg(i);
        a.name = QStringLiteral("Account %1").arg(i);
        // Rows of two heights: every third has a second line.
        if (i % 3 == 0) a.phone = QStringLiteral("98765");
        out.append(a);
    }
    return out;
}

SearchPicker<AccountModel>* countingPicker(PickerBinding binding, int count, int* rowsAsked,
                                           std::function<void(const AccountModel&)> onSelected) {
    PickerKind<AccountModel> kind;
    kind.look.hintText = QStringLiteral("Select Account");
    kind.row = [rowsAsked](const AccountModel& a) {
        ++*rowsAsked;
        return PickerRow{a.name.value_or(QString()), a.phone.value_or(QString()), {}};
    };
    kind.display = [](const AccountModel& a) { return a.name.value_or(QString()); };
    const QList<AccountModel> records = namedAccounts(count);
    kind.fetch = [records](QString) { return readyAnswer(records); };
    return new SearchPicker<AccountModel>(std::move(kind), binding, std::move(onSelected));
}

// A record that notes, as its last holder lets it go, on which thread it was freed.
struct FreedOn {
    std::shared_ptr<std::atomic<QThread*>> thread;
    ~FreedOn() {
        if (thread) thread->store(QThread::currentThread());
    }
};
struct ProbeRecord {
    QString name;
    std::shared_ptr<FreedOn> probe;  // set on one record of an answer
};

// `count` records; the first carries a probe noting into `freedOn`.
QCoro::Task<std::optional<ErasedList>> probeAnswer(int count, std::shared_ptr<std::atomic<QThread*>> freedOn) {
    QList<ProbeRecord> records;
    for (int i = 0; i < count; ++i) records.append({QStringLiteral("Record %1").arg(i), nullptr});
    records[0].probe = std::make_shared<FreedOn>();
    records[0].probe->thread = std::move(freedOn);
    co_return ErasedList(std::make_shared<const QList<ProbeRecord>>(std::move(records)));
}

// The row of the pop-up's list at `row` lies wholly inside its viewport.
bool whollyShown(QAbstractItemView* list, int row) {
    const QRect r = list->visualRect(list->model()->index(row, 0));
    return r.isValid() && list->viewport()->rect().contains(r);
}

// Hands every event of the objects it filters to a function; lets each go on.
class Watcher : public QObject {
public:
    explicit Watcher(std::function<void(QObject*, QEvent*)> see) : m_see(std::move(see)) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        m_see(object, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_see;
};

// Where the window thread's loop stood at a step of the picker's work.
struct LoopMoment {
    qint64 idleNs = test::loopIdleNs();
    long polls = test::loopPolls();
    qint64 atNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
};

// Whether the loop rested between two steps: it polled for input, and it either waited idle or the
// rest ran out meanwhile (on a busy machine the rest may be over before the loop polls again, and
// then the poll does not wait).
bool restedBetween(const LoopMoment& before, const LoopMoment& after) {
    constexpr qint64 kRestNs = qint64(PickerPopup::kRestMs) * 1'000'000;
    return after.polls > before.polls && (after.idleNs > before.idleNs || after.atNs - before.atNs >= kRestNs);
}

}  // namespace

class TestSearchPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    std::unique_ptr<kemora::test::ToastRecorder> toasts;

private Q_SLOTS:
    void init() {
        server = std::make_unique<TestServer>();
        toasts = std::make_unique<kemora::test::ToastRecorder>();
        installation::reset();
        installation::setApiBaseUrl(server->baseUrl().toString());
        installation::setApiKey(QStringLiteral("k"));
        timing::setScale(0.2);  // the 300 ms debounce becomes 60 ms
    }
    void cleanup() {
        toasts.reset();
        server.reset();
        installation::reset();
        timing::setScale(1.0);
        ApiReq::resetTimeouts();
    }

    void debounceSendsOneEncodedRequest() {
        server->on(QStringLiteral("/accounts/search/v2"), accountsPage({account("a1", "Anna & Co")}));
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), [](const AccountModel&) {},
                                              {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
        form.place(picker);
        // The first key's pause is an hour, so only a pause that the second key started again can
        // send the search while the test runs; the second key's pause is the test's 60 ms, and the
        // request must wait all of it. Neither depends on how fast the machine is.
        timing::setScale(12000.0);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        QVERIFY(picker->isLoading());
        QVERIFY(test::queuedEventsHandled());  // the window's events between the two keys run
        QCOMPARE(server->requests.size(), 0);
        timing::setScale(0.2);
        const int pause = timing::scaled(300);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("&"));
        QVERIFY(picker->isLoading());
        QCOMPARE(requestsOut(server->port()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, 10000);
        // The pause started again at the second key (Qt's timers end at most 5 % early).
        QVERIFY2(clock.elapsed() >= pause * 95 / 100, "the request waited for the pause after the last key");
        const auto& r = server->requests.first();
        QCOMPARE(r.path, QStringLiteral("/accounts/search/v2"));
        QCOMPARE(r.rawQuery, QByteArray("location=&search=a%26&type=sundry-debtors%2Csundry-creditors"));
        QTRY_VERIFY(picker->isPopupOpen());
        QVERIFY(!picker->isLoading());
        QCOMPARE(picker->options().size(), 1);
        QCOMPARE(picker->rowAt(0).title, QStringLiteral("Anna & Co"));
        QCOMPARE(picker->rowAt(0).subtitle, QStringLiteral("98765"));
        QCOMPARE(picker->rowAt(0).trailing, QStringLiteral("12.50"));
        // Nothing more will be asked: no pause is running (the picker is not loading) and the
        // answered request has ended.
        QTRY_COMPARE(requestsOut(server->port()), 0);
        QVERIFY(!picker->isLoading());
        QCOMPARE(server->requests.size(), 1);
    }

    void emptyTextSendsNothing() {
        server->on(QStringLiteral("/accounts/search/v2"), accountsPage({account("a1", "Anna")}));
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), [](const AccountModel&) {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("x"));
        QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
        QVERIFY(picker->isLoading());
        // The pause ends (loading stops there); a search would have been started by then.
        QTRY_VERIFY(!picker->isLoading());
        QCOMPARE(requestsOut(server->port()), 0);
        settle();
        QCOMPARE(server->requests.size(), 0);
        QVERIFY(!picker->isPopupOpen());
    }

    void blanksAreSearchedAsTyped_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("customer trims, empty types") << 0 << QByteArray("location=&search=&type=");
        QTest::newRow("device keeps blanks") << 1 << QByteArray("search=%20%20%20");
    }
    void blanksAreSearchedAsTyped() {
        QFETCH(int, kind);
        QFETCH(QByteArray, query);
        server->on(QStringLiteral("/accounts/search/v2"), accountsPage({}));
        server->on(QStringLiteral("/repair/device/search"), ScriptedAnswer::json(QJsonObject{{"data", QJsonArray()}}));
        Form form;
        PickerCore* picker = kind == 0 ? static_cast<PickerCore*>(CustomerDropDownSearch(form.binding(), {}))
                                       : DeviceDropDownSearch(form.binding(), {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("   "));
        QTRY_COMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.first().rawQuery, query);
    }

    // The model search asks with the screen's device filter as it stands at each search.
    void modelSearchReadsTheDeviceAtEachSearch() {
        server->on(QStringLiteral("/repair/model/search"), ScriptedAnswer::json(QJsonObject{{"data", QJsonArray()}}));
        QString device;
        Form form;
        auto* picker = DeviceModelDropDownSearch(form.binding(), {}, true, std::function<QueryParams()>([&device] {
                                                     QueryParams q;
                                                     q.add(QStringLiteral("device"), device);
                                                     return q;
                                                 }));
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        QTRY_COMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.at(0).query.queryItemValue(QStringLiteral("device")), QString());
        QVERIFY(server->requests.at(0).query.hasQueryItem(QStringLiteral("device")));
        device = QStringLiteral("rd-1");
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("b"));
        QTRY_COMPARE(server->requests.size(), 2);
        QCOMPARE(server->requests.at(1).query.queryItemValue(QStringLiteral("device")), QStringLiteral("rd-1"));
    }

    void latestAnswerWins() {
        // The first search answers late, the second at once: the late answer must not replace it.
        QSignalSpy ended(MyHttpOverrides::client(), &QNetworkAccessManager::finished);
        server->on(QStringLiteral("/accounts/search/v2"), [](const kemora::test::RecordedRequest& r) {
            const QString s = r.query.queryItemValue(QStringLiteral("search"));
            return s == QLatin1String("a") ? accountsPage({account("old", "Old answer")}, 400)
                                           : accountsPage({account("new", "New answer")});
        });
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        QTRY_COMPARE(server->requests.size(), 1);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("b"));
        QTRY_COMPARE(server->requests.size(), 2);
        QTRY_COMPARE(picker->options().size(), 1);
        QCOMPARE(picker->options().first().id, QStringLiteral("new"));
        // Both answers have come, and what they started has run.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 10000);
        settle();
        QCOMPARE(picker->options().size(), 1);
        QCOMPARE(picker->options().first().id, QStringLiteral("new"));
        QCOMPARE(picker->requestNumber(), quint64(2));
    }

    void destroyedWhileRequestIsOut() {
        // A request left running would time out after the field is gone and toast twice.
        ApiReq::setTransferTimeoutMs(200);
        server->on(QStringLiteral("/repair/device/search"), ScriptedAnswer::silence());
        QSignalSpy ended(MyHttpOverrides::client(), &QNetworkAccessManager::finished);
        auto form = std::make_unique<Form>();
        auto* picker = DeviceDropDownSearch(form->binding(), [](const RepairDeviceModel&) { QFAIL("no choice"); });
        form->place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ph"));
        QTRY_COMPARE(server->requests.size(), 1);
        form.reset();  // the field goes while its request is out
        // The request ends (at once when the field aborts it; a request left running would end at the
        // transfer timeout), and whatever its end starts has run.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        settle();
        // The aborted request says nothing: neither the client's nor the service's toast.
        QVERIFY2(toasts->messages().isEmpty(), qPrintable(toasts->messages().join(", ")));
    }

    void programTextStartsNoSearch() {
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), {});
        form.place(picker);
        form.text.setText(QStringLiteral("Filled for editing"));
        QCOMPARE(picker->text(), QStringLiteral("Filled for editing"));
        settle();
        // No pause started (a search follows only the end of one) and nothing was asked.
        QVERIFY(!picker->isLoading());
        QCOMPARE(requestsOut(server->port()), 0);
        QCOMPARE(server->requests.size(), 0);
    }

    void enterAndClickChooseAlike_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("enter") << false;
        QTest::newRow("click") << true;
    }
    void enterAndClickChooseAlike() {
        QFETCH(bool, byClick);
        server->on(QStringLiteral("/accounts/search/v2"),
                   accountsPage({account("a1", "Anna"), account("a2", "Bank One", "Bank Accounts")}));
        Form form;
        QStringList chosen;
        QStringList textsSeen;
        form.text.text.subscribe(&form.window, [&] { textsSeen << form.text.text.value(); });
        auto* picker = CustomerDropDownSearch(form.binding(), [&](const AccountModel& a) { chosen << *a.id; });
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("n"));
        QTRY_VERIFY(picker->isPopupOpen());
        QCOMPARE(picker->rowAt(1).subtitle, QStringLiteral("Bank Accounts"));
        // Showing the answer did not write the text back and forth.
        QCOMPARE(textsSeen, QStringList({QStringLiteral("n")}));
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QCOMPARE(picker->highlighted(), 1);
        if (byClick) {
            QAbstractItemView* list = picker->popup()->list();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(1, 0)).center());
        } else {
            QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        }
        QCOMPARE(chosen, QStringList({QStringLiteral("a2")}));
        QCOMPARE(picker->text(), QStringLiteral("Bank One"));
        QVERIFY(!picker->isPopupOpen());
        QTRY_VERIFY(form.after->hasFocus());
        // The choice wrote the text without starting a search: no pause, nothing out.
        settle();
        QVERIFY(!picker->isLoading());
        QTRY_COMPARE(requestsOut(server->port()), 0);
        QCOMPARE(server->requests.size(), 1);
    }

    // A mouse choice empties the options: the pop-up's list must drop its rows with them, or its next
    // layout (the auto-scroll after the press) asks the picker for a row it no longer has.
    void mouseChoiceLeavesNoRowBehind() {
        server->on(QStringLiteral("/accounts/search/v2"),
                   accountsPage({account("c1", "Cochin Textiles", "sundry-creditors"), account("c2", "Coch Mills")}));
        Form form;
        QStringList chosen;
        auto* picker = CustomerDropDownSearch(form.binding(), [&](const AccountModel& a) { chosen << *a.id; });
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("Coch"));
        QTRY_VERIFY(picker->isPopupOpen());
        QAbstractItemView* list = picker->popup()->list();
        QCOMPARE(list->model()->rowCount(), 2);
        const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(chosen, QStringList({QStringLiteral("c1")}));
        QCOMPARE(picker->text(), QStringLiteral("Cochin Textiles"));
        QCOMPARE(picker->optionCount(), 0);
        QCOMPARE(list->model()->rowCount(), 0);
        // What the view does later (layout, paint) reads only rows the picker has.
        list->doItemsLayout();
        list->viewport()->repaint();
        settle();
        QVERIFY(!picker->isPopupOpen());
    }

    // Typing on while an answer is late: the options kept on screen (products keep the last ones)
    // are chosen by the mouse; the late answer then arrives for a search no longer wanted.
    void typingThroughALateAnswer() {
        QSignalSpy ended(MyHttpOverrides::client(), &QNetworkAccessManager::finished);
        server->on(QStringLiteral("/product/search"), [](const kemora::test::RecordedRequest& r) {
            const QString s = r.query.queryItemValue(QStringLiteral("search"));
            const auto product = [](const char* id, const char* name) {
                return QJsonObject{{"_id", id},         {"name", name},        {"isStockManaged", false},
                                   {"isEnabled", true}, {"isVariable", false}, {"isPriceFixed", false}};
            };
            const QJsonArray three{product("p1", "Cotton"), product("p2", "Cord"), product("p3", "Cover")};
            ScriptedAnswer a = ScriptedAnswer::json(
                QJsonObject{{"success", true},
                            {"data", s == QLatin1String("co") ? three : QJsonArray{product("p9", "Cotton roll")}}});
            if (s != QLatin1String("co")) a.delayMs = 400;
            return a;
        });
        Form form;
        QStringList chosen;
        auto* picker = ProductDropDownSearch(form.binding(), [&](const ProductModel& p) { chosen << *p.id; });
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("co"));
        QTRY_COMPARE(picker->optionCount(), 3);
        QTRY_VERIFY(picker->isPopupOpen());
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("t"));
        QTRY_COMPARE(server->requests.size(), 2);
        // The late search is out; its earlier options are still offered.
        QVERIFY(picker->isPopupOpen());
        QAbstractItemView* list = picker->popup()->list();
        QCOMPARE(list->model()->rowCount(), picker->optionCount());
        const QPoint at = list->visualRect(list->model()->index(2, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(chosen, QStringList({QStringLiteral("p3")}));
        QCOMPARE(list->model()->rowCount(), 0);
        // The late answer comes and is left unread: nothing reappears, the rows stay the options.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 10000);
        settle();
        list->doItemsLayout();
        list->viewport()->repaint();
        QCOMPARE(picker->optionCount(), 0);
        QCOMPARE(list->model()->rowCount(), 0);
        QVERIFY(!picker->isPopupOpen());
        QCOMPARE(picker->text(), QStringLiteral("Cover"));
    }

    void failedSearchKeepsEarlierOptions() {
        int calls = 0;
        server->on(QStringLiteral("/project"), [&](const kemora::test::RecordedRequest&) {
            return ++calls == 1 ? accountsPage({QJsonObject{{"_id", "p1"}, {"name", "Bridge"}}})
                                : ScriptedAnswer::json(QJsonObject{{"response", "down"}}, 500);
        });
        Form form;
        auto* picker = ProjectDropDownSearch(form.binding(), {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("b"));
        QTRY_COMPARE(picker->options().size(), 1);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("r"));
        QTRY_COMPARE(server->requests.size(), 2);
        QTRY_VERIFY(!picker->isLoading());
        QCOMPARE(picker->options().size(), 1);
        QTRY_VERIFY(picker->isPopupOpen());
        QVERIFY(toasts->messages().contains(QStringLiteral("Projects Fetching Failed")));
    }

    void multiChoiceToggles() {
        server->on(QStringLiteral("/accounts/search/v2"), accountsPage({account("a1", "Anna"), account("a2", "Ben")}));
        Form form;
        RxList<AccountModel> selected;
        QList<int> changes;
        auto* picker = CustomerMultiSelectDropdownSearch(
            form.binding(false), &selected, [&](const QList<AccountModel>& l) { changes << int(l.size()); });
        form.place(picker);
        for (int round = 0; round < 2; ++round) {
            QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
            QTRY_VERIFY(picker->isPopupOpen());
            QCOMPARE(picker->chosenAt(0), round == 1);
            QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
            QCOMPARE(picker->text(), QString());
            QVERIFY(!picker->isPopupOpen());
            QVERIFY(picker->lineEdit()->hasFocus());
        }
        // Added, then the same id found anew removed it: the whole list each time, once per choice.
        QCOMPARE(changes, QList<int>({1, 0}));
        QVERIFY(selected.isEmpty());
        QCOMPARE(server->requests.size(), 2);
    }

    // A large answer costs what the pop-up shows: from the answer to the painted panel, only the rows
    // on screen are measured and drawn, not the thousands behind them.
    // A server picker's panel first shows when an answer comes, and showing it then must be a short
    // turn: once the field has the focus, the panel is made ready under the window (with its shadow)
    // while nothing is asked; a picker never focused makes nothing. The panel then shows as before.
    void panelReadyBeforeTheFirstAnswer() {
        server->on(QStringLiteral("/accounts/search/v2"),
                   accountsPage({account("a1", "Anna"), account("a2", "Anand")}));
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), [](const AccountModel&) {});
        form.place(picker);
        // Shown beside it, never focused.
        auto* other = CustomerDropDownSearch({}, [](const AccountModel&) {});
        form.column->addWidget(other);
        QTRY_VERIFY(other->isVisible());
        const auto shadows = [&] {
            return form.window.findChildren<QWidget*>(QStringLiteral("pickerShadow"), Qt::FindDirectChildrenOnly);
        };
        QTRY_VERIFY(picker->popup()->parentWidget() == &form.window && shadows().size() == 1);
        QVERIFY(test::queuedEventsHandled());
        QVERIFY(other->popup()->parentWidget() != &form.window);
        QCOMPARE(shadows().size(), 1);
        QVERIFY(!picker->isPopupOpen());
        QVERIFY(!shadows().constFirst()->isVisible());
        QCOMPARE(server->requests.size(), 0);

        QTest::keyClicks(picker->lineEdit(), QStringLiteral("an"));
        QTRY_VERIFY(picker->isPopupOpen());
        QTRY_COMPARE(picker->optionCount(), 2);
        QCOMPARE(server->requests.size(), 1);
        PickerPopup* popup = picker->popup();
        QCOMPARE(popup->geometry().topLeft(),
                 picker->box()->mapTo(&form.window, QPoint(0, picker->box()->height() + 2)));
        QCOMPARE(shadows().size(), 1);
        QWidget* shadow = shadows().constFirst();
        // Shown a turn after the panel's first paint.
        QTRY_VERIFY(shadow->isVisible());
        QVERIFY(shadow->geometry().contains(popup->geometry()));
    }

    void largeAnswerReadsOnlyShownRows() {
        Form form;
        int rowsAsked = 0;
        auto* picker = countingPicker(form.binding(), 10000, &rowsAsked, [](const AccountModel&) {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QAbstractItemView* list = picker->popup()->list();
        QCOMPARE(list->model()->rowCount(), 10000);
        list->viewport()->repaint();
        settle();
        QVERIFY(whollyShown(list, 0));
        // The panel is at most 400 px of rows of 42 px and more: a few dozen asks cover every
        // measure and draw of them; a list laying out every row asks 10,000 times.
        QVERIFY2(rowsAsked < 200, qPrintable(QString::number(rowsAsked)));
    }

    // A row's rounded box is copied from a small picture made once for its colours: around the
    // texts it must show the pixels of the box drawn whole by the painter at the row's place (its
    // corners, its edges stretched along the row, the start of its middle), for the highlighted row
    // and a plain one.
    void rowBoxIsTheBoxDrawnWhole() {
        Form form;
        int rowsAsked = 0;
        auto* picker = countingPicker(form.binding(), 20, &rowsAsked, [](const AccountModel&) {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QAbstractItemView* list = picker->popup()->list();
        const QImage shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int index : {0, 1}) {
            const QRect row = list->visualRect(list->model()->index(index, 0));
            QVERIFY(row.height() > 30 && row.width() > 100);
            const QRect box = row.adjusted(0, 0, 0, -2);  // the gap under each row
            QImage reference(shown.size(), shown.format());
            reference.fill(shown.pixel(box.topLeft()));  // the panel's ground, outside the rounding
            {
                QPainter p(&reference);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(getBorderColor(true, false), 0.5));
                p.setBrush(index == 0 ? ThemeHelper::primaryColor() : QColor(Qt::white));
                p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            }
            int compared = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const bool aroundTexts =
                        y < box.top() + 4 || y > box.bottom() - 4 || x < box.left() + 10 || x > box.right() - 10;
                    if (!aroundTexts) continue;
                    const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
                    const int off = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                              qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
                    QVERIFY2(off <= 2, qPrintable(QStringLiteral("row %1 at %2,%3: %4 against %5")
                                                      .arg(index)
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(QColor::fromRgba(a).name(QColor::HexArgb),
                                                           QColor::fromRgba(b).name(QColor::HexArgb))));
                    ++compared;
                }
            }
            QVERIFY(compared > 1000);
        }
    }

    // The keys and the mouse across a list longer than the panel: the highlight stays in view, the
    // row clicked is the row chosen, and the scroll bar's end shows the last row whole.
    void longListScrollsWithTheHighlight_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("byClick");
        QTest::newRow("enter past the panel") << 30 << false;
        QTest::newRow("click past the panel") << 30 << true;
        QTest::newRow("enter on the last row") << 80 << false;
        QTest::newRow("click on the last row") << 80 << true;
    }
    void longListScrollsWithTheHighlight() {
        QFETCH(int, downs);
        QFETCH(bool, byClick);
        Form form;
        int rowsAsked = 0;
        QStringList chosen;
        auto* picker = countingPicker(form.binding(), 60, &rowsAsked, [&](const AccountModel& a) { chosen << *a.id; });
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QAbstractItemView* list = picker->popup()->list();
        QVERIFY(!whollyShown(list, 59));
        for (int i = 0; i < downs; ++i) QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        const int expected = qMin(downs, 59);
        QCOMPARE(picker->highlighted(), expected);
        QVERIFY(whollyShown(list, expected));
        if (byClick) {
            const QPoint at = list->visualRect(list->model()->index(expected, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        }
        QCOMPARE(chosen, QStringList({QStringLiteral("a%1").arg(expected)}));
        QCOMPARE(picker->text(), QStringLiteral("Account %1").arg(expected));
        QVERIFY(!picker->isPopupOpen());

        // Again, scrolled by the scroll bar to its end: the last row whole, the first gone.
        picker->lineEdit()->setFocus();
        picker->lineEdit()->clear();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QVERIFY(whollyShown(list, 59));
        QVERIFY(!list->viewport()->rect().intersects(list->visualRect(list->model()->index(0, 0))));
        // The rows at the end are the panel's height: one more would not fit.
        int rowsShown = 0;
        for (int row = 0; row < 60; ++row) rowsShown += whollyShown(list, row) ? 1 : 0;
        QCOMPARE(bar->maximum(), 60 - rowsShown);
        if (downs == 30 && !byClick) {
            QVERIFY(QDir().mkpath(test::screenshotDir()));
            QVERIFY(
                form.window.grab().save(test::screenshotDir() + QStringLiteral("/picker_long_list_end_1366x768.png")));
        }
    }

    // The panel's first paint is its final look, and the only one: the scroll bar is there (or not)
    // as the answer needs and the rows have the width they keep. A bar shown once the panel is up
    // has itself painted again a turn later, over a panel just painted.
    void panelPaintedOnceWithItsScrollBar_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bar");
        QTest::newRow("longer than the panel") << 60 << true;
        QTest::newRow("fits the panel") << 3 << false;
    }
    void panelPaintedOnceWithItsScrollBar() {
        QFETCH(int, count);
        QFETCH(bool, bar);
        Form form;
        int rowsAsked = 0;
        auto* picker = countingPicker(form.binding(), count, &rowsAsked, [](const AccountModel&) {});
        form.place(picker);
        QAbstractItemView* list = picker->popup()->list();
        int rowPaints = 0, barPaints = 0;
        std::optional<bool> barAtFirstPaint;
        QRect viewportAtFirstPaint;
        Watcher watcher([&](QObject* object, QEvent* event) {
            if (event->type() != QEvent::Paint) return;
            if (object == list->verticalScrollBar()) ++barPaints;
            if (object != list->viewport() || ++rowPaints > 1) return;
            barAtFirstPaint = list->verticalScrollBar()->isVisible();
            viewportAtFirstPaint = list->viewport()->geometry();
        });
        qApp->installEventFilter(&watcher);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QTRY_VERIFY(rowPaints > 0);
        QVERIFY(test::queuedEventsHandled());
        qApp->removeEventFilter(&watcher);
        QCOMPARE(list->verticalScrollBar()->isVisible(), bar);
        QVERIFY(barAtFirstPaint.has_value());
        QCOMPARE(*barAtFirstPaint, bar);
        QCOMPARE(viewportAtFirstPaint, list->viewport()->geometry());
        QCOMPARE(rowPaints, 1);
        QCOMPARE(barPaints, bar ? 1 : 0);
    }

    // An answer's panel is made ready over a few turns before it shows (its rows and scroll bar drawn
    // ahead), and its first paint draws from that: the window's pixels after that paint must be
    // those of the panel painted again as a later paint draws it, from nothing made ahead, pixel for
    // pixel (the panel, its rows, its scroll bar and its shadow), for a list longer than the panel
    // and a short one, in the light and the dark theme, and with the theme turned dark while the
    // panel is made ready (after its first row was drawn ahead in the light one).
    void firstPaintIsThePlainPaint_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("turnsDark");
        QTest::newRow("long, light") << 60 << false << false;
        QTest::newRow("short, light") << 3 << false << false;
        QTest::newRow("long, dark") << 60 << true << false;
        QTest::newRow("short, dark") << 3 << true << false;
        QTest::newRow("long, turning dark") << 60 << false << true;
        QTest::newRow("short, turning dark") << 3 << false << true;
    }
    void firstPaintIsThePlainPaint() {
        QFETCH(int, count);
        QFETCH(bool, dark);
        QFETCH(bool, turnsDark);
        const QPalette light = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QPalette night = light;
        night.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        if (dark) {
            QApplication::setPalette(night);
            QVERIFY(!getThemeStatus());
        }
        Form form;
        int rowsAsked = 0;
        auto* picker = countingPicker(form.binding(), count, &rowsAsked, [](const AccountModel&) {});
        form.place(picker);
        QAbstractItemView* list = picker->popup()->list();
        int rowPaints = 0;
        Watcher watcher([&](QObject* object, QEvent* event) {
            if (event->type() == QEvent::Paint && object == list->viewport()) ++rowPaints;
        });
        qApp->installEventFilter(&watcher);
        // The showing's pieces come one a rest of its timer (a timeout after a wait; the zero ones
        // between only let what a piece left be done): the first places the panel, the second shapes
        // its rows, the third draws its first row; the theme turns before the fourth.
        const QList<QTimer*> pacers = picker->popup()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(pacers.size(), 1);
        int pieces = 0;
        bool turned = false;
        Watcher turner([&](QObject*, QEvent* event) {
            if (!turnsDark || event->type() != QEvent::Timer || pacers.constFirst()->interval() == 0 || ++pieces != 4)
                return;
            QApplication::setPalette(night);
            turned = !getThemeStatus();
        });
        pacers.constFirst()->installEventFilter(&turner);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        QTRY_VERIFY(picker->isPopupOpen());
        QTRY_VERIFY(rowPaints > 0);
        pacers.constFirst()->removeEventFilter(&turner);
        QCOMPARE(turned, turnsDark);
        QCOMPARE(list->verticalScrollBar()->isVisible(), count > 10);
        const auto* shadow = form.window.findChild<QWidget*>(QStringLiteral("pickerShadow"));
        QVERIFY(shadow);
        // The shadow comes a rest after the panel's first paint; the picture is taken once it is there.
        QTRY_VERIFY(shadow->isVisible());
        QVERIFY(test::queuedEventsHandled());
        const QRect area = shadow->geometry().united(picker->popup()->geometry()) & form.window.rect();
        // What the window holds: its backing store as painted, not a fresh rendering of it.
        const auto painted = [&] {
            return form.window.screen()
                ->grabWindow(form.window.winId())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32)
                .copy(area);
        };
        const QImage first = painted();
        QCOMPARE(rowPaints, 1);
        // Painted again, the panel and what lies under it, as a later paint draws it.
        for (QWidget* w : {static_cast<QWidget*>(picker->popup()), const_cast<QWidget*>(shadow), list->viewport(),
                           static_cast<QWidget*>(list->verticalScrollBar())})
            w->update();
        QTRY_COMPARE(rowPaints, 2);
        QVERIFY(test::queuedEventsHandled());
        const QImage again = painted();
        qApp->removeEventFilter(&watcher);
        QVERIFY(QDir().mkpath(test::screenshotDir()));
        const QString stem =
            test::screenshotDir() + QStringLiteral("/picker_first_paint_%1_%2")
                                        .arg(count > 10 ? QStringLiteral("long") : QStringLiteral("short"),
                                             dark        ? QStringLiteral("dark")
                                             : turnsDark ? QStringLiteral("turning_dark")
                                                         : QStringLiteral("light"));
        QVERIFY(first.save(stem + QStringLiteral(".png")));
        QCOMPARE(first.size(), again.size());
        int differing = 0;
        QPoint at;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) != again.pixel(x, y) && differing++ == 0) at = QPoint(x, y);
        if (differing) QVERIFY(again.save(stem + QStringLiteral("_again.png")));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3: %4 against %5")
                                                .arg(differing)
                                                .arg(at.x())
                                                .arg(at.y())
                                                .arg(QColor::fromRgba(first.pixel(at)).name(QColor::HexArgb),
                                                     QColor::fromRgba(again.pixel(at)).name(QColor::HexArgb))));
    }

    // An answer's staged showing leaves the loop idle between its pieces (blocked in its poll, ready
    // for whatever comes): run back to back, a few milliseconds of work would hold the window as one
    // long turn however short each piece.
    void showingRestsBetweenItsPieces() {
        Form form;
        int rowsAsked = 0;
        auto* picker = countingPicker(form.binding(), 60, &rowsAsked, [](const AccountModel&) {});
        form.place(picker);
        auto* timer = picker->popup()->findChild<QTimer*>(QStringLiteral("panelShowing"));
        QVERIFY(timer);
        test::PauseWatch watch;  // times the loop's poll
        watch.start();
        QVERIFY(watch.seesIdle());
        // A piece runs at a timeout after the pacer's rest; its zero timeouts only let what a piece
        // posted be done first.
        QList<LoopMoment> atPiece;
        Watcher watcher([&](QObject*, QEvent* event) {
            if (event->type() == QEvent::Timer && timer->interval() > 0) atPiece << LoopMoment{};
        });
        timer->installEventFilter(&watcher);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("ac"));
        // Turned as the program's loop turns (QTRY_* would never let it wait for events).
        QVERIFY(test::turnUntil([&] { return picker->isPopupOpen(); }));
        timer->removeEventFilter(&watcher);
        watch.stop();
        // Placed and shaped, the first row, the others with the scroll bar, then shown.
        QVERIFY2(atPiece.size() >= 4, qPrintable(QString::number(atPiece.size())));
        for (qsizetype i = 1; i < atPiece.size(); ++i)
            QVERIFY2(restedBetween(atPiece[i - 1], atPiece[i]),
                     qPrintable(QStringLiteral("no rest before piece %1").arg(i + 1)));
    }

    // The panel's preparation on focus rests too, before each of its pieces: run at once they
    // followed whatever the focus came with (the first keys, the field's repaint) in one stretch.
    void preparationRestsBeforeItsPieces() {
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), [](const AccountModel&) {});
        test::PauseWatch watch;  // times the loop's poll
        watch.start();
        QVERIFY(watch.seesIdle());
        form.place(picker);  // focused at its end: the preparation starts
        auto* timer = picker->findChild<QTimer*>(QStringLiteral("panelPreparing"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        const LoopMoment atFocus;
        QList<LoopMoment> atPiece;
        Watcher watcher([&](QObject*, QEvent* event) {
            if (event->type() == QEvent::Timer && timer->interval() > 0) atPiece << LoopMoment{};
        });
        timer->installEventFilter(&watcher);
        QVERIFY(test::turnUntil([&] { return !timer->isActive(); }));
        timer->removeEventFilter(&watcher);
        watch.stop();
        // Under the window and styled, then the shadow's strips along its width, then down its sides.
        QCOMPARE(atPiece.size(), 3);
        QVERIFY2(restedBetween(atFocus, atPiece[0]), "no rest before the first piece");
        for (int i = 1; i < atPiece.size(); ++i)
            QVERIFY2(restedBetween(atPiece[i - 1], atPiece[i]),
                     qPrintable(QStringLiteral("no rest before piece %1").arg(i + 1)));
        QCOMPARE(picker->popup()->parentWidget(), &form.window);
    }

    // Rows are measured once an answer: a new answer's rows have their own heights.
    void newAnswerRowsHaveTheirHeights() {
        Form form;
        PickerKind<AccountModel> kind;
        kind.row = [](const AccountModel& a) {
            return PickerRow{a.name.value_or(QString()), a.phone.value_or(QString()), {}};
        };
        kind.display = [](const AccountModel& a) { return a.name.value_or(QString()); };
        // "a" answers rows of two lines, "ab" rows of one.
        kind.fetch = [](QString text) {
            QList<AccountModel> records = namedAccounts(30);
            for (AccountModel& r : records)
                r.phone = text == QStringLiteral("a") ? std::optional<QString>(QStringLiteral("98765")) : std::nullopt;
            return readyAnswer(std::move(records));
        };
        auto* picker = new SearchPicker<AccountModel>(std::move(kind), form.binding(), [](const AccountModel&) {});
        form.place(picker);
        QAbstractItemView* list = picker->popup()->list();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        QTRY_VERIFY(picker->isPopupOpen());
        const int twoLines = list->visualRect(list->model()->index(0, 0)).height();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("b"));
        QTRY_VERIFY(picker->isPopupOpen() && picker->rowAt(0).subtitle.isEmpty());
        const int oneLine = list->visualRect(list->model()->index(0, 0)).height();
        QCOMPARE(twoLines, 54);
        QCOMPARE(oneLine, 42);
        QCOMPARE(list->visualRect(list->model()->index(1, 0)).top(), oneLine);
    }

    // A new answer in place of a large one: the records left behind are freed off the window's thread
    // (thousands of records take milliseconds to free), a small answer's where it is.
    void replacedAnswerFreedOffWindow_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("offWindow");
        QTest::newRow("5,000 records") << 5000 << true;
        QTest::newRow("10 records") << 10 << false;
    }
    void replacedAnswerFreedOffWindow() {
        QFETCH(int, count);
        QFETCH(bool, offWindow);
        Form form;
        QList<std::shared_ptr<std::atomic<QThread*>>> freedOn;
        PickerKind<ProbeRecord> kind;
        kind.row = [](const ProbeRecord& r) { return PickerRow{r.name, {}, {}}; };
        kind.display = [](const ProbeRecord& r) { return r.name; };
        kind.fetch = [&freedOn, count](QString) {
            freedOn.append(std::make_shared<std::atomic<QThread*>>(nullptr));
            return probeAnswer(count, freedOn.last());
        };
        auto* picker = new SearchPicker<ProbeRecord>(std::move(kind), form.binding(), [](const ProbeRecord&) {});
        form.place(picker);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("r"));
        QTRY_COMPARE(picker->optionCount(), count);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("e"));
        QTRY_COMPARE(freedOn.size(), 2);
        QTRY_VERIFY(freedOn.at(0)->load() != nullptr);
        QCOMPARE(freedOn.at(0)->load() != QThread::currentThread(), offWindow);
        QTRY_COMPARE(picker->optionCount(), count);
        QCOMPARE(picker->rowAt(0).title, QStringLiteral("Record 0"));
        QVERIFY(freedOn.at(1)->load() == nullptr);
    }

    // Typing into a server picker whose answer holds 10,000 suggestions: the window keeps turning from
    // the answer's arrival to the popup's paint, its longest pause at most a fiftieth of that span
    // (the bound is checked in the optimised bench build). The server answers from a thread of its own.
    void tenThousandSuggestions() {
        QJsonArray docs;
        for (int i = 0; i < 10000; ++i)
            docs.append(account(QStringLiteral("a%1").arg(i), QStringLiteral("Anand Traders %1").arg(i)));
        const QByteArray body = QJsonDocument(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}})
                                    .toJson(QJsonDocument::Compact);
        test::BodyServer bodyServer(body);
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(bodyServer.port()));
        // The program has read answers before a picker is typed into (it signed in): the process's
        // first request, which starts the network stack, and its first large answer read off the
        // window thread, which starts that thread, are not the picker's.
        {
            const ApiAnswer warm = test::await(ApiReq::getRecords(ApiPath("accounts")));
            QVERIFY(warm.has_value());
        }
        // The pause is a fraction of a millisecond, near what the machine's load alone adds to a turn:
        // the row is the median of several rounds, each a fresh picker typed into, its spread beside it
        // (five left it to one round the host's steal fell into).
        QList<double> shares;
        for (int round = 0; round < test::benchRounds(9); ++round) {
            const double share = typedIntoTenThousand(bodyServer, 1 + round);
            if (QTest::currentTestFailed()) return;
            shares << share;
        }
        std::sort(shares.begin(), shares.end());
        const double median = shares.at(shares.size() / 2);
        qInfo("10,000 suggestions, %d rounds: median %.4f, %.4f to %.4f of the span", int(shares.size()), median,
              shares.constFirst(), shares.constLast());
        KEMORA_BENCH_ROW(
            "typing into a server picker over 10,000 suggestions: longest window pause, of the answer to its paint",
            median, 0.02, "of the span");
        test::printBenchFigure(
            "typing into a server picker over 10,000 suggestions: spread of the rounds (largest less smallest)",
            shares.constLast() - shares.constFirst(), "of the span");
    }

private:
    // One picker typed into ("an") over the server's 10,000 suggestions: the longest window pause
    // from the answer's arrival to the popup's paint, as a share of that span (-1 on a failed check).
    // `requestsBefore` is how many requests the server has answered before this round.
    static double typedIntoTenThousand(test::BodyServer& bodyServer, int requestsBefore) {
// A check of the round: a failure is recorded and the round gives -1.
#define VERIFY_OR(cond) \
    if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", __FILE__, __LINE__)) return -1
        Form form;
        auto* picker = CustomerDropDownSearch(form.binding(), [](const AccountModel&) {});
        form.place(picker);

        // The first paint of the popup's rows once all 10,000 are there; the span ends when that
        // paint has run (the next turn of the loop).
        qint64 paintedAt = 0;
        bool painting = false;
        bool shadowPainted = false;
        Watcher watcher([&](QObject* object, QEvent* event) {
            if (event->type() == QEvent::Paint && object->objectName() == QLatin1String("pickerShadow"))
                shadowPainted = true;
            if (event->type() != QEvent::Paint || painting || paintedAt) return;
            PickerPopup* popup = picker->popup();
            if (!popup || object != popup->list()->viewport() || popup->list()->model()->rowCount() != 10000) return;
            painting = true;
            QTimer::singleShot(0, qApp, [&] { paintedAt = test::steadyNs(); });
        });
        qApp->installEventFilter(&watcher);
        test::PauseWatch watch;
        const qint64 watchedFrom = test::steadyNs();
        watch.start();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("an"));
        // Waited for as the program's loop waits, never sleeping between turns (see turnUntil).
        VERIFY_OR(test::turnUntil([&] { return paintedAt != 0; }, 60000));
        // The pauses are watched until the showing is whole, its shadow painted too (a turn later).
        VERIFY_OR(test::turnUntil([&] { return shadowPainted; }, 60000));
        watch.stop();
        qApp->removeEventFilter(&watcher);

        VERIFY_OR(bodyServer.requests() == requestsBefore + 1);
        VERIFY_OR(picker->options().size() == 10000);
        VERIFY_OR(picker->rowAt(9999).title == QStringLiteral("Anand Traders 9999"));
        VERIFY_OR(picker->isPopupOpen());
        const qint64 span = paintedAt - bodyServer.lastRequestAtNs();
        VERIFY_OR(span > 0);
        // The pause's own CPU time: far less, and the window thread was blocked or its processor taken
        // by the machine's host.
        qInfo(
            "10,000 suggestions: answer to paint %.1f ms, longest window pause %.1f ms (%.1f ms of it on the CPU) "
            "ending %.1f ms after the request reached the server",
            span / 1e6, watch.longestNs() / 1e6, watch.longestOnCpuNs() / 1e6,
            (watchedFrom + watch.longestEndedAtNs() - bodyServer.lastRequestAtNs()) / 1e6);
        return double(watch.longestNs()) / double(span);
#undef VERIFY_OR
    }
};

KEMORA_TEST_MAIN(TestSearchPicker)
}  // namespace tst_search_picker
#include "tst_search_picker.moc"
