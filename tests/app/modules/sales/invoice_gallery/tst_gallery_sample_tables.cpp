// The stand-in's sample templates (tests/standin, its own process, read over loopback as the gallery
// reads them) with a table of lines, of both generations, opened in their designer with a sample
// document of three lines: the PDF the designer writes, read back by poppler, and the pages it paints
// carry every column's caption and every line's item name; a receipt's bytes, read back by the
// ESC/POS decoder, and its paper strip the same. Then the default second-generation invoice in the
// program's window, opened from the gallery on a sale of the picker, its preview saved as PNGs.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/models/order_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/design_studio_open.h"
#include "tests/support/json_call.h"
#include "tests/support/session_sales.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>

namespace tst_gallery_sample_tables {

using namespace kemora;
using kemora::test::pdfprobe::Probe;

namespace {

// Item names without ligatures, which pdftotext may return as one glyph.
const QStringList kItems{QStringLiteral("Basmati"), QStringLiteral("Jaggery"), QStringLiteral("Cardamom")};

// The engine tests' sale with three lines of those names.
SaleModel sampleSale() {
    SaleModel sale = test::engine::saleWithLines(int(kItems.size()));
    for (qsizetype i = 0; i < kItems.size(); ++i) (*sale.itemLines)[i].product->name = kItems.at(i);
    return sale;
}

purchase_model::PurchaseModel samplePurchase() {
    return test::fromJsonText<purchase_model::PurchaseModel>(R"({
      "voucherNo":"PU-77","supplier":{"_id":"v1","name":"Malabar Stores"},
      "itemLines":[
        {"product":{"name":"Basmati"},"quantity":2,"unit_price":80,"unit_price_inc_tax":80,"unit_price_exc_tax":80},
        {"product":{"name":"Jaggery"},"quantity":1,"unit_price":50,"unit_price_inc_tax":50,"unit_price_exc_tax":50},
        {"product":{"name":"Cardamom"},"quantity":3,"unit_price":30,"unit_price_inc_tax":30,"unit_price_exc_tax":30}],
      "finalTotal":300})");
}

order_model::KotModel sampleKot() {
    return test::fromJsonText<order_model::KotModel>(R"({
      "_id":"k-demo","kotNo":"12","orderItems":[
        {"name":"Basmati","quantity":2},{"name":"Jaggery","quantity":1},{"name":"Cardamom","quantity":3}]})");
}

QVariant sampleOf(const QString& kind) {
    if (kind == QLatin1String("PurchaseVoucher")) return QVariant::fromValue(samplePurchase());
    if (kind == QLatin1String("KOT") || kind == QLatin1String("KotPos")) return QVariant::fromValue(sampleKot());
    return QVariant::fromValue(sampleSale());
}

// The captions of the template's first table, as its generation keeps them.
QStringList captionsOf(const TemplateModel& t) {
    QStringList out;
    if (t.version.value_or(1) == 2) {
        for (const TemplateWidgetModelV2& n : t.widgetLinesV2)
            if (n.type == QLatin1String("table") && n.children && out.isEmpty())
                for (const TemplateWidgetModelV2& c : *n.children) out << c.title.value_or(QString());
    } else {
        for (const TemplateWidgetModel& n : t.widgetLines)
            if (n.type == QLatin1String("table") && out.isEmpty())
                for (const TemplateWidgetModel& c : n.children) out << c.title.value_or(QString());
    }
    out.removeAll(QString());
    return out;
}

// Where a second-generation sample table differs in shape from the one its designer adds (the
// library's "Table" for the template's kind): the style kinds, the sizing field every column carries
// (a page's width, a receipt's flex), a footer cell for each column and the border switches.
// Empty when it has the designer's shape.
QString shapeDifference(const TemplateModel& t) {
    const TemplateWidgetModelV2* sample = nullptr;
    for (const TemplateWidgetModelV2& n : t.widgetLinesV2)
        if (n.type == QLatin1String("table") && !sample) sample = &n;
    if (!sample || !sample->children) return QStringLiteral("no table with columns");
    TemplateModel scratch = t;
    const bool receipt = design_studio::isReceiptType(t.type);
    const TemplateWidgetModelV2 designer =
        receipt ? design_studio::getWidgetPos(7, scratch) : design_studio::getWidget(7, scratch);
    const auto kinds = [](const TemplateWidgetModelV2& table) {
        QStringList out;
        for (const TemplateWidgetModelV2& style : table.tableStyles.value_or(QList<TemplateWidgetModelV2>()))
            out << style.type.value_or(QString());
        return out;
    };
    if (kinds(*sample) != kinds(designer))
        return QStringLiteral("styles %1, the designer's %2")
            .arg(kinds(*sample).join(u','), kinds(designer).join(u','));
    for (const TemplateWidgetModelV2& column : *sample->children)
        if (receipt ? !column.flex : !column.width)
            return QStringLiteral("column \"%1\" has no %2")
                .arg(column.title.value_or(QString()), receipt ? "flex" : "width");
    if (sample->tableFooter.value_or(QList<TemplateWidgetModelV2>()).size() < sample->children->size())
        return QStringLiteral("fewer footer cells than columns");
    if (sample->showTableBorder != designer.showTableBorder || sample->showTableFooter != designer.showTableFooter ||
        sample->fullWidth != designer.fullWidth)
        return QStringLiteral("border or footer switches differ from the designer's");
    return {};
}

QStringList wordsOf(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.normalized(QString::NormalizationForm_KC).split(blanks, Qt::SkipEmptyParts);
}

}  // namespace

class TestGallerySampleTables : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    QString m_token;

    QJsonObject call(const QString& path, const QJsonObject* body = nullptr) {
        return test::jsonCall(m_net, m_standin.base(), m_token, path, body);
    }

    // The business's own templates of a kind and generation, then the offered ones.
    QList<TemplateModel> templatesOf(const QString& kind, int version) {
        QList<TemplateModel> out;
        for (const char* own : {"&private=1", ""}) {
            const QJsonArray list =
                call(QStringLiteral("design-studio/template/designs?location=l-kochi&type=%1&version=%2%3")
                         .arg(kind)
                         .arg(version)
                         .arg(QLatin1String(own)))
                    .value(QLatin1String("data"))
                    .toArray();
            out += template_model::templateModelsFromServerJson(list);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        call(QStringLiteral("auth/otp/get/919000000001"));
        const QJsonObject code{{"password", "123456"}};
        m_token = call(QStringLiteral("auth/otp/get/919000000001"), &code).value(QLatin1String("token")).toString();
        QVERIFY(!m_token.isEmpty());
    }
    void cleanupTestCase() { m_standin.stop(); }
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
        QVERIFY2(captions.size() >= 2, qPrintable(captions.join(u',')));
        if (t.version.value_or(1) == 2) {
            const QString difference = shapeDifference(t);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        const QVariant sample = sampleOf(kind);
        // What the template's designer made of it: a receipt's bytes, else the PDF and the laid-out pages.
        bool receipt = false;
        QByteArray posBytes, pdfBytes;
        std::shared_ptr<pdf::DocumentTree> pages;
        if (t.version.value_or(1) == 2) {
            auto* c = test::design_studio_open::openStudio(
                QVariantList{true, QVariant::fromValue(t), sample, kind, t.pageFormat.value_or(QString())});
            QTRY_VERIFY(!c->isLoading.value());
            QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
            receipt = c->isReceipt();
            posBytes = c->posBytes.value();
            pdfBytes = c->pdfBytes.value();
            pages = c->previewTree.value();
        } else {
            InvoiceController c;
            c.readArguments({true, QVariant::fromValue(t), sample});
            QVERIFY(test::waitUntil([&c] {
                return c.isReceipt() ? !c.posBytes.value().isEmpty() : c.pdfBytes.value().startsWith("%PDF");
            }));
            receipt = c.isReceipt();
            posBytes = c.posBytes.value();
            pdfBytes = c.pdfBytes.value();
            pages = c.previewPages.value();
        }
        // Printed, read back by an independent reader; shown, as both designers' preview pane paints it.
        QString printed, shown;
        if (receipt) {
            const bool roll58 = t.pageFormat == QLatin1String("Roll58");
            const escpos_test::Printout paper = escpos_test::decode(posBytes);
            QVERIFY2(paper.errors.isEmpty(), qPrintable(paper.errors.join(u'\n')));
            printed = paper.grid(roll58 ? 32 : 48).join(u'\n');
            studios_kit::StudioPreviewPane pane;
            pane.setReceipt(posBytes, roll58 ? 384 : 576, t.pageFormat.value_or(QString()));
            QVERIFY(pane.strip());
            shown = pane.strip()->lines().join(u'\n');
        } else {
            QVERIFY(pdfBytes.startsWith("%PDF") && pages);
            Probe probe;
            printed = Probe::text(probe.write(pdfBytes));
            shown = test::engine::paintedTexts(*pages).join(u' ');
        }
        const QStringList read = wordsOf(printed), painted = wordsOf(shown);
        for (const QString& word : captions + kItems) {
            QVERIFY2(read.contains(word), qPrintable(QStringLiteral("\"%1\" not printed in:\n%2").arg(word, printed)));
            QVERIFY2(painted.contains(word),
                     qPrintable(QStringLiteral("\"%1\" not on the preview in:\n%2").arg(word, shown)));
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
        test::sale_screens::signInAndReadTheSales(app, f);  // the picker lists the sales read
        if (QTest::currentTestFailed()) return;
        fire(app.navigator()->pushNamed(QStringLiteral("/invoice-gallery"), QVariantList{true}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        auto* gallery = Registry::instance().find<InvoiceGalleryController>();
        QAbstractButton* edit = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            !gallery->isLoading.value() && (edit = test::shown<QAbstractButton>(window, QStringLiteral("galleryEdit"))),
            10000);
        edit->click();
        QAbstractButton* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = test::shown<QAbstractButton>(window, QStringLiteral("pickerRow"))) != nullptr,
                                 10000);
        row->click();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/design-studio"));
        auto* c = Registry::instance().findIfRegistered<DesignStudioController>();
        QVERIFY(c);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
        QCOMPARE(c->design.title.value_or(QString()), QStringLiteral("Invoice Classic V2"));
        const auto* sale = std::get_if<SaleModel>(&c->sampleData);
        QVERIFY(sale && sale->itemLines && !sale->itemLines->isEmpty());
        QStringList expected = captionsOf(c->design);
        for (const sale_model::ItemLine& line : *sale->itemLines)
            expected += wordsOf(line.product->name.value_or(QString()));
        c->setTab(1);
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            test::resizeUntilHeld(window, size);
            studios_kit::StudioPreviewPane* pane = nullptr;
            QTRY_VERIFY((pane = test::shown<studios_kit::StudioPreviewPane>(window, {})) && pane->pageCount() > 0);
            studios_kit::StudioPage* page = pane->page(0);
            page->grab();  // paints, and so records what is where
            QStringList painted;
            for (const pdf::HitRecord& r : page->hits().records())
                if (auto* t = dynamic_cast<const pdf::Text*>(r.element)) painted += wordsOf(t->text());
            for (const QString& word : expected)
                QVERIFY2(painted.contains(word), qPrintable(word + QStringLiteral(" not in ") + painted.join(u' ')));
            test::saveSettled(window, QStringLiteral("gallery_sample_invoice_v2"));
        }
    }
};

KEMORA_TEST_MAIN(TestGallerySampleTables)

}  // namespace tst_gallery_sample_tables

#include "tst_gallery_sample_tables.moc"
