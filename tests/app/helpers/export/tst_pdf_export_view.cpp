// The "PDF Export Options" dialog: its controller (columns, widths, totals, custom columns, saved
// templates) and the dialog over the real navigator, offscreen, confirmed into a PDF that poppler
// reads back; screenshots for a look.
#include "app/helpers/export/pdf_export_controller.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "tests/app/helpers/export/export_fixture.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_export_view {

using namespace kemora;

namespace {

const QString kTemplatesKey = QStringLiteral("plutoTemplateData");

// The names of the stored templates, from the preferences file itself.
QStringList storedTemplateNames() {
    QStringList names;
    const QJsonArray list =
        QJsonDocument::fromJson(SharedPref::readString(kTemplatesKey).value_or(QString()).toUtf8()).array();
    for (const QJsonValue& v : list) names << v.toObject().value(QStringLiteral("name")).toString();
    return names;
}

}  // namespace

class TestPdfExportView : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempEnv> m_env;
    test::HostWindow m_window;
    QStringList m_opened;
    bool m_exportEnded = false;  // the export started by openDialog() has returned

    QWidget* dialog() const {
        return m_window.nav()->currentWidget()
                   ? m_window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("pdfExportView"))
                   : nullptr;
    }
    QAbstractButton* frameButton(bool confirm) const {
        for (IconButtonV2* b : dialog()->findChildren<IconButtonV2*>()) {
            if (confirm && qobject_cast<SaveButton*>(b) && b->objectName() != u"saveTemplate") return b;
            if (!confirm && qobject_cast<CancelButton*>(b)) return b;
        }
        return nullptr;
    }
    QCheckBox* column(const QString& title) const {
        return dialog()->findChild<QCheckBox*>(QStringLiteral("column:") + title);
    }
    // Opens the dialog for the fixture grid and waits for its columns.
    bool openDialog(const QString& title) {
        m_exportEnded = false;
        QCoro::connect(plutoToPdf(title, test::shown()), m_window.nav(), [this] { m_exportEnded = true; });
        return QTest::qWaitFor([&] { return dialog() && column(QStringLiteral("Name")); }, 5000);
    }

private Q_SLOTS:
    void init() {
        Registry::instance().reset();
        m_env = std::make_unique<test::TempEnv>();
        QVERIFY(SharedPref::init());
        QVERIFY(m_window.open(QStringLiteral("Purchases")));
        auto* session = Registry::instance().put<UserstateController>();
        BusinessModel business;
        business.name = QStringLiteral("Shop: One");
        session->business.set(business);
        LocationModel here;
        here.name = QStringLiteral("Main Branch");
        here.contactNo = QStringLiteral("919400011122");
        session->selectedLocation.set(here);
        m_opened.clear();
        setExportFileOpener([this](const QUrl& u) {
            m_opened << u.toLocalFile();
            return true;
        });
    }
    void cleanup() {
        setExportFileOpener(nullptr);
        m_window.close();
        Registry::instance().reset();
        SharedPref::close();
        m_env.reset();
    }

    // Ticked columns keep their on-screen share of a weight of 10; a custom column is a weight on the
    // same scale, printed empty with an empty total; number columns are totalled over the shown rows.
    void confirmModel() {
        PdfExportController c;
        c.setDataOnInit(test::shown(), QStringLiteral("Purchases"));
        QCOMPARE(c.allColumns(), (QStringList{"Name", "Amount", "Qty", "Paid", "Date"}));
        c.toggleColumn(QStringLiteral("Name"), false);
        c.toggleColumn(QStringLiteral("Paid"), false);
        c.toggleColumn(QStringLiteral("Name"), true);  // back in its display place
        c.customColumnNameController.setText(QStringLiteral("Sign"));
        c.addCustomColumnHandler();
        c.customColumnWidths.replace(0, QStringLiteral("1.5"));
        const std::optional<PdfExportModel> m = c.confirmHandler();
        QVERIFY(m);
        QCOMPARE(m->headers, (QStringList{"Name", "Amount", "Qty", "Date", "Sign"}));
        QCOMPARE(m->columnWidths, (QList<double>{2, 4, 2, 1, 1.5}));
        QCOMPARE(m->footerValues, (QStringList{"", "1234.75", "12.00", "", ""}));
        QCOMPARE(m->rows.size(), 3);
        QCOMPARE(m->rows[0].size(), 4);  // no entries for the custom column
        QCOMPARE(m->rows[0][1], std::optional<QString>(QStringLiteral("₹ 1,234.5")));  // the column's formatter
        QCOMPARE(m->rows[2][1], std::nullopt);                                         // no value: nothing
        QCOMPARE(m->orientation, PdfOrientation::portrait);

        // A width or font size that is not a number keeps the dialog open.
        c.customColumnWidths.replace(0, QStringLiteral("1..5"));
        QVERIFY(!c.confirmHandler());
        c.customColumnWidths.replace(0, QStringLiteral("1"));
        c.fontSizeController.setText(QString());
        QVERIFY(!c.confirmHandler());
        // No column ticked: nothing.
        c.fontSizeController.setText(QStringLiteral("9"));
        for (const QString& t : c.allColumns()) c.toggleColumn(t, false);
        QVERIFY(!c.confirmHandler());

        test::ToastRecorder toasts;
        c.customColumnNameController.clear();
        c.addCustomColumnHandler();
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Column name cannot be empty")});
    }

    // Templates are kept in the preferences with one write, offered only to their own table, applied
    // (a title the grid lost is left out of the print), deleted; a failed write says so.
    void templates() {
        test::ToastRecorder toasts;
        {
            PdfExportController c;
            c.setDataOnInit(test::shown(), QStringLiteral("Purchases"));
            QVERIFY(!c.addTemplate());
            QCOMPARE(toasts.messages().last(), QStringLiteral("Template name cannot be empty"));
            c.toggleColumn(QStringLiteral("Date"), false);
            c.orientation.set(QStringLiteral("Landscape"));
            c.templateNameController.setText(QStringLiteral("Short"));
            QVERIFY(c.addTemplate());
            QCOMPARE(toasts.messages().last(), QStringLiteral("Template saved successfully"));
            QCOMPARE(c.templateNameController.text(), QString());
        }
        QCOMPARE(storedTemplateNames(), QStringList{QStringLiteral("Short")});

        PdfExportController other;
        other.setDataOnInit(test::shown(), QStringLiteral("Sales"));
        QVERIFY(other.getTemplateList().isEmpty());

        PdfExportController c;
        c.setDataOnInit(test::shown(), QStringLiteral("Purchases"));
        QCOMPARE(c.getTemplateList().size(), 1);
        PlutoExportTemplateModel t = c.getTemplateList().first();
        t.selectedHeaders.append(QStringLiteral("Gone"));
        c.selectTemplateHandler(t);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Template applied successfully"));
        const std::optional<PdfExportModel> m = c.confirmHandler();
        QVERIFY(m);
        QCOMPARE(m->headers, (QStringList{"Name", "Amount", "Qty", "Paid"}));
        QCOMPARE(m->orientation, PdfOrientation::landscape);

        // A write that fails keeps the list as it was and never says "saved".
        SharedPref::close();
        c.templateNameController.setText(QStringLiteral("Lost"));
        QVERIFY(!c.addTemplate());
        QCOMPARE(toasts.messages().last(), QStringLiteral("The template could not be saved"));
        QCOMPARE(c.templates().size(), 1);
        QVERIFY(!c.deleteTemplate());
        QCOMPARE(toasts.messages().last(), QStringLiteral("The template could not be deleted"));
        QVERIFY(SharedPref::init());

        QVERIFY(c.deleteTemplate());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Template deleted successfully"));
        QVERIFY(storedTemplateNames().isEmpty());
        QVERIFY(!c.selectedTemplate().id);
    }

    // The dialog's ticks and "Confirm" make the report of the ticked columns, saved and opened.
    void confirmedIntoPdf() {
        QVERIFY(openDialog(QStringLiteral("Purchases")));
        QWidget* frame = m_window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("pdfExportDialog"));
        QVERIFY(frame);
        QCOMPARE(frame->height(), 768);
        QCOMPARE(frame->width(), 1366 / 3);
        QCOMPARE(dialog()->findChildren<QCheckBox*>().size(), 5);
        QVERIFY(column(QStringLiteral("Amount"))->isChecked());
        column(QStringLiteral("Amount"))->click();
        QVERIFY(!column(QStringLiteral("Amount"))->isChecked());
        dialog()->findChild<QAbstractButton*>(QStringLiteral("orientation:Landscape"))->click();
        frameButton(true)->click();
        QVERIFY(QTest::qWaitFor([&] { return !m_opened.isEmpty(); }, 20000));
        QCOMPARE(QFileInfo(m_opened.first()).fileName(), QStringLiteral("Shop_ One-Reports-Purchases.pdf"));
        QVERIFY(!dialog());
        const QString text = test::pdfprobe::Probe::text(m_opened.first());
        QVERIFY2(text.contains(QStringLiteral("Main Branch")) && text.contains(QStringLiteral("Ph: +919400011122")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Qty")));
        QVERIFY(!text.contains(QStringLiteral("Amount")));
        const QList<QSizeF> pages = test::pdfprobe::Probe::pageSizes(m_opened.first());
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().width() > pages.first().height());
    }

    // "Cancel", or "Confirm" with nothing ticked, ends the export without a file or a message.
    void closedWithoutReport_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancel") << false;
        QTest::newRow("nothing ticked") << true;
    }
    void closedWithoutReport() {
        QFETCH(bool, confirm);
        test::ToastRecorder toasts;
        QVERIFY(openDialog(QStringLiteral("Purchases")));
        if (confirm)
            for (QCheckBox* box : dialog()->findChildren<QCheckBox*>()) box->click();
        frameButton(confirm)->click();
        QTRY_VERIFY(!dialog());
        QTRY_VERIFY(m_exportEnded);  // whatever it was to do is done
        QVERIFY(m_opened.isEmpty());
        QVERIFY(toasts.messages().isEmpty());
        QVERIFY(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
    }

    // A saved template shows in the drop-down with its delete button; the "Save Template" link is
    // hidden for an untitled export.
    void templateControls() {
        test::ToastRecorder toasts;
        QVERIFY(openDialog(QStringLiteral("Purchases")));
        QVERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("templateList")));
        dialog()->findChild<QAbstractButton*>(QStringLiteral("saveTemplateLink"))->click();
        QTRY_VERIFY(dialog()->findChild<QWidget*>(QStringLiteral("templateForm"))->isVisible());
        auto* name = dialog()->findChild<QWidget*>(QStringLiteral("templateName"))->findChild<QLineEdit*>();
        QTest::keyClicks(name, QStringLiteral("Daily"));
        dialog()->findChild<QAbstractButton*>(QStringLiteral("saveTemplate"))->click();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Template saved successfully"));
        QTRY_VERIFY(dialog()->findChild<QWidget*>(QStringLiteral("templateList")));
        QVERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("templateForm"))->isVisible());
        QVERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("deleteTemplate")));
        // Choosing it applies it and brings the delete button, which removes it at once.
        column(QStringLiteral("Qty"))->click();
        QVERIFY(!column(QStringLiteral("Qty"))->isChecked());
        auto* combo = dialog()->findChild<CustomDropDownList*>(QStringLiteral("templateList"))->comboBox();
        const int daily = combo->findText(QStringLiteral("Daily"));
        QVERIFY(daily >= 0);
        combo->setCurrentIndex(daily);
        Q_EMIT combo->activated(daily);  // as a choice from its list
        QTRY_VERIFY(dialog()->findChild<QWidget*>(QStringLiteral("deleteTemplate")));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Template applied successfully"));
        QVERIFY(column(QStringLiteral("Qty"))->isChecked());
        qobject_cast<QAbstractButton*>(dialog()->findChild<QWidget*>(QStringLiteral("deleteTemplate")))->click();
        QTRY_VERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("templateList")));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Template deleted successfully"));
        frameButton(false)->click();
        QTRY_VERIFY(!dialog());

        QVERIFY(openDialog(QString()));
        QVERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("saveTemplateLink"))->isVisible());
        QVERIFY(!dialog()->findChild<QWidget*>(QStringLiteral("templateList")));  // another table's template
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("480x800") << QSize(480, 800);
    }
    void screenshots() {
        QFETCH(QSize, window);
        m_window.host()->resize(window);
        QCoreApplication::processEvents();
        PdfExportController seed;
        seed.setDataOnInit(test::shown(), QStringLiteral("Purchases"));
        seed.templateNameController.setText(QStringLiteral("Daily summary"));
        QVERIFY(seed.addTemplate());

        QVERIFY(openDialog(QStringLiteral("Purchases")));
        QWidget* frame = m_window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("pdfExportDialog"));
        QCOMPARE(frame->width(), window.width() < 768 ? window.width() : window.width() / 3);
        auto* tile = dialog()->findChild<CustomExpansionTile*>(QStringLiteral("customColumnTile"));
        tile->setExpanded(true);
        auto* c = Registry::instance().find<PdfExportController>();
        c->customColumnNameController.setText(QStringLiteral("Signature"));
        c->addCustomColumnHandler();
        column(QStringLiteral("Paid"))->click();
        dialog()->findChild<QAbstractButton*>(QStringLiteral("saveTemplateLink"))->click();
        const QImage shot = test::grabSettled(m_window.host());
        QVERIFY(shot.save(
            QDir(test::screenshotDir())
                .filePath(QStringLiteral("pdf_export_options_%1x%2.png").arg(window.width()).arg(window.height()))));
        frameButton(false)->click();
        QTRY_VERIFY(!dialog());
    }
};

KEMORA_TEST_MAIN(TestPdfExportView)
}  // namespace tst_pdf_export_view
#include "tst_pdf_export_view.moc"
