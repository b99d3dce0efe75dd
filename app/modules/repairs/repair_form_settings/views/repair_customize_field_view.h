// The job sheet form field designer as a side dialog on the right, the full window height: half the
// window wide (the whole width below 768). Wide: the two lines (two thirds) beside the unused pool;
// narrow: one scrolling column. Pool cards are dragged onto a line, rows are reordered by their grips
// and sent back by their red minus.
#pragma once

namespace kemora {
class RepairCustomizeFieldController;
}

namespace kemora::repair_form_settings {

void showRepairFieldDesigner(RepairCustomizeFieldController* c);

}  // namespace kemora::repair_form_settings
