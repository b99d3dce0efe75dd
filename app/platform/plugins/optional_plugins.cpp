#include "app/platform/plugins/optional_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPluginLoader>

namespace kemora::plugins {

namespace {

QMutex& lock() {
    static QMutex mutex;
    return mutex;
}

QString& folderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QString fileName(const QString& name) {
#if defined(Q_OS_WIN)
    return QStringLiteral("kemora_%1.dll").arg(name);
#else
    return QStringLiteral("kemora_%1.so").arg(name);
#endif
}

QString folder() {
    QMutexLocker guard(&lock());
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setFolder(const QString& folder) {
    QMutexLocker guard(&lock());
    folderOverride() = folder;
}

QObject* instance(const QString& name) {
    const QString path = QDir(folder()).absoluteFilePath(fileName(name));
    QMutexLocker guard(&lock());
    // A file looked for once is not looked for again: a missing plugin stays missing for the run.
    static QHash<QString, QObject*> loaded;
    // The loaders are kept, so that the plugins stay loaded; in a list never destroyed, so that a leak
    // checker at exit still sees them held.
    static auto* loaders = new QList<QPluginLoader*>;
    if (auto found = loaded.constFind(path); found != loaded.cend()) return *found;
    QObject* plugin = nullptr;
    if (QFileInfo::exists(path)) {
        auto* loader = new QPluginLoader(path);
        plugin = loader->instance();
        if (plugin) {
            loaders->append(loader);
        } else {
            qWarning("plugin %s not loaded: %s", qPrintable(fileName(name)), qPrintable(loader->errorString()));
            delete loader;
        }
    }
    loaded.insert(path, plugin);
    return plugin;
}

}  // namespace kemora::plugins
