// What the purchase-side list tests without a window share: the service as a real HTTP server, an
// admin at location "L1", a staff member's rights, the list's controller, the wait for its loads to
// settle, a page of answers and the server echoing pages, the filter panel's choices, a request's
// query as texts, what each test sets before it and puts back after it, the fixture holding all of
// it for a test class, and a long page of purchases as the list's controller holds them, and the
// cases and answers of a delete.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/session_at.h"
#include "tests/support/test_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace kemora::test::purchase_lists {

// A new server the program calls as its service.
inline std::unique_ptr<TestServer> startServer() {
    auto server = std::make_unique<TestServer>();
    installation::setApiBaseUrl(server->baseUrl().toString());
    return server;
}

// The session of an admin at location "L1".
inline UserstateController* signInAdmin() {
    UserstateController* session = Registry::instance().putPermanent<UserstateController>();
    UserModel admin;
    admin.admin = true;
    session->user.set(admin);
    LocationModel here;
    here.id = QStringLiteral("L1");
    session->selectedLocation.set(here);
    return session;
}

// The server stopped, its answers on their way drained, every controller gone, the service's address
// forgotten.
inline void endSession(std::unique_ptr<TestServer>& server) {
    server.reset();
    test::repliesDrained();
    Registry::instance().reset();
    installation::reset();
}

// The session's user becomes a staff member holding only `permissions`.
inline void grantOnly(UserstateController* session, const QStringList& permissions) {
    session->user.set(userWith(permissions));
}

// The list's controller, registered lazily when it is not yet (a purchase-side list wired as its
// binding builds it).
template <class List>
List* listController() {
    Registry& r = Registry::instance();
    if constexpr (std::is_base_of_v<PurchaseListController, List>) {
        if (!r.isRegistered<List>()) r.lazyPut<List>(&purchases_kit::newPurchaseList<List>);
    } else if (!r.isRegistered<List>()) {
        r.lazyPut<List>();
    }
    return r.find<List>();
}

// Waits until the list has no load waiting or running and `count` requests reached `path`.
template <class List>
bool settled(TestServer* server, const QString& path, List* c, int count) {
    return test::waitUntil(
        [&] { return !c->isWaiting() && !c->isLoading() && server->requestsTo(path).size() == count; });
}

// A page as the server sends it; "limit" and the counters only when given.
inline QJsonObject pageOf(const QJsonArray& docs, std::optional<int> pageNo = 0, std::optional<int> limit = 25,
                          bool counters = true) {
    QJsonObject page{{"docs", docs}};
    if (pageNo) page.insert("pageNo", *pageNo);
    if (limit) page.insert("limit", *limit);
    if (counters) {
        page.insert("totalDocs", docs.size());
        page.insert("totalPages", 1);
        page.insert("from", docs.isEmpty() ? 0 : 1);
        page.insert("to", docs.size());
    }
    return {{"success", true}, {"data", page}};
}

// The list's page answers at `path` echo the page asked for, with `docs`.
inline void answerPages(TestServer* server, const QString& path, const QJsonArray& docs) {
    server->on(path, [docs](const RecordedRequest& r) {
        return ScriptedAnswer::json(
            pageOf(docs, r.query.queryItemValue("pageNo").toInt(), r.query.queryItemValue("limit").toInt()));
    });
}

// The query as "key=value" texts, decoded, in order.
inline QStringList itemsOf(const RecordedRequest& r) {
    QStringList out;
    for (const auto& [key, value] : r.query.queryItems(QUrl::FullyDecoded)) out << key + QLatin1Char('=') + value;
    return out;
}

// The filter panel's choices typed in: the supplier (none when empty), the search and the dates.
inline void choosePanel(PurchaseListController* c, const QString& supplier, const QString& search, const QString& from,
                        const QString& to) {
    AccountModel account;
    if (!supplier.isEmpty()) account.id = supplier;
    c->selectedSupplier.set(account);
    c->searchController.setText(search);
    c->fromDateController.setText(from);
    c->toDateController.setText(to);
}

// `count` purchases (none a return) of 10.50 each, 9 of it taxable, dated 1 December 2026 at 10:00:
// ids `idPrefix` and vouchers `voucherPrefix` followed by the number from 0; every other one from
// the first paid when `everyOtherPaid`, none otherwise.
inline QList<PurchaseModel> purchasePage(int count, const QString& idPrefix, const QString& voucherPrefix,
                                         bool everyOtherPaid) {
    QList<PurchaseModel> page;
    for (int i = 0; i < count; ++i) {
        PurchaseModel p;
        p.id = idPrefix + QString::number(i);
        p.isPurchaseReturn = false;
        p.isPaid = everyOtherPaid && i % 2 == 0;
        p.voucherNo = voucherPrefix + QString::number(i);
        p.purchaseDate = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        p.finalTotal = 10.5;
        p.taxableValue = 9;
        page << p;
    }
    return page;
}

// The sale actions' question and passcode hooks as a test found them; `restore` puts them back.
struct KeptSaleHooks {
    decltype(documents_kit::document_actions::confirm) confirm;
    decltype(documents_kit::document_actions::passcode) passcode;

    void keep() {
        confirm = documents_kit::document_actions::confirm;
        passcode = documents_kit::document_actions::passcode;
    }
    void restore() const {
        documents_kit::document_actions::confirm = confirm;
        documents_kit::document_actions::passcode = passcode;
    }
};

// The cases of a delete behind its right and its passcode: whether the user holds the right, whether
// the passcode passes, the toasts, how many questions are asked.
inline void deleteCases() {
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("passcodeRight");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<int>("questions");
    QTest::newRow("allowed") << true << true << QStringList{} << 1;
    QTest::newRow("wrong passcode") << true << false << QStringList{} << 0;
    QTest::newRow("without the right") << false << true << QStringList{"You Are Not Authorized For This"} << 0;
}

// The delete's passcode and question as the user answers them: the passcode passes when `passes`,
// the question must be "Are you sure you want to remove" and is answered "Yes" (after `meanwhile`,
// when given); the sale actions' hooks count both. Put back by the list test's KeptSaleHooks.
struct DeleteAnswers {
    int asked = 0;
    int passcodes = 0;
    std::optional<QCoro::Task<bool>> yes;  // the "Yes" running, once the question was answered

    void install(bool passes, std::function<void()> meanwhile = {}) {
        documents_kit::document_actions::passcode = [this, passes](std::function<void()> action) {
            ++passcodes;
            if (passes) action();
        };
        documents_kit::document_actions::confirm =
            [this, meanwhile](QString message, documents_kit::document_actions::YesAction onYes, bool) {
                ++asked;
                QCOMPARE(message, QString("Are you sure you want to remove"));
                if (meanwhile) meanwhile();
                if (QTest::currentTestFailed()) return;
                yes.emplace(onYes());
            };
    }
};

// Before a list test: the timers at a fiftieth, the hooks kept, a new server the program calls.
inline std::unique_ptr<TestServer> beginListTest(KeptSaleHooks& hooks) {
    timing::setScale(0.02);
    hooks.keep();
    return startServer();
}

// After it: the session ended (see endSession), the hooks put back, the timers at full length.
inline void endListTest(std::unique_ptr<TestServer>& server, const KeptSaleHooks& hooks) {
    endSession(server);
    hooks.restore();
    timing::setScale(1.0);
}

// What every list test holds: the server answering the list at `listPath`, the admin's session and
// the hooks kept. A test class derives from it after QObject, calls begin() in init and end() in
// cleanup; a list whose pages answer otherwise keeps its own answerPages.
struct ListFixture {
    explicit ListFixture(const char* path) : listPath(QString::fromLatin1(path)) {}

    const QString listPath;
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;
    KeptSaleHooks m_hooks;

    void begin() {
        server = beginListTest(m_hooks);
        session = signInAdmin();
    }
    void end() { endListTest(server, m_hooks); }

    // The list's page answers echo the page asked for, with `docs`.
    void answerPages(const QJsonArray& docs) { purchase_lists::answerPages(server.get(), listPath, docs); }

    // Waits until the list has no load waiting or running and `count` requests reached the server.
    template <class List>
    bool settled(List* c, int count) {
        return purchase_lists::settled(server.get(), listPath, c, count);
    }

    void rights(const QStringList& permissions) { grantOnly(session, permissions); }

    static bool drained() { return test::repliesDrained(); }
};

}  // namespace kemora::test::purchase_lists
