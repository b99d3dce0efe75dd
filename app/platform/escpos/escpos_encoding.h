// Turning text into the bytes a thermal printer prints, one byte a character.
#pragma once

#include <QByteArray>
#include <QString>

namespace kemora::escpos {

// The table the printer reads text bytes with. Every job selects WPC1252 (ESC t) right after ESC @,
// so text is encoded as Windows-1252; a printer whose profile has no number for that table keeps
// its own (usually PC437), where only ASCII is certain, so its text is ASCII.
enum class TextEncoding { ascii, cp1252 };

// Printed text: "’" and "´" become an apostrophe, "»" a double quote, "•" a full stop and a minus of
// any kind ("−", "﹣", "－", hyphens) "-"; then a character the encoding lacks never fails the print:
// "₹" becomes "Rs.", a dash "-", anything else "?".
// Control characters other than line feed would be taken as printer commands, so they print as
// spaces; with `keepLineFeeds` false a line feed does too (a row cell cannot hold a line break).
QByteArray encodePrintedText(const QString& text, TextEncoding encoding, bool keepLineFeeds = true);

// QR content goes out as stored, without replacements: Latin-1 when every character has a Latin-1
// byte, otherwise the UTF-8 of the whole text (so a payee name in another script still scans).
// Control characters are removed first (tab, line feed and carriage return stay: multi-line
// content such as a contact card needs them, and inside the store command they are plain data):
// a DLE among them would let the content reach the printer as a real-time command.
QByteArray encodeQrContent(const QString& text);

// `text` for an error message: control characters shown as \xNN, so that a message never carries
// printer commands or breaks a log line.
QString escapeControls(const QString& text);

}  // namespace kemora::escpos
