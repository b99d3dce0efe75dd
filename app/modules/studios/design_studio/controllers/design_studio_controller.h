// The second-generation template designer ("/design-studio"): the template being edited (a copy of
// the one the gallery handed over), the selected node, the library choice, the copy buffer's paste
// offer, the previews the engine lays out, and the template's save and delete. Every pane of the
// screen finds this controller in the registry and redraws on the fields it reads.
#pragma once

#include "app/data/models/template_model.h"
#include "app/data/pdf_studio.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/ui/navigator.h"
#include "app/templates/first_generation/template_engine.h"

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace kemora::pdf {
class DocumentTree;
}

namespace kemora {

using template_widget_model_v2::TemplateWidgetModelV2;

class DesignStudioController : public Controller {
    Q_OBJECT
public:
    static constexpr int kGeneration = 2;  // the copy buffer's mark for nodes of this designer

    DesignStudioController();
    ~DesignStudioController() override;

    void onInit() override;
    // Reads the route's five arguments: [exists, template, sample, type, page format].
    void setArguments(const QVariant& arguments);

    // ---- state --------------------------------------------------------------------------------
    TemplateModel design;          // the template being edited; changed in place, then notified
    Rx<int> templateTick{0};       // notified after every change of `design`
    Rx<QString> selectedWidgetId;  // the node the property pane shows; "" for none
    Rx<int> selectedWidgetIndex{0};
    Rx<bool> isEdit{false};
    Rx<bool> isPasteable{false};
    Rx<int> selectedTab{0};  // 0 "PDF", 1 "Edit"
    Rx<bool> isRefreshing{false};
    Rx<bool> isLoading{true};  // until the first preview has been built
    Rx<bool> isSaving{false};
    Rx<int> colorTick{0};
    Rx<std::shared_ptr<pdf::DocumentTree>> previewTree;  // the engine's laid-out pages
    Rx<QByteArray> pdfBytes;                             // the same pages written, for the "PDF" tab
    Rx<QByteArray> posBytes;                             // a receipt's printer bytes
    QString previewError;                                // the last failed build's message (the previous preview stays)
    templates::first_generation::TemplateData sampleData;
    QList<TemplateValueModel> valueList;

    bool isReceipt() const;
    void notifyTemplate() {
        m_dirty = true;
        templateTick.refresh();
    }
    // Edits not yet saved: leaving asks first.
    bool hasUnsavedChanges() const { return m_dirty; }
    void notifySelected() { selectedWidgetId.refresh(); }

    // ---- previews ---------------------------------------------------------------------------------
    QCoro::Task<> getData();
    QCoro::Task<> getRefresh();  // the property pane's placeholder for 100 ms
    void setTab(int tab);
    // A colour text as paper shows it (the engines' reader); nothing for a text that is no colour.
    static std::optional<QColor> getStringToColor(const QString& text);

    // ---- nodes --------------------------------------------------------------------------------------
    TemplateWidgetModelV2* findNode(const QString& id);
    TemplateWidgetModelV2* selectedNode() { return findNode(selectedWidgetId.value()); }
    // The list that a drag in a section reorders: the root list for "", else the node's children.
    QList<TemplateWidgetModelV2>* childList(const QString& parentId);
    void selectWidget(const QString& id);
    void addWidget(int kind) { selectedWidgetIndex.set(kind); }
    TemplateWidgetModelV2 getWidget();     // a page node for selectedWidgetIndex
    TemplateWidgetModelV2 getWidgetPos();  // a receipt node for selectedWidgetIndex
    // Builds the node for selectedWidgetIndex and appends it to the root list or to the parent's
    // children (dropped when the parent has no list), then rebuilds the previews.
    void addNewWidget(const QString& parentId, bool isRoot);
    // The add dialog ("Add new widget"); its "Add" calls addNewWidget.
    QCoro::Task<> showAddWidgetDialog(QString parentId, bool isRoot = false);
    // Removes every node with `id` at any depth; the selection is cleared.
    void deleteWidget(const QString& id);
    // The tree's "Remove": asks first, then deletes and notifies.
    QCoro::Task<> confirmRemove(QString id);
    // The same removal keeping the selection (a table column, with the footer cell at its position),
    // then both notified and the pane refreshed.
    void removeWidgetTableById(QList<TemplateWidgetModelV2>& list, const QString& id);
    // ---- table columns: every footer cell stays under its column ---------------------------------
    // Appends `head` to the columns and an empty "text" footer cell to the footer (each list only when present).
    static void appendTableColumn(TemplateWidgetModelV2& table, TemplateWidgetModelV2 head);
    // Moves column `from` to the gap `gap` (0..n) with its footer cell; false when nothing moved.
    bool moveTableColumn(TemplateWidgetModelV2& table, int from, int gap);
    // "Add New Heading": a "tbHead" of width 1 titled through the head dialog; the library selection
    // is 0 again however the dialog closes.
    QCoro::Task<> addTableHead(QString tableId);
    // A heading group's (a stored receipt's "tablerow") "Add New Heading": a node of the library's
    // kind 0 titled through the head dialog "Add new heading", appended to the group's list.
    QCoro::Task<> addGroupHeading(QString groupId);
    // A column editor's "Remove": asks, then removes the column and its footer cell.
    QCoro::Task<> confirmRemoveColumn(QString id);
    bool pasteOptionActive(const TemplateWidgetModelV2& node) const;
    void copyWidget(const QString& id);
    void pasteWidget(const QString& parentId);
    // A press on a tree row: the secondary button opens the "Copy" / "Paste" menu at `globalPos`.
    QCoro::Task<> onPointerDown(bool secondaryButton, QPoint globalPos, QString id);
    void dragIndexHandler(const QString& parentId, int oldIndex, int newIndex);
    QColor getWidgetTreeItemColor(const QString& id, const QColor& kindColor) const;
    // The colour chooser of the panels: starts at `current` (red when empty), answers the picked
    // colour as "0xFF" and six upper-case digits, or `current` when closed without a pick.
    QCoro::Task<QString> showColorPicker(QString current);
    static QString pickedColourText(const QColor& colour);
    // The property pane's callback: the selected node's "title" (cleared by nothing).
    void titleHandler(const std::optional<QString>& title);

    // ---- template -------------------------------------------------------------------------------
    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> templateDeleteHandler(QString id);
    void openSettings();

    // ---- what the module's views provide: set by the binding that makes this controller; tests answer instead
    std::function<QCoro::Task<bool>(QString message)> confirm;
    // 1 "Copy", 2 "Paste", 0 closed without a choice.
    std::function<QCoro::Task<int>(QPoint globalPos, bool offerPaste)> contextMenu;
    // The add dialog over the tiles of the template's kind; true when "Add" was pressed.
    std::function<QCoro::Task<bool>(DesignStudioController* c, bool rowDialog)> addDialog;
    std::function<void(DesignStudioController* c)> settingsDialog;
    // "Add new Head": the typed title on "Add", nothing when closed otherwise.
    std::function<QCoro::Task<std::optional<QString>>(QString caption)> headDialog;
    // "Pick a color!": the picked colour, nothing when closed without one.
    std::function<QCoro::Task<std::optional<QColor>>(QColor start)> colorDialog;

private:
    void closePage();

    OwnerId m_entry = 0;
    bool m_dirty = false;
    int m_buildSerial = 0;
};

}  // namespace kemora
