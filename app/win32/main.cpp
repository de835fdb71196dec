/*
 * Enters the program and returns RunProgram's result as the exit code.
 */
#include <windows.h>

#include "application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return tetraeder::RunProgram(instance);
}
