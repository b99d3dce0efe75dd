// Speed of a thermal receipt: a 41-line sale receipt of a first-generation template through
// getInvoicePosTemplate, the median of many runs. Every placeholder of every node is filled.
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "tests/app/helpers/template_helper/pos_receipt_fixtures.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_receipt_speed {
using namespace kemora;
using escpos::EscPosResult;

namespace {

constexpr int kLines = 41;

TemplateWidgetModel speedNode(const char* type) {
    TemplateWidgetModel n(QStringLiteral("n"));
    n.type = QString::fromUtf8(type);
    return n;
}

TemplateWidgetModel speedColumn(qint64 flex, const char* value, const char* title = nullptr, const char* align = nullptr) {
    TemplateWidgetModel c = speedNode("column");
    c.flex = flex;
    c.value = QString::fromUtf8(value);
    if (title) c.title = QString::fromUtf8(title);
    if (align) c.color = QString::fromUtf8(align);
    return c;
}

// A receipt as a shop lays it out: a heading, placeholders in two-column rows, the item table,
// the tax table and summary; `extraRows` more rows of placeholders make up the length.
TemplateModel shopReceipt(int extraRows) {
    TemplateWidgetModel title = speedNode("text");
    title.title = QStringLiteral("KEMORA");
    title.fullWidth = true;
    title.color = QStringLiteral("Center");
    QList<TemplateWidgetModel> nodes{title};
    const char* const fields[][2] = {{"$invoiceNumber", "$customerName"},
                                     {"$currencySymbol", "$invoiceNumber"},
                                     {"$customerName", "$currencySymbol"}};
    for (int i = 0; i < extraRows; ++i) {
        TemplateWidgetModel row = speedNode("row");
        row.children = {speedColumn(6, fields[i % 3][0]), speedColumn(6, fields[i % 3][1], nullptr, "Right")};
        nodes.append(row);
    }
    nodes.append(speedNode("horizontalLine"));
    TemplateWidgetModel table = speedNode("table");
    table.children = {speedColumn(1, "$sNo", "#"), speedColumn(7, "$itemName", "Item"),
                      speedColumn(2, "$quantity", "Qty", "Right"), speedColumn(2, "$totalAmount", "Amt", "Right")};
    TemplateWidgetModel header = speedNode("headerStyle");
    header.fullWidth = true;
    table.tableStyles = {header, speedNode("itemStyle")};
    nodes << table << speedNode("taxTable") << speedNode("taxSummary");
    TemplateModel t;
    t.type = QStringLiteral("InvoicePos");
    t.pageFormat = QStringLiteral("Roll57");
    t.widgetLines = std::move(nodes);
    return t;
}

EscPosResult printReceipt(const TemplateModel& t, const SaleModel& sale) {
    pos_receipt::ReceiptContext c;
    c.session = test::fixtureSession();
    return InvoicePosHelper::getInvoicePosTemplate(t, &sale, c);
}

qsizetype printedLines(const EscPosResult& r) { return escpos_test::decode(r.bytes).lines.size(); }

}  // namespace

class TestReceiptSpeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fortyOneLineReceipt() {
        const SaleModel sale = test::receiptSale();
        const EscPosResult base = printReceipt(shopReceipt(0), sale);
        QVERIFY2(base.ok(), qPrintable(base.error));
        const int extra = kLines - int(printedLines(base));
        QVERIFY(extra > 0);
        const TemplateModel t = shopReceipt(extra);
        const EscPosResult whole = printReceipt(t, sale);
        QVERIFY2(whole.ok(), qPrintable(whole.error));
        QCOMPARE(printedLines(whole), qsizetype(kLines));

        QList<qint64> runs;
        for (int i = 0; i < 201; ++i) {
            QElapsedTimer timer;
            timer.start();
            const EscPosResult r = printReceipt(t, sale);
            runs.append(timer.nsecsElapsed());
            QCOMPARE(r.bytes, whole.bytes);
        }
        std::sort(runs.begin(), runs.end());
        const double medianMs = double(runs.at(runs.size() / 2)) / 1e6;
        qInfo("41-line receipt: median %.3f ms, fastest %.3f ms", medianMs, double(runs.first()) / 1e6);
        KEMORA_BENCH_ROW("41-line receipt through getInvoicePosTemplate", medianMs, 1.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestReceiptSpeed)
}  // namespace tst_receipt_speed
#include "tst_receipt_speed.moc"
