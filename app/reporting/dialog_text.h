#ifndef TETRAEDER_APP_REPORTING_DIALOG_TEXT_H
#define TETRAEDER_APP_REPORTING_DIALOG_TEXT_H

// The text of the error dialog, built from an error's message. Plain
// concatenation only: nothing in a message is ever read as a format, so a
// "%1" or "%s" the user typed is shown as typed.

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

// The message as UTF-8: unchanged when it is valid UTF-8, otherwise read as
// text of the system's ANSI code page (on Linux Latin-1, one character per
// byte: AnsiTextAsUtf8) and converted.
std::string MessageAsUtf8(std::string_view message);

// Appends "." unless the message is empty or already ends with one.
std::string WithFullStop(std::string message);

// message, an empty line, then the two fixed lines, CR LF between lines.
std::string ComposeErrorText(std::string_view message);

// All three steps above, in order: what the dialog shows for a raw message.
std::string ErrorDialogText(std::string_view rawMessage);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_REPORTING_DIALOG_TEXT_H
