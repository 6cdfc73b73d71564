/*
 * Ties the two stores of the world to one background writer. At the end of a frame the changed
 * stores give up their texts, which are handed over in a single Write so that they land together.
 * The writer's log lines are reported from here as well.
 */
#include "engine/storage/storage.h"

#include "engine/scene/world.h"
#include "engine/storage/save_writer.h"

namespace {

constexpr std::string_view kSaveFile = "save.json";
constexpr std::string_view kPreferencesFile = "preferences.json";

std::string InSaveFolder(std::string_view file) {
    const std::string& folder = World::Get().Options().saveDir;
    // An empty path keeps a store in memory alone. Its TakeChanges then yields nothing, so the
    // writer, which has no thread without a folder, is handed nothing.
    return folder.empty() ? "" : fmt::format("{}/{}", folder, file);
}

class StorageSystem : public Service<StorageSystem> {
public:
    // What a store's changes come to is quick to put in words; the writer then waits for the disk.
    void EndFrame() override {
        SaveWriter::Texts texts;
        if (std::optional<std::string> text = saves.TakeChanges()) texts.emplace(kSaveFile, std::move(*text));
        if (std::optional<std::string> text = preferences.TakeChanges()) {
            texts.emplace(kPreferencesFile, std::move(*text));
        }
        if (!texts.empty()) writer.Write(std::move(texts));
        writer.Report();
    }

    // Hands over the last changes while all members still live; the writer's destructor then
    // writes them.
    ~StorageSystem() override { EndFrame(); }

    // Must stay ahead of the stores: members are built in this order, so an interrupted write is
    // finished before the stores read their files, and the writer is destroyed last.
    SaveWriter writer{World::Get().Options().saveDir};
    KeyValueStore saves{InSaveFolder(kSaveFile)};
    KeyValueStore preferences{InSaveFolder(kPreferencesFile)};
};

REGISTER_SYSTEM(StorageSystem, SystemOrder::Storage);

}  // namespace

KeyValueStore& SaveStore() { return StorageSystem::Get().saves; }

KeyValueStore& Preferences() { return StorageSystem::Get().preferences; }

void WaitForSaves() { StorageSystem::Get().writer.Wait(); }
