#pragma once

/// What a rope is made of, which decides how it sounds.
enum class RopeType { CHAIN, VINE, ROPE, METAL };
