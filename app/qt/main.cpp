/*
 * Passes the command line to RunProgram and returns its exit code.
 */
#include "startup.h"

int main(int argc, char** argv) { return tetraeder::RunProgram(argc, argv); }
