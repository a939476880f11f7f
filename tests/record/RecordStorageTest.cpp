// How the record holds its variable-length texts, and its image for the database copy.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "record/TIPData.h"
#include "record/TIPDataImage.h"
#include "record/WideText.h"

TEST(WideText, CopiesOwnTheirTextAndFreeIt)
{
    WideText a(QStringLiteral("tttfff"));
    WideText b = a;
    b = QStringLiteral("ffffff");
    EXPECT_EQ(a.str(), QStringLiteral("tttfff"));
    EXPECT_EQ(b.str(), QStringLiteral("ffffff"));

    WideText c = std::move(b);
    EXPECT_EQ(c.str(), QStringLiteral("ffffff"));
    EXPECT_TRUE(b.isEmpty());
    c.clear();
    EXPECT_TRUE(c.isEmpty());
    a = a;
    EXPECT_EQ(a.str(), QStringLiteral("tttfff"));
}

TEST(WideText, RecordCopiesAreIndependent)
{
    auto one = std::make_unique<TIPData>();
    one->IPrintSettei = QStringLiteral("tttttttttttttttttft");
    one->IMrsLEAB2.MoveAtaiY[4] = QStringLiteral("12.345");
    auto two = std::make_unique<TIPData>(*one);
    two->IPrintSettei = QStringLiteral("f");
    EXPECT_EQ(one->IPrintSettei.str(), QStringLiteral("tttttttttttttttttft"));
    EXPECT_EQ(two->IMrsLEAB2.MoveAtaiY[4].str(), QStringLiteral("12.345"));
    *one = *two;
    EXPECT_EQ(one->IPrintSettei.str(), QStringLiteral("f"));
}

TEST(WideText, ASlotFromAForeignImageReadsEmptyAndCanBeReset)
{
    WideText t;
    const unsigned char foreign[4] = {0x78, 0x56, 0x34, 0x12}; // a pointer of the process that wrote the image
    std::memcpy(static_cast<void *>(&t), foreign, 4);
    EXPECT_TRUE(t.isEmpty());
    t.resetAfterRawLoad();
    t = QStringLiteral("x");
    EXPECT_EQ(t.str(), QStringLiteral("x"));
}

TEST(TIPDataImage, CarriesEveryFieldButTheVariableLengthTexts)
{
    auto one = std::make_unique<TIPData>();
    one->KongoubutuName = QStringLiteral("画像");
    one->IAtsuRetsuBackDataName = QStringLiteral("最後の項目");
    one->IPrintSettei = QStringLiteral("ttt");
    one->IMrsLEAB2.AtaiY[0] = QStringLiteral("1.5");
    const QByteArray image = TIPDataImage(*one);
    ASSERT_EQ(image.size(), 120184);

    auto two = std::make_unique<TIPData>();
    two->IPrintSettei = QStringLiteral("fff");
    EXPECT_TRUE(LoadTIPDataImage(*two, image));
    EXPECT_EQ(two->KongoubutuName.str(), QStringLiteral("画像"));
    EXPECT_EQ(two->IAtsuRetsuBackDataName.str(), QStringLiteral("最後の項目"));
    EXPECT_EQ(two->IPrintSettei.str(), QStringLiteral("fff"));
    EXPECT_TRUE(two->IMrsLEAB2.AtaiY[0].isEmpty());

    // A shorter image of an older layout replaces the leading bytes only.
    auto three = std::make_unique<TIPData>();
    three->IAtsuRetsuBackDataName = QStringLiteral("残る");
    EXPECT_FALSE(LoadTIPDataImage(*three, image.left(1000)));
    EXPECT_EQ(three->KongoubutuName.str(), QStringLiteral("画像"));
    EXPECT_EQ(three->IAtsuRetsuBackDataName.str(), QStringLiteral("残る"));
}

// Another program's image may hold any byte in a flag: it reads as on, and the byte comes back unchanged through a
// load, a copy of the record and a flag set to what it already reads; a flag the user changes is stored as 0 or 1.
TEST(TIPDataImage, FlagsOfAForeignImageKeepTheirBytesAndReadAsOn)
{
    auto record = std::make_unique<TIPData>();
    QByteArray image = TIPDataImage(*record);
    const size_t flags[] = {offsetof(TIPData, IDareCheck), offsetof(TIPData, KirokuMoji),
                            offsetof(TIPData, IMrs) + offsetof(TIMrs, INogisu),
                            offsetof(TIPData, ISitunai) + offsetof(TISitunai, ISinkotu) + offsetof(TISinkotuPalams, Kotei)};
    for (size_t at : flags)
        image[int(at)] = char(0x02);
    image[int(offsetof(TIPData, IETCCheck1))] = char(0xff);
    LoadTIPDataImage(*record, image);
    EXPECT_TRUE(record->IDareCheck && record->KirokuMoji && record->IMrs.INogisu && record->ISitunai.ISinkotu[0].Kotei);
    EXPECT_TRUE(record->IETCCheck1);
    EXPECT_FALSE(record->IETCCheck2);

    auto copy = std::make_unique<TIPData>(*record);
    copy->IDareCheck = true;   // as it reads: the byte stays
    copy->IETCCheck1 = false;  // changed: stored as 0
    copy->IETCCheck2 = true;   // changed: stored as 1
    const QByteArray loaded = TIPDataImage(*copy);
    for (size_t at : flags)
        EXPECT_EQ(loaded[int(at)], 2) << at;
    EXPECT_EQ(loaded[int(offsetof(TIPData, IETCCheck1))], 0);
    EXPECT_EQ(loaded[int(offsetof(TIPData, IETCCheck2))], 1);
    EXPECT_EQ(TIPDataImage(*record), image);
}
