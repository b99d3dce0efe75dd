// The stand-in's sample templates (tests/standin, its own process, read over loopback as the gallery
// reads them) with a table of lines, of both generations, opened in their designer with a sample
// document of three lines: the PDF the designer writes, read back by poppler, and the pages it paints
// carry every column's caption and every line's item name; a receipt's strip, read back by the
// ESC/POS decoder, the same.
#include "../auth/auth_fixture.h"
#include "../auth/sign_in_window.h"

#include "app/data/models/order_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/modules/design_studio/controllers/design_studio_controller.h"
#include "app/modules/design_studio/views/design_studio_view.h"
#include "app/modules/design_studio/widgets/studio_preview.h"
#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/modules/invoice/controllers/invoice_controller.h"
#include "app/modules/user_state/controllers/userstate_controller.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/registry.h"
#include "tests/app/helpers/template_helper/engine_fixtures.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSignalSpy>

namespace tst_gallery_sample_tables {

using namespace kemora;
using kemora::test::pdfprobe::Probe;

namespace {

// Item names without ligatures, which pdftotext may return as one glyph.
const QStringList kItems{QStringLiteral("Basmati"), QStringLiteral("Jaggery"), QStringLiteral("Cardamom")};

// The lines add up to the total: 2 x 90 + 1 x 60 + 3 x 40 = 360. Prices with and without tax are
// equal, so no tax enters the sum. The product names must stay the same as kItems, which the test
// looks for in the output.
SaleModel sampleSale() {
    return test::fromJsonText<SaleModel>(R"({
      "_id":"s-demo","invoiceNo":"INV-77","location":"l-kochi","customer":{"_id":"c1","name":"Anu"},
      "itemLines":[
        {"product":{"name":"Basmati"},"quantity":2,"unit_price":90,"unit_price_inc_tax":90,"unit_price_exc_tax":90},
        {"product":{"name":"Jaggery"},"quantity":1,"unit_price":60,"unit_price_inc_tax":60,"unit_price_exc_tax":60},
        {"product":{"name":"Cardamom"},"quantity":3,"unit_price":40,"unit_price_inc_tax":40,"unit_price_exc_tax":40}],
      "finalTotal":360})");
}

// The same three items at purchase prices: 2 x 80 + 1 x 50 + 3 x 30 = 300. A change to a quantity
// or price needs the total changed with it.
purchase_model::PurchaseModel samplePurchase() {
    return test::fromJsonText<purchase_model::PurchaseModel>(R"({
      "voucherNo":"PU-77","supplier":{"_id":"v1","name":"Malabar Stores"},
      "itemLines":[
        {"product":{"name":"Basmati"},"quantity":2,"unit_price":80,"unit_price_inc_tax":80,"unit_price_exc_tax":80},
        {"product":{"name":"Jaggery"},"quantity":1,"unit_price":50,"unit_price_inc_tax":50,"unit_price_exc_tax":50},
        {"product":{"name":"Cardamom"},"quantity":3,"unit_price":30,"unit_price_inc_tax":30,"unit_price_exc_tax":30}],
      "finalTotal":300})");
}

// A kitchen ticket's items carry their name directly, not under a product, and have no prices.
order_model::KotModel sampleKot() {
    return test::fromJsonText<order_model::KotModel>(R"({
      "_id":"k-demo","kotNo":"12","orderItems":[
        {"name":"Basmati","quantity":2},{"name":"Jaggery","quantity":1},{"name":"Cardamom","quantity":3}]})");
}

// The model inside the variant must fit the template's kind. "Invoice" and "InvoicePos" have no
// branch of their own: they, and any kind added later, get the sale.
QVariant sampleOf(const QString& kind) {
    if (kind == QLatin1String("PurchaseVoucher")) return QVariant::fromValue(samplePurchase());
    if (kind == QLatin1String("KOT") || kind == QLatin1String("KotPos")) return QVariant::fromValue(sampleKot());
    return QVariant::fromValue(sampleSale());
}

// The captions of the template's first table, as its generation keeps them.
QStringList captionsOf(const TemplateModel& t) {
    QStringList out;
    // A template without a version counts as first generation. The two generations keep their
    // nodes in different lists with different types, hence two loops of the same shape.
    if (t.version.value_or(1) == 2) {
        // Just the top-level nodes are searched. The check on out stops a second table from adding
        // its captions, but a first table without columns leaves out empty, so the next table is
        // taken.
        for (const TemplateWidgetModelV2& n : t.widgetLinesV2)
            if (n.type == QLatin1String("table") && n.children && out.isEmpty())
                for (const TemplateWidgetModelV2& c : *n.children) out << c.title.value_or(QString());
    } else {
        for (const TemplateWidgetModel& n : t.widgetLines)
            if (n.type == QLatin1String("table") && out.isEmpty())
                for (const TemplateWidgetModel& c : n.children) out << c.title.value_or(QString());
    }
    // Columns without a title have no word to look for, so they are dropped: the titles "Item",
    // none and "Qty" leave two captions.
    out.removeAll(QString());
    return out;
}

// Compatibility normalization makes a ligature into its letters, "ﬁ" into "fi", and a no-break
// space into a plain one. Extracted and painted text can then be compared word by word, whatever
// blanks or line breaks lie between.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.normalized(QString::NormalizationForm_KC).split(blanks, Qt::SkipEmptyParts);
}

// Every text the pages of a laid-out document paint.
QString paintedText(const pdf::DocumentTree& tree) {
    QStringList out;
    for (int i = 0; i < tree.pageCount(); ++i) {
        // The picture itself is thrown away; it is there because paintPage needs a painter, and
        // painting is what fills the hit map. The painter is declared after the image so that it
        // is destroyed first, as Qt requires of a painter and its device.
        QImage image(tree.page(i).size.toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        pdf::HitMap hits;
        tree.paintPage(painter, i, &hits);
        // The map also records elements that are not text, which the cast turns into null and the
        // loop skips.
        for (const pdf::HitRecord& r : hits.records())
            if (auto* text = dynamic_cast<const pdf::Text*>(r.element)) out << text->text();
    }
    return out.join(u' ');
}

}  // namespace

// The service and the token are shared by all tests here: initTestCase fills them once, and the
// data function then reads its templates with them. The controllers live in the global Registry,
// which is emptied after each row.
class TestGallerySampleTables : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    // Empty until initTestCase has signed in; from then on call() sends it with each request.
    QString m_token;

    // Sends a GET without a body and a POST with one, and blocks until the answer is in. A timeout
    // or an answer that is not a JSON object gives an empty object, so callers notice a failure by
    // the value they miss, not by a status.
    QJsonObject call(const QString& path, const QJsonObject* body = nullptr) {
        QNetworkRequest request(QUrl(m_standin.base() + QLatin1Char('/') + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!m_token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        QNetworkReply* reply = body ? m_net.post(request, QJsonDocument(*body).toJson()) : m_net.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that has already finished will not emit finished() again, so waiting for it
        // would use up the full ten seconds and lose the answer.
        if (!reply->isFinished() && !finished.wait(10000)) return {};
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // The business's own templates of a kind and generation, then the offered ones.
    QList<TemplateModel> templatesOf(const QString& kind, int version) {
        QList<TemplateModel> out;
        // The ending goes last into the query, so the first round for a second-generation KOT asks
        // for type=KOT&version=2&private=1 and the second for the same without the private part.
        // The lists are joined as they come, with no check for duplicates.
        for (const char* own : {"&private=1", ""}) {
            const QJsonArray list = call(QStringLiteral("design-studio/template/designs?location=l-kochi&type=%1&version=%2%3")
                                             .arg(kind).arg(version).arg(QLatin1String(own)))
                                        .value(QLatin1String("data"))
                                        .toArray();
            out += template_model::templateModelsFromServerJson(list);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        // The GET asks for a code and its answer is not used; the POST to the same path then hands
        // the code in and gets the token. Neither carries an Authorization header, since the token
        // is still empty.
        call(QStringLiteral("auth/otp/get/919000000001"));
        const QJsonObject code{{"password", "123456"}};
        m_token = call(QStringLiteral("auth/otp/get/919000000001"), &code).value(QLatin1String("token")).toString();
        QVERIFY(!m_token.isEmpty());
    }
    void cleanupTestCase() { m_standin.stop(); }
    // Qt Test calls this before every row, not once per function, so each template meets a newly
    // set business after cleanup() has reset the Registry.
    void init() {
        auto* session = Registry::instance().putPermanent<UserstateController>();
        BusinessModel business;
        business.name = QStringLiteral("Demo Traders");
        session->business.set(business);
    }
    void cleanup() { Registry::instance().reset(); }

    // Each sample template of a kind with a table, the business's own and the offered ones.
    void tableOfLinesIsDrawn_data() {
        QTest::addColumn<TemplateModel>("sampleTemplate");
        for (const char* kind : {"Invoice", "PurchaseVoucher", "KOT", "InvoicePos", "KotPos"})
            for (int version : {1, 2}) {
                const QList<TemplateModel> templates = templatesOf(QString::fromLatin1(kind), version);
                // Own and offered templates together must be five for each kind and generation,
                // which gives 5 x 2 x 5 = 50 rows. The exact count keeps a shorter answer from
                // quietly testing less. Data functions run before init(), so nothing here may rely
                // on the session.
                QVERIFY2(templates.size() == 5, kind);
                for (const TemplateModel& t : templates)
                    QTest::addRow("%s v%d %s", kind, version, qPrintable(t.id.value_or(QString()))) << t;
            }
    }
    void tableOfLinesIsDrawn() {
        QFETCH(TemplateModel, sampleTemplate);
        const TemplateModel& t = sampleTemplate;
        const QString kind = t.type.value_or(QString());
        const QStringList captions = captionsOf(t);
        // Without this check a template whose table was not found would give no captions, and the
        // search below would pass on the item names alone.
        QVERIFY2(captions.size() >= 2, qPrintable(captions.join(u',')));
        const QVariant sample = sampleOf(kind);
        // What the designer prints (a receipt's bytes, else its PDF) and what its preview shows.
        QString printed, shown;
        // Any format other than "Roll58" is read as the wider paper. The columns and the strip's
        // dots used below go together: 384 / 32 and 576 / 48 are both 12 dots a character.
        const bool roll58 = t.pageFormat == QLatin1String("Roll58");
        // A receipt fills printed and leaves shown to the caller; a PDF fills both. A failed check
        // inside returns from the lambda alone, so the test asks currentTestFailed() before it
        // compares any words.
        const auto readBack = [&](bool receipt, const QByteArray& posBytes, const QByteArray& pdfBytes, const pdf::DocumentTree* pages) {
            if (receipt) {
                const escpos_test::Printout paper = escpos_test::decode(posBytes);
                QVERIFY2(paper.errors.isEmpty(), qPrintable(paper.errors.join(u'\n')));
                printed = paper.grid(roll58 ? 32 : 48).join(u'\n');
                return;
            }
            QVERIFY(pdfBytes.startsWith("%PDF") && pages);
            Probe probe;
            printed = Probe::text(probe.write(pdfBytes));
            shown = paintedText(*pages);
        };
        if (t.version.value_or(1) == 2) {
            auto* c = new DesignStudioController;
            // The factory returns the object made above, so the controller found on the next line
            // is the one that gets the arguments.
            Registry::instance().put<DesignStudioController>([c] { return c; });
            c = Registry::instance().find<DesignStudioController>();
            // The arguments are read by position, so their order matters. The kind comes from the
            // template itself, the same value that chose the sample.
            c->setArguments(QVariantList{true, QVariant::fromValue(t), sample, kind, t.pageFormat.value_or(QString())});
            QTRY_VERIFY(!c->isLoading.value());
            // Checked before the bytes are read, so a layout that failed reports its own message
            // and not just a missing PDF.
            QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
            readBack(c->isReceipt(), c->posBytes.value(), c->pdfBytes.value(), c->previewTree.value().get());
            if (c->isReceipt()) {
                // The designer's paper strip.
                design_studio::StudioPreviewPane pane;
                pane.setReceipt(c->posBytes.value(), roll58 ? 384 : 576, t.pageFormat.value_or(QString()));
                shown = pane.strip()->lines().join(u'\n');
            }
        } else {
            InvoiceController c;
            c.readArguments({true, QVariant::fromValue(t), sample});
            // The wait is for the output itself: any bytes for a receipt, a PDF header otherwise.
            // The controller lives on the stack, so everything read from it must be copied before
            // this block ends.
            QVERIFY(test::waitUntil([&c] { return c.isReceipt() ? !c.posBytes.value().isEmpty() : c.pdfBytes.value().startsWith("%PDF"); }));
            readBack(c.isReceipt(), c.posBytes.value(), c.pdfBytes.value(), c.previewPages.value().get());
            if (c.isReceipt()) shown = printed;  // the first designer shows no strip of its own
        }
        if (QTest::currentTestFailed()) return;
        const QStringList read = wordsOf(printed), painted = wordsOf(shown);
        // Words must match whole, so a name cut short or broken over two lines in a narrow column
        // fails. A caption is looked up as one word too, so one containing a blank would not be
        // found.
        for (const QString& word : captions + kItems) {
            QVERIFY2(read.contains(word), qPrintable(QStringLiteral("\"%1\" not printed in:\n%2").arg(word, printed)));
            QVERIFY2(painted.contains(word), qPrintable(QStringLiteral("\"%1\" not on the preview in:\n%2").arg(word, shown)));
        }
    }

    // The gallery's default second-generation invoice opened on a sale of the picker, in the
    // program's window: its preview shows the table (captions and the sale's items) at both sizes.
    void sampleInvoiceInTheDesigner() {
        test::AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        test::showAndSignIn(window, app.navigator(), f.state);
        // The checks in showAndSignIn return from that helper alone; without this line the test
        // would go on with nobody signed in.
        if (QTest::currentTestFailed()) return;
        auto* sales = Registry::instance().find<SalesController>();  // the picker lists the sales read
        fire(sales->getSales());
        QTRY_VERIFY_WITH_TIMEOUT(!sales->sales.isEmpty(), 10000);
        fire(app.navigator()->pushNamed(QStringLiteral("/invoice-gallery"), QVariantList{true}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        auto* gallery = Registry::instance().find<InvoiceGalleryController>();
        QAbstractButton* edit = nullptr;
        // The button is assigned inside the polled condition, so each try looks it up again and
        // the last one leaves the pointer used below. The loading flag is tested first, so the
        // button is not taken while the gallery still loads.
        QTRY_VERIFY_WITH_TIMEOUT(!gallery->isLoading.value() && (edit = test::shown<QAbstractButton>(window, QStringLiteral("galleryEdit"))), 10000);
        edit->click();
        QAbstractButton* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = test::shown<QAbstractButton>(window, QStringLiteral("pickerRow"))) != nullptr, 10000);
        row->click();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/design-studio"));
        auto* c = Registry::instance().findIfRegistered<DesignStudioController>();
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
        QCOMPARE(c->design.title.value_or(QString()), QStringLiteral("Invoice Classic V2"));
        // The sample is a variant, and get_if gives null when it holds another kind of document.
        // Requiring lines as well keeps the search below from passing on the captions alone.
        const auto* sale = std::get_if<SaleModel>(&c->sampleData);
        QVERIFY(sale && sale->itemLines && !sale->itemLines->isEmpty());
        QStringList expected = captionsOf(c->design);
        // Product names are split the way the painted text is, since a name such as "Basmati Rice"
        // has to be found as two words.
        for (const sale_model::ItemLine& line : *sale->itemLines) expected += wordsOf(line.product->name.value_or(QString()));
        c->setTab(1);
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            test::resizeUntilHeld(window, size);
            design_studio::StudioPreviewPane* pane = nullptr;
            // The pane is looked up again at each size, because the layout may show a different
            // one after the resize, and it must have a page before page(0) is used.
            QTRY_VERIFY((pane = test::shown<design_studio::StudioPreviewPane>(window, {})) && pane->pageCount() > 0);
            design_studio::StudioPage* page = pane->page(0);
            page->grab();  // paints, and so records what is where
            QStringList painted;
            for (const pdf::HitRecord& r : page->hits().records())
                if (auto* t = dynamic_cast<const pdf::Text*>(r.element)) painted += wordsOf(t->text());
            // Just the first page is read, so the whole table has to fit on it. A word counts
            // wherever it stands; order and repetition are not tested. A missing word ends the
            // test here, before that size's picture is saved.
            for (const QString& word : expected) QVERIFY2(painted.contains(word), qPrintable(word + QStringLiteral(" not in ") + painted.join(u' ')));
            test::saveSettled(window, QStringLiteral("gallery_sample_invoice_v2"));
        }
    }
};

KEMORA_TEST_MAIN(TestGallerySampleTables)

}  // namespace tst_gallery_sample_tables

#include "tst_gallery_sample_tables.moc"
