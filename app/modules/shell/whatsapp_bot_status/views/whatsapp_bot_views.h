#pragma once

#include <QWidget>

namespace kemora {
class WhatsappBotController;
}

namespace kemora::whatsapp_bot_status {

// The content of the bot's status dialog: the loading mark while busy, else the connected panel
// while connected, else the sign-in panel; it follows the bot by itself.
class WhatsappBotStatusDialog : public QWidget {
    Q_OBJECT
public:
    explicit WhatsappBotStatusDialog(WhatsappBotController* c, QWidget* parent = nullptr);
    enum class Shown { loading, connected, signIn };
    Shown shown() const { return m_shown; }
    // Opens it over the current screen: 90 % × 50 % of a small window, 35 % × 60 % otherwise.
    static void open(WhatsappBotController* c);

private:
    void rebuild();
    WhatsappBotController* m_c;
    QWidget* m_body = nullptr;
    Shown m_shown = Shown::signIn;
};

// The sign-in panel: the QR code, the mode switches, the pairing number and code, "Re-Connect" and
// the error lines.
class WhatsappBotAdd : public QWidget {
    Q_OBJECT
public:
    explicit WhatsappBotAdd(WhatsappBotController* c, QWidget* parent = nullptr);
};

class WhatsappBotConnected : public QWidget {
    Q_OBJECT
public:
    explicit WhatsappBotConnected(WhatsappBotController* c, QWidget* parent = nullptr);
};

// A fixed not-connected panel; its "Re Connect" has no action.
class WhatsappBotDisconnected : public QWidget {
    Q_OBJECT
public:
    explicit WhatsappBotDisconnected(QWidget* parent = nullptr);
};

// Page of "/whatsapp-bot-status": a title bar over the not-connected panel.
class WhatsappBotStatusView : public QWidget {
    Q_OBJECT
public:
    explicit WhatsappBotStatusView(QWidget* parent = nullptr);
};

}  // namespace kemora::whatsapp_bot_status
