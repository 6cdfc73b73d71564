#pragma once

#include "engine/storage/key_value_store.h"

// The current world's two stores, in its save folder. What a frame changes is handed to a writer when the frame
// ends, and lands on disk together, soon after.

/// Progress and settings: save.json.
KeyValueStore& SaveStore();
/// Bindings and accounts: preferences.json.
KeyValueStore& Preferences();

/// Returns once what the frames so far have changed is on disk, or has failed and been logged.
void WaitForSaves();
