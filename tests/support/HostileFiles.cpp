/*
 * Builds tables of makers, each putting one awkward thing under a path the test chooses, and
 * describes what stands under a path as bytes. A test takes an entry, calls its make, may take a
 * snapshot, runs the reader and compares a second snapshot with the first. Nothing touches the
 * disk until make is called.
 */
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile {
namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// The makers return void because a failing ASSERT leaves the function it stands in by a plain
// return; the test that called make goes on.
void makeFolder(const QString &path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

void makePipe(const QString &path) { ASSERT_EQ(::mkfifo(native(path).constData(), 0600), 0); }

void makeLink(const QString &target, const QString &path)
{
    // symlink() does not look at its target, which lets the tables hold links to missing names and
    // to themselves.
    ASSERT_EQ(::symlink(native(target).constData(), native(path).constData()), 0);
}

void makeSparse(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // 65 * 1024 * 1024 gives 68157440 bytes of length with no data written. EXPECT rather than
    // ASSERT, so that the descriptor is closed on failure too.
    EXPECT_EQ(::ftruncate(fd, off_t(65) * 1024 * 1024), 0);
    ::close(fd);
}

void makeEmpty(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

void makeWriteOnly(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"HaigoDataPath09\": \"/data\"}\n");
    f.close();
    // Last, once the text is written: mode 0200 leaves the owner writing but not reading.
    ASSERT_EQ(::chmod(native(path).constData(), 0200), 0);
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all = [] {
        std::vector<Entry> e = {
            {"folder", makeFolder, QStringLiteral("フォルダー")},
            {"named pipe", makePipe, QStringLiteral("通常のファイルではない")},
            {"link to the zero device", [](const QString &p) { makeLink(QStringLiteral("/dev/zero"), p); },
             QStringLiteral("通常のファイルではない")},
            {"link leading nowhere", [](const QString &p) { makeLink(p + QStringLiteral(".gone"), p); },
             QStringLiteral("リンク先")},
            {"sparse file of 65 MB", makeSparse, QStringLiteral("大きすぎる")},
        };
        if (::geteuid() != 0)
            e.push_back({"file without read permission", makeWriteOnly, QStringLiteral("権限")});
        return e;
    }();
    return all;
}

std::vector<Entry> databaseEntries(const QString &whole, const QString &other)
{
    // ReadWrite keeps the copied bytes and starts at position 0, so a damage that writes replaces
    // the beginning and leaves the length.
    auto copyOf = [](const QString &source, const QString &path, const std::function<void(QFile &)> &damage) {
        ASSERT_TRUE(QFile::copy(source, path)) << source.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        damage(f);
    };
    // The makers capture by value, as they run after this function has returned.
    std::vector<Entry> e = {
        {"empty file", [](const QString &p) { makeEmpty(p); }, QStringLiteral("データベースのファイルではない")},
        {"database cut to half",
         [=](const QString &p) { copyOf(whole, p, [](QFile &f) { ASSERT_TRUE(f.resize(f.size() / 2)); }); },
         QStringLiteral("途中から後ろがありません")},
        {"header overwritten",
         [=](const QString &p) {
             copyOf(whole, p, [](QFile &f) { ASSERT_EQ(f.write(QByteArray(200, '\xA5')), 200); });
         },
         QStringLiteral("データベースのファイルではない")},
        {"link to itself", [](const QString &p) { makeLink(p, p); }, QStringLiteral("リンクが循環")},
        {"two links to each other",
         [](const QString &p) {
             makeLink(p + QStringLiteral(".other"), p);
             makeLink(p, p + QStringLiteral(".other"));
         },
         QStringLiteral("リンクが循環")},
    };
    if (!other.isEmpty())
        e.push_back({"the other database's file", [=](const QString &p) { ASSERT_TRUE(QFile::copy(other, p)); },
                     QStringLiteral("のデータベースではない")});
    return e;
}

QByteArray snapshot(const QString &path)
{
    // lstat describes a link itself; following it would fail for a loop.
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0)
        return "absent";
    QByteArray s = QByteArray::number(uint(st.st_mode), 8);
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        // readlink() adds no terminating zero, so the length comes from n.
        const ssize_t n = ::readlink(native(path).constData(), target, sizeof target);
        s += " -> " + QByteArray(target, n > 0 ? int(n) : 0);
    } else if (S_ISREG(st.st_mode)) {
        // Size and time are always included, so a rewrite with the same bytes can show as well.
        // Content follows only below 1 MiB, which spares reading the sparse file.
        s += ' ' + QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
             '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec));
        QFile f(path);
        if (st.st_size < 1024 * 1024 && f.open(QIODevice::ReadOnly))
            s += ' ' + f.readAll();
    }
    return s;
}

} // namespace hostile
