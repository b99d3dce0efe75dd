// Translating a short text between two languages (the product form's second name). The program
// installs the client of the translation service that the installation names; without one the
// translator is unavailable and translates nothing. Tests install a fake.
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace kemora {

class Translator {
public:
    virtual ~Translator() = default;
    // False when nothing can be translated (no service configured).
    virtual bool isAvailable() const = 0;
    // The translated text; nothing on any failure. `source` and `target` are language codes ("en").
    virtual QCoro::Task<std::optional<QString>> translate(QString text, QString source, QString target) = 0;

    // The installed translator: the service of the installation's "translateUrl" until another is
    // installed.
    static Translator& instance();
    // nullptr restores the installation's service.
    static void install(std::unique_ptr<Translator> translator);
};

// The client of a translation service reached by one JSON POST: {"q", "source", "target",
// "format": "text"} answered by {"translatedText"}. Only an address the installation may talk to
// (https, or http to this computer) is used.
// The most bytes a translation service's answer may have, and the longest translated text taken (it
// becomes a product's second name).
inline constexpr qint64 kMaxTranslationAnswerBytes = 64 * 1024;
inline constexpr qsizetype kMaxTranslatedLength = 1000;

// The translated text of a service's answer {"translatedText": "..."}, on one line: control characters
// and line breaks become blanks, blanks around it go. Nothing when the answer is not that, too long,
// or the text is blank.
std::optional<QString> readTranslationAnswer(const QByteArray& answer);

class HttpTranslator : public Translator {
public:
    explicit HttpTranslator(QString url);
    bool isAvailable() const override;
    QCoro::Task<std::optional<QString>> translate(QString text, QString source, QString target) override;

private:
    QString m_url;
};

}  // namespace kemora
