// Manufacturing calls against the loopback server: each operation's request and, for every kind
// of answer, its result and the toasts. Every failure of this class is silent.
#include "app/data/api/services/manufacturing_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_manufacturing_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the manufacturing area, named by hand.
const QMap<QString, QStringList> kOperations{
    {"manufacturing",
     {"ManufacturingServices.getBoms", "ManufacturingServices.createBom", "ManufacturingServices.updateBom",
      "ManufacturingServices.getVouchers", "ManufacturingServices.createVoucher", "ManufacturingServices.updateVoucher",
      "ManufacturingServices.deleteVoucher"}},
};

// The one bill behind every bill row: recordOf turns this text into the model that is passed in,
// and sentOf derives the expected request body from the same text, so an edit here moves both
// sides together.
const QString kBom = R"({"_id":"bom 1","outQty":2,"rawMaterials":[{"quantity":1.5,"rate":10}]})";
const QString kVoucher = R"({"voucherNo":"PV-1","date":"01-04-2024","lines":[]})";
// The totals agree with the documents: two records, "a" and "b", on one page. Both page rows share
// it, so a change here affects getBoms and getVouchers alike.
const QJsonObject kPage{
    {"totalDocs", 2}, {"totalPages", 1}, {"docs", QJsonArray{QJsonObject{{"_id", "a"}}, QJsonObject{{"_id", "b"}}}}};

// Each row holds its call in a lambda, so building the list sends nothing; the request goes out
// only when the lambda is run. That matters because the list is also built where no Fixture
// exists, as in the coverage check and table_data.
QList<Op> operations() {
    using M = ManufacturingServices;
    // Rows that change an expectation are spelled Op{...} because .on() needs an object to be
    // called on. The five writes do so for Answer::failed: they expect false together with one
    // error toast, although their fail text is none. The two page reads keep the expectations of
    // their result kind.
    return {
        {"ManufacturingServices.getBoms", [] { return text(M::getBoms()); }, "GET", "manufacturing/bom/get/all", "", "",
         Result::page, FailText::none(), kPage},
        Op{"ManufacturingServices.createBom",
           [] { return text(M::createBom(recordOf<BillOfMaterialModel>(kBom))); },
           "POST",
           "manufacturing/bom/create",
           "",
           sentOf<BillOfMaterialModel>(kBom),
           Result::flagSuccess,
           FailText::none(),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        // An id with a blank and a slash reaches the server as one segment.
        Op{"ManufacturingServices.updateBom",
           [] { return text(M::updateBom(recordOf<BillOfMaterialModel>(kBom), "bom 1/x")); },
           "PATCH",
           "manufacturing/bom/update/bom%201%2Fx",
           "",
           sentOf<BillOfMaterialModel>(kBom),
           Result::flagSuccess,
           FailText::none(),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        {"ManufacturingServices.getVouchers", [] { return text(M::getVouchers()); }, "GET",
         "manufacturing/voucher/get/all", "", "", Result::page, FailText::none(), kPage},
        Op{"ManufacturingServices.createVoucher",
           [] { return text(M::createVoucher(recordOf<ProductionVoucherModel>(kVoucher))); },
           "POST",
           "manufacturing/voucher/create",
           "",
           sentOf<ProductionVoucherModel>(kVoucher),
           Result::flagSuccess,
           FailText::none(),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        Op{"ManufacturingServices.updateVoucher",
           [] { return text(M::updateVoucher(recordOf<ProductionVoucherModel>(kVoucher), "pv1")); },
           "PATCH",
           "manufacturing/voucher/update/pv1",
           "",
           sentOf<ProductionVoucherModel>(kVoucher),
           Result::flagSuccess,
           FailText::none(),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
        Op{"ManufacturingServices.deleteVoucher",
           [] { return text(M::deleteVoucher("pv1")); },
           "DELETE",
           "manufacturing/voucher/delete/pv1",
           "",
           "",
           Result::flagSuccess,
           FailText::none(),
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}}),
    };
}

}  // namespace

class TestManufacturingServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The names are compared with the rows, and an empty list of gaps passes. A new operation
    // therefore has to be added to kOperations as well as to operations().
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        // `op` is a position in a list that is built anew here, so operations() must give the same
        // rows in the same order on each call.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // Only the position goes into the row, and the case itself is looked up again when the
        // test runs. The name is passed through "%s" so that a percent sign in it is not taken as
        // a format.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    // A bill whose "success" is missing is not saved, and that is told (never silence); the page's
    // documents arrive raw.
    void missingSuccessIsFalseAndPagesKeepRawDocs() {
        Fixture fx;
        // "data" is present and only "success" is left out, so the false below comes from the
        // missing flag.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{}}}));
        QVERIFY(!test::await(ManufacturingServices::createBom(recordOf<BillOfMaterialModel>(kBom))));
        // The count is checked first: a mismatch leaves the test here, before at(0) could read an
        // empty list.
        QCOMPARE(fx.toasts.toasts.size(), 1);
        QCOMPARE(fx.toasts.toasts.at(0).type, AlertType::error);
        // This replaces the fallback on the same server. It has no "success" either, yet a page is
        // expected, and the absent "docs" must read as an empty list.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{{"totalDocs", 0}}}}));
        const auto page = test::await(ManufacturingServices::getVouchers());
        QVERIFY(page.has_value());
        QVERIFY(page->page.docs.isEmpty());
        // The -1 tells an absent total from a real one: a total that was not read would give -1,
        // not 0.
        QCOMPARE(page->fields.totalDocs.value_or(-1), 0);
    }

private:
    static QList<EmptyIdCase> emptyIds() {
        using M = ManufacturingServices;
        // The three operations that take an id. The bill passed to updateBom still carries "_id"
        // as "bom 1", so the expected "false" also shows that an empty argument is not filled in
        // from the record.
        return {
            {"updateBom", [] { return text(M::updateBom(recordOf<BillOfMaterialModel>(kBom), "")); }, "false"},
            {"updateVoucher", [] { return text(M::updateVoucher(recordOf<ProductionVoucherModel>(kVoucher), "")); },
             "false"},
            {"deleteVoucher", [] { return text(M::deleteVoucher("")); }, "false"},
        };
    }
};

KEMORA_TEST_MAIN(TestManufacturingServices)
}  // namespace tst_manufacturing_services
#include "tst_manufacturing_services.moc"
