// The HRM screen tests' pictures: a widget grabbed once it has settled, saved as "hrm_<name>.png" in
// the screenshot folder (the name carries the size where a test shoots several).
#pragma once

#include "tests/support/settled_grab.h"

#include <QTest>
#include <QWidget>

namespace kemora::test::hrm {

inline void saveShot(QWidget* w, const QString& name) {
    const QString file = screenshotDir() + QStringLiteral("/hrm_") + name + QStringLiteral(".png");
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

}  // namespace kemora::test::hrm
