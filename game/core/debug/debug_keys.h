/*
 * Reports whether a Ctrl key is down, counting the left and the right alike.
 */
#pragma once

#include "engine/input/input.h"

inline bool IsCtrlHeld() { return Input::IsHeld("<Keyboard>/leftCtrl") || Input::IsHeld("<Keyboard>/rightCtrl"); }
