#pragma once
#include <QByteArray>
#include <QString>

// The per-test surroundings every test runs in.
namespace testenv {

// Makes a fresh temporary root with home/, home/Documents/ and home/.config/, points HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME and KOBRANT_SETTINGS_FILE there, and removes the previous test's root.
void resetForTest();

// The temporary root of the running test (removed when the next test starts).
QString root();
QString home();
QString documents();
// A fresh empty folder under the root, for a test's data or database files.
QString makeFolder(const QString &name);
// A fresh empty folder under the root whose path is exactly bytes long (in the file system's encoding), made of
// names the system allows (200 bytes at most each): for paths too long for what is made in them.
QString makeFolderOfLength(int bytes);

// Points both database locations (qx09passdata, HaigoDataPath09) at the folder "data" under the root and returns
// it: for a test that reaches the databases (the mix design record checks its table when it is first made). A test
// that leaves them unset is refused the databases, as the program is.
QString useDataFolder();

// The bytes of a file, or none when it cannot be read.
QByteArray readFile(const QString &path);
// Writes bytes to path, making its folder; a file that cannot be written fails the running test.
void writeFile(const QString &path, const QByteArray &bytes);

// A port of 127.0.0.1 nobody listens on at the moment (for a server a test starts); 0 when none was found.
int freeLoopbackPort();

// A UTF-8 literal as a text.
inline QString u(const char *s) { return QString::fromUtf8(s); }

// Path of a file in tests/fixtures.
QString fixture(const QString &relativePath);

// A path in the folder of the running test program (the build tree's tests/), for what the test programs of one
// build share: the engine's configuration folder and the prepared database files. Found at run time, so that no
// compile names the build folder and the everyday and the sanitizer build compile the test code alike.
QString besideTestProgram(const QString &name);

} // namespace testenv
