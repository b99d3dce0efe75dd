// The page of "/bom": the manufacturing kit's list of bills of materials under a back bar (the
// manufacturing landing shows the same list as a tab).
#pragma once

class QWidget;

namespace kemora::bom {

QWidget* bomPage();

}  // namespace kemora::bom
