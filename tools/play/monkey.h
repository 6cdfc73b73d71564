#pragma once

class Playthrough;

/// Plays at random with keyboard, pad, mouse and a finger, then lets go of everything. If that quits the game, it is
/// started again as it last was. It fails on a field that is not a number, and on the heroine alive outside every
/// level of "Game".
void RunMonkey(Playthrough& playthrough, float seconds);
