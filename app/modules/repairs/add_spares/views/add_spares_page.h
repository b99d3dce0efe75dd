// "/add-spares" as a page: the spares form (the kit's, which the desk's cards and the detail page
// open as a dialog) under a bar with the way back; it asks before it is left with lines picked.
#pragma once

class QWidget;

namespace kemora::add_spares {

QWidget* addSparesPage();

}  // namespace kemora::add_spares
