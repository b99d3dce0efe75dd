/*
 * Shows the PDF export options in a side dialog and, once they are confirmed, saves the PDF.
 * plutoToPdf opens the dialog and waits for it; the view inside reads and writes a shared
 * PdfExportController, whose observable values redraw the matching part of the form when they
 * change. Confirming turns the controller's state into a model, which goes through a callback into
 * a holder shared with the waiting coroutine. That coroutine then adds the title and the
 * letterhead of the current session and starts the save. Closing without a model saves nothing.
 */
#include "app/widgets/export/pdf_export_view.h"

#include "app/helpers/export/pdf_export_controller.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/session_helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora {

namespace {

// Number fields take digits and points only.
InputFormatter digitsAndPoints() {
    // Judges the whole new text, so one wrong character refuses the entire edit: "12" changed to
    // "12a" stays "12", and a paste with a letter in it adds nothing. Empty text passes, so a
    // field can be cleared.
    return [](const QString& before, const QString& after) {
        static const QRegularExpression allowed(QStringLiteral("^[0-9.]*$"));
        return allowed.match(after).hasMatch() ? after : before;
    };
}

// The title serves as the box's text as well as part of its object name; showTicks reads the text
// back to look the column up, so it must stay exactly the column's title.
QCheckBox* columnCheck(const QString& title, QWidget* parent) {
    auto* box = new QCheckBox(title, parent);
    box->setFont(appFont(13));
    box->setObjectName(QStringLiteral("column:") + title);
    return box;
}

}  // namespace

// The controller is kept as a plain pointer and used by the handlers long after construction, so
// it must outlive the view.
PdfExportView::PdfExportView(PdfExportController* controller, std::function<void(const PdfExportModel&)> onConfirmed,
                             QWidget* parent)
    : QWidget(parent), m_c(controller), m_onConfirmed(std::move(onConfirmed)) {
    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto* body = new QWidget;
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 8, 0, 8);
    list->setSpacing(8);

    // The templates, the columns and the custom columns each get a container with its own layout,
    // so one part can be emptied and refilled without disturbing the order of the rest of the
    // form.
    auto* templates = new QWidget(body);
    m_templates = new QVBoxLayout(templates);
    m_templates->setContentsMargins(0, 0, 0, 0);
    list->addWidget(templates);

    auto* columns = new QWidget(body);
    m_columns = new QVBoxLayout(columns);
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(4);
    list->addWidget(columns);

    // "Add Custom Column": a name field and its add button, then one row per added column.
    auto* nameField = new CustomInputFormField({.controller = &m_c->customColumnNameController,
                                                .hintText = QStringLiteral("Column Name"),
                                                .required = false,
                                                .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    nameField->setObjectName(QStringLiteral("customColumnName"));
    auto* add = new FormIconButton(IconKind::add, [this] { m_c->addCustomColumnHandler(); });
    add->setObjectName(QStringLiteral("addCustomColumn"));
    auto* nameRow = new QWidget;
    auto* nameLine = new QHBoxLayout(nameRow);
    nameLine->setContentsMargins(0, 0, 0, 0);
    nameLine->addWidget(nameField, 1);
    nameLine->addWidget(add);
    auto* custom = new QWidget;
    m_customColumns = new QVBoxLayout(custom);
    m_customColumns->setContentsMargins(0, 0, 0, 0);
    auto* tile = new CustomExpansionTile(QStringLiteral("Add Custom Column"), {nameRow, custom},
                                         {.subtitle = QStringLiteral(" Add Custom Column to export")});
    tile->setObjectName(QStringLiteral("customColumnTile"));
    list->addWidget(tile);

    // "Page Orientation".
    auto* radios = new QWidget;
    auto* radioRow = new QHBoxLayout(radios);
    radioRow->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(radios);
    group->setExclusive(false);  // a template without an orientation leaves both unticked
    for (const QString& name : {QStringLiteral("Portrait"), QStringLiteral("Landscape")}) {
        auto* radio = new QRadioButton(name, radios);
        radio->setObjectName(QStringLiteral("orientation:") + name);
        radio->setFont(appFont(13));
        radio->setAutoExclusive(false);
        group->addButton(radio);
        radioRow->addWidget(radio);
        // clicked, unlike toggled, is not emitted by setChecked, so showing the stored orientation
        // never sets it again.
        connect(radio, &QRadioButton::clicked, this, [this, name] { m_c->orientation.set(name); });
    }
    radioRow->addStretch();
    // With exclusivity off, the single tick comes from here: each button is compared with the
    // controller's orientation, so choosing "Landscape" unticks "Portrait". A value that matches
    // neither name clears both.
    auto showOrientation = [group, this] {
        for (QAbstractButton* b : group->buttons()) {
            const QSignalBlocker block(b);
            b->setChecked(b->text() == m_c->orientation());
        }
    };
    showOrientation();
    m_c->orientation.subscribe(this, showOrientation);
    list->addWidget(new FormChildWithTitle(QStringLiteral("Page Orientation"), radios));

    auto* fontSize = new CustomInputFormField({.controller = &m_c->fontSizeController,
                                               .required = false,
                                               .keyboardType = InputKind::decimal,
                                               .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                                               .inputformatter = {digitsAndPoints()}});
    fontSize->setObjectName(QStringLiteral("fontSize"));
    list->addWidget(new FormChildWithTitle(QStringLiteral("Font Size"), fontSize));

    // "Save Template" opens the template form; shown only for a titled table (templates belong to it).
    auto* link = new QPushButton(QStringLiteral("Save Template"));
    link->setObjectName(QStringLiteral("saveTemplateLink"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(appFont(13, 500));
    link->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; padding: 4px 0; }")
                            .arg(ThemeHelper::primaryColor().name()));
    // Each press flips the flag, so the same link opens and closes the form; showForm does the
    // actual showing.
    connect(link, &QPushButton::clicked, this, [this] { m_c->showTemplateForm.set(!m_c->showTemplateForm()); });
    m_saveTemplateLink = link;
    list->addWidget(link, 0, Qt::AlignLeft);

    m_templateForm = new QWidget;
    m_templateForm->setObjectName(QStringLiteral("templateForm"));
    auto* formRow = new QHBoxLayout(m_templateForm);
    formRow->setContentsMargins(0, 0, 0, 0);
    auto* templateName = new CustomInputFormField({.controller = &m_c->templateNameController,
                                                   .hintText = QStringLiteral("Template Name"),
                                                   .required = false,
                                                   .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    templateName->setObjectName(QStringLiteral("templateName"));
    auto* save = new SaveButton(QStringLiteral("Save"), [this] { m_c->addTemplate(); }, {.width = 120, .height = 40});
    save->setObjectName(QStringLiteral("saveTemplate"));
    formRow->addWidget(templateName, 1);
    formRow->addWidget(save);
    list->addWidget(m_templateForm);
    list->addStretch();

    // Two values decide this, so both are watched: an open flag without a title still keeps the
    // form hidden. plutoToPdf hands the title over only after the view is built, which is why one
    // call here would not be enough.
    auto showForm = [this] {
        m_saveTemplateLink->setVisible(!m_c->tableTitle().isEmpty());
        m_templateForm->setVisible(m_c->showTemplateForm() && !m_c->tableTitle().isEmpty());
    };
    showForm();
    m_c->showTemplateForm.subscribe(this, showForm);
    m_c->tableTitle.subscribe(this, showForm);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pdfExportBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns background filling on for the widget it receives.
    // With the fill off here and on the viewport, the dialog's own background shows through.
    body->setAutoFillBackground(false);

    auto* frame = new SideDialogueWrapper(QStringLiteral("PDF Export Options"), scroll, [this] { confirm(); },
                                          {.saveLabel = QStringLiteral("Confirm")});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    fillTemplates();
    fillColumns();
    fillCustomColumns();
    m_c->templates.subscribe(this, [this] { fillTemplates(); });
    m_c->selectedTemplate.subscribe(this, [this] { fillTemplates(); });
    m_c->tableTitle.subscribe(this, [this] { fillTemplates(); });
    m_c->allColumns.subscribe(this, [this] { fillColumns(); });
    // A changed selection only moves the ticks; the boxes are not rebuilt, so the one just pressed
    // stays in place and keeps its focus.
    m_c->selectedColumns.subscribe(this, [this] { showTicks(); });
    // Redrawn on the next turn: the handlers change the names and then the widths.
    m_c->customColumns.subscribe(this, [this] { QTimer::singleShot(0, this, [this] { fillCustomColumns(); }); });
}

// Builds the template row anew each time and leaves the area empty when there are no templates.
// The drop-down works with ids and shows names; a missing id or name becomes an empty string.
void PdfExportView::fillTemplates() {
    deleteLayoutRowsLater(m_templates);
    const QList<PlutoExportTemplateModel> list = m_c->getTemplateList();
    if (list.isEmpty()) return;
    QList<DropDownItem> items;
    for (const PlutoExportTemplateModel& t : list) items.append({t.id.value_or(QString()), t.name.value_or(QString())});
    const std::optional<QString> chosen = m_c->selectedTemplate().id;
    auto* drop =
        new CustomDropDownList(QStringLiteral("Select Template"), items,
                               [this, list](const QString& value, FocusNode*) {
                                   // The list was captured by value, so the id is looked up among
                                   // the templates this drop-down was built from, even if the
                                   // controller's list has changed since. The first match wins.
                                   for (const PlutoExportTemplateModel& t : list)
                                       if (t.id.value_or(QString()) == value) {
                                           // Applied after this callback returns: applying rebuilds the drop-down
                                           // itself.
                                           QTimer::singleShot(0, this, [this, t] { m_c->selectTemplateHandler(t); });
                                           return;
                                       }
                               },
                               {.initialvalue = chosen && !chosen->isEmpty() ? chosen : std::nullopt});
    drop->setObjectName(QStringLiteral("templateList"));
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(drop, 1);
    // The remove button appears only beside a chosen template that has an id, because
    // deleteTemplate takes no argument and needs a selection to act on.
    if (chosen && !chosen->isEmpty()) {
        // Put off by one turn of the event loop, so that a rebuild of this row cannot happen
        // inside the button's own click.
        auto* remove = new FormIconButton(IconKind::remove,
                                          [this] { QTimer::singleShot(0, this, [this] { m_c->deleteTemplate(); }); });
        remove->setObjectName(QStringLiteral("deleteTemplate"));
        line->addWidget(remove);
    }
    m_templates->addWidget(row);
}

void PdfExportView::fillColumns() {
    deleteLayoutRowsLater(m_columns);
    for (const QString& title : m_c->allColumns()) {
        QCheckBox* box = columnCheck(title, nullptr);
        connect(box, &QCheckBox::toggled, this, [this, title](bool on) { m_c->toggleColumn(title, on); });
        m_columns->addWidget(box);
    }
    // New boxes start unticked, so the selection has to be applied after every rebuild. The boxes
    // are already connected at this point; the signal blocker in showTicks keeps toggleColumn from
    // being called for these changes.
    showTicks();
}

void PdfExportView::showTicks() {
    for (int i = 0; i < m_columns->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(m_columns->itemAt(i)->widget());
        if (!box) continue;
        const QSignalBlocker block(box);
        // Matches by title: with "Item" and "Qty" as columns and only "Qty" selected, the second
        // box alone is ticked.
        box->setChecked(m_c->selectedColumns().contains(box->text()));
    }
}

// Rows are tied to their position: row i shows name i, edits width i and removes entry i. After
// the first of three is removed, the old third entry is number 1, so the rows must be rebuilt
// whenever the names change, or their handlers would act on the wrong entry.
void PdfExportView::fillCustomColumns() {
    deleteLayoutRowsLater(m_customColumns);
    const QStringList names = m_c->customColumns();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("customColumn%1").arg(i));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new CustomText(names[i]), 1);
        line->addWidget(new CustomText(QStringLiteral("Width:")));
        // The width's text lives in the controller; typing changes it without redrawing the list.
        auto* width = new CustomInputFormField({.initialValue = m_c->customColumnWidths().value(i),
                                                .required = false,
                                                .keyboardType = InputKind::decimal,
                                                .inputformatter = {digitsAndPoints()},
                                                .onChanged = [this, i](const QString& text) {
                                                    // The rebuild after a removal waits for the next
                                                    // turn, so an old row can briefly hold an index that
                                                    // no longer exists; its edits are then dropped.
                                                    if (i < m_c->customColumnWidths().size())
                                                        m_c->customColumnWidths.replace(i, text);
                                                }});
        width->setObjectName(QStringLiteral("customWidth%1").arg(i));
        width->setFixedWidth(60);
        line->addWidget(width);
        auto* remove = new FormIconButton(IconKind::remove, [this, i] {
            QTimer::singleShot(0, this, [this, i] { m_c->removeCustomColumnHandler(i); });
        });
        remove->setObjectName(QStringLiteral("removeCustomColumn%1").arg(i));
        line->addWidget(remove);
        m_customColumns->addWidget(row);
    }
}

// Ends in one of three ways. With no grid column ticked the dialog closes without a result, even
// if custom columns were added. With unusable numbers it stays open under a message, so the
// entries can be corrected. Otherwise the model goes to the callback, which is responsible for
// closing the dialog.
void PdfExportView::confirm() {
    if (m_c->selectedColumns().isEmpty()) {
        navigatorBack();
        return;
    }
    const std::optional<PdfExportModel> model = m_c->confirmHandler();
    if (!model) {
        snackbar(false, QStringLiteral("Font size and column widths must be numbers"));
        return;
    }
    if (m_onConfirmed) m_onConfirmed(*model);
}

// Gathers the business, location and logo details for the head of the PDF; each missing value
// becomes an empty string, so the caller needs no checks.
ExportLetterhead exportLetterheadOf(const SessionState& state) {
    ExportLetterhead head;
    const BusinessModel business = state.business.value();
    const LocationModel location = state.selectedLocation.value();
    head.businessName = business.name.value_or(QString());
    head.gstin = business.gstin.value_or(QString());
    head.locationName = location.name.value_or(QString());
    QStringList address;
    // Blank and missing parts are skipped and the others trimmed before joining: "12", " Mill Road
    // " and an empty third part give "12 Mill Road", with no double spaces. Without an address the
    // line stays empty.
    if (const auto* a = location.address.get())
        for (const auto& part : {a->buildingNo, a->address1, a->address2, a->landmark})
            if (part && !part->trimmed().isEmpty()) address << part->trimmed();
    head.address = address.join(u' ');
    head.contactNo = location.contactNo.value_or(QString());
    head.logoPath = state.settingsModel.value().logoPath.value_or(QString());
    return head;
}

// Title and grid are taken by value because the coroutine goes on after its first suspension, when
// a caller's own objects may be gone.
QCoro::Task<> plutoToPdf(QString title, GridSnapshot grid) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    // Shared by the view's callback, which fills it, and this coroutine, which reads it after the
    // wait. The callback stores the model before it closes the dialog, so the result is in place
    // when the coroutine resumes.
    auto chosen = std::make_shared<std::optional<PdfExportModel>>();
    DialogOptions options;
    options.dismissible = false;  // only "Confirm" and "Cancel" close it
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    options.margins = QMargins();
    // Registers the controller that the content factory below fetches with find.
    options.binding = [] { Registry::instance().lazyPut<PdfExportController>(); };
    // The content and the task are named, not temporaries of the awaited expression: a temporary
    // that lives across the suspension is destroyed twice by the compiler we build with.
    PageFactory content = [grid, title, chosen] {
        auto* c = Registry::instance().find<PdfExportController>();
        auto* view = new PdfExportView(c, [chosen](const PdfExportModel& m) {
            *chosen = m;
            navigatorBack();
        });
        view->setObjectName(QStringLiteral("pdfExportView"));
        // The dialog's content shows first; the grid's columns and the templates follow.
        QTimer::singleShot(100, view, [c, grid, title] { c->setDataOnInit(grid, title); });
        // Takes the full window height and a third of its width, so a window 1500 wide gives a
        // dialog 500 wide; on small screens it fills the width.
        auto* frame = makeDialogFrame(
            view, dialogBackground(),
            [](QSize window) { return QSize(isMobileScreen() ? window.width() : window.width() / 3, window.height()); },
            5);
        frame->setObjectName(QStringLiteral("pdfExportDialog"));
        return frame;
    };
    QCoro::Task<NavResult> dialog = nav->showDialog(std::move(content), options);
    co_await dialog;
    // Still empty after "Cancel" or after a confirmation with no column ticked; either way nothing
    // is saved.
    if (!*chosen) co_return;
    PdfExportModel model = std::move(**chosen);
    model.title = title;
    ExportLetterhead head;
    // The session is read only now, after the dialog has closed; without a current session the PDF
    // gets a default letterhead.
    if (SessionState* s = SessionState::current()) head = exportLetterheadOf(*s);
    co_await saveExportPdf(std::move(model), std::move(head));
}

}  // namespace kemora
