// What the cost category form and the cost centre form share: reading the record they are opened
// with, and the save. Each form edits a copy of its record, which it takes over only once the
// server has kept the save.
#pragma once

#include "app/helpers/route_arguments_helper.h"
#include "app/platform/rx.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/text_controller.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// The parts of a cost master's form.
template <class Model>
struct CostMasterFields {
    Rx<bool>* isEdit;
    Rx<Model>* record;
    TextController* name;
    TextController* description;
};

// The route's arguments (route, isEdit, record): the form turns to an edit and takes the record's
// name and description. The record read, for what else the form shows; none when there is none.
template <class Model>
std::optional<Model> readCostMasterArguments(const QString& route, const QVariant& arguments,
                                             const CostMasterFields<Model>& f) {
    const QVariantList list = arguments.toList();
    if (!verifyArgumentsHandler(route, arguments) || list.size() <= 2) return std::nullopt;
    f.isEdit->set(list.value(1).toBool());
    const QVariant value = list.value(2);
    if (!value.isValid() || value.isNull()) return std::nullopt;
    const Model record = Model::fromJson(value.toJsonObject());
    f.record->set(record);
    f.name->setText(record.name.value_or(QString()));
    f.description->setText(record.description.value_or(QString()));
    return record;
}

// How one cost master is saved: `noun` names it in the messages ("Please Enter Name Of <noun>",
// "<noun> Added" / "<noun> Updated"); `send` creates the record, or updates it when `edit`; `close`
// (read once the server has answered) closes the form with the record kept, as an object.
template <class Model>
struct CostMasterSave {
    QString noun;
    std::function<QCoro::Task<bool>(const Model& record, bool edit)> send;
    const std::function<void(const QJsonObject& saved)>* close;
};

// The save: refused while one runs (`isSaving`) or with no name; the copy of the record with the
// typed name and description goes out, and the form keeps it and closes only after the server took it.
template <class Model>
QCoro::Task<> saveCostMaster(QObject* form, Rx<bool>& isSaving, CostMasterFields<Model> f, CostMasterSave<Model> s) {
    const SaveInFlight saving(form, isSaving);
    if (!saving) co_return;
    if (f.name->text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Name Of ") + s.noun);
        co_return;
    }
    QPointer<QObject> self(form);
    Model copy = f.record->value();
    copy.name = f.name->text();
    copy.description = f.description->text();
    const bool edit = f.isEdit->value();
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = co_await s.send(copy, edit);
    if (!saved) co_return;
    if (self) f.record->set(copy);
    if (self && page.stillShown() && *s.close) (*s.close)(copy.toJson());
    snackbarV2(AlertType::success, s.noun + (edit ? QStringLiteral(" Updated") : QStringLiteral(" Added")));
}

}  // namespace kemora
