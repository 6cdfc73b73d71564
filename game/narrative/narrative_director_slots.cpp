/*
 * Copies and restores story states kept as one JSON file per slot, and tells the flowcharts of
 * saves, loads and changes of place. SaveInBackground writes the running story as a
 * StoryStateWrapper, and Load reads one back into it. Trouble with a file travels as a
 * ContentError, which Save and Load catch and log. CheckKnotStitchChanged touches no file: it
 * compares the story's place with lastKnotStitch.
 */
#include "engine/scene/files.h"
#include "engine/storage/replace_file.h"
#include "game/dialogue/menu_dialog.h"
#include "game/narrative/narrative_director.h"

namespace Talewire {

namespace {

/// What a slot's file holds.
struct StoryStateWrapper {
    static void Describe(Schema<StoryStateWrapper>& schema) {
        schema.Field("path", &StoryStateWrapper::path);
        schema.Field("state", &StoryStateWrapper::state).Required();
    }

    std::string path;
    std::string state;
};

std::string SlotFile(std::string_view slot) {
    const std::string& folder = World::Get().Options().saveDir;
    if (folder.empty()) throw ContentError("there is no save folder");
    return fmt::format("{}/{}.json", folder, slot);
}

std::string ReadSlot(std::string_view slot) {
    const std::optional<std::string> contents = ReadFile(SlotFile(slot));
    if (!contents) throw ContentError(fmt::format("cannot read {}.json", slot));
    return *contents;
}

void WriteSlot(std::string_view slot, std::string_view contents) {
    if (const auto error = ReplaceFile(SlotFile(slot), contents, Durability::Synced))
        throw ContentError(error.message());
}

/// "knot.stitch.4" is in "knot.stitch", and "knot.0.c-1" in "knot".
std::string KnotAndStitch(const std::string& path) {
    const size_t first = path.find('.');
    const size_t second = first == path.npos ? path.npos : path.find('.', first + 1);
    // In "knot.0.c-1" the first character from 5 on that is no digit is the dot at 6, so the
    // second part is a number and not a stitch. In "knot.stitch.4" it is the "s" at 5, not the dot
    // at 11.
    const bool inStitch = second != path.npos && path.find_first_not_of("0123456789", first + 1) != second;
    return path.substr(0, inStitch ? second : first);
}

}  // namespace

void NarrativeDirector::Save(std::string_view origin, std::string_view destination) {
    if (origin == destination) {
        Log::Error("Save failed: origin and destination slots are the same ({})", origin);
        return;
    }
    Send(saveMessage);
    Send(saveMessage, destination);
    try {
        // The origin is read first, so a missing one throws before the destination is touched.
        WriteSlot(destination, ReadSlot(origin));
        for (const auto& [name, flag] : flags) {
            // Each flag has a file of its own, such as "manual.hide.json".
            WriteSlot(fmt::format("{}.{}", destination, name), ReadSlot(fmt::format("{}.{}", origin, name)));
        }
    } catch (const ContentError& error) {
        Log::Error("Save failed: {}", error.what());
    }
}

Routine NarrativeDirector::SaveInBackground(std::string slot) {
    co_await EndOfFrame();
    if (story) WriteSlot(slot, ToValue(StoryStateWrapper{story->CurrentPath(), story->SaveState()}).Dump());
}

void NarrativeDirector::Load(std::string_view slot, bool andContinue) {
    Send(loadMessage);
    Send(loadMessage, slot);
    bool loaded = false;
    try {
        loaded = story && story->LoadState(FromValue<StoryStateWrapper>(Value::Parse(ReadSlot(slot))).state);
    } catch (const ContentError& error) {
        Log::Error("Load failed: {}", error.what());
    }
    Send(loadMessage, loaded ? "ok" : "fail");
    if (!loaded) return;
    // The options on display belong to the state that has just been replaced.
    CloseMenu();
    if (!andContinue) return;
    pause ? Resume(false) : Narrate();
}

bool NarrativeDirector::CheckKnotStitchChanged() {
    if (!story) return false;
    const std::vector<ink::Choice> choices = story->CurrentChoices();
    // While choices are on offer, the first one's target counts as the place.
    const std::string place = KnotAndStitch(choices.empty() ? story->CurrentPath() : choices.front().targetPath);
    if (place.empty() || place == lastKnotStitch) return false;
    // Noted before the messages go out, so a script that asks again in answer gets false.
    lastKnotStitch = place;
    Send(newKnotStitchMessage);
    Send(newKnotStitchMessage, place);
    return true;
}

}  // namespace Talewire
