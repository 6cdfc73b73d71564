#pragma once

#include <cstdint>
#include <memory>
#include <string>

enum class BodyType {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved by its velocity alone. It pushes dynamic bodies and nothing pushes it.
    Kinematic,
    Static,
};

/// The ways in which a body may not move. Writing its transform still moves it.
enum class BodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    /// Free along that axis alone.
    SlideY = 5,
    SlideX = 6,
    FreezeAll = 7,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr BodyConstraints Without(BodyConstraints set, BodyConstraints part) {
    return static_cast<BodyConstraints>(static_cast<uint8_t>(set) & ~static_cast<uint8_t>(part));
}

constexpr bool Includes(BodyConstraints set, BodyConstraints part) { return (set | part) == set; }

/// A surface named in content/data/physics.json, and held as an `Asset<PhysicsMaterial>`. Two that touch rub with the
/// geometric mean of their frictions.
struct PhysicsMaterial {
    static std::shared_ptr<PhysicsMaterial> Load(const std::string& name);

    float friction = 0.4f;
};

/// Degrees for a hinge, units for a slider.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;

    bool operator==(const JointLimits&) const = default;
};
