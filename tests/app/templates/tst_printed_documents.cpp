// Every document kind the demo service holds, printed with the demo's own templates of every kind and
// generation and read back as the paper shows it (PDF text through poppler, receipt bytes through
// the printer model): no key of any document kind's list is left on the page, and the total printed
// is the document's own. A discounted document shows its discount between the lines and the total.
#include "app/data/models/quotation_model.h"
#include "app/templates/invoice_pos_helper.h"
#include "app/templates/second_generation/get_template.h"
#include "app/templates/template_document_values.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace tst_printed_documents {
using namespace kemora;
using namespace kemora::test::engine;
using kemora::test::pdfprobe::Probe;

// One document of the demo, as the print takes it.
struct Printable {
    templates::first_generation::TemplateData data;
    std::optional<double> finalTotal;
    double discount = 0;
};

class TestPrintedDocuments : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    QByteArray m_token;
    QHash<QString, Printable> m_documents;

    QJsonObject call(const QString& path, const QJsonObject& body = {}) {
        QNetworkRequest request(QUrl(m_standin.base() + QLatin1Char('/') + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!m_token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_token);
        QNetworkReply* reply = body.isEmpty() ? m_net.get(request) : m_net.post(request, QJsonDocument(body).toJson());
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished() && !done.wait(20000)) return {};
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // The first document of a list page that `pick` takes.
    QJsonObject firstOf(const QString& path, const std::function<bool(const QJsonObject&)>& pick = {}) {
        const QJsonObject answer = call(path);
        const QJsonValue data = answer.value("data");
        const QJsonArray docs = data.isArray() ? data.toArray() : data.toObject().value("docs").toArray();
        for (const QJsonValue& v : docs)
            if (!pick || pick(v.toObject())) return v.toObject();
        return {};
    }

    std::optional<TemplateModel> demoTemplate(const QString& type, int version) {
        const QJsonObject answer =
            call(QStringLiteral("design-studio/template/designs?private=1&type=%1&version=%2").arg(type).arg(version));
        for (const QJsonValue& v : answer.value("data").toArray())
            if (v.toObject().value("isDefault").toBool())
                return template_model::templateModelFromServerJson(v.toObject());
        return std::nullopt;
    }

    template <class Model>
    void keep(const QString& name, const QJsonObject& json) {
        QVERIFY2(!json.isEmpty(), qPrintable(name));
        Model model = Model::fromJson(json);
        Printable p;
        if constexpr (requires { model.finalTotal; }) p.finalTotal = model.finalTotal;
        if constexpr (requires { model.discount; }) p.discount = model.discount.value_or(0);
        p.data = std::move(model);
        m_documents.insert(name, std::move(p));
    }

    // The document's lines as the paper shows them: a PDF's text or a receipt's printed lines.
    static QStringList printedLines(const TemplateModel& t, const templates::first_generation::TemplateData& data,
                                    const QString& saveAs) {
        QStringList out;
        const QString type = t.type.value_or(QString());
        if (type == QLatin1String("InvoicePos") || type == QLatin1String("KotPos")) {
            templates::pos_receipt::ReceiptContext context;
            context.session = test::fixtureSession();
            const templates::template_values::TemplateDocument document = std::visit(
                [](const auto& d) -> templates::template_values::TemplateDocument {
                    using D = std::decay_t<decltype(d)>;
                    if constexpr (std::is_same_v<D, sale_model::SaleModel> || std::is_same_v<D, order_model::KotModel>)
                        return &d;
                    else
                        return std::monostate{};
                },
                data);
            const escpos::EscPosResult r = templates::invoice_pos_helper::getInvoicePosTemplate(t, document, context);
            if (!r.ok()) return {QStringLiteral("error: ") + r.error};
            for (const escpos_test::PrintedLine& line : test::decoded(r).lines)
                if (!line.isBlank()) out << line.text().simplified();
            return out;
        }
        const auto r = print(t, data);
        if (!r.ok()) return {QStringLiteral("error: ") + r.error};
        // Asked for (KEMORA_PRINTS_DIR), the page is kept to be read by eye.
        if (const QString folder = qEnvironmentVariable("KEMORA_PRINTS_DIR"); !folder.isEmpty() && !saveAs.isEmpty()) {
            QDir().mkpath(folder);
            QFile file(QDir(folder).filePath(saveAs + QStringLiteral(".pdf")));
            if (file.open(QIODevice::WriteOnly)) file.write(r.bytes);
        }
        // Laid out as on the page: a table row's cells stay on one line.
        Probe probe;
        for (const QString& line : Probe::text(probe.write(r.bytes), {"-layout"}).split(u'\n'))
            if (!line.simplified().isEmpty()) out << line.simplified();
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        templates::second_generation::installSecondGenerationEngine();
        QVERIFY(m_standin.start());
        const QJsonObject signedIn =
            call(QStringLiteral("auth/otp/get/919000000001"), QJsonObject{{"password", "123456"}});
        m_token = signedIn.value("token").toString().toUtf8();
        QVERIFY2(!m_token.isEmpty(), QJsonDocument(signedIn).toJson().constData());

        // A sale with a bill discount: the demo's first sale, made again with 10 off (as the sale form
        // sends it: the lines unchanged, the total less the discount).
        QJsonObject sale = firstOf(QStringLiteral("sale?type=Sales"));
        keep<sale_model::SaleModel>(QStringLiteral("sale"), sale);
        // The same sale billed to the demo's registered business (its GSTIN and state as the service keeps them).
        {
            const QJsonObject business = firstOf(QStringLiteral("accounts/search/v2?id=ac-deepa-traders"));
            QVERIFY(!business.value("gstin").toString().isEmpty());
            QJsonObject b2b = sale;
            b2b.insert("customer", business);
            keep<sale_model::SaleModel>(QStringLiteral("b2b sale"), b2b);
        }
        sale.remove("_id");
        sale.remove("invoiceNo");
        sale.insert("discount", 10);
        sale.insert("finalTotal", sale.value("finalTotal").toDouble() - 10);
        sale.insert("paymentLines", QJsonArray{});
        sale.insert("amoundPaid", 0);
        keep<sale_model::SaleModel>(QStringLiteral("discounted sale"),
                                    call(QStringLiteral("sale"), sale).value("data").toObject());
        keep<sale_model::SaleModel>(QStringLiteral("sale return"), firstOf(QStringLiteral("sale?type=Return")));
        {
            const QJsonObject q = firstOf(QStringLiteral("quotation/get/all"));
            QVERIFY(!q.isEmpty());
            Printable p;
            sale_model::SaleModel s = saleForPrinting(QuotationModel::fromJson(q));
            p.finalTotal = s.finalTotal;
            p.discount = s.discount.value_or(0);
            p.data = std::move(s);
            m_documents.insert(QStringLiteral("quotation"), std::move(p));
        }
        keep<purchase_model::PurchaseModel>(QStringLiteral("purchase"),
                                            firstOf(QStringLiteral("purchase/search?type=Purchase")));
        keep<purchase_model::PurchaseModel>(QStringLiteral("purchase return"),
                                            firstOf(QStringLiteral("purchase/search?type=Return")));
        keep<purchase_model::PurchaseModel>(QStringLiteral("expense purchase"),
                                            firstOf(QStringLiteral("expense-purchase/search?type=Purchase")));
        keep<voucher_model::VoucherModel>(QStringLiteral("payment"),
                                          firstOf(QStringLiteral("payment/search?voucherType=payment")));
        // A receipt and a journal, saved as their forms send them.
        const QJsonObject cash{{"_id", "a-cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}};
        const QJsonObject asha{{"_id", "c-asha"}, {"name", "Asha Traders"}, {"type", "Sundry Debtors"}};
        const QJsonObject rent{{"_id", "ac-rent"}, {"name", "Shop Rent"}, {"type", "Indirect Expenses"}};
        const QString today = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        keep<voucher_model::VoucherModel>(
            QStringLiteral("receipt"),
            call(QStringLiteral("receipt"),
                 QJsonObject{
                     {"date", today},
                     {"location", "l-kochi"},
                     {"finalTotal", 500},
                     {"description", ""},
                     {"transactionLines", QJsonArray{QJsonObject{{"amount", 500}, {"from", asha}, {"to", cash}}}}})
                .value("data")
                .toObject());
        keep<voucher_model::VoucherModel>(
            QStringLiteral("journal"),
            call(QStringLiteral("journal"),
                 QJsonObject{{"date", today},
                             {"location", "l-kochi"},
                             {"finalTotal", 750},
                             {"transactionLines",
                              QJsonArray{QJsonObject{{"type", "journalDebit"}, {"amount", 750}, {"to", rent}},
                                         QJsonObject{{"type", "journalCredit"}, {"amount", 750}, {"to", cash}}}}})
                .value("data")
                .toObject());
        keep<job_sheet_model::JobSheetModel>(QStringLiteral("job sheet"), firstOf(QStringLiteral("repair/jobsheet")));
        keep<order_model::KotModel>(QStringLiteral("kitchen ticket"), firstOf(QStringLiteral("order/kot")));
    }
    void cleanupTestCase() { m_standin.stop(); }

    void nothingUnfilledAndTheTotalIsTheDocuments_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("document");
        const QList<std::pair<QString, QStringList>> kinds{
            {"Invoice", {"sale", "discounted sale", "sale return", "quotation"}},
            {"InvoicePos", {"sale", "discounted sale", "sale return", "quotation"}},
            {"PurchaseVoucher", {"purchase", "purchase return", "expense purchase"}},
            {"Voucher", {"payment", "receipt", "journal"}},
            {"JobSheet", {"job sheet"}},
            {"KOT", {"kitchen ticket"}},
            {"KotPos", {"kitchen ticket"}},
        };
        for (const auto& [type, documents] : kinds)
            for (int version : {1, 2})
                for (const QString& document : documents)
                    QTest::addRow("%s v%d: %s", qPrintable(type), version, qPrintable(document))
                        << type << version << document;
    }
    void nothingUnfilledAndTheTotalIsTheDocuments() {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(QString, document);
        const std::optional<TemplateModel> t = demoTemplate(type, version);
        QVERIFY(t);
        QVERIFY(m_documents.contains(document));
        const Printable& p = m_documents.value(document);
        const QString saveAs =
            QStringLiteral("%1-v%2-%3").arg(type).arg(version).arg(QString(document).replace(u' ', u'-'));
        const QStringList printed = printedLines(*t, p.data, saveAs);
        const QString all = printed.join(QStringLiteral(" / "));
        QVERIFY2(!printed.isEmpty() && !printed.first().startsWith(QStringLiteral("error:")), qPrintable(all));

        // No key of any kind's list is on the paper, filled or not, nor any other "$" word (the demo's
        // documents hold none of their own).
        for (const QString& key : templates::template_values::everyDocumentKey())
            QVERIFY2(!all.contains(key), qPrintable(key + QStringLiteral(" in ") + all));
        QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("\\$[A-Za-z]"))), qPrintable(all));

        // The total printed is the document's own.
        if (p.finalTotal) {
            const QRegularExpression totalLine(QStringLiteral("^Total: (-?[0-9,]+\\.[0-9]{2})$"));
            QStringList totals;
            for (const QString& line : printed)
                if (const QRegularExpressionMatch m = totalLine.match(line); m.hasMatch())
                    totals << m.captured(1).remove(u',');
            QVERIFY2(totals.size() == 1, qPrintable(all));
            QCOMPARE(totals.first(), QString::number(*p.finalTotal, 'f', 2));
        }
        // A page lists the bill discount between its lines and its total (a receipt, by its own
        // template, only where that template asks).
        if (p.discount != 0 && type != QLatin1String("InvoicePos")) {
            const QString discount = QString::number(-p.discount, 'f', 2);
            const QRegularExpression line(QStringLiteral("Discount ") + QRegularExpression::escape(discount) +
                                          QStringLiteral("$"));
            QVERIFY2(std::any_of(printed.cbegin(), printed.cend(), [&](const QString& l) { return l.contains(line); }),
                     qPrintable(discount + QStringLiteral(" in ") + all));
        }
    }

    // A sales return prints as a return: its own title and the sale it takes back.
    void aReturnPrintsAsAReturn_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        for (const char* type : {"Invoice", "InvoicePos"})
            for (int version : {1, 2}) QTest::addRow("%s v%d", type, version) << QString::fromLatin1(type) << version;
    }
    void aReturnPrintsAsAReturn() {
        QFETCH(QString, type);
        QFETCH(int, version);
        const std::optional<TemplateModel> t = demoTemplate(type, version);
        QVERIFY(t);
        const Printable& held = m_documents[QStringLiteral("sale return")];
        const auto* ret = std::get_if<sale_model::SaleModel>(&held.data);
        QVERIFY(ret && ret->ogSaleId && ret->ogSaleId->invoiceNo);
        const QStringList printed = printedLines(*t, *ret, {});
        const QString all = printed.join(QStringLiteral(" / "));
        QVERIFY2(printed.contains(QStringLiteral("Revised Tax Invoice (B2C)")), qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Ref No: ") + *ret->ogSaleId->invoiceNo), qPrintable(all));
    }

    // A sale to a registered business names the buyer's GSTIN and state on the invoice and the receipt.
    void aB2bSaleNamesItsBuyer_data() { aReturnPrintsAsAReturn_data(); }
    void aB2bSaleNamesItsBuyer() {
        QFETCH(QString, type);
        QFETCH(int, version);
        const std::optional<TemplateModel> t = demoTemplate(type, version);
        QVERIFY(t);
        const QStringList printed = printedLines(*t, m_documents.value(QStringLiteral("b2b sale")).data, {});
        const QString all = printed.join(QStringLiteral(" / "));
        QVERIFY2(printed.contains(QStringLiteral("GSTIN: 32AAAAA0000A1Z5")), qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("State: Kerala")), qPrintable(all));
    }

    // A purchase return (a debit note) names the supplier's bill it takes goods back from under
    // "Supplier Bill No", never our own voucher number of that purchase.
    void aPurchaseReturnNamesTheSuppliersBill_data() {
        QTest::addColumn<int>("version");
        for (int version : {1, 2}) QTest::addRow("v%d", version) << version;
    }
    void aPurchaseReturnNamesTheSuppliersBill() {
        QFETCH(int, version);
        const std::optional<TemplateModel> t = demoTemplate(QStringLiteral("PurchaseVoucher"), version);
        QVERIFY(t);
        const QJsonObject ret = firstOf(QStringLiteral("purchase/search?type=Return"));
        const QJsonValue og = ret.value("ogPurchaseId");
        const QString ogId = og.isObject() ? og.toObject().value("_id").toString() : og.toString();
        const QJsonObject purchase = call(QStringLiteral("purchase/single?id=") + ogId).value("data").toObject();
        const QString bill = purchase.value("refNo").toString(), ours = purchase.value("voucherNo").toString();
        QVERIFY2(!bill.isEmpty() && !ours.isEmpty() && bill != ours, qPrintable(bill + QLatin1Char('|') + ours));
        const QStringList printed = printedLines(*t, purchase_model::PurchaseModel::fromJson(ret), {});
        const QString all = printed.join(QStringLiteral(" / "));
        QVERIFY2(printed.contains(QStringLiteral("Supplier Bill No: ") + bill), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("Supplier Bill No: ") + ours), qPrintable(all));
    }

    // The vouchers say who was paid, from where, and on which side: a payment names its party and its
    // cash account, a journal its accounts with their debit and credit.
    void vouchersNameTheirAccounts_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("lines");  // printed lines, whole, or the words in one line
        for (int version : {1, 2}) {
            QTest::addRow("payment v%d", version)
                << version << "payment" << QStringList{"Payment Voucher", "Cash/Bank: Cash", "Shop Rent|1500.00"};
            QTest::addRow("receipt v%d", version)
                << version << "receipt" << QStringList{"Receipt Voucher", "Cash/Bank: Cash", "Asha Traders|500.00"};
            QTest::addRow("journal v%d", version)
                << version << "journal" << QStringList{"Journal Voucher", "Shop Rent|750.00", "Cash|750.00"};
        }
    }
    void vouchersNameTheirAccounts() {
        QFETCH(int, version);
        QFETCH(QString, document);
        QFETCH(QStringList, lines);
        const std::optional<TemplateModel> t = demoTemplate(QStringLiteral("Voucher"), version);
        QVERIFY(t);
        const QStringList printed = printedLines(*t, m_documents.value(document).data, {});
        const QString all = printed.join(QStringLiteral(" / "));
        for (const QString& wanted : lines) {
            const QStringList words = wanted.split(u'|');
            bool found = false;
            for (const QString& line : printed)
                found = found ||
                        std::all_of(words.cbegin(), words.cend(), [&](const QString& w) { return line.contains(w); });
            QVERIFY2(found, qPrintable(wanted + QStringLiteral(" in ") + all));
        }
    }
};

KEMORA_TEST_MAIN(TestPrintedDocuments)
}  // namespace tst_printed_documents
#include "tst_printed_documents.moc"
