// A detail screen opened for a record the server does not have (a job sheet's link to a sale that
// is gone, a purchase deleted on another computer): each screen that loads its record by id says
// that it is not found, draws no record (no date, no total, no "DUE" of a blank one) and nothing
// that acts on one, and the server's reason is toasted once. Against a real loopback server, in a
// real window; a PNG of the sale's at 1366 × 768.
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>

namespace tst_detail_not_found {

using namespace kemora;
using namespace kemora::test;

class TestDetailNotFound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every detail screen that reads its one record from the server by the id it is opened with.
    void saysNotFound_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QSize>("size");
        QTest::newRow("sale") << "/sale-detail"
                              << "/sale/detail"
                              << "Sale not found"
                              << "Sale not found" << QSize(1366, 768);
        QTest::newRow("sale, small") << "/sale-detail"
                                     << "/sale/detail"
                                     << "Sale not found"
                                     << "Sale not found" << QSize(400, 800);
        QTest::newRow("purchase") << "/purchase-detail"
                                  << "/purchase/single"
                                  << "Purchase not found"
                                  << "Purchase not found" << QSize(1366, 768);
        QTest::newRow("purchase, small") << "/purchase-detail"
                                         << "/purchase/single"
                                         << "Purchase not found"
                                         << "Purchase not found" << QSize(400, 800);
        QTest::newRow("expense purchase") << "/expense-purchase-detail"
                                          << "/expense-purchase/single"
                                          << "No such expense"
                                          << "Expense purchase not found" << QSize(1366, 768);
        QTest::newRow("expense purchase, small") << "/expense-purchase-detail"
                                                 << "/expense-purchase/single"
                                                 << "No such expense"
                                                 << "Expense purchase not found" << QSize(400, 800);
        QTest::newRow("landed cost voucher") << "/landed-cost-voucher-detail"
                                             << "/landed-cost/get/detail/gone-1"
                                             << "Voucher not found"
                                             << "Landed cost voucher not found" << QSize(1366, 768);
        QTest::newRow("landed cost voucher, small") << "/landed-cost-voucher-detail"
                                                    << "/landed-cost/get/detail/gone-1"
                                                    << "Voucher not found"
                                                    << "Landed cost voucher not found" << QSize(400, 800);
    }
    void saysNotFound() {
        QFETCH(QString, route);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QFETCH(QSize, size);
        TestServer server;
        server.on(path, ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", reason}}, 404));
        installation::setApiBaseUrl(server.baseUrl().toString());
        const auto done = qScopeGuard([] {
            Registry::instance().reset();
            installation::reset();
        });
        auto* state = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        state->user.set(admin);
        state->decimal.set(2);
        HostWindow host;
        QVERIFY(host.open(QStringLiteral("Jobs"), size, &AppPages::table()));
        ToastRecorder toasts(true);
        auto task = host.nav()->pushNamed(route, QVariantList{QStringLiteral("gone-1")});
        Q_UNUSED(task);
        QWidget* window = host.host();
        QLabel* notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QLabel* l : window->findChildren<QLabel*>(QStringLiteral("detailNotFound")))
                    if (l->isVisible()) notice = l;
                return notice != nullptr;
            }(),
            10000);
        QCOMPARE(notice->text(), shown);
        QCOMPARE(server.requestsTo(path).size(), 1);
        QCOMPARE(toasts.messages(), QStringList{reason});
        // No record drawn: not one of the label/value lines a record fills.
        for (auto* line : window->findChildren<documents_kit::LineDataWidget*>())
            QVERIFY2(!line->isVisible(), qPrintable(line->objectName()));
        // Nor anything that acts on a record: no edit, share, print, export, action menu or
        // variations switch, in the page bar or under the page.
        for (const char* name :
             {"editButton", "shareButton", "printButton", "pdfButton", "excelButton", "actionMenu", "variationsSwitch"})
            for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name)))
                QVERIFY2(!w->isVisible(), name);
        QCOMPARE(host.nav()->currentName(), route);
        if (route == QLatin1String("/sale-detail") && size.width() == 1366)
            QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/detail_not_found_sale_1366x768.png")));
    }
};

KEMORA_TEST_MAIN(TestDetailNotFound)
}  // namespace tst_detail_not_found
#include "tst_detail_not_found.moc"
