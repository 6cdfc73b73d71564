#include "engine/storage/storage.h"

#include <unistd.h>

#include <filesystem>

#include "engine/scene/files.h"
#include "engine/scene/world.h"
#include "engine/storage/replace_file.h"

namespace {

constexpr std::string_view kSaveFile = "save.json";
constexpr std::string_view kPreferencesFile = "preferences.json";
/// Both stores' new texts, while a frame that changed both is being written.
constexpr std::string_view kJournalFile = "frame.json";

std::string InSaveFolder(std::string_view file) {
    const std::string& folder = World::Get().Options().saveDir;
    return folder.empty() ? "" : fmt::format("{}/{}", folder, file);
}

/// Ends the writing of a frame that a crash interrupted. The journal only ever appears whole, so one that cannot be
/// read is not ours, and the stores are left as they are.
bool FinishInterruptedFrame() {
    const std::string journal = InSaveFolder(kJournalFile);
    if (journal.empty() || !std::filesystem::exists(journal)) return true;
    const std::optional<Value> texts = Value::TryParse(ReadFile(journal).value_or(""));
    if (texts && texts->IsObject()) {
        for (const std::string_view file : {kSaveFile, kPreferencesFile}) {
            const Value* text = texts->Find(file);
            if (!text || !text->IsString()) continue;
            if (const std::error_code error = ReplaceFile(InSaveFolder(file), text->AsString(), Durability::Synced)) {
                Log::Error("Could not finish saving {}: {}", file, error.message());
                return false;
            }
        }
    } else {
        Log::Warning("{} cannot be read, and is ignored", journal);
    }
    unlink(journal.c_str());
    return true;
}

class StorageSystem : public Service<StorageSystem> {
public:
    // When a frame has changed both, their texts are first kept together in the journal, so that a crash between
    // the two files cannot leave one new and the other old.
    void EndFrame() override {
        const std::string journal = InSaveFolder(kJournalFile);
        bool journaled = false;
        if (saves.WillWrite() && preferences.WillWrite()) {
            const Value texts(Value::Members{{std::string(kSaveFile), saves.Text()},
                                             {std::string(kPreferencesFile), preferences.Text()}});
            const std::error_code error = ReplaceFile(journal, texts.Dump(), Durability::Synced);
            if (error) Log::Warning("Could not keep this frame's saves together: {}", error.message());
            journaled = !error;
        }
        preferences.Flush();
        saves.Flush();
        if (journaled) unlink(journal.c_str());
    }

    bool finished = FinishInterruptedFrame();
    KeyValueStore saves{InSaveFolder(kSaveFile)};
    KeyValueStore preferences{InSaveFolder(kPreferencesFile)};
};

REGISTER_SYSTEM(StorageSystem, SystemOrder::Storage);

}  // namespace

KeyValueStore& SaveStore() { return StorageSystem::Get().saves; }

KeyValueStore& Preferences() { return StorageSystem::Get().preferences; }
