/*
 * Returns a new placeholder page without a parent; the caller takes ownership.
 */
#include "app/modules/shell/coming_soon/views/coming_soon_page.h"

#include "app/widgets/coming_soon_view.h"

namespace kemora::coming_soon {

QWidget* comingSoonPage() {
    return new ComingSoonView;
}

}  // namespace kemora::coming_soon
