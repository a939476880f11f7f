#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <dlfcn.h>

#include <QFile>
#include <QProcess>

#include "platform/IcuLookup.h"
#include "support/TestEnvironment.h"

using platform::icuVersionOfPath;
using platform::isOtherIcuVersion;

TEST(IcuLookup, OnlyTheEnginesTriesOfOtherIcuVersionsAreAnsweredAtOnce)
{
    struct Case {
        const char *name;
        const char *installed;
        bool answered;
    };
    const Case cases[] = {
        {"libicuuc.so.72", "72", false},        // the installed version goes to the loader
        {"libicui18n.so.72", "72", false},
        {"libicuuc.so.7", "72", true},          // the engine's three spellings of 7.2 that are not it
        {"libicuuc.so.7_2", "72", true},
        {"libicui18n.so.52", "72", true},
        {"libicuuc.so.419", "72", true},
        {"libicuuc.so.72", "", false},          // no ICU loaded: nothing is answered
        {"libicudata.so.52", "72", false},      // not a library the engine tries
        {"libQt6Svg.so.6", "72", false},
        {"/opt/icu/libicuuc.so.52", "72", false}, // a path is the loader's
        {nullptr, "72", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isOtherIcuVersion(c.name, c.installed), c.answered) << (c.name ? c.name : "(null)");
}

TEST(IcuLookup, TheVersionIsReadFromTheLoadedLibrarysPath)
{
    EXPECT_EQ(icuVersionOfPath("/usr/lib/x86_64-linux-gnu/libicuuc.so.72"), "72");
    EXPECT_EQ(icuVersionOfPath("/lib/libicuuc.so.74.2"), "74");
    EXPECT_EQ(icuVersionOfPath("libicuuc.so.72"), "72");
    EXPECT_EQ(icuVersionOfPath("/usr/lib/x86_64-linux-gnu/libicui18n.so.72"), "");
    EXPECT_EQ(icuVersionOfPath("/usr/lib/libQt6Core.so.6"), "");
    EXPECT_EQ(icuVersionOfPath(nullptr), "");
}

// In this process (Qt has its ICU loaded), a try of another version fails with the loader's own message, the
// installed version is found.
TEST(IcuLookup, TheProgramsDlopenAnswersOtherVersionsAndFindsTheInstalledOne)
{
    platform::prepareIcuLookup();
    // The version Qt loaded, as the process's memory map names its library.
    std::string installed;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; installed.empty() && std::getline(maps, line);)
        if (const size_t at = line.find('/'); at != std::string::npos)
            installed = icuVersionOfPath(line.c_str() + at);
    if (installed.empty())
        GTEST_SKIP() << "this Qt loads no ICU";
    ASSERT_NE(installed, "52");
    EXPECT_EQ(dlopen("libicuuc.so.52", RTLD_LAZY), nullptr);
    const char *error = dlerror();
    ASSERT_NE(error, nullptr);
    // Answered by the program's dlopen, without a search: the loader was given a path that cannot exist.
    EXPECT_NE(std::string(error).find("/dev/null/libicuuc.so.52"), std::string::npos) << error;
    void *found = dlopen(("libicuuc.so." + installed).c_str(), RTLD_LAZY);
    EXPECT_NE(found, nullptr);
    if (found)
        dlclose(found);
}

// The program's dlopen answers the try itself (the loader is given a path that cannot exist), and keeps the caller
// of every other call: a library with a RUNPATH of its own finds its companion through it, here (the look-up built
// as the project is) and in a probe program with the look-up built without optimisation.
TEST(IcuLookup, TheCallerOfDlopenKeepsItsOwnSearchPath)
{
    // Asked of the running program: the test's own code is not instrumented in that build, only the program's.
    if (dlsym(RTLD_DEFAULT, "__asan_init") != nullptr)
        GTEST_SKIP() << "AddressSanitizer's own dlopen stands between the program's and the loader's and is the caller";
    platform::prepareIcuLookup();
    EXPECT_NE(dlsym(RTLD_DEFAULT, "dlopen"), dlsym(RTLD_NEXT, "dlopen")) << "the program's dlopen is not in use";
    const QString loaderPath = testenv::besideTestProgram(QStringLiteral("libkobrant_runpath_loader.so"));
    void *loader = dlopen(QFile::encodeName(loaderPath).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(loader, nullptr) << dlerror();
    auto *load = reinterpret_cast<int (*)()>(dlsym(loader, "kobrant_runpath_load_companion"));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load(), 42) << "the companion was not found through the loader's RUNPATH";
    dlclose(loader);

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(testenv::besideTestProgram(QStringLiteral("kobrant_icu_lookup_probe")), {loaderPath});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAll().toStdString();
}
