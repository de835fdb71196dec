#ifndef TETRAEDER_APP_WEB_PAGE_H
#define TETRAEDER_APP_WEB_PAGE_H

// The page as the program's C++ side sees it: the object the page's script
// hands to start (app/web/page/tetraeder_page.js), whose methods build and
// show the window, open the error dialog and end the program. Each call
// goes straight to the script; texts cross as UTF-8.

#include <string_view>

namespace tetraeder::web {

class Page {
 public:
  // Builds the window, still hidden, from the form's facts (FormFactsJson),
  // which the build has written into the page's script
  // (app/web/write_page_script.js).
  void CreateMainForm() const;
  // Shows the window with the focus in its first control.
  void ShowMainForm() const;
  // Lets go of a pressed button or a drag.
  void CancelMouseMode() const;
  // Opens the modal error dialog with the title, the text as composed (what
  // Ctrl+C copies) and the text as drawn; returns at once, the page answers
  // through tetraeder_answer (app/web/page_bindings.cpp).
  void OpenErrorDialog(std::string_view title, std::string_view text,
                       std::string_view displayText) const;
  // Closes the window (an installed app's) or shows that the program has
  // ended (a browser tab).
  void EndProgram(int exitCode) const;
  // Tells why the program could not start.
  void ShowStartupFailure(std::string_view line) const;
};

}  // namespace tetraeder::web

#endif  // TETRAEDER_APP_WEB_PAGE_H
