/*
 * Keeps the list of custom fields for one owner kind and turns it into grid columns and rows.
 * onInit takes the starting kind from the arguments, builds the columns and starts the first load;
 * selectRef and a successful delete load again through getData. A counter shared by the loads
 * decides whose answer may touch the list and the loading flag.
 */
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>

namespace kemora {

QStringList CustomFieldSettingsController::refTypes() {
    return {QStringLiteral("crmPipeline"), QStringLiteral("crmContact"), QStringLiteral("jobSheet")};
}

QString CustomFieldSettingsController::refLabel(const QString& ref) {
    if (ref == QLatin1String("crmPipeline")) return QStringLiteral("CRM Pipeline");
    if (ref == QLatin1String("crmContact")) return QStringLiteral("CRM Contact");
    if (ref == QLatin1String("jobSheet")) return QStringLiteral("Job Sheet");
    return {};
}

QString CustomFieldSettingsController::selectedRef() const {
    const QStringList types = refTypes();
    // An index outside the list falls back to the first kind, so getData has a kind to ask for in
    // any case.
    const int i = selectedRefIndex.value();
    return i >= 0 && i < types.size() ? types.at(i) : types.first();
}

void CustomFieldSettingsController::onInit() {
    // Arguments set on the controller win over those of the current route. They are applied before
    // getData, so the first request already asks for the wanted kind.
    if (arguments.isValid())
        applyArguments(arguments);
    else if (Navigator* nav = Navigator::instance())
        applyArguments(nav->currentArguments());
    getTableHead();
    auto task = getData();
    Q_UNUSED(task);
}

void CustomFieldSettingsController::applyArguments(const QVariant& args) {
    if (!verifyArgumentsHandler(QStringLiteral("/custom-field-settings"), args)) return;
    const QVariantList list = args.toList();
    // The list holds the route first and the kind second: {"/custom-field-settings", "jobSheet"}
    // selects index 2. A short list, a second entry that is no string or an unknown kind leaves
    // the index as it was.
    if (list.size() < 2 || list.at(1).typeId() != QMetaType::QString) return;
    const int index = static_cast<int>(refTypes().indexOf(list.at(1).toString()));
    if (index >= 0) selectedRefIndex.set(index);
}

QCoro::Task<> CustomFieldSettingsController::getData() {
    QPointer<CustomFieldSettingsController> self(this);
    // Each load takes the next number. If load 1 for contacts is still running when a tab change
    // starts load 2, answer 1 finds 1 != 2 and is dropped, and the loading flag stays up until
    // load 2 ends.
    const quint64 generation = ++m_loadGeneration;
    isLoading.set(true);
    std::optional<QList<CustomFieldWidgetModel>> answer = co_await SettingsServices::getAllCustomField(selectedRef());
    // The answer of an older load (another tab, most likely) is dropped: the list matches the tab.
    if (!self || generation != m_loadGeneration) co_return;
    // An answer without a value leaves the list untouched, but the loading flag is still cleared
    // below.
    if (answer) {
        customFieldList.assign(*answer);
    }
    isLoading.set(false);
}

void CustomFieldSettingsController::selectRef(int index) {
    if (index < 0 || index >= refTypes().size()) return;
    // Raised before the index changes, so whatever reacts to the new index already finds the
    // loading state.
    isLoading.set(true);
    selectedRefIndex.set(index);
    auto task = getData();
    Q_UNUSED(task);
}

void CustomFieldSettingsController::getTableHead() {
    // Cleared first so that a repeated call does not double the columns. The keys set here must
    // match those rowOf fills.
    columns.clear();
    columns << hiddenIdColumn() << serialNumberColumn();
    columns << GridColumn{.key = QStringLiteral("title"),
                          .title = QStringLiteral("Name"),
                          .width = {250, false},
                          .minWidth = {250, false},
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("type"), .title = QStringLiteral("Type"), .width = {200, false}};
    columns << GridColumn{
        .key = QStringLiteral("template"), .title = QStringLiteral("Template"), .width = {200, false}};
    columns << GridColumn{
        .key = QStringLiteral("action"), .title = QStringLiteral("•••"), .width = {200, false}, .enableSorting = false};
}

GridRow CustomFieldSettingsController::rowOf(const CustomFieldWidgetModel& f, qsizetype index) const {
    const QString id = f.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), int(index) + 1},
                    {QStringLiteral("title"), f.title.value_or(QString())},
                    {QStringLiteral("type"), typeCell(f.type)},
                    {QStringLiteral("template"), f.template_.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("action"), QString()}});
}

// Takes the field by value because the coroutine outlives the caller's expression and a reference
// could dangle after the first suspension.
QCoro::Task<bool> CustomFieldSettingsController::deleteHandler(CustomFieldWidgetModel field) {
    QPointer<CustomFieldSettingsController> self(this);
    const bool deleted = co_await SettingsServices::deleteCustomField(field.id.value_or(QString()));
    if (deleted && self) {
        // The reload is started but not awaited, so the caller learns the result of the delete
        // without waiting for the new list.
        auto reload = getData();
        Q_UNUSED(reload);
    }
    co_return deleted;
}

QCoro::Task<std::optional<CustomFieldWidgetModel>> CustomFieldSettingsController::showSelectCustomFieldDialog() {
    Q_ASSERT(selectDialog);
    if (!selectDialog) co_return std::nullopt;
    co_return co_await selectDialog(this);
}

CustomFieldWidgetModel CustomFieldSettingsController::fieldById(const QString& id) const {
    for (const CustomFieldWidgetModel& f : customFieldList)
        if (f.id.value_or(QString()) == id) return f;
    return {};
}

QString CustomFieldSettingsController::typeCell(const std::optional<QString>& type) {
    const QString t = type.value_or(QString());
    if (t.trimmed().isEmpty()) return t;
    return t.left(1).toUpper() + t.mid(1).toLower();
}

QString CustomFieldSettingsController::typeWords(const std::optional<QString>& type) {
    // Empty parts are kept by the split, so "single  line" with two spaces gives three parts and
    // the join restores both spaces.
    QStringList words = type.value_or(QString()).split(QLatin1Char(' '));
    for (QString& w : words)
        if (!w.isEmpty()) w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

}  // namespace kemora
