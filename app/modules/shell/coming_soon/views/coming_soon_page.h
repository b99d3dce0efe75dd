// The page of "/coming-soon": the shell kit's placeholder, which other areas show inside their pages.
#pragma once

class QWidget;

namespace kemora::coming_soon {

QWidget* comingSoonPage();

}  // namespace kemora::coming_soon
