#ifndef TETRAEDER_APP_REPORTING_DIALOG_TEXT_H
#define TETRAEDER_APP_REPORTING_DIALOG_TEXT_H

// What the error dialog says, in two forms that are never mixed up:
//  - the composed text, ComposedDialogText: the message with its full stop,
//    an empty line and the two fixed lines, CR LF between lines. It is the
//    dialog's text as the program defines it, and what Ctrl+C copies.
//  - the drawn text, DrawnDialogText: how a dialog that draws its own text
//    puts the composed text on the screen. The message quotes whatever the
//    user typed or pasted, and that must not be able to pass for the
//    dialog's own lines: a right-to-left override would mirror them, pasted
//    line breaks would put the user's lines between the message and the
//    instructions. So the drawn message shows its control characters and
//    is isolated from the fixed lines; only the drawing changes.
// Plain concatenation only: nothing in a message is ever read as a format,
// so a "%1" or "%s" the user typed is shown as typed.

#include <string>
#include <string_view>

namespace tetraeder {

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kOkLine = "Press OK to ignore and risk data corruption.";
inline constexpr std::string_view kCancelLine = "Press Cancel to kill the program.";

// The dialog's buttons, in this order; OK is the default button. The
// ampersand marks O as OK's access key.
inline constexpr std::string_view kOkButtonCaption = "&OK";
inline constexpr std::string_view kCancelButtonCaption = "Cancel";

// The dialog's title: the application title, "Error" when that is empty.
std::string ErrorDialogTitle(std::string_view applicationTitle);

// The steps of the composed text, in order:
// the message as UTF-8: unchanged when it is valid UTF-8, otherwise read as
// text of the system's ANSI code page (on Linux Latin-1, one character per
// byte: AnsiTextAsUtf8) and converted;
std::string MessageAsUtf8(std::string_view message);
// "." appended unless the message is empty or already ends with one;
std::string WithFullStop(std::string message);
// the message, an empty line, then the two fixed lines, CR LF between lines.
std::string WithFixedLines(std::string_view message);

// The composed text for a raw message (as the error carries it): all three
// steps above.
std::string ComposedDialogText(std::string_view rawMessage);

// Left-to-right isolate around the drawn message: its characters are
// ordered among themselves and cannot reorder anything outside it.
inline constexpr std::string_view kLeftToRightIsolate = "\u2066";
inline constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// The message's characters that would act instead of showing: the C0
// controls (CR and LF included) and DEL become their Control Pictures
// (U+2400 to U+241F, U+2421); the C1 controls (NEL among them), the line and
// paragraph separators, the bidirectional embeddings, overrides, isolates
// and marks, for which Unicode has no picture, become "[U+XXXX]". Anything
// that is not UTF-8 becomes U+FFFD.
std::string VisibleControls(std::string_view message);

// The drawn text for a composed text: the message, made visible and
// isolated, on its own first line; then an empty line and the two fixed
// lines, each break a single LF. A text without the fixed lines at its end
// is drawn whole as the message.
std::string DrawnDialogText(std::string_view composedText);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_DIALOG_TEXT_H
