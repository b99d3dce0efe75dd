/*
 * Holds the template being designed and carries out the edits on it. An edit typically finds its
 * node by id, changes it in place, tells the listeners through notifyTemplate or notifySelected,
 * and in many cases starts getData to build the preview again. Pointers to nodes reach into nested
 * lists that other edits may change, so they are not kept across a wait: the id is looked up again
 * afterwards. Coroutines that wait hold a QPointer to the controller, as the page may close while
 * a dialog or a request is still open.
 */
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/kit/helper/open_groups.h"
#include "app/modules/studios/kit/helper/settings_fields.h"
#include "app/modules/studios/kit/helper/studio_tree.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/session/template_session.h"
#include "app/templates/first_generation/template_nodes.h"
#include "app/templates/invoice_pos_helper.h"
#include "app/templates/pos_receipt_common.h"
#include "app/templates/second_generation/get_template.h"

#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {

const QString kDesignStudioRoute = QStringLiteral("/design-studio");

// The template a new design starts from: the designers' settings, second generation.
TemplateModel newTemplate() {
    TemplateModel t = studios_kit::newDesignTemplate();
    t.version = 2;
    t.pageHeight = 0.0;
    t.pageWidth = 0.0;
    return t;
}

// The sample document as the engine takes it; nothing when the variant holds another kind.
templates::first_generation::TemplateData sampleOf(const QVariant& v) {
    // Types are compared exactly. A variant that could merely be converted to one of these models
    // is not taken for it and ends as monostate.
    if (v.canConvert<sale_model::SaleModel>() && v.metaType() == QMetaType::fromType<sale_model::SaleModel>())
        return v.value<sale_model::SaleModel>();
    if (v.metaType() == QMetaType::fromType<purchase_model::PurchaseModel>())
        return v.value<purchase_model::PurchaseModel>();
    if (v.metaType() == QMetaType::fromType<voucher_model::VoucherModel>())
        return v.value<voucher_model::VoucherModel>();
    if (v.metaType() == QMetaType::fromType<order_model::KotModel>()) return v.value<order_model::KotModel>();
    if (v.metaType() == QMetaType::fromType<job_sheet_model::JobSheetModel>())
        return v.value<job_sheet_model::JobSheetModel>();
    if (v.metaType() == QMetaType::fromType<QList<barcode_item_model::BarcodeItemModel>>())
        return v.value<QList<barcode_item_model::BarcodeItemModel>>();
    if (v.metaType() == QMetaType::fromType<QList<job_sheet_model::BarcodeJobSheetModel>>())
        return v.value<QList<job_sheet_model::BarcodeJobSheetModel>>();
    return std::monostate{};
}

// The result points into `data`, which must therefore outlive it; getData passes the member
// sampleData. Only a sale or a KotModel is handed on, and every other kind counts as no document.
templates::template_values::TemplateDocument documentOf(const templates::first_generation::TemplateData& data) {
    if (auto* sale = std::get_if<sale_model::SaleModel>(&data)) return sale;
    if (auto* kot = std::get_if<order_model::KotModel>(&data)) return kot;
    return std::monostate{};
}

// Every node with `id` leaves `list` and every list below it.
void removeById(QList<TemplateWidgetModelV2>& list, const QString& id) {
    // Matches on this level go first, so the loop descends only into nodes that stay.
    list.removeIf([&](const TemplateWidgetModelV2& n) { return n.id == id; });
    for (TemplateWidgetModelV2& n : list)
        if (n.children) removeById(*n.children, id);
}

// removeById that also takes, from a table, the footer cell at each removed column's position, so
// the footers after it stay under their own columns.
void removeColumnsById(QList<TemplateWidgetModelV2>& list, const QString& id) {
    list.removeIf([&](const TemplateWidgetModelV2& n) { return n.id == id; });
    for (TemplateWidgetModelV2& n : list) {
        if (!n.children) continue;
        // Counts down so that a removal does not shift the positions still to be visited. With
        // columns a, b, c and the id of b, k = 1 takes out b and then footer cell 1, which leaves
        // c above its own footer. A footer shorter than k + 1 has no such cell and is left alone.
        for (qsizetype k = n.children->size() - 1; k >= 0; --k) {
            if (n.children->at(k).id != id) continue;
            n.children->removeAt(k);
            if (n.tableFooter && k < n.tableFooter->size()) n.tableFooter->removeAt(k);
        }
        // The matches among these children are gone by now, so the removeIf of the nested call
        // finds none there and the search goes on to the levels below.
        removeColumnsById(*n.children, id);
    }
}

// Searches depth first and returns the first match. The pointer leads into the list itself and
// holds only until that list, or one above it, changes.
TemplateWidgetModelV2* findIn(QList<TemplateWidgetModelV2>& list, const QString& id) {
    for (TemplateWidgetModelV2& n : list) {
        if (n.id == id) return &n;
        if (n.children)
            if (TemplateWidgetModelV2* found = findIn(*n.children, id)) return found;
    }
    return nullptr;
}

}  // namespace

// The open groups are kept outside the controller, so a new one has to clear what an earlier
// opening left behind.
DesignStudioController::DesignStudioController() : design(newTemplate()) {
    studios_kit::panel::forgetAllOpenGroups();
}
DesignStudioController::~DesignStudioController() = default;

bool DesignStudioController::isReceipt() const {
    return design_studio::isReceiptType(design.type);
}

// Takes the arguments only when the studio is the page on screen. The page's id is kept so that
// closePage can later name this very entry and not whichever page is current by then.
void DesignStudioController::onInit() {
    Navigator* nav = Navigator::instance();
    if (nav && nav->currentName() == kDesignStudioRoute) {
        m_entry = nav->currentPageId();
        setArguments(nav->currentArguments());
    }
}

// The arguments are a list: 0 the edit flag, 1 the template to edit, 2 the sample document, 3 the
// type and 4 the page format. The last two are read only for a new design. QVariantList::value
// gives an invalid variant for a missing entry, so a short or empty list leads to defaults and not
// to a failure.
void DesignStudioController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    isEdit.set(!list.isEmpty() && list.at(0).toBool());
    sampleData = sampleOf(list.value(2));
    if (isEdit.value()) {
        // The gallery's record stays as it is until a save succeeds: this is our own copy.
        design = list.value(1).value<TemplateModel>();
    } else {
        design = newTemplate();
        design.type = list.value(3).toString();
        design.pageFormat = list.value(4).toString();
    }
    // Depends on the design's type, so it has to follow the branch that sets the design.
    valueList = documentValueList(design.type.value_or(QString()), TemplateDesigner::designStudio);
    if (const SessionState* s = SessionState::current()) {
        const auto& copied = s->copiedNode.value();
        // A node copied before this page opened can be pasted too, as long as it comes from the
        // same generation.
        if (!copied.node.isEmpty() && copied.generation == kGeneration) isPasteable.set(true);
    }
    notifyTemplate();
    // Cleared after notifyTemplate, so a design that has just been loaded counts as unchanged
    // whatever that call does.
    m_dirty = false;
    fire(getData());
}

// ---- previews -------------------------------------------------------------------------------------

QCoro::Task<> DesignStudioController::getData() {
    QPointer<DesignStudioController> self(this);
    // Each build takes a number. If build 4 finishes after build 5 has started, it finds
    // m_buildSerial at 5 and drops its result, so an older design cannot replace a newer one on
    // screen.
    const int serial = ++m_buildSerial;
    SessionState* s = SessionState::current();
    if (isReceipt()) {
        const templates::template_values::TemplateDocument document = documentOf(sampleData);
        templates::pos_receipt::ReceiptContext context{
            s ? templateSessionOf(*s) : templates::template_values::TemplateSession{},
            s ? s->settingsModel.value().logoPath.value_or(QString()) : QString(),
            {}};
        const escpos::EscPosResult r = templates::invoice_pos_helper::getInvoicePosTemplate(design, document, context);
        if (r.ok()) {
            previewError.clear();
            posBytes.set(r.bytes);
        } else {
            previewError = r.error;
        }
        isLoading.set(false);
        co_return;
    }
    templates::first_generation::TemplateResources resources =
        s ? templateResourcesOf(*s) : templates::first_generation::TemplateResources{};
    resources.laidOutOnly = true;
    const templates::first_generation::DocumentResult r =
        co_await templates::second_generation::getTemplate(design, sampleData, resources);
    // The controller may be gone after the wait, so self has to be tested before any member is
    // read.
    if (!self || self->isClosed()) co_return;
    if (serial != m_buildSerial) co_return;  // a later build is under way: its result counts
    if (r.ok() && r.tree) {
        previewError.clear();
        previewTree.set(r.tree);
        // Pages are written only while tab 0 is selected. On another tab the bytes are emptied and
        // not left as they were, because setTab takes empty bytes as the sign that the pages of
        // the current tree are still to be written.
        if (selectedTab.value() == 0)
            pdfBytes.set(r.tree->writePdf().bytes);
        else
            pdfBytes.set({});
    } else {
        previewError = r.error;  // the previous preview stays
    }
    isLoading.set(false);
}

void DesignStudioController::setTab(int tab) {
    selectedTab.set(tab);
    // The written pages are made when first asked for, from the tree on screen.
    if (tab == 0 && !isReceipt() && pdfBytes.value().isEmpty() && previewTree.value())
        pdfBytes.set(previewTree.value()->writePdf().bytes);
}

// Raises isRefreshing for 100 milliseconds. The timer lives in the coroutine's own frame, so it
// needs no parent, but the controller may have gone by the time it fires.
QCoro::Task<> DesignStudioController::getRefresh() {
    QPointer<DesignStudioController> self(this);
    isRefreshing.set(true);
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(100);
    co_await timer;
    if (self) isRefreshing.set(false);
}

std::optional<QColor> DesignStudioController::getStringToColor(const QString& text) {
    return templates::first_generation::colorFromText(text);
}

// ---- nodes --------------------------------------------------------------------------------------

TemplateWidgetModelV2* DesignStudioController::findNode(const QString& id) {
    // An empty id stands for no selection and must not match a node that happens to have no id.
    if (id.isEmpty()) return nullptr;
    return findIn(design.widgetLinesV2, id);
}

// An empty parent id means the top level. Null comes back for an unknown parent and also for one
// that holds no list, so callers have to test the result.
QList<TemplateWidgetModelV2>* DesignStudioController::childList(const QString& parentId) {
    if (parentId.isEmpty()) return &design.widgetLinesV2;
    TemplateWidgetModelV2* parent = findNode(parentId);
    return parent && parent->children ? &*parent->children : nullptr;
}

void DesignStudioController::selectWidget(const QString& id) {
    studios_kit::panel::forgetOpenGroups();
    selectedWidgetId.set(id);
    notifySelected();
    fire(getRefresh());
}

TemplateWidgetModelV2 DesignStudioController::getWidget() {
    return design_studio::getWidget(selectedWidgetIndex.value(), design);
}

TemplateWidgetModelV2 DesignStudioController::getWidgetPos() {
    return design_studio::getWidgetPos(selectedWidgetIndex.value(), design);
}

// Makes the node that selectedWidgetIndex stands for, from the receipt set or the general one, and
// appends it to the top level or to the parent's list. If that parent has gone or has no list, the
// node is dropped. The index then returns to 0, ready for the next choice.
void DesignStudioController::addNewWidget(const QString& parentId, bool isRoot) {
    TemplateWidgetModelV2 node = isReceipt() ? getWidgetPos() : getWidget();
    QList<TemplateWidgetModelV2>* list = isRoot ? &design.widgetLinesV2 : childList(parentId);
    if (list) list->append(std::move(node));
    notifyTemplate();
    fire(getData());
    selectedWidgetIndex.set(0);
}

QCoro::Task<> DesignStudioController::showAddWidgetDialog(QString parentId, bool isRoot) {
    if (!addDialog) co_return;
    QPointer<DesignStudioController> self(this);
    // The answer says only whether to add; what to add is read from selectedWidgetIndex in
    // addNewWidget.
    const bool add = co_await addDialog(this, false);
    if (!self || self->isClosed() || !add) co_return;
    addNewWidget(parentId, isRoot);
}

// Drops the selection whatever was deleted, since the selected node may have been inside the
// removed one. Telling the listeners is left to the caller.
void DesignStudioController::deleteWidget(const QString& id) {
    removeById(design.widgetLinesV2, id);
    selectedWidgetId.set(QString());
}

QCoro::Task<> DesignStudioController::confirmRemove(QString id) {
    const TemplateWidgetModelV2* node = findNode(id);
    if (!node) co_return;
    // The text is put together before the wait because `node` may no longer be valid after it; the
    // removal itself goes by id. Without a confirm callback the answer counts as no.
    const QString message =
        QStringLiteral("Do you really want to delete ") + node->type.value_or(QString()) + QLatin1Char('?');
    QPointer<DesignStudioController> self(this);
    const bool yes = confirm ? co_await confirm(message) : false;
    if (!self || self->isClosed() || !yes) co_return;
    deleteWidget(id);
    notifyTemplate();
}

void DesignStudioController::removeWidgetTableById(QList<TemplateWidgetModelV2>& list, const QString& id) {
    removeColumnsById(list, id);
    notifyTemplate();
    notifySelected();
    fire(getRefresh());
}

// Gives the new column an empty text cell in the footer, so that the heads and the footer grow
// together. A list the table does not have is not created.
void DesignStudioController::appendTableColumn(TemplateWidgetModelV2& table, TemplateWidgetModelV2 head) {
    TemplateWidgetModelV2 cell(design_studio::generateId());
    cell.type = QStringLiteral("text");
    cell.title = QString();
    if (table.children) table.children->append(std::move(head));
    if (table.tableFooter) table.tableFooter->append(std::move(cell));
}

// `gap` is a place between columns, counted before the move. With 4 columns, taking column 0 to
// gap 3 puts it at index 2, because the columns after it close up by one, while column 3 to gap 1
// lands at index 1. A drop on either gap next to the column itself changes nothing and returns
// false.
bool DesignStudioController::moveTableColumn(TemplateWidgetModelV2& table, int from, int gap) {
    if (!table.children) return false;
    const int n = int(table.children->size());
    if (from < 0 || from >= n) return false;
    const int to = from < gap ? gap - 1 : gap;
    if (to < 0 || to >= n || to == from) return false;
    table.children->move(from, to);
    // A footer cell belongs to its column: it moves along while the footer reaches both places.
    if (table.tableFooter && from < table.tableFooter->size() && to < table.tableFooter->size())
        table.tableFooter->move(from, to);
    colorTick.refresh();
    notifyTemplate();
    fire(getRefresh());
    return true;
}

QCoro::Task<> DesignStudioController::addTableHead(QString tableId) {
    // getWidget reads this index to decide what to make, so it has to be set before the call.
    selectedWidgetIndex.set(8);
    TemplateWidgetModelV2 head = getWidget();
    QPointer<DesignStudioController> self(this);
    const std::optional<QString> title =
        headDialog ? co_await headDialog(QStringLiteral("Add new Head")) : std::nullopt;
    if (!self) co_return;
    // However the dialog closed, a later "Add" of the library must not make a stray column.
    selectedWidgetIndex.set(0);
    if (!title || self->isClosed()) co_return;
    // Looked up only now, as the table may have been removed while the dialog was open.
    TemplateWidgetModelV2* table = findNode(tableId);
    if (!table) co_return;
    head.title = *title;
    appendTableColumn(*table, std::move(head));
    notifySelected();
    notifyTemplate();
}

// Appends a titled node to a group. The node is made before the dialog opens, so a change of the
// index during the wait does not affect it. A dismissed dialog or a group that has gone ends the
// call without an edit.
QCoro::Task<> DesignStudioController::addGroupHeading(QString groupId) {
    selectedWidgetIndex.set(0);
    TemplateWidgetModelV2 node = getWidget();
    QPointer<DesignStudioController> self(this);
    const std::optional<QString> title =
        headDialog ? co_await headDialog(QStringLiteral("Add new heading")) : std::nullopt;
    if (!self || !title || self->isClosed()) co_return;
    TemplateWidgetModelV2* group = findNode(groupId);
    if (!group) co_return;
    node.title = *title;
    if (group->children) group->children->append(std::move(node));
    notifySelected();
    notifyTemplate();
    selectedWidgetIndex.set(0);
}

// Goes through removeWidgetTableById, where confirmRemove uses deleteWidget, so the column's
// footer cell leaves with it.
QCoro::Task<> DesignStudioController::confirmRemoveColumn(QString id) {
    QPointer<DesignStudioController> self(this);
    const bool yes = confirm ? co_await confirm(QStringLiteral("Do you really want to delete?")) : false;
    if (!self || self->isClosed() || !yes) co_return;
    removeWidgetTableById(design.widgetLinesV2, id);
    notifySelected();
}

// A kind with one child takes a paste only while it is empty, and a missing list counts as empty.
// A kind with many children takes one whatever it holds, and other kinds take none.
bool DesignStudioController::pasteOptionActive(const TemplateWidgetModelV2& node) const {
    if (!isPasteable.value()) return false;
    const QString type = node.type.value_or(QString());
    if (design_studio::isSingleChildKind(type)) return !node.children || node.children->isEmpty();
    return design_studio::isMultiChildKind(type);
}

void DesignStudioController::copyWidget(const QString& id) {
    const TemplateWidgetModelV2* node = findNode(id);
    if (!node) return;
    // The node is stored as JSON, together with its generation, in the session and not in this
    // controller, so it can still be pasted after this page has closed.
    if (SessionState* s = SessionState::current()) s->copiedNode.set({node->toJson(), kGeneration});
    isPasteable.set(true);
    snackbarV2(AlertType::success, QStringLiteral("Copied"));
}

void DesignStudioController::pasteWidget(const QString& parentId) {
    const SessionState* s = SessionState::current();
    if (!s) return;
    const auto copied = s->copiedNode.value();
    if (copied.node.isEmpty() || copied.generation != kGeneration) return;
    TemplateWidgetModelV2* parent = findNode(parentId);
    if (!parent) return;
    // generateId is handed over for the ids of the copy. Lookups and removals go by id, so a copy
    // that shared one with its source would be deleted along with it.
    std::optional<TemplateWidgetModelV2> node =
        studios_kit::pastedNodeV2(copied.node, copied.generation, &design_studio::generateId);
    if (!node) return;
    if (!parent->children) parent->children.emplace();  // an empty one-child kind may hold no list yet
    parent->children->append(std::move(*node));
    notifyTemplate();
    fire(getData());  // the pages show the pasted node, as they do an added one
    snackbarV2(AlertType::success, QStringLiteral("Pasted"));
}

// Reacts to the secondary button only. Choice 1 copies the node and 2 pastes into it; any other
// value does nothing. Both methods look the id up again, since the node may have changed while the
// menu was open.
QCoro::Task<> DesignStudioController::onPointerDown(bool secondaryButton, QPoint globalPos, QString id) {
    if (!secondaryButton || !contextMenu) co_return;
    const TemplateWidgetModelV2* node = findNode(id);
    if (!node) co_return;
    QPointer<DesignStudioController> self(this);
    const int choice = co_await contextMenu(globalPos, pasteOptionActive(*node));
    if (!self || self->isClosed()) co_return;
    if (choice == 1)
        copyWidget(id);
    else if (choice == 2)
        pasteWidget(id);
}

// An unknown parent or a move that moveInList turns down ends here, without telling the listeners
// of a change.
void DesignStudioController::dragIndexHandler(const QString& parentId, int oldIndex, int newIndex) {
    QList<TemplateWidgetModelV2>* list = childList(parentId);
    if (!list || !studios_kit::moveInList(*list, oldIndex, newIndex)) return;
    notifyTemplate();
}

// The selected item shows the colour of its kind and the others a neutral one; an empty id never
// counts as selected, even while nothing is.
QColor DesignStudioController::getWidgetTreeItemColor(const QString& id, const QColor& kindColor) const {
    if (!id.isEmpty() && id == selectedWidgetId.value()) return kindColor;
    return !getThemeStatus() ? ThemeHelper::getDarkThemeColor(3) : QColor(0xFFEBECF1);
}

// Writes the colour without its alpha, which is always put down as FF, and pads the rest to six
// digits: red 0, green 128 and blue 255 give 0xFF0080FF.
QString DesignStudioController::pickedColourText(const QColor& colour) {
    return QStringLiteral("0xFF") +
           QStringLiteral("%1").arg(colour.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// Gives back `current` unchanged when there is no dialog or nothing was picked, so a caller can
// store the result without a test.
QCoro::Task<QString> DesignStudioController::showColorPicker(QString current) {
    if (!colorDialog) co_return current;
    // An empty or unreadable text starts the dialog at red.
    const QColor start =
        current.isEmpty() ? QColor(0xFFFF0000) : getStringToColor(current).value_or(QColor(0xFFFF0000));
    QPointer<DesignStudioController> self(this);
    const std::optional<QColor> picked = co_await colorDialog(start);
    // `current` was taken by value and belongs to the coroutine, so it can still be returned when
    // the controller is gone.
    if (!self || !picked) co_return current;
    colorTick.refresh();
    co_return pickedColourText(*picked);
}

void DesignStudioController::titleHandler(const std::optional<QString>& title) {
    if (TemplateWidgetModelV2* node = selectedNode()) node->title = title;
    notifyTemplate();
    notifySelected();
    fire(getData());
}

// ---- template --------------------------------------------------------------------------------------

QCoro::Task<> DesignStudioController::saveButtonHandler() {
    // Keeps a second save from starting while one is under way. The guard lives in the coroutine's
    // frame, so it covers the whole wait for the server.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    QPointer<DesignStudioController> self(this);
    // Read before the wait, so the reply is handled as the kind of request that was sent.
    const bool edit = isEdit.value();
    constexpr auto second = template_model::DesignerGeneration::Second;
    // A failure is told once, by the services: the server's reason for a refusal, else the text here.
    const bool ok = edit ? co_await DesignStudioServices::saveTemplate(design, second,
                                                                       FailText::always(QStringLiteral("Saved Failed")))
                         : co_await DesignStudioServices::addTemplate(
                               design, second, FailText::always(QStringLiteral("Created Failed")));
    if (!self || self->isClosed()) co_return;
    // A saved edit leaves the page open, and m_dirty is cleared only on success, so a failed save
    // still counts as unsaved. A newly created design closes its page further down.
    if (edit) {
        if (ok) m_dirty = false;
        if (ok) snackbarV2(AlertType::success, QStringLiteral("Saved Successfully"));
        co_return;
    }
    if (!ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Created Successfully"));
    // Cleared before the page closes, so that the closing finds nothing unsaved.
    m_dirty = false;
    closePage();
}

// Deletes the stored template and closes the page on success. After a failure the page stays open
// with the design and m_dirty as they were.
QCoro::Task<> DesignStudioController::templateDeleteHandler(QString id) {
    QPointer<DesignStudioController> self(this);
    const bool ok = co_await DesignStudioServices::deleteTemplate(id, design.type.value_or(QString()),
                                                                  FailText::always(QStringLiteral("Delete Failed")));
    if (!self || self->isClosed()) co_return;
    if (!ok) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Delete Successfully"));
    m_dirty = false;
    closePage();
}

void DesignStudioController::openSettings() {
    if (settingsDialog) settingsDialog(this);
}

// Closes the entry noted in onInit when there is one. Otherwise it steps back only while the
// studio is the current page, so that a reply arriving late does not close some other page.
void DesignStudioController::closePage() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    if (m_entry)
        nav->closeEntry(m_entry);
    else if (nav->currentName() == kDesignStudioRoute)
        nav->back();
}

}  // namespace kemora
