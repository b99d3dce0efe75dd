// The screens the two cost lists share: a grid with its pager from 768 wide and cards below, and
// the form of a category or a centre. Rows offer "Edit" only: nothing deletes a cost master.
#pragma once

#include <QWidget>
#include <functional>

namespace kemora {
class CostMasterList;
class GridModel;
class TextController;
}  // namespace kemora

namespace kemora::statements_kit {

struct CostListOptions {
    QString title;                // "Cost Categories", "Cost Centre"
    QString newLabel;             // "New Category", "New Cost Centre"
    std::function<void()> onNew;  // opens the form for a new record, reloading after it closes
    std::function<void(const QString& id, bool reloadAfter)> onEdit;
    std::function<void()> onCategories;  // the centres' "Categories" button; none for the categories
    // The card's lines below the name: (label, value) pairs, by record id.
    std::function<QList<QPair<QString, QString>>(const QString& id)> cardLines;
    // The list's records as grid rows: a model bound to the family's list, owned by `parent`.
    std::function<GridModel*(QObject* parent)> rows;
};

QWidget* costListView(CostMasterList* list, CostListOptions options);

struct CostFormOptions {
    QString title;         // the bar's title
    QString cardTitle;     // "Cost Category Creation"
    QString cardSubtitle;  // "Fill in the form to create a new cost category"
    QString nameTitle;     // "Cost Category Name"
    TextController* name = nullptr;
    TextController* description = nullptr;
    std::function<QWidget*()> thirdField;  // the centre's parent category picker; none: an empty slot
    std::function<void()> onSave;
};

QWidget* costFormView(CostFormOptions options);

}  // namespace kemora::statements_kit
