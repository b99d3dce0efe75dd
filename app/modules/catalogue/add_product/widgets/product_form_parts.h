// The product form's parts that redraw from the controller's state: a box rebuilt on a change, the
// variations and combo tables, the images-badges-tags panel and the opening-stock side panel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
class AddProductController;
}

namespace kemora::add_product {

// Holds what `build` makes and makes it again on `rebuild` (the old content is retired, so a button
// inside it may trigger its own rebuild).
class LiveBox : public QWidget {
    Q_OBJECT
public:
    explicit LiveBox(std::function<QWidget*()> build, QWidget* parent = nullptr);
    void rebuild();

private:
    std::function<QWidget*()> m_build;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_content;
};

// The variation types chosen for the product, with the entry row (picker, name, fixed, tick).
class VariationsTable : public QWidget {
    Q_OBJECT
public:
    explicit VariationsTable(AddProductController* c, QWidget* parent = nullptr);
};

// The combo components with the entry row (product picker, quantity, tick).
class ComboTable : public QWidget {
    Q_OBJECT
public:
    explicit ComboTable(AddProductController* c, QWidget* parent = nullptr);
};

// The upload tile and pictures, then badges and tags with their inputs and chips. `strip`: the
// small layout's collapsible sections instead of one card.
class ImagesAndTags : public QWidget {
    Q_OBJECT
public:
    ImagesAndTags(AddProductController* c, bool smallLayout, QWidget* parent = nullptr);
};

// "Opening Stock Entry": one card per variation line; "Back" and "Save" both close through the
// controller's save of the panel.
class OpeningStockEntryView : public QWidget {
    Q_OBJECT
public:
    explicit OpeningStockEntryView(AddProductController* c, QWidget* parent = nullptr);
};

// The form's text filter of the price and stock inputs: a typed letter or second point changes
// nothing; a pasted text is cut where it stops reading as a number.
QString numberFilter(const QString& oldText, const QString& newText);

}  // namespace kemora::add_product
