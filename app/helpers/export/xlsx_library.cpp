#include "app/helpers/export/xlsx_library.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <map>
#include <memory>

// The file name is the library's SONAME as built against (app/CMakeLists.txt reads it), so that the
// functions loaded have the signatures of the header compiled here.
#ifndef KEMORA_XLSXWRITER_SONAME
#error "KEMORA_XLSXWRITER_SONAME (the libxlsxwriter SONAME) is set by app/CMakeLists.txt"
#endif

namespace kemora::xlsx {

namespace {

QMutex& lock() {
    static QMutex mutex;
    return mutex;
}

QString& chosenName() {
    static QString name = QStringLiteral(KEMORA_XLSXWRITER_SONAME);
    return name;
}

template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::unique_ptr<const Functions> open(const QString& fileName) {
    QLibrary library(fileName);
    if (!library.load()) return nullptr;
    auto f = std::make_unique<Functions>();
    const bool all =
        resolve(library, "workbook_new", f->workbookNew) && resolve(library, "workbook_new_opt", f->workbookNewOpt) &&
        resolve(library, "workbook_close", f->workbookClose) &&
        resolve(library, "workbook_add_worksheet", f->addWorksheet) &&
        resolve(library, "workbook_add_format", f->addFormat) &&
        resolve(library, "worksheet_write_string", f->writeString) &&
        resolve(library, "worksheet_write_number", f->writeNumber) &&
        resolve(library, "worksheet_set_column", f->setColumn) && resolve(library, "format_set_border", f->setBorder) &&
        resolve(library, "format_set_bold", f->setBold) && resolve(library, "format_set_num_format", f->setNumFormat) &&
        resolve(library, "lxw_strerror", f->strerror);
    return all ? std::move(f) : nullptr;
}

}  // namespace

QString fileName() {
    QMutexLocker guard(&lock());
    return chosenName();
}

void setFileName(const QString& fileName) {
    QMutexLocker guard(&lock());
    chosenName() = fileName;
}

const Functions* library() {
    QMutexLocker guard(&lock());
    // A file looked for once is not looked for again; the functions found stay valid for the run (the
    // library is never unloaded). Owned here, so that they are freed with the rest at exit.
    static std::map<QString, std::unique_ptr<const Functions>> opened;
    const QString name = chosenName();
    if (auto found = opened.find(name); found != opened.end()) return found->second.get();
    return opened.emplace(name, open(name)).first->second.get();
}

QString unavailableText() {
    return QStringLiteral("The workbook could not be created: xlsx files cannot be written on this computer");
}

std::optional<QString> closeAndMoveWorkbook(const Functions* lxw, lxw_workbook* book, const QString& partial,
                                            const QString& path) {
    const lxw_error closed = lxw->workbookClose(book);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(partial);
        return QStringLiteral("The workbook could not be saved: %1").arg(QString::fromUtf8(lxw->strerror(closed)));
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return QStringLiteral("Could not write %1").arg(QFileInfo(path).fileName());
    }
    return std::nullopt;
}

}  // namespace kemora::xlsx
