#include "app/modules/shell/kit/controllers/whatsapp_web_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace kemora::whatsapp_web {

namespace {

// This build carries no browser engine: every start fails with a text the user can act on, and
// nothing is ever reported as sent.
class UnavailableWhatsappWebDriver final : public WhatsappWebDriver {
public:
    QCoro::Task<QString> connect(WhatsappConnectOptions) override { co_return unavailableText(); }
    QCoro::Task<QString> sendMessage(QString, QString) override { co_return QStringLiteral("not connected"); }
    QCoro::Task<> logout() override { co_return; }
    QCoro::Task<> disconnect() override { co_return; }
    void closeBrowser() override {}
    bool isConnected() const override { return false; }
};

Factory& factoryRef() {
    static Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<WhatsappWebDriver> create() {
    if (factoryRef()) return factoryRef()();
    // Only the program's own folder is searched: no setting or environment can point the program at
    // a library to load.
    if (plugins::WhatsappWebDriverPlugin* plugin = loadPlugin(QCoreApplication::applicationDirPath()))
        if (auto driver = plugin->createDriver(whatsappWebUrl())) return driver;
    return std::make_unique<UnavailableWhatsappWebDriver>();
}

QString pluginFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("kemora_whatsapp_web.dll");
#else
    return QStringLiteral("kemora_whatsapp_web.so");
#endif
}

plugins::WhatsappWebDriverPlugin* loadPlugin(const QString& folder) {
    // A browser engine cannot be unloaded safely: a loaded plugin stays for the whole run, and a
    // folder without one is not searched again.
    static QHash<QString, plugins::WhatsappWebDriverPlugin*> loaded;
    const QString path = QDir(folder).absoluteFilePath(pluginFileName());
    if (auto found = loaded.constFind(path); found != loaded.cend()) return *found;
    plugins::WhatsappWebDriverPlugin* plugin = nullptr;
    if (QFileInfo::exists(path)) {
        auto* loader = new QPluginLoader(path);
        plugin = qobject_cast<plugins::WhatsappWebDriverPlugin*>(loader->instance());
        if (!plugin) delete loader;  // kept (and so loaded) only when it is the browser component
    }
    loaded.insert(path, plugin);
    return plugin;
}

QUrl whatsappWebUrl() {
    return QUrl(QStringLiteral("https://web.whatsapp.com/"));
}

void setFactory(Factory factory) {
    factoryRef() = std::move(factory);
}

QString unavailableText() {
    return QStringLiteral(
        "This installation has no browser component for WhatsApp Web; "
        "turn off \"Enable Cloud WhatsApp Bot\" to send messages through the WhatsApp app");
}

}  // namespace kemora::whatsapp_web
