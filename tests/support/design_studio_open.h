// The designer's controller as its route makes it, for the tests that open the designer (its own, the gallery's).
#pragma once

#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/platform/registry.h"

#include <QVariantList>

namespace kemora::test::design_studio_open {

// Registered where its views find it (the one there already, if any), then opened with the route's
// `arguments` (editing, template, sample, kind, page format).
inline DesignStudioController* openStudio(const QVariantList& arguments) {
    auto* c = Registry::instance().put<DesignStudioController>([] { return new DesignStudioController; });
    c->setArguments(arguments);
    return c;
}

}  // namespace kemora::test::design_studio_open
