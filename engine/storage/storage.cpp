#include "engine/storage/storage.h"

#include "engine/scene/world.h"

namespace {

std::string InSaveFolder(std::string_view file) {
    const std::string& folder = World::Get().Options().saveDir;
    return folder.empty() ? "" : fmt::format("{}/{}", folder, file);
}

class StorageSystem : public Service<StorageSystem> {
public:
    void EndFrame() override {
        preferences.Flush();
        saves.Flush();
    }

    KeyValueStore saves{InSaveFolder("save.json")};
    KeyValueStore preferences{InSaveFolder("preferences.json")};
};

REGISTER_SYSTEM(StorageSystem, SystemOrder::Storage);

}  // namespace

KeyValueStore& SaveStore() { return StorageSystem::Get().saves; }

KeyValueStore& Preferences() { return StorageSystem::Get().preferences; }
