#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// The per-user store of named strings that stands in for the registry key of the original program.
// Names are compared without regard to case; an absent value reads as "". Every call reads (and a write rewrites)
// the file afresh, so two running copies of the program share the store and the last write of a value wins.
//
// The file is $XDG_CONFIG_HOME/kobrant/settings.json (~/.config when XDG_CONFIG_HOME is unset); the environment
// variable KOBRANT_SETTINGS_FILE names another file (the tests always set it).
class SettingsBackend {
public:
    // Path of the settings file in use.
    static QString filePath();

    // Returns the stored string, or "" when the value is absent. Creates an empty store when none exists yet.
    static QString read(const QString &name);

    // A store that cannot be read (a truncated or foreign file) is never taken as empty and written over: it is
    // moved aside as "<name>.unreadable-<date>-<time>.json" and the program goes on with an empty store (or, when
    // it cannot be moved, with no writes to it). Returns the messages about such files not yet returned, reading
    // the store first; the program shows them at start-up.
    static QStringList takeNotices();

    // Stores value under name, replacing an earlier value of the same name in any spelling. The file is replaced
    // atomically; a write that cannot be saved is lost silently, as the original store's was.
    static void write(const QString &name, const QString &value);

    // For hot code that keeps a setting in memory: a count that moves whenever the stored values may have changed.
    // It moves at every write of this process, and when a look at the file finds it changed (another copy of the
    // program wrote it) or another file named. The file is looked at no more often than every quarter second, and
    // at the first call after recheck(). A caller keeps the value it read with the count and reads again only
    // when the count has moved.
    static quint64 generation();

    // The next generation() looks at the file: called at each command's start (and by tests at each new store).
    static void recheck();
};

} // namespace platform
