// The date, time and barcode pickers that screens await: each opens on the window's navigator and
// gives the choice, or nothing when it was closed without one.
#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kemora {

class BarcodeScanSource;

// The dates a picker offers.
inline const QDate kFirstPickableDate{1900, 1, 1};
inline const QDate kLastPickableDate{2101, 1, 1};

// Opens on `initial` (today by the program's clock when absent or outside the pickable dates);
// nothing when closed without a choice.
QCoro::Task<std::optional<QDate>> selectDateHandler(std::optional<QDate> initial = std::nullopt);
// Opens on the current time of day, in a light scheme on the theme's primary colour.
QCoro::Task<std::optional<QTime>> selectTimeHandler();
// The same, opened on `initial` (the current time of day when it is not valid).
QCoro::Task<std::optional<QTime>> selectTimeFrom(QTime initial);
// Pushes the full-screen scanner page; the first code that is neither empty nor "-1", or the
// empty text when the page is left.
QCoro::Task<QString> scanBarcodeHelper();

// The scanner page (exposed for tests): a square window 320 across in the middle of a darkened
// surround, camera and torch buttons, and a bottom bar 80 high. `accept` gets the accepted code.
QWidget* createScannerPage(std::unique_ptr<BarcodeScanSource> source, std::function<void(QString)> accept,
                           QWidget* parent = nullptr);

}  // namespace kemora
