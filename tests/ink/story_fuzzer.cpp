// Loads whatever it is given as a story, and plays what loads.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/ink/story.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::json;

void CollectNodes(Json& json, std::vector<Json*>& nodes, int depth = 0) {
    nodes.push_back(&json);
    if (!json.is_structured() || depth > 100) return;
    for (Json& child : json) CollectNodes(child, nodes, depth + 1);
}

/// Copies one part of a document over another. Most changes of single bytes would not get past the JSON reader.
std::string Graft(Json json, unsigned seed) {
    std::vector<Json*> nodes;
    CollectNodes(json, nodes);
    std::minstd_rand random(seed);
    Json scion = *nodes[random() % nodes.size()];
    Json& stock = *nodes[random() % nodes.size()];
    if (stock.is_array() && !stock.empty()) {
        stock.insert(stock.begin() + random() % stock.size(), std::move(scion));
    } else {
        stock = std::move(scion);
    }
    return json.dump();
}

void Play(ink::Story& story, size_t salt) {
    for (size_t turn = 0; turn < 6; ++turn) {
        for (int line = 0; line < 40 && story.CanContinue(); ++line) story.Continue();
        story.CurrentTags();
        story.CurrentPath();
        const size_t choices = story.CurrentChoices().size();
        if (choices > 0) story.Choose(static_cast<int>((salt >> turn) % choices));
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded() || seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string text = Graft(std::move(json), seed);
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto story = ink::Story::Load({reinterpret_cast<const char*>(data), size}, {.stepLimit = 3000});
    if (!story) return 0;
    Play(*story, size);

    // The loader of saved states gets a sound one, then a damaged one.
    const std::string saved = story->SaveState();
    story->LoadState(saved);
    story->LoadState(Graft(Json::parse(saved), size));
    Play(*story, size);
    return 0;
}
