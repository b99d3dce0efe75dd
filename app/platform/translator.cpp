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

Translator& Translator::instance() {
    static InstallationTranslator fallback;
    if (installedTranslator()) return *installedTranslator();
    return fallback;
}

void Translator::install(std::unique_ptr<Translator> translator) { installedTranslator() = std::move(translator); }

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
    co_await reply.data();
    if (!reply) co_return std::nullopt;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) co_return std::nullopt;
    const QJsonValue translated = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("translatedText"));
    if (!translated.isString()) co_return std::nullopt;
    co_return translated.toString();
}

}  // namespace kemora
