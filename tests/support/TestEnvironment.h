#pragma once
#include <QString>

// The per-test surroundings every test runs in.
namespace testenv {

// Makes a fresh temporary root with home/, home/Documents/ and home/.config/, points HOME, XDG_CONFIG_HOME and
// KOBRANT_SETTINGS_FILE there, and removes the previous test's root.
void resetForTest();

// The temporary root of the running test (removed when the next test starts).
QString root();
QString home();
QString documents();
// A fresh empty folder under the root, for a test's data or database files.
QString makeFolder(const QString &name);

// Path of a file in tests/fixtures.
QString fixture(const QString &relativePath);

} // namespace testenv
