// What the repair masters' add / edit forms are built of: the required name with its error under
// it (and any other field's error), the description box, the Cancel / Save row, and the ways a form
// opens (a side panel, or a dialog that is a sheet on small windows).
#pragma once

#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

namespace kemora {
class TextController;
}

namespace kemora::repairs_kit {

// The "Name" line over `text` (required, `objectName`, with `placeholder` when one is given) and the
// controller's `error` under it, shown while it is not empty; both in `parent`, added to `column`.
QLineEdit* addRequiredName(QVBoxLayout* column, QWidget* parent, QObject* owner, TextController* text,
                           Rx<QString>* error, const QString& objectName, const QString& placeholder = {});

// `error` in red under a field, in `parent`, shown while it is not empty; it follows `error` while the
// label lives.
QLabel* errorLabel(Rx<QString>& error, QWidget* parent);

// A description box three lines high over `text`, which follows what is typed while `owner` lives.
QPlainTextEdit* descriptionBox(QWidget* parent, QObject* owner, TextController* text, const QString& objectName);

// The row under a dialog form: "Cancel" leaves it (running `reset`), "Save" runs `save` and closes the
// form on success; 150 wide on small windows, 200 otherwise.
void addCancelSaveRow(QVBoxLayout* column, QWidget* body, bool small, QObject* owner, std::function<void()> reset,
                      std::function<QCoro::Task<bool>()> save);

// Opens a dialog form: a sheet on a window narrower than the medium size, else a dialog half the
// window wide and `height` high; `body(small)` builds it while `owner` lives.
void showMasterForm(QObject* owner, std::function<QWidget*(bool small)> body, int height);

struct MasterPanel {
    std::function<QString()> title;  // "Add Accessories" / "Edit Accessories", as the panel opens
    QString objectName;              // the panel's
    std::function<QWidget*()> body;
    std::function<QCoro::Task<bool>()> save;  // closes the panel when it answers true
};

// Opens the side panel of a form whose controller, `owner`, was made for this opening and goes with
// the panel.
void openMasterPanel(QObject* owner, MasterPanel panel);

}  // namespace kemora::repairs_kit
