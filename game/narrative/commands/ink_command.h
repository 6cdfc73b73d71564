/*
 * Gives the story commands one shared way to reach the narrative director, and one button colour.
 */
#pragma once

#include "game/narrative/commands/instant_command.h"
#include "game/narrative/narrative_director.h"

/// A command that steers the story.
class InkCommand : public InstantCommand {
public:
    Color GetButtonColor() const override { return kWhite; }

protected:
    // Looks the director up afresh on each call and dereferences it unchecked, so one must exist
    // before a command runs.
    static Talewire::NarrativeDirector& Director() { return *Talewire::NarrativeDirector::Instance(); }
};
