/*
 * Asks the user for something and hands back the answer through a coroutine: an element to add, a
 * row action or a colour. In the library dialog the choice and the confirmation travel apart. A
 * click on a tile goes to the controller through addWidget, and the border follows
 * selectedWidgetIndex, while the dialog itself answers only whether "Add" was pressed. The
 * controller is held by a guarded pointer while the dialog is open, because it may be destroyed
 * first.
 */
#include "app/modules/studios/design_studio/views/design_studio_dialogs.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::design_studio {

namespace {

// The drawn icon standing for a tile's glyph name.
IconKind tileIcon(const QString& glyph) {
    // Keys must match the icon names in the tile lists letter for letter. Two names may share one
    // icon, as "view_column" and "view_column_rounded" do.
    static const QHash<QString, IconKind> icons{
        {QStringLiteral("text_fields"), IconKind::edit},
        {QStringLiteral("check_box_outline_blank_sharp"), IconKind::box},
        {QStringLiteral("table_rows"), IconKind::grid},
        {QStringLiteral("view_column"), IconKind::menu},
        {QStringLiteral("view_column_rounded"), IconKind::menu},
        {QStringLiteral("expand"), IconKind::chevronDown},
        {QStringLiteral("horizontal_distribute_sharp"), IconKind::arrowRight},
        {QStringLiteral("view_array"), IconKind::swap},
        {QStringLiteral("table_chart"), IconKind::table},
        {QStringLiteral("pivot_table_chart"), IconKind::chart},
        {QStringLiteral("qr_code_2"), IconKind::qrCode},
        {QStringLiteral("image_outlined"), IconKind::eye},
        {QStringLiteral("access_alarm_outlined"), IconKind::clock},
        {QStringLiteral("barcode"), IconKind::barcode},
        {QStringLiteral("linear_scale_sharp"), IconKind::minus},
        {QStringLiteral("abc"), IconKind::cash},
        {QStringLiteral("rotation"), IconKind::refresh},
        {QStringLiteral("stack"), IconKind::addBox},
        {QStringLiteral("positioned"), IconKind::location},
        {QStringLiteral("opacity"), IconKind::eyeOff},
        {QStringLiteral("tax_summary"), IconKind::document},
        {QStringLiteral("flexible_text"), IconKind::edit},
    };
    // A name without an entry shows a plain box, so a new tile still draws before its icon is
    // chosen.
    return icons.value(glyph, IconKind::box);
}

// A tile: 100 × 100, its icon and caption in its colour, bordered while it is the chosen kind.
QPushButton* libraryTile(DesignStudioController* c, const LibraryTile& tile, QWidget* parent) {
    auto* b = new QPushButton(parent);
    // The style sheet below selects by this name, which keeps the tile's background and border off
    // the labels inside it. Renaming it here alone would lose both.
    b->setObjectName(QStringLiteral("libraryTile"));
    b->setProperty("kind", tile.id);
    b->setFixedSize(100, 100);
    b->setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(b);
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(2);
    auto* badge = new QLabel(b);
    badge->setObjectName(QStringLiteral("libraryTileIcon"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(iconPixmap(tileIcon(tile.icon), tile.color, 50, b->devicePixelRatioF()));
    auto* caption = new QLabel(tile.title, b);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setFont(appFont(11, 700));
    // HexArgb keeps the alpha: 0xAB802974 becomes "#ab802974", which Qt style sheets read as alpha
    // first.
    const QString colour = tile.color.name(QColor::HexArgb);
    badge->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(colour));
    caption->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(colour));
    column->addWidget(badge);
    column->addWidget(caption);
    // A false theme status means the dark theme. The colour is worked out once per tile, and later
    // repaints reuse it.
    const QString background =
        (!getThemeStatus() ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white)).name(QColor::HexArgb);
    QPointer<DesignStudioController> cc(c);
    // Runs again after this function has returned, so it copies the tile instead of keeping the
    // caller's reference. If the controller is gone, the tile is drawn as not chosen.
    auto paint = [b, cc, tile, colour, background] {
        const bool chosen = cc && cc->selectedWidgetIndex.value() == tile.id;
        b->setStyleSheet(QStringLiteral("#libraryTile { background: %1; border-radius: 10px; border: %2; }")
                             .arg(background, chosen ? QStringLiteral("2px solid ") + colour : QStringLiteral("none")));
    };
    // Draws the starting state, so a kind already selected when the dialog opens has its border at
    // once.
    paint();
    c->selectedWidgetIndex.subscribe(b, paint);
    // The button is the context object, so the connection ends with it. A click passes on the kind
    // and leaves the dialog open.
    QObject::connect(b, &QPushButton::clicked, b, [cc, tile] {
        if (cc) cc->addWidget(tile.id);
    });
    return b;
}

}  // namespace

QCoro::Task<bool> showLibraryDialog(DesignStudioController* c, bool rowDialog) {
    Navigator* nav = Navigator::instance();
    // Without a navigator or controller the answer is the same false as for a dialog closed
    // without adding.
    if (!nav || !c) co_return false;
    QPointer<DesignStudioController> cc(c);
    const bool receipt = c->isReceipt();
    // The row dialog differs for receipts alone; on a page both dialogs offer the full widgetList.
    // The reference is to a static list, and the builder below takes its own copy.
    const QList<LibraryTile>& tiles =
        rowDialog ? (receipt ? posWidgetListRow() : widgetList()) : (receipt ? posWidgetList() : widgetList());
    auto shown = nav->showDialog([cc, tiles, rowDialog]() -> QWidget* {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("libraryDialog"));
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(20, 10, 20, 10);
        auto* title =
            new QLabel(rowDialog ? QStringLiteral("Add New Item") : QStringLiteral("Add new widget"), content);
        title->setFont(appFont(16, 600));
        column->addWidget(title);
        auto* grid = new QGridLayout;
        grid->setSpacing(10);
        // Fills the grid five to a row: index 7 lands in row 1, column 2, and the 20 page tiles
        // make four rows. The controller is tested before each tile because libraryTile subscribes
        // to it at once.
        for (int i = 0; i < tiles.size(); ++i)
            if (cc) grid->addWidget(libraryTile(cc, tiles.at(i), content), i / 5, i % 5);
        column->addLayout(grid);
        column->addSpacing(20);
        // Closes the dialog with true and does nothing else; it does not look at which tile is
        // chosen.
        auto* add = new SaveButton(QStringLiteral("Add"), [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        });
        add->setObjectName(QStringLiteral("libraryAdd"));
        add->setFixedSize(200, 45);
        column->addWidget(add, 0, Qt::AlignHCenter);
        QWidget* frame =
            makeDialogFrame(content, !getThemeStatus() ? ThemeHelper::getDarkThemeColor(2) : QColor(0xFFEBECF1), {});
        return frame;
    });
    const NavResult result = co_await std::move(shown);
    // A dialog closed without a value gives an empty result, so that is tested before the value is
    // read. The controller is not touched after the wait.
    co_return result && result->toBool();
}

QCoro::Task<int> showRowMenu(QPoint globalPos, bool offerPaste) {
    QMenu menu;
    menu.setObjectName(QStringLiteral("rowMenu"));
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    QAction* paste = offerPaste ? menu.addAction(QStringLiteral("Paste")) : nullptr;
    // exec() blocks in its own event loop until the menu closes, and returns null when nothing was
    // picked.
    QAction* chosen = menu.exec(globalPos);
    // 1 is copy, 2 is paste, 0 is nothing. The null test on chosen matters: when paste is not
    // offered and the menu is dismissed, both pointers are null and would compare equal, giving 2.
    co_return chosen == copy ? 1 : (chosen && chosen == paste ? 2 : 0);
}

QCoro::Task<std::optional<QColor>> pickColour(QColor start) {
    // The shared "Pick a color!" dialog: the colour wheel alone and one "Select"; it is not closed by
    // a tap outside. Its answer is the text of the last colour touched, the start's when none was.
    const QString startText = DesignStudioController::pickedColourText(start);
    const QString picked = co_await showColorPicker(startText);
    // No change gives nullopt, so picking the starting colour again cannot be told from picking
    // nothing.
    if (picked == startText) co_return std::nullopt;
    bool ok = false;
    // For "0xFF004DBE" this parses "004DBE". Text too short to have digits there leaves ok false,
    // and the length test below turns away longer text.
    const uint rgb = picked.mid(4).toUInt(&ok, 16);  // "0xFF" and six digits
    if (!ok || picked.size() != 10) co_return std::nullopt;
    // The result is fully opaque, whatever alpha the starting colour had.
    co_return QColor::fromRgb(rgb | 0xFF000000u);
}

}  // namespace kemora::design_studio
