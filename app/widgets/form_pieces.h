// Pieces of a form's screen that several areas' forms build one way: the captioned field, the bar's
// back arrow, the arrow keys along the form, the scrolling lines and the head of a lines table.
#pragma once

#include "app/widgets/widget_style.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QScrollArea;
class QVBoxLayout;

namespace kemora {

class LineColumn;

// A field under its bold caption ("Title:", with an orange "*" when required; no title: a blank line).
QWidget* titledField(const QString& title, QWidget* child, bool required = false);
// A flat push button that shows one icon of the program's set and no text, in the theme's ink unless
// `color` is given; it takes the ink again when the theme changes. `tooltip` says what it does.
class IconPushButton : public QPushButton {
    Q_OBJECT
public:
    IconPushButton(IconKind icon, const QString& tooltip, int iconSize = 20, std::optional<QColor> color = std::nullopt,
                   QWidget* parent = nullptr);
    IconKind iconKind() const { return m_icon; }
    void setIconKind(IconKind icon);
    // A rounded frame in the theme's border colour around the icon, as the form's other buttons have.
    void setFramed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcon();
    IconKind m_icon;
    int m_size;
    std::optional<QColor> m_color;
};

// The back arrow of a form's bar: back through the navigator.
QPushButton* formBackArrow();
// The bar at the foot of a product search page: "<qty> Qty" and the total in white on `background`,
// ended by a forward arrow; its text is set by the page.
QPushButton* searchFootBar(const QString& name, const QColor& background);
// Up and Down without modifiers, while a widget has the focus, move the focus along the form:
// `step(true)` forward, `step(false)` back; the key is then taken. Anything else is left to the caller.
bool arrowStepsFocus(QKeyEvent* event, const std::function<void(bool)>& step);

// A form's layout whose arrow keys that no field used move the focus along it (`arrowStepsFocus`).
class ArrowFocusForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The lines under a form's header: a scroll ("<scrollName>") over the lines ("<linesName>", laid out
// by `rows`) and `below` them the adjustments, with `bottomMargin` of room at the foot.
struct FormLinesArea {
    QScrollArea* scroll = nullptr;
    QWidget* lines = nullptr;
    QVBoxLayout* rows = nullptr;
};
FormLinesArea formLinesArea(const QString& scrollName, const QString& linesName, QWidget* below, int bottomMargin);
// The same lines area over a `LineColumn` (rows placed by index, 2 apart): a row added to a long
// table is placed and painted alone, where the box lays every row out again.
struct FormLineColumnArea {
    QScrollArea* scroll = nullptr;
    LineColumn* lines = nullptr;
};
FormLineColumnArea formLineColumnArea(const QString& scrollName, const QString& linesName, QWidget* below,
                                      int bottomMargin);
// The head of a lines table ("<name>"): bold wrapped titles, each with its share of the width.
using LineColumns = QList<std::pair<QString, int>>;
QWidget* lineTableHeader(const QString& name, const LineColumns& columns);

}  // namespace kemora
