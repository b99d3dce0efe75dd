// The designer's pieces in real widgets: the studio controls typed into, the preview pane showing the
// engine's laid-out pages (their words read back against pdftotext of the printed PDF; the pointer
// marks, a click selects), label sheets, receipts as strips read against the ESC/POS decoder, the
// property host and the element tree.
#include "app/modules/studios/design_studio/helper/panels_v2.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/design_studio/widgets/element_tree.h"
#include "app/modules/studios/design_studio/widgets/property_host.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/templates/invoice_pos_helper.h"
#include "app/widgets/collapsible_section.h"
#include "app/widgets/placeholders.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/design_studio_open.h"
#include "tests/support/test_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

namespace tst_design_studio_preview {

using namespace kemora;
using namespace kemora::design_studio;
using namespace kemora::test::v2;
using kemora::test::pdfprobe::Probe;

namespace {

// Unicode blanks too: a no-break space keeps words together on paper, and pdftotext reads it as a space.
const QRegularExpression& blanks() {
    // One compiled expression serves the whole run and splits both the painted text and the
    // pdftotext output, so the two sides break words at the same places. Without the Unicode
    // option, \s would leave a no-break space inside a word and the lists would differ.
    static const QRegularExpression re(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Every word painted on a page, sorted (the order of painting is not the order of reading).
QStringList paintedWords(studios_kit::StudioPage* page) {
    page->grab();  // paints, and so records what is where
    QStringList out;
    // Records exist for other kinds of element too; the cast keeps only the texts. A text of
    // several words gives several entries and a word painted twice is listed twice, so comparing
    // two of these lists also checks how often each word occurs.
    for (const pdf::HitRecord& r : page->hits().records())
        if (auto* t = dynamic_cast<const pdf::Text*>(r.element)) out << t->text().split(blanks(), Qt::SkipEmptyParts);
    out.sort();
    return out;
}

// The words of one printed page as pdftotext reads them, sorted as paintedWords sorts its own so
// the two lists compare directly. `page` counts from 0 while -f and -l count from 1: page 0 asks
// for pages 1 to 1.
QStringList pdfWords(Probe& probe, const QByteArray& bytes, int page) {
    const QString path = probe.write(bytes, QStringLiteral("page.pdf"));
    // NFKC: pdftotext can return a ligature ("ﬀ") for the letters painted.
    const QString text = Probe::text(path, {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                                            QString::number(page + 1)})
                             .normalized(QString::NormalizationForm_KC);
    QStringList out = text.split(blanks(), Qt::SkipEmptyParts);
    out.sort();
    return out;
}

// The sizes at which `word` is painted on a page.
QList<double> paintedSizes(studios_kit::StudioPage* page, const QString& word) {
    page->grab();
    // One entry for each text that holds `word` as a whole blank-separated word, so "Head" would
    // not find "Heading". The list is empty when the word is not on the page, which callers use as
    // "not drawn".
    QList<double> out;
    for (const pdf::HitRecord& r : page->hits().records())
        if (auto* t = dynamic_cast<const pdf::Text*>(r.element))
            if (t->text().split(blanks(), Qt::SkipEmptyParts).contains(word)) out << t->style().size;
    return out;
}

// Builds a table heading from its value alone: "$itemName" gets the title "itemName". The first
// character is cut off unseen, so `value` has to begin with its "$".
Node column(const QString& value, double width = 1) {
    Node c = node(QStringLiteral("tbHead"), QStringLiteral("col") + value);
    c.title = value.mid(1);
    c.value = value;
    c.width = width;
    return c;
}

}  // namespace

// Qt Test runs each private slot as a test, once for every row its _data twin adds, with init and
// cleanup around each row. The helpers above the slots section are plain members, so they are not
// taken for tests.
class TestDesignStudioPreview : public QObject {
    Q_OBJECT

    static DesignStudioController* open(const QVariantList& arguments) {
        return test::design_studio_open::openStudio(arguments);
    }
    // `pane` at 700 x 900 showing the pages `c` built, on screen; a failure ends the calling test
    // function.
    static void showPages(studios_kit::StudioPreviewPane& pane, DesignStudioController* c) {
        pane.resize(700, 900);
        // The tree must already be built, as openWith sees to; the pane gets what the controller
        // holds at this moment and the test does not bind it to later builds.
        pane.setDocument(c->previewTree.value());
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
    }
    // Opens the studio on `t` with `sample` as its document and waits for loading to end, so
    // callers can read previewTree, previewError or posBytes straight away. A type or page format
    // the template lacks is passed as an empty string.
    DesignStudioController* openWith(const TemplateModel& t, const QVariant& sample) {
        DesignStudioController* c =
            open({true, QVariant::fromValue(t), sample, t.type.value_or(QString()), t.pageFormat.value_or(QString())});
        // QTRY_VERIFY leaves its function with a bare return, which a function returning a pointer
        // cannot contain, hence the lambda. A timeout is still recorded as a failure, but the
        // controller is returned all the same and the caller goes on.
        [&] { QTRY_VERIFY(!c->isLoading.value()); }();
        return c;
    }

private Q_SLOTS:
    // Registered anew before every test and every data row, since cleanup resets the registry
    // after each of them; no row depends on what an earlier one left there.
    void init() { Registry::instance().putPermanent<UserstateController>(); }
    void cleanup() { Registry::instance().reset(); }

    // ---- controls ----------------------------------------------------------------------------------

    void numberField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");  // the whole text at once, else key by key
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters typed") << "12a" << false << "12";
        // Pasted text is judged as a whole and its leading valid part stays: "1.2.3" gives "1.2",
        // and "a1" gives nothing because it has no valid start.
        QTest::newRow("two points pasted") << "1.2.3" << true << "1.2";
        // Key by key only the offending key is lost: after "1.2" the second point is refused, then
        // the 3 is accepted, which makes "1.23" where the paste gives "1.2".
        QTest::newRow("two points typed") << "1.2.3" << false << "1.23";
        QTest::newRow("leading letter pasted") << "a1" << true << "";
        QTest::newRow("point first") << ".5" << false << ".5";
    }
    void numberField() {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        QStringList reported;
        studios_kit::CustomTextField field({.title = QStringLiteral("Margin"), .isNumberOnly = true},
                                           [&](const QString& t) { reported << t; });
        field.show();
        if (pasted) {
            // The paste goes through the real clipboard and shortcut, so the field meets the
            // complete text in one change instead of a series of keys.
            QGuiApplication::clipboard()->setText(typed);
            field.lineEdit()->setFocus();
            QTest::keySequence(field.lineEdit(), QKeySequence::Paste);
        } else {
            QTest::keyClicks(field.lineEdit(), typed);
        }
        QCOMPARE(field.lineEdit()->text(), kept);
        // A callback that never ran counts as an empty text, because last() must not be called on
        // an empty list. Otherwise the last report has to equal what the field shows, not what was
        // typed.
        QCOMPARE(reported.isEmpty() ? QString() : reported.last(), kept);
        QVERIFY(field.caption());
        // Cleared: an empty text goes to the callback too.
        field.lineEdit()->selectAll();
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(reported.last(), QString());
    }

    // The counterpart of numberField: without isNumberOnly, letters and a second point pass
    // through, and without a title there is no caption. Typing continues after the initial value,
    // so "x" becomes "x1.2.3a".
    void plainFields() {
        QStringList reported;
        studios_kit::CustomTextField untitled({.initValue = QStringLiteral("x")},
                                              [&](const QString& t) { reported << t; });
        QVERIFY(!untitled.caption());
        QTest::keyClicks(untitled.lineEdit(), QStringLiteral("1.2.3a"));
        QCOMPARE(reported.last(), QStringLiteral("x1.2.3a"));
        // The starting value tells a callback that delivered an empty text apart from no callback
        // at all.
        QString cell = QStringLiteral("unset");
        studios_kit::CustomTextFieldTable table(QStringLiteral("2.5"), [&](const QString& t) { cell = t; });
        table.lineEdit()->selectAll();
        QTest::keyClick(table.lineEdit(), Qt::Key_Delete);
        QCOMPARE(cell, QString());
        // Emptying the cell is reported and makes it invalid at the same time: the callback gets
        // the empty text, and the message is there to be shown.
        QCOMPARE(table.validationError(), QStringLiteral("Field Required"));
    }

    void valueSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("captions");
        // Only the title is searched, without regard to case. "phoneKey" occurs in the value
        // "$phoneKey" and "Sample" in the third member of the first entry, so the last two rows
        // expect no suggestion.
        QTest::newRow("name") << "name" << QStringList{"Business Name", "Location Name"};
        QTest::newRow("NAME") << "NAME" << QStringList{"Business Name", "Location Name"};
        QTest::newRow("key only") << "phoneKey" << QStringList{};
        QTest::newRow("sample only") << "Sample" << QStringList{};
    }
    void valueSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, captions);
        const QList<TemplateValueModel> entries{
            {QStringLiteral("$businessName"), QStringLiteral("Business Name"), QStringLiteral("Sample")},
            {QStringLiteral("$phoneKey"), QStringLiteral("Phone"), QStringLiteral("...")},
            {QStringLiteral("$locationName"), QStringLiteral("Location Name"), QStringLiteral("...")}};
        QList<TemplateValueModel> chosen;
        // An optional mirror of the raw text in the field. It follows each key typed, whereas the
        // callback waits for a choice.
        TextController text;
        studios_kit::ValueDropDownSearch search(
            entries, [&](const TemplateValueModel& e) { chosen << e; }, &text);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        QTest::keyClicks(search.lineEdit(), typed);
        QStringList shown;
        for (const auto& e : search.suggestions()) shown << e.title;
        QCOMPARE(shown, captions);
        QCOMPARE(text.text.value(), typed);
        QVERIFY(chosen.isEmpty());  // typing never calls back
        // With nothing to suggest the popup stays shut and there is no row to choose, so these
        // data rows end here.
        if (captions.isEmpty()) {
            QVERIFY(!search.completer()->popup()->isVisible());
            return;
        }
        QTRY_VERIFY(search.completer()->popup()->isVisible());
        // The index counts the suggestions, not the entries: 1 is "Location Name" here, although
        // the entry at position 1 is "Phone". Passing an index from the full list would pick the
        // wrong value.
        search.choose(1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().value, QStringLiteral("$locationName"));
        QCOMPARE(search.lineEdit()->text(), QStringLiteral("Location Name"));
        // Emptied: nothing offered.
        search.lineEdit()->selectAll();
        QTest::keyClick(search.lineEdit(), Qt::Key_Backspace);
        QVERIFY(search.suggestions().isEmpty());
        // Still the single choice made above: emptying the field counts as typing and does not
        // report a choice.
        QCOMPARE(chosen.size(), 1);
    }

    // The arrow keys move the highlight; Enter takes the highlighted row.
    void valueSearchByKeyboard() {
        const QList<TemplateValueModel> entries{
            {QStringLiteral("$businessName"), QStringLiteral("Business Name"), QStringLiteral("...")},
            {QStringLiteral("$locationName"), QStringLiteral("Location Name"), QStringLiteral("...")}};
        QList<TemplateValueModel> chosen;
        studios_kit::ValueDropDownSearch search(entries, [&](const TemplateValueModel& e) { chosen << e; });
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        search.lineEdit()->setFocus();
        QTest::keyClicks(search.lineEdit(), QStringLiteral("name"));
        // An open completer popup is what receives the keys, so the arrows and Enter below are
        // sent to it and not to the line edit.
        QAbstractItemView* popup = search.completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        // Nothing is highlighted when the popup opens: the first Down lands on "Business Name",
        // the second on "Location Name". Enter without a Down would have no highlighted row to
        // take.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().value, QStringLiteral("$locationName"));
        QCOMPARE(search.lineEdit()->text(), QStringLiteral("Location Name"));
    }

    void dropDownCallsBackOnEveryChoice() {
        QStringList chosen;
        // The control is made without a parent, so the test has to own it; the combo box found
        // inside it goes with it.
        std::unique_ptr<QWidget> box(studios_kit::customDropDown(
            QStringLiteral("Page Format"), {QStringLiteral("A4"), QStringLiteral("A5")},
            [&](const QString& v) { chosen << v; }, QStringLiteral("A5")));
        QComboBox* combo = studios_kit::dropDownOf(box.get());
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("A5"));
        // Emitting activated by hand leaves the current index as it is. A control that listened
        // for a changed index would stay silent here, so choosing the same entry again must be
        // handled through this signal.
        Q_EMIT combo->activated(1);  // the current one again
        QCOMPARE(chosen, QStringList{"A5"});
        // The callback may be left empty. An initial value outside the choices must not fall back
        // to the first one, or the control would show "A4" for a template whose format is
        // "Roll58".
        std::unique_ptr<QWidget> none(studios_kit::customDropDown(QStringLiteral("Page Format"), {QStringLiteral("A4")},
                                                                  {}, QStringLiteral("Roll58")));
        QCOMPARE(studios_kit::dropDownOf(none.get())->currentIndex(), -1);  // not among the choices: no choice shown
    }

    // Typed into the property pane, a table heading and a font size redraw the pages at once, as a
    // text's value does: no "Preview" press needed.
    void typingRedrawsPages_data() {
        QTest::addColumn<QString>("node");   // "text" or "table"
        QTest::addColumn<QString>("scope");  // the card holding the field ("" the panel)
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");  // painted after the edit ("" the first column's title)
        QTest::addColumn<double>("size");   // at this size (0: any)
        QTest::newRow("text value") << "text"
                                    << ""
                                    << "title"
                                    << "Welcome"
                                    << "Welcome" << 0.0;
        // The words stay "Heading" in this row, so only the size they are painted at can show that
        // the edit reached the page.
        QTest::newRow("text font size") << "text"
                                        << ""
                                        << "Font Size"
                                        << "18"
                                        << "Heading" << 18.0;
        // The field names are object names and findChild compares them exactly, so the blank at
        // the end of "Title " belongs to the name. The scope "head0" picks one column's card among
        // several with the same fields.
        QTest::newRow("column heading") << "table"
                                        << "head0"
                                        << "Title "
                                        << "Pieces"
                                        << "Pieces" << 0.0;
        QTest::newRow("header font size") << "table"
                                          << ""
                                          << "headerStyle/Font Size"
                                          << "16"
                                          << "" << 16.0;
    }
    void typingRedrawsPages() {
        QFETCH(QString, node);
        QFETCH(QString, scope);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFETCH(double, size);
        TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"));
        // getWidget takes the template as well as an index and can leave settings on it, as the
        // tax table in pagesReadAsPrinted shows. A copy keeps `t` unchanged while its own list is
        // being filled.
        TemplateModel scratch = t;
        t.widgetLinesV2 = {text(QStringLiteral("Heading")), getWidget(7, scratch)};
        DesignStudioController* c = openWith(t, QVariant::fromValue(test::engine::saleWithLines(2)));
        // A reference into the controller's own list, so the id and titles read from it are those
        // the studio works with. It is used only before the typing starts, while the list is still
        // as it was opened.
        Node& chosen = c->design.widgetLinesV2[node == QLatin1String("text") ? 0 : 1];
        // A text may have no children at all, but a table must have at least one column, since
        // first() is called on the list just below.
        QVERIFY(!chosen.children || !chosen.children->isEmpty());
        // One word of the title is enough and has to be a single one: paintedSizes compares
        // blank-separated words, so a title of two words would never match as a whole.
        if (word.isEmpty())
            word = chosen.children->first().title.value_or(QString()).split(blanks(), Qt::SkipEmptyParts).value(0);
        QVERIFY(!word.isEmpty());
        // The editors are static hooks on AppDesign, shared by every host in the process. The
        // guard clears them on each way out, a failed check included, so the tests that follow do
        // not inherit them.
        installPanels();
        const auto uninstall = qScopeGuard([] {
            AppDesign::pageEditor = nullptr;
            AppDesign::receiptEditor = nullptr;
        });
        // Declared after the guard and therefore destroyed before it runs: the host and its editor
        // are gone by the time the hooks are cleared.
        QScrollArea area;
        auto* host = new AppDesign(c);
        area.setWidget(host);
        area.setWidgetResizable(true);
        area.resize(420, 768);
        area.show();
        area.activateWindow();
        // Keyboard focus is given only within the active window, so being exposed is not enough
        // for the focus check further down.
        QVERIFY(QTest::qWaitForWindowActive(&area));
        c->selectWidget(chosen.id.value_or(QString()));
        // A selection sends the host back to its skeleton and the editor is built later. Looking
        // up fields before both the kind and the heading are there would search the wrong widget.
        QTRY_VERIFY(host->shownKind() == QStringLiteral("page") &&
                    host->editor()->findChild<QLabel*>(QStringLiteral("elementHeading")));
        // findChild returns the first match in the whole subtree, so a field name that several
        // cards share has to be looked up inside its own card.
        QWidget* holder = scope.isEmpty() ? host->editor() : host->editor()->findChild<QWidget*>(scope);
        QVERIFY(holder);
        QWidget* box = holder->findChild<QWidget*>(field);
        QVERIFY2(box, qPrintable(field));
        // Open the groups around the field as a user does, by their headers.
        QList<CollapsibleSection*> around;
        // The walk goes from the field outwards; prepending puts the outermost section first in
        // the list.
        for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
            if (auto* s = qobject_cast<CollapsibleSection*>(w)) around.prepend(s);
        // Outer sections open first, because a header inside a closed section is not on screen to
        // be clicked. Sections already open are left alone, as a click would close them.
        for (CollapsibleSection* s : around)
            if (!s->isOpen()) QTest::mouseClick(s->header(), Qt::LeftButton);
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("field"));
        QVERIFY(edit);
        area.ensureWidgetVisible(edit);
        // Opening sections and scrolling change the layout, which settles in the event loop. A
        // click sent earlier could miss the field.
        QTRY_VERIFY(!edit->visibleRegion().isEmpty());
        // Taken after the selection and just before the edit, so that a tree differing from this
        // one can only come from what happens next.
        const auto before = c->previewTree.value();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        // Selecting everything first makes the typed text replace the old value instead of being
        // added to it; for a font size that would give another number.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        studios_kit::StudioPreviewPane pane;
        // Polled until it holds. It is false while the tree is still the old one or a build is
        // running, and also for pages built after only part of the typing, since those lack the
        // full word or the final size. Each try hands the newest tree to the pane.
        const auto drawn = [&] {
            if (c->previewTree.value() == before || c->isLoading.value()) return false;
            pane.setDocument(c->previewTree.value());
            const QList<double> sizes = pane.pageCount() > 0 ? paintedSizes(pane.page(0), word) : QList<double>{};
            // With a size given, one of the places where the word is painted must have exactly
            // that size; with 0 it is enough that the word is painted at all.
            return size > 0 ? sizes.contains(size) : !sizes.isEmpty();
        };
        pane.resize(700, 900);
        pane.show();
        // Twice the default wait of QTRY_VERIFY, since a full rebuild and a repaint have to fit
        // into it.
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), 10000);
    }

    // ---- pages -------------------------------------------------------------------------------------

    void pagesReadAsPrinted_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pages");
        // 25 lines fill pages of 10, 10 and 5.
        QTest::newRow("invoice, 25 lines at 10 a page") << "Invoice" << 3;
        // 13 lines at 10 a page give pages of 10 and 3.
        QTest::newRow("voucher") << "Voucher" << 2;
        QTest::newRow("purchase") << "PurchaseVoucher" << 1;
        QTest::newRow("tax table") << "Tax" << 1;
    }
    void pagesReadAsPrinted() {
        QFETCH(QString, type);
        QFETCH(int, pages);
        TemplateModel t;
        QVariant sample;
        // The same document twice: `sample` is what the studio opens with, `data` what the
        // printing engine gets. Each branch must fill both from one object, or the word lists
        // would compare different papers.
        templates::first_generation::TemplateData data;
        // "Tax" is a name for this row only; the template is an invoice in both cases. It differs
        // in having 2 lines instead of 25, a second argument of 3 for the sale, and library
        // element 9 in place of 7.
        if (type == QLatin1String("Invoice") || type == QLatin1String("Tax")) {
            t = templ(QStringLiteral("Invoice"), QStringLiteral("A4"));
            const SaleModel sale = test::engine::saleWithLines(type == QLatin1String("Tax") ? 2 : 25,
                                                               type == QLatin1String("Tax") ? 3 : 0);
            sample = QVariant::fromValue(sale);
            data = sale;
            t.itemLinePerPage = 10;
            TemplateModel scratch = t;
            t.widgetLinesV2 = {text(QStringLiteral("Tax Invoice")),
                               getWidget(type == QLatin1String("Tax") ? 9 : 7, scratch)};
            // The tax element needs this setting beside its node. getWidget left it on the copy,
            // so it has to be carried over to the template that is really opened.
            t.isHsnSummary = scratch.isHsnSummary;
        } else if (type == QLatin1String("Voucher")) {
            QStringList lines;
            for (int i = 1; i <= 13; ++i)
                lines
                    << QStringLiteral(
                           R"({"type":"payment","amount":%2,"narration":"Memo%1","from":{"_id":"b","name":"Bank"},"to":{"_id":"p%1","name":"Payee%1"}})")
                           .arg(i)
                           .arg(i * 100);
            const auto voucher = test::fromJsonText<voucher_model::VoucherModel>(
                QStringLiteral(R"({"voucherNo":"PV-1","type":"payment","transactionLines":[%1]})")
                    .arg(lines.join(u','))
                    .toUtf8()
                    .constData());
            sample = QVariant::fromValue(voucher);
            data = voucher;
            t = templ(QStringLiteral("Voucher"), QStringLiteral("A4"));
            t.itemLinePerPage = 10;
            TemplateModel scratch = t;
            t.widgetLinesV2 = {text(QStringLiteral("Payment")), getWidget(7, scratch)};
        } else {
            // The figures agree with each other: 2 x 250 is 500, 9 percent of that is 45, together
            // 545, which is also 2 x 272.5. Change one and the others have to follow.
            auto purchase = test::fromJsonText<purchase_model::PurchaseModel>(
                R"({"voucherNo":"PU-1","gstType":"LGST","finalTotal":545,
                    "taxData":{"taxTreatment":"LGST","totalTaxAmount":45,"taxLines":[{"title":"CGST","percentage":9,"amount":45}]},
                    "itemLines":[{"qty":2,"unit_price":250,"unit_price_inc_tax":272.5,"unit_price_exc_tax":250,"item_tax":22.5,
                                  "product":{"name":"Bolt"}}]})");
            sample = QVariant::fromValue(purchase);
            data = purchase;
            Node table = node(QStringLiteral("table"));
            table.children =
                QList<Node>{column(QStringLiteral("$itemName"), 3), column(QStringLiteral("$totalAmount"))};
            t = templ(QStringLiteral("PurchaseVoucher"), QStringLiteral("A4"),
                      {text(QStringLiteral("Purchase")), table});
        }
        DesignStudioController* c = openWith(t, sample);
        // Checked before the pages, so that a refused template fails with the engine's own message
        // and not with a wrong page count.
        QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
        studios_kit::StudioPreviewPane pane;
        pane.resize(700, 900);
        pane.setDocument(c->previewTree.value());
        pane.show();
        QCOMPARE(pane.pageCount(), pages);
        // Printed from the controller's design rather than from `t`, so both sides start from the
        // template as the studio holds it.
        const auto printed = print(c->design, data);
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        QCOMPARE(printed.pageCount, pages);
        Probe probe;
        // The equal page counts checked above make every index valid here. Each page is compared
        // by itself, so a line that slipped to the next page fails even though the document as a
        // whole has the same words.
        for (int i = 0; i < pages; ++i) QCOMPARE(paintedWords(pane.page(i)), pdfWords(probe, printed.bytes, i));
        // Asked for separately, because the comparison would also pass if the mark were missing
        // both on screen and in the PDF.
        if (type == QLatin1String("Invoice"))
            QVERIFY(paintedWords(pane.page(0)).contains(QStringLiteral("Continued...")));
    }

    // Pointing at a text inside a container marks the text; a click selects it.
    void pointAndSelect() {
        Node inner = text(QStringLiteral("Inside"));
        inner.id = QStringLiteral("inner-text");
        Node outer = box(300, 80, {}, {inner});
        outer.id = QStringLiteral("outer-box");
        outer.alignment = QStringLiteral("TopLeft");  // the text keeps its own size in the box
        const TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A5"), {outer});
        DesignStudioController* c = openWith(t, QVariant::fromValue(test::engine::saleWithLines(1)));
        studios_kit::StudioPreviewPane pane;
        // The pane only reports which node was pressed. Turning that into a selection is left to
        // whoever holds it, here this connection.
        QObject::connect(&pane, &studios_kit::StudioPreviewPane::nodePressed, c,
                         [c](const QString& id) { c->selectWidget(id); });
        showPages(pane, c);
        // A failed QVERIFY inside showPages returns from showPages alone, so the test has to look
        // for the failure itself before it asks for page 0.
        if (QTest::currentTestFailed()) return;
        studios_kit::StudioPage* page = pane.page(0);
        // Painted once up front, so that what lies where is recorded before the rectangles are
        // asked for.
        page->grab();
        const QList<QRectF> rects = page->rectsOf(QStringLiteral("inner-text"));
        QVERIFY(!rects.isEmpty());
        QVERIFY(!page->rectsOf(QStringLiteral("outer-box")).isEmpty());
        // The middle of the text lies within both rectangles, so the checks below show that the
        // inner element wins over its container.
        const QPoint at = rects.first().center().toPoint();
        QTest::mouseMove(page, at);
        QTRY_COMPARE(page->hoveredTag(), QStringLiteral("inner-text"));
        QTest::mouseClick(page, Qt::LeftButton, {}, at);
        QCOMPARE(c->selectedWidgetId.value(), QStringLiteral("inner-text"));
        // Beside the text but inside the box: the box.
        const QRectF boxRect = page->rectsOf(QStringLiteral("outer-box")).first();
        // Three pixels in from the lower right corner is still the box, while the text keeps its
        // own small size in the upper left.
        QTest::mouseMove(page, (boxRect.bottomRight() - QPointF(3, 3)).toPoint());
        QTRY_COMPARE(page->hoveredTag(), QStringLiteral("outer-box"));
    }

    // A text copied and pasted into an empty container through the tree's menu is drawn inside
    // the container on the pages that follow the paste (no "Preview" press in between).
    void pastedIntoContainerDrawnInside() {
        // The container as the element library makes it.
        TemplateModel library;
        library.type = QStringLiteral("Invoice");
        Node outer;
        // Takes the first container the library offers, whatever its index. The bound of 30 ends
        // the search if there is none, and the comparison after the loop then fails because
        // `outer` holds some other element.
        for (int k = 0; k < 30 && outer.type != std::optional<QString>(QStringLiteral("container")); ++k)
            outer = getWidget(k, library);
        QCOMPARE(outer.type, std::optional<QString>(QStringLiteral("container")));
        outer.id = QStringLiteral("outer-box");
        Node source = text(QStringLiteral("Pasted words"));
        source.id = QStringLiteral("source-text");
        const TemplateModel t = templ(QStringLiteral("Invoice"), QStringLiteral("A5"), {source, outer});
        DesignStudioController* c = openWith(t, QVariant::fromValue(test::engine::saleWithLines(1)));
        int answer = 1;
        // Stands in for the real menu and answers with the number of an entry. `answer` is
        // captured by reference, so the same function says 1 for the copy and 2 for the paste;
        // both calls are awaited while the variable is alive.
        c->contextMenu = [&answer](QPoint, bool) -> QCoro::Task<int> { co_return answer; };
        test::await(c->onPointerDown(true, {}, QStringLiteral("source-text")));  // "Copy"
        answer = 2;
        // Taken between copy and paste, so a tree that differs from it stems from the paste.
        auto before = c->previewTree.value();
        test::await(c->onPointerDown(true, {}, QStringLiteral("outer-box")));  // "Paste"
        // The container must already own a list of children, since it is dereferenced without a
        // check. One entry means that the container was empty before and the paste ran once.
        const QList<Node>& inside = *c->findNode(QStringLiteral("outer-box"))->children;
        QCOMPARE(inside.size(), 1);
        // The id is read from the pasted node and not assumed to be "source-text", so the
        // rectangles looked up below are those of the copy and not of the original beside the box.
        const QString pasted = inside.first().id.value_or(QString());
        // A new tree alone is not enough: loading has to be over too, so that the pane shows the
        // finished pages.
        QTRY_VERIFY_WITH_TIMEOUT(c->previewTree.value() != before && !c->isLoading.value(), 10000);
        studios_kit::StudioPreviewPane pane;
        showPages(pane, c);
        if (QTest::currentTestFailed()) return;
        studios_kit::StudioPage* page = pane.page(0);
        page->grab();
        const QList<QRectF> rects = page->rectsOf(pasted);
        QVERIFY2(!rects.isEmpty(), "the pasted text is not drawn");
        QVERIFY(!page->rectsOf(QStringLiteral("outer-box")).isEmpty());
        const QRectF boxRect = page->rectsOf(QStringLiteral("outer-box")).first();
        // The whole rectangle must lie inside, not just its corner; the message gives both
        // positions because a bare failure would not tell in which direction the text went.
        QVERIFY2(boxRect.contains(rects.first()), qPrintable(QStringLiteral("text at %1,%2 outside the box at %3,%4")
                                                                 .arg(rects.first().x())
                                                                 .arg(rects.first().y())
                                                                 .arg(boxRect.x())
                                                                 .arg(boxRect.y())));
    }

    // A failed build keeps the pages on screen.
    void failedBuildKeepsPreview() {
        DesignStudioController* c =
            openWith(templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {text(QStringLiteral("Hello"))}),
                     QVariant::fromValue(test::engine::saleWithLines(1)));
        const auto before = c->previewTree.value();
        QVERIFY(before);
        // Set directly on the controller while the template stays an invoice, so the mismatch
        // appears only when the next build runs.
        c->sampleData = purchase_model::PurchaseModel{};  // the wrong kind of document: the engine refuses
        // Awaited to its end, so the error and the tree read below are the final state of the
        // failed build.
        test::await(c->getData());
        QVERIFY(!c->previewError.isEmpty());
        QCOMPARE(c->previewTree.value(), before);
    }

    void labelSheet() {
        Node label = text(QStringLiteral("Label"));
        TemplateModel t = templ(QStringLiteral("JobSheetLabel"), QStringLiteral("A4"), {label});
        // Three cells a page in one column: 7 labels fill pages of 3, 3 and 1.
        t.noOfItemPerPage = 3;
        t.noOfItemPerRow = 1;
        job_sheet_model::JobSheetModel sheet;
        const QList<job_sheet_model::BarcodeJobSheetModel> labels{{7, sheet}};
        DesignStudioController* c = openWith(t, QVariant::fromValue(labels));
        QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
        studios_kit::StudioPreviewPane pane;
        // The pane is never shown in this test; grabbing a page paints it even while it is hidden.
        pane.setDocument(c->previewTree.value());
        QCOMPARE(pane.pageCount(), 3);
        QCOMPARE(paintedWords(pane.page(0)).count(QStringLiteral("Label")), 3);
        QCOMPARE(paintedWords(pane.page(2)).count(QStringLiteral("Label")), 1);  // and two blank cells
    }

    // ---- receipts ------------------------------------------------------------------------------------

    void receiptStrip_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("width");
        QTest::newRow("sale on 80 mm") << "InvoicePos"
                                       << "Roll80" << 400;
        QTest::newRow("sale on 58 mm") << "InvoicePos"
                                       << "Roll58" << 350;
        QTest::newRow("ticket on 80 mm") << "KotPos"
                                         << "Roll80" << 400;
    }
    void receiptStrip() {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(int, width);
        // The page format goes into the template here and is handed to the pane again below; the
        // dots, the strip's width and the column count all have to match it.
        TemplateModel t = templ(type, format);
        Node heading = getWidgetPos(0, t);
        heading.title = QStringLiteral("Thank you");
        heading.textAlign = QStringLiteral("Center");
        t.widgetLinesV2 = {heading, getWidgetPos(14, t), getWidgetPos(7, t)};
        const QVariant sample = type == QLatin1String("KotPos") ? QVariant::fromValue(test::receiptKot())
                                                                : QVariant::fromValue(test::receiptSale());
        DesignStudioController* c = openWith(t, sample);
        QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
        QVERIFY(!c->posBytes.value().isEmpty());
        QVERIFY(!c->previewTree.value());  // a receipt lays out no pages
        studios_kit::StudioPreviewPane pane;
        // The printable width in dots: 384 on the 58 mm roll, 576 on the 80 mm one. At 12 dots a
        // character that makes 32 and 48 columns, the grid the decoder is asked for.
        const int dots = format == QLatin1String("Roll58") ? 384 : 576;
        pane.setReceipt(c->posBytes.value(), dots, format);
        QCOMPARE(pane.strip()->width(), width);
        const escpos_test::Printout printed = escpos_test::decode(c->posBytes.value());
        // Bytes the decoder could not follow would make its grid meaningless, so its errors come
        // before any comparison of lines.
        QVERIFY2(printed.errors.isEmpty(), qPrintable(printed.errors.join(u'\n')));
        QStringList expected;
        for (const QString& line : printed.grid(dots / 12))
            if (!line.trimmed().isEmpty()) expected << line;
        // Blank lines are dropped on both sides, so the amount of feed between lines does not
        // matter. The remaining lines are compared untrimmed, which makes their indents and column
        // positions count.
        QStringList shown;
        for (const QString& line : pane.strip()->lines())
            if (!line.trimmed().isEmpty()) shown << line;
        QCOMPARE(shown, expected);
        // The blank at the start proves the centring: the same words set to the left would begin
        // with "T".
        QVERIFY(shown.first().trimmed() == QStringLiteral("Thank you") && shown.first().startsWith(QLatin1Char(' ')));
    }

    // ---- property host and tree ------------------------------------------------------------------------

    void propertyHost_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("KotPos") << "KotPos"
                                << "receipt";
        QTest::newRow("InvoicePos") << "InvoicePos"
                                    << "receipt";
        QTest::newRow("Invoice") << "Invoice"
                                 << "page";
        QTest::newRow("KOT") << "KOT"
                             << "page";
    }
    void propertyHost() {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        auto* c = new DesignStudioController;  // not opened yet: loading
        Registry::instance().put<DesignStudioController>([c] { return c; });
        AppDesign host(c);
        QCOMPARE(host.shownKind(), QStringLiteral("skeleton"));
        QVERIFY(host.editor()->objectName() == QStringLiteral("studioSkelton"));
        // The card's three rows: a short bar with a small square at its end, then two pairs.
        const QList<Skelton*> bars = host.editor()->findChildren<Skelton*>(Qt::FindDirectChildrenOnly);
        // Three rows of two pieces each. Only direct children are counted, so bars nested deeper
        // would not add to the number.
        QCOMPARE(bars.size(), 6);
        QCOMPARE(bars.at(1)->minimumSize(), QSize(20, 20));
        QVERIFY(bars.at(0)->maximumWidth() > bars.at(1)->maximumWidth());
        TemplateModel t = templ(type, QStringLiteral("A4"), {text(QStringLiteral("Hello"))});
        // Both types beginning with "K" get the ticket and the other two the sale, so the receipt
        // and the page form of each kind are tried with the same data.
        const QVariant sample = type.startsWith(QLatin1String("K")) ? QVariant::fromValue(test::receiptKot())
                                                                    : QVariant::fromValue(test::receiptSale());
        // The host already exists when the arguments arrive, so it has to notice the end of
        // loading by itself and swap the skeleton for the right editor.
        c->setArguments(QVariantList{true, QVariant::fromValue(t), sample, type, "A4"});
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(host.shownKind(), kind);
        // A text's id is its wording unless the test sets another one, which is why "Hello"
        // selects the element.
        c->selectWidget(QStringLiteral("Hello"));
        // Read before the event loop runs again; after that the editor may already be back, and
        // the return to the skeleton would go unseen.
        QCOMPARE(host.shownKind(), QStringLiteral("skeleton"));  // refreshed from scratch
        QTRY_COMPARE(host.shownKind(), kind);
        // Looked up only after the rebuild, because the editor from before the selection has been
        // replaced.
        auto* heading = host.editor()->findChild<QLabel*>(QStringLiteral("elementHeading"));
        QVERIFY(heading);
        QCOMPARE(heading->text().trimmed(), QStringLiteral("Text"));  // the page caption keeps its leading blanks
    }

    void treeRows() {
        auto* c = open(QVariantList{false, QVariant(), QVariant(), "Invoice", "A4"});
        Node child = text(QStringLiteral("child"));
        Node container = box(50, 50, {}, {child});
        container.id = QStringLiteral("box");
        Node unknown = node(QStringLiteral("mystery"));
        Node col = holding(QStringLiteral("column"), {text(QStringLiteral("a")), text(QStringLiteral("b"))});
        col.id = QStringLiteral("col");
        c->design.widgetLinesV2 = {text(QStringLiteral("first")), container, unknown, col};
        WidgetTree tree(c);
        // The design was filled by hand, without any of the controller's own editing calls, so the
        // change has to be announced for the tree to build from it.
        c->notifyTemplate();
        tree.resize(400, 700);
        tree.show();
        // A row for every shown node; the unknown kind keeps its place without one.
        QVERIFY(tree.headerOf(QStringLiteral("first")) && tree.headerOf(QStringLiteral("child")) &&
                tree.headerOf(QStringLiteral("col")));
        QVERIFY(!tree.headerOf(QStringLiteral("mystery")));
        // The index counts the nodes of the design and not the visible rows: first is 0, box 1,
        // mystery 2 without a row, col 3. Counting rows would give 2, and a drag would then move
        // the wrong node.
        QCOMPARE(tree.headerOf(QStringLiteral("col"))->handle()->index(), 3);
        // The child's handle moves its container in the root list.
        TreeDragHandle* handle = tree.headerOf(QStringLiteral("child"))->handle();
        // An empty parent stands for the root list, and 1 is the box's own place in it.
        QCOMPARE(handle->listParent(), QString());
        QCOMPARE(handle->index(), 1);
        // A container with a child offers "Remove" but no "ADD NEW".
        QWidget* block = tree.headerOf(QStringLiteral("box"))->parentWidget();
        QVERIFY(block->findChild<QPushButton*>(QStringLiteral("sectionRemove")));
        QVERIFY(!block->findChild<QPushButton*>(QStringLiteral("sectionAddNew")));
        // A section starts closed and stays open across rebuilds once opened.
        QVERIFY(!tree.headerOf(QStringLiteral("a")));
        tree.setSectionOpen(QStringLiteral("col"), true);
        QVERIFY(tree.headerOf(QStringLiteral("a")));
        // In a section each element moves by itself: its handle names the section as the parent
        // list, unlike the box's child, whose handle speaks for the box.
        QCOMPARE(tree.headerOf(QStringLiteral("b"))->handle()->listParent(), QStringLiteral("col"));
        c->notifyTemplate();
        // The rebuild may replace every row, so rows are looked up again by id after each
        // notification and not kept.
        QVERIFY(tree.headerOf(QStringLiteral("a")));
        // Selecting colours the row in its kind colour and hides its stripe; the old one goes plain.
        c->selectWidget(QStringLiteral("first"));
        QVERIFY(tree.headerOf(QStringLiteral("first"))->isSelected());
        QVERIFY(tree.headerOf(QStringLiteral("first"))->stripe()->isHidden());
        c->selectWidget(QStringLiteral("a"));
        QVERIFY(!tree.headerOf(QStringLiteral("first"))->isSelected());
        QCOMPARE(tree.headerOf(QStringLiteral("a"))->labelArea()->palette().color(QPalette::Window),
                 kindLook(QStringLiteral("text")).color);
        // Removing the child brings "ADD NEW" back; no row stays selected.
        c->deleteWidget(QStringLiteral("child"));
        c->notifyTemplate();
        // Looked up again for the same reason: the block found earlier belonged to the tree before
        // the deletion.
        block = tree.headerOf(QStringLiteral("box"))->parentWidget();
        QVERIFY(block->findChild<QPushButton*>(QStringLiteral("sectionAddNew")));
        // The ids that still have a row. The deleted child and the unknown kind are left out, as
        // headerOf gives null for them.
        for (const char* id : {"first", "box", "col", "a", "b"})
            QVERIFY(!tree.headerOf(QString::fromLatin1(id))->isSelected());
        // Gaps of a drop: before the first row, between, after the last.
        TreeList* root = tree.rootList();
        QCOMPARE(root->gapAt(-5), 0);
        // Four nodes have gaps 0 to 4, and the one without a row is counted, so a position below
        // everything gives 4. The root list must be the current one, as its height is used.
        QCOMPARE(root->gapAt(root->height() + 10), 4);
        // A row's handle dropped below the last row moves it to the end; a row of another list is refused.
        const auto drop = [](TreeList* list, const QString& from, int index, int y) {
            // Writes what a row's handle would: the id of the parent list, a newline, the index.
            // An empty `from` means the root list, so its first row is "\n0".
            QMimeData mime;
            mime.setData(QStringLiteral("application/x-kemora-designer-row"),
                         (from + QLatin1Char('\n') + QString::number(index)).toUtf8());
            return list->dropRow(&mime, y);
        };
        // The data names "col" as its list, so the root list must turn it down even though it has
        // a row 0 of its own.
        QVERIFY(!drop(root, QStringLiteral("col"), 0, root->height() - 2));
        // Two pixels above the lower edge falls into the last gap, so the order becomes box,
        // mystery, col, first. The return value only says the drop was taken; the move itself
        // follows later, hence the waiting comparison.
        QVERIFY(drop(root, QString(), 0, root->height() - 2));
        QTRY_COMPARE(c->design.widgetLinesV2.last().id, std::optional<QString>(QStringLiteral("first")));
        QCOMPARE(c->design.widgetLinesV2.first().id, std::optional<QString>(QStringLiteral("box")));
        // Data that no row's drag writes is no row: it moves nothing (it once read as the first row).
        // The move rebuilt the tree: its root list is a new one.
        root = tree.rootList();
        // Not a number, negative, a sign or a blank that QString::toInt would accept, no index,
        // and no newline at all. The parser has to insist on plain digits after the newline.
        for (const char* data : {"\nabc", "\n-1", "\n+1", "\n 1", "\n", "1"}) {
            QMimeData mime;
            mime.setData(QStringLiteral("application/x-kemora-designer-row"), QByteArray(data));
            QVERIFY2(!root->dropRow(&mime, root->height() - 2), data);
        }
        // An accepted drop moves its row later, so pending events must run first; otherwise the
        // order would look unchanged even if one of these had been taken.
        QCoreApplication::processEvents();
        // The box is the first row now, so data misread as index 0 would have sent it to the end
        // and another node would stand here.
        QCOMPARE(c->design.widgetLinesV2.first().id, std::optional<QString>(QStringLiteral("box")));
    }
};

KEMORA_TEST_MAIN(TestDesignStudioPreview)

}  // namespace tst_design_studio_preview

#include "tst_design_studio_preview.moc"
