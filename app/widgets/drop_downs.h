// The choice controls placed beside the text fields: drop-down lists of fixed text values (large
// layouts and small screens), two on/off switches, a two-way segmented choice and the small-screen
// check-box row. The screen holds the value and hears of every change through the callback.
#pragma once

#include "app/widgets/form_fields.h"

#include <QAbstractButton>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;

namespace kemora {

class FocusNode;

struct DropDownItem {
    QString value;
    QString text;  // what the menu shows; the value when empty
};
// Items whose shown text is their value.
QList<DropDownItem> dropDownItems(const QStringList& values);

using DropDownChanged = std::function<void(const QString& value, FocusNode* nextFocus)>;

struct DropDownOptions {
    std::optional<QString> initialvalue;  // must be one of the items' values
    bool isRequired = false;              // nothing chosen fails "field required"
    FocusNode* currentFocus = nullptr;
    FocusNode* nextFocus = nullptr;   // handed to the callback; the list never moves the focus
    std::optional<QColor> fillColor;  // default transparent (small screens: white / dark 2)
    bool showBorder = true;
    std::optional<double> vPadding;  // default 10 (small screens: 13)
    int iconSize = 16;
    // Small-screen list only.
    QString labelText;
    double hPadding = 8;
    double radius = 10;
    std::optional<QColor> outlineColor;  // default: the faint outline
};

inline QString fieldRequiredText() {
    return QStringLiteral("field required");
}

class CustomDropDownList : public FormFieldBase {
    Q_OBJECT
public:
    CustomDropDownList(const QString& hintText, QList<DropDownItem> items, DropDownChanged onChanged,
                       DropDownOptions options = {}, QWidget* parent = nullptr);
    QComboBox* comboBox() const { return m_combo; }
    DecoratedBox* box() const { return m_box; }
    // The chosen value; empty when nothing is chosen.
    QString value() const;
    // Shows `value` as chosen (nothing when it is no item's value) without calling back.
    void setValue(const QString& value);

protected:
    CustomDropDownList(const QString& hintText, QList<DropDownItem> items, DropDownChanged onChanged,
                       DropDownOptions options, bool smallScreen, QWidget* parent);
    QString validationError() const override;
    void showErrorState(bool error) override;

private:
    QList<DropDownItem> m_items;
    DropDownChanged m_onChanged;
    DropDownOptions m_options;
    bool m_small;
    QComboBox* m_combo;
    DecoratedBox* m_box;
};

// The small-screen list: floating label, outlined chevron, radius 10; every choice calls back.
class CustomDropDownListMobile : public CustomDropDownList {
    Q_OBJECT
public:
    CustomDropDownListMobile(const QString& hintText, QList<DropDownItem> items, DropDownChanged onChanged,
                             DropDownOptions options = {}, QWidget* parent = nullptr);
};

// A sliding on/off switch, scaled into its box.
class SwitchControl : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchControl(QWidget* parent = nullptr);
    void setColors(const QColor& on, const QColor& offTrack, const QColor& thumb);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_on, m_offTrack, m_thumb;
};

// A grey label and a switch in the primary colour (50 × 20 on small screens, else 60 × 30).
class CustomToggleButton : public QWidget {
    Q_OBJECT
public:
    CustomToggleButton(const QString& label, bool value, std::function<void(bool)> onChanged, double leftInset = 28,
                       QWidget* parent = nullptr);
    SwitchControl* switchControl() const { return m_switch; }
    void setValue(bool value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitSwitch();
    SwitchControl* m_switch;
};

struct ToggleV2Options {
    QString label;
    std::optional<double> leftInset;  // default 5 with a label, else 0
    int height = 30;
    int width = 60;
    FocusNode* focusNode = nullptr;
};

// A label and a green switch in a box of the given size.
class CustomToggleButtonV2 : public QWidget {
    Q_OBJECT
public:
    CustomToggleButtonV2(bool value, std::function<void(bool)> onChanged, ToggleV2Options options = {},
                         QWidget* parent = nullptr);
    SwitchControl* switchControl() const { return m_switch; }
    int leftInset() const { return m_inset; }
    void setValue(bool value);

private:
    SwitchControl* m_switch;
    int m_inset;
};

// A two-way segmented choice ("Product" / "Service"); a tap reports the option, the owner sets it.
class CustomToggleButtons : public QWidget {
    Q_OBJECT
public:
    CustomToggleButtons(const QStringList& options, const QString& chosen,
                        std::function<void(const QString&)> onChanged, std::optional<int> width = std::nullopt,
                        QWidget* parent = nullptr);
    void setChosen(const QString& chosen);
    QString chosen() const { return m_chosen; }
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QStringList m_options;
    QString m_chosen;
    std::function<void(const QString&)> m_onChanged;
    std::optional<int> m_width;
};

// The small-screen "Active" row: the label and a round green check box; a tap reports the new value.
class CustomCheckboxMobile : public QAbstractButton {
    Q_OBJECT
public:
    CustomCheckboxMobile(const QString& label, bool value, std::function<void(bool)> onChanged,
                         QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kemora
