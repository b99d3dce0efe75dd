// Wrong kinds everywhere: every record of the ledgers, stock, manufacturing, CRM board, tasks, HRM,
// statements and reports reads a hostile object without crashing, and what it writes reads back to
// the same object (nothing half-written, no NaN).
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/voucher_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <cmath>
#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_hostile_inputs {
using namespace kemora;
using namespace kemora::test;

namespace {

// Every key any of these records knows, given a value of a kind it does not expect.
QJsonObject hostile(const QJsonValue& wrong) {
    // One list serves all the records, so each of them also meets many keys it does not know. Over
    // the rows a key is given text, numbers, a flag, an array and an object, so whichever single
    // kind it expects, other rows bring a wrong one. A key missing from this list is never tested
    // with a wrong value, so new record keys belong here too. The list is static and is built
    // once, on the first call.
    static const QStringList keys{"_id",
                                  "type",
                                  "date",
                                  "amount",
                                  "from",
                                  "to",
                                  "itemLines",
                                  "projectLines",
                                  "balance",
                                  "transactionLines",
                                  "addedBy",
                                  "finalTotal",
                                  "voucherLines",
                                  "sundryLines",
                                  "adjustmentLines",
                                  "location",
                                  "toLocation",
                                  "quantity",
                                  "outUnit",
                                  "outQty",
                                  "rawMaterials",
                                  "bom",
                                  "sourceLocation",
                                  "startDate",
                                  "consumedLines",
                                  "stageLines",
                                  "stageItemLines",
                                  "parent",
                                  "sortIndex",
                                  "parentTask",
                                  "parentStage",
                                  "history",
                                  "taskLines",
                                  "shift",
                                  "department",
                                  "phone",
                                  "locations",
                                  "salary",
                                  "overTimeTariff",
                                  "rates",
                                  "user",
                                  "punchLines",
                                  "totalSalary",
                                  "isAbsent",
                                  "sales",
                                  "purchases",
                                  "expenses",
                                  "income",
                                  "data",
                                  "creditBalance",
                                  "debitBalance",
                                  "subItems",
                                  "billWise",
                                  "itemWise",
                                  "taxableValue",
                                  "discount",
                                  "primaryTable",
                                  "paymentAccounts",
                                  "openingStock",
                                  "errors",
                                  "variations",
                                  "recentLeads",
                                  "leadSources",
                                  "contactFormLines",
                                  "totalLeads",
                                  "currentNumber",
                                  "isCompleted",
                                  "percentage",
                                  "tags",
                                  "comments",
                                  "noOfShifts"};
    QJsonObject o;
    for (const QString& k : keys) o.insert(k, wrong);
    return o;
}

using Check = std::function<void(const QJsonObject&)>;

// Wraps the check for one record type in a plain function object, so that unrelated types can sit
// in one list and be run by one loop.
template <class T>
Check stable() {
    return [](const QJsonObject& in) {
        QList<RecordIssue> issues;
        // Reading and writing report into the same list. Its content is not compared, since
        // hostile input is expected to raise issues; what matters is the object that comes out.
        const QJsonObject out = T::fromJson(in, &issues).toJson(&issues);
        // The second write is compared with the first and not with the input, because junk the
        // reader refused is rightly gone from out. Anything still in out must be readable: a
        // half-written value would be dropped or changed on the second pass and show up as a
        // difference.
        QCOMPARE(T::fromJson(out).toJson(), out);
        // The comparison above cannot stand in for this one: an infinity equals itself and would
        // pass it, yet JSON has no way to write one.
        QVERIFY(allFinite(out));
    };
}

}  // namespace

// Each row supplies one wrong value, hostile() spreads it over the known keys, and each of the 27
// record types then reads that same object. Six rows make 162 reads of hostile input when nothing
// fails.
class TestRecordsHostileInputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrongKinds_data() {
        // The column name has to match the variable in QFETCH, and each cell has to be of the
        // column's type, hence the explicit QJsonValue around the values.
        QTest::addColumn<QJsonValue>("wrong");
        QTest::newRow("text") << QJsonValue("x");
        // A fraction, so a reader that wants a whole number cannot take it unchanged.
        QTest::newRow("number") << QJsonValue(1.5);
        QTest::newRow("flag") << QJsonValue(true);
        // Passes a test for being an array, so the trouble moves to the elements: a number, a
        // text, an empty array and a null.
        QTest::newRow("array of junk") << QJsonValue(QJsonArray{1, "a", QJsonArray{}, QJsonValue::Null});
        // Passes a test for being an object, so a nested reader can be reached, and there both
        // keys are wrong again: _id is a number and name is an array.
        QTest::newRow("object") << QJsonValue(QJsonObject{{"_id", 3}, {"name", QJsonArray{}}});
        // Finite as a double, but far above the 64-bit integer limit of about 9.2e18, so
        // converting it without a range check is undefined behaviour. Multiplying it by another
        // large value, such as 1e10, overflows to infinity, which allFinite would catch.
        QTest::newRow("huge") << QJsonValue(1e300);
    }
    void wrongKinds() {
        QFETCH(QJsonValue, wrong);
        // Built once per row and passed as const, so no check can change what the next one reads.
        const QJsonObject in = hostile(wrong);
        // A new record type is covered by adding a line here, and its keys also have to be in
        // hostile().
        const QList<Check> checks{
            stable<LedgerAioItemModel>(),
            stable<VoucherModel>(),
            stable<VoucherSeriesModel>(),
            stable<LandedCostVoucherModel>(),
            stable<PhysicalStockVoucher>(),
            stable<StockJournalVoucherModel>(),
            stable<StockTransferModel>(),
            stable<BillOfMaterialModel>(),
            stable<ProductionVoucherModel>(),
            stable<PipeLineModel>(),
            stable<StageItemModel>(),
            stable<CrmSettingsModel>(),
            stable<CrmDashboardModel>(),
            stable<TaskModel>(),
            stable<TaskStageModel>(),
            stable<HrmUserModel>(),
            stable<HrmShiftModel>(),
            stable<HrmAttendanceModel>(),
            stable<HrmAttendancePunchModel>(),
            stable<MyPortalDashboardDataModel>(),
            stable<ProfitLossModel>(),
            stable<TrialBalanceModel>(),
            stable<BillListReportModel>(),
            stable<SalesProfitModel>(),
            stable<DsepReportDataModel>(),
            stable<StockSummaryModel>(),
            stable<StockMovementLedgerItemModel>(),
        };
        for (const Check& check : checks) {
            check(in);
            // A failed QCOMPARE or QVERIFY returns only from the lambda it is in, not from this
            // slot. Without this test the loop would go on after a failure: if the third check
            // fails, the other 24 are skipped for this row, and the next row starts again from the
            // first.
            if (QTest::currentTestFailed()) return;
        }
    }
};

KEMORA_TEST_MAIN(TestRecordsHostileInputs)
}  // namespace tst_records_hostile_inputs
#include "tst_records_hostile_inputs.moc"
