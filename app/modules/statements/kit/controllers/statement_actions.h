// What the statements' controllers do alike: ask for the chosen locations, and with what the screen
// shows write it as a workbook and print it on A4 to the preview.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/media_model.h"
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/kit/print/statement_print.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

namespace kemora::statements_kit {

// The chosen items' ids (locations, categories), comma-joined, as the statements' queries take them.
QString joinedIds(const QList<MultiSelectItem>& items);
// "from", "to" and "location", each sent even when empty.
QueryParams periodQuery(const QString& from, const QString& to, const QList<MultiSelectItem>& locations);

// Writes "<business><suffix>" in the temporary folder (none when `temporaryFolder` is unset) and
// opens it; its path, or empty after an error toast.
QCoro::Task<QString> exportStatement(const std::function<QString()>& temporaryFolder, QString suffix,
                                     QList<StatementCell> cells);

// One print at a time: while `printing` (the owner's flag) is up a second call does nothing.
// `makePrint` builds the A4 print when the call goes ahead; an error is toasted, the bytes go to
// `openPreview` as `name` only while the page that asked is still shown. Nothing is touched once
// `owner` is gone. `openPreview` is read after the print, so it must outlive the call.
QCoro::Task<> printStatement(QObject* owner, bool& printing, std::function<QCoro::Task<PrintResult>()> makePrint,
                             const std::function<void(QByteArray pdf, QString name)>& openPreview, QString name);

}  // namespace kemora::statements_kit
