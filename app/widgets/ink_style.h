// The application style's last word on text colours: every text a style draws (labels, button and
// tab captions, header sections, combo boxes) passes through the themes' ink rule (readableInk), so
// a fixed colour a screen gives a label (a grey, a status green, the primary) still reads on the
// theme's grounds. Fills, icons and custom paints are not touched.
#pragma once

class QFont;

namespace kemora {

// Wraps the application's style (once; a second call does nothing).
void installInkStyle();

// WCAG's large text (18 pt, or 14 pt bold, as a 96 dpi screen draws them), which reads at the lower
// ratio; the contrast check of the tests measures by the same rule.
bool isLargeText(const QFont& font);

}  // namespace kemora
