#pragma once

#include <memory>
#include <string>

#include "engine/ink/story.h"

/// A compiled story. As an asset, "en/story" is content/story/en/story.json.
struct InkFile {
    static std::shared_ptr<InkFile> Load(const std::string& name);

    /// The story at its beginning, with its errors going to the log. Null if the file is no story.
    std::unique_ptr<ink::Story> Build() const;

    std::string path;
    std::string json;
};
