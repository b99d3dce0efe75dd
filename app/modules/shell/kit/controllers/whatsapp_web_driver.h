// How the WhatsApp bot gets its WhatsApp Web driver (the driver's interface is the browser plugin's,
// app/platform/plugins/whatsapp_web_plugin.h): made by the installed factory, else by the browser
// plugin beside the program; without either there is none that works, and the start failure says so.
#pragma once

#include "app/platform/plugins/whatsapp_web_plugin.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace kemora {

using plugins::WhatsappConnectOptions;
using plugins::WhatsappEvent;
using plugins::WhatsappWebDriver;

namespace whatsapp_web {

using Factory = std::function<std::unique_ptr<WhatsappWebDriver>()>;
// A new driver from the installed factory, else from the browser plugin in the program's folder
// (loaded on this first use); the unavailable one when neither is there.
std::unique_ptr<WhatsappWebDriver> create();
void setFactory(Factory factory);  // empty = the build's own

// The browser plugin in `folder`, loaded once and kept; null when it is missing or does not load
// (a build without QtWebEngine has none).
plugins::WhatsappWebDriverPlugin* loadPlugin(const QString& folder);
QString pluginFileName();  // "kemora_whatsapp_web" with the platform's suffix
QUrl whatsappWebUrl();

// The start failure of a build that has no browser component to drive WhatsApp Web with.
QString unavailableText();

}  // namespace whatsapp_web

}  // namespace kemora
