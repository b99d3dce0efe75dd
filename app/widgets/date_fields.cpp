#include "app/widgets/date_fields.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/picker_helpers.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>

namespace kemora {

namespace {

// Keeps the text and selection as they were before each edit, which the shaping needs.
class DateInputValidator : public QValidator {
public:
    DateInputValidator(DateInputKind kind, QLineEdit* edit) : QValidator(edit), m_kind(kind), m_edit(edit) {
        remember();
        connect(edit, &QLineEdit::textChanged, this, [this] { remember(); });
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { remember(); });
        connect(edit, &QLineEdit::selectionChanged, this, [this] { remember(); });
    }

    State validate(QString& input, int& pos) const override {
        if (input == m_old.text) return Acceptable;
        const EditValue shaped = formatEditUpdate(m_kind, m_old, EditValue::at(digitsAndDashOnly(input), pos));
        input = shaped.text;
        pos = shaped.selectionEnd;
        return Acceptable;
    }

private:
    void remember() {
        const int end = m_edit->hasSelectedText() ? m_edit->selectionEnd() : m_edit->cursorPosition();
        const int start = m_edit->hasSelectedText() ? m_edit->selectionStart() : end;
        m_old = {m_edit->text(), start, end};
    }
    DateInputKind m_kind;
    QLineEdit* m_edit;
    EditValue m_old;
};

RoundedIconButton* pickerButton(IconKind icon, const QColor& circle, std::function<void()> tap) {
    auto* b = new RoundedIconButton(icon, {.iconColor = ThemeHelper::primaryColor(),
                                           .circleColor = circle,
                                           .rippleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 16,
                                           .padding = 10,
                                           .onTap = std::move(tap)});
    b->setObjectName(QStringLiteral("pickerButton"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

void installDateInputFormatter(QLineEdit* edit, DateInputKind kind) {
    edit->setValidator(new DateInputValidator(kind, edit));
}

QCoro::Task<std::optional<QDate>> pickDate(std::optional<QDate> initial) {
    return selectDateHandler(initial);
}

QCoro::Task<std::optional<QTime>> pickTime(std::optional<QTime> initial) {
    return selectTimeFrom(initial.value_or(QTime()));
}

QCoro::Task<> pickDateTime(TextController* controller) {
    const std::optional<QDate> date = co_await pickDate();
    if (!date) co_return;
    const std::optional<QTime> time = co_await pickTime();
    if (!time) co_return;
    if (controller) controller->setText(dateTimeFieldText(QDateTime(*date, QTime(time->hour(), time->minute()))));
}

// ---- the fields --------------------------------------------------------------------------------

CustomInputDateFormField::CustomInputDateFormField(DateFieldOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("customInputDateFormField"));
    QPointer<CustomInputDateFormField> self(this);
    auto* button = pickerButton(IconKind::calendar, Qt::transparent, [self] {
        if (self) self->pick();
    });
    m_field = new CustomInputFormField({.controller = m_options.controller,
                                        .hintText = m_options.hintText,
                                        .focusNode = m_options.focusNode,
                                        .autofocus = m_options.autofocus,
                                        .required = m_options.required,
                                        .keyboardType = InputKind::text,
                                        .textAlign = m_options.textAlign,
                                        .suffix = button,
                                        .color = m_options.textColor},
                                       this);
    installDateInputFormatter(m_field->lineEdit(),
                              m_options.isDateTime ? DateInputKind::dateTime : DateInputKind::date);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field);
}

QCoro::Task<> CustomInputDateFormField::pick() {
    QPointer<CustomInputDateFormField> self(this);
    TextController* controller = m_options.controller;
    if (m_options.isDateTime) {
        co_await pickDateTime(controller);
        co_return;
    }
    const std::optional<QDate> date = co_await pickDate();
    if (self && date && controller) controller->setText(dateFieldText(*date));
}

CustomInputTimeFormField::CustomInputTimeFormField(TextController* controller,
                                                   std::function<void(const QString&)> onChanged,
                                                   std::optional<bool> required, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_onChanged(std::move(onChanged)) {
    setObjectName(QStringLiteral("customInputTimeFormField"));
    QPointer<CustomInputTimeFormField> self(this);
    auto* button = pickerButton(IconKind::clock, Qt::transparent, [self] {
        if (self) self->pick();
    });
    auto changed = m_onChanged;
    m_field = new CustomInputFormField({.controller = controller,
                                        .required = required,
                                        .textAlign = Qt::AlignCenter,
                                        .suffix = button,
                                        .onChanged =
                                            [changed](const QString& t) {
                                                if (changed && !t.isEmpty()) changed(t);
                                            }},
                                       this);
    installDateInputFormatter(m_field->lineEdit(), DateInputKind::time);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field);
}

QCoro::Task<> CustomInputTimeFormField::pick() {
    QPointer<CustomInputTimeFormField> self(this);
    const std::optional<QTime> time = co_await pickTime();
    if (!self || !time || !m_controller) co_return;
    // Zero-padded, the form the screens parse back.
    const QString text = timeFieldText(*time);
    m_controller->setText(text);
    if (m_onChanged) m_onChanged(text);
}

CustomInputDateFormFieldMobile::CustomInputDateFormFieldMobile(TextController* controller, const QString& labelText,
                                                               QWidget* parent)
    : QWidget(parent), m_controller(controller) {
    setObjectName(QStringLiteral("customInputDateFormFieldMobile"));
    QPointer<CustomInputDateFormFieldMobile> self(this);
    auto* button = pickerButton(IconKind::calendar, withOpacity(ThemeHelper::primaryColor(), 0.2), [self] {
        if (self) self->pick();
    });
    m_field = new CustomInputFormFieldMobile({.controller = controller,
                                              .required = true,
                                              .textAlign = Qt::AlignCenter,
                                              .contentPadding = 8,
                                              .suffix = button,
                                              .labelText = labelText},
                                             this);
    installDateInputFormatter(m_field->lineEdit(), DateInputKind::date);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field);
}

QCoro::Task<> CustomInputDateFormFieldMobile::pick() {
    QPointer<CustomInputDateFormFieldMobile> self(this);
    const std::optional<QDate> date = co_await pickDate();
    if (self && date && m_controller) m_controller->setText(dateFieldText(*date));
}

void CustomInputDateFormFieldMobile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(0xFF142438));
    p.drawRoundedRect(QRectF(rect()), 10, 10);
}

// ---- the date-range filter -----------------------------------------------------------------------

void DateFilterDropDown::wheelEvent(QWheelEvent* e) {
    if (hasFocus())
        QComboBox::wheelEvent(e);
    else
        e->ignore();
}

DateFilterDropDown::DateFilterDropDown(const QString& hintText, OnChanged onChanged, std::optional<QColor> fillColor,
                                       QWidget* parent)
    : QComboBox(parent), m_onChanged(std::move(onChanged)) {
    setObjectName(QStringLiteral("dateFilterDropDown"));
    setFocusPolicy(Qt::StrongFocus);  // the wheel does not focus it
    setPlaceholderText(hintText);
    for (const DatePreset& preset : datePresets()) addItem(preset.label, preset.value);
    setCurrentIndex(-1);
    setMinimumHeight(36);
    const bool light = getThemeStatus();
    setStyleSheet(
        QStringLiteral(
            "QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 5px; padding: 4px 10px; }"
            "QComboBox QAbstractItemView { background: %4; selection-background-color: %5; border-radius: 10px; }")
            .arg(fillColor.value_or(Qt::transparent).name(QColor::HexArgb), inkColor().name(),
                 getBorderColor(light, false).name(),
                 (light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name(),
                 (light ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(3)).name()));
    // `activated` comes also when the entry shown is chosen again, which reports again.
    connect(this, &QComboBox::activated, this, [this](int index) { choose(itemData(index).toInt()); });
}

void DateFilterDropDown::choose(int value) {
    const int index = findData(value);
    if (index >= 0 && currentIndex() != index) setCurrentIndex(index);
    if (value == kCustomDatePreset) {
        openCustomDialog();
        return;
    }
    std::optional<DateRange> year;
    if (value == kFinancialYearPreset) {
        SessionState* s = SessionState::current();
        const LocationModel location = s ? s->selectedLocation.value() : LocationModel{};
        year = calculateFinancialYear(s ? &location : nullptr);
    }
    const std::optional<DateRange> range = datePresetRange(value, timing::now(), year);
    if (range && m_onChanged) m_onChanged(dateFieldText(range->start), dateFieldText(range->end));
}

void DateFilterDropDown::openCustomDialog() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QSize size = nav->host() ? nav->host()->size() : window()->size();
    auto report = m_onChanged;
    nav->showDialog([report, size] { return customDateRangeDialog(report, size); }, {.dismissible = true});
}

QWidget* customDateRangeDialog(DateFilterDropDown::OnChanged onChanged, QSize windowSize) {
    // Made the last child of the card, so the fields bound to its texts go first.
    struct State : QObject {
        TextController from, to;
        QDate first;  // the start of a selection whose end is still to come
    };
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("customDateRangeDialog"));
    card->setFixedSize(std::max(320, windowSize.width() / 3),
                       std::max(360, static_cast<int>(windowSize.height() / 1.8)));
    card->setAutoFillBackground(true);
    auto* state = new State;
    auto* column = new QVBoxLayout(card);
    const QColor fill = getThemeStatus() ? QColor::fromRgba(0xFFEBECF1) : QColor::fromRgba(palette::kInkLight);
    const auto dateField = [&](TextController* c, const char* name) {
        auto* f = new CustomInputFormField({.controller = c, .required = false, .fillColor = fill});
        f->setObjectName(QLatin1String(name));
        installDateInputFormatter(f->lineEdit(), DateInputKind::date);
        return f;
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new FormChildWithTitle(QStringLiteral("From"), dateField(&state->from, "fromField")));
    row->addWidget(new FormChildWithTitle(QStringLiteral("To"), dateField(&state->to, "toField")));
    column->addLayout(row);
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("rangeCalendar"));
    calendar->setDateRange(kFirstPickableDate, kLastPickableDate);
    calendar->setSelectedDate(timing::now().date());
    QPointer<QCalendarWidget> cal(calendar);
    // A first click starts a range, the next one ends it (the earlier of the two is the start).
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [state, cal](const QDate& day) {
        if (!state->first.isValid()) {
            state->first = day;
            state->from.setText(dateFieldText(day));
            if (cal) cal->setDateTextFormat({}, {});
            return;
        }
        const QDate start = std::min(state->first, day), end = std::max(state->first, day);
        state->from.setText(dateFieldText(start));
        state->to.setText(dateFieldText(end));
        if (cal) {
            QTextCharFormat marked;
            marked.setBackground(withOpacity(ThemeHelper::primaryColor(), 0.2));
            for (QDate d = start; d <= end; d = d.addDays(1)) cal->setDateTextFormat(d, marked);
        }
        state->first = {};
    });
    column->addWidget(calendar, 1);
    auto* ok = new IconButtonTo(ThemeHelper::primaryColor(), Qt::white, std::nullopt,
                                [state, onChanged] {
                                    const QString from = state->from.text.value(), to = state->to.text.value();
                                    if (Navigator* nav = Navigator::instance()) nav->back();
                                    if (onChanged) onChanged(from, to);
                                },
                                {.title = QStringLiteral("Ok"), .showBorder = true});
    ok->setObjectName(QStringLiteral("okButton"));
    column->addWidget(ok, 0, Qt::AlignRight);
    state->setParent(card);
    return card;
}

void addFilterDateChoice(QVBoxLayout* column, FilterDateChoice choice) {
    auto* dateLine = new QHBoxLayout;
    auto* dateTitle = new CustomText(QStringLiteral("Date:"), {.size = choice.titleSize, .weight = 500});
    auto* range = new CustomText(QString(), {.size = 13, .color = QColor(Qt::gray)});
    range->setObjectName(QStringLiteral("filterDateRange"));
    dateLine->addWidget(dateTitle);
    dateLine->addWidget(range, 1);
    auto showRange = [choice, dateTitle, range] {
        if (!choice.owner) return;
        dateTitle->setText(QStringLiteral("Date:") + choice.label->value());
        const QString from = choice.from->text(), to = choice.to->text();
        range->setText(from.isEmpty() || to.isEmpty()
                           ? QString()
                           : QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')'));
    };
    showRange();
    choice.label->subscribe(range, showRange);
    column->addLayout(dateLine);
    auto* picker =
        new DateFilterDropDown(QStringLiteral("Select Date"), [choice](const QString& start, const QString& end) {
            if (!choice.owner) return;
            choice.from->setText(start);
            choice.to->setText(end);
            choice.label->refresh();
        });
    picker->setObjectName(QStringLiteral("filterDate"));
    column->addWidget(picker);
}

}  // namespace kemora
