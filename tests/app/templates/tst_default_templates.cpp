// The default template of a document kind, and printing with it.
#include "app/templates/default_helper.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_default_templates {
using namespace kemora;
using namespace kemora::test::engine;

namespace {

// The only text on the page is "T-" and the id, a marker to look for in the printed PDF: "T-A"
// there shows that template A was laid out and not its sibling B.
TemplateModel named(const QString& id, const QString& type) {
    TemplateModel t = templ(type, "A4", {text("T-" + id)});
    t.id = id;
    return t;
}

// The chosen id decides which template each kind should give. J2 stands second in its list and
// gets no default flag here, so a lookup that took the first entry would return J1 and fail the
// JobSheet row. The KotPos list still holds K1 although its chosen id matches nothing, which shows
// that there is no fallback to a template that was not chosen.
DefaultTemplateSources sources() {
    DefaultTemplateSources s;
    s.kot = {named("A", "KOT"), named("B", "KOT")};
    s.kot[0].isDefault = true;
    s.kotId = "A";
    s.jobSheet = {named("J1", "JobSheet"), named("J2", "JobSheet")};
    s.jobSheetId = "J2";
    s.invoicePos = {named("P1", "InvoicePos")};
    s.invoicePosId = "P1";
    s.kotPos = {named("K1", "KotPos")};
    s.kotPosId = "gone";  // deleted since it was chosen
    return s;
}

}  // namespace

class TestDefaultTemplates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookup_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");  // empty: none
        QTest::newRow("KOT") << "KOT"
                             << "A";
        QTest::newRow("JobSheet") << "JobSheet"
                                  << "J2";
        QTest::newRow("InvoicePOS") << "InvoicePOS"
                                    << "P1";
        QTest::newRow("chosen template deleted") << "KotPOS"
                                                 << "";
        QTest::newRow("type spelling is not a kind") << "InvoicePos"
                                                     << "";
        QTest::newRow("letter case counts") << "kot"
                                            << "";
        QTest::newRow("Invoice defaults live elsewhere") << "Invoice"
                                                         << "";
        QTest::newRow("Barcode") << "Barcode"
                                 << "";
    }
    void lookup() {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        const auto found = defaultTemplateFrom(kind, sources());
        // An empty id column means that no template may be found, so the id itself is compared
        // only when there is one.
        QCOMPARE(found.has_value(), !id.isEmpty());
        if (found) QCOMPARE(found->id.value_or(QString()), id);
        // With no templates and no chosen ids each kind must come back empty, including those
        // found above.
        DefaultTemplateSources empty;
        QVERIFY(!defaultTemplateFrom(kind, empty));
    }

    void printingWithoutADefaultBuildsNothing() {
        order_model::KotModel kot;
        kot.orderItems.append(order_model::OrderItem{});
        auto s = sources();
        // Only the list is emptied. The chosen id is still "A", so the error must come from the
        // failed lookup, and no bytes may come with it.
        s.kot.clear();
        const auto none =
            test::await(templates::first_generation::getDefaultTemplateDocument("KOT", s, kot, resources()));
        QCOMPARE(none.error, QStringLiteral("No default KOT template; choose one in settings"));
        QVERIFY(none.bytes.isEmpty());

        // A fresh sources() has A again, so the same ticket now prints.
        const auto printed =
            test::await(templates::first_generation::getDefaultTemplateDocument("KOT", sources(), kot, resources()));
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        test::pdfprobe::Probe probe;
        QVERIFY(test::pdfprobe::Probe::text(probe.write(printed.bytes)).contains("T-A"));
    }
};

KEMORA_TEST_MAIN(TestDefaultTemplates)
}  // namespace tst_default_templates
#include "tst_default_templates.moc"
