#pragma once

#include "engine/scene/scene_event.h"

/// The event by which scenes wire one piece to another. Nearly everything raises it with true.
using DoSAction = SceneEvent<bool>;
