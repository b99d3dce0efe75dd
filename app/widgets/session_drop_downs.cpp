/*
 * Turns lists held in memory into text entries for a CustomDropDownList and translates the user's
 * pick back for the caller. Two of the builders give each entry its list position as value and
 * keep the list in the callback to find the record again; the other uses the location's id as
 * value and passes it on unchanged. Locations are read from the session at the moment of the call,
 * so a list already built doesn't follow later changes there. Text colours go onto the finished
 * combo box's palette, while the fill colour travels in the options.
 */
#include "app/widgets/session_drop_downs.h"

#include "app/platform/session_access.h"
#include "app/session/session_state.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace kemora {

namespace {

QString dropDownText(const std::optional<QString>& v) {
    return v.value_or(QString());
}

// Empty when there is no session or its business carries no locations, so callers can loop without
// a check.
QList<LocationModel> businessLocations() {
    auto* state = SessionState::current();
    if (!state || !state->business.value().locations) return {};
    return *state->business.value().locations;
}

// Options are numbered by position: records without an id stay apart.
QList<DropDownItem> numbered(const QStringList& texts) {
    QList<DropDownItem> items;
    for (int i = 0; i < texts.size(); ++i) items.append({QString::number(i), texts.at(i)});
    return items;
}

// Starts from the palette the combo box has, so a colour left unset keeps its present value.
void applyColors(CustomDropDownList* list, const DropDownColors& colors) {
    QComboBox* combo = list->comboBox();
    QPalette pal = combo->palette();
    if (colors.textColor) {
        pal.setColor(QPalette::Text, *colors.textColor);
        // Both roles are set because it depends on the widget style which of them paints the text
        // of the closed box.
        pal.setColor(QPalette::ButtonText, *colors.textColor);
    }
    if (colors.selectedTextColor) pal.setColor(QPalette::HighlightedText, *colors.selectedTextColor);
    combo->setPalette(pal);
    if (colors.selectedTextColor) {
        // The open menu is drawn by the combo box's view, which gets the colour on its own
        // palette.
        QPalette view = combo->view()->palette();
        view.setColor(QPalette::HighlightedText, *colors.selectedTextColor);
        combo->view()->setPalette(view);
    }
}

}  // namespace

CustomDropDownList* LocationDropDown(std::function<void(const LocationModel&, FocusNode*)> onChanged,
                                     LocationDropDownOptions options, QWidget* parent) {
    const QList<LocationModel> locations = businessLocations();
    QStringList names;
    std::optional<QString> initial;
    for (int i = 0; i < locations.size(); ++i) {
        names << dropDownText(locations.at(i).name);
        // The first match wins: with ids a, b, b and b selected, the initial value is "1". Two
        // missing ids also compare equal, so a selected record without an id matches the first
        // location without one.
        if (options.selected && !initial && locations.at(i).id == options.selected->id) initial = QString::number(i);
    }
    DropDownOptions o;
    o.initialvalue = initial;
    o.nextFocus = options.nextFocus;
    o.fillColor = options.colors.fillColor;
    o.showBorder = options.showBorder;
    o.iconSize = options.iconSize;
    auto* list = new CustomDropDownList(
        QStringLiteral("Select your location"), numbered(names),
        [locations, onChanged = std::move(onChanged)](const QString& value, FocusNode* next) {
            // The value is the position given by numbered(), so "2" means locations.at(2). The
            // captured list must keep the order the entries were built in.
            if (onChanged) onChanged(locations.at(value.toInt()), next);
        },
        o, parent);
    applyColors(list, options.colors);
    return list;
}

CustomDropDownList* LocationIdDropDown(std::function<void(const QString&, FocusNode*)> onChanged,
                                       LocationIdDropDownOptions options, QWidget* parent) {
    QList<DropDownItem> items;
    for (const LocationModel& l : businessLocations()) items.append({dropDownText(l.id), dropDownText(l.name)});
    DropDownOptions o;
    // An empty id means no selection and leaves the initial value unset.
    if (!options.selectedId.isEmpty()) o.initialvalue = options.selectedId;
    o.currentFocus = options.focusNode;
    o.nextFocus = options.nextFocus;
    o.fillColor = options.colors.fillColor;
    auto* list = new CustomDropDownList(QStringLiteral("Select your location"), items, std::move(onChanged), o, parent);
    applyColors(list, options.colors);
    return list;
}

CustomDropDownList* AccountGroupDropdown(const QString& hintText, const QList<AccountGroupModel>& groups,
                                         std::optional<AccountGroupModel> selected,
                                         std::function<void(const AccountGroupModel&, FocusNode*)> onChanged,
                                         std::optional<QColor> fillColor, QWidget* parent) {
    QStringList names;
    std::optional<QString> initial;
    for (int i = 0; i < groups.size(); ++i) {
        names << dropDownText(groups.at(i).name);
        // Id and name must both match: a group renamed since it was selected is not preselected.
        if (selected && !initial && groups.at(i).id == selected->id && groups.at(i).name == selected->name)
            initial = QString::number(i);
    }
    DropDownOptions o;
    o.initialvalue = initial;
    o.fillColor = fillColor;
    return new CustomDropDownList(
        hintText, numbered(names),
        [groups, onChanged = std::move(onChanged)](const QString& value, FocusNode*) {
            if (onChanged) onChanged(groups.at(value.toInt()), nullptr);
        },
        o, parent);
}

}  // namespace kemora
