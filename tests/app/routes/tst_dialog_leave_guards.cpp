// Every dialog and side sheet asks before what was typed into it is dropped, as the form pages do
// (tst_leave_guards). The ways the program opens a dialog are read from its sources: every call of an
// opener of the navigator's (a centred dialog, a sheet, the side panel …) is a row of the first table,
// and a call of any other kind fails it unless it is one of Qt's own choosers, listed below with why.
// Each kind of opener then opens a small entry form in the program's window (the second table), and
// the dialogs the issue named open through their own doors over a window signed in on the stand-in
// (tests/standin). On each: a text typed into its field, then every way out — Escape, Alt+Left, the
// mouse's back button, a click outside (when that closes it), its own Cancel, Close and back buttons —
// must show "All unsaved data will be cleared"; "No" keeps the dialog and the text; at last "Yes" lets
// it go. Untouched, a dialog leaves at once.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/models/product_model.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/repairs/add_spares/controllers/add_spares_controller.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "tests/support/board_probe.h"
#include "tests/support/coro.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace tst_dialog_leave_guards {

using namespace kemora;
using namespace kemora::test;

namespace {

// The navigator's openers: each opens its content as an entry of the navigator's stack, which asks
// before typed data goes.
const QStringList kOpeners{QStringLiteral("showDialog"),           QStringLiteral("showDialogue"),
                           QStringLiteral("showBottomSheet"),      QStringLiteral("showAdaptiveDialogue"),
                           QStringLiteral("customBottomSheetMobile"), QStringLiteral("openFilterSideDialogue")};

// Qt's own dialogs the program opens, and why none holds an entry of the user's.
const QHash<QString, QString> kOwnDialogs{
    {QStringLiteral("app/modules/administration/settings/views/printers_view.cpp"), QStringLiteral("the system's file chooser for a logo file")},
    {QStringLiteral("app/modules/catalogue/inventry/inventry_routes.cpp"), QStringLiteral("the system's file chooser for an import")},
    {QStringLiteral("app/modules/studios/design_studio/views/design_studio_dialogs.cpp"), QStringLiteral("the colour picker: a pick, no text")},
    {QStringLiteral("app/platform/ui/desktop_picture_picker.cpp"), QStringLiteral("the system's picture chooser")},
    {QStringLiteral("app/plugins/print/print_plugin.cpp"), QStringLiteral("the system's print dialog")},
    {QStringLiteral("app/widgets/download_attachment.cpp"), QStringLiteral("the system's save dialog for a download")},
    {QStringLiteral("app/widgets/export/excel_import.cpp"), QStringLiteral("the system's file chooser for a spreadsheet")},
    {QStringLiteral("app/widgets/file_share.cpp"), QStringLiteral("the system's save dialog for a PDF")},
};

// The files that define the openers themselves.
const QStringList kOpenerHomes{QStringLiteral("app/widgets/dialogue.cpp"), QStringLiteral("app/platform/ui/navigator.cpp")};

QString sourceDir() { return qEnvironmentVariable("KEMORA_SOURCE_DIR"); }

struct OpenerCall {
    QString file;  // relative to the source folder
    int line = 0;
    QString kind;  // the opener's name, or "Qt's own dialog"
};

// Every call of a dialog opener in the program's sources.
QList<OpenerCall> openerCalls() {
    QList<OpenerCall> out;
    static const QRegularExpression opener(QStringLiteral("\\b(%1)\\s*\\(").arg(kOpeners.join(QLatin1Char('|'))));
    static const QRegularExpression own(QStringLiteral("\\bQ(File|Color|Font|Print|Input|Progress|Error)?Dialog\\b|\\bQMessageBox\\b"));
    const QString root = sourceDir();
    QDirIterator it(root + QStringLiteral("/app"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size() + 1);
        if (kOpenerHomes.contains(rel)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1String("#include"))) continue;
            if (const QRegularExpressionMatch m = opener.match(line); m.hasMatch()) out << OpenerCall{rel, i + 1, m.captured(1)};
            else if (own.match(line).hasMatch()) out << OpenerCall{rel, i + 1, QStringLiteral("Qt's own dialog")};
        }
    }
    return out;
}

QString fieldText(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    return {};
}

// The dialog's own ways out: its Cancel and Close buttons, and its back arrows.
QList<QWidget*> ownWaysOut(QWidget* root) {
    QList<QWidget*> out;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text() == QLatin1String("Cancel") || b->text() == QLatin1String("Close"))) out << b;
    for (const char* name : {"backButton", "back", "closeButton"})
        for (QWidget* w : root->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (w->isVisible() && !out.contains(w)) out << w;
    return out;
}

// A small entry form: one field, and a Cancel that closes the top entry.
QWidget* entryForm() {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("probeForm"));
    form->setMinimumSize(360, 220);
    auto* column = new QVBoxLayout(form);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("probeField"));
    field->setPlaceholderText(QStringLiteral("Name"));
    column->addWidget(field);
    column->addStretch(1);
    column->addWidget(new CancelButton([] { if (Navigator* nav = Navigator::instance()) nav->back(); }));
    return form;
}

// Opens the entry form through the opener `kind`; whether clicks outside close what it opens.
bool openThrough(const QString& kind) {
    Navigator* nav = Navigator::instance();
    if (kind == QLatin1String("showDialog")) {
        fire(nav->showDialog([] { return makeDialogFrame(entryForm(), dialogBackground(), [](QSize) { return QSize(420, 300); }); },
                             {.dismissible = false}));
        return false;
    }
    if (kind == QLatin1String("showDialogue")) {
        CustomDialogue::showDialogue(nullptr, [] { return entryForm(); }, {}, 420, 300, true);
        return true;
    }
    if (kind == QLatin1String("showBottomSheet")) {
        CustomDialogue::showBottomSheet(nullptr, [] { return entryForm(); }, {}, true);
        return false;  // as wide and tall as the window: nothing lies outside it
    }
    if (kind == QLatin1String("showAdaptiveDialogue")) {
        CustomDialogue::showAdaptiveDialogue(nullptr, [] { return entryForm(); }, {}, 420, 300);
        return true;
    }
    if (kind == QLatin1String("customBottomSheetMobile")) {
        customBottomSheetMobile([] { return QList<QWidget*>{entryForm()}; }, true);
        return true;
    }
    if (kind == QLatin1String("openFilterSideDialogue")) {
        openFilterSideDialogue([] { return entryForm(); }, true);
        return true;
    }
    return false;
}

}  // namespace

class TestDialogLeaveGuards : public QObject {
    Q_OBJECT

    StandinProcess m_standin;
    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<MyApp> m_app;
    QStringList m_home;

    Navigator* nav() const { return m_app->navigator(); }
    QWidget* window() const { return m_app->window(); }

    bool questionShown() const {
        if (!nav()->isDialogOnTop()) return false;
        for (QLabel* l : nav()->currentWidget()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared")) return true;
        return false;
    }

    void answer(const QString& text) {
        QAbstractButton* b = nullptr;
        for (QAbstractButton* candidate : nav()->currentWidget()->findChildren<QAbstractButton*>())
            if (candidate->isVisible() && candidate->text() == text) b = candidate;
        QVERIFY2(b, qPrintable(QStringLiteral("the question offers no ") + text));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    }

    // The question over what it guards, once its fade has ended, grabbed.
    void grabQuestion(const QString& name) {
        QTRY_VERIFY([this] {
            for (QWidget* child : nav()->currentWidget()->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())) return false;
            return true;
        }());
        const QString png = screenshotDir() + QStringLiteral("/dialog_leave_question_%1_%2x%3.png").arg(name).arg(window()->width()).arg(window()->height());
        QVERIFY2(window()->grab().save(png), qPrintable(png));
    }

    // The checks on what is now on top (`guarded`, a dialog's overlay or a page) with `field`, which
    // the user types into: every way out asks, "No" keeps it and the text, "Yes" at last lets it go.
    void checkWaysOut(QWidget* guarded, QWidget* field, bool clickOutsideCloses, const QString& name) {
        QVERIFY(guarded && field);
        const int depth = nav()->depth();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        const QString before = fieldText(field);
        QTest::keyClicks(field, QStringLiteral("12"));
        const QString typed = fieldText(field);
        QVERIFY2(typed != before, "the field takes no typing");
        QList<std::pair<QString, std::function<void()>>> ways{
            {QStringLiteral("Escape"), [field] { QTest::keyClick(field, Qt::Key_Escape); }},
            {QStringLiteral("Alt+Left"), [field] { QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier); }},
            {QStringLiteral("the mouse's back button"),
             [field] { QTest::mouseClick(field, Qt::BackButton, {}, QPoint(field->width() / 2, field->height() / 2)); }},
        };
        if (clickOutsideCloses)
            ways << std::pair<QString, std::function<void()>>{QStringLiteral("a click outside"), [guarded] {
                        QTest::mouseClick(guarded, Qt::LeftButton, {}, QPoint(2, 2));
                    }};
        for (QWidget* way : ownWaysOut(guarded)) {
            const QPointer<QWidget> own(way);
            ways << std::pair<QString, std::function<void()>>{own->objectName() + QLatin1Char(' ') + own->metaObject()->className(), [own] {
                        if (own) QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(own->width() / 2, own->height() / 2));
                    }};
        }
        QVERIFY2(ways.size() > 3 || !nav()->isDialogOnTop(), "a dialog with no Cancel, Close or back of its own");
        bool grabbed = false;
        for (const auto& [wayName, leave] : ways) {
            leave();
            QTRY_VERIFY2(questionShown(), qPrintable(wayName + QStringLiteral(" dropped what was typed, unasked")));
            if (!grabbed) {
                grabQuestion(name);
                grabbed = true;
            }
            answer(QStringLiteral("No"));
            QTRY_COMPARE(nav()->depth(), depth);
            QVERIFY2(guarded->isVisible(), qPrintable(wayName));
            QCOMPARE(fieldText(field), typed);
        }
        // Escape, agreed to: it goes (a dialog by its own Cancel, which clears what its controller held).
        const QPointer<QWidget> gone(guarded);
        ways.first().second();
        QTRY_VERIFY(questionShown());
        answer(QStringLiteral("Yes"));
        QTRY_VERIFY(nav()->depth() < depth);
        QTRY_VERIFY(!gone || !gone->isVisible());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        m_fixture = std::make_unique<AuthFixture>();
        m_fixture->nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        m_app = std::make_unique<MyApp>();
        window()->resize(1366, 768);
        window()->show();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        signInThroughWindow(window(), nav(), m_fixture->state);
        if (QTest::currentTestFailed()) return;
        QVERIFY(repliesDrained());
        // The size a person looks at the questions in.
        window()->setWindowState(Qt::WindowNoState);
        window()->resize(1366, 768);
        QTRY_COMPARE(window()->size(), QSize(1366, 768));
        m_home = nav()->names();
    }
    void cleanupTestCase() {
        m_app.reset();
        m_fixture.reset();
        m_standin.stop();
    }
    // Whatever a row left open goes, so the next row starts on the back office.
    void cleanup() {
        for (int i = 0; i < 8 && nav()->names() != m_home; ++i) {
            if (questionShown()) answer(QStringLiteral("Yes"));
            else nav()->back();
            waitUntil([this] { return nav()->names() == m_home; }, 2000);
        }
        QCOMPARE(nav()->names(), m_home);
    }

    // Every dialog the program opens is opened by an opener of the navigator's, or is one of Qt's own
    // choosers listed with why.
    void everyDialogIsTheNavigators_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        const QList<OpenerCall> calls = openerCalls();
        QVERIFY2(calls.size() > 100, qPrintable(QStringLiteral("only %1 dialog openers found under %2").arg(calls.size()).arg(sourceDir())));
        for (const OpenerCall& c : calls) QTest::newRow(qPrintable(QStringLiteral("%1:%2").arg(c.file).arg(c.line))) << c.kind << c.file;
    }
    void everyDialogIsTheNavigators() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        if (kOpeners.contains(kind)) return;
        QVERIFY2(kOwnDialogs.contains(file), "a dialog opened outside the navigator: open it through an opener of dialogue.h, or list it with why");
    }

    // Each opener, with an entry form typed into.
    void everyOpenerAsks_data() {
        QTest::addColumn<QString>("kind");
        QSet<QString> used;
        for (const OpenerCall& c : openerCalls())
            if (kOpeners.contains(c.kind)) used.insert(c.kind);
        for (const QString& kind : kOpeners)
            if (used.contains(kind)) QTest::newRow(qPrintable(kind)) << kind;
    }
    void everyOpenerAsks() {
        QFETCH(QString, kind);
        const int depth = nav()->depth();
        const bool clickOutside = openThrough(kind);
        QTRY_VERIFY(nav()->isDialogOnTop() && shown(nav()->currentWidget(), QStringLiteral("probeForm")));
        QWidget* overlay = nav()->currentWidget();
        // Untouched, it leaves at once.
        QAbstractButton* cancel = ownWaysOut(overlay).isEmpty() ? nullptr : qobject_cast<QAbstractButton*>(ownWaysOut(overlay).first());
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(cancel->width() / 2, cancel->height() / 2));
        QTRY_COMPARE(nav()->depth(), depth);
        QVERIFY(!questionShown());
        openThrough(kind);
        QTRY_VERIFY(nav()->isDialogOnTop() && shown(nav()->currentWidget(), QStringLiteral("probeForm")));
        overlay = nav()->currentWidget();
        checkWaysOut(overlay, shown(overlay, QStringLiteral("probeField")), clickOutside, kind);
    }

    // The dialogs and sheets met in use, each through its own door.
    void namedDialogsAsk_data() {
        QTest::addColumn<QString>("door");
        for (const char* door : {"add spares over a job sheet", "call log over a job sheet", "add task", "print labels"})
            QTest::newRow(door) << QString::fromLatin1(door);
    }
    void namedDialogsAsk() {
        QFETCH(QString, door);
        if (door == QLatin1String("add spares over a job sheet") || door == QLatin1String("call log over a job sheet")) {
            fire(nav()->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-6")}));
            QTRY_COMPARE(nav()->currentName(), QStringLiteral("/repair-details"));
            auto* detail = Registry::instance().find<RepairDetailsController>();
            QTRY_VERIFY_WITH_TIMEOUT(detail && detail->jobSheet.value().id == QStringLiteral("js-6") && !detail->isLoading.value(), 10000);
            const bool spares = door.startsWith(QLatin1String("add spares"));
            QWidget* chip = nullptr;
            QTRY_VERIFY((chip = shown(nav()->currentWidget(), spares ? QStringLiteral("quickAddSpares") : QStringLiteral("quickCallLog"))));
            QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(chip->width() / 2, chip->height() / 2));
            QTRY_VERIFY2(nav()->isDialogOnTop() &&
                             shown(nav()->currentWidget(), spares ? QStringLiteral("AddSparesView") : QStringLiteral("callLogPanel")),
                         qPrintable(m_fixture->toasts.messages().join(QStringLiteral(" | "))));
            QWidget* overlay = nav()->currentWidget();
            if (spares) {
                // A line picked and nothing typed: Escape asks too.
                auto* c = Registry::instance().find<AddSparesController>();
                QVERIFY(c);
                const ProductModel product = ProductModel::fromJson(QJsonObject{{"_id", "p-probe"}, {"name", "Probe Cable"}, {"inStock", 5}});
                const ProductVariationModel batch = ProductVariationModel::fromJson(QJsonObject{{"_id", "v-probe"}, {"quantity", 5}});
                c->addProductHandler(product, batch);
                QWidget* add = shown(overlay, QStringLiteral("addLineButton"));
                QVERIFY(add);
                QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
                QTRY_COMPARE(c->itemLines.size(), 1);
                // The line shows in the dialog's list.
                QTRY_VERIFY([overlay] {
                    for (QLabel* l : overlay->findChildren<QLabel*>())
                        if (l->isVisible() && l->text() == QLatin1String("Probe Cable")) return true;
                    return false;
                }());
                QTest::keyClick(overlay, Qt::Key_Escape);
                QTRY_VERIFY2(questionShown(), "Escape dropped a picked line, unasked");
                answer(QStringLiteral("No"));
                QTRY_VERIFY(nav()->currentWidget() == overlay);
                QCOMPARE(c->itemLines.size(), 1);
            }
            QWidget* qty = spares ? shown(overlay, QStringLiteral("qtyField")) : nullptr;
            checkWaysOut(overlay, spares ? (qty ? qty->findChild<QLineEdit*>() : nullptr) : shown(overlay, QStringLiteral("descriptionField")), false,
                         spares ? QStringLiteral("add_spares") : QStringLiteral("call_log"));
            return;
        }
        if (door == QLatin1String("add task")) {
            QVERIFY(openBoard<TaskController>(nav(), window(), QStringLiteral("/task"), QStringLiteral("taskSection1"), 15000));
            QWidget* add = shown(window(), QStringLiteral("addTaskButton"));
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(add->width() / 2, add->height() / 2));
            QTRY_VERIFY(nav()->isDialogOnTop() && shown(nav()->currentWidget(), QStringLiteral("taskEditor")));
            QWidget* overlay = nav()->currentWidget();
            QWidget* name = shown(overlay, QStringLiteral("taskName"));
            QVERIFY(name);
            checkWaysOut(overlay, name->findChild<QLineEdit*>(), false, QStringLiteral("add_task"));
            // Left as its Cancel leaves: the editor's controller goes with it, so the next "Add Task" starts empty.
            QTRY_VERIFY(!Registry::instance().isRegistered<AddTaskItemController>());
            return;
        }
        // Print Labels above the shell: a product's line added, its count typed.
        fire(nav()->pushNamed(QStringLiteral("/print-labels")));
        QTRY_COMPARE(nav()->currentName(), QStringLiteral("/print-labels"));
        QWidget* page = nav()->currentWidget();
        auto* c = Registry::instance().find<PrintLabelsController>();
        QVERIFY(c);
        QVERIFY(repliesDrained());
        const ProductModel product = ProductModel::fromJson(QJsonObject{{"_id", "p-probe"}, {"name", "Probe Cable"}});
        const ProductVariationModel batch = ProductVariationModel::fromJson(QJsonObject{{"_id", "v-probe"}, {"quantity", 5}});
        c->addProductHandler(product, batch, 2);
        QTRY_COMPARE(c->labelItems.size(), 1);
        QWidget* count = nullptr;
        QTRY_VERIFY((count = shown<QLineEdit>(page, QStringLiteral("labelCount"))) != nullptr);
        if (auto* line = qobject_cast<QLineEdit*>(count)) line->clear();
        checkWaysOut(page, count, false, QStringLiteral("print_labels"));
    }
};

KEMORA_TEST_MAIN(TestDialogLeaveGuards)
}  // namespace tst_dialog_leave_guards
#include "tst_dialog_leave_guards.moc"
