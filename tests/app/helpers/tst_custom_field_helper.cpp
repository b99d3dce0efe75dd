// The custom-field form builder in a real offscreen window: start values, what each kind of input
// writes into the record's observable data lines, lead sources from the CRM settings, and the
// inputs laid out three to a row for a look at 1366 × 768 and on a small window.
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/platform/registry.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/support/test_main.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_custom_field_helper {
using kemora::crm_kit::DataLine;
using kemora::crm_kit::getCustomFieldWidgetForm;
using kemora::crm_kit::getValue;
using kemora::crm_kit::onChangeCustomFormField;
using namespace kemora;

namespace {

// Goes through `fromJson`, so a field takes the same shape as a stored record. `id` and `type`
// overwrite the same keys in `more`, while a title given there is kept. Without one the title is
// built from the id, so "s" becomes "Field s", which `inputsWriteTheirLines` expects as the
// placeholder of its combo box.
CustomFieldWidgetModel field(const QString& id, const QString& type, QJsonObject more = {}) {
    more["_id"] = id;
    more["type"] = type;
    if (!more.contains("title")) more["title"] = QString(QStringLiteral("Field ") + id);
    return CustomFieldWidgetModel::fromJson(more);
}

// `value` is optional on purpose: passing `QString()` gives a line that holds an empty string, not
// a line without a value. That is why tests may dereference `l.value` after building a line this
// way.
DataLine line(const QString& fieldId, const QString& type, const std::optional<QString>& value) {
    DataLine l;
    l.customFieldId = fieldId;
    l.customFieldType = type;
    l.value = value;
    return l;
}

// Returns the first line with this id. A missing line and a line without a value both come back as
// `nullopt`, so a caller that dereferences the result relies on the line being there.
std::optional<QString> valueOf(const RxList<DataLine>& lines, const QString& fieldId) {
    for (const DataLine& l : lines.value())
        if (l.customFieldId == fieldId) return l.value;
    return std::nullopt;
}

}  // namespace

class TestCustomFieldHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. `leadSourcesReplaceTheOptions` puts a controller
    // into the registry, which is shared by the whole process; left there, its lead sources could
    // reach a later test.
    void init() { Registry::instance().reset(); }
    void cleanup() { Registry::instance().reset(); }

    // The order of precedence: the line's value, then the field's default, then nothing. Text of
    // spaces alone counts as blank in both places, so "   " with default "Red" starts as "Red".
    void startValue_data() {
        QTest::addColumn<bool>("hasLine");
        QTest::addColumn<QString>("lineValue");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");  // "-" for none
        QTest::newRow("line value") << true << "Blue"
                                    << "Red"
                                    << "Blue";
        QTest::newRow("blank line: default") << true << "   "
                                             << "Red"
                                             << "Red";
        QTest::newRow("no line: default") << false << ""
                                          << "Red"
                                          << "Red";
        QTest::newRow("both blank: none") << true << " "
                                          << "  "
                                          << "-";
    }
    void startValue() {
        QFETCH(bool, hasLine);
        QFETCH(QString, lineValue);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        const DataLine l = line("f", "text", lineValue);
        // With `hasLine` false the line is still built but a null pointer is passed, which stands
        // for a field the record has no line for.
        const auto got = getValue(hasLine ? &l : nullptr, defaultValue);
        // "-" stands in for `nullopt`, so an empty string returned in place of no value would fail
        // the "both blank" row.
        QCOMPARE(got.value_or(QStringLiteral("-")), expected);
    }

    void storingByLineKind_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("stored");
        QTest::newRow("text") << "text" << true;
        QTest::newRow("number") << "number" << true;
        QTest::newRow("select") << "select" << true;
        QTest::newRow("other kind") << "textarea" << false;
    }
    // The return value tells whether the text was stored. A refused kind must also leave the old
    // value alone, so "textarea" still reads "old" afterwards, and a null line is refused without
    // a crash.
    void storingByLineKind() {
        QFETCH(QString, type);
        QFETCH(bool, stored);
        DataLine l = line("f", type, QStringLiteral("old"));
        QCOMPARE(onChangeCustomFormField(QStringLiteral("new"), &l), stored);
        QCOMPARE(*l.value, stored ? QStringLiteral("new") : QStringLiteral("old"));
        QVERIFY(!onChangeCustomFormField(QStringLiteral("x"), nullptr));
    }

    void inputsWriteTheirLines() {
        RxList<DataLine> lines;
        // The text line starts with two spaces, so the input has to fall back to its default,
        // "Walk-in". The lines are assigned before the subscription below, which keeps this
        // assignment out of `changes`.
        lines.assign(
            {line("t", "text", QStringLiteral("  ")), line("n", "number", QString()), line("s", "select", QString())});
        int changes = 0;
        // Declared after `lines` and `changes`, so it is destroyed before them, together with the
        // inputs its layout hands over to it. The inputs and the subscription refer to both.
        QWidget window;
        lines.subscribe(&window, [&] { ++changes; });
        auto* layout = new QVBoxLayout(&window);
        QWidget* text =
            getCustomFieldWidgetForm(field("t", "text", {{"defaultValue", "Walk-in"}, {"isRequired", true}}), &lines);
        QWidget* number = getCustomFieldWidgetForm(field("n", "number"), &lines);
        QWidget* select =
            getCustomFieldWidgetForm(field("s", "select",
                                           {{"options", QJsonArray{QJsonObject{{"label", "Low"}, {"value", "l"}},
                                                                   QJsonObject{{"label", "High"}, {"value", "h"}}}}}),
                                     &lines);
        QWidget* unknown = getCustomFieldWidgetForm(field("u", "date"), &lines);
        for (QWidget* w : {text, number, select, unknown}) layout->addWidget(w);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(unknown->objectName(), QStringLiteral("customFieldPlaceholder"));
        QVERIFY(!unknown->findChild<QLineEdit*>());

        auto* textEdit = text->findChild<QLineEdit*>();
        QCOMPARE(textEdit->text(), QStringLiteral("Walk-in"));
        QCOMPARE(textEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // Selecting everything first lets one Backspace empty the field in a single edit, which
        // counts as one change and not one for each letter of "Walk-in".
        textEdit->setFocus();
        textEdit->selectAll();
        QTest::keyClick(textEdit, Qt::Key_Backspace);
        // The line must now hold an empty string; a value reset to `nullopt` would read "-" here.
        QCOMPARE(valueOf(lines, "t").value_or("-"), QString());
        QVERIFY(!validateForm(text));  // required and empty
        QTest::keyClicks(textEdit, QStringLiteral("Ann"));
        QCOMPARE(*valueOf(lines, "t"), QStringLiteral("Ann"));

        auto* numberEdit = number->findChild<QLineEdit*>();
        numberEdit->setFocus();
        // The letter is turned away by the input, so three key presses leave "12" and add only two
        // changes.
        QTest::keyClicks(numberEdit, QStringLiteral("12a"));
        QCOMPARE(numberEdit->text(), QStringLiteral("12"));
        QCOMPARE(*valueOf(lines, "n"), QStringLiteral("12"));
        QVERIFY(validateForm(number));  // not required

        auto* combo = select->findChild<QComboBox*>();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->placeholderText(), QStringLiteral("Field s"));
        // The signal is emitted by hand, as if the user had picked the second entry. The line
        // receives the option's value "h", not its label "High".
        Q_EMIT combo->activated(1);
        QCOMPARE(*valueOf(lines, "s"), QStringLiteral("h"));
        // The sum is 7. It also shows that building the form, displaying the default and the
        // refused "a" do not notify, since the subscription was in place before all of them.
        QCOMPARE(changes, 1 + 3 + 2 + 1);  // empty, three letters, two digits, one choice
    }

    void fieldWithoutLineStoresNothing() {
        RxList<DataLine> lines;
        lines.assign({line("other", "text", QStringLiteral("keep"))});
        std::unique_ptr<QWidget> w(getCustomFieldWidgetForm(field("t", "text"), &lines));
        auto* edit = w->findChild<QLineEdit*>();
        QCOMPARE(edit->text(), QString());
        QTest::keyClicks(edit, QStringLiteral("x"));
        // Typing must neither add a line for the field nor touch the line of another field.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(*lines.at(0).value, QStringLiteral("keep"));
    }

    void leadSourcesReplaceTheOptions() {
        auto* crm = Registry::instance().put<CrmLandingController>();
        CrmSettingsModel settings = CrmSettingsModel::fromJson(
            QJsonObject{{"leadSources", QJsonArray{QJsonObject{{"_id", "ls1"}, {"title", "Walk-in"}},
                                                   QJsonObject{{"_id", "ls2"}, {"title", "Web"}}}}});
        // Set before the form is built below, so the sources are there when the combo box is
        // filled.
        crm->crmSettings.set(settings);
        RxList<DataLine> lines;
        lines.assign({line("s", "select", QStringLiteral("ls2"))});
        std::unique_ptr<QWidget> w(getCustomFieldWidgetForm(
            field(
                "s", "select",
                {{"template", "Lead Sources"}, {"options", QJsonArray{QJsonObject{{"label", "Own"}, {"value", "o"}}}}}),
            &lines));
        auto* combo = w->findChild<QComboBox*>();
        // Two entries are the two lead sources alone; had the field's own option been kept beside
        // them, there would be three.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Walk-in"));
        // The stored "ls2" is matched against the source's `_id`, and the title is what is shown.
        QCOMPARE(combo->currentText(), QStringLiteral("Web"));
        // A start value that is no entry's value chooses nothing.
        lines.assign({line("s", "select", QStringLiteral("o"))});
        std::unique_ptr<QWidget> none(
            getCustomFieldWidgetForm(field("s", "select", {{"template", "Lead Sources"}}), &lines));
        QCOMPARE(none->findChild<QComboBox*>()->currentIndex(), -1);
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("perRow");
        QTest::newRow("1366x768") << QSize(1366, 768) << 3;
        QTest::newRow("small") << QSize(420, 700) << 1;
    }
    void screenshots() {
        QFETCH(QSize, size);
        QFETCH(int, perRow);
        RxList<DataLine> lines;
        QList<CustomFieldWidgetModel> fields{
            field("1", "text", {{"title", "Customer reference"}, {"isRequired", true}}),
            field("2", "number", {{"title", "Warranty months"}, {"defaultValue", "12"}}),
            field("3", "select",
                  {{"title", "Priority"},
                   {"options", QJsonArray{QJsonObject{{"label", "Low"}, {"value", "l"}},
                                          QJsonObject{{"label", "High"}, {"value", "h"}}}}}),
            field("4", "text", {{"title", "Accessories"}})};
        // Field 3 starts on "h"; the others get empty strings, so field 2 has a blank line and a
        // default of "12".
        for (const auto& f : fields)
            lines.append(line(*f.id, *f.type, f.id == QStringLiteral("3") ? QStringLiteral("h") : QString()));
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(size);
        auto* grid = new QGridLayout(&window);
        grid->setSpacing(20);
        grid->setContentsMargins(20, 20, 20, 20);
        // Fills row by row: with three to a row, the fourth field (i = 3) lands in row 1, column
        // 0; with one to a row, in row 3, column 0.
        for (int i = 0; i < fields.size(); ++i)
            grid->addWidget(getCustomFieldWidgetForm(fields.at(i), &lines), i / perRow, i % perRow);
        // An empty row below the fields takes the spare height, so the inputs stay together at the
        // top. For four fields it is row 2 with three to a row and row 5 with one.
        grid->setRowStretch(int(fields.size()) / perRow + 1, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Saving an image does not create missing folders, so the folder has to exist first.
        QVERIFY(QDir().mkpath(test::screenshotDir()));
        const QImage shot = window.grab().toImage();
        QVERIFY(
            shot.save(QDir(test::screenshotDir())
                          .filePath(QStringLiteral("custom_fields_%1x%2.png").arg(size.width()).arg(size.height()))));
        // Fields of one row share it evenly.
        const auto titled = window.findChildren<FormChildWithTitle*>();
        QCOMPARE(titled.size(), 4);
        // One pixel of difference is allowed because widths are whole numbers: 1366 less 40 of
        // margins and 40 of spacing leaves 1286, which three columns cannot share exactly. With
        // one field to a row there is nothing to compare.
        if (perRow == 3) QVERIFY(qAbs(titled.at(0)->width() - titled.at(1)->width()) <= 1);
    }
};

KEMORA_TEST_MAIN(TestCustomFieldHelper)
}  // namespace tst_custom_field_helper
#include "tst_custom_field_helper.moc"
