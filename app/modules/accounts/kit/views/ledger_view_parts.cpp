/*
 * Builds the small controls shared by the ledger screens and wires each to callbacks supplied by
 * the caller. Nothing here keeps state: a function creates its widgets, moves the callbacks into
 * them, sets an object name they can be looked up by, and hands the result back. The widgets are
 * returned without a parent, so the caller must add them to a layout or give them a parent that
 * will own them.
 */
#include "app/modules/accounts/kit/views/ledger_view_parts.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>

namespace kemora::accounts_kit {

namespace {

constexpr QRgb kPrintGreen = 0xFF3BCF88;

}  // namespace

// One missing end blanks the whole text, so a half-chosen range never shows: "A" and "B" give "(A
// to B)", while "A" and an empty string give nothing.
QString ledgerPeriodText(const QString& from, const QString& to) {
    return from.isEmpty() || to.isEmpty() ? QString()
                                          : QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

QWidget* ledgerPeriodPicker(const QString& objectName, std::function<void(const QString&, const QString&)> onPick) {
    // onPick is called without a test for emptiness, so the caller must supply one; calling an
    // empty std::function throws.
    auto* picker = new DateFilterDropDown(
        QStringLiteral("Select Date"),
        [onPick = std::move(onPick)](const QString& start, const QString& end) { onPick(start, end); });
    picker->setObjectName(objectName);
    return picker;
}

QWidget* ledgerSearchButton(std::function<void()> onTap) {
    auto* search = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = std::move(onTap),
                                     .title = QStringLiteral("Search"),
                                     .icon = IconKind::search,
                                     .gap = 6});
    search->setObjectName(QStringLiteral("searchButton"));
    return search;
}

QWidget* ledgerPrintButton(std::function<void()> onTap, bool small) {
    // The small form passes an empty title and leaves only the icon. The object name is the same
    // in both sizes, so lookups do not depend on the layout.
    auto* print =
        new IconButtonTo(QColor::fromRgba(kPrintGreen), QColor(Qt::white), QColor(Qt::white), std::move(onTap),
                         {.title = small ? QString() : QStringLiteral("Print"),
                          .icon = IconKind::document,
                          .gap = 4,
                          .showBorder = false});
    print->setObjectName(QStringLiteral("printButton"));
    return print;
}

QWidget* ledgerPageStepButton(bool next, std::function<void()> onTap, bool small) {
    const QString title = next ? QStringLiteral("Next Page") : QStringLiteral("Prev Page");
    auto* button = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap = std::move(onTap),
                                     .title = small ? QString() : title,
                                     .icon = next ? IconKind::arrowRight : IconKind::chevronLeft,
                                     .gap = 4});
    button->setObjectName(next ? QStringLiteral("nextPage") : QStringLiteral("prevPage"));
    return button;
}

// Takes the options by value so that the two callbacks can be moved into the button lambdas
// instead of copied.
QWidget* ledgerSheetButtons(LedgerSheetButtons options) {
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    auto* reset = new IconButtonV2({.bgColor = options.resetColor,
                                    .titleColor = options.resetInk,
                                    .iconColor = options.resetInk,
                                    .onTap =
                                        [onReset = std::move(options.onReset)] {
                                            // The sheet is closed before the callback runs, so
                                            // that a page or dialog opened by the callback is not
                                            // the one this call closes.
                                            navigatorBack();
                                            if (onReset) onReset();
                                        },
                                    .title = QStringLiteral("Reset"),
                                    .icon = IconKind::clear,
                                    .gap = 4});
    reset->setObjectName(QStringLiteral("resetButton"));
    auto* search = new SaveButton(QStringLiteral("Search"), [onSearch = std::move(options.onSearch)] {
        navigatorBack();
        if (onSearch) onSearch();
    });
    search->setObjectName(QStringLiteral("searchButton"));
    // Adding the buttons to the row makes them children of the returned widget, which then deletes
    // them with itself.
    row->addWidget(reset);
    row->addWidget(search);
    return buttons;
}

}  // namespace kemora::accounts_kit
