// The stage manager of a board (the CRM's pipeline stages, the task area's stages): a side dialog
// with a row for each stage (its kind's mark, the name, the colour, delete and a drag handle) and an
// "Add Stage" section. The screen gives its controller's calls; the rows and the section are built
// here once.
#pragma once

#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QVBoxLayout;

namespace kemora {

class TextController;

// A filled circle of a stage's colour text; a click opens the colour wheel at `pickFrom` (the colour
// itself when empty), the colour chosen going to `onPicked` (empty when the wheel was closed without
// one).
class StageColorDot : public QAbstractButton {
public:
    StageColorDot(const QString& color, std::function<void(const QString&)> onPicked, QWidget* parent,
                  const QString& pickFrom = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_color;
};

// One stage of the manager.
struct StageEditorRow {
    QString name;
    QString color;     // its colour text
    QString pickFrom;  // where the wheel starts (the colour when empty)
    IconKind mark = IconKind::none;
    QColor markColor;
    bool keepMarkPlace = false;  // an empty place where a stage's kind has no mark
    QColor removeIconColor;
    QColor removeCircleColor;
    bool nameErrorShown = false;  // "This field can't be empty" under the name
    std::function<void(const QString&)> onRename;
    std::function<void(const QString&)> onColor;  // from the wheel, as StageColorDot gives it
    std::function<bool()> removeAsks;             // true: "Are sure want to delete stage ?" first
    std::function<void()> onRemove;
    std::function<void(int gap)> onMove;  // dropped by its handle at `gap`, counted before it is taken out
};
QWidget* stageEditorRow(const StageEditorRow& row, QWidget* parent);

// The manager's "Add Stage" section: its heading (a click shows or hides the form), the name, the kind, the
// colour, the message and "Add".
struct StageAddSection {
    QPointer<const QObject> owner;  // the controller holding the fields below: nothing is set once it is gone
    TextController* name = nullptr;
    QStringList kinds;
    Rx<QString>* kind = nullptr;
    const Rx<QString>* color = nullptr;
    std::function<void(const QString&)> onColor;
    const Rx<QString>* error = nullptr;
    std::function<bool()> onAdd;  // true: added, and the kind is cleared
    bool colorBesideKind = false;
};

// The manager's body: `above` (a spinner, say) over the stages' rows, which the screen builds into
// `rows`, then the "Add Stage" section.
struct StageManagerBody {
    QWidget* body;
    QWidget* list;
    QVBoxLayout* rows;
};
StageManagerBody stageManagerBody(const StageAddSection& section, QWidget* above = nullptr);

// `content` in a frameless scroll area.
QWidget* scrollingBody(QWidget* content);

// The side dialog of `title` with the body, "Cancel" and "Save": only its own "Cancel" leaves it (a
// click beside it and Escape do nothing), so no entry is lost by a slip. "Save" is off while `busy`.
void openStageSideForm(const QString& title, const QString& objectName, std::function<QWidget*()> body,
                       std::function<void()> onSave, std::function<void()> onCancel, const Rx<bool>* busy = nullptr);

}  // namespace kemora
