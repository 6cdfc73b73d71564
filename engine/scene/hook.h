#pragma once

/// The hooks of a Component that cost nothing where they are not overridden.
enum class Hook {
    FixedUpdate,
    Update,
    LateUpdate,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    BecameVisible,
    BecameInvisible,
    TransformChanged,
    HierarchyChanged,
};
