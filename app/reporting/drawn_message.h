#ifndef TETRAEDER_APP_REPORTING_DRAWN_MESSAGE_H
#define TETRAEDER_APP_REPORTING_DRAWN_MESSAGE_H

// How the error dialog draws its text. The message quotes whatever the user
// typed or pasted, and that must not be able to pass for the dialog's own
// lines: a right-to-left override would mirror them, pasted line breaks
// would put the user's lines between the message and the instructions.
// What the dialog copies with Ctrl+C stays the exact text; only the drawing
// changes.

#include <string>
#include <string_view>

namespace tetraeder {

// Left-to-right isolate around the message: its characters are ordered
// among themselves and cannot reorder anything outside it.
inline constexpr std::string_view kLeftToRightIsolate = "\u2066";
inline constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// The message's characters that would act instead of showing: the C0
// controls (CR and LF included) and DEL become their Control Pictures
// (U+2400 to U+241F, U+2421); the C1 controls (NEL among them), the line and
// paragraph separators, the bidirectional embeddings, overrides, isolates
// and marks, for which Unicode has no picture, become "[U+XXXX]". Anything
// that is not UTF-8 becomes U+FFFD.
std::string VisibleControls(std::string_view message);

// The text to draw for the dialog's text composed by ComposeErrorText: the
// message, made visible and isolated, on its own first line; then an empty
// line and the two fixed lines, each break a single LF. A text without the
// fixed lines at its end is drawn whole as the message.
std::string ErrorDisplayText(std::string_view composedText);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_DRAWN_MESSAGE_H
