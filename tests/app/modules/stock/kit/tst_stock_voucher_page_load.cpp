// The stock voucher lists' shared load of one server page: the records, the page size and counts
// applied together, an answer that comes after a later load began set aside, a failed load keeping
// what is shown.
#include "app/data/models/physical_stock_voucher.h"
#include "app/modules/stock/kit/controllers/stock_voucher_list.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_stock_voucher_page_load {

using namespace kemora;

namespace {

// What the loader fills, as a voucher list holds it.
struct List : QObject {
    Rx<bool> isLoading{false};
    RxList<PhysicalStockVoucher> vouchers;
    Rx<int> pageNo{0};
    Rx<int> limit{0};
    Rx<qint64> from{0};
    Rx<qint64> to{0};
    Rx<qint64> totalDocs{0};
    Rx<qint64> totalPages{0};
    quint64 loads = 0;
};

// An answer given when the test opens its gate.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

RecordPage<PhysicalStockVoucher> page(const QStringList& numbers, std::optional<int> perPage) {
    QJsonArray docs;
    for (const QString& n : numbers) docs.append(QJsonObject{{"_id", QString("id-" + n)}, {"voucherNo", n}});
    QJsonObject o{{"docs", docs}, {"totalDocs", numbers.size()}, {"totalPages", 1}, {"pageNo", 1}};
    if (perPage) o.insert("limit", *perPage);  // the server names the page size "limit"
    RecordPage<PhysicalStockVoucher> out;
    out.fields = PaginationModel::fromJson(o);
    out.page = Page<PhysicalStockVoucher>::fromPagination(out.fields);
    out.fields.docs = QJsonArray();
    return out;
}

auto answerWhenOpened(Gate* gate, std::optional<RecordPage<PhysicalStockVoucher>> answer) {
    return [gate, answer]() -> QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> {
        co_await qCoro(gate, &Gate::opened);
        co_return answer;
    };
}

QStringList numbers(const List& l) {
    QStringList out;
    for (const PhysicalStockVoucher& v : l.vouchers) out << v.voucherNo.value_or(QString());
    return out;
}

}  // namespace

class TestStockVoucherPageLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPageFillsTheListAndItsCounts_data() {
        QTest::addColumn<int>("perPage");  // -1: none named
        QTest::addColumn<int>("limit");
        QTest::newRow("the answer's page size") << 50 << 50;
        QTest::newRow("none named: 25") << -1 << 25;
    }
    void aPageFillsTheListAndItsCounts() {
        QFETCH(int, perPage);
        QFETCH(int, limit);
        List l;
        bool loadingWhenAsked = false;
        test::await(loadStockVoucherPage(
            &l, &List::vouchers, &List::loads, [&]() -> QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> {
                loadingWhenAsked = l.isLoading();
                co_return page({"V1", "V2"}, perPage < 0 ? std::nullopt : std::optional<int>(perPage));
            }));
        QVERIFY(loadingWhenAsked);  // the request is made once the list shows it is loading
        QCOMPARE(numbers(l), (QStringList{"V1", "V2"}));
        QCOMPARE(l.limit(), limit);
        QCOMPARE(l.totalDocs(), 2);
        QCOMPARE(l.totalPages(), 1);
        QVERIFY(!l.isLoading());
    }

    // The first load is answered after the second: its page is set aside, and the list stops loading
    // with the second.
    void anAnswerThatComesLateIsSetAside() {
        List l;
        Gate first, second;
        QCoro::Task<> older =
            loadStockVoucherPage(&l, &List::vouchers, &List::loads, answerWhenOpened(&first, page({"OLD"}, 10)));
        QCoro::Task<> newer =
            loadStockVoucherPage(&l, &List::vouchers, &List::loads, answerWhenOpened(&second, page({"NEW"}, 20)));
        QVERIFY(l.isLoading());
        Q_EMIT second.opened();
        test::await(std::move(newer));
        QCOMPARE(numbers(l), QStringList{"NEW"});
        QVERIFY(!l.isLoading());
        Q_EMIT first.opened();
        test::await(std::move(older));
        QCOMPARE(numbers(l), QStringList{"NEW"});
        QCOMPARE(l.limit(), 20);
        QVERIFY(!l.isLoading());
    }

    void aFailedLoadKeepsWhatIsShown() {
        List l;
        test::await(loadStockVoucherPage(
            &l, &List::vouchers, &List::loads,
            []() -> QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> { co_return page({"V1"}, 30); }));
        test::await(loadStockVoucherPage(
            &l, &List::vouchers, &List::loads,
            []() -> QCoro::Task<std::optional<RecordPage<PhysicalStockVoucher>>> { co_return std::nullopt; }));
        QCOMPARE(numbers(l), QStringList{"V1"});
        QCOMPARE(l.limit(), 30);
        QVERIFY(!l.isLoading());
    }
};

KEMORA_TEST_MAIN(TestStockVoucherPageLoad)
}  // namespace tst_stock_voucher_page_load

#include "tst_stock_voucher_page_load.moc"
