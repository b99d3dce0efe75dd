/*
 * Builds the labels, titled rows and text inputs of entry forms, and the validation that runs over
 * them. A text input nests a QLineEdit in a DecoratedBox in a FormFieldBase: the base owns the
 * error line, the box paints fill and outline, and the edit holds focus. Typed text passes the
 * FieldValidator first, then reaches the screen's callback, while changes to the controller's text
 * refresh the floating label and any error on show. validateForm() drives the fields through
 * validate(), which asks the subclass for its error and hands the outcome back for the outline.
 * Colours are picked from the theme in force when a widget or decoration is built.
 */
#include "app/widgets/form_fields.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/widgets/text_binding.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QValidator>

namespace kemora {

// ---- CustomText ------------------------------------------------------------------------------

CustomText::CustomText(const QString& text, CustomTextOptions options, QWidget* parent)
    : QLabel(text, parent), m_options(std::move(options)) {
    // A given textStyle replaces size, weight, underline and strike-through together, and its
    // colour then comes from textStyleColor, so `color` has no effect beside it.
    QFont font = m_options.textStyle ? *m_options.textStyle : appFont(m_options.size, m_options.weight.value_or(400));
    if (!m_options.textStyle) {
        font.setUnderline(m_options.underline);
        font.setStrikeOut(m_options.strikeThrough);
    }
    setFont(font);
    QPalette pal = palette();
    // A colour the theme's rule would not let be read on a dark card is lightened (readableInk).
    const QColor color = readableInk(
        m_options.textStyle ? m_options.textStyleColor.value_or(inkColor()) : m_options.color.value_or(inkColor()),
        kReadableText);
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
    setAlignment(m_options.align);
    const int lines = m_options.maxLines.value_or(0);
    // Wrapping is on for any limit above one line and off for exactly one. Without a limit (0) it
    // depends on isOverflow: a plain label wraps freely, an eliding one stays on a single line. So
    // maxLines 3 wraps either way, and maxLines 1 never does.
    setWordWrap(lines != 1 && !m_options.isOverflow ? true : lines > 1);
    // The cap follows the font set above, so it has to come after setFont(). With a line spacing
    // of 18, three lines give 18 * 3 + 2 = 56 pixels.
    if (lines > 1) setMaximumHeight(fontMetrics().lineSpacing() * lines + 2);
}

// QLabel's own minimum for an unwrapped text is its full width, which would keep a layout from
// ever making the label narrow enough to elide.
QSize CustomText::minimumSizeHint() const {
    // An eliding label may be squeezed to its ellipsis.
    if (m_options.isOverflow && !wordWrap())
        return {fontMetrics().horizontalAdvance(QStringLiteral("…")), sizeHint().height()};
    return QLabel::minimumSizeHint();
}

namespace {
// The pen of the text: a colour a style sheet gave the label after it was built passes through
// the ink rule too; a disabled one stays greyed.
QColor customTextInk(const QWidget* w) {
    // Read from the palette at paint time, not from the options, so that later palette changes
    // count.
    const QColor asked = w->palette().color(QPalette::WindowText);
    return w->isEnabled() ? readableInk(asked, kReadableText) : asked;
}
}  // namespace

// Has three ways to draw: wrapped text that exceeds maxLines is laid out and drawn here, other
// wrapped or non-eliding text goes to QLabel, and a single eliding line is drawn from
// fittedLine().
void CustomText::paintEvent(QPaintEvent* event) {
    const int maxLines = m_options.maxLines.value_or(0);
    // Rich text is left to QLabel, because QTextLayout would lay out its tags as plain characters.
    if (m_options.isOverflow && wordWrap() && maxLines > 1 && textFormat() != Qt::RichText) {
        // A wrapped text longer than its lines: the last line shown ends in an ellipsis instead of
        // being cut through the middle of its letters.
        const QRect r = contentsRect();
        QTextLayout layout(text(), font());
        QTextOption option;
        // Breaks inside a word when the word alone is wider than the label, so no laid-out line
        // runs past the edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(r.width());
            lines << line;
        }
        layout.endLayout();
        // Text that fits falls through to QLabel below. The layout is made with the same font and
        // width as the drawing, which is what makes this count usable.
        if (lines.size() > maxLines) {
            QPainter p(this);
            p.setPen(customTextInk(this));
            p.setFont(font());
            const QFontMetrics metrics = fontMetrics();
            int y = r.top();
            for (int i = 0; i < maxLines; ++i, y += metrics.lineSpacing()) {
                const QTextLine& line = lines[i];
                QString part = text().mid(line.textStart(), i + 1 < maxLines ? line.textLength() : -1);
                if (i + 1 == maxLines) part = metrics.elidedText(part.simplified(), Qt::ElideRight, r.width());
                p.drawText(QRect(r.left(), y, r.width(), metrics.lineSpacing()),
                           static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                           part.trimmed());
            }
            return;
        }
    }
    if (!m_options.isOverflow || wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(customTextInk(this));
    p.setFont(font());
    const QRect r = contentsRect();
    p.drawText(r, static_cast<int>(alignment()), fittedLine(r.width()));
}

// Caches the elided line, since a repaint usually asks for the same width, text and font again.
// The returned reference is to the member, so its content changes when a later call has different
// inputs.
const QString& CustomText::fittedLine(int width) {
    const QFontMetrics metrics = fontMetrics();
    // The screen's DPI is part of the key because a font given in points measures differently on
    // another screen while its own key stays the same.
    const QString font = this->font().key() + QLatin1Char('/') + QString::number(logicalDpiY());
    if (width != m_fittedWidth || text() != m_fittedFrom || font != m_fittedFont) {
        m_fittedWidth = width;
        m_fittedFrom = text();
        m_fittedFont = font;
        m_fitted = metrics.elidedText(m_fittedFrom, Qt::ElideRight, width);
    }
    return m_fitted;
}

// ---- FormChildWithTitle ----------------------------------------------------------------------

FormChildWithTitle::FormChildWithTitle(const QString& title, QWidget* child, FormChildOptions options, QWidget* parent)
    : QWidget(parent), m_child(child) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (options.icon != IconKind::none) {
        auto* badge = new QLabel(this);
        badge->setObjectName(QStringLiteral("titleBadge"));
        // The circle's diameter is the icon plus padding on both sides: an icon of 16 with padding
        // 4 gives a badge of 24, with the icon drawn at (4, 4).
        const int d = options.iconSize + 2 * options.iconPadding;
        QPixmap pm(d, d);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(options.bgColor.isValid() ? options.bgColor : ThemeHelper::getTableHeaderColor());
        p.drawEllipse(0, 0, d, d);
        p.drawPixmap(options.iconPadding, options.iconPadding,
                     iconPixmap(options.icon, options.iconColor, options.iconSize));
        // The painter must be finished before the pixmap is handed to the label, as a pixmap
        // should not be copied while it is being painted on.
        p.end();
        badge->setPixmap(pm);
        row->addWidget(badge);
        row->addSpacing(options.gap);
    }
    if (!title.isEmpty()) {
        auto* label = new CustomText(title + QLatin1Char(':'), {.maxLines = 1}, this);
        label->setObjectName(QStringLiteral("formTitle"));
        row->addWidget(label);
    }
    if (options.isRequired) {
        auto* star = new CustomText(QStringLiteral("*"), {.color = QColor::fromRgba(palette::kAccent)}, this);
        star->setObjectName(QStringLiteral("requiredMark"));
        row->addWidget(star);
    }
    // Takes up the spare width so badge, title and star stay together at the left.
    row->addStretch(1);
    column->addLayout(row);
    // The layout makes this widget the child's parent, so it owns the child from here on; `child`
    // must not be null.
    column->addWidget(child);
}

// ---- the input decoration ----------------------------------------------------------------------

InputDecoration CommonInputDecoration::standardInputDecoration(const QString& hintText,
                                                               InputDecorationOptions options) {
    InputDecoration d;
    d.hintText = hintText;
    d.options = options;
    d.hintColor = QColor(0x9E, 0x9E, 0x9E);
    const bool light = getThemeStatus();
    const bool border = options.borderEnabled.value_or(true);
    OutlineSet& o = d.outlines;
    o.fill = options.fillColor;
    o.hoverFill = light ? withOpacity(ThemeHelper::primaryColor(), 0.1) : QColor::fromRgba(0xFF303133);
    o.enabledRadius = options.radius;
    // Alpha 31 of 255 is about 12 % black, which lets the light outline follow whatever ground
    // lies beneath.
    o.enabled = !border ? QColor(Qt::transparent) : (light ? QColor(0, 0, 0, 31) : QColor::fromRgba(0xFF575859));
    o.enabledWidth = border ? 1 : 0;
    o.focused = ThemeHelper::primaryColor();
    o.focusedRadius = options.radius;
    o.error = QColor::fromRgba(palette::kAccent);
    o.disabled = getBorderColor(light, false);
    o.disabledWidth = 1;
    o.general =
        !border ? QColor(Qt::transparent) : (light ? getBorderColor(true, false) : QColor::fromRgba(0xFF575859));
    o.generalWidth = border ? 1 : 0;
    // A bordered field uses a general radius of 5 whatever options.radius says; a borderless one
    // uses the caller's.
    o.generalRadius = border ? 5 : options.radius;
    return d;
}

DecoratedBox::DecoratedBox(QWidget* parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)), m_prefix(new QLabel(this)), m_spinner(new Spinner(15, 4, this)) {
    m_row->setSpacing(6);
    m_prefix->hide();
    m_spinner->hide();
    m_row->addWidget(m_prefix);
    m_row->addWidget(m_spinner);
    setAttribute(Qt::WA_Hover);
}

// Index 1 places the content between the prefix icon and the spinner, and its stretch of 1 gives
// it the free width. focusTarget may be a widget deeper inside `content`; it must not be null, and
// its focus decides how the box is outlined.
void DecoratedBox::setContent(QWidget* content, QWidget* focusTarget) {
    m_row->insertWidget(1, content, 1);
    m_focusTarget = focusTarget;
    focusTarget->installEventFilter(this);
    setFocusProxy(focusTarget);
}

void DecoratedBox::setDecoration(const InputDecoration& decoration) {
    m_decoration = decoration;
    const InputDecorationOptions& o = decoration.options;
    m_row->setContentsMargins(qRound(o.contentPadding), qRound(o.verticalPadding), qRound(o.contentPadding),
                              qRound(o.verticalPadding));
    if (o.prefixIcon != IconKind::none) {
        m_prefix->setPixmap(iconPixmap(o.prefixIcon, inkColor(), 16, devicePixelRatioF()));
        m_prefix->show();
    } else {
        m_prefix->hide();
    }
    if (o.suffixWidget && o.suffixWidget != m_suffix) {
        m_suffix = o.suffixWidget;
        // The spinner stays last in the row: with prefix, content and spinner the count is 3, so
        // the suffix goes in at index 2, just before it.
        m_row->insertWidget(m_row->count() - 1, m_suffix);
    }
    // Has to follow the insertion of the suffix, since setLoading() also decides whether the
    // suffix is visible.
    setLoading(o.isLoading);
    update();
}

void DecoratedBox::setError(bool error) {
    m_error = error;
    update();
}

// Spinner and suffix take turns in the same place at the end of the row. The flag is kept in the
// stored decoration, where isLoading() reads it.
void DecoratedBox::setLoading(bool loading) {
    m_decoration.options.isLoading = loading;
    m_spinner->setVisible(loading);
    if (m_suffix) m_suffix->setVisible(!loading);
}

bool DecoratedBox::isLoading() const {
    return m_decoration.options.isLoading;
}

// The first matching state wins, so the order matters: disabled beats focus and error. A faulty
// field shows the error outline while unfocused and the general one while it is being corrected. A
// decoration without an error colour, such as the small-screen one, uses the general outline in
// both cases.
DecoratedBox::Stroke DecoratedBox::currentStroke() const {
    const OutlineSet& o = m_decoration.outlines;
    const bool focused = m_focusTarget && m_focusTarget->hasFocus();
    if (!isEnabled()) return {o.disabled, o.disabledWidth, o.disabledRadius};
    if (focused && !m_error) return {o.focused, o.focusedWidth, o.focusedRadius};
    if (m_error && !focused && o.error) return {*o.error, o.errorWidth, o.errorRadius};
    if (m_error) return {o.general, o.generalWidth, o.generalRadius};
    return {o.enabled, o.enabledWidth, o.enabledRadius};
}

QColor DecoratedBox::currentOutline() const {
    return currentStroke().color;
}
double DecoratedBox::currentOutlineWidth() const {
    return currentStroke().width;
}

QColor DecoratedBox::currentFill() const {
    return (m_hover && isEnabled()) ? m_decoration.outlines.hoverFill : m_decoration.outlines.fill;
}

void DecoratedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Stroke s = currentStroke();
    paintRounded(p, rect(), s.radius, currentFill(), s.color, s.width);
}

// The outline depends on the inner widget's focus, and the box itself gets no event when that
// changes, so it repaints from here. Returning false lets the widget handle the event as usual.
bool DecoratedBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_focusTarget && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
                                     event->type() == QEvent::EnabledChange))
        update();
    return false;
}

void DecoratedBox::enterEvent(QEnterEvent*) {
    m_hover = true;
    update();
}

void DecoratedBox::leaveEvent(QEvent*) {
    m_hover = false;
    update();
}

// ---- validation -----------------------------------------------------------------------------

FormFieldBase::FormFieldBase(QWidget* parent) : QWidget(parent), m_error(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_error->setObjectName(QStringLiteral("errorText"));
    m_error->setFont(appFont(12));
    QPalette pal = m_error->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(palette::kAccent));
    m_error->setPalette(pal);
    m_error->hide();
    column->addWidget(m_error);
}

// Index 0 keeps the body above the error line that the constructor added. The cast holds because
// the constructor installs a QVBoxLayout.
void FormFieldBase::setBody(QWidget* body) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, body);
}

// Asks the subclass for the message, shows or hides the error line, and passes the result on for
// the outline. An empty string means the field is valid.
QString FormFieldBase::validate() {
    const QString error = validationError();
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    showErrorState(!error.isEmpty());
    return error;
}

// Revalidates only once an error is on show, so a user is not told off while first filling in a
// field, yet sees the message go as soon as the input is right. isHidden() tests the label's own
// flag and so works while the whole form is not on screen.
void FormFieldBase::recheckShownError() {
    if (!m_error->isHidden()) validate();
}

QString FormFieldBase::errorText() const {
    // isVisibleTo(this) ignores hidden ancestors, so the message can be read before the form is
    // shown.
    return m_error->isVisibleTo(this) ? m_error->text() : QString();
}

void FormFieldBase::clearError() {
    m_error->clear();
    m_error->hide();
    showErrorState(false);
}

// Keeps going after the first failure so that every faulty field shows its message in one pass.
// Fields are found at any depth below root, but root itself is not among them; a form without
// fields is valid.
bool validateForm(QWidget* root) {
    bool ok = true;
    for (FormFieldBase* field : root->findChildren<FormFieldBase*>())
        if (!field->validate().isEmpty()) ok = false;
    return ok;
}

// ---- text fields ------------------------------------------------------------------------------

namespace {

// Keeps the keyboard kind's characters and runs the screen's formatters on every edit.
class FieldValidator : public QValidator {
public:
    // m_last holds the text before the current edit: textChanged fires after validation, so during
    // validate() it still has the old value for the formatters. The edit is the validator's parent
    // and deletes it.
    FieldValidator(InputKind kind, QList<InputFormatter> formatters, QLineEdit* edit)
        : QValidator(edit), m_kind(kind), m_formatters(std::move(formatters)), m_last(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
    }

    // Invalid makes the line edit refuse the change. Half-typed values such as "", "-" or "12."
    // count as Acceptable, not Intermediate, because QLineEdit withholds returnPressed until its
    // input is acceptable, and submit() hangs on that signal.
    State validate(QString& input, int& pos) const override {
        static const QRegularExpression number(QStringLiteral("^[0-9]*$"));
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
        static const QRegularExpression phone(QStringLiteral("^[0-9+\\-() ]*$"));
        if (m_kind == InputKind::number && !number.match(input).hasMatch()) return Invalid;
        if (m_kind == InputKind::decimal && !decimal.match(input).hasMatch()) return Invalid;
        if (m_kind == InputKind::phone && !phone.match(input).hasMatch()) return Invalid;
        QString out = input;
        // Formatters run as a chain, each given the old text and the result of the one before.
        // With decimalOnlyInput, old text "1.5" and input "1.5." give back "1.5", so the second
        // point vanishes and the cursor goes to the end.
        for (const InputFormatter& f : m_formatters) out = f(m_last, out);
        if (out != input) {
            input = out;
            pos = static_cast<int>(out.size());
        }
        return Acceptable;
    }

private:
    InputKind m_kind;
    QList<InputFormatter> m_formatters;
    QString m_last;
};

}  // namespace

CustomInputFormField::CustomInputFormField(InputFieldOptions options, QWidget* parent)
    : CustomInputFormField(std::move(options), false, parent) {}

// Without a controller from the caller the field makes and owns one, and initialValue applies only
// then. A controller passed in is not owned, and as text() reads through it, it must outlive the
// field's use of it.
CustomInputFormField::CustomInputFormField(InputFieldOptions options, bool smallScreen, QWidget* parent)
    : FormFieldBase(parent), m_options(std::move(options)), m_small(smallScreen) {
    if (!m_options.controller) {
        m_ownText = std::make_unique<TextController>();
        m_ownText->setText(m_options.initialValue);
    }
    m_controller = m_options.controller ? m_options.controller : m_ownText.get();
    build();
}

CustomInputFormField::~CustomInputFormField() = default;

QString CustomInputFormField::text() const {
    return m_controller->text.value();
}

// Both layouts share the edit, its box and the wiring at the end; they differ in the decoration
// and in the label and suffix. Called once, from the constructor, after m_controller is set.
void CustomInputFormField::build() {
    const bool light = getThemeStatus();
    m_box = new DecoratedBox(this);
    m_box->setObjectName(QStringLiteral("fieldBox"));
    m_edit = new QLineEdit(m_box);
    m_edit->setObjectName(QStringLiteral("fieldEdit"));
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, m_options.color.value_or(inkColor()));
    // The placeholder is the theme's (the application palette's), readable on both grounds; set
    // with the text, else it would be the text's colour at half.
    pal.setColor(QPalette::PlaceholderText, QGuiApplication::palette().color(QPalette::PlaceholderText));
    m_edit->setPalette(pal);
    m_edit->setFont(appFont(m_options.inputsize.value_or(13)));
    m_edit->setAlignment(m_options.textAlign.value_or(m_small ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    m_edit->setEnabled(m_options.isEnable);
    m_edit->setReadOnly(m_options.isStatic);
    if (m_options.isPassword && !m_small) m_edit->setEchoMode(QLineEdit::Password);
    if (m_options.maxLength && !m_small) m_edit->setMaxLength(*m_options.maxLength);
    // A plain text field without formatters gets no validator, so nothing filters its input.
    if (m_options.keyboardType != InputKind::text || !m_options.inputformatter.isEmpty())
        m_edit->setValidator(new FieldValidator(m_options.keyboardType, m_options.inputformatter, m_edit));
    m_edit->installEventFilter(this);

    QWidget* content = m_edit;
    InputDecoration decoration;
    if (!m_small) {
        InputDecorationOptions o;
        o.borderEnabled = m_options.showBorder;
        o.contentPadding = m_options.contentPadding;
        o.verticalPadding = m_options.verticalPadding;
        o.fillColor = m_options.fillColor.value_or(Qt::transparent);
        o.hintFontSize = m_options.hintFontSize;
        o.prefixIcon = m_options.prefixIcon;
        o.radius = m_options.radius.value_or(5);
        o.suffixWidget = m_options.suffix;
        decoration = CommonInputDecoration::standardInputDecoration(m_options.hintText, o);
        m_edit->setPlaceholderText(m_options.hintText);
    } else {
        // A floating label above the text; while it rests, the label stands where the hint would.
        auto* stack = new QWidget(m_box);
        auto* column = new QVBoxLayout(stack);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_label = new QLabel(m_options.labelText, stack);
        m_label->setObjectName(QStringLiteral("floatingLabel"));
        m_label->setFont(appFont(11));
        column->addWidget(m_label);
        column->addWidget(m_edit);
        content = stack;
        const double radius = m_options.radius.value_or(10);
        const QColor outline = m_options.borderSwitch
                                   ? (light ? QColor::fromRgba(palette::kFaintOutline) : QColor(Qt::gray))
                                   : QColor(Qt::transparent);
        OutlineSet& o = decoration.outlines;
        o.fill = m_options.fillColor.value_or(light ? QColor(Qt::white) : QColor(Qt::transparent));
        o.hoverFill = o.fill;
        o.enabled = o.disabled = o.general = outline;
        o.focused = m_options.borderSwitch ? m_options.focusedBorderColor.value_or(ThemeHelper::primaryColor())
                                           : QColor(Qt::transparent);
        // With no error colour the outline of a faulty small-screen field stays as it was, and the
        // message below the box is what shows the error.
        o.error.reset();
        o.enabledRadius = o.focusedRadius = o.disabledRadius = o.generalRadius = radius;
        o.focusedWidth = 1.5;
        // Half the padding goes to each side: a padding of 16 leaves 8 pixels left, right, above
        // and below.
        decoration.options.contentPadding = decoration.options.verticalPadding = m_options.padding / 2;
        decoration.options.prefixIcon = m_options.prefixIcon;
        if (m_options.suffixIcon != IconKind::none) {
            auto* suffix = new QLabel(m_box);
            suffix->setObjectName(QStringLiteral("suffixIcon"));
            suffix->setPixmap(iconPixmap(m_options.suffixIcon, inkColor(), 20, devicePixelRatioF()));
            suffix->setCursor(Qt::PointingHandCursor);
            // A QLabel has no click signal, so eventFilter() catches the tap and recognises the
            // label by its object name; renaming it there or here breaks the tap.
            suffix->installEventFilter(this);
            decoration.options.suffixWidget = suffix;
        }
    }
    m_box->setContent(content, m_edit);
    m_box->setDecoration(decoration);
    m_box->setEnabled(m_options.isEnable);
    setBody(m_box);
    setFocusProxy(m_edit);

    bindLineEdit(m_edit, m_controller, m_options.focusNode);
    // textEdited fires for the user's edits but not for text set by code, so onChanged is not
    // called when the program fills the field. The subscription below covers changes that come
    // through the controller.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        updateFloatingLabel();
        // Every edit reaches the screen, also the one that empties the field.
        if (m_options.onChanged) m_options.onChanged(t);
    });
    m_controller->text.subscribe(this, [this] {
        updateFloatingLabel();
        recheckShownError();
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &CustomInputFormField::submit);
    // Sets the label and placeholder for the starting state, which may already have text.
    updateFloatingLabel();
    // Put off until the event loop runs again, so the caller can finish placing the field first;
    // with the edit as context, the call is dropped if the edit is gone by then.
    if (m_options.autofocus) QTimer::singleShot(0, m_edit, [e = m_edit] { e->setFocus(Qt::OtherFocusReason); });
}

// Enter moves on in one of three ways: the screen's own handler, the named next node on large
// screens, or the next widget in the tab order. onFieldSubmitted runs afterwards in each case.
void CustomInputFormField::submit() {
    if (m_options.onEditingComplete) {
        m_options.onEditingComplete(m_options.focusNode, m_options.nextfocusNode);
    } else if (m_options.nextfocusNode && !m_small) {
        m_options.nextfocusNode->requestFocus();
    } else if (QWidget* w = window()) {
        // The next focusable field of the screen.
        QWidget* next = m_edit->nextInFocusChain();
        // The focus chain is a ring, so arriving back at m_edit means no other widget can take the
        // focus. Widgets that are hidden, disabled or not reachable by Tab are passed over.
        while (next && next != m_edit &&
               (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
            next = next->nextInFocusChain();
        if (next && next != m_edit && w->isAncestorOf(next)) next->setFocus(Qt::TabFocusReason);
    }
    if (m_options.onFieldSubmitted) m_options.onFieldSubmitted(m_edit->text());
}

// While the field is empty and unfocused, labelText stands in as the placeholder; on focus or with
// text the label moves above and the hint takes its place. Large-screen fields have no label and
// return at once.
void CustomInputFormField::updateFloatingLabel() {
    if (!m_label) return;
    const bool floated = m_edit->hasFocus() || !m_edit->text().isEmpty();
    m_label->setVisible(floated && !m_options.labelText.isEmpty());
    m_edit->setPlaceholderText(floated ? m_options.hintText : m_options.labelText);
}

QString CustomInputFormField::validationError() const {
    // A field is required unless the options say otherwise. Only emptiness is tested, so a single
    // space counts as filled.
    if (m_options.required.value_or(true) && text().isEmpty()) return emptyFieldText();
    return {};
}

void CustomInputFormField::showErrorState(bool error) {
    m_box->setError(error);
}

bool CustomInputFormField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        // Qt moves the focus before it sends these events, so hasFocus() already gives the new
        // state.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) updateFloatingLabel();
        if (event->type() == QEvent::MouseButtonRelease) {
            if (m_options.autoSelectValueOnFocus && !m_small && m_options.controller)
                QTimer::singleShot(0, m_edit, [e = m_edit] { e->selectAll(); });
            if (m_options.ontap) m_options.ontap();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("suffixIcon")) {
        if (m_options.onSuffixTap) m_options.onSuffixTap();
        return true;
    }
    return false;
}

CustomInputFormFieldMobile::CustomInputFormFieldMobile(InputFieldOptions options, QWidget* parent)
    : CustomInputFormField(std::move(options), true, parent) {}

// Looks the label up by the object name that build() gives it, so the two names must match.
QLabel* CustomInputFormFieldMobile::floatingLabel() const {
    return findChild<QLabel*>(QStringLiteral("floatingLabel"));
}

QString decimalOnlyInput(const QString& oldText, const QString& newText) {
    static const QRegularExpression allowed(QStringLiteral("^\\d*\\.?\\d*$"));
    return allowed.match(newText).hasMatch() ? newText : oldText;
}

}  // namespace kemora
