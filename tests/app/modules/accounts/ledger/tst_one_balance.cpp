// One account, one balance for a location on every screen: the Cash account holds entries at both
// stores, and for each store the program's own screens (the ledger's newest row and its "Balance"
// footer, the accounts list, the balance sheet, and the account pickers of the journal, payment,
// receipt forms) show the figure the stand-in's balance sheet gives that store,
// which is not the figure of both stores together.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/answer_yes.h"
#include "tests/support/grid_texts.h"
#include "tests/support/json_call.h"
#include "tests/support/report_menu.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <cmath>

namespace tst_one_balance {

using kemora::accounts_kit::AccountListLarge;

using namespace kemora;
using namespace kemora::test;

namespace {

qint64 units(double v) {
    return qRound64(v * 10000);
}
// A shown amount ("18,450.25", "18450.25") as ten-thousandths; none when it is no number.
std::optional<qint64> unitsOf(QString text) {
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<qint64>(units(v)) : std::nullopt;
}

const QJsonObject kCash{{"_id", "a-cash"}, {"name", "Cash"}};
const QJsonObject kAsha{{"_id", "ac-asha"}, {"name", "Asha Traders"}};

QVariant newVoucher() {
    return QVariantList{false, QVariant(), QVariant()};
}

}  // namespace

class TestOneBalance : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    QString m_token;

    QJsonValue data(const QString& path) {
        return test::jsonSend(m_net, m_standin.base(), m_token, "GET", path, {}).second.value(QLatin1String("data"));
    }
    // The Cash line of the balance sheet of `locations`.
    double sheetCash(const QString& locations) {
        for (const QJsonValue& g : data(QStringLiteral("reports/v2/balance-sheet?location=") +
                                        QString::fromLatin1(QUrl::toPercentEncoding(locations)))
                                       .toArray())
            for (const QJsonValue& a : g[QLatin1String("subItems")].toArray())
                if (a[QLatin1String("name")].toString() == QLatin1String("Cash"))
                    return a[QLatin1String("debitBalance")].toDouble() - a[QLatin1String("creditBalance")].toDouble();
        return qQNaN();
    }

    // The balance a picker offers for "Cash" when "Cash" is typed into it; the text is cleared after.
    static std::optional<qint64> offered(QWidget* window, const QString& name) {
        PickerCore* picker = nullptr;
        if (!QTest::qWaitFor([&] { return (picker = test::shown<PickerCore>(window, name)) != nullptr; }, 10000))
            return std::nullopt;
        picker->lineEdit()->setFocus();
        picker->lineEdit()->clear();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("Cash"));
        std::optional<qint64> found;
        const bool came = QTest::qWaitFor(
            [&] {
                if (picker->isLoading()) return false;
                for (int i = 0; i < picker->optionCount(); ++i)
                    if (const PickerRow row = picker->rowAt(i); row.title == QLatin1String("Cash"))
                        // The balance stands last: in the trailing text, or under the name when there is none.
                        found = unitsOf(row.trailing.isEmpty() ? row.subtitle : row.trailing);
                return found.has_value();
            },
            10000);
        if (!came)
            qWarning() << name << "offers" << picker->optionCount()
                       << (picker->optionCount() ? picker->rowAt(0).title : QString()) << picker->lineEdit()->text();
        picker->lineEdit()->clear();
        picker->lineEdit()->clearFocus();
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        const QJsonObject code{{"password", "123456"}};
        m_token = jsonCall(m_net, m_standin.base(), {}, QStringLiteral("auth/otp/get/919000000001"), &code)
                      .value(QLatin1String("token"))
                      .toString();
        QVERIFY(!m_token.isEmpty());
        // Money into the cash at both stores today, so the account has this month's entries at each.
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        for (const auto& [at, amount] : {std::pair{"l-kochi", 250.0}, std::pair{"l-calicut", 410.5}}) {
            const auto [status, answer] = test::jsonSend(
                m_net, m_standin.base(), m_token, "POST", QStringLiteral("receipt"),
                {{"location", at},
                 {"date", now},
                 {"finalTotal", amount},
                 {"transactionLines", QJsonArray{QJsonObject{{"from", kAsha}, {"to", kCash}, {"amount", amount}}}}});
            QVERIFY2(status / 100 == 2 && answer.value(QLatin1String("success")).toBool(),
                     QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        }
    }
    void cleanupTestCase() { m_standin.stop(); }

    void everyScreenShowsTheLocationsBalance_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("Kochi Main Store") << "l-kochi";
        QTest::newRow("Calicut Branch") << "l-calicut";
    }
    void everyScreenShowsTheLocationsBalance() {
        QFETCH(QString, location);
        const double expected = sheetCash(location);
        QVERIFY(!std::isnan(expected));
        // The store's figure is its own, not both stores'.
        QVERIFY(units(expected) != units(sheetCash(QStringLiteral("l-kochi,l-calicut"))));

        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        for (const LocationModel& l : prog.f.state->business.value().locations.value_or(QList<LocationModel>()))
            if (l.id == location) prog.f.state->selectedLocation.set(l);
        QCOMPARE(prog.f.state->selectedLocation.value().id.value_or(QString()), location);

        // The ledger: its newest row's running balance and its "Balance" footer.
        auto ledger = nav->pushNamed(QStringLiteral("/ledger"), QVariantList{QVariant(kCash)});
        Q_UNUSED(ledger);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));
        auto* c = Registry::instance().find<LedgerController>();
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->tableLoading() && !c->transactions.isEmpty() && c->accountModel.value().type,
                                 10000);
        DataGrid* f1 = nullptr;
        QTRY_VERIFY((f1 = shownListGrid(window, QStringLiteral("LedgerTable"))) != nullptr &&
                    f1->shown()->shownCount() > 0);
        QCOMPARE(units(c->transactions.at(0).balance.value_or(qQNaN())), units(expected));
        QCOMPARE(unitsOf(f1->shownText(0, QStringLiteral("balance"))), std::optional<qint64>(units(expected)));
        // The table is built again when the account's details come: it is looked up at every reading.
        const auto footer = [&] {
            DataGrid* g = shownListGrid(window, QStringLiteral("LedgerTable"));
            return g ? g->footerText(QStringLiteral("balance")) : QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            unitsOf(footer()) == std::optional<qint64>(units(expected)),
            qPrintable(footer() + QStringLiteral(" against ") + QString::number(expected, 'f', 2)), 10000);
        QVERIFY2(grabSettled(window).save(screenshotDir() + QStringLiteral("/one_balance_ledger_") + location +
                                          QStringLiteral("_1366x768.png")),
                 "saved");
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/layout"));

        // The accounts list under the store's selector.
        auto list = nav->pushNamed(QStringLiteral("/accounts"));
        Q_UNUSED(list);
        const auto listed = [&]() -> std::optional<qint64> {
            auto* l = test::shown<AccountListLarge>(window);
            if (!l || !l->grid()) return std::nullopt;
            const auto* rows = l->grid()->shown();
            const int nameAt = columnIndex(rows->columns(), QStringLiteral("name")),
                      balanceAt = columnIndex(rows->columns(), QStringLiteral("balance"));
            for (int i = 0; i < rows->shownCount(); ++i)
                if (rows->shownRow(i).cells.value(nameAt).toString() == QLatin1String("Cash"))
                    return units(rows->shownRow(i).cells.value(balanceAt).toDouble());
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed().has_value(), 10000);
        QCOMPARE(listed(), std::optional<qint64>(units(expected)));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/layout"));

        // The balance sheet of the store.
        test::openReportTile(window, QStringLiteral("Accounts"), QStringLiteral("/balance-sheet"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/balance-sheet"));
        auto* sheet = Registry::instance().find<BalanceSheetController>();
        QTRY_VERIFY(sheet && !sheet->isLoading.value() && !sheet->balanceSheetGroups.isEmpty());
        std::optional<qint64> sheetLine;
        for (const TrialBalanceModel& g : sheet->balanceSheetGroups.value())
            for (const auto& a : g.subItems)
                if (a.name == QStringLiteral("Cash"))
                    sheetLine = units(a.debitBalance.value_or(0) - a.creditBalance.value_or(0));
        QCOMPARE(sheetLine, std::optional<qint64>(units(expected)));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/layout"));

        // Every voucher form's account pickers (the payment account picker reads the list the
        // purchase and expense purchase payments read too).
        const QList<std::pair<QString, QStringList>> forms{
            {QStringLiteral("/add-journal"), {QStringLiteral("account_entry")}},
            {QStringLiteral("/add-payment-voucher"),
             {QStringLiteral("paymentAccount"), QStringLiteral("entryAccount")}},
            {QStringLiteral("/add-receipt-voucher"),
             {QStringLiteral("paymentAccount"), QStringLiteral("entryAccount")}},
        };
        for (const auto& form : forms) {
            const QString& route = form.first;
            const QStringList& pickers = form.second;
            auto open = nav->pushNamed(route, newVoucher());
            Q_UNUSED(open);
            QTRY_COMPARE(nav->currentName(), route);
            for (const QString& name : pickers) {
                const std::optional<qint64> shown = offered(window, name);
                QVERIFY2(
                    shown == std::optional<qint64>(units(expected)),
                    qPrintable(route + QLatin1Char(' ') + name + QLatin1Char(' ') +
                               (shown ? QString::number(double(*shown) / 10000, 'f', 2) : QStringLiteral("none"))));
            }
            // Left as a user leaves it: a form that asks before it is left is told yes.
            nav->back();
            QVERIFY2(QTest::qWaitFor([&] { return nav->isDialogOnTop() || !nav->names().contains(route); }, 10000),
                     qPrintable(nav->names().join(QLatin1Char(' '))));
            if (nav->isDialogOnTop()) test::answerYes(nav);
            QTRY_VERIFY2_WITH_TIMEOUT(!nav->names().contains(route), qPrintable(route), 10000);
        }
    }
};

KEMORA_TEST_MAIN(TestOneBalance)
}  // namespace tst_one_balance
#include "tst_one_balance.moc"
