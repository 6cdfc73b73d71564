#pragma once

#include <string>

class Playthrough;

// The ways a script can begin a fresh world. Each returns once the scene has run a frame, or throws CheckFailed.

/// With no name, the scene that a player begins in.
void OpenScene(Playthrough& playthrough, const std::string& name);
/// A scene that is no part of the content, though it may use all of it.
void OpenSceneFile(Playthrough& playthrough, const std::string& path);
/// "Game", with that checkpoint as the save point. Returns once the heroine can move.
void OpenAtFlag(Playthrough& playthrough, int flag);
