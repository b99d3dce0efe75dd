// Date and time entry: the date field and the time field of the large layouts, the date field of
// the small layouts, the pickers behind their buttons, and the date-range filter of list screens.
// The fields only write text into the screen's TextController ("dd-MM-yyyy", "HH:mm").
#pragma once

#include "app/helpers/date_input_formatters.h"
#include "app/helpers/date_range_helper.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QComboBox>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

class QLineEdit;

namespace kemora {

class CustomInputFormField;
class FocusNode;
class TextController;

// Shapes every edit of `edit` as `kind` (digits and "-" only, the separators of the form, the
// cursor kept at its distance from the end).
void installDateInputFormatter(QLineEdit* edit, DateInputKind kind);

// The pickers: today (or `initial`) / the time of day first, nothing when closed without a choice.
QCoro::Task<std::optional<QDate>> pickDate(std::optional<QDate> initial = std::nullopt);
QCoro::Task<std::optional<QTime>> pickTime(std::optional<QTime> initial = std::nullopt);
// A date, then a time; both chosen: "dd-MM-yyyy h:mm a" written into `controller`.
QCoro::Task<> pickDateTime(TextController* controller);

struct DateFieldOptions {
    TextController* controller = nullptr;  // required; owned by the screen
    QString hintText;
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Qt::Alignment textAlign = Qt::AlignCenter;
    std::optional<QColor> textColor;
    std::optional<bool> required;  // absent or true: required
    bool isDateTime = false;
};

class CustomInputDateFormField : public QWidget {
    Q_OBJECT
public:
    explicit CustomInputDateFormField(DateFieldOptions options, QWidget* parent = nullptr);
    CustomInputFormField* field() const { return m_field; }
    // What the picker button does (awaitable, for tests).
    QCoro::Task<> pick();

private:
    DateFieldOptions m_options;
    CustomInputFormField* m_field;
};

class CustomInputTimeFormField : public QWidget {
    Q_OBJECT
public:
    CustomInputTimeFormField(TextController* controller, std::function<void(const QString&)> onChanged = {},
                             std::optional<bool> required = std::nullopt, QWidget* parent = nullptr);
    CustomInputFormField* field() const { return m_field; }
    QCoro::Task<> pick();

private:
    TextController* m_controller;
    std::function<void(const QString&)> m_onChanged;
    CustomInputFormField* m_field;
};

class CustomInputDateFormFieldMobile : public QWidget {
    Q_OBJECT
public:
    CustomInputDateFormFieldMobile(TextController* controller, const QString& labelText, QWidget* parent = nullptr);
    CustomInputFormField* field() const { return m_field; }
    QCoro::Task<> pick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextController* m_controller;
    CustomInputFormField* m_field;
};

// ---- the date-range filter ---------------------------------------------------------------------

// A drop-down of preset periods and "Custom"; a choice reports its start and end as "dd-MM-yyyy"
// texts (also when the same entry is chosen again). "Current Financial Year" reports nothing when
// the current location has no readable financial year.
class DateFilterDropDown : public QComboBox {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QString& start, const QString& end)>;
    DateFilterDropDown(const QString& hintText, OnChanged onChanged, std::optional<QColor> fillColor = std::nullopt,
                       QWidget* parent = nullptr);
    // Runs the entry of menu value `value` as a choice of the user.
    void choose(int value);

protected:
    // Closed and not focused, it leaves the wheel to the form around it.
    void wheelEvent(QWheelEvent* e) override;

private:
    void openCustomDialog();
    OnChanged m_onChanged;
};

class TextController;

// A list's filter panel's date choice, added to `column`: "Date:" and the `label` of the period
// chosen, the range "(from to to)" beside it once both dates are set, then the "Select Date"
// drop-down ("filterDate"), whose choice sets both dates and refreshes `label`. The fields belong
// to the list's controller; nothing is read or set once `owner` is gone.
struct FilterDateChoice {
    QPointer<QObject> owner;
    Rx<QString>* label = nullptr;
    TextController* from = nullptr;
    TextController* to = nullptr;
    double titleSize = 13;
};
void addFilterDateChoice(QVBoxLayout* column, FilterDateChoice choice);

// The custom-range dialog's content (exposed for tests): "From" and "To" fields, a range calendar
// and "Ok", which reports both texts as they stand and closes the dialog.
QWidget* customDateRangeDialog(DateFilterDropDown::OnChanged onChanged, QSize windowSize);

}  // namespace kemora
