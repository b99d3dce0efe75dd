/*
 * Arranges three caller-supplied widgets in a splitter that shares out its width on each resize,
 * and builds a two-button toggle. A drag of a separator sets a flag that ends the automatic
 * sharing for the life of the splitter. The toggle holds no state of its own: clicks go out
 * through a callback, and the highlight follows the observed value.
 */
#include "app/modules/studios/kit/widgets/studio_panes.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kemora::studios_kit {

StudioPanes::StudioPanes(QWidget* tree, QWidget* preview, QWidget* properties, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("designPanes"));
    setHandleWidth(4);
    setChildrenCollapsible(false);
    setStyleSheet(QStringLiteral("QSplitter::handle { background: #1A1F1D2C; }"));
    addWidget(tree);
    addWidget(preview);
    addWidget(properties);
    // Qt emits this when a handle is moved, not for setSizes, so the sizing in resizeEvent does
    // not set the flag itself.
    connect(this, &QSplitter::splitterMoved, this, [this] { m_userSized = true; });
}

void StudioPanes::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    // The panes keep their shares as the window changes; once dragged, their sizes are the user's.
    if (m_userSized || width() < 100) return;
    const int w = width() - 2 * handleWidth();
    // The last pane takes what integer division leaves, so the three always add up to w: a w of
    // 1005 gives 301, 402 and 302.
    setSizes({w * 3 / 10, w * 4 / 10, w - w * 3 / 10 - w * 4 / 10});
}

QWidget* studioTabToggle(const Rx<int>& tab, std::function<void(int)> onTap, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(0);
    QList<QPushButton*> buttons;
    const QStringList names{QStringLiteral("PDF"), QStringLiteral("Edit")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(names.at(i), box);
        b->setObjectName(i == 0 ? QStringLiteral("tabPdf") : QStringLiteral("tabEdit"));
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(appFont(13, 500));
        QObject::connect(b, &QPushButton::clicked, b, [onTap, i] {
            // A click only reports its index; the colours change when `tab` does, so a callback
            // that ignores the tap leaves the toggle as it was.
            if (onTap) onTap(i);
        });
        row->addWidget(b);
        buttons << b;
    }
    // `tab` is captured by reference and must outlive the calls made through the subscription; the
    // button list is copied, since the local one ends with this function.
    auto paint = [&tab, buttons] {
        const QString primary = ThemeHelper::primaryColor().name(QColor::HexArgb);
        const QString other =
            (!getThemeStatus() ? ThemeHelper::getDarkThemeColor(3) : QColor(0xFFEBECF1)).name(QColor::HexArgb);
        for (int i = 0; i < buttons.size(); ++i) {
            const bool on = tab.value() == i;
            buttons.at(i)->setProperty("current", on);
            buttons.at(i)->setStyleSheet(
                QStringLiteral("QPushButton { padding: 5px 20px; border: none; background: %1; %2 %3 }")
                    .arg(on ? primary : other, on ? QStringLiteral("color: white;") : QString(),
                         i == 0 ? QStringLiteral("border-top-left-radius: 10px; border-bottom-left-radius: 10px;")
                                : QStringLiteral("border-top-right-radius: 10px; border-bottom-right-radius: 10px;")));
        }
    };
    paint();
    tab.subscribe(box, paint);
    return box;
}

}  // namespace kemora::studios_kit
