/*
 * Reads a compiled story from the content by its short name and keeps the raw text, from which
 * Build makes a new, independent story at each call.
 */
#include "game/narrative/ink_file.h"

#include "engine/scene/content.h"
#include "engine/scene/log.h"

std::shared_ptr<InkFile> InkFile::Load(const std::string& name) {
    const std::string path = "story/" + name + ".json";
    return std::make_shared<InkFile>(InkFile{path, Content::Get().ReadText(path)});
}

std::unique_ptr<ink::Story> InkFile::Build() const {
    // The path is copied into the lambda, as the story may outlive this InkFile.
    const auto report = [path = path](const std::string& message) { Log::Error("{}: {}", path, message); };
    return ink::Story::Load(json, {.onError = report});
}
