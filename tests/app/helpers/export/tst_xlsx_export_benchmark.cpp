// The xlsx export of a long grid against libxlsxwriter fed the same cells directly, in the same run
// and in CPU time of the writing thread: the grid's way to the cells (snapshot, values, UTF-8) may
// cost at most 10 % on top.
#include "app/helpers/export/export_helper.h"
#include "tests/support/bench.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <xlsxwriter.h>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_xlsx_export_benchmark {

using namespace kemora;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

// Even columns text, odd columns numbers.
GridSnapshot bigGrid() {
    QList<GridColumn> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.append({.key = QStringLiteral("c%1").arg(c),
                        .title = QStringLiteral("Column %1").arg(c),
                        .kind = c % 2 ? GridColumnKind::number : GridColumnKind::text,
                        .width = {100}});
    GridSnapshot s = GridSnapshot::fromColumns(columns);
    s.rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        GridRow row{QString::number(r), {}};
        row.cells.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c)
            row.cells.append(c % 2 ? QVariant(r * 1.25 + c) : QVariant(QStringLiteral("Item %1-%2").arg(r).arg(c)));
        row.cells.detach();
        s.rows.append(std::move(row));
    }
    return s;
}

// CPU time of this thread, in milliseconds: both writers run on it, and what other processes do with
// the machine (or the disk's write-back) does not count.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The same cells written straight through libxlsxwriter, in the same mode, from plain C++ data, its
// temporary files in the same folder as the export's.
double writeDirect(const std::vector<std::string>& texts, const std::vector<double>& numbers, const QString& path) {
    const double start = threadCpuMs();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray tmpdir = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int c = 0; c < kColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), QStringLiteral("Column %1").arg(c).toUtf8().constData(),
                               nullptr);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const size_t i = size_t(r) * kColumns + size_t(c);
            if (c % 2)
                worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), numbers[i], nullptr);
            else
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), texts[i].c_str(), nullptr);
        }
    if (workbook_close(book) != LXW_NO_ERROR) return -1;
    return threadCpuMs() - start;
}

}  // namespace

class TestXlsxExportBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridAgainstDirectWrites() {
        test::TempEnv env;
        const GridSnapshot grid = bigGrid();
        std::vector<std::string> texts(size_t(kRows) * kColumns);
        std::vector<double> numbers(size_t(kRows) * kColumns);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const QVariant& v = grid.rows[r].cells[c];
                if (c % 2)
                    numbers[size_t(r) * kColumns + c] = v.toDouble();
                else
                    texts[size_t(r) * kColumns + c] = v.toString().toStdString();
            }

        // Pairs back to back, each side first in turn, on one core, so that a passing load on the
        // machine hits both sides of a pair alike and neither always writes into what the other left
        // in the caches; the row is the median of the pairs' ratios (`medianOfPairRatios`).
        test::OneCpuHold hold;
        QList<double> exports, directs;
        for (int round = 0; round < test::benchRounds(7); ++round) {
            const QString direct = env.filePath(QStringLiteral("direct%1.xlsx").arg(round));
            const QString exported = env.filePath(QStringLiteral("export%1.xlsx").arg(round));
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn + round) % 2 == 0) {
                    const double d = writeDirect(texts, numbers, direct);
                    QVERIFY(d >= 0);
                    directs << d;
                } else {
                    const double start = threadCpuMs();
                    QCOMPARE(writeGridXlsx(grid, {}, exported), std::nullopt);
                    exports << threadCpuMs() - start;
                }
            }
            // The same cells: the packages differ only by their time stamps.
            QVERIFY(qAbs(QFileInfo(exported).size() - QFileInfo(direct).size()) < 1024);
            QFile::remove(direct);
            QFile::remove(exported);
        }
        const double ratio = test::medianOfPairRatios(exports, directs);
        qInfo(
            "xlsx of %d x %d: export best %.0f ms, libxlsxwriter directly best %.0f ms (CPU time), median of %lld "
            "pairs %.3f",
            kRows, kColumns, *std::min_element(exports.begin(), exports.end()),
            *std::min_element(directs.begin(), directs.end()), static_cast<long long>(exports.size()), ratio);
        KEMORA_BENCH_ROW("xlsx export 100,000 x 10, against libxlsxwriter", ratio, 1.1, "x");
    }
};

KEMORA_TEST_MAIN(TestXlsxExportBenchmark)
}  // namespace tst_xlsx_export_benchmark
#include "tst_xlsx_export_benchmark.moc"
