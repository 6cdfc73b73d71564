#pragma once

class Playthrough;

/// Plays at random with keyboard, pad, mouse and a finger, then lets go of everything. If that quits the game, it is
/// started again as it last was.
void RunMonkey(Playthrough& playthrough, float seconds);
