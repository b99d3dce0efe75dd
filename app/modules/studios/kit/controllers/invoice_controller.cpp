/*
 * Holds one edited template and turns it into previews, saves and prints. Opening the page reads
 * the route arguments, sets the template, takes a JSON snapshot for the unsaved check and starts
 * getData(), which fills the preview values from copies of the template. Edits find nodes by id
 * inside templ, change them in place and then announce through templ or selectedId, since writing
 * through templ.edit() announces nothing. Node pointers last only until a list around them
 * changes, so methods that wait for a dialog keep the id and look the node up again afterwards.
 * Results arriving late are checked against the controller's life and, for previews, the build
 * number.
 */
#include "app/modules/studios/kit/controllers/invoice_controller.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/studios/kit/helper/open_groups.h"
#include "app/modules/studios/kit/helper/settings_fields.h"
#include "app/modules/studios/kit/helper/studio_tree.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/session/template_session.h"
#include "app/templates/first_generation/template_engine.h"
#include "app/templates/first_generation/template_nodes.h"
#include "app/templates/invoice_pos_helper.h"

#include <QJsonDocument>
#include <QPointer>
#include <QUuid>

namespace kemora {

namespace {

using invoice_library::isReceiptType;

// A new template of the studio: the designers' settings of a fresh design.
TemplateModel newStudioTemplate() {
    return studios_kit::newDesignTemplate();
}

// Matches the exact stored type and converts nothing, so a variant holding an int gives nullptr
// for SaleModel. The pointer leads into the variant's own storage and holds only while that
// variant lives unchanged.
template <class T>
const T* studioSampleAs(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(v.constData()) : nullptr;
}

// The sample document as the page engine takes it; nothing for a sample of no known kind.
templates::first_generation::TemplateData studioPageData(const QVariant& v) {
    if (auto* s = studioSampleAs<SaleModel>(v)) return *s;
    if (auto* p = studioSampleAs<PurchaseModel>(v)) return *p;
    if (auto* vo = studioSampleAs<VoucherModel>(v)) return *vo;
    if (auto* k = studioSampleAs<KotModel>(v)) return *k;
    if (auto* j = studioSampleAs<JobSheetModel>(v)) return *j;
    if (auto* b = studioSampleAs<QList<BarcodeItemModel>>(v)) return *b;
    if (auto* bj = studioSampleAs<QList<BarcodeJobSheetModel>>(v)) return *bj;
    return std::monostate{};
}

// Receipts are built from a sale or a kitchen order sample; a voucher or barcode sample ends as
// the empty alternative. The result points into `v` instead of owning the document, so it must be
// used up before the sample can change; getData() does so without waiting in between.
templates::template_values::TemplateDocument studioReceiptDocument(const QVariant& v) {
    if (auto* s = studioSampleAs<SaleModel>(v)) return s;
    if (auto* k = studioSampleAs<KotModel>(v)) return k;
    return std::monostate{};
}

// Depth-first search, a node before its children, and the first match wins. It descends through
// `children` only, so footer cells in `tableFooter` are not found. `out` is written on success
// alone, which lets placeOf() hand back its default place for an unknown id.
bool findStudioNode(QList<TemplateWidgetModel>& list, const QString& id, NodePlace& out) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id && *list[i].id == id) {
            out = {&list, i};
            return true;
        }
        if (findStudioNode(list[i].children, id, out)) return true;
    }
    return false;
}

}  // namespace

// The template is valid from construction on, before onInit() has seen any route arguments.
InvoiceController::InvoiceController(QObject* parent) : Controller(parent) {
    templ.set(newStudioTemplate());
    studios_kit::panel::forgetAllOpenGroups();
}

// Arguments are read on the two named routes only. readArguments() sets m_setUp through
// getTemplateInit(), so the fallback below does not run the setup a second time.
void InvoiceController::onInit() {
    if (Navigator* nav = Navigator::instance()) {
        const QString name = nav->currentName();
        if (name == QLatin1String("/invoice-studio") || name == QLatin1String("/invoice"))
            readArguments(nav->currentArguments().toList());
    }
    if (!m_setUp) getTemplateInit();  // opened without arguments: a new invoice template
    if (SessionState* s = SessionState::current()) {
        const SessionState::CopiedTemplateNode& copied = s->copiedNode.value();
        // The copy buffer belongs to the session and outlives this controller, so Paste can be
        // offered at once for a node copied in an earlier studio. Nodes of another generation do
        // not count.
        if (copied.generation == 1 && !copied.node.isEmpty()) isCopied.set(true);
    }
}

// QVariantList::value() gives an invalid variant past the end, so a short list needs no length
// check here. For example, [false, null, sale, "KotPos"] starts a new template of type "KotPos"
// and keeps the default page format, as there is no fifth entry.
void InvoiceController::readArguments(const QVariantList& arguments) {
    sampleData = arguments.value(2);
    isEdit.set(arguments.value(0).toBool());
    if (isEdit.value() && arguments.value(1).metaType() == QMetaType::fromType<TemplateModel>()) {
        templ.set(arguments.value(1).value<TemplateModel>());
    } else {
        TemplateModel t = newStudioTemplate();
        if (arguments.size() > 3 && !arguments.at(3).isNull()) t.type = arguments.at(3).toString();
        if (arguments.size() > 4 && !arguments.at(4).isNull()) t.pageFormat = arguments.at(4).toString();
        templ.set(std::move(t));
    }
    getTemplateInit();
}

// Must run after templ and sampleData are set: the snapshot, the value list and the first build
// all read them. The value list depends on the template type at this moment.
void InvoiceController::getTemplateInit() {
    m_setUp = true;
    m_saved = templ.value().toJson();
    valueList = &documentValueList(templateType(), TemplateDesigner::invoiceStudio);
    // A QCoro task starts at once and runs on when its handle is dropped, so nothing here waits
    // for the previews.
    auto task = getData();
    Q_UNUSED(task);
}

QString InvoiceController::templateType() const {
    return templ.value().type.value_or(QString());
}

bool InvoiceController::isReceipt() const {
    return isReceiptType(templateType());
}

// Builds from a copy of the template, so edits made during a wait cannot mix into a running build.
// Receipts finish without waiting; page templates wait twice. A failed build leaves the earlier
// preview in place.
QCoro::Task<> InvoiceController::getData() {
    QPointer<InvoiceController> self(this);
    // Each call takes the next number. If build 5 is waiting when build 6 starts, build 5 wakes,
    // sees 5 != 6 and leaves without writing. Receipt builds count too, so they also retire a page
    // build still under way.
    const quint64 build = ++m_build;
    const TemplateModel t = templ.value();
    SessionState* session = SessionState::current();
    if (isReceiptType(t.type.value_or(QString()))) {
        const templates::template_values::TemplateDocument document = studioReceiptDocument(sampleData);
        templates::pos_receipt::ReceiptContext context{
            session ? templateSessionOf(*session) : templates::template_values::TemplateSession{},
            session ? session->settingsModel.value().logoPath.value_or(QString()) : QString(),
            {}};
        const escpos::EscPosResult bytes = templates::invoice_pos_helper::getInvoicePosTemplate(t, document, context);
        if (bytes.ok()) posBytes.set(bytes.bytes);
        co_return;
    }
    const templates::first_generation::TemplateData data = studioPageData(sampleData);
    templates::first_generation::TemplateResources resources =
        session ? templateResourcesOf(*session) : templates::first_generation::TemplateResources{};
    const templates::first_generation::DocumentResult pdf =
        co_await templates::first_generation::getTemplate(t, data, resources, QStringLiteral("customer"));
    if (!self || build != m_build) co_return;  // a newer build is on its way: its results count
    if (pdf.ok()) pdfBytes.set(pdf.bytes);
    // The second pass runs the same template and data again, this time for the page tree the
    // screen draws; the first pass gave the PDF bytes. The number is checked after each wait
    // because a newer build can start during either.
    resources.laidOutOnly = true;
    const templates::first_generation::DocumentResult pages =
        co_await templates::first_generation::getTemplate(t, data, resources, QStringLiteral("customer"));
    if (!self || build != m_build) co_return;
    if (pages.ok() && pages.tree) previewPages.set(pages.tree);
}

// One single-shot timer serves all pulses. Starting it again while it runs restarts the wait, so
// several quick calls make one longer pulse that ends after the last of them.
void InvoiceController::getRefresh() {
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setSingleShot(true);
        connect(m_refreshTimer, &QTimer::timeout, this, [this] { isRefreshing.set(false); });
    }
    isRefreshing.set(true);
    m_refreshTimer->start(timing::scaled(kRefreshPulseMs));
}

// The first group of a UUID is eight hex digits, so the id has no hyphen: "1b9d6bcd-bbfd-..."
// becomes "1b9d6bcd".
QString InvoiceController::generateId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

QColor InvoiceController::getStringToColor(const QString& text) {
    return templates::first_generation::colorFromText(text).value_or(QColor());
}

// The mask drops the colour's own alpha, and "0xFF" stands in its place. Padding keeps leading
// zeros: red 0, green 10, blue 255 gives "aff", then "000aff", and the result is "0xFF000AFF".
// Upper-casing touches the digits only, so the "0x" stays lower case.
QString InvoiceController::colorPickerText(const QColor& color) {
    return QStringLiteral("0xFF") +
           QString::number(color.rgb() & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

// With no dialog set, a release build returns the current text, so the caller's colour stays as it
// was.
QCoro::Task<QString> InvoiceController::showColorPicker(QString current) {
    Q_ASSERT(colorDialog);
    if (!colorDialog) co_return current;
    co_return co_await colorDialog(std::move(current));
}

TemplateWidgetModel* InvoiceController::selectedNode() {
    return selectedId.value().isEmpty() ? nullptr : findNode(selectedId.value());
}

void InvoiceController::selectNode(const QString& id) {
    studios_kit::panel::forgetOpenGroups();
    // Announced once, also when it held that node already.
    if (selectedId.value() == id)
        selectedId.refresh();
    else
        selectedId.set(id);
    getRefresh();
}

void InvoiceController::clearSelection() {
    selectedId.set(QString());
}

TemplateWidgetModel* InvoiceController::findNode(const QString& id) {
    return placeOf(id).node();
}

// Looks through the editable template, so the place can be written to, but nobody is told of a
// change; the caller announces it. An empty id is not searched for and gives a place whose node()
// is nullptr.
NodePlace InvoiceController::placeOf(const QString& id) {
    NodePlace place;
    if (!id.isEmpty()) findStudioNode(templ.edit().widgetLines, id, place);
    return place;
}

// An empty id means the top level, while an unknown id gives nullptr, so callers must check the
// result before using it.
QList<TemplateWidgetModel>* InvoiceController::childList(const QString& parentId) {
    if (parentId.isEmpty()) return &templ.edit().widgetLines;
    TemplateWidgetModel* parent = findNode(parentId);
    return parent ? &parent->children : nullptr;
}

// Single-child kinds accept a paste only while empty; rows and columns accept one at any length. A
// container with one child therefore refuses, while a row with three accepts as long as something
// is copied.
bool InvoiceController::pasteOptionActive(const TemplateWidgetModel& node) const {
    const QString type = node.type.value_or(QString());
    if (type == QLatin1String("container") || type == QLatin1String("flexible") || type == QLatin1String("rotation"))
        return isCopied.value() && node.children.isEmpty();
    if (type == QLatin1String("row") || type == QLatin1String("column")) return isCopied.value();
    return false;
}

// The node goes into the session as JSON, so later edits of the original do not reach the copy.
// The 1 marks this designer's generation, which onInit() looks for.
void InvoiceController::copyNode(const QString& id) {
    const TemplateWidgetModel* node = findNode(id);
    if (!node) return;
    if (SessionState* s = SessionState::current()) s->copiedNode.set({node->toJson(), 1});
    isCopied.set(true);
    snackbarV2(AlertType::success, QStringLiteral("Copied"));
}

// Returns false and changes nothing when there is no session, no such target, or no node to be
// made from the buffer. It does not ask pasteOptionActive(), so the caller decides whether the
// target may take a child.
bool InvoiceController::pasteInto(const QString& targetId) {
    SessionState* s = SessionState::current();
    if (!s) return false;
    const SessionState::CopiedTemplateNode copied = s->copiedNode.value();
    TemplateWidgetModel* target = findNode(targetId);
    if (!target) return false;
    std::optional<TemplateWidgetModel> node =
        studios_kit::pastedNodeV1(copied.node, copied.generation, &InvoiceController::generateId);
    if (!node) return false;
    target->children.append(std::move(*node));
    templ.refresh();
    auto task = getData();  // the pages show the pasted node, as they do an added one
    Q_UNUSED(task);
    snackbarV2(AlertType::success, QStringLiteral("Pasted"));
    return true;
}

// Ends with nothing selected, whichever node was removed, and announces selectedId even if it was
// empty already. It does not announce templ; confirmRemove() does that after the call.
void InvoiceController::deleteWidget(const QString& id) {
    removeWidgetById(templ.edit().widgetLines, id);
    if (selectedId.value().isEmpty())
        selectedId.refresh();
    else
        selectedId.set(QString());
}

// Removes every node with this id at every depth. Nodes without an id are kept, and a removed node
// takes its whole subtree along.
bool InvoiceController::removeWidgetById(QList<TemplateWidgetModel>& list, const QString& id) {
    list.removeIf([&](const TemplateWidgetModel& n) { return n.id && *n.id == id; });
    for (TemplateWidgetModel& n : list)
        if (!n.children.isEmpty()) removeWidgetById(n.children, id);
    return false;
}

namespace {

// Works like removeWidgetById(), but also keeps footers lined up with their columns. With children
// A, B, C and footers a, b, c, removing B at position 1 also removes b, leaving A, C over a, c.
void removeColumnsById(QList<TemplateWidgetModel>& list, const QString& id) {
    list.removeIf([&](const TemplateWidgetModel& n) { return n.id && *n.id == id; });
    for (TemplateWidgetModel& n : list) {
        // Walks from the end so that a removal does not shift the positions still to be visited.
        for (qsizetype k = n.children.size() - 1; k >= 0; --k) {
            if (n.children.at(k).id != id) continue;
            n.children.removeAt(k);
            // A node that is no table, or a table with a short footer, may have no cell at this
            // position.
            if (k < n.tableFooter.size()) n.tableFooter.removeAt(k);
        }
        removeColumnsById(n.children, id);
    }
}

}  // namespace

// Column and cell are both appended, so they share a position only if the two lists were equally
// long before.
void InvoiceController::appendTableColumn(TemplateWidgetModel& table, TemplateWidgetModel head) {
    TemplateWidgetModel cell(generateId());
    cell.type = QStringLiteral("text");
    cell.title = QString();
    table.children.append(std::move(head));
    table.tableFooter.append(std::move(cell));
}

// `gap` counts the spaces between columns before the move. Taking the column out shifts later gaps
// down by one: with four columns, moving 0 to gap 3 gives position 2, and gap 4 gives position 3.
// Gaps 0 and 1 both leave column 0 where it is and return false, with no announcement.
bool InvoiceController::moveTableColumn(TemplateWidgetModel& table, int from, int gap) {
    const int n = int(table.children.size());
    if (from < 0 || from >= n) return false;
    const int to = from < gap ? gap - 1 : gap;
    if (to < 0 || to >= n || to == from) return false;
    table.children.move(from, to);
    // The footer cell moves only when both positions exist in the footer, since a short footer
    // would be indexed past its end.
    if (from < table.tableFooter.size() && to < table.tableFooter.size()) table.tableFooter.move(from, to);
    templ.refresh();
    getRefresh();
    return true;
}

QCoro::Task<> InvoiceController::addTableHead(QString tableId) {
    selectedLibraryIndex.set(8);
    // The head node is made before the dialog opens, while the library selection is still 8;
    // another choice during the wait does not change it.
    TemplateWidgetModel head = getWidget();
    QPointer<InvoiceController> self(this);
    Q_ASSERT(headDialog);
    const std::optional<QString> title =
        headDialog ? co_await headDialog(QStringLiteral("Add new Head")) : std::nullopt;
    if (!self) co_return;
    selectedLibraryIndex.set(0);  // a later library "Add" must not make a stray column
    if (!title || isClosed()) co_return;
    // Looked up only now, because the table may have been deleted or its list moved while the
    // dialog was open.
    TemplateWidgetModel* table = findNode(tableId);
    if (!table) co_return;
    head.title = *title;
    appendTableColumn(*table, std::move(head));
    selectedId.refresh();
    templ.refresh();
}

// The id is taken by value because the coroutine outlives the caller's string while the question
// is open. A missing dialog counts as "no".
QCoro::Task<> InvoiceController::confirmRemoveColumn(QString id) {
    QPointer<InvoiceController> self(this);
    Q_ASSERT(confirm);
    const bool yes = confirm ? co_await confirm(QStringLiteral("Do you really want to delete?")) : false;
    if (!self || isClosed() || !yes) co_return;
    removeWidgetTableById(templ.edit().widgetLines, id);
    selectedId.refresh();
}

// The node pointer serves the message only and is not used after the wait; deleteWidget() searches
// by id again. A "row" node asks "Do you really want to delete row?".
QCoro::Task<> InvoiceController::confirmRemove(QString id) {
    const TemplateWidgetModel* node = findNode(id);
    if (!node) co_return;
    const QString message =
        QStringLiteral("Do you really want to delete ") + node->type.value_or(QString()) + QLatin1Char('?');
    QPointer<InvoiceController> self(this);
    Q_ASSERT(confirm);
    const bool yes = confirm ? co_await confirm(message) : false;
    if (!self || isClosed() || !yes) co_return;
    deleteWidget(id);
    templ.refresh();
}

void InvoiceController::removeWidgetTableById(QList<TemplateWidgetModel>& list, const QString& id) {
    removeColumnsById(list, id);
    templ.refresh();
    // The id stays the same, so it has to be announced by hand for views of the selected table to
    // redraw without the column.
    selectedId.refresh();
    getRefresh();
}

// An unknown parent changes nothing and announces nothing.
void InvoiceController::dragIndexHandler(const QString& parentId, int oldIndex, int gap) {
    QList<TemplateWidgetModel>* list = childList(parentId);
    if (!list) return;
    studios_kit::moveInList(*list, oldIndex, gap);
    templ.refresh();
}

// Makes a node of the selected library kind without adding it to the template. The summary flag is
// written back only when true, so making a node can switch it on but not off. That write goes to
// the template itself and is not announced here.
TemplateWidgetModel InvoiceController::getWidget() {
    bool hsn = templ.value().isHsnSummary.value_or(false);
    TemplateWidgetModel n =
        invoice_library::pageNode(selectedLibraryIndex.value(), &InvoiceController::generateId, hsn);
    if (hsn) templ.edit().isHsnSummary = true;
    return n;
}

TemplateWidgetModel InvoiceController::getWidgetPos() {
    bool hsn = templ.value().isHsnSummary.value_or(false);
    TemplateWidgetModel n =
        invoice_library::receiptNode(selectedLibraryIndex.value(), &InvoiceController::generateId, hsn);
    if (hsn) templ.edit().isHsnSummary = true;
    return n;
}

const QList<LibraryTile>& InvoiceController::topLevelLibrary() const {
    return isReceipt() ? invoice_library::posNodeLibrary() : invoice_library::nodeLibrary();
}

// The row library is for rows of receipt templates only; children of other receipt nodes come from
// the page library, matching the choice in addChildNode().
const QList<LibraryTile>& InvoiceController::childLibrary(const TemplateWidgetModel& parent) const {
    if (isReceipt() && parent.type == QStringLiteral("row")) return invoice_library::posRowLibrary();
    return invoice_library::nodeLibrary();
}

// The order matters: the node is made while the library selection still holds, appended, and only
// then built, because getData() copies the template as it starts. The selection goes back to 0
// last.
void InvoiceController::addTopLevelNode() {
    TemplateWidgetModel node = isReceipt() ? getWidgetPos() : getWidget();
    templ.edit().widgetLines.append(std::move(node));
    templ.refresh();
    auto task = getData();
    Q_UNUSED(task);
    selectedLibraryIndex.set(0);
}

void InvoiceController::addChildNode(const QString& parentId) {
    TemplateWidgetModel* parent = findNode(parentId);
    if (!parent) return;
    // A receipt row makes its children with the receipt defaults, whatever tile is chosen.
    const bool receiptRow = isReceipt() && parent->type == QStringLiteral("row");
    TemplateWidgetModel node = receiptRow ? getWidgetPos() : getWidget();
    // Making the node may write to the template, so the parent is looked up afresh instead of
    // trusting the earlier pointer.
    if ((parent = findNode(parentId))) parent->children.append(std::move(node));
    templ.refresh();
    selectedLibraryIndex.set(0);
}

// Compares content, not a changed mark: an edit that is typed and then undone by hand counts as no
// change.
bool InvoiceController::hasUnsavedChanges() const {
    return templ.value().toJson() != m_saved;
}

// Works on a copy taken before the request, so typing may go on while it runs. An edited template
// stays open after saving, while a new one leaves the page. `saving` lives until the coroutine
// ends, and that holds off a second save for the whole request.
QCoro::Task<> InvoiceController::saveButtonHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;  // a save of this template is on its way
    QPointer<InvoiceController> self(this);
    const PageWatch page;
    const bool edit = isEdit.value();
    constexpr auto first = template_model::DesignerGeneration::First;
    const TemplateModel sent = templ.value();
    const QJsonObject body = template_model::templateSaveBody(sent, first);
    if (edit) {
        // A failure is told once: the server's reason for a refusal, else "Saved Failed".
        const bool ok =
            co_await DesignStudioServices::saveTemplate(sent, first, FailText::always(QStringLiteral("Saved Failed")));
        // What was sent is compared with what the template would send now. If a title was changed
        // during the save, the bodies differ, the old snapshot stays and hasUnsavedChanges()
        // remains true.
        if (ok && self)
            m_saved = body == template_model::templateSaveBody(templ.value(), template_model::DesignerGeneration::First)
                          ? templ.value().toJson()
                          : m_saved;  // edits made while the save was on its way stay unsaved
        if (ok) snackbarV2(AlertType::success, QStringLiteral("Saved Successfully"));
        co_return;
    }
    const bool ok =
        co_await DesignStudioServices::addTemplate(sent, first, FailText::always(QStringLiteral("Created Failed")));
    if (!ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Created Successfully"));
    // Going back is skipped if the user has already left, as it would otherwise close whichever
    // page is shown by then.
    if (!self || !page.stillShown()) co_return;
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// The success message appears even when the studio is gone, but going back needs both the
// controller and its page still there.
QCoro::Task<> InvoiceController::templateDeleteHandler(QString id) {
    QPointer<InvoiceController> self(this);
    const PageWatch page;
    const bool ok = co_await DesignStudioServices::deleteTemplate(id, templateType(),
                                                                  FailText::always(QStringLiteral("Delete Failed")));
    if (!ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Delete Successfully"));
    if (!self || !page.stillShown()) co_return;
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// Prints the stored bytes without building anew, so edits made since the last getData() are not on
// the paper. Receipts send posBytes; page templates send pdfBytes and a flag telling whether a
// sample document was given.
QCoro::Task<> InvoiceController::testPrint() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
    PrintInvoiceControllerV2* printer = r.find<PrintInvoiceControllerV2>();
    if (!printer) co_return;
    if (isReceipt())
        co_await printer->printForPosDesignStudio(posBytes.value());
    else
        co_await printer->printForInvoiceDesignStudio(sampleData.isValid() && !sampleData.isNull(), pdfBytes.value());
}

}  // namespace kemora
