// What the manufacturing area's two lists share: the large layout (title bar, grid over the
// controller's records, the pager under it, the loading veil), the "Actions" cell and its menu, and
// the small layout's cards with their "Actions" sheet.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

namespace kemora {
struct GridColumn;
struct GridSnapshot;
class GridModel;
class ListGridState;
template <class T>
class Rx;
}  // namespace kemora

namespace kemora::manufacturing_kit {

using RowAction = std::pair<QString, std::function<void()>>;

struct ListPage {
    QString title;       // "Bill Of Materials"
    QString newTitle;    // "New BOM"
    QString objectName;  // the page's own, and a prefix of its parts
    std::function<void()> refresh;
    std::function<void()> onNew;
    std::function<void()> exportPdf;
    std::function<void()> exportExcel;
    std::function<void(const QString& id)> openRow;
    std::function<QList<RowAction>(const QString& id)> rowMenu;
};

// The rows given, as the list's PDF or workbook (the grid exports, titled `title`).
void exportListPdf(const QString& title, const GridSnapshot& rows);
void exportListExcel(const QString& title, const GridSnapshot& rows);

// Draws the "Actions" button in the "action" column; set before a model is made over the columns.
void paintActionColumn(QList<GridColumn>& columns);

// Grid, pager and veil under the title bar with Refresh, Pdf, Excel and the "New" button.
QWidget* largeListPage(const ListPage& page, ListGridState& grid, GridModel* rows, const Rx<bool>& loading,
                       QWidget* pager);

// The title bar with refresh and the export sheet, then `cards` (rebuilt by the caller) and the pager.
QWidget* smallListPage(const ListPage& page, QWidget* cards, const Rx<bool>& loading, QWidget* pager);

// A card of "Label: value" lines with the "Actions" bar under them, whose sheet offers `actions`, each
// entry led by its round icon; the line labelled `datedLabel` starts with a calendar icon.
QWidget* recordCard(const QList<std::pair<QString, QString>>& lines, const QList<RowAction>& actions,
                    const QString& objectName, const QString& datedLabel = {});

}  // namespace kemora::manufacturing_kit
