// The print-and-share dialogs over the real navigator, offscreen: templates offered by sub-type with the
// default ticked, Yes / Open / Preview / Share reaching the dispatch, the opener and the share recorder,
// safe file names from hostile business names and numbers, no action without a template; a kind with
// no stored template fetched from a real HTTP server once and stored, a failed fetch told in the
// dialog; screenshots of both dialogs and of the PDF preview at 1366 × 768 and small.
#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/controllers/template_list_sync.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/file_share.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>

// Lets a whole SaleModel be a column of subTypes_data and come back through QFETCH. The macro
// specialises a Qt template in the global namespace, so it has to stand before the test's own
// namespace opens.
Q_DECLARE_METATYPE(kemora::SaleModel)
namespace tst_print_dialogs {
using kemora::documents_kit::getTemplateData;
using kemora::documents_kit::paymentVoucherJob;
using kemora::documents_kit::PdfPrintJob;
using kemora::documents_kit::printJobCardPdfHandler;
using kemora::documents_kit::purchaseJob;
using namespace kemora;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

// Stands in for the platform's file sharing for as long as it lives: the constructor installs it,
// the destructor takes it out again. A test therefore declares it as a local before it opens a
// dialog, and reads the lists once the action has run.
class RecordingShare : public FileShare {
public:
    RecordingShare() { install(this); }
    ~RecordingShare() override { uninstall(this); }
    struct Shared {
        QString path, subject, text;
    };
    // Keeps the path and not the content. The PDF has already been written by the code under test
    // at this point, so a test can open it at that path later and read its text.
    void shareFile(const QString& path, const QString& subject, const QString& text) override {
        shared.append({path, subject, text});
    }
    void openPdf(const QByteArray& bytes, const QString& fileName) override { opened.append({fileName, bytes}); }
    // Answers at once with an invented path, and nothing is written there. Tests can check the
    // name and the bytes in `downloads`, but must not try to open the returned path.
    QCoro::Task<QString> saveToDownloads(QByteArray bytes, QString fileName) override {
        downloads.append({fileName, bytes});
        co_return QStringLiteral("/downloads/") + fileName;
    }
    void saveAs(QWidget*, const QByteArray&, const QString& fileName) override { savedAs.append(fileName); }
    // The lists grow in call order and are not cleared between actions of one test, which is why
    // the tests wait for a size or read last(). In `opened` and `downloads` the name comes first
    // and the bytes second, the reverse of the parameters.
    QList<Shared> shared;
    QList<QPair<QString, QByteArray>> opened, downloads;
    QStringList savedAs;
};

// The title is also laid out as text in the document, for example "TAX INVOICE Final A4", so the
// text of a printed PDF tells which template produced it.
TemplateModel invoiceTemplate(const QString& id, const QString& title, const QString& subType, bool isDefault = false) {
    TemplateModel t = test::engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"),
                                          {test::engine::text(QStringLiteral("TAX INVOICE ") + title)});
    t.id = id;
    t.title = title;
    // A null sub-type leaves the field as the fixture made it, which stands for a template offered
    // whatever the sub-type of the sale. The test is for null and not for empty, so an empty
    // string would be set as a value.
    if (!subType.isNull()) t.subType = subType;
    t.isDefault = isDefault;
    return t;
}

// The business's own templates of a kind on the server: "Compact", then the default "Classic".
QJsonArray ownTemplates(const QString& type, int version) {
    // For type "JobSheet" this gives the ids "JobSheet-b" and "JobSheet-a" with the titles
    // "JobSheet Compact" and "JobSheet Classic". The default stands second on purpose of the
    // checks: a kind that moves its default to the front can be told from one that keeps the
    // server's order.
    QJsonArray out;
    // Both tuples must deduce to the same type, or the braced list has no element type to loop
    // over. Of the two widget fields just the one of the asked version holds a list, here an empty
    // one written as text; the other is null.
    for (const auto& [id, title, isDefault] : {std::tuple{"b", "Compact", false}, std::tuple{"a", "Classic", true}})
        out.append(QJsonObject{{"_id", QString(type + "-" + id)},
                               {"title", QString(type + " " + title)},
                               {"type", type},
                               {"version", version},
                               {"isDefault", isDefault},
                               {"pageFormat", "A4"},
                               {"widgetLines", version == 1 ? QStringLiteral("[]") : QJsonValue()},
                               {"widgetLinesV2", version == 2 ? QStringLiteral("[]") : QJsonValue()},
                               {"externalImages", QJsonArray{}}});
    return out;
}

// Wraps a list in the envelope of a successful answer. An empty array is still a success, so
// listAnswer({}) means that the business has no template, which is a different case from a failed
// request.
test::ScriptedAnswer listAnswer(const QJsonArray& list) {
    return test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}});
}

// The type, the status and the two flags are set independently and nothing is derived. A return or
// a quotation therefore has to pass its flag as well as its type, as the rows of subTypes_data do.
SaleModel sale(const QString& saleType, const QString& status, bool isReturn = false, bool quotation = false) {
    SaleModel s;
    s.saleType = saleType;
    s.status = status;
    s.isSaleReturn = isReturn;
    s.isQuotation = quotation;
    return s;
}

}  // namespace

// Drives the print dialogs the way a user does: a print handler is called, the dialog comes up as
// the top page of the navigator, its buttons are found by object name and clicked, and the result
// is read from the recorders, the test server or the preferences. The navigator, the session and
// the temporary environment are shared by the helpers and set up anew for each test and each data
// row, so no test may count on what another left behind. A handler may answer later, after a fetch
// or a print, so checks after such a step wait for a condition.
class TestPrintDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempEnv> m_env;
    // One window object serves the whole class, but init opens it and cleanup closes it around
    // each test. The session pointer is likewise renewed in init and must not be used once cleanup
    // has reset the registry.
    test::HostWindow m_window;
    UserstateController* m_session = nullptr;

    // An open dialog counts as a page of the navigator, so this is the dialog while one is up and
    // the plain screen otherwise. The depth tells the same: 2 with a dialog, 1 without.
    QWidget* top() const { return m_window.nav()->currentWidget(); }
    template <class W = QWidget>
    W* inTop(const char* name) const {
        // Gives null when there is no page, no child of that name, or a child of that name with
        // another type than W.
        return top() ? top()->findChild<W*>(QLatin1String(name)) : nullptr;
    }
    // The button must be enabled first because Qt ignores click() on a disabled one without a
    // word, and the test would then fail later in a wait. A failed check here leaves this helper
    // and not the calling test.
    void click(const char* name) {
        auto* b = inTop<QPushButton>(name);
        QVERIFY2(b, name);
        QVERIFY(b->isEnabled());
        b->click();
    }
    // Pending layout and resize events are handled before the grab; without that a picture taken
    // right after a resize could still show the old arrangement.
    void shoot(const QString& file) {
        QCoreApplication::processEvents();
        const QImage shot = m_window.host()->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QDir(test::screenshotDir()).filePath(file)));
    }

    // Preferences in this test's folder and the REST client pointed at `server`, both undone at the end.
    [[nodiscard]] auto serveFrom(test::TestServer& server) {
        // The store is closed before the folder changes and opened again after, so that init()
        // reads from this test's folder and not from the place used before.
        SharedPref::close();
        installation::setConfigFolder(m_env->filePath(QStringLiteral("prefs")));
        // On failure QVERIFY returns without a value, which a function that returns a guard cannot
        // do. The small lambda gives it a void function to return from.
        [] { QVERIFY(SharedPref::init()); }();
        installation::setApiBaseUrl(server.baseUrl().toString());
        // The caller has to keep the guard until its end, or the settings are undone at once. The
        // tests declare it after the server, so it is destroyed first and the client no longer
        // points at the server when that goes away.
        return qScopeGuard([] {
            SharedPref::close();
            installation::reset();
        });
    }
    // Looks into the preferences file with a QSettings of its own instead of asking SharedPref. A
    // key that is absent gives a null string, which differs from the "[]" of a stored empty list.
    static QString stored(const QString& key) {
        QSettings ini(SharedPref::filePath(), QSettings::IniFormat);
        return ini.value(key).toString();
    }
    // The requests add up over the life of the server, so a test compares the total: 1 after the
    // first dialog, still 1 if the second needed no fetch, 2 if it asked again.
    static QList<test::RecordedRequest> designQueries(const test::TestServer& server) {
        return server.requestsTo(QStringLiteral("/design-studio/template/designs"));
    }
    // The print door of each kind with a dialog, as its screen calls it.
    static void askToPrint(TemplateTypes kind) {
        // The documents are left nearly empty because the tests that come through here look at the
        // templates offered and then answer "no"; nothing is laid out from them.
        switch (kind) {
            case TemplateTypes::Invoice:
                documents_kit::sale_print::showPrintDialogue(sale("Sales", "final"));
                break;
            case TemplateTypes::PurchaseVoucher: {
                PurchaseModel p;
                p.type = QStringLiteral("Purchase");
                documents_kit::printPurchasePdfHandler(p);
                break;
            }
            case TemplateTypes::Voucher: {
                VoucherModel v;
                v.type = QStringLiteral("receipt");
                documents_kit::printPaymentVoucherHandler(v);
                break;
            }
            case TemplateTypes::JobSheet:
                printJobCardPdfHandler(JobSheetModel{});
                break;
            case TemplateTypes::JobSheetLabel:
                documents_kit::printJobSheetLabelHandler(JobSheetModel{});
                break;
            default:
                QFAIL("no print dialog for this kind");
        }
    }
    // Null until the dialog is inside the current page. After a fetch it appears only when the
    // answer has been handled, so callers poll this with QTRY_VERIFY; a plain QVERIFY claims that
    // no wait was needed.
    documents_kit::TemplateChoiceDialog* shownDialog() const {
        return qobject_cast<documents_kit::TemplateChoiceDialog*>(
            top() ? top()->findChild<documents_kit::TemplateChoiceDialog*>() : nullptr);
    }
    static QStringList rowTitles(documents_kit::TemplateChoiceDialog* d, bool tickedOnly = false) {
        QStringList out;
        for (QCheckBox* r : d->rows())
            if (!tickedOnly || r->isChecked()) out << r->text();
        return out;
    }

private Q_SLOTS:
    // The registry is emptied and a new temporary environment made before the window and the
    // session come up, so both start without anything from the test before.
    void init() {
        Registry::instance().reset();
        m_env = std::make_unique<test::TempEnv>();
        QVERIFY(m_window.open(QStringLiteral("Screen")));
        m_session = Registry::instance().put<UserstateController>();
        BusinessModel business;
        // Holds a slash and a colon, which must not reach a file name. The tests expect
        // "Shop_Branch_ 1" in file names, with the space kept, and the name unchanged as part of a
        // print job's name.
        business.name = QStringLiteral("Shop/Branch: 1");
        m_session->business.set(business);
        // One template without a sub-type and one for each of the four sub-types of a sale. Only
        // "Final A4" is a default, so a sale that is not offered it falls back to the first row,
        // "Plain". Changing the order or the default changes the expected ticks below.
        m_session->invoiceTemplateList.assign(
            {invoiceTemplate("t0", "Plain", QString()), invoiceTemplate("t1", "Final A4", "Final", true),
             invoiceTemplate("t2", "Draft copy", "Draft"), invoiceTemplate("t3", "Credit", "Credit Note"),
             invoiceTemplate("t4", "Quote", "Quotation")});
        // A single printer, so the number of jobs equals the number of ticked templates: two ticks
        // give two jobs in salesDialogActions.
        m_session->printers.assign({test::printer("A4 Laser", "usb", "I", 1)});
        SettingsModel settings;
        // The printer settings are optional in the model, so emplace() creates them before the PDF
        // printers can be switched on.
        settings.printer.emplace().isPdfPrinterActive = true;
        m_session->settingsModel.set(settings);
    }
    // Takes things down in the reverse order of init: the window goes while the session its pages
    // may use still exists, and the temporary environment goes last.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        m_env.reset();
    }

    void subTypes_data() {
        QTest::addColumn<SaleModel>("document");
        QTest::addColumn<QStringList>("subTypes");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("final sale") << sale("Sales", "final") << QStringList{"", "Final"}
                                    << QStringList{"Plain", "Final A4"} << "Final A4";
        // The default "Final A4" is not among the templates of a draft, so the tick goes to the
        // first one offered, "Plain".
        QTest::newRow("draft") << sale("Sales", "draft") << QStringList{"", "Draft"}
                               << QStringList{"Plain", "Draft copy"} << "Plain";
        // The status is "final" here and in the quotation row too, yet neither is offered "Final
        // A4": being a return or a quotation outweighs the status.
        QTest::newRow("return") << sale("Return", "final", true) << QStringList{"", "Credit Note"}
                                << QStringList{"Plain", "Credit"} << "Plain";
        QTest::newRow("quotation") << sale("Quotation", "final", false, true) << QStringList{"", "Quotation"}
                                   << QStringList{"Plain", "Quote"} << "Plain";
    }
    // Templates by sub-type; the default is ticked, else the first offered one.
    void subTypes() {
        QFETCH(SaleModel, document);
        QFETCH(QStringList, subTypes);
        QFETCH(QStringList, offered);
        QFETCH(QString, ticked);
        // Follows one document through three steps: its sub-types, the templates that match them,
        // and the rows of the dialog. A failure thus shows at which step the choice went wrong.
        QCOMPARE(documents_kit::sale_print::saleSubTypes(document), subTypes);
        QStringList titles;
        for (const TemplateModel& t : documents_kit::sale_print::offeredInvoiceTemplates(document))
            titles << t.title.value_or(QString());
        QCOMPARE(titles, offered);
        documents_kit::sale_print::showPrintDialogue(document);
        const QList<QCheckBox*> rows = top()->findChildren<QCheckBox*>(QStringLiteral("template"));
        QStringList shown, checked;
        for (QCheckBox* r : rows) {
            shown << r->text();
            if (r->isChecked()) checked << r->text();
        }
        QCOMPARE(shown, offered);
        // Compares the whole list of ticked rows, so a second tick fails as well as a wrong one.
        QCOMPARE(checked, QStringList{ticked});
    }

    // "Yes" prints every ticked template through the dispatch and closes the dialog once; "Open" and
    // "Share" write a safely named file and reach the opener and the share recorder.
    void salesDialogActions() {
        // Both recorders must be in place before the first dialog acts, and they stay for the
        // whole test, so the later parts count on from what the earlier ones recorded.
        test::RecordingPrintService system;
        RecordingShare share;
        SaleModel s = test::fixtureSale();
        s.saleType = QStringLiteral("Sales");
        s.status = QStringLiteral("final");
        // The number carries the same two characters as the business name. It becomes "INV_7_A" in
        // file names and stays "INV/7:A" in the job name and in the shared text.
        s.invoiceNo = QStringLiteral("INV/7:A");
        documents_kit::sale_print::showPrintDialogue(s);
        for (const char* name : {"open", "share"}) QVERIFY2(!inTop<QPushButton>(name)->icon().isNull(), name);
        shoot(QStringLiteral("print_dialog_sales_1366.png"));
        m_window.host()->resize(600, 900);
        shoot(QStringLiteral("print_dialog_sales_600.png"));
        m_window.host()->resize(1366, 768);
        QCOMPARE(m_window.nav()->depth(), 2);
        // Row 0 is "Plain", the first template offered; "Final A4" is ticked already as the
        // default. Both are now chosen, which is where the two jobs come from.
        top()->findChildren<QCheckBox*>(QStringLiteral("template"))[0]->click();  // tick "Plain" too
        click("yes");
        QVERIFY(test::waitUntil([&] { return system.jobs.size() == 2; }));
        // Each print calls its "done" in the same step as the recording service takes its job (the
        // service answers at once), so both prints have tried to close the dialog by now.
        QCOMPARE(m_window.nav()->depth(), 1);  // closed once; the screen below stays
        QCOMPARE(system.jobs[0].jobName, QStringLiteral("Shop/Branch: 1 INV/7:A"));
        pdfprobe::Probe probe;
        QString printed;
        // The texts of both jobs are joined because the order of the jobs is not part of the
        // check, and simplified() evens out line breaks and runs of spaces that the layout may put
        // between words.
        for (const auto& job : system.jobs) printed += pdfprobe::Probe::text(probe.write(job.pdf)).simplified();
        QVERIFY2(printed.contains(QLatin1String("TAX INVOICE Final A4")) &&
                     printed.contains(QLatin1String("TAX INVOICE Plain")),
                 qPrintable(printed));

        // A new dialog starts from the default again; the extra tick on "Plain" belonged to the
        // closed one. One template is chosen, so one file is opened.
        documents_kit::sale_print::showPrintDialogue(s);
        click("open");
        QVERIFY(test::waitUntil([&] { return share.opened.size() == 1; }));
        QCOMPARE(share.opened[0].first, QStringLiteral("INV_7_A.pdf"));
        QCOMPARE(m_window.nav()->depth(), 1);

        documents_kit::sale_print::showPrintDialogue(s);
        click("share");
        QVERIFY(test::waitUntil([&] { return share.shared.size() == 1; }));
        const RecordingShare::Shared shared = share.shared[0];
        QCOMPARE(QFileInfo(shared.path).fileName(), QStringLiteral("Shop_Branch_ 1-invoice-INV_7_A.pdf"));
        // The shared file must lie directly in the private temporary folder, and that folder must
        // give neither the group nor others the right to read, since the file is a customer's
        // document.
        QCOMPARE(QFileInfo(shared.path).absolutePath(), QFileInfo(privateTempFolder()).absoluteFilePath());
        QCOMPARE(QFileInfo(privateTempFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions{});
        QCOMPARE(shared.subject, QStringLiteral("Invoice"));
        QCOMPARE(shared.text, QStringLiteral("Invoice #INV/7:A"));
        QVERIFY(pdfprobe::Probe::text(shared.path).contains(QLatin1String("TAX INVOICE Final A4")));

        // Download: the toast only after the save; a sale without number is "N-A".
        test::ToastRecorder toasts;
        // Without a number the name is built from "N-A". This call goes past the dialog and names
        // the template itself. The returned path has the long name with the business in it, while
        // the download gets the short "N-A.pdf".
        s.invoiceNo.reset();
        const QString path =
            test::await(documents_kit::sale_print::sharePdfHandler(s, QStringLiteral("t0"), false, true));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Shop_Branch_ 1-invoice-N-A.pdf"));
        QCOMPARE(share.downloads.at(0).first, QStringLiteral("N-A.pdf"));
        QCOMPARE(toasts.messages(), QStringList{"Successfully Downloaded, Please check your downloads folder"});
    }

    // With nothing ticked every action is off and the dialog says what to do.
    void emptySelectionDisablesActions() {
        documents_kit::sale_print::showPrintDialogue(sale("Sales", "final"));
        QCheckBox* ticked = nullptr;
        for (QCheckBox* r : top()->findChildren<QCheckBox*>(QStringLiteral("template")))
            if (r->isChecked()) ticked = r;
        QVERIFY(ticked);
        // isVisibleTo() asks whether the label would show if its page did, so the answer does not
        // depend on the state of the window itself.
        QVERIFY(!inTop<QLabel>("hint")->isVisibleTo(top()));
        // Just one row is ticked at the start, so this click leaves the selection empty. "no" is
        // not in the list below because it must keep working, as the click on it proves.
        ticked->click();
        for (const char* name : {"yes", "open", "share"}) QVERIFY2(!inTop<QPushButton>(name)->isEnabled(), name);
        QVERIFY(inTop<QLabel>("hint")->isVisibleTo(top()));
        QCOMPARE(inTop<QLabel>("hint")->text(), QStringLiteral("Select a template"));
        click("no");
        QCOMPARE(m_window.nav()->depth(), 1);
        // A kind without templates (none to be had either) opens with everything off.
        m_session->invoiceTemplateList.assign({});
        documents_kit::sale_print::showPrintDialogue(sale("Sales", "final"));
        // With an empty list the handler tries a fetch first and opens the dialog when that has
        // ended, so the button has to be waited for.
        QTRY_VERIFY(inTop<QPushButton>("yes"));
        QVERIFY(!inTop<QPushButton>("yes")->isEnabled());
    }

    // A kind with no stored template: its dialog asks the server once for the business's own
    // templates of the generation its printing lays out, stores them under the kind's key as the
    // gallery's sync does, and offers them with the default ticked; the next dialog asks nothing.
    void fetchesTheTemplatesOfAKindWithNone_data() {
        // The enum travels as an int, which Qt Test can store and print without further
        // declaration, and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("offered");
        // The default invoice template goes to the front of its list; the other kinds keep the server's order.
        QTest::newRow("sale") << int(TemplateTypes::Invoice) << 1 << "invoiceTemplateList"
                              << "Print Receipt?" << QStringList{"Invoice Classic", "Invoice Compact"};
        QTest::newRow("purchase") << int(TemplateTypes::PurchaseVoucher) << 1 << "purchaseTemplateList"
                                  << "Print Purchase Voucher?"
                                  << QStringList{"PurchaseVoucher Compact", "PurchaseVoucher Classic"};
        QTest::newRow("receipt voucher") << int(TemplateTypes::Voucher) << 2 << "paymentVoucherTemplateList"
                                         << "Print Voucher?" << QStringList{"Voucher Compact", "Voucher Classic"};
        QTest::newRow("job card") << int(TemplateTypes::JobSheet) << 1 << "jobsheetTemplateList"
                                  << "Print Job Card?" << QStringList{"JobSheet Compact", "JobSheet Classic"};
        QTest::newRow("job-sheet label") << int(TemplateTypes::JobSheetLabel) << 2 << "jobsheetLabelTemplateList"
                                         << "Print Label?"
                                         << QStringList{"JobSheetLabel Compact", "JobSheetLabel Classic"};
    }
    void fetchesTheTemplatesOfAKindWithNone() {
        QFETCH(int, kind);
        QFETCH(int, version);
        QFETCH(QString, key);
        QFETCH(QString, question);
        QFETCH(QStringList, offered);
        const auto type = TemplateTypes(kind);
        test::TestServer server;
        const auto undo = serveFrom(server);
        // The answer is built from the type and version in the query, so a dialog that asked for
        // the wrong kind would show wrong titles and not pass by luck.
        server.on(QStringLiteral("/design-studio/template/designs"), [](const test::RecordedRequest& r) {
            return listAnswer(ownTemplates(r.query.queryItemValue("type"), r.query.queryItemValue("version").toInt()));
        });
        // init fills the invoice list, and a filled list is offered without a fetch. It is emptied
        // here so that the sale row has to ask the server like the others.
        m_session->invoiceTemplateList.assign({});
        askToPrint(type);
        QTRY_VERIFY(shownDialog());
        QCOMPARE(inTop<QLabel>("question")->text(), question);
        QCOMPARE(rowTitles(shownDialog()), offered);
        QCOMPARE(rowTitles(shownDialog(), true), QStringList{template_types::name(type) + " Classic"});
        QVERIFY(inTop<QPushButton>("yes")->isEnabled());
        QVERIFY(!inTop<QLabel>("hint")->isVisibleTo(top()));
        const QList<test::RecordedRequest> asked = designQueries(server);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].query.queryItemValue("private"), QStringLiteral("1"));
        QCOMPARE(asked[0].query.queryItemValue("type"), template_types::name(type));
        QCOMPARE(asked[0].query.queryItemValue("version"), QString::number(version));
        // Stored under the kind's key only, read back into the session.
        QCOMPARE(QJsonDocument::fromJson(stored(key).toUtf8()).array().size(), 2);
        // Goes through the keys of the other kinds too, since a list stored under the wrong key
        // would otherwise show up only in another dialog.
        for (const QString& other : UserstateController::templateListKeys())
            if (other != key) QVERIFY2(stored(other).isEmpty(), qPrintable(other));
        QCOMPARE(savedTemplateList(m_session, type)->size(), 2);
        click("no");
        QCOMPARE(m_window.nav()->depth(), 1);

        // The list is in the session now. The dialog must be there when the call returns, and the
        // count of requests must still be 1.
        askToPrint(type);
        QVERIFY(shownDialog());  // at once: nothing to wait for
        QCOMPARE(rowTitles(shownDialog()), offered);
        QCOMPARE(designQueries(server).size(), 1);
    }

    // Nothing to offer: the dialog opens with every action off and says why: the list could not be
    // had (nothing stored, the next try asks again), or the business has no template of the kind.
    void nothingToOffer_data() {
        QTest::addColumn<bool>("serverFails");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("storedText");
        QTest::newRow("the fetch fails") << true << documents_kit::templatesNotLoadedMessage() << QString();
        // An empty answer is a result and is stored as "[]", whereas a failed fetch must leave the
        // key absent.
        QTest::newRow("the kind has none") << false << documents_kit::noTemplatesMessage() << QStringLiteral("[]");
    }
    void nothingToOffer() {
        QFETCH(bool, serverFails);
        QFETCH(QString, notice);
        QFETCH(QString, storedText);
        test::TestServer server;
        const auto undo = serveFrom(server);
        server.on(QStringLiteral("/design-studio/template/designs"),
                  serverFails ? test::ScriptedAnswer::json(QJsonObject{{"message", "down"}}, 500) : listAnswer({}));
        askToPrint(TemplateTypes::PurchaseVoucher);
        QTRY_VERIFY(shownDialog());
        QVERIFY(shownDialog()->rows().isEmpty());
        for (const char* name : {"yes", "open", "preview", "share"})
            QVERIFY2(!inTop<QPushButton>(name)->isEnabled(), name);
        QVERIFY(inTop<QLabel>("hint")->isVisibleTo(top()));
        QCOMPARE(inTop<QLabel>("hint")->text(), notice);
        shoot(serverFails ? QStringLiteral("print_dialog_not_loaded_1366.png")
                          : QStringLiteral("print_dialog_no_template_1366.png"));
        QCOMPARE(stored(QStringLiteral("purchaseTemplateList")), storedText);
        // The session's list is empty in both rows, and in both the next dialog asks the server
        // again, even where "[]" was stored.
        QVERIFY(m_session->purchaseTemplateList.isEmpty());
        click("no");
        QCOMPARE(m_window.nav()->depth(), 1);

        // The server has them now: the next dialog asks again and offers them.
        server.on(QStringLiteral("/design-studio/template/designs"),
                  listAnswer(ownTemplates(QStringLiteral("PurchaseVoucher"), 1)));
        askToPrint(TemplateTypes::PurchaseVoucher);
        QTRY_VERIFY(shownDialog());
        QCOMPARE(shownDialog()->rows().size(), 2);
        QCOMPARE(designQueries(server).size(), 2);
    }

    // While the list is on its way a second click opens no second dialog; a page left meanwhile
    // gets no dialog over the next one, though the list is stored.
    void oneFetchAtATimeOverTheAskingPage() {
        test::TestServer server;
        const auto undo = serveFrom(server);
        // The answer stays with the server until releaseHeld(), which gives the test a sure moment
        // between the question and the answer.
        server.on(QStringLiteral("/design-studio/template/designs"),
                  test::ScriptedAnswer::heldBack(listAnswer(ownTemplates(QStringLiteral("JobSheet"), 1))));
        // Both calls are made before any answer can arrive. Together they must lead to one request
        // and one dialog, so the depth ends at 2 and not at 3.
        askToPrint(TemplateTypes::JobSheet);
        askToPrint(TemplateTypes::JobSheet);
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(server.releaseHeld(), 1);
        QTRY_VERIFY(shownDialog());
        QCOMPARE(m_window.nav()->depth(), 2);
        QCOMPARE(designQueries(server).size(), 1);
        click("no");

        // Emptying the session's list is enough to cause another fetch, although the first one has
        // been stored: the session's list decides, not the stored text.
        m_session->jobsheetTemplateList.assign({});
        askToPrint(TemplateTypes::JobSheet);
        QTRY_COMPARE(server.heldCount(), 1);
        auto pushed = m_window.nav()->push([] { return new QLabel(QStringLiteral("Another screen")); });
        Q_UNUSED(pushed);
        QCOMPARE(m_window.nav()->depth(), 2);
        QCOMPARE(server.releaseHeld(), 1);
        // Waits until the list has reached the session, because before that the absence of a
        // dialog would prove nothing. The depth of 2 is now the screen and the pushed label.
        QTRY_COMPARE(m_session->jobsheetTemplateList.size(), 2);
        QCOMPARE(m_window.nav()->depth(), 2);
        QVERIFY(!shownDialog());
    }

    // The PDF dialog of job cards: Yes prints to the PDF printers, Preview opens the preview page,
    // Share writes "‹business›-JobCard-‹number›.pdf".
    void pdfDialogActions() {
        test::RecordingPrintService system;
        RecordingShare share;
        TemplateModel card = test::engine::templ(QStringLiteral("JobSheet"), QStringLiteral("A4"),
                                                 {test::engine::text(QStringLiteral("JOB CARD"))});
        card.id = QStringLiteral("j1");
        card.title = QStringLiteral("Job card A4");
        m_session->jobsheetTemplateList.assign({card});
        JobSheetModel jobSheet;
        // The colon turns into an underscore in the file names, "JS_1.pdf", and stays in the
        // shared text, "JobCard #JS:1".
        jobSheet.jobSheetNo = QStringLiteral("JS:1");
        printJobCardPdfHandler(jobSheet);
        QCOMPARE(inTop<QLabel>("question")->text(), QStringLiteral("Print Job Card?"));
        for (const char* name : {"open", "preview", "share"})
            QVERIFY2(!inTop<QPushButton>(name)->icon().isNull(), name);
        shoot(QStringLiteral("print_dialog_pdf_1366.png"));
        m_window.host()->resize(600, 900);
        shoot(QStringLiteral("print_dialog_pdf_600.png"));
        m_window.host()->resize(1366, 768);
        click("yes");
        QVERIFY(test::waitUntil([&] { return system.jobs.size() == 1; }));
        QCOMPARE(system.jobs[0].jobName, QStringLiteral("Shop/Branch: 1 "));

        printJobCardPdfHandler(jobSheet);
        click("share");
        QVERIFY(test::waitUntil([&] { return share.shared.size() == 1; }));
        QCOMPARE(QFileInfo(share.shared[0].path).fileName(), QStringLiteral("Shop_Branch_ 1-JobCard-JS_1.pdf"));
        QCOMPARE(share.shared[0].subject, QStringLiteral("JobCard"));
        QCOMPARE(share.shared[0].text, QStringLiteral("JobCard #JS:1"));

        printJobCardPdfHandler(jobSheet);
        click("open");
        QVERIFY(test::waitUntil([&] { return share.opened.size() == 1; }));
        QCOMPARE(share.opened[0].first, QStringLiteral("JS_1.pdf"));

        printJobCardPdfHandler(jobSheet);
        click("preview");
        // Preview puts a page of its own on top, so top() changes its type. The pages are rendered
        // after that, hence the second wait before they are counted.
        QVERIFY(test::waitUntil([&] { return qobject_cast<PdfPreviewCommon*>(top()) != nullptr; }));
        auto* preview = qobject_cast<PdfPreviewCommon*>(top());
        QVERIFY(test::waitUntil([&] { return !preview->isLoading(); }));
        QCOMPARE(preview->pageCount(), 1);
        QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("#JobCard"));
        shoot(QStringLiteral("pdf_preview_1366.png"));
        m_window.host()->resize(600, 900);
        // The page is laid out again for the narrower window: wait for that, not for a while.
        QVERIFY(test::waitUntil([&] {
            // isLoading() alone is not enough: right after the resize it can still be false from
            // the earlier layout. The width of the first page shows that the new layout has been
            // made.
            return !preview->isLoading() && preview->findChild<QLabel*>(QStringLiteral("page1"))->width() <= 600;
        }));
        shoot(QStringLiteral("pdf_preview_600.png"));
        // A5 in the action bar changes the print layout only, never the document shown.
        preview->findChild<QComboBox*>(QStringLiteral("format"))->setCurrentIndex(1);
        QCOMPARE(preview->printLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(preview->printLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
        QCOMPARE(preview->pageCount(), 1);
        // The preview knows a title and no document number, so both sharing and saving name the
        // file after the title, "#JobCard", whose "#" is kept.
        preview->share();
        QCOMPARE(QFileInfo(share.shared.last().path).fileName(), QStringLiteral("#JobCard.pdf"));
        preview->save();
        QCOMPARE(share.savedAs.last(), QStringLiteral("#JobCard.pdf"));
    }

    // A preview without bars shows only the pages.
    void previewWithoutBars() {
        pdfprobe::Probe probe;
        // A document printed by the engine gives the preview real PDF bytes. The widget stands
        // alone without a window, so it gets its size by hand.
        const auto doc = test::engine::print(invoiceTemplate("t", "x", QString()), test::fixtureSale());
        PdfPreviewCommon bare(doc.bytes, QString(), false);
        bare.resize(600, 800);
        QVERIFY(!bare.findChild<QWidget*>(QStringLiteral("topBar")));
        QVERIFY(!bare.findChild<QWidget*>(QStringLiteral("actionBar")));
        QVERIFY(test::waitUntil([&] { return !bare.isLoading(); }));
        // Bytes that are no PDF are refused during construction: the count is 0 and the message
        // stands in the "loading" label at once, without a wait.
        PdfPreviewCommon broken(QByteArray("not a pdf"), QStringLiteral("x"), true);
        QCOMPARE(broken.pageCount(), 0);
        QCOMPARE(broken.findChild<QLabel*>(QStringLiteral("loading"))->text(),
                 QStringLiteral("This document cannot be shown"));
    }

    // Purchases: sub-types by return and type; vouchers: the default only, and a voucher without lines
    // still gives one page.
    void handlerTemplates() {
        // The default is the debit note template, so the two purchases below cover both ways of
        // choosing: the default where it is offered, the first one where it is not.
        TemplateModel plain = invoiceTemplate("p0", "Plain", QString());
        TemplateModel debit = invoiceTemplate("p1", "Debit", "Debit Note", true);
        TemplateModel final = invoiceTemplate("p2", "Final", "Final");
        m_session->purchaseTemplateList.assign({plain, debit, final});
        PurchaseModel ret;
        ret.isPurchaseReturn = true;
        ret.type = QStringLiteral("Return");
        PdfPrintJob job = purchaseJob(ret);
        QCOMPARE(job.offered.size(), 2);
        QCOMPARE(job.selection->first().id, QStringLiteral("p1"));
        // A purchase without a number gives "NA", where a sale gives "N-A"; the two texts are
        // separate.
        QCOMPARE(job.number, QStringLiteral("NA"));
        PurchaseModel bought;
        bought.type = QStringLiteral("Purchase");
        job = purchaseJob(bought);
        QCOMPARE(job.offered.size(), 2);
        // A purchase that is no return is offered "Plain" and "Final". The default "Debit" is not
        // among them, so "p0" is chosen as the first.
        QCOMPARE(job.selection->first().id, QStringLiteral("p0"));

        TemplateModel voucherT = test::v2::templ(QStringLiteral("Voucher"), QStringLiteral("A4"),
                                                 {test::v2::text(QStringLiteral("RECEIPT"))});
        voucherT.id = QStringLiteral("v1");
        m_session->paymentVoucherTemplateList.assign({voucherT});
        VoucherModel voucher;
        voucher.type = QStringLiteral("receipt");
        job = paymentVoucherJob(voucher);
        QVERIFY(job.selection->isEmpty());  // no default: nothing ticked
        QCOMPARE(job.previewTitle, QStringLiteral("receipt"));
        // Nothing is ticked, so the template is handed to the job's build function directly. The
        // error text is shown if the layout fails.
        const templates::first_generation::DocumentResult r = test::await(job.build(voucherT));
        QVERIFY2(r.ok(), qPrintable(r.error));
        pdfprobe::Probe probe;
        const QString path = probe.write(r.bytes);
        QCOMPARE(pdfprobe::Probe::pageSizes(path).size(), 1);
        QVERIFY(pdfprobe::Probe::text(path).contains(QLatin1String("RECEIPT")));

        // Job cards: a template without version goes to the first generation.
        TemplateModel card = test::engine::templ(QStringLiteral("JobSheet"), QStringLiteral("A5"),
                                                 {test::engine::text(QStringLiteral("CARD"))});
        const auto first = test::await(getTemplateData(card, JobSheetModel{}));
        QVERIFY2(first.ok(), qPrintable(first.error));
        QVERIFY(pdfprobe::Probe::text(probe.write(first.bytes, "card.pdf")).contains(QLatin1String("CARD")));
    }
};

KEMORA_TEST_MAIN(TestPrintDialogs)
}  // namespace tst_print_dialogs
#include "tst_print_dialogs.moc"
