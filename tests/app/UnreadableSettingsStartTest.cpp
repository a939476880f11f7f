// The program started through its own entry (RunApplication) in child processes over a settings file it cannot
// read: a link that leads nowhere, a folder. The start says once that the settings are not kept, runs on the
// defaults (the databases made in the Documents folder) and goes on to the registration of the first plant; it
// never asks for the locations of the databases, and the settings file is left as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include "app/Application.h"
#include "platform/Dialogs.h"
#include "platform/SettingsBackend.h"
#include "support/HostileFiles.h"
#include "support/ProgramCopies.h"
#include "support/TestEnvironment.h"

namespace {

// A user who reads every box and goes no further than the start asks: a notice is answered OK, a question No, a
// window Cancel. Each box is written to the standard output, one line each: "BOX <kind> <text>" (line breaks as
// "\n").
class ReadingUser : public platform::DialogResponder {
public:
    ReadingUser() { platform::Dialogs::setResponder(this); }
    ~ReadingUser() override { platform::Dialogs::setResponder(nullptr); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Window)
            return platform::mrCancel;
        QString text = shown.text;
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        std::printf("BOX %d %s\n", int(shown.kind), text.toUtf8().constData());
        std::fflush(stdout);
        return shown.kind == platform::Shown::Question ? platform::mrNo : platform::mrOk;
    }
};

} // namespace

TEST(UnreadableSettingsStart, GoesOnWithTheDefaultsSaysSoOnceAndKeepsTheFile)
{
    if (const auto copy = programcopies::thisCopy()) {
        const auto entry = std::find_if(hostile::entries().begin(), hostile::entries().end(),
                                        [&](const hostile::Entry &e) { return copy->role == QLatin1String(e.what); });
        ASSERT_NE(entry, hostile::entries().end());
        const QString path = testenv::makeFolder(QStringLiteral("conf")) + QStringLiteral("/settings.json");
        entry->make(path);
        const QByteArray before = hostile::snapshot(path);
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(path));
        platform::SettingsBackend::recheck();
        {
            ReadingUser user;
            const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
            std::printf("ENDED %d\n", code);
        }
        std::printf("KEPT %s\n", hostile::snapshot(path) == before ? "yes" : "no");
        std::printf("DOCUMENTS %s\n", QDir(testenv::documents()).entryList({QStringLiteral("*.FDB")}, QDir::Files, QDir::Name)
                                          .join(QLatin1Char(' '))
                                          .toUtf8()
                                          .constData());
        return;
    }
    const QStringList roles{QStringLiteral("link leading nowhere"), QStringLiteral("folder")};
    const QStringList outputs = programcopies::run(roles, {});
    ASSERT_EQ(outputs.size(), roles.size());
    for (qsizetype i = 0; i < roles.size(); ++i) {
        SCOPED_TRACE(roles[i].toStdString());
        const QString &output = outputs[i];
        EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("ENDED ")), QStringList{QStringLiteral("0")}) << output.toStdString();
        EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("KEPT ")), QStringList{QStringLiteral("yes")});
        EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("DOCUMENTS ")), QStringList{QStringLiteral("HAIGOUQX09.FDB QX09.FDB")})
            << output.toStdString();
        const QStringList boxes = programcopies::linesStarting(output, QStringLiteral("BOX "));
        EXPECT_EQ(boxes.filter(QStringLiteral("設定ファイル")).size(), 1) << output.toStdString();
        EXPECT_EQ(boxes.filter(QStringLiteral("保存しません")).size(), 1) << output.toStdString();
        EXPECT_TRUE(boxes.filter(QStringLiteral("各種設定を開きますか")).isEmpty()) << output.toStdString();
        EXPECT_TRUE(boxes.filter(QStringLiteral("設定されていません")).isEmpty()) << output.toStdString();
        EXPECT_EQ(boxes.filter(QStringLiteral("まず最初にプラントの登録を行います。")).size(), 1) << output.toStdString();
    }
}
