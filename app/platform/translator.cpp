#include "app/platform/translator.h"

#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace kemora {

namespace {

std::unique_ptr<Translator>& installedTranslator() {
    static std::unique_ptr<Translator> t;
    return t;
}

// Reads the installation's setting at each use, so a changed setting needs no restart.
class InstallationTranslator : public Translator {
public:
    bool isAvailable() const override { return HttpTranslator(installation::translateUrl()).isAvailable(); }
    QCoro::Task<std::optional<QString>> translate(QString text, QString source, QString target) override {
        HttpTranslator client(installation::translateUrl());
        co_return co_await client.translate(std::move(text), std::move(source), std::move(target));
    }
};

}  // namespace

std::optional<QString> readTranslationAnswer(const QByteArray& answer) {
    if (answer.size() > kMaxTranslationAnswerBytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonValue translated = doc.object().value(QStringLiteral("translatedText"));
    if (!translated.isString()) return std::nullopt;
    QString text = translated.toString();
    for (QChar& c : text) {
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    text = text.trimmed();
    if (text.isEmpty() || text.size() > kMaxTranslatedLength) return std::nullopt;
    return text;
}

Translator& Translator::instance() {
    static InstallationTranslator fallback;
    if (installedTranslator()) return *installedTranslator();
    return fallback;
}

void Translator::install(std::unique_ptr<Translator> translator) {
    installedTranslator() = std::move(translator);
}

HttpTranslator::HttpTranslator(QString url) : m_url(std::move(url)) {}

bool HttpTranslator::isAvailable() const {
    return !m_url.isEmpty() && installation::isSafeServerUrl(QUrl(m_url, QUrl::StrictMode));
}

QCoro::Task<std::optional<QString>> HttpTranslator::translate(QString text, QString source, QString target) {
    if (!isAvailable()) co_return std::nullopt;
    QNetworkRequest request{QUrl(m_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(30000);
    const QJsonObject body{{"q", text}, {"source", source}, {"target", target}, {"format", "text"}};
    QPointer<QNetworkReply> reply =
        MyHttpOverrides::client()->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // An answer larger than any translation is cut off as it comes, not held whole.
    QObject::connect(
        reply.data(), &QNetworkReply::downloadProgress, reply.data(), [r = reply.data()](qint64 got, qint64 total) {
            if ((got > kMaxTranslationAnswerBytes || total > kMaxTranslationAnswerBytes) && !r->isFinished())
                r->abort();
        });
    co_await reply.data();
    if (!reply) co_return std::nullopt;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) co_return std::nullopt;
    co_return readTranslationAnswer(reply->readAll());
}

}  // namespace kemora
