#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// The per-user store of named strings that stands in for the registry key of the original program.
// Names are compared without regard to case; an absent value reads as "". Every call reads the file afresh (kept
// in memory only while the file is unchanged), so two running copies of the program share the store.
//
// Writes merge: a write takes an exclusive lock on "<file>.lock" beside the store, reads the store again under
// it, changes only its own value and replaces the file atomically (AtomicSaveFile). Two copies writing different
// values at once keep both; of two writes of one value the later wins. A reader never sees a half-written file and
// takes the lock only to move an unparsable store aside (below).
//
// The file is $XDG_CONFIG_HOME/kobrant/settings.json (~/.config when XDG_CONFIG_HOME is unset); the environment
// variable KOBRANT_SETTINGS_FILE names another file (the tests always set it).
class SettingsBackend {
public:
    // Path of the settings file in use.
    static QString filePath();

    // Returns the stored string, or "" when the value is absent. Creates an empty store when none exists yet.
    static QString read(const QString &name);

    // A store that cannot be used is never taken as empty and written over:
    // - one that can be read but holds no settings (a truncated or foreign file) is moved aside, under the write
    //   lock, as "<name>.unreadable-<date>-<time>.json" and the program goes on with an empty store (or, when it
    //   cannot be moved or the lock cannot be had, as below);
    // - one that cannot be opened or read (no permission, owned by another user, a folder, a pipe or a link that
    //   leads nowhere under its name) is left exactly as it is and no write replaces it: the program runs on the
    //   defaults, and what this run writes is held in memory for the rest of the run (read back as written).
    // Each such store is reported once. Returns the messages not yet returned, reading the store first; the
    // program shows them at start-up.
    static QStringList takeNotices();
    // The messages not yet returned, without reading the store: the command guard shows them after each command.
    static QStringList takePendingNotices();

    // Stores value under name, replacing an earlier value of the same name in any spelling. A write that cannot
    // be saved (disk full, a folder that cannot be written, a store that cannot be read) is reported once, until a
    // write succeeds again; its value is held in memory, and read back, for the rest of the run.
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
