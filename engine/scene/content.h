#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/schema.h"

/// content/data/project.json.
struct ProjectSettings {
    static void Describe(Schema<ProjectSettings>& schema);

    std::string firstScene;
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
};

/// The files under the content folder, and what has been made of them. It lives as long as the World.
class Content {
public:
    explicit Content(std::string folder);

    static Content& Get();

    const std::string& Folder() const { return _folder; }
    const ProjectSettings& Project() const { return _project; }

    // `path` is relative to the content folder. These throw ContentError, naming the file.
    std::string ReadText(std::string_view path) const;
    Value ReadJson(std::string_view path) const;

    /// The T of that name, made by `make` the first time it is asked for.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(std::string_view name, const Make& make) {
        Key key{TypeName<T>(), name};
        auto found = _cache.find(key);
        if (found == _cache.end()) {
            const Making making(*this, key);
            found = _cache.emplace(key, std::shared_ptr<const T>(make())).first;
        }
        return std::static_pointer_cast<const T>(found->second);
    }

    /// Drops everything cached. The World does this while the systems that assets may rely on still exist.
    void ClearCache() { _cache.clear(); }

private:
    using Key = std::pair<std::string_view, std::string>;

    /// Notes what is being made, so that something made of itself is an error and not an endless recursion.
    class Making {
    public:
        Making(Content& content, const Key& key);
        ~Making() { _content._making.pop_back(); }

    private:
        Content& _content;
    };

    std::string _folder;
    ProjectSettings _project;
    std::map<Key, std::shared_ptr<const void>> _cache;
    std::vector<Key> _making;
};

/// Shared, unchanging data that content refers to by name. T either has
///     static std::shared_ptr<T> Load(const std::string& name);  // throws ContentError
/// or a schema, and is then read from content/data/<name>.json, or written in place as an object.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> data, std::string name = {}) : _data(std::move(data)), _name(std::move(name)) {}

    /// Throws ContentError.
    static Asset Load(std::string_view name) {
        std::string key(name);
        return {Content::Get().Cached<T>(key, [&] { return Make(key); }), key};
    }

    const T* Get() const { return _data.get(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_data) ThrowEmptyReference();
        return *_data;
    }
    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Asset& other) const { return _data == other._data; }
    const std::string& Name() const { return _name; }

private:
    static std::shared_ptr<const T> Make(const std::string& name) {
        if constexpr (requires { T::Load(name); }) {
            return T::Load(name);
        } else {
            const std::string file = "data/" + name + ".json";
            const Value json = Content::Get().ReadJson(file);
            try {
                return std::make_shared<T>(FromValue<T>(json));
            } catch (const ContentError& error) {
                detail::RethrowAt(error, file);
            }
        }
    }

    std::shared_ptr<const T> _data;
    std::string _name;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& out, const Value& value, [[maybe_unused]] const ReadContext& context) {
        if constexpr (Described<T>) {
            if (value.IsObject()) {
                out = Asset<T>(std::make_shared<T>(FromValue<T>(value, context)));
                return;
            }
        }
        out = value.IsNull() ? Asset<T>() : Asset<T>::Load(value.AsString());
    }
    static Value Write(const Asset<T>& asset) { return asset ? Value(asset.Name()) : Value(); }
};

/// What `corvane-content check` runs besides loading the scenes and prefabs. A check logs each error that it finds.
namespace ContentChecks {

bool Add(void (*check)());
void RunAll();

}  // namespace ContentChecks

#define REGISTER_CONTENT_CHECK(function) CORVANE_AT_STARTUP(ContentChecks::Add(function))
