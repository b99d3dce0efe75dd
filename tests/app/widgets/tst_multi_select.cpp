// Tick-list dialogs over the real navigator, offscreen: rows from their sources, ticks written into
// the caller's list at once, both buttons keep the ticks, clicks outside by kind and window size;
// the session drop-downs' options, the role's series rule; screenshots of a tick dialog.
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/session_drop_downs.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_multi_select {
using kemora::catalogue_kit::showMultiCategoryFilter;
using kemora::documents_kit::getVoucherSeriesList;
using kemora::documents_kit::showVoucherSeriesSelectDropdown;
using kemora::documents_kit::VoucherSeriesDropDown;
using namespace kemora;

namespace {

// Builds a model through its own fromJson, so each test states just the JSON fields it depends on.
template <class T>
T record(const QJsonObject& o) {
    return T::fromJson(o);
}

// Flattens the list to "key=value" strings in list order, so one comparison checks content, order
// and duplicates together: an item with key Food and value c1 becomes "Food=c1".
QStringList keys(const RxList<MultiSelectItem>& list) {
    QStringList out;
    for (const MultiSelectItem& i : list.value()) out << i.key.toString() + QLatin1Char('=') + i.value.toString();
    return out;
}

MultiSelectItem item(const QString& key, const QString& value) {
    MultiSelectItem i;
    i.key = key;
    i.value = value;
    return i;
}

// The name is derived from the id: "s1" gives "Series s1", the text that the series dialog test
// looks for on its rows.
VoucherSeriesModel series(const QString& id, const QString& location, const QString& type) {
    return record<VoucherSeriesModel>(
        {{"_id", id}, {"name", QString(QStringLiteral("Series ") + id)}, {"location", location}, {"type", type}});
}

}  // namespace

// Each test puts the controllers it needs into the registry, opens a dialog or builds a field,
// then acts on the real widgets. Qt Test runs init and cleanup around each slot and each data row,
// so rows of one table share no state through the registry.
class TestMultiSelect : public QObject {
    Q_OBJECT

    test::HostWindow m_window;

    // While a dialog is open this is the dialog's whole page, not just its frame, which is why a
    // click at (2, 2) on it counts as a click outside.
    QWidget* top() const { return m_window.nav()->currentWidget(); }
    // Searches the widget tree afresh on each call and gives an empty list when nothing is on top,
    // so QTRY_COMPARE can poll it while a dialog is still opening.
    QList<TickRow*> rows() const { return top() ? top()->findChildren<TickRow*>() : QList<TickRow*>(); }
    // Returns the first row with this text, or null. Callers use the result directly, so the name
    // must be on screen by then; they wait for the row count first.
    TickRow* rowNamed(const QString& name) const {
        for (TickRow* r : rows())
            if (r->checkBox()->text() == name) return r;
        return nullptr;
    }
    void clickNamed(const char* name) {
        auto* w = top()->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Processing events here lets the new size take effect before a dialog is opened and measured.
    void resizeHost(QSize size) {
        m_window.host()->resize(size);
        QCoreApplication::processEvents();
    }
    // Registers the session state that location and series code reads. The first location becomes
    // the selected one, so threeLocations() selects l1; an empty list leaves the selection unset.
    UserstateController* session(QList<LocationModel> locations) {
        auto* state = Registry::instance().put<UserstateController>();
        BusinessModel business;
        business.locations = locations;
        state->business.set(business);
        if (!locations.isEmpty()) state->selectedLocation.set(locations.first());
        return state;
    }
    QList<LocationModel> threeLocations() {
        return {record<LocationModel>({{"_id", "l1"}, {"name", "Kochi"}}),
                record<LocationModel>({{"_id", "l2"}, {"name", "Pune"}}),
                record<LocationModel>({{"_id", "l3"}, {"name", "Delhi"}})};
    }

private Q_SLOTS:
    void init() {
        // Reset before the window opens, so it starts with no controller registered by earlier
        // code.
        Registry::instance().reset();
        QVERIFY(m_window.open(QStringLiteral("Screen")));
    }
    void cleanup() {
        // The window closes first, while the controllers its widgets were built from are still
        // registered.
        m_window.close();
        Registry::instance().reset();
    }

    void toggleRules_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("unticked: one item appended") << QStringList{"Bread=c2"} << QStringList{"Bread=c2", "Food=c1"};
        // Matching goes by value, not key: toggling Food=c1 also removes "Food again=c1", and only
        // Bread=c2 remains.
        QTest::newRow("ticked twice: both go")
            << QStringList{"Food=c1", "Bread=c2", "Food again=c1"} << QStringList{"Bread=c2"};
    }
    void toggleRules() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        RxList<MultiSelectItem> list;
        // Splits at the first equals sign: "Bread=c2" gives key Bread and value c2.
        for (const QString& b : before) list.append(item(b.section('=', 0, 0), b.section('=', 1)));
        toggleTick(&list, {QStringLiteral("Food"), QStringLiteral("c1")});
        QCOMPARE(keys(list), after);
    }

    void categoryTicksReachTheListWhileOpen() {
        auto* inventory = Registry::instance().put<InventryController>();
        inventory->categories.assign({record<CategoryModel>({{"_id", "c1"}, {"name", "Food"}}),
                                      record<CategoryModel>({{"_id", "c2"}, {"name", "Bread"}})});
        RxList<MultiSelectItem> list;
        list.append(item("Food", "c1"));
        QStringList seen;
        // Records the list after each change. The expected record further down starts with the
        // empty string from the untick, so neither subscribing nor opening the dialog may fire a
        // notification.
        list.subscribe(m_window.host(), [&] { seen << keys(list).join(','); });
        int closed = 0;
        // Closing by a click outside must hand the callback an invalid QVariant, unlike a close
        // that carries a result.
        showMultiCategoryFilter(&list, [&](const QVariant& v) {
            QVERIFY(!v.isValid());
            ++closed;
        });
        QTRY_COMPARE(rows().size(), 2);
        QVERIFY(rowNamed("Food")->checkBox()->isChecked());
        QVERIFY(!rowNamed("Bread")->checkBox()->isChecked());
        QTest::mouseClick(rowNamed("Food")->checkBox(), Qt::LeftButton);
        // Checked with the dialog still open: the untick is written at once, not on closing.
        QCOMPARE(keys(list), QStringList{});
        // The row is looked up again after each toggle, so the test does not rely on the same row
        // widget surviving a change to the list.
        QVERIFY(!rowNamed("Food")->checkBox()->isChecked());
        QTest::mouseClick(rowNamed("Food")->checkBox(), Qt::LeftButton);
        QCOMPARE(keys(list), QStringList{"Food=c1"});
        QCOMPARE(seen, (QStringList{"", "Food=c1"}));
        // On a large window a click outside closes the category dialog, and its callback runs.
        QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(closed, 1);
        QVERIFY(!m_window.nav()->isDialogOnTop());
    }

    void cancelKeepsTheTicks_data() {
        QTest::addColumn<QString>("button");
        // The values are object names of the buttons. Both rows run the same body and expect the
        // same list, as Cancel does not roll back.
        QTest::newRow("Cancel") << "tickCancel";
        QTest::newRow("Submit") << "tickSubmit";
    }
    void cancelKeepsTheTicks() {
        QFETCH(QString, button);
        RxList<MultiSelectItem> list;
        int closed = 0;
        showMultiAccountFilter(&list,
                               {record<AccountModel>({{"_id", "a1"}, {"name", "Anna"}}),
                                record<AccountModel>({{"_id", "a2"}, {"name", "Ravi"}}),
                                record<AccountModel>({{"_id", "a3"}, {"name", "Zoe"}})},
                               [&](const QVariant&) { ++closed; });
        QTRY_COMPARE(rows().size(), 3);
        // The account dialog ignores clicks outside.
        QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
        // Gives a wrongly triggered close the chance to happen; without it the next check could
        // pass simply because nothing had been processed yet.
        QCoreApplication::processEvents();
        QVERIFY(m_window.nav()->isDialogOnTop());
        QTest::mouseClick(rowNamed("Zoe")->checkBox(), Qt::LeftButton);
        QTest::mouseClick(rowNamed("Anna")->checkBox(), Qt::LeftButton);
        clickNamed(button.toLatin1().constData());
        QTRY_COMPARE(closed, 1);
        // The list keeps the order of ticking, Zoe before Anna, not the order of the rows.
        QCOMPARE(keys(list), (QStringList{"Zoe=a3", "Anna=a1"}));
    }

    void seriesDialogFollowsTheController() {
        auto* controller = Registry::instance().put<VoucherSeriesController>();
        // The two series differ in location and type, yet both must appear: this dialog does not
        // filter the controller's list.
        controller->voucherSeriesList.assign({series("s1", "l1", "Sale Voucher"), series("s2", "l2", "Quotation")});
        RxList<MultiSelectItem> list;
        showVoucherSeriesSelectDropdown(&list);
        QTRY_COMPARE(rows().size(), 2);
        QCOMPARE(rows().at(0)->checkBox()->text(), QStringLiteral("Series s1"));
        QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
        QVERIFY(m_window.nav()->isDialogOnTop());
        QTest::mouseClick(rows().at(1)->checkBox(), Qt::LeftButton);
        QCOMPARE(keys(list), QStringList{"Series s2=s2"});
    }

    void locationDialogOffersTheBusiness() {
        session(threeLocations());
        RxList<MultiSelectItem> list;
        list.append(item("Pune", "l2"));
        // The duplicate is deliberate: both entries share the value l2, so a single click on Pune
        // must empty the list.
        list.append(item("Pune", "l2"));
        QVariantList closes;
        showMultiLocationFilter(&list, [&](const QVariant& v) { closes << v; });
        QTRY_COMPARE(rows().size(), 3);
        QCOMPARE(rows().at(2)->checkBox()->text(), QStringLiteral("Delhi"));
        QTest::mouseClick(rowNamed("Pune")->checkBox(), Qt::LeftButton);
        QCOMPARE(keys(list), QStringList{});
        QTest::mouseClick(rowNamed("Delhi")->checkBox(), Qt::LeftButton);
        // Closing through the navigator passes its result on to the callback, and the tick made
        // just before stays in the list.
        m_window.nav()->back(QStringLiteral("done"));
        QTRY_COMPARE(closes.size(), 1);
        QCOMPARE(closes.first().toString(), QStringLiteral("done"));
        QCOMPARE(keys(list), QStringList{"Delhi=l3"});
    }

    void dialogSizes_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("frame");
        // 273 pixels off each side and 200 off the height leave a frame of 820 by 568.
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1366 - 2 * 273, 768 - 200);
        // 378 by 490 is 90% of the width and 70% of the height of a 420 by 700 window.
        QTest::newRow("small") << QSize(420, 700) << QSize(378, 490);
    }
    void dialogSizes() {
        QFETCH(QSize, window);
        QFETCH(QSize, frame);
        resizeHost(window);
        auto* inventory = Registry::instance().put<InventryController>();
        QList<CategoryModel> categories;
        for (int i = 0; i < 14; ++i)
            categories.append(
                record<CategoryModel>({{"_id", QString::number(i)}, {"name", QStringLiteral("Category %1").arg(i)}}));
        inventory->categories.assign(categories);
        RxList<MultiSelectItem> list;
        // One ticked row among the fourteen makes the screenshot show both states.
        list.append(item("Category 2", "2"));
        showMultiCategoryFilter(&list);
        QTRY_COMPARE(rows().size(), 14);
        auto* body = top()->findChild<QWidget*>(QStringLiteral("dialogFrame"));
        QVERIFY(body);
        QCOMPARE(body->size(), frame);
        // mkpath also succeeds when the folder exists, so the second data row passes here too.
        QVERIFY(QDir().mkpath(test::screenshotDir()));
        const QImage shot = m_window.host()->grab().toImage();
        QVERIFY(
            shot.save(QDir(test::screenshotDir())
                          .filePath(QStringLiteral("tick_dialog_%1x%2.png").arg(window.width()).arg(window.height()))));
        // On a small window only the buttons close it.
        if (window.width() < 768) {
            QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(2, 2));
            QCoreApplication::processEvents();
            QVERIFY(m_window.nav()->isDialogOnTop());
        }
    }

    void voucherSeriesByRole_data() {
        QTest::addColumn<QStringList>("role");
        QTest::addColumn<QStringList>("offered");
        // The offered order follows the role's ids, s2 before s1, although the controller lists s1
        // first.
        QTest::newRow("role order") << QStringList{"s2", "s1"} << QStringList{"s2", "s1"};
        // s4 belongs to l2 and s5 is a Quotation, so neither id fits l1 and Sale Voucher. With no
        // id left, the result falls back to every series that does fit, in the controller's order:
        // s1, s2, s3.
        QTest::newRow("other location and type only: every series")
            << QStringList{"s4", "s5"} << QStringList{"s1", "s2", "s3"};
        QTest::newRow("no ids") << QStringList{} << QStringList{"s1", "s2", "s3"};
    }
    void voucherSeriesByRole() {
        QFETCH(QStringList, role);
        QFETCH(QStringList, offered);
        // This selects l1, the location against which the series below are filtered.
        auto* state = session(threeLocations());
        UserModel user;
        UserRoleModel r;
        r.voucherSeries = role;
        user.role = r;
        state->user.set(user);
        Registry::instance().put<VoucherSeriesController>()->voucherSeriesList.assign(
            {series("s1", "l1", "Sale Voucher"), series("s2", "l1", "Sale Voucher"), series("s4", "l2", "Sale Voucher"),
             series("s3", "l1", "Sale Voucher"), series("s5", "l1", "Quotation")});
        QStringList ids;
        for (const VoucherSeriesModel& s : getVoucherSeriesList(QStringLiteral("Sale Voucher"))) ids << *s.id;
        QCOMPARE(ids, offered);
        // The field is created without a parent here, so the unique_ptr owns it.
        std::unique_ptr<CustomDropDownList> field(VoucherSeriesDropDown(QStringLiteral("Sale Voucher"), QString(), {}));
        QCOMPARE(field->comboBox()->count(), offered.size());
        // Nothing is preselected even when series are on offer, which leaves the placeholder
        // showing.
        QCOMPARE(field->value(), QString());
        QCOMPARE(field->comboBox()->placeholderText(), QStringLiteral("Select Voucher Series"));
    }

    void locationDropDowns() {
        session({});
        std::unique_ptr<CustomDropDownList> empty(LocationDropDown({}));
        QCOMPARE(empty->comboBox()->count(), 0);
        QCOMPARE(empty->comboBox()->placeholderText(), QStringLiteral("Select your location"));
        // Starts the second half from an empty registry, so the state without locations does not
        // carry over.
        Registry::instance().reset();
        session(threeLocations());
        QList<QPair<QString, FocusNode*>> got;
        // Declared before the field that points to it, so it is destroyed after that field.
        FocusNode next;
        std::unique_ptr<CustomDropDownList> byRecord(LocationDropDown(
            [&](const LocationModel& l, FocusNode* n) {
                got.append({*l.id, n});
            },
            {.selected = threeLocations().at(1), .nextFocus = &next}));
        QCOMPARE(byRecord->comboBox()->currentText(), QStringLiteral("Pune"));
        // Emits the signal a user's pick would send. Index 2 is Delhi, so the callback gets l3
        // along with the focus node given in the options.
        Q_EMIT byRecord->comboBox()->activated(2);
        std::unique_ptr<CustomDropDownList> byId(LocationIdDropDown(
            [&](const QString& id, FocusNode* n) {
                got.append({id, n});
            },
            {.selectedId = "l3"}));
        QCOMPARE(byId->comboBox()->currentText(), QStringLiteral("Delhi"));
        Q_EMIT byId->comboBox()->activated(0);
        // The second field was given no nextFocus, so its callback receives null with l1.
        QCOMPARE(got, (QList<QPair<QString, FocusNode*>>{{"l3", &next}, {"l1", nullptr}}));
    }
};

KEMORA_TEST_MAIN(TestMultiSelect)
}  // namespace tst_multi_select
#include "tst_multi_select.moc"
