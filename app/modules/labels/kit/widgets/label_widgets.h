// The pieces both label screens show: the lines table, the totals text, a button's long press, the
// printer sheet and the preview page with its own action bar.
#pragma once

#include "app/modules/labels/kit/controllers/label_lines_controller.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QList>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace kemora::labels_kit {

struct LinesTableOptions {
    bool countsUpdateLines = true;  // typing a count updates the line and the total at once
    bool editablePrices = false;    // the MRP and sale price fields take new prices
};

// Rebuilt whenever lines are added or removed; scrolls to its end when the controller asks.
QWidget* labelLinesTable(LabelLinesController* c, LinesTableOptions options);
// "12 Labels from 3 items", kept up to date.
QWidget* totalsText(LabelLinesController* c);
// Holding the button down (or a right click) runs `action` in place of its click.
void onLongPress(QAbstractButton* button, std::function<void()> action);
// A button in the screens' style.
QAbstractButton* labelButton(const QString& text, const QString& objectName, bool accent, QWidget* parent = nullptr);

// A screen's heading ("labelHeading").
QLabel* labelHeading(const QString& text);
// "Search Products" ("labelProductSearch", 50 high); the product picked goes to the screen's
// controller (its selectProductHandler) while it lives.
template <class Screen>
QWidget* labelProductSearch(Screen* c) {
    QPointer<Screen> guard(c);
    auto* picker = ProductDropDownSearch({.controller = &c->searchField, .focusNode = &c->searchFocus},
                                         [guard](const ProductModel& p) {
                                             if (guard) guard->selectProductHandler(p);
                                         },
                                         {.hintText = QStringLiteral("Search Products")});
    picker->setObjectName(QStringLiteral("labelProductSearch"));
    picker->setFixedHeight(50);
    return picker;
}

// A label screen's controller given these views (the printer sheet and the preview): what the
// screens' bindings do when they build it.
void wireLabelViews(LabelLinesController* controller);

// The preview page: the document built by the controller, or why it could not be.
QWidget* labelPreviewPage(LabelLinesController* c);

}  // namespace kemora::labels_kit
