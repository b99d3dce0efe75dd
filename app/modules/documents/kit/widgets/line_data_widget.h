// A line of a detail card: the label at the left, the value at the right, a thin grey line under
// both. A highlighted value is drawn in the theme's primary colour; a value with a tap action reads
// as a link; an optional widget (a copy icon) stands after the value.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace kemora::documents_kit {

struct LineDataOptions {
    bool highlighted = false;
    std::function<void()> onTap;  // the value is a link
    QWidget* trailing = nullptr;  // after the value
    int maxLines = 1;
};

class LineDataWidget : public QWidget {
    Q_OBJECT
public:
    LineDataWidget(const QString& label, const QString& value, LineDataOptions options = {}, QWidget* parent = nullptr);
    QString label() const;
    QString value() const;
    QLabel* valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    QLabel* m_value;
};

}  // namespace kemora::documents_kit
