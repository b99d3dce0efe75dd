#pragma once

#include <QString>

class QWidget;

namespace kemora {
class AddBomController;
}

namespace kemora::add_bom {

// "/add-bom": the form, large from 768 wide (line tables with entry rows), small below (line cards
// entered through bottom sheets).
QWidget* addBomView(AddBomController* controller);

}  // namespace kemora::add_bom
