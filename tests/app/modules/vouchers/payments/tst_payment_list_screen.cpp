// The payment list in the program's own window, signed in against the stand-in service: payments
// saved on the service show beside the demo's own "VO-0001" (grid and cards, by width), a row's
// delete asks and the voucher leaves the list; "Add Payment" opens the form and going back reloads
// the list; the other saved one opened from its row, its receipt printed on a recorded system
// printer and deleted from its details, which close and leave the demo's own alone in the list;
// under the cards the newer pager. PNGs at 1366 x 768 and 400 x 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/data/api/services/master_services.h"
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"
#include "app/modules/vouchers/kit/widgets/voucher_card.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/modules/vouchers/kit/voucher_list_screen_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/grid_cell.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QTableView>

namespace tst_payment_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::voucher_lists;

namespace {

using test::account_screens::cellOf;

VoucherModel paymentBody(const QString& narration, double rent, double power) {
    const QJsonObject cash{{"_id", "a-cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}};
    QJsonArray lines{
        QJsonObject{{"from", cash}, {"to", QJsonObject{{"_id", "ac-rent"}, {"name", "Shop Rent"}}}, {"amount", rent}}};
    if (power > 0)
        lines.append(QJsonObject{
            {"from", cash}, {"to", QJsonObject{{"_id", "ac-loan"}, {"name", "Bank Loan"}}}, {"amount", power}});
    const QJsonObject v{{"date", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                        {"description", narration},
                        {"finalTotal", rent + power},
                        {"transactionLines", lines},
                        {"location", "l-kochi"}};
    return VoucherModel::fromJson(v);
}

// Records the system print jobs instead of printing them.
class RecordingPrints : public printing::SystemPrintService {
public:
    RecordingPrints() { install(this); }
    ~RecordingPrints() override { uninstall(this); }
    QCoro::Task<printing::TransportResult> printPdf(QString printer, QByteArray, QString job) override {
        jobs << printer + QLatin1Char('|') + job;
        co_return printing::TransportResult::success();
    }
    QStringList jobs;
};

}  // namespace

class TestPaymentListScreen : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void paymentListEndToEnd() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // Two payments saved on the service, beside the demo's own.
        QVERIFY(test::await(MasterServices::postPaymentVoucher(paymentBody(QStringLiteral("December rent"), 1000, 0))));
        QVERIFY(test::await(MasterServices::postPaymentVoucher(paymentBody(QString(), 300, 200))));
        const QString demoOwn = QStringLiteral("VO-0001");
        const auto savedOne = [&](DataGrid* in) {
            for (const QString& number : shownNumbers(in))
                if (number != demoOwn) return number;
            return QString();
        };

        auto* shell = Registry::instance().find<NavigationController>();
        shell->navigateTo(QStringLiteral("/payments"));
        DataGrid* g = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((g = grid(window)) && shownNumbers(g).size() == 3, 10000);
        QVERIFY(shownNumbers(g).contains(demoOwn));
        auto* c = Registry::instance().find<PaymentsController>();
        QVERIFY(c);
        const int accountAt = columnIndex(g->shown()->columns(), QStringLiteral("account"));
        QStringList accounts;
        for (int i = 0; i < g->shown()->shownCount(); ++i)
            accounts << g->shown()->shownRow(i).cells.value(accountAt).toString();
        QVERIFY2(accounts.contains(QStringLiteral("Cash -> Shop Rent,Bank Loan ")), qPrintable(accounts.join('|')));
        QVERIFY2(accounts.contains(QStringLiteral("Cash -> Shop Rent ")), qPrintable(accounts.join('|')));
        QCOMPARE(test::shown<QWidget>(window, QStringLiteral("listTitle"))->property("text").toString(),
                 QStringLiteral("Payments"));
        savePng(window, QStringLiteral("payments"));

        // Cards below 768 wide, the grid from 768.
        resizeUntilHeld(window, QSize(767, 800));
        QTRY_VERIFY(test::shown<vouchers_kit::VoucherCardMobile>(window) && !grid(window));
        resizeUntilHeld(window, QSize(400, 800));
        QTRY_COMPARE(window->findChildren<vouchers_kit::VoucherCardMobile*>().size(), 3);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("cardNote")));
        // Under the cards, the newer pager (the receipts keep the older one: below).
        QTRY_VERIFY(test::shown<PaginationWidgetV2>(window, QStringLiteral("voucherPager")));
        QVERIFY(!test::shown<PaginationWidgetV2>(window, QStringLiteral("voucherPager"))->isOlderLook());
        savePng(window, QStringLiteral("payments"));
        resizeUntilHeld(window, QSize(1366, 768));
        QTRY_VERIFY((g = grid(window)) && shownNumbers(g).size() == 3);
        // The large bar's refresh is an icon without a caption.
        QVERIFY(test::shown<IconButtonV2>(window, QStringLiteral("refreshButton"))->titleRect().isEmpty());

        // "Add Payment" opens the form; going back without saving reloads the list.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("addButton")), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-payment-voucher"));
        c->cancelPending();
        QVERIFY(!c->isWaiting());
        prog.nav->back();
        QTRY_VERIFY(c->isWaiting() || c->isLoading());
        QTRY_VERIFY(!c->isWaiting() && !c->isLoading());

        // A saved one's delete (the fourth round button of its row), "Yes": the voucher leaves the list.
        QTRY_VERIFY((g = grid(window)) && shownNumbers(g).size() == 3);
        const QString gone = savedOne(g);
        auto [view, cell] = cellOf(g, int(shownNumbers(g).indexOf(gone)), QStringLiteral("action"));
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() * 7 / 8, cell.center().y()));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Voucher Has Been Deleted")));
        QTRY_VERIFY_WITH_TIMEOUT((g = grid(window)) && shownNumbers(g).size() == 2 && !shownNumbers(g).contains(gone),
                                 10000);

        // The other saved one: its row opens the details, "Print V2" the receipt, printed on the
        // system printer (recorded) it closes; "Delete" from the details closes them and the demo's
        // own is left alone in the list.
        RecordingPrints prints;
        {
            auto [rowView, rowCell] = cellOf(g, int(shownNumbers(g).indexOf(savedOne(g))), QStringLiteral("voucherNo"));
            QVERIFY(rowView);
            QTest::mouseClick(rowView->viewport(), Qt::LeftButton, {}, rowCell.center());
        }
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/voucher-details"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("voucherLines")));
        // Its lines as kept: each paid account under "Debit", the cash under "Credit" in the last row.
        {
            DataGrid* grid = nullptr;
            QTRY_VERIFY((grid = test::shown<DataGrid>(window, QStringLiteral("voucherLines"))) &&
                        grid->shown()->rowCount() >= 2);
            const GridProxyModel* lines = grid->shown();
            const int debit = lines->columnCount() - 2, credit = lines->columnCount() - 1;
            const int last = lines->rowCount() - 1;
            QCOMPARE(lines->index(last, 0).data().toString(), QStringLiteral("Cash"));
            double debits = 0;
            for (int r = 0; r < last; ++r) debits += lines->index(r, debit).data().toString().toDouble();
            QVERIFY(debits > 0);
            QCOMPARE(lines->index(last, credit).data().toString().toDouble(), debits);
        }
        savePng(window, QStringLiteral("details"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("printV2Button")), Qt::LeftButton);
        // Its page drawn, at the width the preview has now.
        const auto receiptDrawn = [window] {
            auto* receipt = test::shown<vouchers_kit::VoucherReceipt>(window);
            auto* preview = receipt && receipt->isReady() ? test::shown<PdfPreviewCommon>(receipt) : nullptr;
            QWidget* page = preview ? test::shown<QWidget>(preview, QStringLiteral("page1")) : nullptr;
            return page && preview->renderedPages() == preview->pageCount() && page->width() < preview->width();
        };
        QTRY_VERIFY(receiptDrawn());
        savePng(window, QStringLiteral("receipt"));
        resizeSmall(window);
        QTRY_VERIFY(receiptDrawn());
        savePng(window, QStringLiteral("receipt"));
        resizeUntilHeld(window, QSize(1366, 768));
        {
            auto* receipt = test::shown<vouchers_kit::VoucherReceipt>(window);
            QVERIFY(receipt);
            receipt->choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office")); };
        }
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("printButton")), Qt::LeftButton);
        QTRY_COMPARE(prints.jobs, QStringList{"Office|Document"});
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/voucher-details"));
        toasts.clear();
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("deleteButton")), Qt::LeftButton);
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Voucher Has Been Deleted")));
        QTRY_VERIFY(prog.nav->currentName() != QLatin1String("/voucher-details"));
        QTRY_VERIFY_WITH_TIMEOUT(
            (g = grid(window)) && shownNumbers(g) == QStringList{demoOwn} && !c->isWaiting() && !c->isLoading(), 10000);
    }
};

KEMORA_TEST_MAIN(TestPaymentListScreen)
}  // namespace tst_payment_list_screen

#include "tst_payment_list_screen.moc"
