/*
 * Makes a uniquely named folder under the system's temporary one, writes files into it, and
 * removes it at destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path((fs::temp_directory_path() / "corvane-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // With an error code, a removal that fails does not throw out of the destructor.
    fs::remove_all(_path, error);
}

void TempFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path file = fs::path(_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
