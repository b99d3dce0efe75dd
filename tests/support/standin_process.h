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
    // prints within `timeoutMs` (long lists take a while to make); false when it did not come up,
    // with what went wrong in error().
    bool start(const QStringList& arguments = {}, int timeoutMs = 30000) {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                        QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        if (!m_process.waitForReadyRead(timeoutMs)) {
            m_error = m_process.state() == QProcess::NotRunning
                          ? QStringLiteral("the stand-in ended (%1): %2")
                                .arg(m_process.errorString(), QString::fromUtf8(m_process.readAllStandardError()))
                          : QStringLiteral("the stand-in printed no address within %1 ms").arg(timeoutMs);
            return false;
        }
        const QByteArray line = m_process.readLine();
        m_base = QString::fromUtf8(line).trimmed().section(QLatin1Char(' '), -1);
        if (m_base.startsWith(QLatin1String("http://127.0.0.1:"))) return true;
        m_error = QStringLiteral("the stand-in's first line is not its address: ") + QString::fromUtf8(line);
        return false;
    }
    QString error() const { return m_error; }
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
    QString m_error;
};

}  // namespace kemora::test
