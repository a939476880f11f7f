#pragma once
#include <QString>

// A file system that refuses to change a file's mode (a mount that keeps modes of its own, a share whose server
// refuses): while an object lives, every fchmod() and chmod() of the process on a file in folder fails with EPERM
// and changes nothing. Played by this program's own fchmod and chmod, which take the C library's place for the whole
// process (a test program that makes a ModeRefusals links them) and hand on to it for every other file.
namespace testenv {

class ModeRefusals {
public:
    explicit ModeRefusals(const QString &folder);
    ~ModeRefusals();
    ModeRefusals(const ModeRefusals &) = delete;
    ModeRefusals &operator=(const ModeRefusals &) = delete;
    // How many changes were refused: a test whose command made none did not meet the refusal.
    int refused() const;
};

} // namespace testenv
