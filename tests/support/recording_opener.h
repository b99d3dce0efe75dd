// Records the links handed to the system (a WhatsApp chat, a page in the browser) while it lives,
// answering each as opened or, with `accept` false, as not.
#pragma once

#include "app/helpers/link_opener.h"

#include <QList>
#include <QUrl>

namespace kemora::test {

class RecordingOpener : public LinkOpener {
public:
    RecordingOpener() { install(this); }
    ~RecordingOpener() override { uninstall(this); }
    bool openLink(const QUrl& url) override {
        links << url;
        return accept;
    }
    QList<QUrl> links;
    bool accept = true;
};

}  // namespace kemora::test
