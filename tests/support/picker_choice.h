// A picker answered as a user does: focused, typed into, and its first option taken once the
// options have come.
#pragma once

#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/try_loop.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace kemora::test {

// The shown picker `name` under `root`; a failure ends the calling test function (check
// `QTest::currentTestFailed()` after).
inline void pickFirstShown(QWidget* root, const QString& name, const QString& text) {
    PickerCore* picker = nullptr;
    QTRY_VERIFY((picker = shown<PickerCore>(root, name)));
    QTRY_VERIFY([&] {
        picker->lineEdit()->setFocus();
        return QApplication::focusWidget() == picker->lineEdit();
    }());
    picker->lineEdit()->clear();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !picker->isLoading() && picker->optionCount() > 0,
        qPrintable(picker->objectName() + QLatin1Char('|') + picker->lineEdit()->text() + QLatin1Char('|') +
                   QString::number(picker->isLoading()) + QLatin1Char('|') + QString::number(picker->isVisible())),
        10000);
    picker->choose(0);
}

// Types `text` into a picker of local options and takes its first offer; false when none came.
inline bool pickFirstOffer(PickerCore* picker, const QString& text) {
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    if (!QTest::qWaitFor([picker] { return picker->optionCount() >= 1; }, 5000)) return false;
    picker->choose(0);
    return true;
}

}  // namespace kemora::test
