#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed with everything in it when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Writes a file inside it, making the folders on the way.
    void Write(std::string_view name, std::string_view text) const;

private:
    std::string _path;
};
