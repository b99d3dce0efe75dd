// A shown picker of the program's window answered as a user does: focused, emptied, typed into,
// and its first option taken once the options have come.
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
    QTRY_VERIFY2_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0,
                              qPrintable(picker->objectName() + QLatin1Char('|') + picker->lineEdit()->text() + QLatin1Char('|') +
                                         QString::number(picker->isLoading()) + QLatin1Char('|') + QString::number(picker->isVisible())),
                              10000);
    picker->choose(0);
}

}  // namespace kemora::test
