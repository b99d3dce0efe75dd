// The purchase form's page ("/add-purchase"): the permission gate, the back guard and the switch
// between the keyboard layout (from 768 wide) and the touch layout below it.
#pragma once

#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/widgets/form_pieces.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace kemora {
class AddPurchaseController;
class FocusNode;
class LineColumn;
class TextController;
}  // namespace kemora

namespace kemora::add_purchase {

// The form's controller with its payment sheet and page, their closing, the batch-wise entry, the
// spreadsheet picker and the scanner: what the binding builds, and what a test opens.
AddPurchaseController* newAddPurchaseController();

// The purchase form's figures for its bottom bar, read from its controller.
purchases_kit::BottomTotalFigures purchaseTotalFigures(AddPurchaseController* c);

class AddPurchaseView : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseView(QWidget* parent = nullptr);
};

class AddPurchaseLargescreenView : public ArrowFocusForm {
    Q_OBJECT
public:
    explicit AddPurchaseLargescreenView(QWidget* parent = nullptr);
    // The rows of the line table, the entry row included.
    int rowCount() const;

private:
    QWidget* buildHeader();
    QWidget* buildAdjustments();
    QWidget* buildRow(bool entry, int index);
    void appendRows(int first, int count);
    void rebuildRows();
    void submitPrice(bool entry, int index);

    AddPurchaseController* m_c;
    LineColumn* m_lines = nullptr;  // the head, a row a line, the entry row
    QWidget* m_entryRow = nullptr;
};

class AddPurchaseMobileV2View : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseMobileV2View(QWidget* parent = nullptr);
    // The sheet that edits line `index`.
    static void openLineSheet(AddPurchaseController* c, int index);

private:
    void rebuildTiles();
    AddPurchaseController* m_c;
    QVBoxLayout* m_tiles = nullptr;
};

}  // namespace kemora::add_purchase
