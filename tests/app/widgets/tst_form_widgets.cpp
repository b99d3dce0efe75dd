// The form building blocks in a real window: validation messages, Enter moving the focus, every
// edit reaching the screen, typed text surviving a switch of layout, drop-down validation and
// the buttons' focus colour and cancel action.
#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_form_widgets {
using namespace kemora;

namespace {

// What a screen's controller would own.
struct FormState {
    // The fields are given plain pointers to these, so the state has to outlive the widgets built
    // on it. The tests declare it before their window, and C++ then destroys the window first.
    TextController name, qty;
    FocusNode nameFocus, qtyFocus;
    // The texts reported by the name field, in order; the quantity field has no callback and adds
    // nothing.
    QStringList changes;
};

// Builds the same two fields in either layout on one shared state, which is what lets text and
// focus survive a switch between them. Enter leads from the name to the quantity, which names no
// next node. The widget comes back without a parent, so the caller has to put it into a layout or
// own it.
QWidget* formView(FormState* s, bool small) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    InputFieldOptions name{.controller = &s->name, .focusNode = &s->nameFocus, .nextfocusNode = &s->qtyFocus};
    // Captures the pointer itself, so the callback stays usable after this function has returned,
    // as long as the state lives.
    name.onChanged = [s](const QString& t) { s->changes << t; };
    InputFieldOptions qty{.controller = &s->qty, .focusNode = &s->qtyFocus, .required = false};
    if (small) {
        name.labelText = QStringLiteral("Name");
        l->addWidget(new CustomInputFormFieldMobile(name, w));
        l->addWidget(new CustomInputFormFieldMobile(qty, w));
    } else {
        l->addWidget(new CustomInputFormField(name, w));
        l->addWidget(new CustomInputFormField(qty, w));
    }
    return w;
}

// A widget gets the keyboard focus only in an active window, so tests that check hasFocus() need
// this and not just show(). A timeout is recorded as a failure, but the caller still goes on.
void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

// The class has no fields; a test builds what it needs on its own stack, and a window deletes the
// widgets placed in its layout. Where a focus change is awaited with QTRY_VERIFY, it may need a
// turn of the event loop.
class TestFormWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A rebuilt form drops its focus nodes before its old fields are deleted: focus leaving such a
    // field must not reach the node that is gone (it crashed the purchase batch form).
    void focusLeavingAFieldWhoseNodeIsGone() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        auto* second = new QLineEdit;
        column->addWidget(first);
        column->addWidget(second);
        // Owned by a smart pointer so that the node can be destroyed in the middle of the test
        // while the line edit lives on.
        auto node = std::make_unique<FocusNode>();
        bindFocus(first, node.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // The node must be seen to follow the field first; otherwise the focus leaving it later
        // would prove nothing.
        QTRY_VERIFY(node->hasFocus.value());
        // Watches the node's lifetime token without keeping it alive. That it has expired after
        // the reset shows that nothing else, the focus binding included, holds on to the token.
        const std::weak_ptr<const bool> alive = node->lifetime();
        node.reset();
        QVERIFY(alive.expired());
        // The first field now loses the focus with its node already destroyed. Getting past this
        // line without touching the node is what the test is about.
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
    }

    // The option has three states: absent and true both ask for a text, and only an explicit false
    // accepts an empty field.
    void requiredUnlessOptional_data() {
        QTest::addColumn<std::optional<bool>>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("absent, empty") << std::optional<bool>() << ""
                                       << "This field can't be empty";
        QTest::newRow("true, empty") << std::optional<bool>(true) << ""
                                     << "This field can't be empty";
        QTest::newRow("false, empty") << std::optional<bool>(false) << ""
                                      << "";
        QTest::newRow("absent, filled") << std::optional<bool>() << "x"
                                        << "";
    }
    void requiredUnlessOptional() {
        QFETCH(std::optional<bool>, required);
        QFETCH(QString, text);
        QFETCH(QString, message);
        for (bool small : {false, true}) {
            TextController c;
            // The text is set before the field exists, so the field has to take it over from the
            // controller when it is built; otherwise the filled row would fail as empty.
            c.setText(text);
            QWidget window;
            auto* l = new QVBoxLayout(&window);
            InputFieldOptions o{.controller = &c, .required = required};
            // The cast sets the shared base as the type of the whole expression, and the other
            // branch converts to it.
            FormFieldBase* field =
                small ? static_cast<FormFieldBase*>(new CustomInputFormFieldMobile(o)) : new CustomInputFormField(o);
            l->addWidget(field);
            window.show();
            // Given the window and not the field, so it has to find the field below it. It returns
            // the verdict and also leaves the message on the field, which the next check reads.
            QCOMPARE(validateForm(&window), message.isEmpty());
            QCOMPARE(field->errorText(), message);
            if (!small && !message.isEmpty())
                QCOMPARE(static_cast<CustomInputFormField*>(field)->box()->currentOutline().rgba(), palette::kAccent);
        }
    }

    // A "This field can't be empty" (or "field required") line shown by a save goes as soon as the
    // field is filled, typed or chosen (it used to stay until the next save).
    void shownMessageGoesWhenFilled_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text field") << "input";
        QTest::newRow("small text field") << "small";
        QTest::newRow("drop-down") << "list";
    }
    void shownMessageGoesWhenFilled() {
        QFETCH(QString, kind);
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        TextController text;
        FormFieldBase* field = nullptr;
        CustomDropDownList* list = nullptr;
        // For the drop-down, field and list point to the same widget; for the text kinds list
        // stays null, and that picks the branch further down.
        if (kind == QLatin1String("list")) {
            field = list = new CustomDropDownList(QStringLiteral("Mode"),
                                                  dropDownItems({QStringLiteral("Cash"), QStringLiteral("Card")}),
                                                  [](const QString&, FocusNode*) {}, {.isRequired = true});
        } else {
            InputFieldOptions o{.controller = &text};
            field = kind == QLatin1String("small") ? new CustomInputFormFieldMobile(o) : new CustomInputFormField(o);
        }
        l->addWidget(field);
        window.show();
        // Stands for a save: the message has to be there before filling the field can be seen to
        // remove it.
        QVERIFY(!validateForm(&window));
        QVERIFY(!field->errorText().isEmpty());
        if (list) {
            // Setting the index from code sends no activated signal, which Qt keeps for a choice
            // made by the user. The message therefore has to go on the change of index itself.
            list->comboBox()->setCurrentIndex(1);
            QCOMPARE(field->errorText(), QString());
            return;
        }
        QLineEdit* edit = field->findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("SN-1"));
        QCOMPARE(field->errorText(), QString());
        // Emptied again: no message while typing; the next save shows it again.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(field->errorText(), QString());
        QVERIFY(!validateForm(&window));
        QCOMPARE(field->errorText(), QStringLiteral("This field can't be empty"));
    }

    void enterMovesFocusToNextNode() {
        FormState s;
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        l->addWidget(formView(&s, false));
        showActive(window);
        // Asks through the node and not the line edit, so the way from node to widget is covered;
        // the check after it covers the way back.
        s.nameFocus.requestFocus();
        QTRY_VERIFY(s.nameFocus.hasFocus.value());
        // The name comes first because formView adds it first.
        QLineEdit* first = window.findChildren<QLineEdit*>().at(0);
        QTest::keyClicks(first, QStringLiteral("Pen"));
        QTest::keyClick(first, Qt::Key_Return);
        // Enter follows nextfocusNode to the quantity. The name's node has to give up its flag at
        // the same time, so that no two nodes claim the focus.
        QTRY_VERIFY(s.qtyFocus.hasFocus.value());
        QVERIFY(!s.nameFocus.hasFocus.value());
        QCOMPARE(s.name.text.value(), QStringLiteral("Pen"));
    }

    // A form's layout steps the focus with the bare arrow keys that its fields leave unused; a
    // modified arrow moves nothing.
    void arrowKeysStepAlongTheForm() {
        // The fields are plain line edits without any binding, so the stepping has to come from
        // the form. A single-line edit has no use for Up and Down and lets them pass to its
        // parent.
        ArrowFocusForm window;
        auto* l = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        auto* second = new QLineEdit;
        l->addWidget(first);
        l->addWidget(second);
        showActive(window);
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // Sent before the bare key, from the same field, so the step that follows shows that only
        // the modifier held the focus back.
        QTest::keyClick(first, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Down);
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Up);
        QTRY_VERIFY(first->hasFocus());
    }

    // The report bar: the large layout's filter, the extra piece beside it, PDF and Excel; the small
    // layout's filter and export sheet, which builds the extra piece only when it opens.
    void reportBarButtons_data() {
        // The names are the bar's pieces in layout order, so a swapped pair fails as well as a
        // missing one.
        QTest::addColumn<bool>("small");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("extrasBuilt");
        QTest::newRow("large") << false << QStringList{"filterButton", "extraPiece", "pdfButton", "excelButton"} << 1;
        QTest::newRow("small") << true << QStringList{"filterButton", "exportButton"} << 0;
    }
    void reportBarButtons() {
        QFETCH(bool, small);
        QFETCH(QStringList, names);
        QFETCH(int, extrasBuilt);
        QWidget host;
        auto* bar = new QHBoxLayout(&host);
        // Counters and not flags, so that an action run twice fails too.
        int filters = 0, pdfs = 0, extras = 0;
        addReportBarButtons(
            bar, small, [&filters] { ++filters; }, [&pdfs] { ++pdfs; }, [] {},
            [&extras]() -> QWidget* {
                ++extras;
                auto* w = new QWidget;
                w->setObjectName(QStringLiteral("extraPiece"));
                return w;
            });
        QStringList shown;
        for (int i = 0; i < bar->count(); ++i) {
            // Every item in the bar has to be a widget: a spacer or stretch would give a null
            // pointer here.
            shown << bar->itemAt(i)->widget()->objectName();
        }
        QCOMPARE(shown, names);
        QCOMPARE(extras, extrasBuilt);
        host.findChild<QAbstractButton*>(QStringLiteral("filterButton"))->click();
        QCOMPARE(filters, 1);
        // Only the large bar holds a PDF button of its own; in the small one the lookup would find
        // nothing to click.
        if (!small) {
            host.findChild<QAbstractButton*>(QStringLiteral("pdfButton"))->click();
            QCOMPARE(pdfs, 1);
        }
    }

    // Clearing a field reaches the screen like any other edit, in both layouts.
    void clearingNotifies() {
        for (bool small : {false, true}) {
            // Made anew for each layout, so the list of changes starts empty both times.
            FormState s;
            QWidget window;
            auto* l = new QVBoxLayout(&window);
            l->addWidget(formView(&s, small));
            showActive(window);
            QLineEdit* first = window.findChildren<QLineEdit*>().at(0);
            first->setFocus();
            QTest::keyClicks(first, QStringLiteral("5"));
            QTest::keyClick(first, Qt::Key_Backspace);
            // Typing and deleting one character gives exactly two reports, the second of them
            // empty. A field that kept quiet about empty text would leave the screen with "5".
            QCOMPARE(s.changes, (QStringList{QStringLiteral("5"), QString()}));
            QCOMPARE(s.name.text.value(), QString());
        }
    }

    void textSurvivesLayoutSwitch() {
        FormState s;
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        // Without margins the switcher is as wide as the window, so it gets the 1366 and 600 set
        // below.
        l->setContentsMargins(0, 0, 0, 0);
        // The builder for the middle layout is null; the two widths used here fall into the large
        // and the small class.
        auto* sw =
            new ResponsiveWidget([&s] { return formView(&s, false); }, nullptr, [&s] { return formView(&s, true); });
        l->addWidget(sw);
        window.resize(1366, 700);
        showActive(window);
        QTRY_COMPARE(sw->shownLayout(), ScreenClass::large);
        QLineEdit* first = sw->findChildren<QLineEdit*>().at(0);
        first->setFocus();
        QTest::keyClicks(first, QStringLiteral("Blue ink"));
        window.resize(600, 900);
        QTRY_COMPARE(sw->shownLayout(), ScreenClass::small);
        QVERIFY(sw->findChild<CustomInputFormFieldMobile*>());
        // This is another line edit, made by the small builder, so its text can only have come
        // through the shared controller. The pointer taken before the switch is not used again, as
        // its widget may be gone.
        QCOMPARE(sw->findChildren<QLineEdit*>().at(0)->text(), QStringLiteral("Blue ink"));
        // The focus has to follow to the new field too, so that the user can go on typing.
        QTRY_VERIFY(sw->findChildren<QLineEdit*>().at(0)->hasFocus());
    }

    void dropDownRequired_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("message");
        QTest::newRow("required") << true << false << "field required";
        QTest::newRow("required, small") << true << true << "field required";
        QTest::newRow("optional") << false << false << "";
    }
    void dropDownRequired() {
        QFETCH(bool, required);
        QFETCH(bool, small);
        QFETCH(QString, message);
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        QString chosen;
        FocusNode* handed = nullptr;
        FocusNode next;
        // The list is only told which node comes next; the test later compares the address it
        // hands on.
        const DropDownOptions o{.isRequired = required, .nextFocus = &next};
        auto onChanged = [&](const QString& v, FocusNode* n) {
            chosen = v;
            handed = n;
        };
        const QList<DropDownItem> items = dropDownItems({QStringLiteral("Cash"), QStringLiteral("Card")});
        CustomDropDownList* list = small ? new CustomDropDownListMobile(QStringLiteral("Mode"), items, onChanged, o)
                                         : new CustomDropDownList(QStringLiteral("Mode"), items, onChanged, o);
        l->addWidget(list);
        window.show();
        QCOMPARE(list->validate(), message);
        // A choice reaches the screen with the next node; the list itself moves no focus.
        Q_EMIT list->comboBox()->activated(1);
        // Items count from 0, so the activated index 1 is "Card".
        QCOMPARE(chosen, QStringLiteral("Card"));
        QCOMPARE(handed, &next);
        // Emitting the signal by hand did not move the box's own index, so it is set here before
        // the value is read.
        list->comboBox()->setCurrentIndex(1);
        QCOMPARE(list->validate(), QString());
        QCOMPARE(list->value(), QStringLiteral("Card"));
    }

    // A closed drop-down under the wheel while another field has the focus leaves the wheel to the
    // form around it (which scrolls); only the focused one takes it (a choice changed by scrolling
    // would be saved unseen).
    void wheelChangesOnlyAFocusedDropDown_data() {
        QTest::addColumn<bool>("dateFilter");
        QTest::addColumn<bool>("focused");
        QTest::newRow("drop-down, not focused") << false << false;
        QTest::newRow("drop-down, focused") << false << true;
        QTest::newRow("date filter, not focused") << true << false;
        QTest::newRow("date filter, focused") << true << true;
    }
    void wheelChangesOnlyAFocusedDropDown() {
        QFETCH(bool, dateFilter);
        QFETCH(bool, focused);
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        auto* other = new QLineEdit(&form);
        column->addWidget(other);
        QStringList changes;
        QComboBox* combo = nullptr;
        if (dateFilter) {
            auto* dates = new DateFilterDropDown(
                QStringLiteral("Date"), [&](const QString& a, const QString&) { changes << a; }, std::nullopt, &form);
            column->addWidget(dates);
            combo = dates;
        } else {
            auto* list = new CustomDropDownList(
                QStringLiteral("Brand"),
                dropDownItems({QStringLiteral("Acme"), QStringLiteral("Bolt"), QStringLiteral("Crest")}),
                [&](const QString& v, FocusNode*) { changes << v; }, {}, &form);
            column->addWidget(list);
            combo = list->comboBox();
        }
        // Starts on the first entry, so that a step down has somewhere to go. Setting it from code
        // must not be reported, as the rows without focus expect no changes at all.
        combo->setCurrentIndex(0);
        showActive(form);
        if (focused)
            combo->setFocus();
        else
            other->setFocus();
        // The focus must have settled before the wheel event is sent, since the answer depends on
        // it at that moment.
        QTRY_VERIFY(focused ? combo->hasFocus() : other->hasFocus());
        const QPoint at = combo->rect().center();
        // One notch of a common wheel towards the user: Qt counts in eighths of a degree, so -120
        // is 15 degrees, which moves a combo box one entry down, here from 0 to 1.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Delivered before the call returns, so the event on the stack can be asked right away
        // whether it was accepted.
        QApplication::sendEvent(combo, &wheel);
        // Taken (accepted) only when focused; else left to the widgets around it, which scroll.
        QCOMPARE(wheel.isAccepted(), focused);
        QCOMPARE(combo->currentIndex(), focused ? 1 : 0);
        if (!focused) {
            QVERIFY(changes.isEmpty());
            QVERIFY(other->hasFocus());  // and the wheel took no focus
        }
    }

    void saveButtonTurnsGreenWithFocus() {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        // Optional and first in the window; it only holds the focus while the button is looked at
        // without it.
        auto* field = new CustomInputFormField({.required = false});
        FocusNode saveFocus;
        int saved = 0;
        auto* save = new SaveButton(
            QStringLiteral("Save"), [&] { ++saved; }, {}, &saveFocus);
        l->addWidget(field);
        l->addWidget(save);
        showActive(window);
        field->lineEdit()->setFocus();
        const QColor primary = ThemeHelper::primaryColor();
        QCOMPARE(save->currentBackground(), primary);
        QCOMPARE(save->currentTitleColor(), QColor(Qt::white));
        // Goes through the node given to the button, so the test also covers that the two are
        // bound.
        saveFocus.requestFocus();
        QTRY_VERIFY(save->hasFocus());
        QCOMPARE(save->currentBackground(), withOpacity(QColor::fromRgba(palette::kSuccess), 0.6));
        QCOMPARE(save->currentTitleColor().rgba(), 0xFF111111u);
        // Taken while the button still has the focus, because a grab paints the state of the
        // moment.
        const QImage focused = save->grab().toImage();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(saved, 1);
        field->lineEdit()->setFocus();
        QTRY_VERIFY(!save->hasFocus());
        QCOMPARE(save->currentBackground(), primary);
        // What is drawn follows: the centre-left of the button is green, then the primary colour again.
        const QImage plain = save->grab().toImage();
        // The two pictures are compared with each other and not with a fixed colour, so the probe
        // does not depend on the exact shade.
        const QPoint probe(6, save->height() / 2);
        QVERIFY(focused.pixelColor(probe) != plain.pixelColor(probe));
    }

    void iconTitleGap() {
        IconButtonV2 both({.bgColor = Qt::white, .title = QStringLiteral("Go"), .icon = IconKind::add});
        both.resize(both.sizeHint());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: an icon ending
        // at 20 and a title starting at 24 leave 24 - 20 - 1 = 3 free pixels.
        QCOMPARE(both.titleRect().left() - both.iconRect().right() - 1, 3);
        IconButtonV2 iconOnly({.bgColor = Qt::white, .icon = IconKind::add});
        QVERIFY(iconOnly.titleRect().isEmpty());
        ExcelButton excel([] {});
        excel.resize(excel.sizeHint());
        QCOMPARE(excel.iconRect().width(), 16);
        // 28 in all; counting the gap of 3 for a title that is not there would make it 31.
        QCOMPARE(excel.sizeHint().width(), 16 + 2 * 5 + 2);  // the image alone, no gap
        RefreshButton refresh([] {}, false);
        QVERIFY(refresh.titleRect().isEmpty());
    }

    void roundedDisabledAndSegments() {
        int taps = 0;
        // It has an action as well as the flag, so zero taps are due to the flag and not to a
        // missing callback.
        RoundedIconButton off(
            IconKind::edit,
            {.circleColor = QColor::fromRgba(palette::kAccent), .onTap = [&] { ++taps; }, .disabled = true});
        off.resize(off.sizeHint());
        off.show();
        QTest::mouseClick(&off, Qt::LeftButton);
        QCOMPARE(taps, 0);
        QList<int> reported;
        SegmentedControlWithActions seg({QStringLiteral("Day"), QStringLiteral("Week")}, 1,
                                        [&](int i) { reported << i; });
        // The size comes first, because the point to click is taken from segmentRect().
        seg.resize(200, 40);
        seg.show();
        QTest::mouseClick(&seg, Qt::LeftButton, {}, seg.segmentRect(0).center());
        QCOMPARE(reported, QList<int>{0});
        // The click was reported as 0, but the selection is still 1: the control only tells its
        // owner, who has to decide on the new choice.
        QCOMPARE(seg.selectedIndex(), 1);
        int deleted = 0;
        // Titles and actions belong together by position: entry 1, "Delete", runs the second
        // callback.
        CustomPopMenuButton menu({QStringLiteral("Edit"), QStringLiteral("Delete")}, {[] {}, [&] { ++deleted; }});
        menu.menu()->actions().at(1)->trigger();
        QCOMPARE(deleted, 1);
    }

    void cancelWithoutActionClosesItsDialog() {
        QWidget host;
        host.resize(1366, 768);
        host.show();
        // Only a dialog is opened here, so the table needs no routes.
        RouteTable table({});
        Navigator nav(&host, &table);
        // The button is given no navigator, so this one is made the shared instance for the test.
        // The earlier one is kept and put back below, since nav dies with this function.
        Navigator* previous = Navigator::instance();
        Navigator::setInstance(&nav);
        QPointer<CancelButton> cancel;
        auto pending = nav.showDialog([&cancel] {
            auto* panel = new QWidget;
            auto* l = new QVBoxLayout(panel);
            cancel = new CancelButton();
            l->addWidget(cancel);
            return panel;
        });
        // The builder sets this pointer, so waiting for it also waits for the dialog to be built.
        QTRY_VERIFY(cancel);
        QCOMPARE(nav.depth(), 1);
        QVERIFY(nav.isDialogOnTop());
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Runs the event loop until the dialog's task has finished, so the depth below is read
        // after the closing and not during it.
        const NavResult result = test::await(std::move(pending));
        QCOMPARE(nav.depth(), 0);
        Navigator::setInstance(previous);
        // A cancelled dialog may give no result or an invalid value; either one means that nothing
        // was chosen.
        QVERIFY(!result || !result->isValid());
    }

    void containersAndTiles() {
        // The divider comes with the subtitle: without one there is nothing to set apart.
        ContainerWrapper bare(new QWidget);
        QVERIFY(!bare.hasDivider());
        ContainerWrapper sub(new QWidget,
                             {.subtitle = QStringLiteral("Please fill in the information below, Required *")});
        QVERIFY(sub.hasDivider());
        CustomExpansionTile locked(QStringLiteral("More"), {new QWidget}, {.enabled = false});
        locked.show();
        QTest::mouseClick(locked.header(), Qt::LeftButton);
        QVERIFY(!locked.isExpanded());
        // The same click on a tile with default options opens it, which shows that the click on
        // the locked one did reach its header.
        CustomExpansionTile open(QStringLiteral("More"), {new QWidget});
        open.show();
        QTest::mouseClick(open.header(), Qt::LeftButton);
        QVERIFY(open.isExpanded());
        QWidget small;
        small.resize(600, 900);
        auto* l = new QVBoxLayout(&small);
        auto* filter = new FilterSideDialogueWrapper(
            new QWidget, [] {}, [] {});
        l->addWidget(filter);
        small.show();
        QVERIFY(filter->showsSmallHeader());
        small.resize(1366, 768);
        // The same wrapper has to follow the window from 600 to 1366 and not keep the header it
        // was built with.
        QTRY_VERIFY(!filter->showsSmallHeader());
    }
};

// As this class is declared in a .cpp file, its generated .moc has to be included below it.
KEMORA_TEST_MAIN(TestFormWidgets)
}  // namespace tst_form_widgets
#include "tst_form_widgets.moc"
