// A save's answer held back while the user moves on: the moves a test of a late answer runs.
#pragma once

#include "tests/support/host_window.h"
#include "tests/support/try_loop.h"

#include <QLabel>
#include <QString>
#include <QTest>

namespace kemora::test::late_answer {

// The column "meanwhile", a row a move: "left" (back off the page), "covered" (another page opened
// over it) and "stayed" (still on the `place`, named in the row).
inline void addMeanwhileRows(const char* place) {
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("left for another page") << "left";
    QTest::newRow("another page opened over it") << "covered";
    QTest::newRow(qPrintable(QStringLiteral("still on the ") + QLatin1String(place))) << "stayed";
}

// Another page pushed over whatever `host` shows, waited for; a failure ends the calling test
// function (check `QTest::currentTestFailed()` after).
inline void openAnotherPage(HostWindow& host) {
    const int depth = host.nav()->depth();
    auto other = host.nav()->push([] { return new QLabel(QStringLiteral("Another page")); });
    QTRY_COMPARE(host.nav()->depth(), depth + 1);
}

}  // namespace kemora::test::late_answer
