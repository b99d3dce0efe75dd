#pragma once

class QWidget;

namespace kemora::manufacturing_model {

// "/manufacturing-model": the area's bar, then the vouchers or the bills of materials, chosen by the
// side menu (from 768 wide) or the bottom bar with its "+" (smaller).
QWidget* manufacturingModelView();
// The area's top bar, shared by both layouts.
QWidget* manufacturingTopNav(bool small);

}  // namespace kemora::manufacturing_model
