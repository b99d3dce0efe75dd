#pragma once

class QWidget;

namespace kemora::bom_details {

// "/bom-details": the bill as handed over, its header figures and both line lists.
QWidget* bomDetailsView();

}  // namespace kemora::bom_details
