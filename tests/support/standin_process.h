// The stand-in service (tests/standin) as a process of its own on a free loopback port, for the tests
// that sign in through the program's window. Started in initTestCase, ended when the test ends.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace kemora::test {

class StandinProcess {
public:
    ~StandinProcess() { stop(); }

    // Starts it (with `arguments` after the port, such as "--bulk N") and reads the address it
    // prints; false when it did not come up.
    bool start(const QStringList& arguments = {}) {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                        QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        if (!m_process.waitForReadyRead(30000)) return false;
        m_base = QString::fromUtf8(m_process.readLine()).trimmed().section(QLatin1Char(' '), -1);
        return m_base.startsWith(QLatin1String("http://127.0.0.1:"));
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished();
    }
    // "http://127.0.0.1:<port>", the program's server address.
    QString base() const { return m_base; }

private:
    QProcess m_process;
    QString m_base;
};

}  // namespace kemora::test
