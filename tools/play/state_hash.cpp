/*
 * Folds the world into one 64-bit number, walking each root depth first: an object's path and
 * value, then its components, then its children. The order of the walk is part of the result.
 */
#include "tools/play/state_hash.h"

#include "engine/scene/world.h"

namespace {

// FNV-1a.
constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
constexpr uint64_t kPrime = 0x100000001b3;

void Mix(uint64_t& hash, std::string_view text) {
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
    // flip the upper bits too.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
}

void MixTree(uint64_t& hash, const SceneObject& object) {
    Mix(hash, object.Path());
    Mix(hash, ToValue(object).Dump());
    for (const auto& component : object.Components()) {
        Mix(hash, component->Type().name);
        Mix(hash, component->Type().Write(*component).Dump());
    }
    for (const SceneObject* child : object.Children()) MixTree(hash, *child);
}

}  // namespace

uint64_t HashState(const World& world) {
    uint64_t hash = kOffsetBasis;
    for (const SceneObject* root : world.Roots()) MixTree(hash, *root);
    return hash;
}
