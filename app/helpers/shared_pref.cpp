#include "app/helpers/shared_pref.h"

#include "app/platform/installation_settings.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace kemora {
namespace {
std::unique_ptr<QSettings> g_store;

bool persist() {
    g_store->sync();
    return g_store->status() == QSettings::NoError;
}
}  // namespace

QString SharedPref::filePath() { return QDir(installation::configFolder()).filePath(QStringLiteral("preferences.ini")); }

bool SharedPref::init() {
    if (g_store) return true;
    const QString folder = installation::configFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    auto store = std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
    if (store->status() != QSettings::NoError) return false;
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
