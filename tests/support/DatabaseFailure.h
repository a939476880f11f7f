#pragma once
// The failure a piece of database work ends with, for tests that expect one.

#include <gtest/gtest.h>

#include <functional>

#include "platform/Database.h"

namespace testenv {

// The DatabaseError work raises; fails the test (and gives an empty error) when work ends well.
inline platform::DatabaseError databaseFailureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const platform::DatabaseError &e) {
        return e;
    }
    ADD_FAILURE() << "no failure";
    return platform::DatabaseError(QString());
}

} // namespace testenv
