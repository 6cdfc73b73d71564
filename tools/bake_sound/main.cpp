/*
 * Passes the command line and the BakeSound callback to RunBaker, whose result becomes the exit
 * code.
 */
#include "tools/bake_sound/bake_sound.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeSound); }
