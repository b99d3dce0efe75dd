// Every dialog and side sheet asks before what was typed into it is dropped, as the form pages do
// (tst_leave_guards). The ways the program opens a dialog are read from its sources: every call of an
// opener of the navigator's (a centred dialog, a sheet, the side panel …) is a row of the first table,
// and a call of any other kind fails it unless it is one of Qt's own choosers, listed below with why.
// Each kind of opener then opens a small entry form in the program's window (the second table), and
// the dialogs the issue named open through their own doors over a window signed in on the stand-in
// (tests/standin). On each: a text typed into its field, then every way out — Escape, Alt+Left, the
// mouse's back button, a click outside (when that closes it), its own Cancel, Close and back buttons —
// must show "All unsaved data will be cleared"; "No" keeps the dialog and the text. Then, opened again
// for each way out, "Yes" lets it go by that way: asked once, and nothing left over what was under it.
// Untouched, a dialog leaves at once.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/models/product_model.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/modules/projects/task/controllers/add_task_item_controller.h"
#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/board_probe.h"
#include "tests/support/coro.h"
#include "tests/support/picker_choice.h"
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
#include <QScopeGuard>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace tst_dialog_leave_guards {

using namespace kemora;
using namespace kemora::test;

namespace {

// The navigator's openers: each opens its content as an entry of the navigator's stack, which asks
// before typed data goes.
const QStringList kOpeners{QStringLiteral("showDialog"),
                           QStringLiteral("showDialogue"),
                           QStringLiteral("showBottomSheet"),
                           QStringLiteral("showAdaptiveDialogue"),
                           QStringLiteral("customBottomSheetMobile"),
                           QStringLiteral("openFilterSideDialogue")};

// Qt's own dialogs the program opens, and why none holds an entry of the user's.
const QHash<QString, QString> kOwnDialogs{
    {QStringLiteral("app/modules/administration/settings/views/settings_dialogs.cpp"),
     QStringLiteral("the system's file chooser for a logo file")},
    {QStringLiteral("app/modules/catalogue/inventry/views/inventry_pages.cpp"),
     QStringLiteral("the system's file chooser for an import")},
    {QStringLiteral("app/modules/studios/design_studio/views/design_studio_dialogs.cpp"),
     QStringLiteral("the colour picker: a pick, no text")},
    {QStringLiteral("app/platform/ui/desktop_picture_picker.cpp"), QStringLiteral("the system's picture chooser")},
    {QStringLiteral("app/plugins/print/print_plugin.cpp"), QStringLiteral("the system's print dialog")},
    {QStringLiteral("app/widgets/data_grid/data_grid.cpp"),
     QStringLiteral("the grid's filter sheet: each change filters at once, so closing it drops nothing typed")},
    {QStringLiteral("app/widgets/download_attachment.cpp"), QStringLiteral("the system's save dialog for a download")},
    {QStringLiteral("app/widgets/export/excel_import.cpp"),
     QStringLiteral("the system's file chooser for a spreadsheet")},
    {QStringLiteral("app/widgets/file_share.cpp"), QStringLiteral("the system's save dialog for a PDF")},
};

// The files that define the openers themselves.
const QStringList kOpenerHomes{QStringLiteral("app/widgets/dialogue.cpp"),
                               QStringLiteral("app/platform/ui/navigator.cpp")};

QString sourceDir() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR");
}

struct OpenerCall {
    QString file;  // relative to the source folder
    int line = 0;
    QString kind;  // the opener's name, or "Qt's own dialog"
};

// Every call of a dialog opener in the program's sources.
QList<OpenerCall> openerCalls() {
    QList<OpenerCall> out;
    static const QRegularExpression opener(QStringLiteral("\\b(%1)\\s*\\(").arg(kOpeners.join(QLatin1Char('|'))));
    static const QRegularExpression own(
        QStringLiteral("\\bQ(File|Color|Font|Print|Input|Progress|Error)?Dialog\\b|\\bQMessageBox\\b"));
    const QString root = sourceDir();
    QDirIterator it(root + QStringLiteral("/app"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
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
            if (const QRegularExpressionMatch m = opener.match(line); m.hasMatch())
                out << OpenerCall{rel, i + 1, m.captured(1)};
            else if (own.match(line).hasMatch())
                out << OpenerCall{rel, i + 1, QStringLiteral("Qt's own dialog")};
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
    column->addWidget(new CancelButton([] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    }));
    return form;
}

// Opens the entry form through the opener `kind`; whether clicks outside close what it opens.
bool openThrough(const QString& kind) {
    Navigator* nav = Navigator::instance();
    if (kind == QLatin1String("showDialog")) {
        fire(nav->showDialog(
            [] { return makeDialogFrame(entryForm(), dialogBackground(), [](QSize) { return QSize(420, 300); }); },
            {.dismissible = false}));
        return false;
    }
    if (kind == QLatin1String("showDialogue")) {
        CustomDialogue::showDialogue(
            nullptr, [] { return entryForm(); }, {}, 420, 300, true);
        return true;
    }
    if (kind == QLatin1String("showBottomSheet")) {
        CustomDialogue::showBottomSheet(
            nullptr, [] { return entryForm(); }, {}, true);
        return false;  // as wide and tall as the window: nothing lies outside it
    }
    if (kind == QLatin1String("showAdaptiveDialogue")) {
        CustomDialogue::showAdaptiveDialogue(
            nullptr, [] { return entryForm(); }, {}, 420, 300);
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
        const QString png = screenshotDir() + QStringLiteral("/dialog_leave_question_%1_%2x%3.png")
                                                  .arg(name)
                                                  .arg(window()->width())
                                                  .arg(window()->height());
        QVERIFY2(window()->grab().save(png), qPrintable(png));
    }

    // A dialog (or page) opened for the checks: what guards it, the field the user types into,
    // whether a click outside closes it, and the depth of the stack under it.
    struct Opened {
        QWidget* guarded = nullptr;
        QWidget* field = nullptr;
        bool clickOutsideCloses = false;
        int under = 0;
    };
    using Opener = std::function<void(Opened&)>;

    // Every way out of `o`: the back gestures, a click outside where that closes it, and its own
    // Cancel, Close and back controls.
    QList<std::pair<QString, std::function<void()>>> waysOut(const Opened& o) {
        QWidget* field = o.field;
        QWidget* guarded = o.guarded;
        QList<std::pair<QString, std::function<void()>>> ways{
            {QStringLiteral("Escape"), [field] { QTest::keyClick(field, Qt::Key_Escape); }},
            {QStringLiteral("Alt+Left"), [field] { QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier); }},
            {QStringLiteral("the mouse's back button"),
             [field] {
                 QTest::mouseClick(field, Qt::BackButton, {}, QPoint(field->width() / 2, field->height() / 2));
             }},
        };
        if (o.clickOutsideCloses)
            ways << std::pair<QString, std::function<void()>>{
                QStringLiteral("a click outside"),
                [guarded] { QTest::mouseClick(guarded, Qt::LeftButton, {}, QPoint(2, 2)); }};
        for (QWidget* way : ownWaysOut(guarded)) {
            const QPointer<QWidget> own(way);
            ways << std::pair<QString, std::function<void()>>{
                own->objectName() + QLatin1Char(' ') + own->metaObject()->className(), [own] {
                    if (own) QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(own->width() / 2, own->height() / 2));
                }};
        }
        return ways;
    }

    // Types into the opened field; the text it then holds.
    QString typeInto(QWidget* field) {
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); })) return QString();
        const QString before = fieldText(field);
        QTest::keyClicks(field, QStringLiteral("12"));
        const QString typed = fieldText(field);
        return typed != before ? typed : QString();
    }

    // The checks on what `open` opens: every way out asks, "No" keeps it and the text; then, opened
    // again for each way, "Yes" lets it go by that way, with the question asked once and nothing
    // left standing over what was under it.
    void checkWaysOut(const Opener& open, const QString& name) {
        Opened o;
        open(o);
        if (QTest::currentTestFailed()) return;
        QVERIFY(o.guarded && o.field);
        const int depth = nav()->depth();
        const QString typed = typeInto(o.field);
        QVERIFY2(!typed.isEmpty(), "the field takes no typing");
        QList<std::pair<QString, std::function<void()>>> ways = waysOut(o);
        QVERIFY2(ways.size() > 3 || !nav()->isDialogOnTop(), "a dialog with no Cancel, Close or back of its own");
        QStringList wayNames;
        bool grabbed = false;
        for (const auto& [wayName, leave] : ways) {
            wayNames << wayName;
            leave();
            QTRY_VERIFY2(questionShown(), qPrintable(wayName + QStringLiteral(" dropped what was typed, unasked")));
            if (!grabbed) {
                grabQuestion(name);
                grabbed = true;
            }
            answer(QStringLiteral("No"));
            QTRY_COMPARE(nav()->depth(), depth);
            QVERIFY2(o.guarded->isVisible(), qPrintable(wayName));
            QCOMPARE(fieldText(o.field), typed);
        }

        // Each way, agreed to: it goes, asked once.
        int asked = 0;
        OwnerId lastQuestion = 0;
        const QMetaObject::Connection counting =
            connect(nav(), &Navigator::stackChanged, this, [this, &asked, &lastQuestion] {
                if (questionShown() && nav()->topId() != lastQuestion) {
                    lastQuestion = nav()->topId();
                    ++asked;
                }
            });
        const auto stopCounting = qScopeGuard([counting] { disconnect(counting); });
        for (int i = 0; i < wayNames.size(); ++i) {
            const QString& wayName = wayNames.at(i);
            if (i > 0) {
                o = Opened{};
                open(o);
                if (QTest::currentTestFailed()) return;
                QVERIFY2(o.guarded && o.field, qPrintable(wayName));
                QVERIFY2(!typeInto(o.field).isEmpty(), qPrintable(wayName));
            }
            const QList<std::pair<QString, std::function<void()>>> again = waysOut(o);
            auto way =
                std::find_if(again.begin(), again.end(), [&wayName](const auto& w) { return w.first == wayName; });
            QVERIFY2(way != again.end(), qPrintable(wayName + QStringLiteral(" is gone on opening again")));
            const QPointer<QWidget> gone(o.guarded);
            asked = 0;
            lastQuestion = 0;
            way->second();
            QTRY_VERIFY2(questionShown(), qPrintable(wayName));
            answer(QStringLiteral("Yes"));
            QTRY_VERIFY2(
                nav()->depth() == o.under && !questionShown(),
                qPrintable(wayName +
                           QStringLiteral(": \"Yes\" left %1 entries over the %2 under it, a question on top: %3")
                               .arg(nav()->depth())
                               .arg(o.under)
                               .arg(questionShown())));
            QTRY_VERIFY2(!gone || !gone->isVisible(), qPrintable(wayName));
            QVERIFY2(asked == 1, qPrintable(wayName + QStringLiteral(": asked %1 times").arg(asked)));
        }
    }

    // The entry form opened through the opener `kind`.
    void openProbe(const QString& kind, Opened& o) {
        o.under = nav()->depth();
        o.clickOutsideCloses = openThrough(kind);
        QTRY_VERIFY(nav()->isDialogOnTop() && shown(nav()->currentWidget(), QStringLiteral("probeForm")));
        o.guarded = nav()->currentWidget();
        o.field = shown(o.guarded, QStringLiteral("probeField"));
    }

    // The dialog or sheet now on top, once `name` shows in it, with `fieldName` (a line edit, or a
    // field holding one) as what is typed into.
    void takeTopDialog(Opened& o, const QString& name, const QString& fieldName) {
        QTRY_VERIFY2(nav()->isDialogOnTop() && shown(nav()->currentWidget(), name),
                     qPrintable(m_fixture->toasts.messages().join(QStringLiteral(" | "))));
        o.guarded = nav()->currentWidget();
        QWidget* field = nullptr;
        QTRY_VERIFY((field = shown(o.guarded, fieldName)) != nullptr);
        const bool textBox =
            qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTextEdit*>(field);
        o.field = textBox ? field : field->findChild<QLineEdit*>();
    }

    void tap(QWidget* w) {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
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
            if (questionShown())
                answer(QStringLiteral("Yes"));
            else
                nav()->back();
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
        QVERIFY2(
            calls.size() > 100,
            qPrintable(QStringLiteral("only %1 dialog openers found under %2").arg(calls.size()).arg(sourceDir())));
        for (const OpenerCall& c : calls)
            QTest::newRow(qPrintable(QStringLiteral("%1:%2").arg(c.file).arg(c.line))) << c.kind << c.file;
    }
    void everyDialogIsTheNavigators() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        if (kOpeners.contains(kind)) return;
        QVERIFY2(kOwnDialogs.contains(file),
                 "a dialog opened outside the navigator: open it through an opener of dialogue.h, or list it with why");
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
        Opened o;
        openProbe(kind, o);
        if (QTest::currentTestFailed()) return;
        // Untouched, it leaves at once.
        QAbstractButton* cancel =
            ownWaysOut(o.guarded).isEmpty() ? nullptr : qobject_cast<QAbstractButton*>(ownWaysOut(o.guarded).first());
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(cancel->width() / 2, cancel->height() / 2));
        QTRY_COMPARE(nav()->depth(), depth);
        QVERIFY(!questionShown());
        checkWaysOut([this, kind](Opened& opened) { openProbe(kind, opened); }, kind);
    }

    // The dialogs and sheets met in use, each through its own door.
    void namedDialogsAsk_data() {
        QTest::addColumn<QString>("door");
        for (const char* door :
             {"add spares over a job sheet", "call log over a job sheet", "add task", "print labels",
              "add customer over a job sheet", "add staff", "add attendance", "cost centres over a payment"})
            QTest::newRow(door) << QString::fromLatin1(door);
    }
    void namedDialogsAsk() {
        QFETCH(QString, door);
        if (door == QLatin1String("add spares over a job sheet") ||
            door == QLatin1String("call log over a job sheet")) {
            const bool spares = door.startsWith(QLatin1String("add spares"));
            auto open = [this, spares](Opened& o) {
                if (nav()->currentName() != QLatin1String("/repair-details"))
                    fire(nav()->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-6")}));
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/repair-details"));
                auto* detail = Registry::instance().find<RepairDetailsController>();
                QTRY_VERIFY_WITH_TIMEOUT(
                    detail && detail->jobSheet.value().id == QStringLiteral("js-6") && !detail->isLoading.value(),
                    10000);
                o.under = nav()->depth();
                QWidget* chip = nullptr;
                QTRY_VERIFY((chip = shown(nav()->currentWidget(),
                                          spares ? QStringLiteral("quickAddSpares") : QStringLiteral("quickCallLog"))));
                tap(chip);
                if (spares)
                    takeTopDialog(o, QStringLiteral("AddSparesView"), QStringLiteral("qtyField"));
                else
                    takeTopDialog(o, QStringLiteral("callLogPanel"), QStringLiteral("descriptionField"));
            };
            if (spares) {
                // A line picked and nothing typed: Escape asks too.
                Opened o;
                open(o);
                if (QTest::currentTestFailed()) return;
                QWidget* overlay = o.guarded;
                auto* c = Registry::instance().find<AddSparesController>();
                QVERIFY(c);
                const ProductModel product =
                    ProductModel::fromJson(QJsonObject{{"_id", "p-probe"}, {"name", "Probe Cable"}, {"inStock", 5}});
                const ProductVariationModel batch =
                    ProductVariationModel::fromJson(QJsonObject{{"_id", "v-probe"}, {"quantity", 5}});
                c->addProductHandler(product, batch);
                tap(shown(overlay, QStringLiteral("addLineButton")));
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
                QTest::keyClick(overlay, Qt::Key_Escape);
                QTRY_VERIFY(questionShown());
                answer(QStringLiteral("Yes"));
                QTRY_COMPARE(nav()->depth(), o.under);
            }
            checkWaysOut(open, spares ? QStringLiteral("add_spares") : QStringLiteral("call_log"));
            return;
        }
        if (door == QLatin1String("add task")) {
            auto open = [this](Opened& o) {
                if (nav()->currentName() != QLatin1String("/task"))
                    QVERIFY(openBoard<TaskController>(nav(), window(), QStringLiteral("/task"),
                                                      QStringLiteral("taskSection1"), 15000));
                o.under = nav()->depth();
                tap(shown(window(), QStringLiteral("addTaskButton")));
                takeTopDialog(o, QStringLiteral("taskEditor"), QStringLiteral("taskName"));
            };
            checkWaysOut(open, QStringLiteral("add_task"));
            // Left as its Cancel leaves: the editor's controller goes with it, so the next "Add Task" starts empty.
            QTRY_VERIFY(!Registry::instance().isRegistered<AddTaskItemController>());
            return;
        }
        if (door == QLatin1String("add customer over a job sheet")) {
            auto open = [this](Opened& o) {
                if (nav()->currentName() != QLatin1String("/add-job-sheet"))
                    fire(nav()->pushNamed(QStringLiteral("/add-job-sheet")));
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/add-job-sheet"));
                o.under = nav()->depth();
                QWidget* add = nullptr;
                QTRY_VERIFY((add = shown<QAbstractButton>(nav()->currentWidget(),
                                                          QStringLiteral("intakeAddCustomer"))) != nullptr);
                tap(add);
                takeTopDialog(o, QStringLiteral("AddNewAccountLargescreenView"), QStringLiteral("nameField"));
            };
            checkWaysOut(open, QStringLiteral("add_customer"));
            return;
        }
        if (door == QLatin1String("add staff") || door == QLatin1String("add attendance")) {
            const bool staff = door == QLatin1String("add staff");
            auto open = [this, staff](Opened& o) {
                if (nav()->currentName() != QLatin1String("/hrm-landing"))
                    fire(nav()->pushNamed(QStringLiteral("/hrm-landing")));
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/hrm-landing"));
                QWidget* menu = nullptr;
                QTRY_VERIFY((menu = shown(window(), staff ? QStringLiteral("hrmMenuStaffs")
                                                          : QStringLiteral("hrmMenuAttendance"))) != nullptr);
                tap(menu);
                o.under = nav()->depth();
                QWidget* add = nullptr;
                QTRY_VERIFY((add = shown(window(), staff ? QStringLiteral("newStaffButton")
                                                         : QStringLiteral("newAttendanceButton"))) != nullptr);
                tap(add);
                if (staff)
                    takeTopDialog(o, QStringLiteral("addStaffDialog"), QStringLiteral("staffFirstName"));
                else
                    takeTopDialog(o, QStringLiteral("addAttendanceDialog"), QStringLiteral("attendanceBonus"));
            };
            checkWaysOut(open, staff ? QStringLiteral("add_staff") : QStringLiteral("add_attendance"));
            return;
        }
        if (door == QLatin1String("cost centres over a payment")) {
            // An indirect expense's amount, Enter: the split opens.
            auto open = [this](Opened& o) {
                if (nav()->currentName() != QLatin1String("/add-payment-voucher"))
                    fire(nav()->pushNamed(QStringLiteral("/add-payment-voucher"),
                                          QVariantList{false, QVariant(), QVariant()}));
                QTRY_COMPARE(nav()->currentName(), QStringLiteral("/add-payment-voucher"));
                QVERIFY(repliesDrained());
                o.under = nav()->depth();
                pickFirstShown(nav()->currentWidget(), QStringLiteral("paymentAccount"), QStringLiteral("Cash"));
                pickFirstShown(nav()->currentWidget(), QStringLiteral("entryAccount"), QStringLiteral("Shop"));
                QLineEdit* amount = nullptr;
                QTRY_VERIFY((amount = shown<QLineEdit>(nav()->currentWidget(), QStringLiteral("entryAmount"))) !=
                            nullptr);
                amount->setFocus();
                amount->selectAll();
                QTest::keyClicks(amount, QStringLiteral("100"));
                QTest::keyClick(amount, Qt::Key_Return);
                takeTopDialog(o, QStringLiteral("costCentreWiseEntryView"), QStringLiteral("costCentreAmount"));
            };
            checkWaysOut(open, QStringLiteral("cost_centres"));
            return;
        }
        // Print Labels above the shell: a product's line added, its count typed.
        auto open = [this](Opened& o) {
            o.under = nav()->depth();
            fire(nav()->pushNamed(QStringLiteral("/print-labels")));
            QTRY_COMPARE(nav()->currentName(), QStringLiteral("/print-labels"));
            QWidget* page = nav()->currentWidget();
            auto* c = Registry::instance().find<PrintLabelsController>();
            QVERIFY(c);
            QVERIFY(repliesDrained());
            const ProductModel product =
                ProductModel::fromJson(QJsonObject{{"_id", "p-probe"}, {"name", "Probe Cable"}});
            const ProductVariationModel batch =
                ProductVariationModel::fromJson(QJsonObject{{"_id", "v-probe"}, {"quantity", 5}});
            c->addProductHandler(product, batch, 2);
            QTRY_COMPARE(c->labelItems.size(), 1);
            QWidget* count = nullptr;
            QTRY_VERIFY((count = shown<QLineEdit>(page, QStringLiteral("labelCount"))) != nullptr);
            if (auto* line = qobject_cast<QLineEdit*>(count)) line->clear();
            o.guarded = page;
            o.field = count;
        };
        checkWaysOut(open, QStringLiteral("print_labels"));
    }
};

KEMORA_TEST_MAIN(TestDialogLeaveGuards)
}  // namespace tst_dialog_leave_guards
#include "tst_dialog_leave_guards.moc"
