#pragma once

/// The levels of the tower, from the bottom up. Content writes the last one as "NULL".
enum class GameLevels { HEART, DUNGEON, TEMPLE, FACTORY, ASTRAL_PATHWAY, RITE_OF_PASSAGE, NULL_ };
