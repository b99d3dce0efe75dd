/*
 * Builds the pickers that search lists already in memory, for one record or for several. Each
 * factory fills a PickerKind with a look, a function that yields the rows, a LocalRule and three
 * readers for row, field text and match texts, then hands it to a new SearchPicker. hint and
 * smallLook prepare the look, and byName fills in the name-based readers, some of which a factory
 * then replaces. In LocalRule the first number is how many rows an empty field offers and the
 * second caps the rows for typed text; a negative number means no bound. The readers run later,
 * while the picker is in use, so they capture nothing from the factory call.
 */
#include "app/widgets/search_picker/local_pickers.h"

#include "app/helpers/theme_helper.h"
#include "app/session/session_state.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora {

namespace {

// Base look of the full-size pickers. Callers that need a fill, another style or another popup
// width change the returned copy before it goes into a kind.
PickerLook hint(const QString& text, FocusAfter focus, double size = 13) {
    PickerLook look;
    look.hintText = text;
    look.focus = focus;
    look.textSize = size;
    look.popupWidth = PopupWidth::standard;
    return look;
}

// A kind whose rows, display and match texts all read the record's name.
template <class T>
PickerKind<T> byName(ItemsOf<T> items, PickerLook look, LocalRule rule = {}) {
    // rule is stored as given, so a factory that passes none gets LocalRule's own defaults. T must
    // have a name that textOrEmpty accepts, else the instantiation does not compile.
    PickerKind<T> kind;
    kind.look = std::move(look);
    kind.items = std::move(items);
    kind.rule = rule;
    // The second and third row texts stay empty; a factory with more to show replaces row
    // afterwards and keeps display, so a choice still writes just the name into the field.
    kind.row = [](const T& r) { return PickerRow{textOrEmpty(r.name), {}, {}}; };
    kind.display = [](const T& r) { return textOrEmpty(r.name); };
    // localMatches lowers both sides and looks for the typed text anywhere in a field: "ain" finds
    // "Painting". A record with an empty name is skipped once something is typed.
    kind.matchTexts = [](const T& r) { return QStringList{textOrEmpty(r.name)}; };
    return kind;
}

// The floating-label looks of the small-screen layouts, the popup a share of the window's width.
PickerLook smallLook(const QString& label, FieldStyle style, double popupShare, FocusAfter focus) {
    // The text goes into labelText, not hintText: while the field is empty and unfocused the core
    // shows it as the placeholder, and otherwise as the small label above the text.
    PickerLook look;
    look.style = style;
    look.labelText = label;
    look.alignLeft = true;
    look.focus = focus;
    // popupWidthValue is read together with this mode, so the two must be set as a pair: 0.95 in a
    // window 400 wide means 380.
    look.popupWidth = PopupWidth::windowFraction;
    look.popupWidthValue = popupShare;
    return look;
}

// Passed to the location pickers as a function, not as a finished list, so the session is looked
// up at the time the rows are wanted and a picker built earlier sees the locations held then.
QList<LocationModel> sessionLocations() {
    auto* state = SessionState::current();
    // Without a session, or before its business has locations, the list is empty; the core then
    // keeps the popup closed instead of showing an empty one.
    if (!state || !state->business.value().locations) return {};
    return *state->business.value().locations;
}

// A user without a balance shows 0.00 like an empty account.
PickerRow userRow(const UserModel& u) {
    return PickerRow{textOrEmpty(u.name), textOrEmpty(u.phone), twoDecimals(u.balance.value_or(0))};
}
// Shared by the staff pickers, so a phone number finds a person as well as a name does: "555"
// matches a name or a phone containing it. The balance in the row is not searched.
QStringList userMatch(const UserModel& u) {
    return QStringList{textOrEmpty(u.name), textOrEmpty(u.phone)};
}

// The space is added whatever the parts hold, so "Ann" without a last name gives "Ann " with a
// trailing space. Compare the parts, not this text, when testing for a missing name.
QString fullName(const std::optional<QString>& first, const std::optional<QString>& last) {
    return textOrEmpty(first) + QLatin1Char(' ') + textOrEmpty(last);
}

}  // namespace

SearchPicker<TaskGroupModel>* TaskGroupDropDownSearch(ItemsOf<TaskGroupModel> items, PickerBinding binding,
                                                      std::function<void(const TaskGroupModel&)> onSelected,
                                                      QWidget* parent) {
    // items and onSelected are by-value parameters and moved on; neither may be used in this
    // function after this statement.
    return new SearchPicker<TaskGroupModel>(
        byName<TaskGroupModel>(std::move(items), hint(QStringLiteral("Select Task Group"), FocusAfter::moves)), binding,
        std::move(onSelected), parent);
}

SearchPicker<RepairStatusModel>* RepairStatusDropDownSearch(ItemsOf<RepairStatusModel> items, PickerBinding binding,
                                                            std::function<void(const QString&)> onSelected,
                                                            QWidget* parent) {
    return new SearchPicker<RepairStatusModel>(
        byName<RepairStatusModel>(std::move(items), hint(QStringLiteral("Select Status"), FocusAfter::stays, 14)),
        binding,
        [onSelected](const RepairStatusModel& s) {
            // The wrapper itself is never an empty function, so a test for emptiness further on
            // could not notice a missing callback. Without this check, calling an empty onSelected
            // would throw std::bad_function_call.
            if (onSelected) onSelected(textOrEmpty(s.name));
        },
        parent);
}

SearchPicker<HrmDepartmentModel>* HrmDepartmentDropDownSearch(ItemsOf<HrmDepartmentModel> items, PickerBinding binding,
                                                              std::function<void(const HrmDepartmentModel&)> onSelected,
                                                              QWidget* parent) {
    return new SearchPicker<HrmDepartmentModel>(
        byName<HrmDepartmentModel>(std::move(items), hint(QStringLiteral("Select Department"), FocusAfter::stays)),
        binding, std::move(onSelected), parent);
}

SearchPicker<HrmShiftModel>* HrmShiftDropDownSearch(ItemsOf<HrmShiftModel> items, PickerBinding binding,
                                                    std::function<void(const HrmShiftModel&)> onSelected,
                                                    QWidget* parent) {
    return new SearchPicker<HrmShiftModel>(
        byName<HrmShiftModel>(std::move(items), hint(QStringLiteral("Select Shift"), FocusAfter::stays)), binding,
        std::move(onSelected), parent);
}

SearchPicker<ProjectStageGroupModel>* ProjectStageGroupDropDownSearch(
    ItemsOf<ProjectStageGroupModel> items, PickerBinding binding,
    std::function<void(const ProjectStageGroupModel&)> onSelected, QWidget* parent) {
    return new SearchPicker<ProjectStageGroupModel>(
        byName<ProjectStageGroupModel>(std::move(items),
                                       hint(QStringLiteral("Select A Stage Group"), FocusAfter::stays)),
        binding, std::move(onSelected), parent);
}

// The description is shown under its stage but not searched, because only row is replaced below
// and matchTexts remains byName's.
SearchPicker<ProjectStageModel>* ProjectStageDropDownSearch(ItemsOf<ProjectStageModel> items, PickerBinding binding,
                                                            std::function<void(const ProjectStageModel&)> onSelected,
                                                            std::optional<QColor> fillColor, QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Select Project Stage"), FocusAfter::moves);
    // An unset colour is passed on as unset, and the core then falls back to a transparent fill.
    look.fillColor = fillColor;
    auto kind = byName<ProjectStageModel>(std::move(items), std::move(look));
    kind.row = [](const ProjectStageModel& s) {
        return PickerRow{textOrEmpty(s.name), textOrEmpty(s.description), {}};
    };
    return new SearchPicker<ProjectStageModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserRoleModel>* PermissionDropDownSearch(ItemsOf<UserRoleModel> items, PickerBinding binding,
                                                      std::function<void(const UserRoleModel&)> onSelected,
                                                      QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Select Role"), FocusAfter::moves);
    // This style takes the core's own decoration: no fill, radius 5, and an outline that is
    // visible only while the field has the focus.
    look.style = FieldStyle::focusOutline;
    // An empty field offers 0 rows, which keeps the popup closed. Typed text offers at most 20: if
    // 50 roles match, localMatches stops after the first 20 in list order, so the order of items
    // decides which ones are seen.
    auto kind = byName<UserRoleModel>(std::move(items), std::move(look), LocalRule{0, 20});
    kind.row = [](const UserRoleModel& r) {
        return PickerRow{textOrEmpty(r.name), textOrEmpty(r.name), textOrEmpty(r.name)};
    };
    return new SearchPicker<UserRoleModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<HrmUserModel>* HrmUserDropDownSearch(ItemsOf<HrmUserModel> items, PickerBinding binding,
                                                  std::function<void(const HrmUserModel&)> onSelected,
                                                  QWidget* parent) {
    // Built by hand because byName's readers need a name, while this record is read through
    // firstName and lastName. No rule is set, so LocalRule's defaults apply.
    PickerKind<HrmUserModel> kind;
    kind.look = hint(QStringLiteral("Select HRM User"), FocusAfter::stays);
    kind.items = std::move(items);
    kind.row = [](const HrmUserModel& u) { return PickerRow{fullName(u.firstName, u.lastName), {}, {}}; };
    kind.display = [](const HrmUserModel& u) { return fullName(u.firstName, u.lastName); };
    // The two names are separate match texts, so the typed text has to lie within one of them:
    // "lee" finds Ann Lee through the last name.
    kind.matchTexts = [](const HrmUserModel& u) {
        return QStringList{textOrEmpty(u.firstName), textOrEmpty(u.lastName)};
    };
    return new SearchPicker<HrmUserModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<CrmContactModel>* CrmContactDropDownSearch(ItemsOf<CrmContactModel> items, PickerBinding binding,
                                                        std::function<void(const CrmContactModel&)> onSelected,
                                                        QWidget* parent) {
    PickerKind<CrmContactModel> kind;
    kind.look = hint(QStringLiteral("Select Contact"), FocusAfter::moves);
    kind.items = std::move(items);
    kind.row = [](const CrmContactModel& c) { return PickerRow{fullName(c.firstName, c.lastName), {}, {}}; };
    kind.display = [](const CrmContactModel& c) { return fullName(c.firstName, c.lastName); };
    // The order of the fields does not affect the result: a record is added once, at its place in
    // the list, as soon as one field matches.
    kind.matchTexts = [](const CrmContactModel& c) {
        return QStringList{textOrEmpty(c.lastName), textOrEmpty(c.firstName)};
    };
    return new SearchPicker<CrmContactModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<CategoryModel>* CategoryDropDownSearch(ItemsOf<CategoryModel> items, PickerBinding binding,
                                                    std::function<void(const CategoryModel&)> onSelected,
                                                    QWidget* parent) {
    // movesWhenGiven hands the focus on after a choice if the binding names a next node; otherwise
    // it stays in this field.
    auto kind = byName<CategoryModel>(std::move(items),
                                      hint(QStringLiteral("Select Category"), FocusAfter::movesWhenGiven, 14));
    kind.row = [](const CategoryModel& c) { return PickerRow{textOrEmpty(c.name), textOrEmpty(c.uId), {}}; };
    // Replaced together with row, so that the uId shown in the row can also be typed to find the
    // category.
    kind.matchTexts = [](const CategoryModel& c) { return QStringList{textOrEmpty(c.name), textOrEmpty(c.uId)}; };
    return new SearchPicker<CategoryModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<BillOfMaterialModel>* BomDropDownSearch(ItemsOf<BillOfMaterialModel> items, PickerBinding binding,
                                                     std::function<void(const BillOfMaterialModel&)> onSelected,
                                                     QWidget* parent) {
    auto kind = byName<BillOfMaterialModel>(std::move(items), hint(QStringLiteral("Select B.O.M"), FocusAfter::moves));
    // The narration helps to tell bills with similar names apart; typing part of it finds nothing,
    // since the search still reads the name alone.
    kind.row = [](const BillOfMaterialModel& b) {
        return PickerRow{textOrEmpty(b.name), textOrEmpty(b.narration), {}};
    };
    return new SearchPicker<BillOfMaterialModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<BillOfMaterialModel>* BomDropDownSearchMobile(ItemsOf<BillOfMaterialModel> items, PickerBinding binding,
                                                           std::function<void(const BillOfMaterialModel&)> onSelected,
                                                           QWidget* parent) {
    // Same records, row and search as BomDropDownSearch; only the look differs. A change to the
    // row text belongs in both functions.
    auto kind = byName<BillOfMaterialModel>(
        std::move(items), smallLook(QStringLiteral("Select B.O.M"), FieldStyle::mobile, 0.95, FocusAfter::moves));
    kind.row = [](const BillOfMaterialModel& b) {
        return PickerRow{textOrEmpty(b.name), textOrEmpty(b.narration), {}};
    };
    return new SearchPicker<BillOfMaterialModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<VariationModel>* VariationDropDownSearch(ItemsOf<VariationModel> items, PickerBinding binding,
                                                      std::function<void(const VariationModel&)> onSelected,
                                                      QColor fillColor, QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Please select a variation"), FocusAfter::moves);
    look.fillColor = fillColor;
    // An empty field offers the first three variations as a sample; typed text lists all matches,
    // as -1 sets no cap. With ten variations, three show at first, and a text found in seven of
    // them shows seven.
    auto kind = byName<VariationModel>(std::move(items), std::move(look), LocalRule{3, -1});
    // The item lines are joined without a space after the comma, as in "S,M,L". A variation whose
    // isFixed is unset counts as not fixed and reads "Any".
    kind.row = [](const VariationModel& v) {
        return PickerRow{textOrEmpty(v.name), v.itemLines.join(QLatin1Char(',')),
                         v.isFixed.value_or(false) ? QStringLiteral("Fixed") : QStringLiteral("Any")};
    };
    return new SearchPicker<VariationModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserModel>* UserDropDownSearch(ItemsOf<UserModel> items, PickerBinding binding,
                                            std::function<void(const UserModel&)> onSelected, UserPickerOptions options,
                                            QWidget* parent) {
    // An empty hint text counts as not given, so a caller cannot ask for a blank hint through the
    // options.
    PickerLook look = hint(options.hintText.isEmpty() ? QStringLiteral("Select Staff") : options.hintText,
                           FocusAfter::movesWhenGiven, 14);
    look.fillColor = options.fillColor;
    // The mode must change along with the value: under PopupWidth::standard, set by hint, the
    // width would not be announced as a fixed one.
    if (options.popupWidth) {
        look.popupWidth = PopupWidth::fixed;
        look.popupWidthValue = *options.popupWidth;
    }
    // Five users are offered before typing and every match afterwards: of 12 users an empty field
    // lists 5, while a text found in 8 lists all 8.
    auto kind = byName<UserModel>(std::move(items), std::move(look), LocalRule{5, -1});
    kind.row = userRow;
    kind.matchTexts = userMatch;
    return new SearchPicker<UserModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserModel>* UserDropDownSearchMobile(ItemsOf<UserModel> items, PickerBinding binding,
                                                  std::function<void(const UserModel&)> onSelected, QWidget* parent) {
    // The 0 for empty text means that focusing the field opens nothing; the first typed character
    // can bring up the matches, without a cap.
    auto kind = byName<UserModel>(
        std::move(items), smallLook(QStringLiteral("Select Staff"), FieldStyle::filledMobile, 0.5, FocusAfter::stays),
        LocalRule{0, -1});
    kind.row = userRow;
    kind.matchTexts = userMatch;
    return new SearchPicker<UserModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<AccountModel>* PaymentAccountDropDownSearch(ItemsOf<AccountModel> items, PickerBinding binding,
                                                         std::function<void(const AccountModel&)> onSelected,
                                                         QWidget* parent) {
    auto kind = byName<AccountModel>(
        std::move(items), hint(QStringLiteral("Select Payment Account"), FocusAfter::movesWhenGiven), LocalRule{5, -1});
    // The balance takes the second text here, whereas userRow puts it third after the phone. An
    // account without one reads as a balance of zero.
    kind.row = [](const AccountModel& a) {
        return PickerRow{textOrEmpty(a.name), twoDecimals(a.balance.value_or(0)), {}};
    };
    return new SearchPicker<AccountModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<LocationModel>* LocationDropDownSearch(PickerBinding binding,
                                                    std::function<void(const LocationModel&)> onSelected,
                                                    QWidget* parent) {
    // T is spelled out because it cannot be deduced from a plain function such as
    // sessionLocations. LocalRule{-1, -1} lifts both bounds, so focusing the empty field lists
    // every location.
    auto kind = byName<LocationModel>(
        sessionLocations, hint(QStringLiteral("Select Location"), FocusAfter::movesWhenGiven), LocalRule{-1, -1});
    return new SearchPicker<LocationModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<LocationModel>* LocationDropDownSearchMobile(PickerBinding binding,
                                                          std::function<void(const LocationModel&)> onSelected,
                                                          QString labelText, QWidget* parent) {
    PickerLook look = smallLook(labelText, FieldStyle::mobile, 0.95, FocusAfter::moves);
    // The field stands on a white panel in the light theme.
    if (getThemeStatus()) look.fillColor = QColor(Qt::white);
    auto kind = byName<LocationModel>(sessionLocations, std::move(look), LocalRule{-1, -1});
    return new SearchPicker<LocationModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserModel>* UserMultiSelectDropdownSearch(ItemsOf<UserModel> users, PickerBinding binding,
                                                       RxList<UserModel>* selectedUsers, QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Select Staff"), FocusAfter::stays, 14);
    // The popup takes its width from the field here, not from the standard width that hint sets.
    look.popupWidth = PopupWidth::field;
    // With check rows the core keeps the highlighted row across refreshes, only bounding it to the
    // list: highlight 4 in a list that shrinks to 3 rows becomes 2. Without them each refresh
    // returns to the first row.
    look.checkRows = true;
    look.maxPopupHeight = 200;
    // When choosing goes on after a pick, the core clears the text, so the list returns to these
    // first five rows.
    auto kind = byName<UserModel>(std::move(users), std::move(look), LocalRule{5, -1});
    // Not userRow: the balance is left out of the multi-choice rows.
    kind.row = [](const UserModel& u) { return PickerRow{textOrEmpty(u.name), textOrEmpty(u.phone), {}}; };
    kind.matchTexts = userMatch;
    // Two records are the same when their JSON is equal, so a separate copy of a user still counts
    // as chosen. If any field that toJson writes has changed since, it counts as another user.
    PickerSelection<UserModel> selection{
        selectedUsers, [](const UserModel& a, const UserModel& b) { return a.toJson() == b.toJson(); }, {}};
    return new SearchPicker<UserModel>(std::move(kind), binding, std::move(selection), parent);
}

SearchPicker<CrmContactModel>* CrmContactMultiSelectDropdownSearch(ItemsOf<CrmContactModel> contacts,
                                                                   PickerBinding binding,
                                                                   RxList<CrmContactModel>* selectedContacts,
                                                                   QWidget* parent) {
    PickerKind<CrmContactModel> kind;
    kind.look = hint(QStringLiteral("Select Contact"), FocusAfter::stays, 14);
    kind.look.popupWidth = PopupWidth::field;
    kind.look.checkRows = true;
    kind.look.maxPopupHeight = 200;
    kind.items = std::move(contacts);
    // Set directly, as byName is not used for contacts; the numbers have the same effect as in the
    // staff multi-choice.
    kind.rule = LocalRule{5, -1};
    kind.row = [](const CrmContactModel& c) {
        return PickerRow{fullName(c.firstName, c.lastName), textOrEmpty(c.phone), {}};
    };
    kind.display = [](const CrmContactModel& c) { return fullName(c.firstName, c.lastName); };
    // The phone is searched here because the row shows it; CrmContactDropDownSearch shows and
    // searches the names alone.
    kind.matchTexts = [](const CrmContactModel& c) {
        return QStringList{textOrEmpty(c.firstName), textOrEmpty(c.lastName), textOrEmpty(c.phone)};
    };
    // The chosen list is passed as a pointer to the caller's own RxList, and sameness again goes
    // by the whole JSON, not by an id.
    PickerSelection<CrmContactModel> selection{
        selectedContacts,
        [](const CrmContactModel& a, const CrmContactModel& b) { return a.toJson() == b.toJson(); },
        {}};
    return new SearchPicker<CrmContactModel>(std::move(kind), binding, std::move(selection), parent);
}

}  // namespace kemora
