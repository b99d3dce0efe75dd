// The process-wide HTTP client. Every HTTP use of the program goes through the one
// QNetworkAccessManager made here: it validates certificates with the platform's standard
// validation and adds no exception of its own (no ignored TLS errors anywhere). It follows no
// redirect by itself.
#pragma once

class QNetworkAccessManager;

namespace kemora {

class MyHttpOverrides {
public:
    // Makes the client now (start-up calls it before anything else talks HTTP); idempotent.
    static void install();
    // The shared client, made at the first use when install() was not called. GUI thread only.
    static QNetworkAccessManager* client();
};

}  // namespace kemora
