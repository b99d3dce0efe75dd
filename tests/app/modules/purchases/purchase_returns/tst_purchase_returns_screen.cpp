// The purchase returns in the program's own window, signed in against the stand-in service (started
// here as its own process): the demo's two at 1366 x 768 and 400 x 800, and in a layout of their own.
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"
#include "tests/app/modules/purchases/kit/purchase_list_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

namespace tst_purchase_returns_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::purchase_list_window;

class TestPurchaseReturnsScreen : public test::purchase_list_window::PurchaseListWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The purchase returns, the demo's two, at every size and in a layout of their own.
    void purchaseReturnsAtEverySize() {
        // The administrator signs in with the demo code.
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();
        auto* shell = window->findChild<LayoutView*>();

        shell->navigator()->push(QStringLiteral("/purchase-returns"));
        auto* returns = Registry::instance().find<PurchaseReturnsController>();
        QVERIFY(returns);
        QTRY_VERIFY_WITH_TIMEOUT(returns->purchaseReturns.size() == 2 && !returns->isLoading() && !returns->isWaiting(),
                                 10000);
        saveAtEverySize(window, QStringLiteral("returns"), [&] {
            return !returns->isLoading() && !returns->isWaiting() &&
                   (test::shown<purchases_kit::PurchaseListTable>(window) || test::shown<PurchaseCardMobile>(window));
        });
        saveAlone(new purchase_returns::PurchaseReturnsView, QStringLiteral("returns"),
                  [&] { return !returns->isWaiting() && !returns->isLoading(); });
        QCOMPARE(toasts.messages(),
                 (QStringList{"OTP Has been sent via WhatsApp", "OTP Has been verified"}));  // the sign-in's only
    }
};

KEMORA_TEST_MAIN(TestPurchaseReturnsScreen)
}  // namespace tst_purchase_returns_screen

#include "tst_purchase_returns_screen.moc"
