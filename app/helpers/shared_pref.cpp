#include "app/helpers/shared_pref.h"

#include "app/platform/installation_settings.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <memory>
#include <optional>
#include <utility>

namespace kemora {
namespace {
std::unique_ptr<QSettings> g_store;

bool persist() {
    g_store->sync();
    return g_store->status() == QSettings::NoError;
}

// A value naming a stored type ("@Variant(...)", "@DateTime(...)") makes the reader rebuild any type
// from bytes the file declares, sizes included: a damaged or hostile file can make it ask for
// gigabytes. This program stores only texts and flags (a text that begins with "@" is written as
// "@@"), so such a value is damage. The value is decoded as the reader decodes it (quotes, backslash
// escapes, comma-separated lists) so that an escaped "@" is caught too.
bool namesAStoredType(QByteArrayView value) {
    QString element;
    bool inQuotes = false;
    bool found = false;
    qsizetype i = 0;
    const qsizetype n = value.size();
    const auto skipBlanks = [&] {
        while (i < n && (value[i] == ' ' || value[i] == '\t' || value[i] == '\f' || value[i] == '\v')) ++i;
    };
    // Only the start of an element matters: a long one is not copied whole.
    const auto add = [&](QChar c) {
        if (element.size() < 16) element += c;
    };
    const auto endElement = [&] {
        if (element.startsWith(QLatin1String("@Variant(")) || element.startsWith(QLatin1String("@DateTime(")))
            found = true;
        element.clear();
    };
    const auto digit = [](char c, int base) -> int {
        const int d = (c >= '0' && c <= '9')   ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                               : 99;
        return d < base ? d : -1;
    };
    static constexpr char named[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                        {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    skipBlanks();
    while (i < n) {
        const char ch = value[i++];
        if (ch == '\\') {
            if (i >= n) break;
            const char c = value[i++];
            bool isNamed = false;
            for (const auto& e : named) {
                if (c == e[0]) {
                    add(QLatin1Char(e[1]));
                    isNamed = true;
                    break;
                }
            }
            if (isNamed) continue;
            const int base = c == 'x' ? 16 : digit(c, 8) >= 0 ? 8 : 0;
            if (base == 0) continue;  // a line break or an unknown escape: the reader drops it
            uint code = base == 8 ? uint(digit(c, 8)) : 0;
            bool any = base == 8;
            while (i < n && digit(value[i], base) >= 0) {
                code = code * uint(base) + uint(digit(value[i++], base));
                any = true;
            }
            if (any) add(QChar(char16_t(code & 0xffff)));
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ',' && !inQuotes) {
            endElement();
            skipBlanks();
        } else {
            add(QLatin1Char(ch));
        }
    }
    endElement();
    return found;
}

// The file without the lines whose value names a stored type, split into lines as the reader splits
// them (a quoted value or an escaped line break runs on; ";" outside quotes starts a comment).
// Nothing when no line does.
std::optional<QByteArray> withoutStoredTypes(const QByteArray& data) {
    QByteArray kept;
    bool dropped = false;
    qsizetype pos = 0;
    const qsizetype n = data.size();
    while (pos < n) {
        const qsizetype start = pos;
        qsizetype equals = -1;
        bool inQuotes = false;
        qsizetype i = pos;
        while (i < n) {
            const char ch = data[i];
            if ((ch == '\n' || ch == '\r' || ch == ';') && !inQuotes) break;
            if (ch == '=' && !inQuotes && equals < 0) equals = i;
            if (ch == '"') inQuotes = !inQuotes;
            if (ch == '\\' && i + 1 < n) {
                ++i;
                if (i + 1 < n && ((data[i] == '\n' && data[i + 1] == '\r') || (data[i] == '\r' && data[i + 1] == '\n')))
                    ++i;
            }
            ++i;
        }
        if (equals >= 0 && namesAStoredType(QByteArrayView(data).sliced(equals + 1, i - equals - 1)))
            dropped = true;
        else
            kept += QByteArrayView(data).sliced(start, i - start);
        // What follows the line (its end, or a comment to the end of the line) is kept as it is.
        pos = i;
        if (pos < n && data[pos] == ';') {
            while (pos < n && data[pos] != '\n' && data[pos] != '\r') ++pos;
        }
        while (pos < n && (data[pos] == '\n' || data[pos] == '\r')) ++pos;
        kept += QByteArrayView(data).sliced(i, pos - i);
    }
    if (!dropped) return std::nullopt;
    return kept;
}

// A file holding a value that names a stored type is kept beside as preferences.ini.damaged, and the
// store opens from the file without those lines. False when the file cannot be set aside.
bool setAsideStoredTypes(bool& setAside) {
    setAside = false;
    const QString path = SharedPref::filePath();
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return true;  // the store reports what it cannot read
    const std::optional<QByteArray> safe = withoutStoredTypes(file.readAll());
    file.close();
    if (!safe) return true;
    const QString aside = SharedPref::damagedCopyPath();
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) return false;
    setAside = true;
    qWarning("The preferences file holds values of stored types; the rest is kept, the file as %s", qPrintable(aside));
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(*safe) == safe->size() && out.flush();
}

// A file changed by hand or by a tool that does not read whole as settings: a store in that state
// refuses every save, and start-up cannot go on without one. What reads is kept, the file itself is
// kept beside as preferences.ini.damaged, and the store starts again from what was read.
std::unique_ptr<QSettings> restartDamaged(std::unique_ptr<QSettings> damaged, bool alreadyAside) {
    QList<std::pair<QString, QVariant>> readable;
    for (const QString& key : damaged->allKeys()) readable.append({key, damaged->value(key)});
    damaged.reset();
    const QString path = SharedPref::filePath();
    const QString aside = SharedPref::damagedCopyPath();
    // Already set aside whole this start: what is on disk now is a part of it.
    if (alreadyAside) {
        if (!QFile::remove(path)) return nullptr;
    } else {
        QFile::remove(aside);
        if (!QFile::rename(path, aside)) return nullptr;
    }
    qWarning("The preferences file could not be read whole; what could be read is kept, the file as %s",
             qPrintable(aside));
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : readable) store->setValue(key, value);
    store->sync();
    return store;
}
}  // namespace

QString SharedPref::filePath() {
    return QDir(installation::configFolder()).filePath(QStringLiteral("preferences.ini"));
}
QString SharedPref::damagedCopyPath() {
    return filePath() + QStringLiteral(".damaged");
}

bool SharedPref::init() {
    if (g_store) return true;
    const QString folder = installation::configFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    bool setAside = false;
    if (!setAsideStoredTypes(setAside)) return false;
    auto store = std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
    // The file is parsed at the first question asked of it, and a damage found then would fail every
    // later save: asked here.
    (void)store->allKeys();
    if (store->status() == QSettings::FormatError) store = restartDamaged(std::move(store), setAside);
    if (!store || store->status() != QSettings::NoError) return false;
    g_store = std::move(store);
    return true;
}

bool SharedPref::isOpen() {
    return g_store != nullptr;
}

void SharedPref::close() {
    g_store.reset();
}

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
