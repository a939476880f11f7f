#pragma once
#include <QString>
#include <vector>

// The page check run over every document a test finishes: each document the preview document or the preview
// control finishes during a test (see platform/print/DocumentObserver.h) goes through testenv::checkPages, and its
// findings fail the test that drew it, naming the test. Documents of the tests the opt-out table names are left
// alone, each for the reason given there.
namespace testenv {

struct PageCheckOptOut {
    // A test's full name ("Suite.Name", "Prefix/Suite.Name/3"); '*' stands for any run of characters.
    const char *testPattern;
    // Why that test's pages are meant to break a rule.
    const char *reason;
};

// The opt-out table.
const std::vector<PageCheckOptOut> &pageCheckOptOuts();
// The entry that names a test, or nullptr.
const PageCheckOptOut *pageCheckOptOutFor(const QString &testFullName);

// Installs the check as the observer of finished documents and the gtest listener that scopes it to each test.
// Called once by the tests' main().
void installPageCheckHook();
// Removes the observer (before the program's global objects go away, outside any test).
void removePageCheckHook();

} // namespace testenv
