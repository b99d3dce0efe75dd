// Every form asks before what was typed into it is dropped. The rows are every built page of the route
// table, opened one after the other over the back office of one window signed in on the stand-in
// (tests/standin). A page is a form when, once its loads have been answered, it shows a text field
// the user can type into (any editable line or text box that is not a search box), or when its name
// says so ("/add-…", "/edit-…"): so a new page with fields is a form here whatever it is called, and a
// new "/add-" page is one whatever it shows. On a form the test types into its first field, then
// leaves it by a back gesture (Escape, Alt+Left or the mouse's back button, by turns): "All unsaved
// data will be cleared" must show; "No" keeps the form with what was typed; its own way back (its
// back arrow, or Cancel) asks again and "Yes" leaves. A page that is no form leaves at once. The
// exceptions are listed below, each with why.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/platform/ui/route_table.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <memory>

namespace tst_leave_guards {

using namespace kemora;
using namespace kemora::test;

namespace {

// Pages of the table this test does not open over the back office, and why.
const QHash<QString, QString> kNotOpened{
    {QStringLiteral("/auth"), QStringLiteral("the sign-in: the first page, with nothing under it to go back to")},
    {QStringLiteral("/layout"), QStringLiteral("the back office itself, under every row")},
    {QStringLiteral("/splash-screen"), QStringLiteral("the start page, replaced by the sign-in or the back office")},
};

// Pages whose typed fields hold no entry of a record: they narrow what a list or report shows, and
// are kept by the page's controller for the next visit.
const QHash<QString, QString> kFilterFields{
    {QStringLiteral("/expense"), QStringLiteral("the list's date range")},
    {QStringLiteral("/sales-profit-report-old"), QStringLiteral("the report's customer and staff filters")},
    {QStringLiteral("/product-report"), QStringLiteral("the report's product filter")},
};

// Form pages that show no field to type into when opened by name alone, and why.
const QHash<QString, QString> kNoFieldOnOpen{
    {QStringLiteral("/edit-product"),
     QStringLiteral("an empty page: a product is edited on \"/add-product\", opened with it")},
    {QStringLiteral("/add-hrm-team"), QStringLiteral("a placeholder page, reached by its name only")},
    {QStringLiteral("/add-hrm-user"),
     QStringLiteral("a placeholder page: staff are added from the HRM area's own form")},
    {QStringLiteral("/add-expense"),
     QStringLiteral("a placeholder page: the expense form opens over the expenses list")},
};

bool isSearchBox(const QWidget* w) {
    QString hint;
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        hint = line->placeholderText();
    else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        hint = plain->placeholderText();
    else if (auto* rich = qobject_cast<const QTextEdit*>(w))
        hint = rich->placeholderText();
    return hint.contains(QLatin1String("search"), Qt::CaseInsensitive) ||
           w->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive);
}

bool isTypedField(const QWidget* w) {
    if (!w->isVisible() || !w->isEnabled() || isSearchBox(w)) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return !rich->isReadOnly();
    return false;
}

// The page's fields in the order the user meets them: the one it put the focus in, then its focus
// chain.
QList<QWidget*> fieldsInOrder(QWidget* page) {
    QList<QWidget*> out;
    if (!page) return out;
    QWidget* focused = QApplication::focusWidget();
    if (focused && page->isAncestorOf(focused) && isTypedField(focused)) out << focused;
    QWidget* w = page;
    do {
        w = w->nextInFocusChain();
        if (w && page->isAncestorOf(w) && isTypedField(w) && !out.contains(w)) out << w;
    } while (w && w != page);
    for (QWidget* child : page->findChildren<QWidget*>())
        if (isTypedField(child) && !out.contains(child)) out << child;
    return out;
}

QString fieldText(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    return {};
}

QAbstractButton* shownButton(QWidget* root, const QString& text) {
    if (!root) return nullptr;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) return b;
    return nullptr;
}

// The page's own ways back: its back arrows and its Cancel.
QList<QWidget*> ownWaysBack(QWidget* page) {
    QList<QWidget*> out;
    for (const char* name : {"backButton", "back"})
        for (QWidget* w : page->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (w->isVisible()) out << w;
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == QLatin1String("Cancel")) out << b;
    return out;
}

}  // namespace

class TestLeaveGuards : public QObject {
    Q_OBJECT

    StandinProcess m_standin;
    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<MyApp> m_app;
    QStringList m_home;
    int m_row = 0;

    Navigator* nav() const { return m_app->navigator(); }
    QWidget* window() const { return m_app->window(); }

    bool questionShown() const {
        if (!nav()->isDialogOnTop()) return false;
        for (QLabel* l : nav()->currentWidget()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared")) return true;
        return false;
    }

    // A back gesture of the user's on `at`, by turns: Escape, Alt+Left, the mouse's back button.
    void backGesture(QWidget* at) {
        switch (m_row++ % 3) {
            case 0:
                QTest::keyClick(at, Qt::Key_Escape);
                break;
            case 1:
                QTest::keyClick(at, Qt::Key_Left, Qt::AltModifier);
                break;
            default:
                QTest::mouseClick(at, Qt::BackButton, {}, QPoint(at->width() / 2, at->height() / 2));
                break;
        }
    }

    void answer(const QString& text) {
        QAbstractButton* b = shownButton(nav()->currentWidget(), text);
        QVERIFY2(b, qPrintable(QStringLiteral("the question offers no ") + text));
        QTest::mouseClick(b, Qt::LeftButton);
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
        if (QApplication::activeWindow() != window()) {
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
        }
    }

    void everyFormAsksBeforeItIsLeft_data() {
        QTest::addColumn<QString>("route");
        for (const RouteEntry& e : AppPages::routes())
            if (e.built) QTest::newRow(qPrintable(e.name)) << e.name;
        // The lists of exceptions name pages of the table only.
        for (const auto* list : {&kNotOpened, &kFilterFields, &kNoFieldOnOpen})
            for (auto it = list->cbegin(); it != list->cend(); ++it)
                QVERIFY2(AppPages::table().find(it.key()), qPrintable(it.key()));
    }
    void everyFormAsksBeforeItIsLeft() {
        QFETCH(QString, route);
        if (kNotOpened.contains(route)) QSKIP(qPrintable(kNotOpened.value(route)));
        auto open = nav()->pushNamed(route);
        Q_UNUSED(open);
        QTRY_COMPARE(nav()->currentName(), route);
        QWidget* page = nav()->currentWidget();
        // What the page loads has come and been shown.
        QVERIFY(repliesDrained());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTRY_COMPARE(nav()->currentName(), route);
        const QList<QWidget*> fields = fieldsInOrder(page);
        const bool namedForm = route.startsWith(QLatin1String("/add-")) || route.startsWith(QLatin1String("/edit-"));
        QVERIFY2(!kNoFieldOnOpen.contains(route) || fields.isEmpty(), "listed as showing no field, but it shows one");
        if (fields.isEmpty() || kFilterFields.contains(route)) {
            QVERIFY2(!namedForm || kNoFieldOnOpen.contains(route) || kFilterFields.contains(route),
                     "a form page with no field to type into: list it with why");
            // Nothing typed: a back gesture leaves at once.
            if (fields.isEmpty()) {
                QWidget* focus = QApplication::focusWidget();
                backGesture(focus && page->isAncestorOf(focus) ? focus : page);
                QTRY_COMPARE(nav()->names(), m_home);
            }
            return;
        }
        // The first field that takes what is typed (a date field full to its mask takes nothing).
        QWidget* field = nullptr;
        QString typed;
        for (QWidget* candidate : fields) {
            candidate->setFocus();
            QTRY_VERIFY(candidate->hasFocus());
            const QString before = fieldText(candidate);
            QTest::keyClicks(candidate, QStringLiteral("12"));
            if (fieldText(candidate) != before) {
                field = candidate;
                typed = fieldText(candidate);
                break;
            }
        }
        QVERIFY2(field, "no field of the form takes typing");
        backGesture(field);
        QTRY_VERIFY2(questionShown(), "left with what was typed, unasked");
        // The question over the form, once its fade has ended.
        QTRY_VERIFY([this] {
            for (QWidget* child : nav()->currentWidget()->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())) return false;
            return true;
        }());
        const QString png = screenshotDir() + QStringLiteral("/leave_question") +
                            QString(route).replace(QLatin1Char('/'), QLatin1Char('_')) +
                            QStringLiteral("_%1x%2.png").arg(window()->width()).arg(window()->height());
        QVERIFY2(window()->grab().save(png), qPrintable(png));
        answer(QStringLiteral("No"));
        QTRY_COMPARE(nav()->currentName(), route);
        QCOMPARE(nav()->currentWidget(), page);
        QCOMPARE(fieldText(field), typed);
        // Each of its own ways back asks too.
        for (QWidget* way : ownWaysBack(page)) {
            const QPointer<QWidget> own(way);
            const QString name = own->objectName() + QLatin1Char(' ') + own->metaObject()->className();
            QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(own->width() / 2, own->height() / 2));
            QTRY_VERIFY2(questionShown(), qPrintable(name + QStringLiteral(" left with what was typed, unasked")));
            answer(QStringLiteral("No"));
            QTRY_COMPARE(nav()->currentWidget(), page);
        }
        backGesture(field);
        QTRY_VERIFY(questionShown());
        answer(QStringLiteral("Yes"));
        QTRY_COMPARE(nav()->names(), m_home);
    }
};

KEMORA_TEST_MAIN(TestLeaveGuards)
}  // namespace tst_leave_guards
#include "tst_leave_guards.moc"
