// Says "ready" once it runs, then prints the application title when its
// standard input has a line or ends, so that a test can rename, delete or
// replace the program's file between the start and the look-up.
#include <iostream>
#include <string>

#include "app/application_title.h"

int main() {
  std::cout << "ready\n" << std::flush;
  std::string line;
  std::getline(std::cin, line);
  std::cout << tetraeder::ApplicationTitle() << '\n' << std::flush;
  return 0;
}
