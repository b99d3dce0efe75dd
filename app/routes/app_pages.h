// The route table: every top-level page by name, with the binding that registers its controllers
// and the factory of its screen.
#pragma once

#include "app/platform/ui/route_table.h"

namespace kemora {

class AppPages {
public:
    static const RouteTable& table();                    // built at first read, never changes
    static const QList<RouteEntry>& routes() { return table().entries(); }
};

}  // namespace kemora
