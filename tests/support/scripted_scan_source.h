// A scan source whose codes the test hands in, as a camera would report them; counts its stops.
#pragma once

#include "app/helpers/barcode_scan_source.h"

#include <QLabel>
#include <QStringList>

namespace kemora::test {

class ScriptedScanSource : public BarcodeScanSource {
public:
    explicit ScriptedScanSource(int* stops = nullptr) : m_stops(stops) {}
    QWidget* createView(QWidget* parent) override {
        auto* view = new QLabel(QStringLiteral("camera"), parent);
        view->setObjectName(QStringLiteral("scriptedView"));
        return view;
    }
    void start() override { ++starts; }
    void stop() override {
        if (m_stops) ++*m_stops;
    }
    bool hasTorch() const override { return true; }
    void setTorch(bool on) override { torch << on; }
    bool canSwitchCamera() const override { return true; }
    void switchCamera() override { ++switches; }
    // One detection of one code.
    void scan(const QString& text) { report({text}); }
    // One detection of `codes`, in the order read.
    void report(const QStringList& codes) {
        Q_EMIT detected(codes);
        if (!codes.isEmpty()) Q_EMIT codeScanned(codes.first());
    }

    int starts = 0;
    int switches = 0;
    QList<bool> torch;

private:
    int* m_stops;
};

}  // namespace kemora::test
