#pragma once

#include <QVariant>
#include <QWidget>

namespace kemora {
class AddVariationController;
}

namespace kemora::variations {

// The variation types behind the "Inventory Management" gate: a table from 768 px, cards below;
// refresh, "Add New" (a floating add button on small windows) and an edit button per type.
class VariationsView : public QWidget {
    Q_OBJECT
public:
    explicit VariationsView(QWidget* parent = nullptr);
};

// The editor, one controller per opening: no arguments adds, [true, VariationModel] edits.
class AddVariationView : public QWidget {
    Q_OBJECT
public:
    explicit AddVariationView(const QVariant& arguments = {}, QWidget* parent = nullptr);
    AddVariationController* controller() const { return m_controller; }

private:
    AddVariationController* m_controller;
};

// Pushes the editor as a page of its own.
void openVariationEditor(const QVariant& arguments = {});

}  // namespace kemora::variations
