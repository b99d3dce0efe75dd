// What the administration editors' end-to-end tests share: the pictures they take, named for them.
#pragma once

#include "tests/support/settled_grab.h"

#include <QWidget>

namespace kemora::test::admin_end_to_end {

inline void save(QWidget* w, const QString& name) {
    saveSettledAs(w, QStringLiteral("admin_editor_e2e_") + name);
}

}  // namespace kemora::test::admin_end_to_end
