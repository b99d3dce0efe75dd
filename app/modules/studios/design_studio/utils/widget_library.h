// The element library of the second-generation designer: the tiles of its add dialogs, the node a
// tile's kind number builds (page and receipt kinds), fresh node ids, and the caption and colour of
// every kind as the tree and the panels show them.
#pragma once

#include "app/data/models/template_model.h"

#include <QColor>
#include <QList>
#include <QString>

namespace kemora::design_studio {

using template_widget_model_v2::TemplateWidgetModelV2;

// One tile: caption, colour (of icon, caption and the chosen border), a glyph name, the kind number.
struct LibraryTile {
    QString title;
    QColor color;
    QString icon;
    int id = 0;
};

const QList<LibraryTile>& widgetList();        // page elements, 20 tiles
const QList<LibraryTile>& posWidgetList();     // receipt elements, 11 tiles
const QList<LibraryTile>& posWidgetListRow();  // a receipt row's children: "Flexible Text"

// "InvoicePos" and "KotPos" are receipt templates; every other type is a page template.
bool isReceiptType(const std::optional<QString>& type);

// The first 8 characters of a new version-4 UUID, lower-case hexadecimal.
QString generateId();

// A new page node of kind `kind` with its defaults; a tax table marks the template's HSN summary.
// An unknown number gives a node with an id only.
TemplateWidgetModelV2 getWidget(int kind, TemplateModel& templ);
// The same for receipt kinds.
TemplateWidgetModelV2 getWidgetPos(int kind, TemplateModel& templ);

// The caption and colour a node's `type` shows in the tree; an empty caption for an unknown type.
struct KindLook {
    QString label;
    QColor color;
};
KindLook kindLook(const QString& type);

// Kinds holding any number of children ("row", "column", "stack") and kinds holding one.
bool isMultiChildKind(const QString& type);
bool isSingleChildKind(const QString& type);

}  // namespace kemora::design_studio
