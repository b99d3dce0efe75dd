// What the job sheet screens' window tests share: the stand-in service for the test class and
// pictures named for the intake.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/widgets/check_line_widget.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace kemora::test::job_sheet_window {

// Searches the whole tree under `root`, not just its direct children. A widget counts only while
// it and its ancestors up to the window are shown, so a form that is built but hidden adds
// nothing; one scrolled out of view still counts. No match gives an empty list.
inline QList<QWidget*> shownAll(QWidget* root, const QString& name) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) out << w;
    return out;
}

// The titles of the designer's pool cards, as shown.
inline QStringList titlesOfPool(QWidget* designer) {
    QStringList out;
    for (QWidget* card : shownAll(designer, QStringLiteral("designerPoolCard")))
        out << card->findChild<QLabel*>(QStringLiteral("designerPoolTitle"))->text();
    return out;
}

// Job numbers from both card layouts, the large cards' before the small ones'. The label's whole
// text is kept, trimmed at its ends, so an entry reads like "Job No: JS-200".
inline QStringList shownNumbers(QWidget* root) {
    QStringList out;
    for (const char* name : {"jobSheetCardLarge", "jobSheetCardSmall"})
        for (QWidget* card : root->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (card->isVisible())
                if (auto* l = card->findChild<QLabel*>(QStringLiteral("jobSheetNo"))) out << l->text().trimmed();
    return out;
}

// Types `text` into the picker and chooses its first offer.
inline void pickFirst(QWidget* root, const QString& name, const QString& text) {
    PickerCore* picker = nullptr;
    // On failure the QTRY macros return from this helper only; the calling test runs on unless it
    // checks for the failure itself.
    QTRY_VERIFY((picker = shown<PickerCore>(root, name)) != nullptr);
    QTRY_VERIFY(picker->isEnabled());
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    // Both conditions matter: offers may be listed while a load is still running, and index 0
    // could then change before it is chosen.
    QTRY_VERIFY_WITH_TIMEOUT(picker->optionCount() > 0 && !picker->isLoading(), 10000);
    picker->choose(0);
}

// Opens the customer search by `opener`, types `typed` and waits for the one card of `name`.
inline QAbstractButton* searchCustomer(Navigator* nav, QAbstractButton* opener, const char* typed, const char* name) {
    // A null opener is passed on as a null result, so callers can hand in a lookup directly and
    // check once.
    if (!opener) return nullptr;
    QTest::mouseClick(opener, Qt::LeftButton);
    QLineEdit* query = nullptr;
    if (!test::waitUntil([&] {
            // The current widget is read anew on each poll, because the click may put another one
            // on top.
            return (query = shown<QLineEdit>(nav->currentWidget(), QStringLiteral("customerSearch"))) != nullptr;
        }))
        return nullptr;
    QTest::keyClicks(query, QString::fromLatin1(typed));
    QAbstractButton* card = nullptr;
    test::waitUntil([&] {
        const QList<QWidget*> cards = shownAll(nav->currentWidget(), QStringLiteral("customerCard"));
        // Two or more cards mean the list is not yet narrowed, so none is taken.
        card = cards.size() == 1 ? qobject_cast<QAbstractButton*>(cards.first()) : nullptr;
        return card && card->accessibleName() == QLatin1String(name);
    });
    // The wait's own result is dropped, so the name is checked again: after a timeout `card` may
    // be null or a single card of another customer.
    return card && card->accessibleName() == QLatin1String(name) ? card : nullptr;
}

class JobSheetWindowTest : public test::StandinTest {
protected:
    // Puts the screens' prefix before the picture's name: "filled" becomes "add_job_sheet_filled".
    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("add_job_sheet_") + name); }
};

}  // namespace kemora::test::job_sheet_window
