#pragma once
#include <QString>
#include <QStringList>

// The settings file: 27 setting values, one a line in a fixed order, each line ended by CR LF, no names. The data
// selection window and the settings window export and import it.
//
//   line 1 value1, 2 value2, 3 HaigoDataPath09, 4 OpeningScreenPath, 5 KagamiLogoPath, 6 KaisituKetaCheck,
//   7 Prn_SbyFGrphHide, 8 Prn_HaigoVKetaFloat1, 9 MrsLineIsRag, 10 MrsLineIsRag2, 11 KagamiMonthHide,
//   12-17 the company information (LicName, LicJigyosyo, LicAddr1, LicAddr2, LicTel, LicFax), 18 GraphColor,
//   19 GraphColorMrs, 20 GraphColorMrsRange, 21 FormKotuSentakuShow, 22 PMA_SaiyoMitudo, 23 GozaiDefUpdateSelect,
//   24 VerSionVisible, 25 MrsKyotsuhaniketa, 26 MrsKyotsuhaniHyouji, 27 HinkanDataMRyudoIsHaigoPlantMRyudo

// The 27 setting names in line order.
const QStringList &KankyoSetteiNames();

// Writes the 27 current values to fileName (an absent value as an empty line, a line break inside a value as a
// blank), replacing the file whole through a temporary file. The text is code page 932, as every such file has been; when a value cannot be written in it
// (a character the code page lacks), the file is written as UTF-8 with a byte-order mark instead, which the reader
// recognises, so that nothing is lost. False, with errorString, when the file cannot be written.
bool SaveKankyoSettei(const QString &fileName, QString *errorString = nullptr);

// Reads fileName and stores line 1 as value1, line 2 as value2 and so on, stopping at the file's last line; lines
// beyond 27 are ignored. A Unicode byte-order mark decides the encoding, else code page 932. A line break after
// the last line ends that line (it does not start an empty one). Returns the number of settings stored, -1 with
// errorString when the file cannot be read (then nothing is stored).
int ReadKankyoSettei(const QString &fileName, QString *errorString = nullptr);

// Writes the default of each option of the data selection window whose setting is absent (a present value is never
// changed): value1 "false", value2 "1", HaigoDataPath09 the current folder with a trailing separator, the three
// graph colours "65535", KaisituKetaCheck, Prn_SbyFGrphHide "false", Prn_HaigoVKetaFloat1 "true", MrsLineIsRag,
// FormKotuSentakuShow, KagamiMonthHide, MrsKyotsuhaniketa, RoundON, KaishituGomKeisan "false",
// BrevantoHidukeSet "0", GenbaHaigoKeiryoMake, HaigouSetteisyo "False", SaikotsuMitsuHoseiSelect "1",
// TOHINKANKAKUBINRYUDOAUTO "False".
void KankyouDataCheck();
