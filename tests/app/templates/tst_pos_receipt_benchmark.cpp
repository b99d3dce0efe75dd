// Speed of a whole sale receipt: a 41-line receipt (header texts, item table, GST lines, totals)
// through `getInvoicePosTemplate`, both template generations, in CPU time of this thread, the median
// of 31 receipts (in the bench build, the median of five such rounds). The bound (0.25 ms a receipt) holds for an
// optimised build; a Debug or sanitized build only reports its figure.
#include "app/templates/invoice_pos_helper.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <algorithm>
#include <ctime>
#include <vector>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pos_receipt_benchmark {
using namespace kemora;
using escpos::EscPosResult;

namespace {

constexpr int kItems = 18;
constexpr int kReceiptLines = 41;
constexpr double kBoundMs = 0.25;

qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

SaleModel bigSale() {
    SaleModel sale = test::receiptSale();
    sale.invoiceNo = QStringLiteral("INV-2024-000123");
    const sale_model::ItemLine line = sale.itemLines->first();
    sale.itemLines->clear();
    for (int i = 0; i < kItems; ++i) {
        sale_model::ItemLine copy = line;
        copy.product->name = QStringLiteral("Product %1").arg(i + 1);
        copy.product->isVariable = false;
        sale.itemLines->append(copy);
    }
    return sale;
}

// The same receipt in the node vocabulary of either generation.
struct Piece {
    const char* type;
    const char* value = nullptr;
    const char* title = nullptr;
};
const Piece kPieces[] = {
    {"text", "$businessName"},
    {"text", "$locationName"},
    {"text", "$locationPhoneNumber"},
    {"text", "$invoiceTitle"},
    {"row"},
    {"row"},
    {"horizontalLine"},
    {"table"},
    {"horizontalLine"},
    {"text", "$subTotal", "Sub Total "},
    {"text", "$billDiscountAmount", "Discount "},
    {"text", "$totalAmount", "Total "},
    {"taxTable"},
    {"taxSummary"},
    {"text", "$amountInWords"},
    {"text", "$paymentMethod", "Paid by "},
    {"text", nullptr, "Thank you"},
};
struct Cell {
    qint64 flex;
    const char* value;
    const char* title;
};
const Cell kRows[2][2] = {{{6, "$invoiceNumber", "Bill "}, {6, "$invoiceDate", nullptr}},
                          {{6, "$customerName", nullptr}, {6, "$invoiceTime", nullptr}}};
const Cell kColumns[] = {
    {6, "$itemName", "Item"}, {2, "$quantity", "Qty"}, {2, "$unitPrice", "Rate"}, {2, "$totalAmount", "Amount"}};

template <class Node>
Node makeNode(const char* type) {
    Node n(QStringLiteral("n"));
    n.type = QString::fromUtf8(type);
    return n;
}

template <class Node>
Node cellNode(const Cell& c) {
    Node n = makeNode<Node>("column");
    n.flex = c.flex;
    if (c.value) n.value = QString::fromUtf8(c.value);
    if (c.title) n.title = QString::fromUtf8(c.title);
    return n;
}

TemplateModel firstGeneration() {
    TemplateModel t;
    t.type = QStringLiteral("InvoicePos");
    int row = 0;
    for (const Piece& p : kPieces) {
        TemplateWidgetModel n = makeNode<TemplateWidgetModel>(p.type);
        if (p.value) n.value = QString::fromUtf8(p.value);
        if (p.title) n.title = QString::fromUtf8(p.title);
        if (n.type == QLatin1String("row"))
            for (const Cell& c : kRows[row++]) n.children << cellNode<TemplateWidgetModel>(c);
        if (n.type == QLatin1String("table")) {
            for (const Cell& c : kColumns) n.children << cellNode<TemplateWidgetModel>(c);
            n.tableStyles = {makeNode<TemplateWidgetModel>("headerStyle"), makeNode<TemplateWidgetModel>("itemStyle")};
        }
        t.widgetLines << n;
    }
    return t;
}

TemplateModel secondGeneration() {
    TemplateModel t;
    t.type = QStringLiteral("InvoicePos");
    t.version = 2;
    QList<TemplateWidgetModelV2> nodes;
    int row = 0;
    for (const Piece& p : kPieces) {
        TemplateWidgetModelV2 n = makeNode<TemplateWidgetModelV2>(p.type);
        if (p.value) n.value = QString::fromUtf8(p.value);
        if (p.title) n.title = QString::fromUtf8(p.title);
        n.isTextSuffix = false;
        QList<TemplateWidgetModelV2> children;
        if (n.type == QLatin1String("row"))
            for (const Cell& c : kRows[row++]) children << cellNode<TemplateWidgetModelV2>(c);
        if (n.type == QLatin1String("table")) {
            for (const Cell& c : kColumns) children << cellNode<TemplateWidgetModelV2>(c);
            n.tableStyles =
                QList{makeNode<TemplateWidgetModelV2>("headerStyle"), makeNode<TemplateWidgetModelV2>("itemStyle")};
        }
        if (!children.isEmpty()) n.children = children;
        nodes << n;
    }
    t.widgetLinesV2 = nodes;
    return t;
}

// One print job as the program makes it: a context holding a copy of the session it keeps (the
// fixture's session is read from its texts once, as the program reads its session once).
EscPosResult receipt(const TemplateModel& t, const SaleModel& sale,
                     const templates::template_values::TemplateSession& session) {
    templates::pos_receipt::ReceiptContext c;
    c.session = session;
    return templates::invoice_pos_helper::getInvoicePosTemplate(t, &sale, c);
}

}  // namespace

class TestPosReceiptBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void receiptUnderAMillisecond_data() {
        QTest::addColumn<int>("generation");
        QTest::newRow("first generation") << 1;
        QTest::newRow("second generation") << 2;
    }

    void receiptUnderAMillisecond() {
        QFETCH(int, generation);
        const TemplateModel receiptTemplate = generation == 1 ? firstGeneration() : secondGeneration();
        const SaleModel sale = bigSale();
        const templates::template_values::TemplateSession session = test::fixtureSession();
        const EscPosResult first = receipt(receiptTemplate, sale, session);
        QVERIFY2(first.ok(), qPrintable(first.error));
        // The receipt is the one measured: 41 printed lines before the five feeds of the cut.
        const escpos_test::Printout p = escpos_test::decode(first.bytes);
        QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(u'\n')));
        QCOMPARE(p.lines.size() - 5, kReceiptLines);

        // The median of the runs: what a receipt costs as a rule, not on its luckiest run. A receipt is
        // a fraction of a millisecond, near what the machine's load alone moves a run by: the row is
        // the median of several rounds' medians, their spread beside it.
        std::vector<double> rounds;
        for (int round = 0; round < test::benchRounds(5); ++round) {
            std::vector<qint64> runs;
            for (int run = 0; run < 31; ++run) {
                const qint64 start = threadCpuNs();
                const EscPosResult r = receipt(receiptTemplate, sale, session);
                runs.push_back(threadCpuNs() - start);
                QCOMPARE(r.bytes, first.bytes);
            }
            std::sort(runs.begin(), runs.end());
            qInfo("receipt: best %.3f ms, median %.3f ms", double(runs.front()) / 1e6,
                  double(runs[runs.size() / 2]) / 1e6);
            rounds.push_back(double(runs[runs.size() / 2]) / 1e6);
        }
        std::sort(rounds.begin(), rounds.end());
        const double ms = rounds[rounds.size() / 2];
        // scripts/bench checks the bound in its optimised build; elsewhere the figure is only printed.
        KEMORA_BENCH_ROW(generation == 1 ? "41-line receipt through getInvoicePosTemplate, first generation, median"
                                         : "41-line receipt through getInvoicePosTemplate, second generation, median",
                         ms, kBoundMs, "ms");
        test::printBenchFigure(generation == 1 ? "41-line receipt, first generation: spread of the rounds' medians"
                                               : "41-line receipt, second generation: spread of the rounds' medians",
                               rounds.back() - rounds.front(), "ms");
    }
};

KEMORA_TEST_MAIN(TestPosReceiptBenchmark)
}  // namespace tst_pos_receipt_benchmark
#include "tst_pos_receipt_benchmark.moc"
