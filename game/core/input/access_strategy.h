#pragma once

#include <string>

enum class PersistenceType { USER_DATA, FILESYSTEM };

/// Where PersistenceManager keeps its texts.
class IAccessStrategy {
public:
    virtual ~IAccessStrategy() = default;

    virtual bool SaveJSON(PersistenceType type, const std::string& path, const std::string& json) = 0;
    /// False, with an empty text, if nothing is stored.
    virtual bool LoadJSON(PersistenceType type, const std::string& path, std::string& json) = 0;
};

/// Keeps them in the preference store, with the path as the key.
class PlayerPreferenceStrategy : public IAccessStrategy {
public:
    bool SaveJSON(PersistenceType type, const std::string& path, const std::string& json) override;
    bool LoadJSON(PersistenceType type, const std::string& path, std::string& json) override;
};
