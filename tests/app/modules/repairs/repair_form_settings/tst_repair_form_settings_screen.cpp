// The repair form settings in the program's own window, signed in against the stand-in service: the
// field designer and the intake's customer fields it makes, and the switches showing what is saved.
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "tests/app/modules/repairs/kit/job_sheet_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace tst_repair_form_settings_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::job_sheet_window;

class TestRepairFormSettingsScreen : public test::job_sheet_window::JobSheetWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // "Manage Custom Fields" on "Features & Options": the demo's two job sheet fields dragged from the
    // pool onto the general line, reordered by their grips, sent back and dropped again, saved; the
    // next intake form shows them. Then "Add Customer" on the intake form, and the small form's check
    // lines in columns. Narrow windows come first: a page over the shell cannot make the window
    // narrower than the shell's wide layout allows.
    void designerAndIntakeCustomer() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        resizeUntilHeld(window, {400, 800});
        fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QWidget* settingsPage = nav->currentWidget();
        const auto openDesigner = [&]() -> QWidget* {
            QAbstractButton* manage = nullptr;
            [&] {
                QTRY_VERIFY((manage = shown<QAbstractButton>(settingsPage, QStringLiteral("manageCustomFields"))) !=
                            nullptr);
            }();
            if (!manage) return nullptr;
            QTest::mouseClick(manage, Qt::LeftButton);
            QWidget* designer = nullptr;
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT(
                    (designer = shown(nav->currentWidget(), QStringLiteral("repairFieldDesigner"))) != nullptr, 10000);
            }();
            return designer;
        };
        // Presses on `handle`, drags past the start distance and releases at `at` of `target`.
        const auto dragTo = [](QWidget* handle, QWidget* target, QPoint at) {
            const QPoint start(handle->width() / 2, handle->height() / 2);
            QTest::mousePress(handle, Qt::LeftButton, {}, start);
            QTest::mouseMove(handle, start + QPoint(0, 15));
            const QPoint end = handle->mapFromGlobal(target->mapToGlobal(at));
            QTest::mouseMove(handle, end);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
        };
        RepairCustomizeFieldController* d = nullptr;
        const auto generalTitles = [&d] {
            QStringList out;
            for (const CustomFieldWidgetModel& field : d->generalFormLines) out << field.title.value_or(QString());
            return out;
        };

        // ---- narrow: "C.F", one column; both lines empty, the two fields in the pool ----
        QCOMPARE(shown<QAbstractButton>(settingsPage, QStringLiteral("manageCustomFields"))->text(),
                 QStringLiteral("C.F"));
        QWidget* designer = openDesigner();
        QVERIFY(designer);
        d = Registry::instance().find<RepairCustomizeFieldController>();
        QVERIFY(d);
        QTRY_COMPARE(d->unusedFields.size(), 2);
        QTRY_COMPARE(designer->width(), 400);
        QCOMPARE(shownAll(designer, QStringLiteral("designerEmpty")).size(), 2);
        QCOMPARE(shownAll(designer, QStringLiteral("designerPoolCard")).size(), 2);
        QCOMPARE(shown<QLabel>(designer, QStringLiteral("designerPoolType"))->text(), QStringLiteral("Textarea"));
        save(window, QStringLiteral("designer_empty"));
        // The first card onto the general line; a click outside closes the designer and keeps it.
        QWidget* generalLine = shown(designer, QStringLiteral("designerGeneral"));
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 50));
        QTRY_COMPARE(generalTitles(), QStringList{"Technician Notes"});
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 1);
        QVERIFY(
            !shown(generalLine, QStringLiteral("designerTrailingGap")));  // narrow: only the additional line has one
        save(window, QStringLiteral("designer"));
        // It covers the narrow window: Escape closes it, keeping the line as a click outside would.
        const QPointer<QWidget> closing(designer);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QTRY_VERIFY(!closing);
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));

        // ---- wide: "Manage Custom Fields" shows the unsaved line again ----
        resizeUntilHeld(window, {1366, 768});
        designer = openDesigner();
        QVERIFY(designer);
        QCOMPARE(Registry::instance().find<RepairCustomizeFieldController>(), d);
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 1);
        QCOMPARE(generalTitles(), QStringList{"Technician Notes"});
        QCOMPARE(titlesOfPool(designer), QStringList{"Warranty"});
        generalLine = shown(designer, QStringLiteral("designerGeneral"));
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 10));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        QVERIFY(!shown(designer, QStringLiteral("designerPoolCard")));
        // The textarea shows only its grip and minus; the select field's preview is a drop-down.
        QList<QWidget*> rows = shownAll(designer, QStringLiteral("designerRow"));
        QVERIFY(rows.at(0)->findChild<QWidget*>(QStringLiteral("customFieldPreviewEmpty")));
        QVERIFY(rows.at(1)->findChild<QWidget*>(QStringLiteral("customFieldPreview")));
        // The first row's grip released low on the second row: Warranty, Technician Notes.
        dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), rows.at(1), QPoint(20, rows.at(1)->height() - 2));
        QTRY_COMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
        // A grip released on the other line, or below the trailing gap: nothing moves.
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        QWidget* additional = shown(designer, QStringLiteral("designerAdditional"));
        QWidget* trailing =
            shown(shown(designer, QStringLiteral("designerGeneral")), QStringLiteral("designerTrailingGap"));
        QVERIFY(trailing);
        QCOMPARE(trailing->height(), 50);
        for (const auto& [target, at] : {std::pair{additional, QPoint(20, additional->height() / 2)},
                                         std::pair{trailing, QPoint(20, trailing->height() - 4)}}) {
            rows = shownAll(designer, QStringLiteral("designerRow"));
            dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), target, at);
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
            QCOMPARE(d->additionalFormLines.size(), 0);
        }
        // High in the trailing gap: the gap after the last row, so the first row ends the line.
        rows = shownAll(designer, QStringLiteral("designerRow"));
        dragTo(shown(rows.at(0), QStringLiteral("designerGrip")), trailing, QPoint(20, 4));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // The last to the top.
        rows = shownAll(designer, QStringLiteral("designerRow"));
        dragTo(shown(rows.at(1), QStringLiteral("designerGrip")), rows.at(0), QPoint(20, 2));
        QTRY_COMPARE(generalTitles(), (QStringList{"Warranty", "Technician Notes"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // A row's minus sends it to the pool; dragged back, it ends the line again.
        QTest::mouseClick(shown<QAbstractButton>(shownAll(designer, QStringLiteral("designerRow")).at(0),
                                                 QStringLiteral("designerRemove")),
                          Qt::LeftButton);
        QTRY_COMPARE(generalTitles(), QStringList{"Technician Notes"});
        QTRY_COMPARE(titlesOfPool(designer), QStringList{"Warranty"});
        dragTo(shown(designer, QStringLiteral("designerPoolCard")), generalLine, QPoint(generalLine->width() / 2, 10));
        QTRY_COMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QTRY_COMPARE(shownAll(designer, QStringLiteral("designerRow")).size(), 2);
        // "Custom Field": a new job sheet field, once saved, waits in the pool.
        QTest::mouseClick(shown(designer, QStringLiteral("createCustomField")), Qt::LeftButton);
        QWidget* create = nullptr;
        QTRY_VERIFY((create = shown(nav->currentWidget(), QStringLiteral("createCustomFieldDialog"))) != nullptr);
        auto* editor = Registry::instance().find<CreateCustomFieldController>();
        QCOMPARE(editor->customField.value().ref.value_or(QString()), QStringLiteral("jobSheet"));
        QTest::keyClicks(shown(create, QStringLiteral("fieldLabel"))->findChild<QLineEdit*>(),
                         QStringLiteral("Colour"));
        editor->setType(QStringLiteral("text"));
        QTest::mouseClick(shown(create, QStringLiteral("saveCustomField")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(titlesOfPool(designer), QStringList{"Colour"}, 10000);
        QCOMPARE(generalTitles(), (QStringList{"Technician Notes", "Warranty"}));
        QCOMPARE(shown<QLabel>(designer, QStringLiteral("designerPoolType"))->text(), QStringLiteral("Text"));
        save(window, QStringLiteral("designer"));

        // ---- "Save": "Success", the designer closes, the session and the stand-in hold the lines ----
        test::ToastRecorder toasts;
        QAbstractButton* saveButton = nullptr;
        for (QAbstractButton* b : designer->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Save")) saveButton = b;
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Success")), 10000);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QVERIFY(!Registry::instance().isRegistered<RepairCustomizeFieldController>());
        QCOMPARE(prog.f.state->businessSettings.value().repairModuleSettings->formFieldLines->general.size(), 2);
        QVERIFY(prog.f.state->businessSettings.value()
                    .repairModuleSettings->features.has_value());  // the other settings stay
        nav->back();
        QTRY_VERIFY(nav->names() != QStringList{});
        // The check list on (the demo business keeps it off), for the small form below.
        BusinessSettings withChecks = prog.f.state->businessSettings.value();
        (*withChecks.repairModuleSettings->features)[QStringLiteral("preRepairCheckList")].isEnabled = true;
        prog.f.state->businessSettings.set(withChecks);
        const QStringList shell = nav->names();

        // ---- the next intake form: the general custom fields in the saved order ----
        fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        auto* c = Registry::instance().find<AddJobSheetController>();
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormLarge")));
        QStringList formFields;
        for (const CustomFieldWidgetModel& field : c->generalFormWidgets) formFields << field.title.value_or(QString());
        QCOMPARE(formFields, (QStringList{"Technician Notes", "Warranty"}));
        bool warrantyShown = false;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith(QLatin1String("Warranty"))) warrantyShown = true;
        QVERIFY(warrantyShown);

        // ---- "Add Customer": the saved account becomes the job sheet's customer ----
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeAddCustomer")), Qt::LeftButton);
        QWidget* name = nullptr;
        QTRY_VERIFY((name = shown(nav->currentWidget(), QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Meera Nair"));
        QTest::keyClicks(shown(nav->currentWidget(), QStringLiteral("phoneField"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847011122"));
        save(window, QStringLiteral("add_customer"));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c->nameController.text.value(), QStringLiteral("Meera Nair"), 10000);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847011122"));
        QVERIFY(!c->selectedCustomer.value().id.value_or(QString()).isEmpty());
        QCOMPARE(c->selectedCustomer.value().type.value_or(QString()), QStringLiteral("sundry-debtors"));
        // Found again through "Search Customer": the stand-in kept it.
        c->nameController.clear();
        c->phoneController.clear();
        QAbstractButton* found = searchCustomer(
            nav, shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), "Meera", "Meera Nair");
        QVERIFY(found);
        QCOMPARE(c->customersList.size(), 1);
        QTest::mouseClick(found, Qt::LeftButton);
        QTRY_COMPARE(c->nameController.text.value(), QStringLiteral("Meera Nair"));
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847011122"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        nav->back();
        QTRY_COMPARE(nav->names(), shell);

        // ---- the small form's check lines: as many columns as its width holds ----
        resizeUntilHeld(window, {400, 800});
        fire(nav->pushNamed(QStringLiteral("/add-job-sheet")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        c = Registry::instance().find<AddJobSheetController>();
        page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
        pickFirst(page, QStringLiteral("intakeDevice"), QStringLiteral("Smart"));
        QTRY_COMPARE(c->jobSheet.value().device->id.value_or(QString()), QStringLiteral("rd-1"));
        pickFirst(page, QStringLiteral("intakeModel"), QStringLiteral("iPhone"));
        QTRY_COMPARE(c->jobSheet.value().checkList.value_or(QList<job_sheet_model::CheckList>{}).size(), 3);
        const auto columnsShown = [&] {
            QSet<int> lefts;
            for (QWidget* line : shownAll(page, QStringLiteral("intakeCheckLine")))
                lefts.insert(line->mapTo(window, QPoint(0, 0)).x());
            return int(lefts.size());
        };
        for (const QSize size : {QSize(400, 800), QSize(767, 800)}) {
            resizeUntilHeld(window, size);
            QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
            QWidget* holder = shown(page, QStringLiteral("intakeCheckList"));
            QVERIFY(holder);
            // Never wider than the form: the lines fit the width, not the width the lines.
            QTRY_VERIFY(holder->width() < size.width());
            // A line's choices take three quarters of a narrow window: one line to a row.
            const int columns = AddJobSheetController::flowColumns(
                holder->width(), repairs_kit::CheckLineWidget::choicesWidth(size.width()), 15);
            QCOMPARE(columns, 1);
            QTRY_COMPARE(shownAll(page, QStringLiteral("intakeCheckLine")).size(), 3);
            QTRY_COMPARE(columnsShown(), columns);

            QWidget* box = holder->findChildren<QWidget*>().value(0);
            QVERIFY(box);
            QTRY_COMPARE(box->property("targetHeight").toInt(), AddJobSheetController::checkListHeight(3, columns, 86));
            QTRY_COMPARE(box->height(),
                         AddJobSheetController::checkListHeight(3, columns, 86));  // the growth has ended
            // Every choice whole: inside the list's width, all three on each line.
            const int holderRight = holder->mapTo(window, QPoint(holder->width(), 0)).x();
            for (QWidget* line : shownAll(page, QStringLiteral("intakeCheckLine"))) {
                const QList<QWidget*> choices = shownAll(line, QStringLiteral("checkChoice"));
                QCOMPARE(choices.size(), 3);
                for (QWidget* choice : choices) {
                    QVERIFY2(choice->mapTo(window, QPoint(choice->width(), 0)).x() <= holderRight,
                             qPrintable(choice->property("choice").toString() + QStringLiteral(" is cut")));
                    QVERIFY(choice->width() >= 80);
                }
            }
            if (auto* scroll = shown<QScrollArea>(page, QStringLiteral("intakeFormSmall")))
                scroll->ensureWidgetVisible(holder);
            save(window, QStringLiteral("small_check_list"));
        }

        // ---- the small form's customer search: a sheet over the whole window, the accounts' cards ----
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(shown(page, QStringLiteral("intakeFormSmall")));
        found = searchCustomer(nav, shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), "Meera",
                               "Meera Nair");
        QVERIFY(found);
        QWidget* sheet = shown(nav->currentWidget(), QStringLiteral("searchCustomersView"));
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->width(), 400);
        QTRY_VERIFY(sheet->height() >= 780);
        auto* accountCard = found->findChild<accounts_kit::AccountCard*>();
        QVERIFY(accountCard);
        QCOMPARE(accountCard->account().name.value_or(QString()), QStringLiteral("Meera Nair"));
        QTRY_VERIFY(accountCard->width() > 360);
        save(window, QStringLiteral("customer_search"));
        // The card's menu mark opens the account's menu, not the choice.
        QWidget* mark = shown(found, QStringLiteral("customerCardMenu"));
        QVERIFY(mark);
        QCOMPARE(mark->geometry(), accountCard->menuMark().translated(accountCard->pos()));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mark->mapTo(window, mark->rect().center()));
        const QString firstEntry = QStringLiteral("cardMenu_") + accountCard->menuEntries().value(0);
        QTRY_VERIFY(shown(nav->currentWidget(), firstEntry));
        QVERIFY(c->nameController.text.value().isEmpty());
        save(window, QStringLiteral("customer_search_menu"));
        nav->back();
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("searchCustomersView")));
        // A tap on the card itself (on its painted name and figures) chooses the account.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, accountCard->mapTo(window, QPoint(60, 90)));
        QTRY_COMPARE(c->nameController.text.value(), QStringLiteral("Meera Nair"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QTRY_VERIFY(!nav->isDialogOnTop());
        // No accounts: the empty-state picture and "No Result Found".
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("intakeSearchCustomer")), Qt::LeftButton);
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("searchCustomersView")));
        QTRY_VERIFY(!shownAll(nav->currentWidget(), QStringLiteral("customerCard")).isEmpty());
        c->customersList.clear();
        QWidget* empty = nullptr;
        QTRY_VERIFY((empty = shown(nav->currentWidget(), QStringLiteral("customerSearchEmpty"))) != nullptr);
        QVERIFY(empty->findChild<EmptyDataWidget*>());
        bool noResult = false;
        for (QLabel* l : empty->findChildren<QLabel*>())
            noResult = noResult || l->text() == QLatin1String("No Result Found");
        QVERIFY(noResult);
        save(window, QStringLiteral("customer_search_empty"));
        nav->back();
        QTRY_VERIFY(!nav->isDialogOnTop());
    }

    // "Features & Options": a switch tapped shows the value the save sends, and a second tap takes it
    // back (the tap used to report the opposite of a value the switch never changed, so the feature
    // was saved on whichever way it was tapped). "Approval Required" the same.
    void switchesShowWhatIsSaved() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        Navigator* nav = prog.nav;
        const auto saved = [&prog] { return *prog.f.state->businessSettings.value().repairModuleSettings; };
        const auto passwordSaved = [&] {
            return (*saved().features)[QStringLiteral("password")].isEnabled.value_or(false);
        };
        const auto approvalSaved = [&] { return saved().spareParts->isApprovalRequired.value_or(false); };
        // Opens the page, taps the two switches `taps` times each, checks what they show and saves.
        const auto tapAndSave = [&](int taps, bool expected) {
            fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
            QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
            QWidget* page = nav->currentWidget();
            CustomSwitch* password = nullptr;
            QTRY_VERIFY((password = shown<CustomSwitch>(page, QStringLiteral("feature_password"))) != nullptr);
            auto* approval = shown<CustomSwitch>(page, QStringLiteral("approvalRequired"));
            QVERIFY(approval);
            // "Additional Labels" in two rows: the status picker, "Repair" and "JobSheet", then the other four.
            const auto top = [page](const char* name) {
                QWidget* w = shown(page, QString::fromLatin1(name));
                return w ? w->mapTo(page, QPoint(0, 0)).y() : -1;
            };
            QVERIFY(top("defaultStatus") >= 0);
            QCOMPARE(top("label_repair"), top("label_jobSheet"));
            for (const char* name : {"label_serialNumber", "label_device", "label_deviceModel"})
                QCOMPARE(top(name), top("label_problemReportedByCustomer"));
            QVERIFY(top("label_problemReportedByCustomer") > top("label_repair"));
            QCOMPARE(password->value(), taps % 2 == 1 ? !expected : expected);  // what was saved before
            for (int i = 0; i < taps; ++i) {
                QTest::mouseClick(password, Qt::LeftButton);
                QTest::mouseClick(approval, Qt::LeftButton);
            }
            QCOMPARE(password->value(), expected);
            QCOMPARE(approval->value(), expected);
            QTRY_COMPARE(password->knobPosition(), expected ? 1.0 : 0.0);  // drawn at its side
            QCOMPARE(shown<QWidget>(page, QStringLiteral("label_password"))->isEnabled(), expected);
            QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("formSettingsSave")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(nav->currentName() != QStringLiteral("/repair-form-settings"), 10000);
            QCOMPARE(passwordSaved(), expected);
            QCOMPARE(approvalSaved(), expected);
        };
        QVERIFY(!passwordSaved());  // the demo's
        QVERIFY(!approvalSaved());
        tapAndSave(1, true);
        if (QTest::currentTestFailed()) return;
        tapAndSave(1, false);  // a tap takes it back
        if (QTest::currentTestFailed()) return;
        tapAndSave(2, false);  // two taps leave it as it was
    }
};

KEMORA_TEST_MAIN(TestRepairFormSettingsScreen)
}  // namespace tst_repair_form_settings_screen

#include "tst_repair_form_settings_screen.moc"
