#pragma once

#include "engine/storage/key_value_store.h"

// The current world's two stores, in its save folder. What a frame changes is written together when the frame ends.

/// Progress and settings: save.json.
KeyValueStore& SaveStore();
/// Bindings and accounts: preferences.json.
KeyValueStore& Preferences();
