/*
 * Hands the command line to RunBaker, with BakeArt as the work to do.
 */
#include "tools/bake_art/bake_art.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeArt); }
