/*
 * Turns a job sheet bundle into the bytes of a PDF. generatePdf first makes sure of the fonts,
 * then collects the page elements in one ordered list and hands it to Document, which flows it
 * over A4 pages and asks for a footer for each. The helpers in bundle_pdf build the single pieces,
 * and getJobSheetTable builds the device tables, whose numbering runs on from one to the next. The
 * session is read only in jobSheetPdfHeaderOf, so the PDF itself is made from plain values.
 */
#include "app/modules/repairs/kit/widgets/create_job_sheet_pdf.h"

#include "app/helpers/export/export_helper.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/session/session_state.h"

#include <QLocale>

namespace kemora::repairs_kit {

using job_sheet_model::JobSheetBundleModel;
using job_sheet_model::JobSheetModel;

// Without a session the header comes back with all its texts empty, so a caller need not check
// first.
JobSheetPdfHeader jobSheetPdfHeaderOf(const SessionState* session) {
    JobSheetPdfHeader h;
    if (!session) return h;
    h.businessName = session->business.value().name.value_or(QString());
    const auto& location = session->selectedLocation.value();
    h.contactNo = location.contactNo.value_or(QString());
    // The address may be unset; its six texts then stay empty while the name and the phone number
    // are still filled.
    if (const auto* a = location.address.get()) {
        h.buildingNo = a->buildingNo.value_or(QString());
        h.address1 = a->address1.value_or(QString());
        h.address2 = a->address2.value_or(QString());
        h.landmark = a->landmark.value_or(QString());
        h.state = a->state.value_or(QString());
        // An absent pincode stays an empty text and does not turn into "0".
        h.pincode = a->pincode ? QString::number(*a->pincode) : QString();
    }
    return h;
}

namespace create_job_sheet_pdf {

// The building blocks. A named namespace keeps the page layer's names (Box, Text, …) out of the files
// this one is compiled together with.
namespace bundle_pdf {

using namespace kemora::pdf;

constexpr double kBaseSize = 8;
const BorderSide kTableLine{true, 0.5, Qt::black};
const BorderSide kBoxLine{true, 0.4, Qt::black};

TextStyle plain(double size, bool bold = false) {
    return {.size = size, .bold = bold};
}
TextStyle questrial(double size) {
    return {.font = questrialFont(), .size = size};
}

ElementPtr text(const QString& t, const TextStyle& style, TextAlign align = TextAlign::Left) {
    return make<Text>(t, style, align);
}

ElementPtr cell(ElementPtr child) {
    auto box = make<pdf::Box>(std::move(child));
    box->padding = EdgeInsets::all(5);
    return box;
}

ElementPtr gap(double height) {
    return make<Spacer>(0, height);
}

// Takes any optional or pointer-like value whose target has an optional `name`. A missing target
// and a missing name both give an empty text.
QString nameOf(const auto& boxed) {
    return boxed ? boxed->name.value_or(QString()) : QString();
}

TableBorder tableLines() {
    return {kTableLine, kTableLine, kTableLine, kTableLine, kTableLine, kTableLine};
}

// A bold label over its value, left-aligned.
ElementPtr labelled(const QString& label, ElementPtr value) {
    auto column = make<Column>();
    column->crossAxis = CrossAxisAlignment::Start;
    column->mainAxisMax = false;
    column->add(text(label, plain(9, true)));
    column->add(std::move(value));
    return column;
}

// The cells share the width equally and are not counted here, so there are four columns only if
// the caller passes four cells.
ElementPtr fourColumns(std::vector<ElementPtr> cells) {
    auto row = make<Row>();
    row->crossAxis = CrossAxisAlignment::Start;
    for (auto& c : cells) row->add(make<Flexible>(make<pdf::Box>(std::move(c)), 1));
    // Flexible fits loosely: each column is a Box filling its share so the four stay equal.
    for (auto& child : row->children) {
        // The casts are unchecked. They hold because the loop above puts nothing but a Flexible
        // around a Box into this row; change both loops together.
        auto* flexible = static_cast<Flexible*>(child.get());
        static_cast<pdf::Box*>(flexible->child.get())->width = Dimension::fill();
    }
    return row;
}

ElementPtr header(const JobSheetPdfHeader& h) {
    auto column = make<Column>();
    column->mainAxisMax = false;
    column->crossAxis = CrossAxisAlignment::Center;
    column->add(text(h.businessName, plain(14, true), TextAlign::Center));
    auto address = make<Row>();
    address->mainAxis = MainAxisAlignment::Center;
    address->mainAxisMax = false;
    address->add(text(h.buildingNo + QStringLiteral(", ") + h.address1 + QStringLiteral(", "), plain(9)));
    // The three texts join into one address line: this one ends in a comma without a space, and
    // the next begins with the space.
    address->add(text(h.address2 + QStringLiteral(", ") + h.landmark + QStringLiteral(","), plain(9)));
    address->add(text(QStringLiteral(" ") + h.state + QStringLiteral(", ") + h.pincode, plain(9)));
    column->add(std::move(address));
    column->add(text(QStringLiteral("Mobile: ") + h.contactNo, plain(9), TextAlign::Center));
    auto box = make<pdf::Box>(std::move(column));
    box->width = Dimension::fill();
    box->borders = Borders::all(kBoxLine);
    box->padding = EdgeInsets::all(10);
    box->alignment = Alignment{0, 0};
    return box;
}

// Two rows of four cells: date, service type, number and code above, the customer's name and phone
// number below.
ElementPtr infoBox(const JobSheetBundleModel& bundle) {
    const QString number = bundle.bundleNo.value_or(QString());
    // The time is turned into local time and written with the C locale, so it reads the same
    // whatever the system's language is: 15:05 prints as "03:05 PM". An absent time prints as an
    // empty text.
    const QString created = bundle.createdAt ? QLocale::c().toString(bundle.createdAt->toLocalTime(),
                                                                     QStringLiteral("dd-MM-yyyy  hh:mm AP"))
                                             : QString();
    std::vector<ElementPtr> first;
    first.push_back(labelled(QStringLiteral("Date:"), text(created, plain(9))));
    first.push_back(labelled(QStringLiteral("Service Type:"), text(bundle.serviceType.value_or(QString()), plain(9))));
    first.push_back(labelled(QStringLiteral("Bundle No:  "), text(number, plain(9))));
    // The code is as wide as its column: a Box filling the column, the bars stretched to it.
    ElementPtr code;
    // `code` is filled on both paths, so the first row has its fourth cell with or without a
    // barcode.
    if (auto b = Barcode::createGs1Text(number, 130, 30, true); b.element)
        code = std::move(b.element);
    else
        code = gap(30);  // no number (or one a scanner cannot carry): the column stays empty
    first.push_back(std::move(code));
    std::vector<ElementPtr> second;
    second.push_back(labelled(QStringLiteral("Customer Name:"), text(nameOf(bundle.customer), plain(9))));
    second.push_back(
        labelled(QStringLiteral("Customer Phone No:"),
                 text(bundle.customer ? bundle.customer->phone.value_or(QString()) : QString(), plain(9))));
    // Two empty cells fill the row up to four, which keeps the customer's name and phone number in
    // line with the date and service type above them.
    second.push_back(gap(0));
    second.push_back(gap(0));
    auto column = make<Column>();
    column->mainAxisMax = false;
    column->crossAxis = CrossAxisAlignment::Stretch;
    column->add(fourColumns(std::move(first)));
    column->add(gap(5));
    column->add(fourColumns(std::move(second)));
    auto box = make<pdf::Box>(std::move(column));
    box->width = Dimension::fill();
    box->borders = Borders::all(kBoxLine);
    box->padding = EdgeInsets::all(10);
    return box;
}

// `page` is printed as given, so it has to count from 1. `at` is printed in the time zone it
// carries; unlike the bundle's creation time it is not converted here.
ElementPtr footer(int page, const QDateTime& at) {
    auto row = make<Row>();
    const QString when = QLocale::c().toString(at, QStringLiteral("d dddd MMMM yyyy - hh:mm AP"));
    for (const QString& t : {QStringLiteral("Kemora"), QStringLiteral("Page No: %1").arg(page), when})
        row->add(make<Flexible>(text(t, questrial(kBaseSize), TextAlign::Center), 1));
    auto box = make<pdf::Box>(std::move(row));
    box->width = Dimension::fill();
    box->padding = EdgeInsets{0, 6, 0, 0};
    return box;
}

// One row per spare and not per job sheet: a sheet with three spares gives three rows that repeat
// its number, and a sheet without spares gives none. If no line has spares, the table is its head
// row alone.
std::unique_ptr<Table> sparesTable(const QList<JobSheetModel>& lines) {
    auto table = make<Table>();
    table->columnWeights = {1, 3, 1};
    table->border = tableLines();
    auto& head = table->addRow();
    for (const QString& t : {QStringLiteral("Job Sheet No"), QStringLiteral("Part Name"), QStringLiteral("Quantity")})
        head.add(cell(text(t, plain(9, true))));
    for (const JobSheetModel& line : lines) {
        if (!line.sparesUsed) continue;
        for (const auto& spare : *line.sparesUsed) {
            auto& row = table->addRow();
            row.add(cell(text(line.jobSheetNo.value_or(QString()), plain(9))));
            row.add(cell(text(nameOf(spare.item), plain(9))));
            // An unknown quantity leaves the cell empty, so it cannot be mistaken for 0.
            row.add(cell(text(spare.qty ? QString::number(*spare.qty) : QString(), plain(9))));
        }
    }
    return table;
}

}  // namespace bundle_pdf

using namespace bundle_pdf;

// Builds one device table from exactly the lines it is given. `firstNumber` is the number of the
// first of them, and the others count on from it.
std::unique_ptr<pdf::Table> getJobSheetTable(const QList<JobSheetModel>& lines, int firstNumber) {
    auto table = make<Table>();
    // One weight per column: the six heads and the six cells added for each line have to stay in
    // step with this list.
    table->columnWeights = {0.8, 3, 2, 2, 2, 2};
    table->border = tableLines();
    auto& head = table->addRow();
    for (const QString& t : {QStringLiteral("S.No"), QStringLiteral("Device"), QStringLiteral("Model"),
                             QStringLiteral("Complaint"), QStringLiteral("Condition"), QStringLiteral("Servicer")})
        head.add(cell(text(t, plain(9, true))));
    int number = firstNumber;
    for (const JobSheetModel& line : lines) {
        auto& row = table->addRow();
        row.add(cell(text(QString::number(number++), plain(9))));
        // Name and serial number share a cell, the serial number below in smaller type.
        auto device = make<Column>();
        device->mainAxisMax = false;
        device->crossAxis = CrossAxisAlignment::Start;
        device->add(text(nameOf(line.device), plain(9)));
        device->add(text(line.serialNumber.value_or(QString()), plain(8)));
        row.add(cell(std::move(device)));
        row.add(cell(text(nameOf(line.deviceModel), plain(9))));
        row.add(cell(text(line.problemReportedByTheCustomer.value_or(QString()), plain(9))));
        row.add(cell(text(line.conditionOfTheProduct.value_or(QString()), plain(9))));
        row.add(cell(text(nameOf(line.servicer), plain(9))));
    }
    return table;
}

// Does no cutting of its own; the caller passes only the lines that belong in the first table.
std::unique_ptr<pdf::Table> getTableFirstPage(const QList<JobSheetModel>& lines) {
    return getJobSheetTable(lines, 1);
}

std::vector<std::unique_ptr<pdf::Table>> getTable(const QList<JobSheetModel>& lines) {
    std::vector<std::unique_ptr<pdf::Table>> tables;
    for (qsizetype start = kFirstTableLines; start < lines.size(); start += kFollowingTableLines)
        tables.push_back(getJobSheetTable(lines.mid(start, kFollowingTableLines), int(start) + 1));
    return tables;
}

// On failure the bytes are empty, the page count is 0 and `error` names the step that failed,
// "font" or "layout". An empty `error` is what makes Result::ok() true.
Result generatePdf(const JobSheetBundleModel& bundle, const JobSheetPdfHeader& header, const QDateTime& renderedAt) {
    // This comes before any element is built, because questrial() asks for its font as soon as a
    // text is made.
    if (!FontRegistry::instance().ensureDefaultFont() || !ensureQuestrial()) return {{}, QStringLiteral("font"), 0};
    std::vector<ElementPtr> body;
    // The namespace is needed: the parameter `header` hides the function of the same name.
    body.push_back(bundle_pdf::header(header));
    body.push_back(infoBox(bundle));
    // mid() gives what there is when the bundle has fewer than 20 lines; with no lines at all the
    // table has only its head row.
    body.push_back(getTableFirstPage(bundle.itemLines.mid(0, kFirstTableLines)));
    if (bundle.itemLines.size() > kFirstTableLines) {
        // getTable gets the full list, not the rest of it, since it leaves out the first 20 lines
        // itself and takes the numbers from the positions.
        for (auto& table : getTable(bundle.itemLines)) body.push_back(std::move(table));
        body.push_back(gap(5));
        body.push_back(text(QStringLiteral("Spares"), questrial(10)));
        body.push_back(gap(5));
        body.push_back(sparesTable(bundle.itemLines));
    }
    Document doc;
    doc.setCompressed(true);
    // The footer callback holds its own copy of `renderedAt`, so the same moment is printed on
    // every page. The page index counts from 0, hence the + 1.
    doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(body),
                [renderedAt](const PageContext& pc) { return footer(pc.index + 1, renderedAt); });
    const PdfResult r = doc.save();
    // A failed save is reported only as "layout"; no part of its output is passed on.
    if (!r.ok()) return {{}, QStringLiteral("layout"), 0};
    return {r.bytes, {}, r.pageCount};
}

}  // namespace create_job_sheet_pdf

}  // namespace kemora::repairs_kit
