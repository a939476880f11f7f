#pragma once
#include <exception>

namespace platform {

// A command the user cancelled (the "中止" of a progress window): the command guard ends it without a message; whoever
// raises it has put its work back first.
class CommandCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "cancelled"; }
};

} // namespace platform
