// Turning text into the bytes a thermal printer prints, one byte a character.
#pragma once

#include <QByteArray>
#include <QString>

namespace kemora::escpos {

// Latin-1 is what receipts use (no code table is selected, the printer's own applies); CP1252 is
// selected explicitly (ESC t) by the printer test ticket.
enum class TextEncoding { latin1, cp1252 };

// Printed text: "’" and "´" become an apostrophe, "»" a double quote and "•" a full stop; then a
// character the encoding lacks never fails the print: "₹" becomes "Rs.", anything else "?".
// Control characters other than line feed would be taken as printer commands, so they print as
// spaces; with `keepLineFeeds` false a line feed does too (a row cell cannot hold a line break).
QByteArray encodePrintedText(const QString& text, TextEncoding encoding, bool keepLineFeeds = true);

// QR content goes out as stored, without replacements: Latin-1 when every character has a Latin-1
// byte, otherwise the UTF-8 of the whole text (so a payee name in another script still scans).
QByteArray encodeQrContent(const QString& text);

}  // namespace kemora::escpos
