// The address pickers of the account and contact forms: a country picker over the country names
// and a state picker that also writes the chosen state's code into a second input.
#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCompleter;
class QLineEdit;

namespace kemora {
class FocusNode;
class TextController;
}  // namespace kemora

namespace kemora::accounts_kit {

// The 247 country names the pickers offer, in code-point order.
const QStringList& countryList();
// The names that contain `text` without regard to case, in list order; none for an empty text.
QStringList dropDownSuggestions(const QStringList& names, const QString& text);
// The code of the first entry named `name`; empty when none is.
QString stateCodeOf(const QList<QPair<QString, QString>>& codeToName, const QString& name);

struct DropDownSearchOptions {
    QStringList names;
    QString hint;
    TextController* controller = nullptr;
    FocusNode* focusNode = nullptr;
    FocusNode* nextFocus = nullptr;
    std::function<void(const QString&)> onChanged;  // after a suggestion is taken
};

// A text input with a pop-up of suggestions under it; typed text stays as typed.
class DropDownSearchField : public QWidget {
    Q_OBJECT
public:
    explicit DropDownSearchField(DropDownSearchOptions options, QWidget* parent = nullptr);
    QLineEdit* lineEdit() const { return m_edit; }
    QCompleter* completer() const { return m_completer; }
    // Takes a suggestion as a click or Enter would.
    void take(const QString& name);

private:
    DropDownSearchOptions m_options;
    QLineEdit* m_edit;
    QCompleter* m_completer;
};

DropDownSearchField* CountryDropDownSearch(const QStringList& names, FocusNode* focusNode, FocusNode* nextFocus,
                                           TextController* controller,
                                           std::function<void(const QString&)> onChanged = {});
DropDownSearchField* StateDropdownSearch(const QStringList& names, const QList<QPair<QString, QString>>& codeToName,
                                         TextController* stateCodeController, TextController* controller,
                                         FocusNode* focusNode, FocusNode* nextFocus);

}  // namespace kemora::accounts_kit
