// The print preview page of a job sheet (its default "JobSheet" template) and of a job sheet bundle
// (the fixed layout) over the real navigator, offscreen: the document read back with poppler, the
// refusal without a default template, share ("document.pdf") and close leaving the page; screenshots
// at 1366 × 768 and small.
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/file_share.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/host_window.h"
#include "tests/support/shared_paths.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

namespace tst_job_sheet_preview {
using namespace kemora;
using kemora::repairs_kit::PrintJobSheet;
using kemora::test::pdfprobe::Probe;

// Every test gets its own registry, environment and window from init(), with two templates in the
// session but no default chosen. A test picks the default itself, opens the page through open(),
// waits for isReady() and only then looks at the bytes, labels and buttons.
class TestJobSheetPreview : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempEnv> m_env;
    // One window object serves all the tests: init() opens it and cleanup() closes it.
    test::HostWindow m_window;
    // Points at the controller put in the registry, so it is of no use after a registry reset;
    // init() sets it anew for each test.
    UserstateController* m_session = nullptr;

    // Pushes the page and returns it as the navigator's current widget. The task from push() is
    // dropped unawaited, so the page has to be current as soon as push() returns. The cast gives
    // null if another widget is on top, which is why callers check the result first.
    PrintJobSheet* open(std::function<QWidget*()> page) {
        auto task = m_window.nav()->push(std::move(page));
        Q_UNUSED(task);
        return qobject_cast<PrintJobSheet*>(m_window.nav()->currentWidget());
    }
    // Grabs the window once per size, for example job_sheet_preview_bundle_400x800.png. A failed
    // check in here returns from this helper only: the test is marked failed, but its caller runs
    // on.
    void shoot(const QString& name) {
        for (QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            m_window.host()->resize(size);
            QCoreApplication::processEvents();
            // A page built without a template has no preview, so the wait is skipped for it.
            // Otherwise the grab waits until loading has ended and at least one page is drawn, or
            // the picture could show an empty preview.
            if (auto* p = qobject_cast<PrintJobSheet*>(m_window.nav()->currentWidget()); p && p->preview())
                QTRY_VERIFY(!p->preview()->isLoading() && p->preview()->renderedPages() > 0);
            const QImage shot = m_window.host()->grab().toImage();
            QVERIFY(shot.save(QDir(test::screenshotDir())
                                  .filePath(QStringLiteral("job_sheet_preview_%1_%2x%3.png")
                                                .arg(name)
                                                .arg(size.width())
                                                .arg(size.height()))));
        }
        // Checks that follow a grab run at the wide size, not at the 400 × 800 of the last one.
        m_window.host()->resize(1366, 768);
    }

private Q_SLOTS:
    // The registry is emptied before the window opens, and the session goes into it afterwards;
    // the other way round the reset would drop the session the page needs.
    void init() {
        Registry::instance().reset();
        m_env = std::make_unique<test::TempEnv>();
        QVERIFY(m_window.open(QStringLiteral("Desk")));
        m_session = Registry::instance().put<UserstateController>();
        TemplateModel card = test::engine::templ(QStringLiteral("JobSheet"), QStringLiteral("A5"),
                                                 {test::engine::text(QStringLiteral("REPAIR CARD"))});
        card.id = QStringLiteral("j1");
        // A copy that differs only in id and text: the same A5 paper and type, so the printed
        // words alone tell which template was used.
        TemplateModel other = card;
        other.id = QStringLiteral("j2");
        other.widgetLines = {test::engine::text(QStringLiteral("OTHER CARD"))};
        // "j2" stands first on purpose of the check: taking the first template instead of matching
        // the id would print OTHER CARD in the "j1" row.
        m_session->jobsheetTemplateList.assign({other, card});
    }
    // Takes things down in reverse: the window with its pages first, then the controllers, then
    // the environment.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        m_env.reset();
    }

    // The default template lays the job sheet out; without one nothing is built and the page says why.
    void jobSheetByItsDefaultTemplate_data() {
        QTest::addColumn<QString>("defaultId");
        QTest::addColumn<QString>("printed");  // empty: no document
        QTest::newRow("default chosen") << "j1"
                                        << "REPAIR CARD";
        QTest::newRow("the other one") << "j2"
                                       << "OTHER CARD";
        QTest::newRow("none chosen") << ""
                                     << "";
        // "j9" matches neither "j1" nor "j2", so a stale id has to end in the same message as no
        // choice at all, with no fallback to another template.
        QTest::newRow("chosen one gone") << "j9"
                                         << "";
    }
    void jobSheetByItsDefaultTemplate() {
        QFETCH(QString, defaultId);
        QFETCH(QString, printed);
        m_session->defaultJobsheetTemplateId.set(defaultId);
        JobSheetModel js;
        js.jobSheetNo = QStringLiteral("JS-42");
        // The job sheet is captured by value, so the builder does not depend on this function's
        // locals whenever the navigator calls it.
        PrintJobSheet* page = open([js] { return new PrintJobSheet(js); });
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 20000);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("printJobSheetTitle"))->text(),
                 QStringLiteral("Jobsheet #JS-42"));
        auto* share = page->findChild<QToolButton*>(QStringLiteral("shareAction"));
        auto* print = page->findChild<QToolButton*>(QStringLiteral("printAction"));
        // Without a document there is neither a preview nor anything to share or print, so both
        // buttons must be off.
        if (printed.isEmpty()) {
            QVERIFY(page->pdf().isEmpty());
            QVERIFY(!page->preview());
            QCOMPARE(page->findChild<QLabel*>(QStringLiteral("printJobSheetFailed"))->text(),
                     PrintJobSheet::noTemplateMessage());
            QVERIFY(!share->isEnabled() && !print->isEnabled());
            // Two rows end here with the same message; one screenshot is enough.
            if (defaultId.isEmpty()) shoot(QStringLiteral("no_template"));
            return;
        }
        Probe probe;
        const QString path = probe.write(page->pdf());
        QVERIFY(Probe::text(path).contains(printed));
        // The template's own page (A5), not the preview's A4.
        QCOMPARE(qRound(Probe::pageSizes(path).value(0).width()), 420);
        QVERIFY(share->isEnabled() && print->isEnabled());
        // The page count is polled, as the preview may still be loading the document when the page
        // is ready.
        QTRY_VERIFY(page->preview()->pageCount() == 1);
        if (defaultId == QLatin1String("j1")) shoot(QStringLiteral("job_sheet"));
    }

    // Share writes "document.pdf" and leaves the page; close leaves it too.
    void shareAndClose() {
        m_session->defaultJobsheetTemplateId.set(QStringLiteral("j1"));
        test::SharedPaths share;
        // The depth before the push is the one that both share and close must bring back.
        const int depth = m_window.nav()->depth();
        PrintJobSheet* page = open([] { return new PrintJobSheet(JobSheetModel{}); });
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 20000);
        // The bytes are copied before the click, because sharing leaves the page and the pointer
        // must not be used afterwards.
        const QByteArray pdf = page->pdf();
        page->findChild<QToolButton*>(QStringLiteral("shareAction"))->click();
        QCOMPARE(share.shared.size(), 1);
        QCOMPARE(QFileInfo(share.shared[0]).fileName(), QStringLiteral("document.pdf"));
        QFile written(share.shared[0]);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), pdf);
        QTRY_COMPARE(m_window.nav()->depth(), depth);

        page = open([] { return new PrintJobSheet(JobSheetModel{}); });
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 20000);
        page->findChild<QToolButton*>(QStringLiteral("closeAction"))->click();
        QTRY_COMPARE(m_window.nav()->depth(), depth);
        // Still the one file from the first half: closing shares nothing.
        QCOMPARE(share.shared.size(), 1);
    }

    // The bundle's page: its own title and the fixed A4 layout, whatever templates the session has.
    void bundle() {
        job_sheet_model::JobSheetBundleModel b;
        b.bundleNo = QStringLiteral("JSB-7");
        for (int i = 0; i < 22; ++i) b.itemLines.append(JobSheetModel{});
        BusinessModel business;
        business.name = QStringLiteral("Fixit Hub");
        m_session->business.set(business);
        PrintJobSheet* page = open([b] { return new PrintJobSheet(b); });
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 20000);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("printJobSheetTitle"))->text(),
                 QStringLiteral("Jobsheet Bundle #JSB-7"));
        Probe probe;
        const QString path = probe.write(page->pdf());
        // Widths are in points, 72 to the inch: A4 is 210 mm wide, 210 / 25.4 × 72 = 595.3,
        // rounded to 595. The A5 job sheet above is 148 mm wide, which gives 419.5 and so 420.
        QCOMPARE(qRound(Probe::pageSizes(path).value(0).width()), 595);
        const QString text = Probe::text(path);
        QVERIFY(text.contains(QStringLiteral("Fixit Hub")));
        // No data set in this test holds this word, so it comes from the layout itself, while the
        // business name comes from the session.
        QVERIFY(text.contains(QStringLiteral("Spares")));
        shoot(QStringLiteral("bundle"));
    }
};

KEMORA_TEST_MAIN(TestJobSheetPreview)
}  // namespace tst_job_sheet_preview
#include "tst_job_sheet_preview.moc"
