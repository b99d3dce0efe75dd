// The restaurant floor on large windows. So far only its row of top buttons, which leads to the
// orders screen, the table settings and a new order on the point of sale; the floor places it.
#pragma once

class QWidget;

namespace kemora {
class TablesController;
}

namespace kemora::tables {

class TablesLargeScreenView {
public:
    // "POS" (a new restaurant order on "/pos-v2"), "ALL ORDERS" ("/orders"), "SETTINGS"
    // ("/table-management"), opened through `floor`, and a refresh that reloads the "Dine in" orders
    // of the registered orders controller, right-aligned.
    static QWidget* topButtons(TablesController* floor, QWidget* parent = nullptr);
};

}  // namespace kemora::tables
