INCLUDE interface.ink
INCLUDE words.ink
INCLUDE heart.ink
INCLUDE dungeon.ink
INCLUDE temple.ink
INCLUDE factory.ink
INCLUDE astral.ink
INCLUDE rite.ink
INCLUDE memories.ink
INCLUDE poems.ink
INCLUDE valley.ink

// The scripts load these from the save at every start of the game scene, and a new game clears them.
VAR vWayOut = false
VAR vTellMeAboutThisPlace = false
VAR vWhatAboutTheTower = false
VAR vJokerMemory = false
VAR vArchitectMemory = false
VAR vThiefMemory = false
VAR vGuidingLightMemory = false

VAR vMetBefore = false
VAR memories = 0

-> begin

// Nothing is said here. The director takes no variable from the scripts until it has narrated something.
=== begin
-> END

=== function count_memories
~ memories = vJokerMemory + vArchitectMemory + vThiefMemory + vGuidingLightMemory
