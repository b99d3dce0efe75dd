// A page of 1,000 accounts reaches the list grid's model as one reset, with the rows numbered by
// their place on the page, and costs at most twice the model's own load of the same rows.
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/bench.h"
#include "tests/support/best_time.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace tst_account_list_speed {

using namespace kemora;

class TestAccountListSpeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPageOfAThousandAccountsIsOneReset() {
        CustomersSuppliersController c;
        const QList<GridColumn> columns = c.grid.tableColumns;
        RecordTableModel<AccountModel> rows(columns, accountRowBuilder(&c, columns));
        rows.bind(c.accounts);
        QList<AccountModel> page;
        for (int i = 0; i < 1000; ++i) {
            AccountModel a;
            a.id = QStringLiteral("a%1").arg(i);
            a.name = QStringLiteral("Account %1").arg(i);
            a.type = QStringLiteral("sundry-debtors");
            a.balance = i - 500.5;
            page.append(a);
        }
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
        c.accounts.assign(page);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserts.size(), 0);
        QCOMPARE(rows.rowCount(), 1000);
        const int sn = columnIndex(columns, QStringLiteral("sn"));
        QCOMPARE(rows.heldRow(0).cells.at(sn).toInt(), 1);
        QCOMPARE(rows.heldRow(999).cells.at(sn).toInt(), 1000);

        // The list's path: a new page assigned, its rows built and loaded by the bound model.
        const double list = test::bestOfFiveNs([&] {
            c.accounts.assign({});
            c.accounts.assign(page);
        });
        // The grid's own load: the same rows built and set on a plain model.
        GridModel plain(columns);
        const double own = test::bestOfFiveNs([&] {
            plain.setRows({});
            QList<GridRow> built;
            built.reserve(page.size());
            for (qsizetype i = 0; i < page.size(); ++i) built.append(accountGridRow(columns, page.at(i), int(i + 1)));
            plain.setRows(std::move(built));
        });
        QCOMPARE(plain.rowCount(), 1000);
        KEMORA_BENCH_ROW("a page of 1,000 accounts into the grid's model, against the model's own load", list / own,
                         2.0, "x");
    }
};

KEMORA_TEST_MAIN(TestAccountListSpeed)
}  // namespace tst_account_list_speed
#include "tst_account_list_speed.moc"
