// What the statements' A4 prints hand back: the PDF's bytes or the text a user is shown, written on
// a worker.
#pragma once

#include "app/helpers/export/a4_report_frame.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace kemora::statements_kit {

struct PrintResult {
    QByteArray bytes;
    QString error;  // the text a user is shown when there are no bytes
};

// Writes a built report on a worker: the bytes, or the error.
QCoro::Task<PrintResult> printBytes(A4Report report);

}  // namespace kemora::statements_kit
