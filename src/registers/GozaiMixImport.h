#pragma once
#include <QList>
#include <QString>

// What the mixture-product window takes over from the mix file that carries the product's name (the mix-data
// folder, the name, ".XGoz"). A product without a name, a missing or unreadable file, a root other than
// "配合設計書" or a missing section give nothing, never an error: the window then keeps what it shows.

// The path of the mix file of product Name.
QString GozaiMixFilePath(const QString &Name);

// The plant of the mix file of Name ("プラント情報" › "プラント名"); "" when there is none.
QString GetPlantName(const QString &Name);

// An external additive of a mix: its name and its ratio to the whole mixture.
struct TSotoTenkaImport {
    QString Name;
    QString Ratio;
};

// The external additives of the mix file of Name, in the order 添加材料1 … 3: those with a name and a ratio in the
// final site mix table and whose kind ("試験値" › "区分") is not "1". At most three.
QList<TSotoTenkaImport> GetSotoTenka(const QString &Name);

// The range of the specimens' masses in air of the Marshall data 10 and 12 of the mix file of Name: the smallest
// and the largest joined by "_" (shortest decimal texts). False, Range untouched, when no mass is recorded.
bool GetKuuchuJuryoRange(const QString &Name, QString &Range);
