/*
 * Reads text and JSON below one folder and loads the project's settings when the object is built.
 * ReadJson goes through ReadText, and a parse error is thrown again with the path. The list of
 * keys being made turns a cyclic load into an error, and the registered checks run one after
 * another.
 */
#include "engine/scene/content.h"

#include "engine/scene/files.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace {

constexpr std::string_view kProjectFile = "data/project.json";

// Built on first use, so that a check added during static initialization finds the vector
// constructed.
std::vector<void (*)()>& Checks() {
    static std::vector<void (*)()> checks;
    return checks;
}

}  // namespace

void ProjectSettings::Describe(Schema<ProjectSettings>& schema) {
    schema.Field("firstScene", &ProjectSettings::firstScene);
    schema.Field("layers", &ProjectSettings::layers);
    schema.Field("tags", &ProjectSettings::tags);
}

Content::Content(std::string folder) : _folder(std::move(folder)) {
    try {
        auto project = FromValue<ProjectSettings>(ReadJson(kProjectFile));
        // A layer is one bit of a 32-bit mask. Throwing before the assignment leaves the default
        // settings in place, with the single layer "Default".
        if (project.layers.size() > Layers::kCount) throw ContentError("has more than 32 layers");
        _project = std::move(project);
    } catch (const ContentError& error) {
        Log::Error("The project's settings ({}) cannot be used: {}", kProjectFile, error.what());
    }
}

Content& Content::Get() { return World::Get().GetContent(); }

std::string Content::ReadText(std::string_view path) const {
    std::optional<std::string> text = ReadFile(fmt::format("{}/{}", _folder, path));
    if (!text) throw ContentError(fmt::format("{}: cannot be read", path));
    return std::move(*text);
}

Value Content::ReadJson(std::string_view path) const {
    const std::string text = ReadText(path);
    try {
        return Value::Parse(text);
    } catch (const ContentError& error) {
        detail::RethrowAt(error, path);
    }
}

Content::Making::Making(Content& content, const Key& key) : _content(content) {
    // A key is listed only while it is being made, so finding it here means that A asked for B,
    // which asked for A. The throw comes before the push, as the destructor that pops does not run
    // for a constructor that throws.
    if (std::find(content._making.begin(), content._making.end(), key) != content._making.end()) {
        throw ContentError(fmt::format("\"{}\" includes itself", key.second));
    }
    content._making.push_back(key);
}

bool ContentChecks::Add(void (*check)()) {
    Checks().push_back(check);
    return true;
}

void ContentChecks::RunAll() {
    for (const auto check : Checks()) {
        // Caught inside the loop, so that one failing check does not keep the later ones from
        // running.
        try {
            check();
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}
