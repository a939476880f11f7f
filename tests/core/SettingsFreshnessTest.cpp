// Settings kept in memory by hot code: the count of SettingsBackend::generation moves at this process's writes at once and
// at another copy's change of the file once the file is looked at again.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/SettingsBackend.h"

TEST(SettingsFreshness, RoundingFollowsThisProcessAtOnceAndAnotherCopyAtTheNextCommand)
{
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("FALSE"));
    const quint64 before = platform::SettingsBackend::generation();
    EXPECT_EQ(platform::SettingsBackend::generation(), before) << "no change, no movement";
    EXPECT_EQ(RoundKeta(0, 2.5), 3);

    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("TRUE"));
    EXPECT_NE(platform::SettingsBackend::generation(), before);
    EXPECT_EQ(RoundKeta(0, 2.5), 2);

    // Another copy of the program rewrites the file (a different size, so the change shows whatever the clock).
    QJsonObject other;
    other.insert(QStringLiteral("RoundON"), QStringLiteral("FALSE"));
    other.insert(QStringLiteral("Written"), QStringLiteral("by another copy of the program"));
    QFile f(platform::SettingsBackend::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(other).toJson());
    f.close();
    platform::SettingsBackend::recheck(); // what the start of a command does
    EXPECT_EQ(RoundKeta(0, 2.5), 3);
}
