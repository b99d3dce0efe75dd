// The custom form fields of pipelines, contacts and job sheets: the selected owner kind, its fields,
// the grid rows of the settings page, deleting a field, and the dialog with which another screen
// (the template designer) picks one field.
#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class CustomFieldSettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<int> selectedRefIndex{0};
    RxList<CustomFieldWidgetModel> customFieldList;  // in the server's order
    QList<GridColumn> columns;  // the settings grid's; its model shows customFieldList, a row each by rowOf

    // Arguments to read instead of the current route's (set before the controller is built).
    QVariant arguments;

    // The owner kinds, in this order, and their labels ("" for any other text).
    static QStringList refTypes();
    static QString refLabel(const QString& ref);
    QString selectedRef() const;

    // Shows the pick-a-field dialog; gives the tapped field, or nothing when it was dismissed.
    // Set by the binding that makes this controller.
    std::function<QCoro::Task<std::optional<CustomFieldWidgetModel>>(CustomFieldSettingsController*)> selectDialog;

    void onInit() override;
    // Loads the fields of the selected kind. Only the latest load's answer is applied (a tab changed
    // during a load shows the new tab's fields), and only it clears the loading flag.
    QCoro::Task<> getData();
    // Selects the kind at `index` and reloads.
    void selectRef(int index);
    void getTableHead();
    // The grid row of a listed field (numbered from 1 in list order).
    GridRow rowOf(const CustomFieldWidgetModel& field, qsizetype index) const;
    // Deletes the field; reloads after a success. True when the server deleted it.
    QCoro::Task<bool> deleteHandler(CustomFieldWidgetModel field);
    QCoro::Task<std::optional<CustomFieldWidgetModel>> showSelectCustomFieldDialog();
    // The listed field of that id (an empty one when none is).
    CustomFieldWidgetModel fieldById(const QString& id) const;

    // "textarea" → "Textarea": the first character in upper case, the rest in lower case.
    static QString typeCell(const std::optional<QString>& type);
    // Every space-separated word so ("single line" → "Single Line").
    static QString typeWords(const std::optional<QString>& type);

private:
    void applyArguments(const QVariant& args);
    quint64 m_loadGeneration = 0;
};

}  // namespace kemora
