// The pieces every entry form is built from: the text control, a titled form row, the one input
// decoration shared by text fields, drop-downs and pickers, and the two text fields (large and
// medium layouts; small screens). Fields bind to a TextController and FocusNode that the screen's
// controller owns, so typed text and focus survive a rebuilt layout.
#pragma once

#include "app/widgets/widget_style.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QHBoxLayout;

namespace kemora {

class TextController;
class FocusNode;

// ---- CustomText ------------------------------------------------------------------------------

struct CustomTextOptions {
    double size = 13;
    std::optional<QColor> color;  // default: the ink colour
    std::optional<int> weight;    // 100..900
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<int> maxLines;
    bool isOverflow = true;  // a text that does not fit ends in an ellipsis
    bool underline = false;
    bool strikeThrough = false;
    std::optional<QFont> textStyle;  // the whole style: size, weight, colour and decorations are ignored
    std::optional<QColor> textStyleColor;
};

// The one label of the program: the program font in the ink colour.
class CustomText : public QLabel {
    Q_OBJECT
public:
    explicit CustomText(const QString& text, CustomTextOptions options = {}, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    const CustomTextOptions& options() const { return m_options; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The one line shown, ended in an ellipsis where it does not fit `width`: measured again only
    // when the text, the width or the font has changed (measuring shapes the whole text).
    const QString& fittedLine(int width);

    CustomTextOptions m_options;
    QString m_fitted;
    QString m_fittedFrom;
    QString m_fittedFont;
    int m_fittedWidth = -1;
};

// ---- FormChildWithTitle ----------------------------------------------------------------------

struct FormChildOptions {
    bool isRequired = false;
    IconKind icon = IconKind::none;  // a round badge before the title
    QColor iconColor = Qt::white;
    int iconSize = 16;
    int iconPadding = 12;
    QColor bgColor;  // the badge's fill
    int gap = 0;     // between the badge and the title
};

// A title ("Name:" and an orange "*" when required) above any field.
class FormChildWithTitle : public QWidget {
    Q_OBJECT
public:
    FormChildWithTitle(const QString& title, QWidget* child, FormChildOptions options = {}, QWidget* parent = nullptr);
    QWidget* child() const { return m_child; }

private:
    QWidget* m_child;
};

// ---- the input decoration ----------------------------------------------------------------------

// The outlines of a decorated field, by state.
struct OutlineSet {
    QColor fill = Qt::transparent;
    QColor hoverFill = Qt::transparent;
    QColor enabled;
    double enabledWidth = 1, enabledRadius = 5;
    QColor focused;
    double focusedWidth = 1.5, focusedRadius = 5;
    std::optional<QColor> error;  // none: the general outline serves
    double errorWidth = 1.5, errorRadius = 5;
    QColor disabled;
    double disabledWidth = 1, disabledRadius = 5;
    QColor general;  // states without their own (focused with an error)
    double generalWidth = 1, generalRadius = 5;
};

struct InputDecorationOptions {
    std::optional<bool> borderEnabled;  // only false counts
    double contentPadding = 8;          // left and right
    double verticalPadding = 10;
    QColor fillColor = Qt::transparent;
    double hintFontSize = 13;
    bool isLoading = false;  // a 15 × 15 spinner in place of the suffix
    IconKind prefixIcon = IconKind::none;
    double radius = 5;
    QWidget* suffixWidget = nullptr;  // taken over by the decorated box
};

struct InputDecoration {
    QString hintText;
    InputDecorationOptions options;
    OutlineSet outlines;
    QColor hintColor;
};

class CommonInputDecoration {
public:
    static InputDecoration standardInputDecoration(const QString& hintText, InputDecorationOptions options = {});
};

// The frame that draws a decoration around an editor (a line edit, a combo box, a picker).
class DecoratedBox : public QWidget {
    Q_OBJECT
public:
    explicit DecoratedBox(QWidget* parent = nullptr);
    // `content` goes in the middle; `focusTarget` is the widget whose focus lights the outline.
    void setContent(QWidget* content, QWidget* focusTarget);
    void setDecoration(const InputDecoration& decoration);
    void setError(bool error);
    void setLoading(bool loading);
    bool hasError() const { return m_error; }
    bool isLoading() const;
    // The outline drawn now: colour and width (a transparent colour when none).
    QColor currentOutline() const;
    double currentOutlineWidth() const;
    QColor currentFill() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Stroke {
        QColor color;
        double width;
        double radius;
    };
    Stroke currentStroke() const;
    QHBoxLayout* m_row;
    QLabel* m_prefix;
    QWidget* m_focusTarget = nullptr;
    QWidget* m_suffix = nullptr;
    Spinner* m_spinner;
    InputDecoration m_decoration;
    bool m_error = false;
    bool m_hover = false;
};

// ---- validation -----------------------------------------------------------------------------

// A field that takes part in validating its form: it shows its own message under itself.
class FormFieldBase : public QWidget {
    Q_OBJECT
public:
    explicit FormFieldBase(QWidget* parent = nullptr);
    // Checks the field, shows or clears the message; returns it (empty when valid).
    QString validate();
    QString errorText() const;
    void clearError();

protected:
    virtual QString validationError() const = 0;
    virtual void showErrorState(bool error) = 0;
    // The field's body above the message line.
    void setBody(QWidget* body);
    // A message shown is checked again when the value changes, so it goes once the field is filled.
    void recheckShownError();

private:
    QLabel* m_error;
};

// Validates every field below `root`; true when all are valid (every field shows its message).
bool validateForm(QWidget* root);

// ---- text fields ------------------------------------------------------------------------------

enum class InputKind { text, number, decimal, phone, email };

// Applied to every edit, in order: (text before, text after) → the text to keep.
using InputFormatter = std::function<QString(const QString& oldText, const QString& newText)>;
// An InputFormatter keeping digits with at most one decimal point ("^\\d*\\.?\\d*$").
QString decimalOnlyInput(const QString& oldText, const QString& newText);

struct InputFieldOptions {
    TextController* controller = nullptr;  // owned by the screen; the field keeps its own when none
    QString initialValue;                  // first text when there is no controller
    QString hintText;
    FocusNode* focusNode = nullptr;
    FocusNode* nextfocusNode = nullptr;  // receives the focus on Enter
    bool autofocus = false;
    bool isEnable = true;
    bool isStatic = false;  // read-only, still focusable
    bool isPassword = false;
    std::optional<bool> required;  // absent or true: empty fails "This field can't be empty"
    InputKind keyboardType = InputKind::text;
    std::optional<Qt::Alignment> textAlign;  // default: centre (small screens: left)
    QList<InputFormatter> inputformatter;
    std::optional<int> maxLength;
    std::optional<double> inputsize;  // default 13
    double hintFontSize = 13;
    std::optional<QColor> fillColor;  // default transparent (small screens: white / transparent)
    bool showBorder = true;
    std::optional<double> radius;  // default 5 (small screens: 10)
    double contentPadding = 8;
    double verticalPadding = 10;
    IconKind prefixIcon = IconKind::none;
    QWidget* suffix = nullptr;
    bool autoSelectValueOnFocus = false;
    std::function<void()> ontap;
    std::function<void(const QString&)> onChanged;  // after every edit, also one that empties the field
    std::function<void(const QString&)> onFieldSubmitted;
    std::function<void(FocusNode*, FocusNode*)> onEditingComplete;  // replaces the focus move
    // Small-screen field only.
    QString labelText;
    IconKind suffixIcon = IconKind::none;
    std::function<void()> onSuffixTap;
    bool borderSwitch = true;
    std::optional<QColor> focusedBorderColor;  // default: the primary colour
    double padding = 16;
    std::optional<QColor> color;  // text colour
};

inline QString emptyFieldText() {
    return QStringLiteral("This field can't be empty");
}

// The text field of the large and medium layouts.
class CustomInputFormField : public FormFieldBase {
    Q_OBJECT
public:
    explicit CustomInputFormField(InputFieldOptions options = {}, QWidget* parent = nullptr);
    ~CustomInputFormField() override;

    QLineEdit* lineEdit() const { return m_edit; }
    DecoratedBox* box() const { return m_box; }
    TextController* controller() const { return m_controller; }
    QString text() const;

protected:
    CustomInputFormField(InputFieldOptions options, bool smallScreen, QWidget* parent);
    QString validationError() const override;
    void showErrorState(bool error) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void submit();
    void updateFloatingLabel();

    InputFieldOptions m_options;
    bool m_small;
    std::unique_ptr<TextController> m_ownText;
    TextController* m_controller;
    DecoratedBox* m_box = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_label = nullptr;
};

// The text field of the small-screen layouts: a floating label, left-aligned text, radius 10.
class CustomInputFormFieldMobile : public CustomInputFormField {
    Q_OBJECT
public:
    explicit CustomInputFormFieldMobile(InputFieldOptions options = {}, QWidget* parent = nullptr);
    QLabel* floatingLabel() const;
};

}  // namespace kemora
