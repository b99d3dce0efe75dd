// The settings pages' shared pieces: the switch card (title, description, switch) in its large and
// small forms, and the gradient tile button.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <functional>

namespace kemora {
enum class IconKind;
class CustomToggleButtonV2;
}  // namespace kemora

namespace kemora::administration_kit {

// A bordered card 350 wide (90 high large, 100 small). The switch shows the value it was given;
// toggling calls `onChanged` with the new value and the owner sets the value back through setValue.
class TooggleSwichCard : public QWidget {
    Q_OBJECT
public:
    TooggleSwichCard(const QString& title, const QString& description, bool value, std::function<void(bool)> onChanged,
                     bool small, QWidget* parent = nullptr);
    void setValue(bool value);
    bool value() const { return m_value; }
    CustomToggleButtonV2* toggle() const { return m_toggle; }

private:
    bool m_value;
    CustomToggleButtonV2* m_toggle;
};

// Chooses the card's form by the width it is given (large from 768).
class TooggleSwichCardV2 : public QWidget {
    Q_OBJECT
public:
    TooggleSwichCardV2(const QString& title, const QString& description, bool value,
                       std::function<void(bool)> onChanged, QWidget* parent = nullptr);
    void setValue(bool value);
    bool value() const { return m_value; }
    TooggleSwichCard* card() const;
    // The form in use: the large one while the width given to the card (its container's) is 768 or more.
    bool isLargeForm() const { return m_large; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitForm();
    QString m_title, m_description;
    std::function<void(bool)> m_onChanged;
    bool m_value;
    bool m_large = false;
    TooggleSwichCard* m_card = nullptr;
};

// The icon above the title, white on a left-to-right gradient; a tap runs the action.
class SettingsButton : public QAbstractButton {
    Q_OBJECT
public:
    SettingsButton(const QString& title, IconKind icon, const QColor& first, const QColor& second,
                   std::function<void()> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
    QColor m_first, m_second;
};

}  // namespace kemora::administration_kit
