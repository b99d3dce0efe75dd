// The application style's last word on text colours: every text a style draws (labels, button and
// tab captions, header sections, combo boxes) passes through the themes' ink rule (readableInk), so
// a fixed colour a screen gives a label (a grey, a status green, the primary) still reads on the
// theme's grounds. Fills, icons and custom paints are not touched.
#pragma once

namespace kemora {

// Wraps the application's style (once; a second call does nothing).
void installInkStyle();

}  // namespace kemora
