// The editor state of the first-generation template designer: the template being edited (changed in
// place, announced explicitly), the sample document its previews are filled with, the selection, the
// rendered previews (PDF bytes and laid-out pages for page templates, receipt bytes and the laid-out
// strip for "InvoicePos" / "KotPos"), the copy state and the node libraries. The studio's panes, its
// tree and its settings dialog all work on the one controller of the open studio.
#pragma once

#include "app/data/models/media_model.h"
#include "app/data/models/template_model.h"
#include "app/data/pdf_studio.h"
#include "app/modules/studios/kit/controllers/node_library.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QByteArray>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

namespace kemora {

namespace pdf {
class DocumentTree;
}

// The edited template: the editor writes into it and then announces the change itself, so typing in
// a field can change it silently while a choice redraws every view of it.
class EditedTemplate : public RxBase {
public:
    TemplateModel& edit() { return m_value; }
    const TemplateModel& value() const { return m_value; }
    void set(TemplateModel t) {
        m_value = std::move(t);
        refresh();
    }

private:
    TemplateModel m_value;
};

// A template node's place: the list that holds it and its index there.
struct NodePlace {
    QList<TemplateWidgetModel>* list = nullptr;
    qsizetype index = -1;
    TemplateWidgetModel* node() const { return list ? &(*list)[index] : nullptr; }
};

class InvoiceController : public Controller {
    Q_OBJECT
public:
    explicit InvoiceController(QObject* parent = nullptr);

    static constexpr int kRefreshPulseMs = 100;
    static constexpr int kPdfPlaceholderBytes = 8;

    Rx<bool> isEdit{false};
    RxList<MultiSelectItem> selectedLocations;
    Rx<QString> colorRefresh;  // never written: panels refresh it to redraw their colour rows
    EditedTemplate templ;
    QVariant sampleData;
    Rx<QByteArray> posBytes;
    Rx<QByteArray> pdfBytes{QByteArray(kPdfPlaceholderBytes, '\0')};
    // The engine's own laid-out pages (page templates) or receipt strip (receipt templates): the
    // screen shows what prints.
    Rx<std::shared_ptr<pdf::DocumentTree>> previewPages;
    Rx<bool> isPdfView{true};
    Rx<bool> isCopied{false};
    // The id of the selected node; empty: nothing selected. The node itself is the template's own
    // (selectedNode()), so a panel that writes it changes the template.
    Rx<QString> selectedId;
    Rx<bool> isRefreshing{false};
    Rx<int> selectedLibraryIndex{0};
    Rx<bool> isSaving{false};
    const QStringList barcodeTypes{QStringLiteral("Code39"), QStringLiteral("Code128"), QStringLiteral("GS128"),
                                   QStringLiteral("DataMatrix")};
    const QList<TemplateValueModel>* valueList = nullptr;

    // Set by the binding that makes this controller: the colour dialog (current text in, chosen text
    // out), the yes / no question, and "Add new Head" (the typed title on "Add", nothing when closed
    // otherwise).
    std::function<QCoro::Task<QString>(QString current)> colorDialog;
    std::function<QCoro::Task<bool>(QString message)> confirm;
    std::function<QCoro::Task<std::optional<QString>>(QString caption)> headDialog;

    void onInit() override;
    // [isEdit, template, sample, type, page format]; any may be missing.
    void readArguments(const QVariantList& arguments);
    void getTemplateInit();
    QCoro::Task<> getData();
    // The refreshing pulse: isRefreshing for 100 ms (the properties pane is built anew after it).
    void getRefresh();
    bool isReceipt() const;
    QString templateType() const;

    static QString generateId();
    // The engines' colour reader, so that a swatch shows what paper gets; invalid for a text that is
    // not a number.
    static QColor getStringToColor(const QString& text);
    // "0xFF" and six upper-case digits, as the picker writes a colour.
    static QString colorPickerText(const QColor& color);
    QCoro::Task<QString> showColorPicker(QString current);

    // The selection.
    TemplateWidgetModel* selectedNode();
    void selectNode(const QString& id);
    void clearSelection();

    // Nodes by id, anywhere in the template's children lists.
    TemplateWidgetModel* findNode(const QString& id);
    NodePlace placeOf(const QString& id);
    // The children list of a node, or the top-level list for an empty id.
    QList<TemplateWidgetModel>* childList(const QString& parentId);

    // Copy and paste through the session's copy buffer (this designer's generation only).
    bool pasteOptionActive(const TemplateWidgetModel& node) const;
    void copyNode(const QString& id);
    bool pasteInto(const QString& targetId);

    void deleteWidget(const QString& id);
    static bool removeWidgetById(QList<TemplateWidgetModel>& list, const QString& id);
    // A table column's removal: the column and the footer cell at its position leave, so every
    // other footer stays under its column; the selection stays.
    void removeWidgetTableById(QList<TemplateWidgetModel>& list, const QString& id);
    // Table columns with their footer cells: an appended column brings an empty "text" cell; a moved
    // column takes its cell along.
    static void appendTableColumn(TemplateWidgetModel& table, TemplateWidgetModel head);
    bool moveTableColumn(TemplateWidgetModel& table, int from, int gap);
    // "Add New Heading": the library's kind 8 titled through the head dialog; however the dialog
    // closes the library selection is 0 again.
    QCoro::Task<> addTableHead(QString tableId);
    // A column editor's "Remove": asks "Do you really want to delete?" first.
    QCoro::Task<> confirmRemoveColumn(QString id);
    // The panels' close icon: asks "Do you really want to delete <type>?", then deletes.
    QCoro::Task<> confirmRemove(QString id);
    // The node at `oldIndex` of the list under `parentId` moved to the drop gap `gap` (counted in
    // the list as it stood before the move).
    void dragIndexHandler(const QString& parentId, int oldIndex, int gap);

    // The node libraries (see node_library.h).
    void addWidget(int kind) { selectedLibraryIndex.set(kind); }
    TemplateWidgetModel getWidget();
    TemplateWidgetModel getWidgetPos();
    const QList<LibraryTile>& topLevelLibrary() const;
    // The add dialog's "Add": a top-level node (then the previews are rebuilt), or a child of a node.
    void addTopLevelNode();
    void addChildNode(const QString& parentId);
    // The tiles the add dialog of a node's children offers.
    const QList<LibraryTile>& childLibrary(const TemplateWidgetModel& parent) const;

    // The template differs from what was opened or last saved: leaving asks first.
    bool hasUnsavedChanges() const;

    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> templateDeleteHandler(QString id);
    // The test print of what the last build made.
    QCoro::Task<> testPrint();

private:
    QTimer* m_refreshTimer = nullptr;
    QJsonObject m_saved;  // the template as opened or last saved
    bool m_setUp = false;
    quint64 m_build = 0;
};

}  // namespace kemora
