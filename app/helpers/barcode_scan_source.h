// Where scanned codes come from. The camera page shows a source's picture and takes the codes it
// reports; the program installs the camera source once one exists, tests install a scripted one.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kemora {

class BarcodeScanSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~BarcodeScanSource() override = default;

    // The live picture, owned by the caller's page; nullptr when the source has none.
    virtual QWidget* createView(QWidget* parent) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool canSwitchCamera() const { return false; }
    virtual void switchCamera() {}
    virtual bool hasTorch() const { return false; }
    virtual void setTorch(bool on){Q_UNUSED(on)}

    Q_SIGNALS:
    // A code in view, reported once while it stays in view.
    void codeScanned(const QString& text);
    // Every code read from one picture, in the order read; followed by codeScanned with the first.
    void detected(const QStringList& codes);
};

// The code a scan hands back, as every screen takes it: the text without the spaces, line breaks and
// other control characters a scanner may put around it; nothing for an empty scan, a scanner page
// closed without a code, or a cancelled scan ("-1").
std::optional<QString> scannedCode(const QString& text);

// Makes a source for one scanner page; empty when the machine has no camera support.
using BarcodeScanSourceFactory = std::function<std::unique_ptr<BarcodeScanSource>()>;
void setBarcodeScanSourceFactory(BarcodeScanSourceFactory factory);
std::unique_ptr<BarcodeScanSource> createBarcodeScanSource();

}  // namespace kemora
