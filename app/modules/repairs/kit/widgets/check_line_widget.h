// One line of a job sheet's check list: its title over three choices, "Yes", "No" and "N/A". The
// line keeps no state: a tap reports (index, the choice's value) and the owner stores it and redraws.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace kemora::repairs_kit {

class CheckLineWidget : public QWidget {
    Q_OBJECT
public:
    // The answer: true yes, false no, empty none (not applicable, or not answered).
    using Value = std::optional<bool>;
    using OnChanged = std::function<void(int index, Value value)>;

    CheckLineWidget(const QString& title, int index, Value value, OnChanged onChanged, QWidget* parent = nullptr);

    // The value each choice box stands for, in their order.
    static Value valueAt(int position) {
        return position == 0 ? Value(true) : position == 1 ? Value(false) : std::nullopt;
    }
    // The width a line's three choices take in a window `windowWidth` wide.
    static int choicesWidth(int windowWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeBoxes();
    QList<QWidget*> m_boxes;
};

}  // namespace kemora::repairs_kit
