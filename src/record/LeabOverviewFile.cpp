#include "record/LeabOverviewFile.h"

#include "platform/XmlDocument.h"
#include "record/LeabFileParts.h"
#include "record/LeabRecords.h"
#include "record/MixFileValues.h"
#include "platform/StoredText.h"

using namespace mixdata;

const QString kLeabOverviewExtension = QStringLiteral(".LEGA");
const QString kLeabStandardOverviewName = QStringLiteral("標準データ");

namespace {

const QString kOverviewRoot = QStringLiteral("概要");

// The elements in file order: visitLines(group, lines) for a group of lines "K1" …, visitText(name, text) for a
// single text. R is TIMrsLEAB2 or const TIMrsLEAB2.
template <class R, class Lines, class Text>
void overview(R &r, Lines &&visitLines, Text &&visitText)
{
    visitLines(QStringLiteral("施工性改善型"), r.IMrsGaiyo0);
    visitText(QStringLiteral("便覧"), r.IMrsGaiyo1);
    visitLines(QStringLiteral("配合方法"), r.IMrsGaiyo2);
    visitLines(QStringLiteral("フロー1"), r.IMrsGaiyo3);
    visitLines(QStringLiteral("フロー2"), r.IMrsGaiyo4);
    visitLines(QStringLiteral("フロー3"), r.IMrsGaiyo5);
    visitLines(QStringLiteral("フロー4"), r.IMrsGaiyo6);
    visitLines(QStringLiteral("フロー5"), r.IMrsGaiyo7);
    visitLines(QStringLiteral("フロー1-1"), r.IMrsGaiyo8);
    visitLines(QStringLiteral("フロー2-1"), r.IMrsGaiyo9);
    visitLines(QStringLiteral("フロー3-1"), r.IMrsGaiyo10);
    visitLines(QStringLiteral("フロー4-1"), r.IMrsGaiyo11);
    visitLines(QStringLiteral("フロー5-1"), r.IMrsGaiyo12);
    visitText(QStringLiteral("図"), r.IMrsGaiyo13);
    visitText(QStringLiteral("中温化"), r.IMrsGaiyo14);
}

} // namespace

void WriteLeabOverviewDocument(const TIMrsLEAB2 &leab, platform::XmlDocument &doc)
{
    QDomElement root = doc.rootOrAdd(kOverviewRoot);
    overview(
        leab, [&](const QString &name, const auto &lines) { textGroup(root, name, lines); },
        [&](const QString &name, const auto &text) { mixfile::putText(root, name, text); });
}

bool ReadLeabOverviewDocument(TIMrsLEAB2 &leab, const platform::XmlDocument &doc)
{
    // The texts are read as the file holds them; one its field cannot hold whole is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = leabfile::Root(doc, kOverviewRoot);
    if (root.isNull())
        return false;
    overview(
        leab, [&](const QString &name, auto &lines) { readTexts(find(root, name), lines); },
        [&](const QString &name, auto &text) { mixfile::getText(root, name, text); });
    return true;
}
