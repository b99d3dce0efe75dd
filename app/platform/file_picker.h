// Picking one file from the disk (an import, an attachment): the program installs the desktop
// dialog, tests their own; until then nothing is chosen.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {

// Picks one file of the given extensions; the program installs the desktop dialog, tests their own.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The chosen path, or nothing when cancelled.
    virtual QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) = 0;
    static FilePicker& instance();
    static void install(FilePicker* picker);  // the caller keeps ownership; nullptr: the default
};

}  // namespace kemora
