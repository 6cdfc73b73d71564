/*
 * Runs BakeVideo as a program, with the folders as arguments.
 */
#include "tools/bake_video/bake_video.h"

int main(int argc, char** argv) { return bake::RunBaker(argc, argv, bake::BakeVideo); }
