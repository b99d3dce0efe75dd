// The input pieces the template designers' property panels are built from (both generations): a
// captioned text field, a bare compact field for table cells, the searchable placeholder picker, a
// captioned drop-down and the loading placeholder. They keep no value of their own: the start value
// comes in, every change goes out through the callback, and the caller stores it.
#pragma once

#include "app/data/pdf_studio.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace kemora {
class FocusNode;
class TextController;
}  // namespace kemora

class QPainter;

namespace kemora::studios_kit {

using TextChanged = std::function<void(const QString&)>;

// What a number-only field keeps of typed text: the leading digits with at most one decimal point
// ("12a" → "12", "1.2.3" → "1.2", "a1" → "").
QString numberOnlyPrefix(const QString& text);

struct CustomTextFieldOptions {
    QString title;              // the caption; none (and no gap) when empty
    QString initValue;          // taken once, when the field is made
    bool isNumberOnly = false;  // keeps numberOnlyPrefix of what is typed
};

// A caption, a gap of 5 and a compact text field; every change, emptying included, goes to the
// callback with the whole text.
class CustomTextField : public QWidget {
    Q_OBJECT
public:
    CustomTextField(CustomTextFieldOptions options, TextChanged onChanged, QWidget* parent = nullptr);
    QLineEdit* lineEdit() const { return m_edit; }
    QLabel* caption() const { return m_caption; }  // null without a title
    // "This field can't be empty" for an empty text, else empty (only a validated form asks).
    QString validationError() const;

private:
    QLineEdit* m_edit;
    QLabel* m_caption = nullptr;
};

// A compact field without caption (table column widths): any text, every change to the callback.
class CustomTextFieldTable : public QWidget {
    Q_OBJECT
public:
    CustomTextFieldTable(const QString& initValue, TextChanged onChanged, QWidget* parent = nullptr);
    QLineEdit* lineEdit() const { return m_edit; }
    QString validationError() const;  // "Field Required" for an empty text

private:
    QLineEdit* m_edit;
};

// A text field with suggestions under it: the entries whose caption holds the typed text (case
// ignored; keys and samples are not searched), nothing while the field is empty. A row shows the
// caption with the sample beneath. Choosing a row (click, or Enter on the highlighted row) shows its
// caption and calls back with the entry; typing alone never calls back. The text controller and
// focus node, when given, are the caller's: the field starts with the controller's text and keeps
// it up to date.
class ValueDropDownSearch : public QWidget {
    Q_OBJECT
public:
    using Chosen = std::function<void(const TemplateValueModel&)>;
    ValueDropDownSearch(QList<TemplateValueModel> entries, Chosen onChosen, TextController* text = nullptr,
                        FocusNode* focus = nullptr, QWidget* parent = nullptr);
    QLineEdit* lineEdit() const { return m_edit; }
    // The suggestions now offered, in list order.
    const QList<TemplateValueModel>& suggestions() const { return m_shown; }
    // Chooses suggestion `row` as a click on it would.
    void choose(int row);
    QCompleter* completer() const { return m_completer; }

private:
    void refilter(const QString& typed);

    QList<TemplateValueModel> m_entries;
    QList<TemplateValueModel> m_shown;
    Chosen m_onChosen;
    TextController* m_text;
    QLineEdit* m_edit;
    QCompleter* m_completer;
    QStandardItemModel* m_model;
};

// A bold caption (15), a gap of 10 and a drop-down over `items` showing `current` (no choice when it
// is not among them). Every choice calls back, the current one again included.
QWidget* customDropDown(const QString& title, const QStringList& items, TextChanged onChanged, const QString& current,
                        QWidget* parent = nullptr);
// The drop-down inside a customDropDown.
QComboBox* dropDownOf(QWidget* customDropDown);

// The grip's mark, two columns of three dots in `color`, centred in `area`.
void paintGrip(QPainter& painter, const QRectF& area, const QColor& color);

// The grip a card is dragged by: a press on it starts the drag at once, every move with the button
// held reports the pointer, the release ends it (all in global coordinates). A drag can start only
// here: the card around it takes no part.
class DragHandle : public QLabel {
    Q_OBJECT
public:
    explicit DragHandle(QWidget* parent = nullptr);
    std::function<void(QPoint global)> onStart;
    std::function<void(QPoint global)> onMove;
    std::function<void(QPoint global)> onDrop;
    bool isDragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

// The placeholder a property pane shows while it is being rebuilt: a card in the panel colour with
// three rows of sweeping bars ("studioSkelton").
QWidget* SkeltonContainer(QWidget* parent = nullptr);

}  // namespace kemora::studios_kit
