#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace text {

/// A regular expression over UTF-8 text, in Perl's syntax. `\w` and its kin know the letters of every script, and `$`
/// also matches before a final newline.
class Pattern {
public:
    /// What the named groups caught. A group that took no part in the match is absent.
    using Groups = std::map<std::string, std::string, std::less<>>;

    /// A malformed expression matches nothing, and `Error` says what is wrong with it.
    explicit Pattern(std::string_view expression);

    const std::string& Error() const { return _error; }
    /// The first match in `subject`.
    std::optional<Groups> Match(std::string_view subject) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> _compiled;
    std::string _error;
};

}  // namespace text
