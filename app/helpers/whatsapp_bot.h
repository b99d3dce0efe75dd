// The door to the program's WhatsApp Web bot. The bot itself runs in its own screen family, which
// installs itself here while it runs; until then the installed bot is "not running": it is never
// connected and every message it is given fails with the log line below and nothing shown.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora {

class WhatsappBot {
public:
    virtual ~WhatsappBot() = default;
    virtual bool isConnected() const = 0;
    // Sends `text` to the chat of `phone` (digits and "+"). The bot reports the outcome itself: the
    // success toast "Message sent successfully", or the log line "Error sending message: <error>".
    virtual QCoro::Task<> sendMessage(QString phone, QString text) = 0;

    // The installed bot; the "not running" one when none is. Never nullptr.
    static WhatsappBot* current();
    static void install(WhatsappBot* bot);    // the caller keeps ownership
    static void uninstall(WhatsappBot* bot);  // only when it is the installed one

    // "Error sending message: " + error, written to the log.
    static void logSendError(const QString& error);
    static QString sentText();  // "Message sent successfully"
};

}  // namespace kemora
