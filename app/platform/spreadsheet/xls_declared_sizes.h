// The sizes an xls workbook declares for its sheets, read from the file itself before the xls library
// opens it: the library sets aside every cell a sheet's DIMENSIONS record declares (about 16 bytes
// each) while it opens the workbook, so a file of a few kilobytes could make it take gigabytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace kemora {

struct XlsDeclaredSizes {
    struct Sheet {
        quint32 rows = 0;     // the last row declared, plus one
        quint32 columns = 0;  // the last column declared, plus one
    };
    QList<Sheet> sheets;        // every DIMENSIONS record of one workbook stream, in order
    quint32 sharedStrings = 0;  // the shared string table's declared count (the largest one)
};

// The sizes each workbook stream of the file declares ("Workbook" and "Book", every one the directory
// names: a file may hold both, and the library may open either). Nothing when the bytes are no
// compound file with a workbook stream this reader can follow (the chains of sectors are checked: a
// loop or a sector past the end is refused).
std::optional<QList<XlsDeclaredSizes>> readXlsDeclaredSizes(const QByteArray& file);

}  // namespace kemora
