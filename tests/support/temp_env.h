// Temporary folders for preferences and files: each test gets its own, removed afterwards.
#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace kemora::test {

// Points the process-wide environment variables and the QSettings user paths into one temporary
// folder on construction, so it must exist before the code under test looks up its folders.
class TempEnv {
public:
    TempEnv() {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("KEMORA_EXPORT_DIR", m_dir.filePath(QStringLiteral("exports")).toUtf8());
        // QSettings works out its default paths once per process, so a second instance's
        // XDG_CONFIG_HOME alone would not move it; this affects only QSettings objects made
        // afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
    }
    QString path() const { return m_dir.path(); }
    // Only joins the path: "a.txt" gives "<folder>/a.txt", and nothing is created.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

}  // namespace kemora::test
