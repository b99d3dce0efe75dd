// A file a test puts in place before the code under test reads it: `bytes` written to `path`,
// replacing what was there; false when it could not be written, so `QVERIFY` it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kemora::test {

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace kemora::test
