#pragma once

class QString;
class QWidget;

namespace kemora {
class BomController;
}

namespace kemora::manufacturing_kit {

// The bills of materials as a grid (from 768 wide) or as cards, with the pager; the landing's tab
// page and the "/bom" page.
QWidget* bomView(BomController* controller);

// "/add-bom" for a new bill (no record) or to edit one; the list reloads when the form closes.
void openBomForm(BomController* controller, const QString& id);
void openBomDetails(BomController* controller, const QString& id);

}  // namespace kemora::manufacturing_kit
