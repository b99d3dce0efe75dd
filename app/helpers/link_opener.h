// Every link the program hands to the system (a browser, the phone dialler, the mail program,
// WhatsApp) goes through here: only the schemes a user can expect (https, tel, mailto, whatsapp;
// http only to this machine) pass, and the opener is replaceable so tests can record the links.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace kemora {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the system took the link.
    virtual bool openLink(const QUrl& url) = 0;

    // The installed opener; the system's link handler when none is. Never nullptr.
    static LinkOpener* current();
    static void install(LinkOpener* opener);    // the caller keeps ownership
    static void uninstall(LinkOpener* opener);  // only when it is the installed one
};

// https, tel, mailto and whatsapp links; http only to a loopback host. `file:`, `javascript:`, relative
// and unknown links are refused.
bool isAllowedLink(const QUrl& url);

// The link as it is handed over: "tel:" numbers reduced to digits and "+". Nothing when refused.
std::optional<QUrl> checkedLink(const QString& address);

}  // namespace kemora
