/*
 * Fixture that isolates register tests from each other and lets them look at the stored data
 * without going through the registers. SetUp points the settings at two new folders, and the
 * static helpers then run SQL on the mix or quality database through a connection of their own.
 * The register objects are freed before and after each test, so no fields or paths pass from one
 * test to the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/TestEnvironment.h"

// Every 規格, plant, sample-name and tester test runs on fresh databases in a fresh data folder, with
// fresh register instances.
class SpecRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataFolder = testenv::makeFolder(QStringLiteral("data"));
        qcFolder = testenv::makeFolder(QStringLiteral("qc"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), dataFolder);
        WriteSettingString(QStringLiteral("qx09passdata"), qcFolder);
        // Comes after the settings are written, so a register created from here on finds the new
        // folders.
        freeAll();
    }
    void TearDown() override { freeAll(); }

    static void freeAll()
    {
        FreeHaigoRyudoKikaku();
        FreeKongoukikaku();
        FreePlant();
        FreeTourokuSiryou();
        FreeSimei();
    }

    // The first column of the first row of a statement ("" when there is none).
    static QString scalar(const QString &dbFile, const QString &sql)
    {
        platform::Database db(dbFile);
        platform::Query q(db);
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.fieldString(q.fieldNames().value(0));
    }
    static QString haigou(const QString &sql) { return scalar(GetFileDBNameHaigou(), sql); }
    static QString quality(const QString &sql) { return scalar(GetFileDBName(), sql); }
    static void execQuality(const QString &sql)
    {
        platform::Database db(GetFileDBName());
        platform::Query q(db);
        q.setSql(sql);
        q.execSql();
    }

    QString dataPath(const QString &name) const { return GetMixDataFolder() + name; }
    // An unreadable file and an empty one both give an empty array, so a test that must tell them
    // apart checks existence itself.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString dataFolder;
    QString qcFolder;
};
