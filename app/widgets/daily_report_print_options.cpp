/*
 * Builds a side panel of check boxes and a font size field tied directly to lists and a text
 * controller that the caller owns, and opens it as a dialog. Each box writes to its list and also
 * follows it through a subscription, so nothing is gathered when "Print" is pressed: the choices
 * are stored by then. The options hold plain pointers, so the lists and the controller must live
 * as long as the panel.
 */
#include "app/widgets/daily_report_print_options.h"

#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

namespace daily_print_options {

// One check box a ticked name; ticking appends the name, unticking removes it. The box follows the
// list, so a change made elsewhere shows at once.
void addBoxes(QVBoxLayout* column, const QStringList& names, RxList<QString>* list) {
    for (const QString& name : names) {
        auto* box = new QCheckBox(name);
        box->setObjectName(QStringLiteral("printOption ") + name);
        // The first state is set before the signal is connected, so building the panel does not
        // write to the list.
        box->setChecked(list->value().contains(name));
        QObject::connect(box, &QCheckBox::toggled, box, [list, name](bool on) {
            // The look-up ends the round trip: a change of the list sets the box, the box reports
            // it, and the list already agrees, so nothing is written. It also keeps a name from
            // being added twice. Names stand in the order they were ticked, not the order shown:
            // ticking B when the list holds A and C gives A, C, B.
            const qsizetype at = list->value().indexOf(name);
            if (on && at < 0)
                list->append(name);
            else if (!on && at >= 0)
                list->removeAt(at);
        });
        // Becomes null when the box is deleted, so a notice from the list that still arrives then
        // does nothing.
        QPointer<QCheckBox> guard(box);
        list->subscribe(box, [guard, list, name] {
            if (!guard) return;
            const bool on = list->value().contains(name);
            if (guard->isChecked() != on) guard->setChecked(on);
        });
        column->addWidget(box);
    }
}

}  // namespace daily_print_options

QWidget* dailyReportPrintOptionsView(const DailyReportPrintOptions& options) {
    using namespace daily_print_options;
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(10);
    column->addWidget(new CustomText(QStringLiteral("Invoices Table Headers"), {.size = 15, .weight = 500}));
    addBoxes(column, options.columnOptions, options.columns);
    column->addWidget(new CustomText(QStringLiteral("Tables"), {.size = 15, .weight = 500}));
    addBoxes(column, options.tableOptions, options.tables);
    column->addSpacing(20);
    // Digits and the point only: anything else typed is dropped.
    const InputFormatter digitsAndPoint = [](const QString& oldText, const QString& newText) {
        // An edit that does not match is refused whole: typing "x" after "12" gives "12x", which
        // fails, and "12" stays. Empty text matches, so the field can be cleared.
        static const QRegularExpression allowed(QStringLiteral("^[0-9.]*$"));
        return allowed.match(newText).hasMatch() ? newText : oldText;
    };
    auto* size = new CustomInputFormField(
        {.controller = options.fontSize, .keyboardType = InputKind::decimal, .inputformatter = {digitsAndPoint}});
    size->setObjectName(QStringLiteral("fontSizeField"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Font Size"), size));
    column->addSpacing(30);
    column->addStretch(1);
    // Copied out because `options` is a reference, and the button's callback runs after this
    // function has returned.
    const std::function<void()> onPrint = options.onPrint;
    auto* frame = new SideDialogueWrapper(QStringLiteral("Print Options"), scroll,
                                          [onPrint] {
                                              // The panel is closed first; in the other order the
                                              // step back would come after whatever onPrint had
                                              // opened.
                                              navigatorBack();
                                              if (onPrint) onPrint();
                                          },
                                          {.saveLabel = QStringLiteral("Print")});
    frame->setObjectName(QStringLiteral("printOptionsView"));
    return frame;
}

void openDailyReportPrintOptions(DailyReportPrintOptions options) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    DialogOptions dialog;
    dialog.dismissible = false;
    dialog.alignment = Qt::AlignRight | Qt::AlignTop;
    dialog.margins = QMargins();
    // The builder holds a copy of the options, but the pointers in it still lead to the caller's
    // lists and controller.
    fire(nav->showDialog(
        [options] {
            return makeDialogFrame(
                dailyReportPrintOptionsView(options), dialogBackground(),
                [](QSize window) {
                    // Worked out from the window's size: at 1500 by 900 the panel is 500 by 900,
                    // or the full 1500 wide on a small screen.
                    return QSize(isMobileScreen() ? window.width() : window.width() / 3, window.height());
                },
                5);
        },
        dialog));
}

}  // namespace kemora
