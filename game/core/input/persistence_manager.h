#pragma once

#include "engine/scene/component.h"
#include "game/core/input/access_strategy.h"

/// Stores the player's bindings. It is made on first use and outlives scene loads.
class PersistenceManager : public Component {
public:
    static PersistenceManager& Get();

    void SaveInputConfig(const std::string& json);
    bool LoadInputConfig(std::string& json);

private:
    static inline Ref<PersistenceManager> _instance;

    std::unique_ptr<IAccessStrategy> _accessStrategy = std::make_unique<PlayerPreferenceStrategy>();
    std::string _inputConfigPath = "Config/InputConfig";
};
