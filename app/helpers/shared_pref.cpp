#include "app/helpers/shared_pref.h"

#include "app/platform/installation_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <memory>
#include <utility>

namespace kemora {
namespace {
std::unique_ptr<QSettings> g_store;

bool persist() {
    g_store->sync();
    return g_store->status() == QSettings::NoError;
}

// A file changed by hand or by a tool that does not read whole as settings: a store in that state
// refuses every save, and start-up cannot go on without one. What reads is kept, the file itself is
// kept beside as preferences.ini.damaged, and the store starts again from what was read.
std::unique_ptr<QSettings> restartDamaged(std::unique_ptr<QSettings> damaged) {
    QList<std::pair<QString, QVariant>> readable;
    for (const QString& key : damaged->allKeys()) readable.append({key, damaged->value(key)});
    damaged.reset();
    const QString path = SharedPref::filePath();
    const QString aside = SharedPref::damagedCopyPath();
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) return nullptr;
    qWarning("The preferences file could not be read whole; what could be read is kept, the file as %s",
             qPrintable(aside));
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : readable) store->setValue(key, value);
    store->sync();
    return store;
}
}  // namespace

QString SharedPref::filePath() { return QDir(installation::configFolder()).filePath(QStringLiteral("preferences.ini")); }
QString SharedPref::damagedCopyPath() { return filePath() + QStringLiteral(".damaged"); }

bool SharedPref::init() {
    if (g_store) return true;
    const QString folder = installation::configFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    auto store = std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
    // The file is parsed at the first question asked of it, and a damage found then would fail every
    // later save: asked here.
    (void)store->allKeys();
    if (store->status() == QSettings::FormatError) store = restartDamaged(std::move(store));
    if (!store || store->status() != QSettings::NoError) return false;
    g_store = std::move(store);
    return true;
}

bool SharedPref::isOpen() { return g_store != nullptr; }

void SharedPref::close() { g_store.reset(); }

std::optional<QString> SharedPref::readString(const QString& key) {
    if (!g_store || !g_store->contains(key)) return std::nullopt;
    return g_store->value(key).toString();
}

std::optional<bool> SharedPref::readBool(const QString& key) {
    if (!g_store || !g_store->contains(key)) return std::nullopt;
    const QVariant v = g_store->value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // The ini file keeps flags as the words "true" and "false".
    const QString text = v.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

bool SharedPref::writeString(const QString& key, const QString& value) {
    if (!g_store) return false;
    g_store->setValue(key, value);
    return persist();
}

bool SharedPref::writeBool(const QString& key, bool value) {
    if (!g_store) return false;
    g_store->setValue(key, value);
    return persist();
}

bool SharedPref::remove(const QString& key) {
    if (!g_store) return false;
    g_store->remove(key);
    return persist();
}

}  // namespace kemora
