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

// The entry quantity's filter: the longest leading part that reads as digits, one point, digits.
QString leadingDecimal(const QString& oldText, const QString& newText);

}  // namespace kemora::add_bom
