// The reports menu: every report of the program in eight groups, and the group the wide layout shows.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QList>
#include <QString>

namespace kemora {

// The glyphs of the tiles, as code points of the program's outline icon set.
namespace report_glyph {
inline constexpr char32_t report = 0xEA8D;  // shared by most entries
inline constexpr char32_t dailySales = 0xEBEF;
inline constexpr char32_t stock = 0xE96F;
inline constexpr char32_t dayBook = 0xE969;
}  // namespace report_glyph

// One tile of the menu: its caption, its glyph and the route it opens by name.
struct ReportEntry {
    QString name;
    char32_t icon;
    QString routes;  // a single route name
};

// One group of the menu.
struct ReportListModel {
    QString title;
    QList<ReportEntry> reports;
};

class ReportsLandingPageController : public Controller {
    Q_OBJECT
public:
    explicit ReportsLandingPageController(QObject* parent = nullptr);

    // Built once; every user sees every entry (each report checks its own rights when it opens).
    const QList<ReportListModel> reportsList;
    // The group the wide layout shows; kept while the menu stays open, also after a report.
    Rx<int> selectedIndex{0};

    // Opens an entry's report over the window, by its route name.
    static void open(const ReportEntry& entry);
};

}  // namespace kemora
