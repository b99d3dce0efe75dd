#include "app/modules/shell/more/views/more_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::more {

namespace {

QLabel* caption(const QString& text, int size, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(size);
    l->setFont(f);
    return l;
}

QWidget* scrolling(QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

QWidget* largeView(const QList<MoreListModel>& groups) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    for (const MoreListModel& group : groups) {
        column->addWidget(caption(group.title, 15, content));
        auto* grid = new QGridLayout;
        grid->setSpacing(10);
        int i = 0;
        for (const MoreListModel& entry : group.children) {
            auto* tile = new QToolButton(content);
            tile->setObjectName(QStringLiteral("moreTile"));
            tile->setText(entry.title);
            tile->setIcon(QIcon::fromTheme(entry.icon.isEmpty() ? QStringLiteral("list-add") : entry.icon));
            tile->setIconSize({32, 32});
            tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            tile->setFixedSize(180, 200);
            tile->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 10px; padding: 15px 0; font-weight: 600; }")
                                    .arg(ThemeHelper::getCommenBorderColor().name()));
            QObject::connect(tile, &QToolButton::clicked, tile, [entry] { MoreController::open(entry); });
            grid->addWidget(tile, i / 6, i % 6, Qt::AlignLeft);
            ++i;
        }
        grid->setColumnStretch(6, 1);
        column->addLayout(grid);
        auto* line = new QFrame(content);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
    }
    column->addStretch();
    return scrolling(content);
}

QWidget* smallView(const QList<MoreListModel>& groups) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    const bool dark = !getThemeStatus();
    for (const MoreListModel& group : groups) {
        auto* card = new QFrame(content);
        card->setObjectName(QStringLiteral("moreCard"));
        card->setStyleSheet(QStringLiteral("#moreCard { background: %1; border-radius: 6px; }")
                                .arg(dark ? ThemeHelper::getDarkThemeColor(2).name() : QStringLiteral("white")));
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(10, 10, 10, 10);
        rows->addWidget(caption(group.title, 15, card));
        for (qsizetype i = 0; i < group.children.size(); ++i) {
            const MoreListModel& entry = group.children.at(i);
            auto* row = new QPushButton(QIcon::fromTheme(QStringLiteral("go-next")), entry.title, card);
            row->setObjectName(QStringLiteral("moreRow"));
            row->setFlat(true);
            row->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 2px; border: none; %1")
                                   .arg(i + 1 < group.children.size()
                                            ? QStringLiteral("border-bottom: 0.5px solid rgba(31, 29, 44, 26);")
                                            : QString()));
            QObject::connect(row, &QPushButton::clicked, row, [entry] { MoreController::open(entry); });
            rows->addWidget(row);
        }
        column->addWidget(card);
    }
    column->addStretch();
    return scrolling(content);
}

}  // namespace

MoreView::MoreView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MoreView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<MoreController>();
    const QList<MoreListModel> groups = r.find<MoreController>()->items;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Medium windows get the tiles too: the large view stands from 768.
    column->addWidget(new ResponsiveWidget([groups] { return largeView(groups); }, [groups] { return largeView(groups); },
                                           [groups] { return smallView(groups); }, this));
}

}  // namespace kemora::more
