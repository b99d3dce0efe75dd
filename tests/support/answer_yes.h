// A question the program puts as a dialog over its pages ("Yes" / "No"), answered "Yes" by a click.
#pragma once

#include "app/platform/ui/navigator.h"
#include "tests/support/try_loop.h"

#include <QAbstractButton>
#include <QTest>

namespace kemora::test {

// Waits for the dialog on top of `nav`, then clicks its shown "Yes"; a failure ends the calling test
// function.
inline void answerYes(Navigator* nav) {
    QTRY_VERIFY(nav->isDialogOnTop());
    QAbstractButton* yes = nullptr;
    for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
}

}  // namespace kemora::test
