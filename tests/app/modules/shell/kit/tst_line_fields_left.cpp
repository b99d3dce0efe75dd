// Every editable figure of a form's line is worked out however it is left: by Tab, by a click on
// another field, or by Enter. The forms with keyed lines (the sales return, the keyboard point of
// sale, the stock transfer) in a real window on the stand-in; each field of the first line is found
// on screen (every editable cell of that line), changed and left, and then the line shows and holds
// what working it out again gives: nothing stale is shown or sent.
#include "tests/support/shown_sign_in.h"

#include "app/data/api/services/pos_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/modules/stock/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "tests/support/coro.h"
#include "tests/support/keyboard_entry.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace tst_line_fields_left {

using namespace kemora;
using namespace kemora::test;

namespace {

enum class Leave { tab, click, enter };

// One form on screen with a first line: its cells are "0_<key>", the line's total in `total`;
// `rework` works the line out as the form does; `held` is what the line holds (the body's part).
struct OpenForm {
    QString total;
    QString elsewhere;  // a field outside the line, clicked to leave
    std::function<void()> rework;
    std::function<QByteArray()> held;
};

QByteArray json(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The editable cells of the first line, in reading order: every line edit named "0_<key>" that takes
// the keyboard, the product and SKU cells aside.
QList<QLineEdit*> lineFields(QWidget* window) {
    QList<QLineEdit*> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QString name = e->objectName();
        if (!name.startsWith(QLatin1String("0_")) || !e->isVisible() || e->isReadOnly() ||
            e->focusPolicy() == Qt::NoFocus)
            continue;
        if (name.contains(QLatin1String("sku"), Qt::CaseInsensitive) ||
            name.contains(QLatin1String("product"), Qt::CaseInsensitive))
            continue;
        out << e;
    }
    std::sort(out.begin(), out.end(), [window](QLineEdit* a, QLineEdit* b) {
        return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
    });
    return out;
}

QString textOf(QWidget* window, const QString& name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* e = test::shown<QLineEdit>(window, name);
    return e ? e->text() : QStringLiteral("<none>");
}

}  // namespace

class TestLineFieldsLeft : public kemora::test::StandinTest {
    Q_OBJECT

    // The sales return of the stand-in's sale s-10 (three of one product): its one line is line 0.
    static OpenForm salesReturn(MyApp& app) {
        QWidget* window = app.window();
        const std::optional<SaleModel> sale = test::await(PosServices::getSaleData(QueryParams().add("id", "s-10")));
        if (!sale) return {};
        documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, *sale, window,
                                                        false);
        if (!test::waitUntil(
                [&] { return test::shown<add_sales_return::AddSaleReturnLargescreenViewView>(window) != nullptr; }))
            return {};
        auto* c = Registry::instance().find<AddSalesReturnController>();
        if (!c || c->itemLines.size() != 1) return {};
        QPointer<AddSalesReturnController> g(c);
        return {QStringLiteral("0_subTotal"), QStringLiteral("returnDate"),
                [g] {
                    if (g) g->subTotalAmountHandler(false, 0);
                },
                [g] { return g ? json(g->itemLines.at(0).toJson()) : QByteArray(); }};
    }

    // The keyboard point of sale with a tea rung up.
    static OpenForm pointOfSale(MyApp& app) {
        QWidget* window = app.window();
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(open);
        PosController* c = nullptr;
        if (!test::waitUntil(
                [&] {
                    return (c = Registry::instance().findIfRegistered<PosController>()) && !c->isLoading.value() &&
                           test::shown<QLineEdit>(window, "entry_skuController");
                },
                10000))
            return {};
        auto* sku = test::shown<QLineEdit>(window, "entry_skuController");
        sku->setFocus();
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        if (!test::waitUntil(
                [&] { return QApplication::focusWidget() == test::shown<QLineEdit>(window, "entry_quantity"); }, 10000))
            return {};
        test::keyboard_entry::keyQuantityThenConfirm(window, QStringLiteral("3"));
        if (!test::waitUntil(
                [&] { return c->itemLines.value().size() == 1 && test::shown<QLineEdit>(window, "0_quantity"); }))
            return {};
        QPointer<PosController> g(c);
        return {QStringLiteral("0_subTotal"), QStringLiteral("entry_skuController"),
                [g] {
                    if (g) g->subTotalAmountHandler(false, 0);
                },
                [g] { return g ? json(g->itemLines.value().at(0).toJson()) : QByteArray(); }};
    }

    // A new stock transfer with one line of a product of 100 before tax at 18 %.
    static OpenForm stockTransfer(MyApp& app) {
        QWidget* window = app.window();
        // What the list's "+" opens: the form for a new transfer, on a page of its own.
        Navigator* nav = Navigator::instance();
        if (!nav) return {};
        fire(nav->push([] { return new stock_transfer::AddStockTransferView(QVariant()); }));
        AddStockTransferController* c = nullptr;
        if (!test::waitUntil(
                [&] {
                    return (c = Registry::instance().findIfRegistered<AddStockTransferController>()) &&
                           test::shown<QLineEdit>(window, "entry_quantity");
                },
                10000))
            return {};
        const QJsonObject batch{
            {"_id", "b-left"}, {"inStock", 5}, {"purchasePriceExc", 100}, {"mrpInc", 150}, {"salePriceInc", 130}};
        c->selectProductHandler(ProductModel::fromJson({{"_id", "p-left"},
                                                        {"name", "Left Tea"},
                                                        {"sku", "SKU-LEFT"},
                                                        {"isVariable", false},
                                                        {"variationLines", QJsonArray{batch}},
                                                        {"taxScheme", QJsonObject{{"_id", "tx"}, {"value", 18}}}}));
        c->entryLine.set(QStringLiteral("quantity"), QStringLiteral("2"));
        c->subTotalAmountHandler(true, 0);
        if (!c->confirmAddProductHandler()) return {};
        if (!test::waitUntil([&] { return test::shown<QLineEdit>(window, "0_quantity") != nullptr; })) return {};
        QPointer<AddStockTransferController> g(c);
        return {QStringLiteral("0_lineTotal"), QStringLiteral("entry_quantity"),
                [g] {
                    if (g) g->subTotalAmountHandler(false, 0);
                },
                [g]() -> QByteArray {
                    if (!g) return {};
                    // The line as kept and the figures the form shows and sends for it.
                    return json(g->itemLines.at(0).toJson()) +
                           g->lineFields.value(QStringLiteral("lineTotal"), 0).toUtf8() +
                           g->lineFields.value(QStringLiteral("itemTax"), 0).toUtf8();
                }};
    }

private Q_SLOTS:
    void everyLineFieldIsWorkedOutWhenLeft_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("leave");
        for (const char* form : {"sales return", "point of sale", "stock transfer"}) {
            QTest::addRow("%s, Tab", form) << QString::fromLatin1(form) << int(Leave::tab);
            QTest::addRow("%s, click elsewhere", form) << QString::fromLatin1(form) << int(Leave::click);
            QTest::addRow("%s, Enter", form) << QString::fromLatin1(form) << int(Leave::enter);
        }
    }
    void everyLineFieldIsWorkedOutWhenLeft() {
        QFETCH(QString, form);
        QFETCH(int, leave);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        sale_screens::signInForTheDay(app, f);
        if (QTest::currentTestFailed()) return;
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        const OpenForm open = form == QLatin1String("sales return")    ? salesReturn(app)
                              : form == QLatin1String("point of sale") ? pointOfSale(app)
                                                                       : stockTransfer(app);
        QVERIFY2(open.rework, "the form did not open with a line");
        const QList<QLineEdit*> fields = lineFields(window);
        QVERIFY2(fields.size() >= 2, qPrintable(QString::number(fields.size())));
        QStringList names;
        for (QLineEdit* e : fields) names << e->objectName();
        QVERIFY2(names.contains(QStringLiteral("0_quantity")), qPrintable(names.join(QLatin1Char(' '))));
        for (const QString& name : names) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* field = test::shown<QLineEdit>(window, name);
            QVERIFY2(field, qPrintable(name));
            const QString totalBefore = textOf(window, open.total);
            // A quantity one less (within what was sold or is in stock), any other figure one more.
            const double was = field->text().toDouble();
            const QString typed = QString::number(name == QLatin1String("0_quantity") && was > 1 ? was - 1 : was + 1);
            field->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), field);
            field->selectAll();
            QTest::keyClicks(field, typed);
            if (leave == int(Leave::tab)) {
                QTest::keyClick(field, Qt::Key_Tab);
            } else if (leave == int(Leave::click)) {
                auto* other = test::shown<QLineEdit>(window, open.elsewhere);
                QVERIFY(other);
                QTest::mouseClick(other, Qt::LeftButton);
            } else {
                QTest::keyClick(field, Qt::Key_Return);
            }
            QTRY_VERIFY(QApplication::focusWidget() != field);
            const QString shown = textOf(window, open.total);
            const QByteArray held = open.held();
            // Worked out again by hand: nothing moves, so leaving the field had worked it out.
            open.rework();
            QCOMPARE(textOf(window, open.total), shown);
            QCOMPARE(open.held(), held);
            if (name == QLatin1String("0_quantity"))
                QVERIFY2(shown != totalBefore, qPrintable(name + QLatin1String(": ") + shown));
        }
        test::saveSettled(
            window,
            QStringLiteral("line_fields_left_%1").arg(QString(form).replace(QLatin1Char(' '), QLatin1Char('_'))));
    }
};

KEMORA_TEST_MAIN(TestLineFieldsLeft)
}  // namespace tst_line_fields_left

#include "tst_line_fields_left.moc"
