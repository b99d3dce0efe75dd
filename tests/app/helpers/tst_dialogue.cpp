// Dialog helpers, punch dialogs and the permission gate over the real navigator, offscreen: results,
// close callbacks, sizes by screen class, Escape and clicks outside; screenshots for a look.
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_dialogue {
using kemora::hrm_kit::errorCheckInDialog;
using kemora::hrm_kit::successCheckInDialog;
using namespace kemora;

namespace {

// Drives dialogs through the navigator of a host window that is opened before and closed after
// each test. A case typically opens a dialog, finds its parts by object name in the navigator's
// top widget, closes it by button, back(), Escape or an outside click, and waits for the answer,
// which arrives through the event loop after the dialog has gone. The registry is emptied around
// each test, so cases that need a session put their own controller in first. The permission gate
// is tested by changing the session's user and location while the gate exists.
QWidget* labelled(const QString& text) {
    auto* w = new QLabel(text);
    w->setAlignment(Qt::AlignCenter);
    return w;
}

// An administrator with no permissions gets no role at all, so a grant cannot come from a role by
// accident. A non-administrator always gets one, even with an empty list; a case that wants no
// role must reset it afterwards.
UserModel userWith(bool admin, QStringList permissions) {
    UserModel u;
    u.admin = admin;
    if (!permissions.isEmpty() || !admin) {
        UserRoleModel role;
        role.permissions = permissions;
        u.role = role;
    }
    return u;
}

}  // namespace

class TestDialogue : public QObject {
    Q_OBJECT

    test::HostWindow m_window;

    // Pending events are handled right after the resize so that the new size has taken effect
    // before a dialog is opened by it or measured against it.
    void open(QSize size) {
        m_window.host()->resize(size);
        QCoreApplication::processEvents();
    }
    // Asked anew on each call, because the top widget changes with every dialog opened or closed;
    // a pointer kept across back() may be stale.
    QWidget* top() const { return m_window.nav()->currentWidget(); }
    // Gives null both when nothing is on top and when no child has that name and type. Uses that
    // dereference the result directly rely on the dialog being open at that point.
    template <class W = QWidget>
    W* inTop(const char* name) const {
        return top() ? top()->findChild<W*>(QLatin1String(name)) : nullptr;
    }
    // Answers reach their callbacks in the order the dialogs closed: once a dialog opened and
    // answered after the others has called back, every earlier answer has been handed over.
    bool earlierAnswersHandled() {
        // The flag is shared with the callback instead of being a local captured by reference: if
        // the wait times out, this function returns and the callback may still run later.
        auto arrived = std::make_shared<bool>(false);
        CustomDialogue::showDialogue(
            m_window.host(), [] { return labelled(QStringLiteral("Later")); },
            [arrived](const QVariant&) { *arrived = true; }, 200, 100);
        // The value matters: a dialog closed without one does not call back, and the wait below
        // would run into its timeout.
        m_window.nav()->back(QStringLiteral("later"));
        return test::waitUntil([arrived] { return *arrived; });
    }
    // The point lies in the top left corner of the top widget, which is outside centred dialogs,
    // the side panel on the right and the small sheet that starts 50 pixels down.
    void clickOutside() { QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2)); }
    void escape() { QTest::keyClick(top(), Qt::Key_Escape); }
    // A failed QVERIFY in here records the failure but returns only from this helper, so the
    // calling test carries on with its next line.
    void save(QWidget* w, const QString& file) {
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QDir(test::screenshotDir()).filePath(file)));
    }

private Q_SLOTS:
    // Runs before every data row, not just once per test function. If the window does not open,
    // the failed check keeps QtTest from running the row.
    void init() {
        Registry::instance().reset();
        QVERIFY(m_window.open(QStringLiteral("Screen")));
    }
    // The window closes first, while the registry still holds the objects its widgets may be
    // using.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
    }

    void showDialogueCallsBackOnlyWithAValue_data() {
        QTest::addColumn<int>("how");  // 0 back(value), 1 back(), 2 click outside, 3 Escape
        QTest::addColumn<int>("calls");
        QTest::newRow("closed with a value") << 0 << 1;
        QTest::newRow("closed without one") << 1 << 0;
        QTest::newRow("click outside") << 2 << 0;
        QTest::newRow("Escape") << 3 << 0;
    }
    void showDialogueCallsBackOnlyWithAValue() {
        QFETCH(int, how);
        QFETCH(int, calls);
        QVariantList got;
        CustomDialogue::showDialogue(
            m_window.host(), [] { return labelled(QStringLiteral("Body")); }, [&got](const QVariant& v) { got << v; },
            500, 300);
        QVERIFY(m_window.nav()->isDialogOnTop());
        auto* frame = inTop("dialogFrame");
        QVERIFY(frame);
        QCOMPARE(frame->size(), QSize(500, 300));
        if (how == 0) m_window.nav()->back(QStringLiteral("picked"));
        if (how == 1) m_window.nav()->back();
        if (how == 2) clickOutside();
        if (how == 3) escape();
        // The dialog is off the stack as soon as the call returns, whichever way it closed; only
        // its callback comes later.
        QVERIFY(!m_window.nav()->isDialogOnTop());
        // Proving that no callback came needs a point in time after which none can come. Without
        // this marker the rows expecting 0 calls would pass simply because the count was read too
        // early.
        QVERIFY(earlierAnswersHandled());
        QCOMPARE(got.size(), calls);
        if (calls) QCOMPARE(got.first().toString(), QStringLiteral("picked"));
    }

    void barrierDismissibleFalseIgnoresOutside() {
        int calls = 0;
        CustomDialogue::showDialogue(
            m_window.host(), [] { return labelled(QStringLiteral("Body")); }, [&calls](const QVariant&) { ++calls; },
            400, 200, false);
        clickOutside();
        QVERIFY(m_window.nav()->isDialogOnTop());
        // The flag blocks outside clicks only; closing through the navigator still works and still
        // delivers its value.
        m_window.nav()->back(true);
        QVERIFY(test::waitUntil([&] { return calls == 1; }));
        QVERIFY(earlierAnswersHandled());
        QCOMPARE(calls, 1);  // once
    }

    void bottomSheetFillsTheWindow() {
        int calls = 0;
        CustomDialogue::showBottomSheet(
            m_window.host(), [] { return labelled(QStringLiteral("Sheet")); }, [&calls](const QVariant&) { ++calls; },
            true);
        // The sheet ignores any notion of a content size and takes the whole host window, here the
        // size the window opens with.
        QCOMPARE(inTop("dialogFrame")->size(), QSize(1366, 768));
        m_window.nav()->back(QVariant(3));
        QVERIFY(test::waitUntil([&] { return calls == 1; }));
        QVERIFY(earlierAnswersHandled());
        QCOMPARE(calls, 1);  // once
        // Adaptive: a sheet on a small window, the sized dialog otherwise.
        open(QSize(600, 900));
        CustomDialogue::showAdaptiveDialogue(
            m_window.host(), [] { return labelled(QStringLiteral("A")); }, {}, 500, 300);
        QCOMPARE(inTop("dialogFrame")->size(), QSize(600, 900));
        // Closed before the window grows, so that the next adaptive call chooses its form by the
        // new size: 500 by 300 now, where the 600 pixel wide window gave a full sheet.
        m_window.nav()->back();
        open(QSize(1366, 768));
        CustomDialogue::showAdaptiveDialogue(
            m_window.host(), [] { return labelled(QStringLiteral("A")); }, {}, 500, 300);
        QCOMPARE(inTop("dialogFrame")->size(), QSize(500, 300));
    }

    // A sheet opened over a page with its own bottom bar covers that bar: the sheet's lower part is
    // the sheet's ground in the grabbed window, not the page's bar showing through.
    void sheetCoversThePagesBottomBar_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("493x800") << QSize(493, 800);
        QTest::newRow("700x900") << QSize(700, 900);
    }
    void sheetCoversThePagesBottomBar() {
        QFETCH(QSize, window);
        open(window);
        const QColor barColour(220, 0, 0);
        m_window.nav()->push([barColour] {
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            // Without margins the bar reaches the left, right and bottom edges of the page, which
            // is where the sheet has to cover it.
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(labelled(QStringLiteral("Lines")), 1);
            auto* bar = new QLabel(QStringLiteral("Total 283.20"));
            bar->setObjectName(QStringLiteral("pageBottomBar"));
            // A label does not paint its background by default; without this the red would never
            // be drawn and the pixel checks could not notice a bar showing through.
            bar->setAutoFillBackground(true);
            QPalette palette = bar->palette();
            palette.setColor(QPalette::Window, barColour);
            bar->setPalette(palette);
            bar->setFixedHeight(70);
            column->addWidget(bar);
            return page;
        });
        QTRY_VERIFY(m_window.host()->findChild<QWidget*>(QStringLiteral("pageBottomBar")));
        // Six fields and a button row make the content well taller than the 70 pixel bar, as the
        // checks below require.
        customBottomSheetMobile([] {
            QList<QWidget*> out;
            for (int i = 0; i < 6; ++i) {
                auto* field = new QLineEdit(QString::number(i));
                field->setMinimumHeight(30);
                out << new FormChildWithTitle(QStringLiteral("Field %1").arg(i), field);
            }
            auto* buttons = new QWidget;
            auto* row = new QHBoxLayout(buttons);
            row->addWidget(new QPushButton(QStringLiteral("Cancel")));
            row->addWidget(new QPushButton(QStringLiteral("Save")));
            out << buttons;
            return out;
        });
        QVERIFY(m_window.nav()->isDialogOnTop());
        auto* frame = inTop("dialogFrame");
        QVERIFY(frame);
        QTRY_VERIFY(frame->isVisible());
        const QImage shot = test::grabSettled(m_window.host());
        QVERIFY(shot.save(
            QDir(test::screenshotDir())
                .filePath(
                    QStringLiteral("helpers_sheet_over_bar_%1x%2.png").arg(window.width()).arg(window.height()))));
        // The sheet is taller than the bar, so its lower part lies over it; the samples keep clear of
        // the rounded corners and of the sheet's own fields and buttons (the body's margin is 16).
        const QRect sheet(frame->mapTo(m_window.host(), QPoint(0, 0)), frame->size());
        // Sheet and bar are both mapped into the host window's coordinates, the same ones the
        // grabbed picture uses, so their rectangles and pixels can be compared directly.
        const QRect bar(
            m_window.host()->findChild<QWidget*>(QStringLiteral("pageBottomBar"))->mapTo(m_window.host(), QPoint(0, 0)),
            QSize(window.width(), 70));
        // Guards the samples below: if the sheet did not lie over the whole bar, finding the
        // sheet's colour would prove nothing about covering it.
        QVERIFY(sheet.contains(bar));
        const QRgb ground = dialogBackground().rgb();
        // The columns 6 pixels from either side fall within the body's margin of 16, so no field
        // can be hit. The rows run from 120 to 14 above the bottom edge and thus take in most of
        // the bar's 70 pixels and a stretch above it.
        for (int y = sheet.bottom() - 120; y <= sheet.bottom() - 14; y += 2) {
            for (int x : {6, sheet.right() - 6}) {
                QVERIFY2(shot.pixel(x, y) == ground,
                         qPrintable(QStringLiteral("(%1,%2) is %3, not the sheet's %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(shot.pixel(x, y)).name(), QColor(ground).name())));
            }
        }
        // This row runs 4 pixels above the lower edge, beneath the buttons because of the same
        // margin, and leaves out 20 pixels at each end.
        for (int x = 20; x < sheet.right() - 20; x += 7)
            QCOMPARE(QColor(shot.pixel(x, sheet.bottom() - 4)).name(), QColor(ground).name());
        // It stands on the window's edge, so its lower corners are square.
        QCOMPARE(QColor(shot.pixel(0, sheet.bottom())).name(), QColor(ground).name());
        QCOMPARE(QColor(shot.pixel(sheet.right(), sheet.bottom())).name(), QColor(ground).name());
        // The window on screen (its backing store, not a fresh rendering) shows the same ground.
        QScreen* screen = m_window.host()->screen();
        const WId id = m_window.host()->winId();
        // The screen catches up some time after the widgets have painted, hence the wait. The size
        // is compared first, and && stops there if it differs, so pixels are not read outside a
        // picture of another size.
        QVERIFY(test::waitUntil([&] {
            const QImage onScreen = screen->grabWindow(id).toImage();
            return onScreen.size() == shot.size() && onScreen.pixel(6, bar.center().y()) == ground &&
                   onScreen.pixel(sheet.right() - 6, sheet.bottom() - 20) == ground;
        }));
        // Above the sheet the page is dimmed: the scrim is drawn there.
        QVERIFY(QColor(shot.pixel(4, sheet.top() - 10)) != m_window.host()->palette().color(QPalette::Window));
    }

    void alertBoxAnswers_data() {
        QTest::addColumn<QString>("press");  // "yes", "no", "outside", "escape"
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes") << "yes" << true;
        QTest::newRow("No") << "no" << false;
        QTest::newRow("outside") << "outside" << false;
        QTest::newRow("Escape") << "escape" << false;
    }
    void alertBoxAnswers() {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        // An optional keeps "not answered yet" apart from the answer false; a plain bool would let
        // the rows expecting false pass without any answer.
        std::optional<bool> result;
        QCoro::connect(alertBox(QStringLiteral("Delete this sale?")), m_window.nav(),
                       [&result](bool v) { result = v; });
        QVERIFY(m_window.nav()->isDialogOnTop());
        QCOMPARE(inTop<QLabel>("message")->text(), QStringLiteral("Delete this sale?"));
        QCOMPARE(inTop<QLabel>("line")->text(), QStringLiteral("Are you sure?, This action cannot be undone."));
        QCOMPARE(inTop("dialogFrame")->width(), 400);
        // The row's word doubles as the object name of the button to press.
        if (press == QLatin1String("yes") || press == QLatin1String("no")) {
            auto* button = inTop<QAbstractButton>(press.toLatin1().constData());
            QCOMPARE(button->size(), QSize(200, 40));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (press == QLatin1String("outside")) {
            clickOutside();
        } else {
            escape();
        }
        QVERIFY(test::waitUntil([&] { return result.has_value(); }));
        // Dismissing the box counts as No: an outside click and Escape both give false, so a
        // caller has just two outcomes to handle.
        QCOMPARE(*result, answer);
        QVERIFY(!m_window.nav()->isDialogOnTop());
    }

    void confirmationButtonsOnlyRunCallbacks() {
        int yes = 0, no = 0;
        std::optional<NavResult> result;
        QCoro::connect(ConfirmationHelper::confirmationPopup(
                           QStringLiteral("Proceed?"), [&yes] { ++yes; }, [&no] { ++no; }),
                       m_window.nav(), [&result](NavResult r) { result = r; });
        QCOMPARE(inTop<QLabel>("line")->text(), QStringLiteral("Click Yes To Proceed"));
        QTest::mouseClick(inTop<QAbstractButton>("no"), Qt::LeftButton);
        QCOMPARE(no, 1);
        // Here the popup differs from alertBox: pressing a button runs its callback and leaves the
        // dialog open, so whoever supplies the callback has to close it.
        QVERIFY(m_window.nav()->isDialogOnTop());  // the buttons do not close it
        m_window.nav()->back(true);
        QVERIFY(test::waitUntil([&] { return result.has_value(); }));
        // There are two layers: the outer optional says the popup has finished, the inner one that
        // it was closed with a value. back() without a value would leave the inner one empty.
        QVERIFY(result->has_value());
        QCOMPARE(result->value().toBool(), true);
        QCOMPARE(yes, 0);
    }

    // A question that deletes warns (the red exclamation), whichever of the two confirmations asks
    // it; any other question keeps the friendly picture.
    void questionsThatDeleteWarn_data() {
        QTest::addColumn<bool>("alert");  // alertBox, else confirmationPopup
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("asset");
        const QString warning = QStringLiteral("assets/svg/error_confirm.svg");
        const QString general = QStringLiteral("assets/svg/success.svg");
        QTest::newRow("alert, delete") << true << "Do you really want to delete this template?" << warning;
        QTest::newRow("alert, proceed") << true << "Proceed with the import?" << general;
        // The capital letter is deliberate in the data: the word has to be found whatever its
        // case.
        QTest::newRow("popup, delete") << false << "Are you sure you want to Delete this voucher?" << warning;
        QTest::newRow("popup, remove") << false << "Remove this line?" << warning;
        // Whole words count, not fragments: "deleted-items" contains "delete" but asks for nothing
        // to be deleted, so a plain substring search would fail this row.
        QTest::newRow("popup, a word holding 'delete'") << false << "Show the deleted-items log?" << general;
        QTest::newRow("popup, leave") << false << "All unsaved data will be cleared" << general;
    }
    void questionsThatDeleteWarn() {
        QFETCH(bool, alert);
        QFETCH(QString, question);
        QFETCH(QString, asset);
        if (alert)
            QCoro::connect(alertBox(question), m_window.nav(), [](bool) {});
        else
            QCoro::connect(ConfirmationHelper::confirmationPopup(
                               question, [] {}, [] {}),
                           m_window.nav(), [](NavResult) {});
        QVERIFY(m_window.nav()->isDialogOnTop());
        // The picture is identified by the path in the widget's "asset" property, so the check
        // does not depend on how the image is drawn.
        QCOMPARE(inTop("illustration")->property("asset").toString(), asset);
        m_window.nav()->back(false);
        QVERIFY(test::waitUntil([&] { return !m_window.nav()->isDialogOnTop(); }));
    }

    void colorPicker() {
        std::optional<QString> result;
        QCoro::connect(showColorPicker(QString()), m_window.nav(), [&result](QString v) { result = v; });
        clickOutside();  // does not close
        QVERIFY(m_window.nav()->isDialogOnTop());
        QTest::mouseClick(inTop<QAbstractButton>("select"), Qt::LeftButton);
        QVERIFY(test::waitUntil([&] { return result.has_value(); }));
        // Select without touching the wheel hands back the starting value, so an empty colour
        // stays empty and does not turn into some default.
        QCOMPARE(*result, QString());

        // The old answer must be cleared before the next picker opens, otherwise the wait would
        // succeed at once on the previous result.
        result.reset();
        QCoro::connect(showColorPicker(QStringLiteral("0xff6963b5")), m_window.nav(),
                       [&result](QString v) { result = v; });
        QTest::mouseClick(inTop<QAbstractButton>("select"), Qt::LeftButton);
        QVERIFY(test::waitUntil([&] { return result.has_value(); }));
        // The lower-case text comes back letter for letter; an untouched colour is not rewritten
        // in the form that a picked one has.
        QCOMPARE(*result, QStringLiteral("0xff6963b5"));

        // Pure green sits at 120° on the rim of the wheel.
        result.reset();
        QCoro::connect(showColorPicker(QString()), m_window.nav(), [&result](QString v) { result = v; });
        QWidget* wheel = inTop("colorWheel");
        const QPointF c = QRectF(wheel->rect()).center();
        // Five pixels short of the edge keeps the click on the wheel while the colour stays almost
        // fully saturated.
        const double r = wheel->width() / 2.0 - 5;
        // The angle 2π/3 is 120°, and the sine is subtracted because y grows downwards in a
        // widget. On a wheel 200 wide the radius is 95, so the click lands about 48 left of and 82
        // above the centre.
        QTest::mouseClick(
            wheel, Qt::LeftButton, {},
            QPoint(qRound(c.x() + r * std::cos(2 * M_PI / 3)), qRound(c.y() - r * std::sin(2 * M_PI / 3))));
        QTest::mouseClick(inTop<QAbstractButton>("select"), Qt::LeftButton);
        QVERIFY(test::waitUntil([&] { return result.has_value(); }));
        // A picked colour is "0xFF" followed by six hex digits, 10 characters in all; mid(4) below
        // skips the prefix so that only red, green and blue are parsed.
        QVERIFY2(result->startsWith(QLatin1String("0xFF")) && result->size() == 10, qPrintable(*result));
        const QColor picked = QColor::fromRgb(result->mid(4).toUInt(nullptr, 16));
        // Whole-pixel rounding and the 5 pixel inset keep the click from hitting pure green
        // exactly, so red and blue are allowed small values.
        QVERIFY2(picked.green() == 255 && picked.red() < 40 && picked.blue() < 40, qPrintable(*result));
    }

    void sidePanelBySize_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("dismissable");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<bool>("outsideCloses");
        QTest::addColumn<QString>("file");
        // On a large window the panel takes a third of the width at full height against the right
        // edge: 1366 / 3 gives 455, and 1366 - 455 = 911 is its left side.
        QTest::newRow("1366x768") << QSize(1366, 768) << true << QRect(911, 0, 455, 768) << true
                                  << "helpers_side_panel_1366x768.png";
        QTest::newRow("wide, not dismissable") << QSize(1600, 900) << false << QRect(1067, 0, 533, 900) << false << "";
        // Although dismissable is true, an outside click does not close the small form: the flag
        // has an effect only on the wide panel.
        QTest::newRow("small 600x900") << QSize(600, 900) << true << QRect(0, 50, 600, 765) << false
                                       << "helpers_side_panel_600x900.png";
    }
    void sidePanelBySize() {
        QFETCH(QSize, window);
        QFETCH(bool, dismissable);
        QFETCH(QRect, expected);
        QFETCH(bool, outsideCloses);
        QFETCH(QString, file);
        open(window);
        openFilterSideDialogue(
            [] {
                auto* body = new QWidget;
                auto* l = new QVBoxLayout(body);
                l->addWidget(new ContainerWrapper(labelled(QStringLiteral("Date, customer and status filters")),
                                                  {.title = QStringLiteral("Filter")}));
                l->addStretch(1);
                return new FilterSideDialogueWrapper(
                    body, [] {}, [] {});
            },
            dismissable);
        // The two forms have different object names, so the test must make the same choice at a
        // width of 768 as the code it checks; otherwise the lookup gives null.
        QWidget* panel = inTop(window.width() < 768 ? "sidePanelSheet" : "sidePanel");
        QVERIFY(panel);
        // The position is mapped to the top widget because a widget's own geometry is relative to
        // its direct parent.
        QCOMPARE(QRect(panel->mapTo(top(), QPoint(0, 0)), panel->size()), expected);
        if (!file.isEmpty()) save(m_window.host(), file);
        clickOutside();
        QCOMPARE(m_window.nav()->isDialogOnTop(), !outsideCloses);
    }

    // Closed by the button or Escape on every size, never by a click outside.
    void punchDialogsClose_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("small, accepted") << QSize(600, 900) << true;
        QTest::newRow("large, accepted") << QSize(1366, 768) << true;
        QTest::newRow("small, refused") << QSize(600, 900) << false;
        QTest::newRow("large, refused") << QSize(1366, 768) << false;
    }
    void punchDialogsClose() {
        QFETCH(QSize, window);
        QFETCH(bool, accepted);
        open(window);
        // One pass for each way to close: the button, Escape, then an outside click that must
        // fail, followed by back(). Every pass ends with no dialog on top, so the next one starts
        // from the same state.
        for (int close = 0; close < 3; ++close) {
            if (accepted)
                successCheckInDialog(QStringLiteral("Punched in at 09:02"));
            else
                errorCheckInDialog(QStringLiteral("QR code expired"));
            QVERIFY(m_window.nav()->isDialogOnTop());
            const QStringList texts = [this] {
                QStringList out;
                for (QLabel* l : top()->findChildren<QLabel*>()) out << l->text();
                return out;
            }();
            // An implication written as an "or": the success heading must be absent from a
            // refusal.
            QVERIFY(!texts.contains(QStringLiteral("Successfully Check In")) || accepted);
            if (!accepted) QVERIFY(texts.contains(QStringLiteral("QR code expired")));
            if (close == 0) QTest::mouseClick(inTop<QAbstractButton>("punchDialogButton"), Qt::LeftButton);
            if (close == 1) escape();
            if (close == 2) {
                clickOutside();
                QVERIFY(m_window.nav()->isDialogOnTop());
                m_window.nav()->back();
            }
            QVERIFY(!m_window.nav()->isDialogOnTop());
        }
    }

    void permissionGate_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("granted");
        QTest::newRow("administrator") << true << QStringList{} << QStringList{"View All Sales"} << true;
        // An administrator is let in before the list is looked at, so even an empty list grants.
        QTest::newRow("administrator, empty list") << true << QStringList{} << QStringList{} << true;
        // One match is enough: "Edit Sale" is not held, yet "View All Sales" opens the gate.
        QTest::newRow("role holds one") << false << QStringList{"Add Sale", "View All Sales"}
                                        << QStringList{"Edit Sale", "View All Sales"} << true;
        QTest::newRow("role holds none") << false << QStringList{"Add Sale"} << QStringList{"View All Sales"} << false;
        // An empty list does not mean "open to everyone"; with nothing to match, a user who is no
        // administrator is denied.
        QTest::newRow("empty list") << false << QStringList{"Add Sale"} << QStringList{} << false;
        QTest::newRow("no role") << false << QStringList{} << QStringList{"Add Sale"} << false;
    }
    void permissionGate() {
        QFETCH(bool, admin);
        QFETCH(QStringList, held);
        QFETCH(QStringList, listed);
        QFETCH(bool, granted);
        auto* session = Registry::instance().put<UserstateController>();
        UserModel user = userWith(admin, held);
        // userWith gives a non-administrator an empty role; it is taken away here so that this row
        // really tests a user without one.
        if (held.isEmpty() && !admin) user.role.reset();
        session->user.set(user);
        LocationModel here;
        here.contactNo = QStringLiteral("9400011122");
        session->selectedLocation.set(here);
        auto* gate = new PermissionCheckerView(listed, labelled(QStringLiteral("Sales")), false, m_window.host());
        gate->resize(m_window.host()->size());
        // isVisible is true only for a widget that is shown along with its parents, so the
        // visibility checks below need the gate on screen.
        gate->show();
        QCOMPARE(gate->isGranted(), granted);
        QCOMPARE(gate->child()->isVisible(), granted);
        QCOMPARE(gate->deniedPage()->isVisible(), !granted);
        if (!granted) {
            QCOMPARE(gate->deniedPage()->findChild<QLabel*>(QStringLiteral("heading"))->text(),
                     QStringLiteral("Access Denied"));
            auto* contact = gate->deniedPage()->findChild<QLabel*>(QStringLiteral("contactLine"));
            QCOMPARE(contact->text(),
                     QStringLiteral("Reach out to your admin @9400011122 for assistance and request the "
                                    "necessary permissions for the section."));
            // It follows the location the user works in.
            here.contactNo = QStringLiteral("9800000000");
            session->selectedLocation.set(here);
            // The label found earlier is reused on purpose: its text has to change in place,
            // without the page being rebuilt. The blank after the number makes sure nothing of the
            // old one trails behind.
            QVERIFY(contact->text().contains(QLatin1String("@9800000000 ")));
            // The gate was built with its third argument false, which leaves out the back button;
            // the tests that pass true expect to find it.
            QVERIFY(!gate->deniedPage()->findChild<QWidget*>(QStringLiteral("back")));
        }
        // A change of the user decides again.
        session->user.set(userWith(true, {}));
        // The switch happens within the set call itself: no events are processed between the
        // change of user and this check.
        QVERIFY(gate->child()->isVisible());
        delete gate;
    }

    // The denial page is made only when first shown: a gate that granted and then denies (the user's
    // role changed) shows the very page a gate denied from the start shows, pixel for pixel.
    void deniedLaterShowsTheSamePage() {
        open(QSize(1000, 700));
        auto* session = Registry::instance().put<UserstateController>();
        LocationModel here;
        here.contactNo = QStringLiteral("9400011122");
        session->selectedLocation.set(here);
        const UserModel without = userWith(false, {QStringLiteral("Add Sale")});
        // Both gates go through the same resize, show and grab, so a difference between the
        // pictures can come only from the gates' own history.
        const auto grabOf = [this](PermissionCheckerView* gate) {
            gate->resize(m_window.host()->size());
            gate->show();
            return test::grabSettled(gate);
        };
        // The administrator is set before the gate is built, so that it starts out granting and
        // meets the denial only later.
        session->user.set(userWith(true, {}));
        auto* later = new PermissionCheckerView({QStringLiteral("View All Sales")}, labelled(QStringLiteral("Sales")),
                                                true, m_window.host());
        later->resize(m_window.host()->size());
        later->show();
        QVERIFY(later->child()->isVisible());
        session->user.set(without);
        QVERIFY(later->deniedPage()->isVisible() && !later->child()->isVisible());
        QCOMPARE(later->deniedPage()->findChild<QLabel*>(QStringLiteral("heading"))->text(),
                 QStringLiteral("Access Denied"));
        QVERIFY(later->deniedPage()->findChild<QWidget*>(QStringLiteral("back")));
        const QImage afterGrant = grabOf(later);
        // The first gate goes before the second is made, so that only one at a time lies in the
        // host window and follows the session.
        delete later;
        auto* atOnce = new PermissionCheckerView({QStringLiteral("View All Sales")}, labelled(QStringLiteral("Sales")),
                                                 true, m_window.host());
        const QImage denied = grabOf(atOnce);
        delete atOnce;
        // Two null images compare equal, so without this check a failed grab on both sides would
        // pass as identical pages.
        QVERIFY(!denied.isNull());
        QCOMPARE(afterGrant, denied);
    }

    void deniedPageWithoutContact() {
        // Without a number the "@" goes too, so the sentence reads on with no gap.
        QCOMPARE(PermissionCheckerView::contactLine(QString()),
                 QStringLiteral(
                     "Reach out to your admin for assistance and request the necessary permissions for the section."));
        Registry::instance().put<UserstateController>();
        // Built with no parent and never shown: the session has neither user nor location set, and
        // asking for the denied page is enough to get it with its back button.
        PermissionCheckerView gate({QStringLiteral("X")}, labelled(QStringLiteral("X")), true);
        QVERIFY(gate.deniedPage()->findChild<QWidget*>(QStringLiteral("back")));
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1366x768") << QSize(1366, 768) << "1366x768";
        QTest::newRow("600x900") << QSize(600, 900) << "600x900";
    }
    void screenshots() {
        QFETCH(QSize, window);
        QFETCH(QString, suffix);
        open(window);
        auto* session = Registry::instance().put<UserstateController>();
        session->user.set(userWith(false, {QStringLiteral("Add Sale")}));
        LocationModel here;
        here.contactNo = QStringLiteral("9400011122");
        session->selectedLocation.set(here);
        // The gate is pushed as a page of its own here, so the navigator shows it and the dialogs
        // opened later lie over it in the pictures.
        m_window.nav()->push([] {
            auto* gate =
                new PermissionCheckerView({QStringLiteral("View All Sales")}, labelled(QStringLiteral("Sales")), true);
            return gate;
        });
        QCoreApplication::processEvents();
        // The cast gives null if something other than the gate is on top; the check that follows
        // tests the pointer before using it.
        auto* gate = qobject_cast<PermissionCheckerView*>(m_window.nav()->currentWidget());
        QVERIFY(gate && gate->deniedPage()->isVisible());
        // The third section opened, so its contact line shows.
        const auto tiles = gate->findChildren<CustomExpansionTile*>();
        // The count is checked first because last() on an empty list is invalid, and because the
        // contact line belongs to the third section.
        QCOMPARE(tiles.size(), 3);
        tiles.last()->setExpanded(true);
        save(m_window.host(), QStringLiteral("helpers_access_denied_%1.png").arg(suffix));

        QCoro::connect(alertBox(QStringLiteral("Delete this sale?")), m_window.nav(), [](bool) {});
        save(m_window.host(), QStringLiteral("helpers_alert_%1.png").arg(suffix));
        QVERIFY(inTop("dialogFrame")->geometry().intersects(top()->rect()));
        // The alert is closed before the punch dialog opens, so the next picture shows one dialog
        // and inTop searches the right one.
        m_window.nav()->back();
        errorCheckInDialog(QStringLiteral("QR code expired"));
        save(m_window.host(), QStringLiteral("helpers_punch_failed_%1.png").arg(suffix));
        const QRect shown(inTop("punchDialog")->mapTo(top(), QPoint(0, 0)), inTop("punchDialog")->size());
        // The whole dialog has to fit within the window at both sizes, not merely overlap it, or
        // its button could lie out of reach on the narrow one.
        QVERIFY(top()->rect().contains(shown));
    }
};

KEMORA_TEST_MAIN(TestDialogue)
}  // namespace tst_dialogue
#include "tst_dialogue.moc"
