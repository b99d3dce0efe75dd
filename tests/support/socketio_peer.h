// The real socket.io server of the live-channel tests (tests/peers/socketio_server.js), run with
// node on loopback; it prints one line per happening, which the tests read back.
#pragma once

#include "tests/support/coro.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <csignal>
#include <memory>

namespace kemora::test {

// The node process running the real socket.io server.
class PeerServer {
public:
    explicit PeerServer(QStringList args) : m_args(std::move(args)) {}
    ~PeerServer() { stop(); }

    // Starts it (on `port`, 0 for any) and waits for its "PORT" line; false with `error` set otherwise.
    bool start(quint16 port = 0) {
        const QString peers = qEnvironmentVariable("KEMORA_PEERS_DIR");
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty()) return fail(QStringLiteral("node is not installed: run scripts/setup"));
        if (peers.isEmpty() || !QFileInfo::exists(peers + QStringLiteral("/node_modules/socket.io/package.json")))
            return fail(QStringLiteral("the socket.io server package is missing in '%1': run scripts/setup "
                                       "(npm install in tests/peers)")
                            .arg(peers));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, [this] {
            while (m_process->canReadLine()) {
                const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
                if (line.startsWith(QLatin1String("PORT "))) m_port = quint16(line.mid(5).toUInt());
                lines.append(line);
            }
        });
        QStringList args{peers + QStringLiteral("/socketio_server.js"), QStringLiteral("--port=%1").arg(port)};
        m_process->start(node, args + m_args);
        m_port = 0;
        lines.clear();
        if (!m_process->waitForStarted(5000)) return fail(QStringLiteral("node did not start"));
        // Node reads the socket.io package's many files before it listens: on a loaded machine that
        // took over ten seconds once, so the limit leaves room (it is only reached when it fails).
        if (!kemora::test::waitUntil([this] { return m_port != 0; }, 30000))
            return fail(QStringLiteral("the server printed no port"));
        return true;
    }
    void stop() {
        if (!m_process) return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }
    // SIGSTOP / SIGCONT: a server that hangs with its sockets still open.
    void freeze(bool frozen) { ::kill(pid_t(m_process->processId()), frozen ? SIGSTOP : SIGCONT); }
    quint16 port() const { return m_port; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }
    QString error() const { return m_error; }
    int count(const QString& prefix) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); }));
    }
    bool waitFor(const QString& prefix, int times = 1, int ms = 10000) const {
        if (kemora::test::waitUntil([&] { return count(prefix) >= times; }, ms)) return true;
        qWarning().noquote() << "server said:\n" << lines.join(u'\n');  // for the failure report
        return false;
    }

    QStringList lines;

private:
    bool fail(const QString& why) {
        m_error = why;
        return false;
    }
    QStringList m_args;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

}  // namespace kemora::test
