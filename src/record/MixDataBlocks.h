#pragma once
#include <QDomElement>

struct TIPData;

// The blocks of the section "配合データ", one writer and one reader per group of blocks, in the order the section
// holds them. Each writer appends its blocks to node (the section element); each reader finds its blocks in node
// and never fails: missing blocks and groups leave their fields as they were, missing leaves empty theirs.

// "目標粒度の設定", "骨材配合率の設定", "設定アス骨材配合率の設定".
void SaveBlendBlocks(const TIPData &data, QDomElement node);
void LoadBlendBlocks(TIPData &data, const QDomElement &node);

// "密度補正", "再生添加量", "アスファルト量計算", "採用比重", "理論最大密度".
void SaveDensityBlocks(const TIPData &data, QDomElement node);
void LoadDensityBlocks(TIPData &data, const QDomElement &node);

// "マーシャル試験", "マーシャル試験図表".
void SaveMarshallBlocks(const TIPData &data, QDomElement node);
void LoadMarshallBlocks(TIPData &data, const QDomElement &node);

// "室内配合", "ホットビン配合率", "現場配合表", "抽出骨材粒度", "最終現場配合表".
void SaveSiteMixBlocks(const TIPData &data, QDomElement node);
void LoadSiteMixBlocks(TIPData &data, const QDomElement &node);

// The summary-sheet blocks ("フォーム…"), "室内配合データ" and "顔料FAデータ".
void SaveSheetBlocks(const TIPData &data, QDomElement node);
void LoadSheetBlocks(TIPData &data, const QDomElement &node);

// "性状印刷" to "圧裂係数バックデータ": performance tests, notes, company, print selection, chart ranges, options.
void SaveOptionBlocks(const TIPData &data, QDomElement node);
void LoadOptionBlocks(TIPData &data, const QDomElement &node);
