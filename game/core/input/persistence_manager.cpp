/*
 * Creates the single store on demand and passes the bindings' JSON to its access strategy under
 * one fixed path.
 */
#include "game/core/input/persistence_manager.h"

#include "engine/scene/world.h"

PersistenceManager& PersistenceManager::Get() {
    if (!_instance) {
        SceneObject& holder = World::Get().CreateObject("PersistenceManager");
        // Without this the holder would go with its scene, and the next Get would make another.
        holder.MakePersistent();
        _instance = &holder.Add<PersistenceManager>();
    }
    return *_instance;
}

void PersistenceManager::SaveInputConfig(const std::string& json) {
    _accessStrategy->SaveJSON(PersistenceType::USER_DATA, _inputConfigPath, json);
}

bool PersistenceManager::LoadInputConfig(std::string& json) {
    return _accessStrategy->LoadJSON(PersistenceType::USER_DATA, _inputConfigPath, json);
}
