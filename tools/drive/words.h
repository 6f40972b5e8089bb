#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plumora {

/// Why a command cannot be carried out.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a command line from left to right. What is not as expected throws `BadCommand`; `what` names it.
class Words {
public:
    explicit Words(std::string_view line);

    std::string word(std::string_view what);
    double number(std::string_view what, int lowest, int highest);
    int integer(std::string_view what, int lowest, int highest);
    /// All that is left, which may have spaces in it.
    std::string rest(std::string_view what);
    void expectEnd() const;

private:
    template <class Number>
    Number read(std::string_view what, int lowest, int highest);
    std::string take(std::string_view what, std::size_t length);

    std::string_view unread_;  ///< Without blanks at either end.
};

}  // namespace plumora
