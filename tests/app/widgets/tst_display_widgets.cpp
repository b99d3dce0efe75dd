// The display widgets: attachment cards by extension, the scanner window, the steppers, the
// activity timeline, the customer card and the follow-up log list; grabbed for a look.
#include "app/helpers/attachment_preview.h"
#include "app/helpers/customer_card_fields.h"
#include "app/helpers/scanner_geometry.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/widgets/followup_log_widget.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/record_cards.h"
#include "app/widgets/steppers.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_display_widgets {

using namespace kemora;

namespace {

// Gives a local date and time; hour and minute default to 10:00, so a test that cares only about
// the day leaves them out. at(2025, 3, 3, 9) is 3 March 2025 at 09:00, at(2025, 3, 2) is 10:00 on
// the 2nd.
QDateTime at(int y, int m, int d, int h = 10, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// An empty user leaves addedBy unset instead of storing a user with an empty name, and a missing
// date or amount stays missing. The timeline test needs these differences for its N/A user, its
// blank amounts and the entry it expects to be left out.
ActivityLogModel activity(std::optional<QDateTime> date, const QString& user, std::optional<double> oldAmount,
                          std::optional<double> newAmount) {
    ActivityLogModel a;
    a.date = date;
    a.description = QStringLiteral("Sale amount changed");
    a.oldAmount = oldAmount;
    a.newAmount = newAmount;
    if (!user.isEmpty()) {
        UserModel u;
        u.name = user;
        a.addedBy = u;
    }
    return a;
}

// The description is built from the outcome, so "Busy" reads "Busy call" and the rows can be told
// apart in the screenshot. A missing date is passed on as it is.
CrmFollowUpLogModel followup(std::optional<QDateTime> date, const QString& outcome) {
    CrmFollowUpLogModel l;
    l.date = date;
    l.outcome = outcome;
    l.direction = QStringLiteral("Incoming");
    l.description = outcome + QStringLiteral(" call");
    return l;
}

// Pending events run first, so that posted layout and paint work is in the picture. A failing
// QVERIFY returns from this helper only: the failure is recorded, but the calling test goes on
// with its next line.
void saveShot(QWidget* w, const QString& file) {
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QDir(test::screenshotDir()).filePath(file)));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot of the same name then runs once for each row of it. The class has no fields,
// so tests pass nothing to each other through it.
class TestDisplayWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and data row, also when a check failed and returned early, so
    // a clock set by a test does not outlast it.
    void cleanup() { timing::setNowOverride({}); }

    // A loading box sweeps while it is shown and stands still while it or its page is hidden: the
    // boxes kept under a loaded list must not wake the event loop every frame.
    void skeltonSweepsOnlyWhileShown() {
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        auto* box = new Skelton(80, 200, 10);
        column->addWidget(box);
        // Found through the object tree, so the box has to be an ancestor of its animation.
        auto* sweep = box->findChild<QVariantAnimation*>();
        QVERIFY(sweep);
        QCOMPARE(sweep->state(), QAbstractAnimation::Stopped);  // built, not shown yet
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(sweep->state(), QAbstractAnimation::Running);
        // A running state alone would also fit an animation that drives nothing, so the position
        // itself is sampled and has to change within the retry time. The local name hides the
        // helper at() inside this test.
        const double at = box->sweep();
        QTRY_VERIFY(box->sweep() != at);
        box->hide();
        QCOMPARE(sweep->state(), QAbstractAnimation::Stopped);
        box->show();
        QCOMPARE(sweep->state(), QAbstractAnimation::Running);
        // Its page hidden (a list shown over it, the page left): the box stops with it.
        page.hide();
        // The box was not hidden by a call of its own here; it only gets the hide event that Qt
        // sends to the children of a hidden parent. It therefore has to react to hide and show
        // events.
        QCOMPARE(sweep->state(), QAbstractAnimation::Stopped);
        page.show();
        QCOMPARE(sweep->state(), QAbstractAnimation::Running);
    }

    // The empty-data backdrop stays a circle in a square box and is washed in the primary colour.
    void emptyDataBackdropIsRoundAndTinted() {
        EmptyDataWidget empty(QStringLiteral("assets/svg/no_activity.svg"));
        empty.resize(260, 260);
        QImage shot(260, 260, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the window's own background out. On the
        // transparent image, alpha then stays 0 wherever nothing was painted, which is what the
        // probes below rely on.
        empty.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(shot.save(test::screenshotDir() + QStringLiteral("/empty_data_widget.png")));
        // As far in from the middle to the left as upwards: inside the disc both ways, outside it
        // both ways a little further out.
        for (const QPoint inside : {QPoint(130 - 75, 130), QPoint(130, 130 - 75)}) {
            // The two probes are (55, 130) and (130, 55), both 75 pixels from the centre at (130,
            // 130).
            const QColor c = shot.pixelColor(inside);
            QVERIFY2(c.alpha() > 0, qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
            const QColor primary = ThemeHelper::primaryColor();
            // Only the hue is compared, so the strength of the wash may change freely; eight
            // degrees leave room for rounding in the premultiplied format.
            QVERIFY(qAbs(c.hue() - primary.hue()) <= 8);
        }
        // These probes are (40, 130) and (130, 40), 90 pixels out. Together with the inner pair
        // they hold the edge of the disc between 75 and 90 pixels in both directions, which a
        // stretched backdrop would miss.
        for (const QPoint outside : {QPoint(130 - 90, 130), QPoint(130, 130 - 90)})
            QCOMPARE(shot.pixelColor(outside).alpha(), 0);
    }

    // The preview travels as an int, so the table needs nothing declared for the enum. The rows
    // vary the spelling (no dot, capitals) as well as the type.
    void attachmentKinds_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("preview");
        QTest::addColumn<QString>("asset");
        const int image = int(AttachmentPreview::image), pdf = int(AttachmentPreview::pdf),
                  other = int(AttachmentPreview::other);
        QTest::newRow(".jpg") << ".jpg" << image << "";
        QTest::newRow(".jpeg previews like .jpg") << ".jpeg" << image << "";
        QTest::newRow(".JPG in capitals") << ".JPG" << image << "";
        QTest::newRow("png without the dot") << "png" << image << "";
        QTest::newRow(".pdf") << ".pdf" << pdf << "assets/svg/pdf.svg";
        QTest::newRow(".PDF") << ".PDF" << pdf << "assets/svg/pdf.svg";
        QTest::newRow(".xls") << ".xls" << other << "assets/svg/excel.svg";
        QTest::newRow(".csv") << ".csv" << other << "assets/svg/excel.svg";
        QTest::newRow(".fig") << ".fig" << other << "assets/svg/figma.svg";
        QTest::newRow(".7z") << ".7z" << other << "assets/svg/zip.svg";
        QTest::newRow(".m4a") << ".m4a" << other << "assets/svg/audio.svg";
        QTest::newRow(".webm is a video") << ".webm" << other << "assets/svg/video.svg";
        QTest::newRow(".txt") << ".txt" << other << "assets/svg/txt.svg";
        // An extension that is not known, an empty one and a lone dot all fall back to the folder
        // icon.
        QTest::newRow("unknown") << ".exe" << other << "assets/svg/folder.svg";
        QTest::newRow("empty") << "" << other << "assets/svg/folder.svg";
        QTest::newRow("only a dot") << "." << other << "assets/svg/folder.svg";
    }
    void attachmentKinds() {
        QFETCH(QString, extension);
        QFETCH(int, preview);
        QFETCH(QString, asset);
        const AttachmentKind kind = attachmentKind(extension);
        QCOMPARE(int(kind.preview), preview);
        QCOMPARE(kind.asset, asset);
    }

    void attachmentCardTexts() {
        // Two decimals and no change to a larger unit: 1234.5 stays in kB. A missing size counts
        // as zero.
        QCOMPARE(attachmentSizeText(1234.5), QStringLiteral("1234.50 kB"));
        QCOMPARE(attachmentSizeText(std::nullopt), QStringLiteral("0.00 kB"));
        MediaModel unnamed;
        unnamed.extension = QStringLiteral(".docx");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* card = new CustomMediaWidget(unnamed);
        column->addWidget(card);
        MediaModel sheet;
        sheet.extension = QStringLiteral(".xlsx");
        sheet.originalName = QStringLiteral("stock-count-march.xlsx");
        sheet.fileSize = 1234.5;
        // Built with true as its second argument, this card is expected to fill the column, past
        // 1000 of the window's 1366, while the one built without it keeps a width of 300.
        column->addWidget(new CustomMediaWidget(sheet, true));
        window.resize(1366, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("mediaName"))->text(), QStringLiteral("N/A"));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("mediaSize"))->text(), QStringLiteral("0.00 kB"));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("mediaPreview"))->property("asset").toString(),
                 QStringLiteral("assets/svg/docx.svg"));
        QCOMPARE(card->width(), 300);
        // The cards are listed in the order in which they joined the window, so index 1 is the
        // sheet.
        QVERIFY(window.findChildren<CustomMediaWidget*>().at(1)->width() > 1000);
        saveShot(&window, QStringLiteral("widgets_attachments_1366.png"));
    }

    // The expected window is nine tenths of the view's width, in 16:9 and centred. For 1000 by 800
    // that is 900 wide and 900 * 9 / 16 = 506.25 high, with a left edge at 50 and a top at (800 -
    // 506.25) / 2 = 146.875.
    void scannerWindow_data() {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QRectF>("window");
        QTest::newRow("1000 wide") << QSizeF(1000, 800) << QRectF(50, 146.875, 900, 506.25);
        QTest::newRow("small") << QSizeF(400, 700) << QRectF(20, 248.75, 360, 202.5);
    }
    void scannerWindow() {
        QFETCH(QSizeF, view);
        QFETCH(QRectF, window);
        // The calculation is checked on its own before the overlay's use of it, so a failure shows
        // which of the two is off.
        QCOMPARE(scannerWindowRect(view), window);
        ScannerOverlay overlay;
        overlay.resize(view.toSize());
        QCOMPARE(overlay.scanWindow(), window);
        // Dark around the window, clear inside it.
        QImage shot(view.toSize(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        overlay.render(&shot, {}, {}, QWidget::DrawChildren);
        // The point (5, 5) lies outside the window in both rows, since the window starts at x = 20
        // at the nearest.
        QVERIFY(qAlpha(shot.pixel(5, 5)) > 100);
        QCOMPARE(qAlpha(shot.pixel(int(window.center().x()), int(window.center().y()))), 0);
    }

    // The three paths share one box of 200 by 50 and differ only in the two end flags, so probes
    // at mid height, y = 25, tell their ends apart.
    void chevronOutlines() {
        // The first step's left edge bows in; the others take the point of the one before.
        const QPainterPath first = stepChevronPath(200, 50, true, false);
        const QPainterPath middle = stepChevronPath(200, 50, false, false);
        const QPainterPath last = stepChevronPath(200, 50, false, true);
        QVERIFY(first.contains(QPointF(2, 25)) == false);  // inside the curve's bow
        QVERIFY(first.contains(QPointF(190, 25)));         // the point reaches the right edge
        QVERIFY(!middle.contains(QPointF(10, 25)));        // the notch
        QVERIFY(middle.contains(QPointF(20, 5)));
        QVERIFY(!last.contains(QPointF(198, 25)));  // a rounded nose, not a point
        // Filled at 180 but no longer at 198: the nose ends just short of the right edge.
        QVERIFY(last.contains(QPointF(180, 25)));
        // A lone step is first and last at once and has to span the same box as the first of
        // several.
        QCOMPARE(stepChevronPath(200, 50, true, true).boundingRect(), first.boundingRect());
    }

    // A step is reached when its index is at most the current one, and done when it is below it.
    // With current 1 that gives reached true, true, false and done true, false, false. An index
    // past the end, such as 7, makes all three steps reached and done.
    void stepperFlags_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<bool>>("reached");
        QTest::addColumn<QList<bool>>("done");
        QTest::newRow("first current") << 0 << QList<bool>{true, false, false} << QList<bool>{false, false, false};
        QTest::newRow("second current") << 1 << QList<bool>{true, true, false} << QList<bool>{true, false, false};
        QTest::newRow("beyond the last") << 7 << QList<bool>{true, true, true} << QList<bool>{true, true, true};
    }
    void stepperFlags() {
        QFETCH(int, current);
        QFETCH(QList<bool>, reached);
        QFETCH(QList<bool>, done);
        CustomStepper stepper({{QStringLiteral("New"), Qt::blue},
                               {QStringLiteral("Contacted"), Qt::darkGreen},
                               {QStringLiteral("Won"), Qt::darkRed}},
                              current);
        const QList<StepperPainter*> steps = stepper.stepWidgets();
        QCOMPARE(steps.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(steps[i]->isReached(), reached[i]);
            QCOMPARE(steps[i]->isDone(), done[i]);
            QCOMPARE(steps[i]->isFirst(), i == 0);
            QCOMPARE(steps[i]->isLast(), i == 2);
        }
        // A reached step is filled with its own colour, any other with one fixed neutral colour;
        // step 1 is unreached only in the row with current 0.
        QCOMPARE(steps[1]->ground(), reached[1] ? QColor(Qt::darkGreen) : QColor::fromRgba(0xFFEEEEEE));
        CustomStepper single({{QStringLiteral("Only"), Qt::blue}}, 0);
        QVERIFY(single.stepWidgets()[0]->isFirst() && single.stepWidgets()[0]->isLast());
    }

    void statusStepConnectors() {
        // The last value marks the current step, and two steps carry it on purpose. In the middle
        // it gives the split connector, at the end none, so the position wins over the flag. The
        // step without a title still counts as a row.
        RxList<CustomStepperDataModel> steps({{QStringLiteral("Received"), "01-03-2025", true, false},
                                              {QStringLiteral("In Repair"), "02-03-2025", false, true},
                                              {std::nullopt, "", false, false},
                                              {QStringLiteral("Delivered"), "", false, true}});
        using C = CustomStepperWidget::Connector;
        QCOMPARE(CustomStepperWidget::connectorOf(steps.value(), 0), C::single);
        QCOMPARE(CustomStepperWidget::connectorOf(steps.value(), 1), C::split);
        QCOMPARE(CustomStepperWidget::connectorOf(steps.value(), 2), C::single);
        QCOMPARE(CustomStepperWidget::connectorOf(steps.value(), 3), C::none);  // last, even when current
        CustomStepperWidget widget(QStringLiteral("Status Logs"), &steps);
        QCOMPARE(widget.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^stepRow"))).size(), 4);
        steps.removeAt(3);
        // Lets a rebuild posted by the list's change run before the rows are counted again.
        QCoreApplication::processEvents();
        QCOMPARE(widget.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^stepRow"))).size(), 3);
    }

    void activityTimelineGroupsByDay() {
        // The days are mixed on purpose: four entries on 3 March, one on 2 March without user or
        // amounts, and one without a date that must not appear.
        RxList<ActivityLogModel> logs({activity(at(2025, 3, 3, 9), QStringLiteral("Ravi Kumar"), 100, 250.5),
                                       activity(at(2025, 3, 2, 17), QString(), std::nullopt, std::nullopt),
                                       activity(std::nullopt, QStringLiteral("Hidden"), 1, 2),
                                       activity(at(2025, 3, 3, 11), QStringLiteral("Anu"), 1500, 1400),
                                       activity(at(2025, 3, 3, 12), QStringLiteral("Anu"), 1, 2),
                                       activity(at(2025, 3, 3, 13), QStringLiteral("Anu"), 3, 4)});
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* large = new ActivityLogsWidgetLargeScreen(&logs);
        column->addWidget(large);
        window.resize(1366, 1500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList days;
        for (QLabel* l : large->findChildren<QLabel*>(QStringLiteral("dayText"))) days << l->text();
        QCOMPARE(days, (QStringList{"03 March 2025", "02 March 2025"}));
        QStringList users, amounts;
        for (QLabel* l : large->findChildren<QLabel*>(QStringLiteral("activityUser"))) users << l->text();
        for (QLabel* l : large->findChildren<QLabel*>(QStringLiteral("activityAmounts"))) amounts << l->text();
        // The entries follow their day headings: the four of 3 March come first, then the one of 2
        // March, whose missing user reads N/A. "Hidden" belongs to the undated entry and is
        // absent.
        QCOMPARE(users, (QStringList{"Ravi Kumar", "Anu", "Anu", "Anu", "N/A"}));
        // A whole amount keeps a decimal, so 100 reads 100.0. Missing amounts leave both sides of
        // the arrow blank, but the arrow stays.
        QCOMPARE(amounts.first(), QStringLiteral("100.0 => 250.5"));
        QCOMPARE(amounts.last(), QStringLiteral(" => "));
        // Four entries on 3 March: a line of 600 under the marker.
        QCOMPARE(
            large->findChildren<QWidget*>(QStringLiteral("timelineMarker")).first()->property("lineHeight").toInt(),
            600);
        // The days run from the newest down, yet within a day the earliest entry comes first:
        // 09:00 before 11:00.
        QCOMPARE(large->findChildren<QLabel*>(QStringLiteral("activityTime")).first()->text(),
                 QStringLiteral("09:00 AM"));
        saveShot(&window, QStringLiteral("widgets_activity_log_1366.png"));

        // A list whose entries all lack a date shows nothing; the small layout follows changes.
        logs.assign({activity(std::nullopt, QStringLiteral("A"), 1, 2)});
        QCoreApplication::processEvents();
        QVERIFY(large->findChildren<QLabel*>(QStringLiteral("dayText")).isEmpty());
        // Built while the list has nothing to show, so a heading found after the append can only
        // come from following the change.
        ActivityLogsWidgetSmallScreen small(&logs);
        QVERIFY(small.findChildren<QLabel*>(QStringLiteral("dayText")).isEmpty());
        logs.append(activity(at(2025, 3, 2), QStringLiteral("B"), 1, 2));
        QCoreApplication::processEvents();
        // The undated entry is still in the list; the one heading belongs to the appended entry.
        QCOMPARE(small.findChildren<QLabel*>(QStringLiteral("dayText")).size(), 1);
    }

    // The balance counts as positive only above zero, so 0, a missing balance and -20 all give
    // false. The address joins three parts and keeps the separators of missing ones: a state alone
    // gives ", Kerala, ".
    void customerCardTexts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<QString>("address");
        QTest::newRow("zero balance, nothing else") << QJsonObject{{"name", "Asha"}, {"balance", 0}} << "N/A"
                                                    << "0.00" << false << ", , ";
        QTest::newRow("missing balance, custom id") << QJsonObject{{"customId", "C-7"}} << "C-7"
                                                    << "0.00" << false << ", , ";
        // With both ids present uId wins; customId is used only without it, and with neither the
        // code is N/A.
        QTest::newRow("credit, uId first")
            << QJsonObject{{"uId", "U-1"}, {"customId", "C-7"}, {"balance", 1250.5}} << "U-1"
            << "1250.50" << true << ", , ";
        QTest::newRow("negative") << QJsonObject{{"balance", -20}} << "N/A"
                                  << "-20.00" << false << ", , ";
        QTest::newRow("only a state") << QJsonObject{{"address", QJsonObject{{"state", "Kerala"}}}} << "N/A"
                                      << "0.00" << false << ", Kerala, ";
        // The pin code is a JSON number and has to come out as plain digits.
        QTest::newRow("full address")
            << QJsonObject{{"address", QJsonObject{{"address", "MG Road"}, {"state", "Kerala"}, {"pinCode", 682001}}}}
            << "N/A"
            << "0.00" << false << "MG Road, Kerala, 682001";
    }
    void customerCardTexts() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, code);
        QFETCH(QString, balance);
        QFETCH(bool, positive);
        QFETCH(QString, address);
        const CustomerCardFields f = customerCardFields(AccountModel::fromJson(json));
        QCOMPARE(f.code, code);
        QCOMPARE(f.balance, balance);
        QCOMPARE(f.positive, positive);
        QCOMPARE(f.address, address);
        QCOMPARE(f.phone, json.contains("phone") ? json["phone"].toString() : QStringLiteral("N/A"));
    }

    void customerCardLayouts() {
        const AccountModel account = AccountModel::fromJson(
            {{"name", "Asha Menon"},
             {"uId", "CUS-104"},
             {"balance", 1250.5},
             {"phone", "+91 98470 12345"},
             {"mailId", "asha@example.com"},
             {"address", QJsonObject{{"address", "MG Road"}, {"state", "Kerala"}, {"pinCode", 682001}}}});
        // One width on each side of the 768 limit that decides the title.
        for (int width : {1366, 600}) {
            QWidget window;
            window.resize(width, 500);
            auto* column = new QVBoxLayout(&window);
            auto* card = new CustomerDetailsCard(account, &window);
            column->addWidget(card);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(card->findChild<QLabel*>(QStringLiteral("cardTitle"))->text(),
                     width < 768 ? QStringLiteral("Customer") : QStringLiteral("Customer Details"));
            QCOMPARE(card->findChild<QLabel*>(QStringLiteral("balanceChip"))->text(), QStringLiteral("1250.50"));
            QCOMPARE(card->findChild<QLabel*>(QStringLiteral("gstValue"))->text(), QStringLiteral("N/A"));
            QCOMPARE(card->moreMenu()->actions().size(), 1);
            QCOMPARE(card->moreMenu()->actions().first()->text(), QStringLiteral("Ledger"));
            saveShot(&window, QStringLiteral("widgets_customer_card_%1.png").arg(width));
        }
    }

    // 2024 is a leap year, so the day before 1 March is 29 February. Comparing day numbers alone,
    // 1 against 29, would find no yesterday here; the grouping has to work with whole dates.
    void followupGroupsOnTheFirstOfAMonth() {
        const QList<CrmFollowUpLogModel> logs{followup(at(2024, 3, 1, 9), QStringLiteral("Answered")),
                                              followup(at(2024, 2, 29, 18), QStringLiteral("Busy")),
                                              followup(std::nullopt, QStringLiteral("Failed")),
                                              followup(at(2024, 3, 1, 11), QStringLiteral("No Answer")),
                                              followup(at(2024, 2, 28, 10), QStringLiteral("Wrong Number"))};
        // Today is handed in, so this part does not depend on the clock. Five logs give three
        // groups, because the undated one is left out.
        const QList<FollowupGroup> groups = followupLogGroups(logs, QDate(2024, 3, 1));
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[0].label, QStringLiteral("Today"));
        // The rows are indexes into the list passed in, so its order must not change while they
        // are used: 3 is the call at 11:00, 0 the one at 09:00.
        QCOMPARE(groups[0].rows, (QList<int>{3, 0}));  // newest first within the day
        QCOMPARE(groups[1].label, QStringLiteral("Yesterday"));
        QCOMPARE(groups[2].label, QStringLiteral("28 February 2024"));

        // The widget is handed no date, so the clock is fixed before it is built: noon on 1 March
        // makes the 11:00 call one hour old and 29 February yesterday.
        timing::setNowOverride([] { return at(2024, 3, 1, 12); });
        QWidget window;
        window.resize(1366, 900);
        auto* column = new QVBoxLayout(&window);
        auto* widget = new FollowupLogWidget(logs, {}, {}, &window);
        column->addWidget(widget);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList labels;
        for (QLabel* l : widget->findChildren<QLabel*>(QStringLiteral("groupLabel"))) labels << l->text();
        QCOMPARE(labels, (QStringList{"Today", "Yesterday", "28 February 2024"}));
        // Half of the window's 1366, not of the column inside its margins.
        QCOMPARE(widget->findChildren<QWidget*>(QStringLiteral("followupCard")).first()->width(),
                 683);  // half of a large window
        QCOMPARE(widget->findChildren<QLabel*>(QStringLiteral("followupWho")).first()->text(),
                 QStringLiteral(" •  1 hour ago"));
        QCOMPARE(widget->findChildren<QLabel*>(QStringLiteral("followupWhen")).first()->text(),
                 QStringLiteral("01-03-2024 11:00 AM"));
        saveShot(&window, QStringLiteral("widgets_followup_logs_1366.png"));

        // The list is not empty, but its only entry has no date, so no group is left and the empty
        // text shows.
        FollowupLogWidget empty({followup(std::nullopt, QStringLiteral("Busy"))}, {});
        QCOMPARE(empty.findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("No Followup Logs Found"));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class; without it the
// meta-object is missing and the program does not link.
KEMORA_TEST_MAIN(TestDisplayWidgets)
}  // namespace tst_display_widgets
#include "tst_display_widgets.moc"
