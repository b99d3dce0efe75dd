// A small on/off pill: green with the knob right when on, red with the knob left when off. A tap
// moves it to the opposite value and reports that value to its owner, so what it shows is what the
// owner was told; an owner that keeps another value (a refusal, a reload) gives it back with
// setValue (the knob slides over 200 ms). A switch made without an owner only shows its value.
#pragma once

#include <QAbstractButton>
#include <functional>

class QVariantAnimation;

namespace kemora {

class CustomSwitch : public QAbstractButton {
    Q_OBJECT
public:
    CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent = nullptr);
    bool value() const { return m_value; }
    // The owner's new value: the knob slides to its side.
    void setValue(bool value);
    // Where the knob stands, 0 at the left end to 1 at the right.
    double knobPosition() const { return m_knob; }
    QSize sizeHint() const override { return {40, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_value;
    double m_knob;
    std::function<void(bool)> m_onChanged;
    QVariantAnimation* m_slide;
};

}  // namespace kemora
