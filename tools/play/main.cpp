/*
 * Passes the arguments, without the program's name, to Play and returns its exit status.
 */
#include <iostream>

#include "tools/play/play.h"

int main(int argc, char** argv) { return Play({argv + 1, argv + argc}, std::cout, std::cerr); }
