// The settings screen's uploads: the business profile (multipart PATCH "business/self-update"), the
// product and account files ("product/import", "accounts/csv"). Each is answered with success when
// its parts are there; the last profile's "data" is kept and shown under "standin/settings/last-update"
// so end-to-end tests can read what arrived.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace standin {

class DemoSettings {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    std::optional<Reply> handle(const QString& method, const QString& path, const QByteArray& contentType,
                                const QByteArray& raw) {
        if (path == "standin/settings/last-update" && method == "GET")
            return Reply{200, {{"success", true}, {"data", m_lastUpdate}, {"count", m_updates}}};
        const bool profile = path == "business/self-update" && method == "PATCH";
        const bool import = (path == "product/import" || path == "accounts/csv") && method == "POST";
        if (!profile && !import) return std::nullopt;
        const QByteArray data = part(contentType, raw, "data");
        if (profile) {
            const QJsonObject fields = QJsonDocument::fromJson(data).object();
            if (fields.isEmpty()) return Reply{200, {{"success", false}, {"message", "Update Failed"}}};
            m_lastUpdate = fields;
            m_lastUpdate.insert("hasLogo", !part(contentType, raw, "theFile").isNull());
            ++m_updates;
            return Reply{200, {{"success", true}, {"message", "Business updated"}}};
        }
        if (part(contentType, raw, "theCsv").isNull()) return Reply{200, {{"success", false}, {"message", "No file"}}};
        return Reply{200, {{"success", true}, {"message", "Imported"}}};
    }

    // The fields of the last company profile saved.
    QJsonObject lastUpdate() const { return m_lastUpdate; }

private:
    // The content of the form part `name`; a null array when there is none.
    static QByteArray part(const QByteArray& contentType, const QByteArray& raw, const QByteArray& name) {
        const int at = contentType.indexOf("boundary=");
        if (at < 0) return {};
        QByteArray boundary = contentType.mid(at + 9);
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray delimiter = "--" + boundary;
        const QByteArray marker = "name=\"" + name + "\"";
        qsizetype pos = raw.indexOf(delimiter);
        while (pos >= 0) {
            const qsizetype start = pos + delimiter.size();
            const qsizetype next = raw.indexOf(delimiter, start);
            if (next < 0) break;
            const QByteArray chunk = raw.mid(start, next - start);
            const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
            if (headEnd >= 0 && chunk.left(headEnd).contains(marker)) {
                QByteArray content = chunk.mid(headEnd + 4);
                if (content.endsWith("\r\n")) content.chop(2);
                return content.isNull() ? QByteArray("") : content;
            }
            pos = next;
        }
        return {};
    }

    QJsonObject m_lastUpdate;
    int m_updates = 0;
};

}  // namespace standin
