/*
 * Provides a text field that suggests names from a list as the user types, plus two ready-made
 * versions of it, one for countries and one for states. Typing filters the names through a
 * QCompleter; choosing one leads to take(), which writes the text, updates the controller, runs
 * the caller's callback and moves the focus on, in that order. The state version uses that
 * callback to keep a second controller filled with the code of the chosen state. The plain
 * functions for the country list, the filtering and the code lookup hold no widget state and can
 * be used on their own.
 */
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"

#include "app/platform/text_controller.h"
#include "app/widgets/text_binding.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QVBoxLayout>

namespace kemora::accounts_kit {

// Returns a reference to one shared list, so calls after the first cost nothing and callers that
// only read need no copy. The names stand in code point order, which puts accented letters after
// the plain ones: "Côte d'Ivoire" follows "Czechia", "Réunion" follows "Rwanda" and "Åland
// Islands" comes last. Suggestions appear in list order, so the place of a new entry here is also
// its place among the matches shown to the user.
const QStringList& countryList() {
    // Built on the first call and kept until the program ends; the language makes this
    // initialisation run once even if several threads arrive together. The accented names are
    // literal characters, so the source file must stay in the encoding the compiler expects, or
    // those entries would be garbled.
    static const QStringList names{QStringLiteral("Afghanistan"),
                                   QStringLiteral("Albania"),
                                   QStringLiteral("Algeria"),
                                   QStringLiteral("American Samoa"),
                                   QStringLiteral("Andorra"),
                                   QStringLiteral("Angola"),
                                   QStringLiteral("Anguilla"),
                                   QStringLiteral("Antarctica"),
                                   QStringLiteral("Antigua and Barbuda"),
                                   QStringLiteral("Argentina"),
                                   QStringLiteral("Armenia"),
                                   QStringLiteral("Aruba"),
                                   QStringLiteral("Australia"),
                                   QStringLiteral("Austria"),
                                   QStringLiteral("Azerbaijan"),
                                   QStringLiteral("Bahamas"),
                                   QStringLiteral("Bahrain"),
                                   QStringLiteral("Bangladesh"),
                                   QStringLiteral("Barbados"),
                                   QStringLiteral("Belarus"),
                                   QStringLiteral("Belgium"),
                                   QStringLiteral("Belize"),
                                   QStringLiteral("Benin"),
                                   QStringLiteral("Bermuda"),
                                   QStringLiteral("Bhutan"),
                                   QStringLiteral("Bolivia (Plurinational State of)"),
                                   QStringLiteral("Bonaire, Sint Eustatius and Saba"),
                                   QStringLiteral("Bosnia and Herzegovina"),
                                   QStringLiteral("Botswana"),
                                   QStringLiteral("Bouvet Island"),
                                   QStringLiteral("Brazil"),
                                   QStringLiteral("British Indian Ocean Territory"),
                                   QStringLiteral("Brunei Darussalam"),
                                   QStringLiteral("Bulgaria"),
                                   QStringLiteral("Burkina Faso"),
                                   QStringLiteral("Burundi"),
                                   QStringLiteral("Cabo Verde"),
                                   QStringLiteral("Cambodia"),
                                   QStringLiteral("Cameroon"),
                                   QStringLiteral("Canada"),
                                   QStringLiteral("Cayman Islands"),
                                   QStringLiteral("Central African Republic"),
                                   QStringLiteral("Chad"),
                                   QStringLiteral("Chile"),
                                   QStringLiteral("China"),
                                   QStringLiteral("Christmas Island"),
                                   QStringLiteral("Cocos (Keeling) Islands"),
                                   QStringLiteral("Colombia"),
                                   QStringLiteral("Comoros"),
                                   QStringLiteral("Congo"),
                                   QStringLiteral("Cook Islands"),
                                   QStringLiteral("Costa Rica"),
                                   QStringLiteral("Croatia"),
                                   QStringLiteral("Cuba"),
                                   QStringLiteral("Curaçao"),
                                   QStringLiteral("Cyprus"),
                                   QStringLiteral("Czechia"),
                                   QStringLiteral("Côte d'Ivoire"),
                                   QStringLiteral("Denmark"),
                                   QStringLiteral("Djibouti"),
                                   QStringLiteral("Dominica"),
                                   QStringLiteral("Dominican Republic"),
                                   QStringLiteral("Ecuador"),
                                   QStringLiteral("Egypt"),
                                   QStringLiteral("El Salvador"),
                                   QStringLiteral("Equatorial Guinea"),
                                   QStringLiteral("Eritrea"),
                                   QStringLiteral("Estonia"),
                                   QStringLiteral("Eswatini"),
                                   QStringLiteral("Ethiopia"),
                                   QStringLiteral("Falkland Islands"),
                                   QStringLiteral("Faroe Islands"),
                                   QStringLiteral("Fiji"),
                                   QStringLiteral("Finland"),
                                   QStringLiteral("France"),
                                   QStringLiteral("French Guiana"),
                                   QStringLiteral("French Polynesia"),
                                   QStringLiteral("French Southern Territories"),
                                   QStringLiteral("Gabon"),
                                   QStringLiteral("Gambia"),
                                   QStringLiteral("Georgia"),
                                   QStringLiteral("Germany"),
                                   QStringLiteral("Ghana"),
                                   QStringLiteral("Gibraltar"),
                                   QStringLiteral("Greece"),
                                   QStringLiteral("Greenland"),
                                   QStringLiteral("Grenada"),
                                   QStringLiteral("Guadeloupe"),
                                   QStringLiteral("Guam"),
                                   QStringLiteral("Guatemala"),
                                   QStringLiteral("Guernsey"),
                                   QStringLiteral("Guinea"),
                                   QStringLiteral("Guinea-Bissau"),
                                   QStringLiteral("Guyana"),
                                   QStringLiteral("Haiti"),
                                   QStringLiteral("Heard Island and McDonald Islands"),
                                   QStringLiteral("Holy See"),
                                   QStringLiteral("Honduras"),
                                   QStringLiteral("Hong Kong"),
                                   QStringLiteral("Hungary"),
                                   QStringLiteral("Iceland"),
                                   QStringLiteral("India"),
                                   QStringLiteral("Indonesia"),
                                   QStringLiteral("Iran (Islamic Republic of)"),
                                   QStringLiteral("Iraq"),
                                   QStringLiteral("Ireland"),
                                   QStringLiteral("Isle of Man"),
                                   QStringLiteral("Israel"),
                                   QStringLiteral("Italy"),
                                   QStringLiteral("Jamaica"),
                                   QStringLiteral("Japan"),
                                   QStringLiteral("Jersey"),
                                   QStringLiteral("Jordan"),
                                   QStringLiteral("Kazakhstan"),
                                   QStringLiteral("Kenya"),
                                   QStringLiteral("Kiribati"),
                                   QStringLiteral("Korea"),
                                   QStringLiteral("Kuwait"),
                                   QStringLiteral("Kyrgyzstan"),
                                   QStringLiteral("Lao People's Democratic Republic"),
                                   QStringLiteral("Latvia"),
                                   QStringLiteral("Lebanon"),
                                   QStringLiteral("Lesotho"),
                                   QStringLiteral("Liberia"),
                                   QStringLiteral("Libya"),
                                   QStringLiteral("Liechtenstein"),
                                   QStringLiteral("Lithuania"),
                                   QStringLiteral("Luxembourg"),
                                   QStringLiteral("Macao"),
                                   QStringLiteral("Madagascar"),
                                   QStringLiteral("Malawi"),
                                   QStringLiteral("Malaysia"),
                                   QStringLiteral("Maldives"),
                                   QStringLiteral("Mali"),
                                   QStringLiteral("Malta"),
                                   QStringLiteral("Marshall Islands"),
                                   QStringLiteral("Martinique"),
                                   QStringLiteral("Mauritania"),
                                   QStringLiteral("Mauritius"),
                                   QStringLiteral("Mayotte"),
                                   QStringLiteral("Mexico"),
                                   QStringLiteral("Micronesia (Federated States of)"),
                                   QStringLiteral("Moldova"),
                                   QStringLiteral("Monaco"),
                                   QStringLiteral("Mongolia"),
                                   QStringLiteral("Montenegro"),
                                   QStringLiteral("Montserrat"),
                                   QStringLiteral("Morocco"),
                                   QStringLiteral("Mozambique"),
                                   QStringLiteral("Myanmar"),
                                   QStringLiteral("Namibia"),
                                   QStringLiteral("Nauru"),
                                   QStringLiteral("Nepal"),
                                   QStringLiteral("Netherlands"),
                                   QStringLiteral("New Caledonia"),
                                   QStringLiteral("New Zealand"),
                                   QStringLiteral("Nicaragua"),
                                   QStringLiteral("Niger"),
                                   QStringLiteral("Nigeria"),
                                   QStringLiteral("Niue"),
                                   QStringLiteral("Norfolk Island"),
                                   QStringLiteral("Northern Mariana Islands"),
                                   QStringLiteral("Norway"),
                                   QStringLiteral("Oman"),
                                   QStringLiteral("Pakistan"),
                                   QStringLiteral("Palau"),
                                   QStringLiteral("Palestine, State of"),
                                   QStringLiteral("Panama"),
                                   QStringLiteral("Papua New Guinea"),
                                   QStringLiteral("Paraguay"),
                                   QStringLiteral("Peru"),
                                   QStringLiteral("Philippines"),
                                   QStringLiteral("Pitcairn"),
                                   QStringLiteral("Poland"),
                                   QStringLiteral("Portugal"),
                                   QStringLiteral("Puerto Rico"),
                                   QStringLiteral("Qatar"),
                                   QStringLiteral("Republic of North Macedonia"),
                                   QStringLiteral("Romania"),
                                   QStringLiteral("Russian Federation"),
                                   QStringLiteral("Rwanda"),
                                   QStringLiteral("Réunion"),
                                   QStringLiteral("Saint Barthélemy"),
                                   QStringLiteral("Saint Helena, Ascension and Tristan da Cunha"),
                                   QStringLiteral("Saint Kitts and Nevis"),
                                   QStringLiteral("Saint Lucia"),
                                   QStringLiteral("Saint Martin (French part)"),
                                   QStringLiteral("Saint Pierre and Miquelon"),
                                   QStringLiteral("Saint Vincent and the Grenadines"),
                                   QStringLiteral("Samoa"),
                                   QStringLiteral("San Marino"),
                                   QStringLiteral("Sao Tome and Principe"),
                                   QStringLiteral("Saudi Arabia"),
                                   QStringLiteral("Senegal"),
                                   QStringLiteral("Serbia"),
                                   QStringLiteral("Seychelles"),
                                   QStringLiteral("Sierra Leone"),
                                   QStringLiteral("Singapore"),
                                   QStringLiteral("Sint Maarten (Dutch part)"),
                                   QStringLiteral("Slovakia"),
                                   QStringLiteral("Slovenia"),
                                   QStringLiteral("Solomon Islands"),
                                   QStringLiteral("Somalia"),
                                   QStringLiteral("South Africa"),
                                   QStringLiteral("South Georgia and the South Sandwich Islands"),
                                   QStringLiteral("South Sudan"),
                                   QStringLiteral("Spain"),
                                   QStringLiteral("Sri Lanka"),
                                   QStringLiteral("Sudan"),
                                   QStringLiteral("Suriname"),
                                   QStringLiteral("Svalbard and Jan Mayen"),
                                   QStringLiteral("Sweden"),
                                   QStringLiteral("Switzerland"),
                                   QStringLiteral("Syrian Arab Republic"),
                                   QStringLiteral("Taiwan"),
                                   QStringLiteral("Tajikistan"),
                                   QStringLiteral("Tanzania, United Republic of"),
                                   QStringLiteral("Thailand"),
                                   QStringLiteral("Timor-Leste"),
                                   QStringLiteral("Togo"),
                                   QStringLiteral("Tokelau"),
                                   QStringLiteral("Tonga"),
                                   QStringLiteral("Trinidad and Tobago"),
                                   QStringLiteral("Tunisia"),
                                   QStringLiteral("Turkey"),
                                   QStringLiteral("Turkmenistan"),
                                   QStringLiteral("Turks and Caicos Islands"),
                                   QStringLiteral("Tuvalu"),
                                   QStringLiteral("Uganda"),
                                   QStringLiteral("Ukraine"),
                                   QStringLiteral("United Arab Emirates"),
                                   QStringLiteral("United Kingdom of Great Britain and Northern Ireland"),
                                   QStringLiteral("United States Minor Outlying Islands"),
                                   QStringLiteral("United States of America"),
                                   QStringLiteral("Uruguay"),
                                   QStringLiteral("Uzbekistan"),
                                   QStringLiteral("Vanuatu"),
                                   QStringLiteral("Venezuela (Bolivarian Republic of)"),
                                   QStringLiteral("Viet Nam"),
                                   QStringLiteral("Virgin Islands (British)"),
                                   QStringLiteral("Virgin Islands (U.S.)"),
                                   QStringLiteral("Wallis and Futuna"),
                                   QStringLiteral("Western Sahara"),
                                   QStringLiteral("Yemen"),
                                   QStringLiteral("Zambia"),
                                   QStringLiteral("Zimbabwe"),
                                   QStringLiteral("Åland Islands")};
    return names;
}

// Returns the names that contain the text anywhere, ignoring case, in the order they are given and
// without ranking. With the country list, "united" gives "Tanzania, United Republic of" first and
// the names that begin with "United" after it, because the list order decides and not the position
// of the match. The field's completer follows the same rule through its own settings and not
// through this function, so a change to the rule has to be made in both places to keep them in
// step.
QStringList dropDownSuggestions(const QStringList& names, const QString& text) {
    // Every string contains the empty string, so without this test an empty input would return the
    // whole list instead of no suggestions.
    if (text.isEmpty()) return {};
    QStringList out;
    // Case is ignored but accents are not: "åland" finds "Åland Islands", while "reunion" does not
    // find "Réunion". The text is not trimmed either, so a trailing space has to match as well. A
    // name listed twice is returned twice.
    for (const QString& n : names)
        if (n.contains(text, Qt::CaseInsensitive)) out << n;
    return out;
}

// Looks up the code that belongs to a state name; the pairs hold the code first and the name
// second. With the pairs ("A1", "North") and ("B2", "South"), the name "South" gives "B2". The
// comparison is exact, so "south" gives an empty string, unlike the suggestions, which ignore
// case. That works for a chosen suggestion as long as the names offered are spelled exactly like
// those in the pairs.
QString stateCodeOf(const QList<QPair<QString, QString>>& codeToName, const QString& name) {
    // A plain scan from the front: if two pairs share a name, the code of the earlier one is
    // returned.
    for (const auto& [code, state] : codeToName)
        if (state == name) return code;
    // An unknown name gives an empty string and no error, so a caller that writes the result into
    // a field clears that field.
    return {};
}

// Builds the line edit and its completer from the options. The edit, the model and the completer
// are all created as children of this widget, so Qt deletes them with it and no destructor work is
// needed. The options are kept for the lifetime of the field because take() reads the controller,
// the callback and the next focus from them at each choice.
DropDownSearchField::DropDownSearchField(DropDownSearchOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_edit(new QLineEdit(this)) {
    auto* column = new QVBoxLayout(this);
    // Without the layout's default margins the edit fills the widget completely and lines up with
    // other fields beside it.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_edit);
    m_edit->setPlaceholderText(m_options.hint);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setMinimumHeight(36);
    // A controller is optional. The focus node is handed over in this same call, so it is attached
    // only when a controller is given too; without one, the edit simply holds its own text.
    if (m_options.controller) bindLineEdit(m_edit, m_options.controller, m_options.focusNode);
    // The list order is kept: a model in the names' order, matched by "contains" without case.
    m_completer = new QCompleter(new QStringListModel(m_options.names, this), this);
    // Lets "kor" suggest "Korea"; a completer is case sensitive unless told otherwise.
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The default mode matches only the start of an entry. With this one "guinea" also offers
    // "Equatorial Guinea" and "Papua New Guinea", where the word stands at the end.
    m_completer->setFilterMode(Qt::MatchContains);
    // The matches need a popup list, since completing inline can only extend what was typed and
    // could not show a match that lies in the middle of a name.
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    // Declares no sort order, so the completer makes no assumption about it. The names come from
    // the caller in any order; claiming a sorted model would allow a binary search, which can miss
    // entries when the claim does not hold.
    m_completer->setModelSorting(QCompleter::UnsortedModel);
    // Limits the height of the popup and not the number of matches: with 30 matches, 12 rows are
    // visible and the rest are reached by scrolling.
    m_completer->setMaxVisibleItems(12);
    m_edit->setCompleter(m_completer);
    // The signal has two forms, one with the text and one with a model index, so qOverload is
    // needed to select the text. It is emitted when an entry is chosen in the popup and not for
    // plain typing, so typing alone does not run onChanged. Passing this as the context ends the
    // connection when the field is destroyed.
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { take(name); });
}

// Applies a chosen name, and the order of the steps matters. The edit is set directly so that the
// field also works without a controller. The controller follows, so that a callback reading it
// already sees the new name, and the focus moves last, once all values are in place. The steps
// after the callback still read the options, so the callback must not delete the field while it
// runs.
void DropDownSearchField::take(const QString& name) {
    m_edit->setText(name);
    if (m_options.controller) m_options.controller->setText(name);
    // Runs at each choice, even when the same name is picked again, because the new name is not
    // compared with the old one. The test is needed since calling an empty std::function throws.
    if (m_options.onChanged) m_options.onChanged(name);
    // Without a next focus node this step is skipped and no focus change is requested here.
    if (m_options.nextFocus) m_options.nextFocus->requestFocus();
}

// Makes the field for choosing a country. The names offered are the ones the caller passes, so it
// can use countryList() or a shorter list. The field is created without a parent, and the caller
// has to place it in a layout or parent it so that it gets an owner. The controller, the focus
// nodes and the callback may each be left empty, in which case the step that uses them is skipped.
DropDownSearchField* CountryDropDownSearch(const QStringList& names, FocusNode* focusNode, FocusNode* nextFocus,
                                           TextController* controller, std::function<void(const QString&)> onChanged) {
    auto* field = new DropDownSearchField({.names = names,
                                           .hint = QStringLiteral("Select Country"),
                                           .controller = controller,
                                           .focusNode = focusNode,
                                           .nextFocus = nextFocus,
                                           .onChanged = std::move(onChanged)});
    // A fixed name by which the field can be found among a form's children; two of these in one
    // form would share it.
    field->setObjectName(QStringLiteral("countryPicker"));
    return field;
}

// Makes the field for choosing a state and keeps the state's code in step with its name. If the
// pairs hold ("B2", "South") and the user picks "South", take() first writes "South" to the edit
// and to controller, then the callback writes "B2" to stateCodeController. The names and the pairs
// are separate arguments, so each name offered should also appear in the pairs with the same
// spelling; a name without a pair clears the code. Like the country field, it is returned without
// a parent.
DropDownSearchField* StateDropdownSearch(const QStringList& names, const QList<QPair<QString, QString>>& codeToName,
                                         TextController* stateCodeController, TextController* controller,
                                         FocusNode* focusNode, FocusNode* nextFocus) {
    // The lambda holds its own copy of the pairs, so the caller's list may go away or change after
    // this call without affecting the field. The code controller is captured as a plain pointer
    // and has to stay alive as long as a choice can be made.
    auto* field = new DropDownSearchField({.names = names,
                                           .hint = QStringLiteral("Select Sate"),
                                           .controller = controller,
                                           .focusNode = focusNode,
                                           .nextFocus = nextFocus,
                                           .onChanged = [codeToName, stateCodeController](const QString& name) {
                                               // The test covers a caller that has no use for the
                                               // code and passes null; it cannot tell whether a
                                               // controller has since been deleted.
                                               if (stateCodeController)
                                                   stateCodeController->setText(stateCodeOf(codeToName, name));
                                           }});
    field->setObjectName(QStringLiteral("statePicker"));
    return field;
}

}  // namespace kemora::accounts_kit
