// What adding a line costs a cart that already holds 200, against adding the first to an empty one,
// on every kind of point of sale and the cart, each in a shown window: the time from the tap to the
// window laid out and painted, and the longest pause of the window's event loop meanwhile. A cart
// that builds only the new line's widgets, and paints no more than what changed, stays near the first
// line's cost however long it grows. On the keyboard point of sale the line is added as the cashier
// adds it: the product picked, then Enter in the entry row's last field.
#include "app/data/models/settings_model.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/bench.h"
#include "tests/support/pause_watch.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_pos_line_benchmark {

using namespace kemora;

namespace {

ProductModel productNo(int i) {
    ProductModel p;
    p.id = QStringLiteral("p-%1").arg(i);
    p.name = QStringLiteral("Item %1").arg(i);
    p.taxId = QStringLiteral("8516");
    TaxSchemeModel scheme;
    scheme.id = QStringLiteral("t-18");
    scheme.value = 18;
    p.taxScheme = scheme;
    p.salePriceTaxType = QStringLiteral("Inclusive");
    ProductVariationModel batch;
    batch.id = QStringLiteral("v-%1").arg(i);
    batch.salePriceInc = 100 + i;
    batch.mrpInc = 120 + i;
    p.variationLines = QList<ProductVariationModel>{batch};
    return p;
}

// One screen under measure: what comes before the add of line i (untimed), how to add it and how
// many lines it shows.
struct Screen {
    std::unique_ptr<QWidget> view;
    std::function<void(int)> prepare = [](int) {};
    std::function<void(int)> add;
    std::function<int()> lines;
};

// Runs the window's loop until what the tap asked for is laid out and painted: the posted events
// (layout requests, deferred rebuilds, zero timers, the window's own repaint requests) delivered.
// Only what the screen asked to repaint is painted, as on a user's screen.
void settle(QWidget*) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct Cost {
    double ms = 0;
    double pauseMs = 0;
    int fieldPaints = 0;  // text fields painted by the add (the fewest of the rounds)
};

// Counts the paints of text fields while it lives.
class FieldPaints : public QObject {
public:
    FieldPaints() { qApp->installEventFilter(this); }
    ~FieldPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QLineEdit*>(watched)) ++count;
        return false;
    }
};

// The best of `rounds` adds in a row to a screen holding n lines (lines n + 1, n + 2, ...), each from
// where the one before left the screen, as a cashier adds them: the grid scrolled to its entry row.
Cost addCost(Screen& s, int rounds) {
    Cost best{1e18, 1e18, 1 << 30};
    for (int r = 0; r < rounds; ++r) {
        const int n = s.lines();
        s.prepare(1000 + r);
        settle(s.view.get());
        FieldPaints paints;
        test::PauseWatch watch;
        watch.start();
        QElapsedTimer clock;
        clock.start();
        s.add(1000 + r);
        settle(s.view.get());
        const double ms = clock.nsecsElapsed() / 1e6;
        watch.stop();
        best.fieldPaints = std::min(best.fieldPaints, paints.count);
        if (s.lines() != n + 1) {
            QTest::qFail(qPrintable(QStringLiteral("the line was not added (%1 lines)").arg(s.lines())), __FILE__,
                         __LINE__);
            return best;
        }
        best.ms = std::min(best.ms, ms);
        best.pauseMs = std::min(best.pauseMs, watch.longestNs() / 1e6);
    }
    return best;
}

}  // namespace

class TestPosLineBenchmark : public QObject {
    Q_OBJECT

    test::TempEnv env;

    Screen screen(const QString& kind) {
        Screen s;
        if (kind == QLatin1String("cart")) {
            auto* cart = Registry::instance().put<CartController>([] { return new CartController; });
            s.add = [cart](int i) { cart->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            s.lines = [cart] { return int(cart->cartLines.size()); };
            s.view.reset(new cart::CartView);
        } else if (kind.startsWith(QLatin1String("keyboard"))) {
            auto* c = new PosController(this);
            c->openingArguments = QVariant();
            c->onInit();
            s.view.reset(new pos::PosLargeScreenView(c));
            QWidget* view = s.view.get();
            // The product picked and the cursor in the entry row's discount; then Enter there.
            s.prepare = [c, view](int i) {
                c->addProductHandler(productNo(i), productNo(i).variationLines->first());
                if (auto* discount = view->findChild<QLineEdit*>(QStringLiteral("entry_lineDiscountAmount")))
                    discount->setFocus();
            };
            s.add = [view](int) {
                if (auto* discount = view->findChild<QLineEdit*>(QStringLiteral("entry_lineDiscountAmount")))
                    QTest::keyClick(discount, Qt::Key_Return);
            };
            s.lines = [c] { return int(c->itemLines.size()); };
        } else {
            auto* c = new PosV2Controller(this);
            s.add = [c](int i) { c->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            s.lines = [c] { return int(c->cartLines.size()); };
            if (kind == QLatin1String("touch, layout 1, large"))
                s.view.reset(new pos_v2::PosLayout1LargeView(c));
            else if (kind == QLatin1String("touch, layout 1, small"))
                s.view.reset(new pos_v2::PosLayout1MobileView(c));
            else if (kind == QLatin1String("touch, layout 2, large"))
                s.view.reset(new pos_v2::PosLayout2LargeScreenView(c, 4));
            else if (kind == QLatin1String("touch, layout 2, small"))
                s.view.reset(new pos_v2::PosLayout2SmallScreenView(c));
            else
                s.view.reset(new pos_v2::PosLayout3SmallScreenView(c));
        }
        return s;
    }

private Q_SLOTS:
    void init() {
        timing::setScale(0.0);
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:9"));  // nothing here calls the server
        auto* session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.id = QStringLiteral("u-1");
        admin.admin = true;
        session->user.set(admin);
        LocationModel here;
        here.id = QStringLiteral("L1");
        session->selectedLocation.set(here);
        session->decimal.set(2);
        SettingsModel settings = session->settingsModel.value();
        settings.tax.emplace().isGstEnable = true;
        session->settingsModel.set(settings);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    void cleanup() {
        for (QObject* child : children()) delete child;
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
    }

    // Line 201 against the first, in time and in the longest pause: within 2x each.
    void line201AgainstTheFirst_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"keyboard, large", "touch, layout 1, large", "touch, layout 1, small",
                                 "touch, layout 2, large", "touch, layout 2, small", "touch, layout 3", "cart"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void line201AgainstTheFirst() {
        QFETCH(QString, kind);
        const bool large = kind.contains(QLatin1String("large"));
        const int rounds = test::benchRounds(7);

        Screen empty = screen(kind);
        empty.view->resize(large ? QSize(1366, 768) : QSize(400, 800));
        empty.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(empty.view.get()));
        settle(empty.view.get());
        const Cost first = addCost(empty, rounds);
        if (QTest::currentTestFailed()) return;
        empty = {};
        cleanup();
        init();

        Screen full = screen(kind);
        for (int i = 0; i < 199; ++i) {
            full.prepare(i);
            full.add(i);
        }
        QCOMPARE(full.lines(), 199);
        full.view->resize(large ? QSize(1366, 768) : QSize(400, 800));
        full.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(full.view.get()));
        settle(full.view.get());
        // Line 200 added in the shown window, as the cashier added the lines before it: the grid then
        // stands where the next add finds it.
        full.prepare(199);
        full.add(199);
        settle(full.view.get());
        QCOMPARE(full.lines(), 200);
        const Cost later = addCost(full, rounds);
        if (QTest::currentTestFailed()) return;

        const QByteArray time =
            QStringLiteral("point of sale (%1): adding line 201 against the first, time").arg(kind).toUtf8();
        const QByteArray pause =
            QStringLiteral("point of sale (%1): adding line 201 against the first, longest pause").arg(kind).toUtf8();
        qInfo("%s: first %.2f ms (pause %.2f, %d fields painted), line 201 %.2f ms (pause %.2f, %d fields painted)",
              qPrintable(kind), first.ms, first.pauseMs, first.fieldPaints, later.ms, later.pauseMs, later.fieldPaints);
        KEMORA_BENCH_ROW(time.constData(), later.ms / first.ms, 2.0, "x");
        KEMORA_BENCH_ROW(pause.constData(), later.pauseMs / std::max(first.pauseMs, 0.001), 2.0, "x");
    }
};

KEMORA_TEST_MAIN(TestPosLineBenchmark)

}  // namespace tst_pos_line_benchmark

#include "tst_pos_line_benchmark.moc"
