// The spares form's product search against the stand-in, whose search also finds the items kept
// for expenses only (office paper, fuel): a spare part is a product that is sold, so only those are
// offered.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/widgets/search_picker/search_picker.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QLineEdit>
#include <QTest>

namespace tst_spare_search {

using namespace kemora;
using namespace kemora::test;

class TestSpareSearch : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void offersNoExpenseItems() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        resizeUntilHeld(prog.window, QSize(1366, 768));
        auto opening = prog.nav->pushNamed(QStringLiteral("/add-spares"));
        Q_UNUSED(opening);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-spares"));
        SearchPicker<ProductModel>* picker = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : prog.window->findChildren<QWidget*>(QStringLiteral("spareProductPicker")))
                if (w->isVisible()) picker = dynamic_cast<SearchPicker<ProductModel>*>(w);
            return picker != nullptr;
        }());
        QLineEdit* search = picker->lineEdit();
        QTest::mouseClick(search, Qt::LeftButton);
        const auto searched = [&](const QString& text) {
            search->selectAll();
            QTest::keyClicks(search, text);
            QVERIFY(picker->isLoading());  // typed: the search is under way until its answer came
            QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading(), 10000);
        };
        const auto names = [&] {
            QStringList out;
            for (const ProductModel& p : picker->options()) out << p.name.value_or(QString());
            return out;
        };
        // A product that is sold is offered.
        searched(QStringLiteral("Masala"));
        QCOMPARE(names(), QStringList{QStringLiteral("Masala Tea 250g")});
        // The server's answer to "Printer" and "Diesel" holds only expense items: nothing is offered.
        for (const QString& text : {QStringLiteral("Printer"), QStringLiteral("Diesel")}) {
            searched(text);
            QVERIFY2(names().isEmpty(), qPrintable(text + QStringLiteral(": ") + names().join(QStringLiteral(", "))));
        }
    }
};

KEMORA_TEST_MAIN(TestSpareSearch)
}  // namespace tst_spare_search
#include "tst_spare_search.moc"
