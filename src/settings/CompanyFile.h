#pragma once
#include <QString>

// The first company file of a mix data folder, written from the settings when the folder has none: empty plant
// elements, 初期計量 "細骨計量", the company texts of the settings LicName, LicJigyosyo, LicAddr1, LicAddr2,
// LicTel, LicFax and, when the setting KagamiLogoPath names a picture, that picture as the logo. Once the file
// exists only the company window changes it.
namespace CompanyFile {

// Writes the company file from the settings, replacing any file. False, with error set to a message for the user,
// when the logo named by KagamiLogoPath cannot be loaded (nothing is written then) or the file cannot be written.
bool kaisyaJyoHoPut(QString &error);

// kaisyaJyoHoPut when the mix data folder has no company file; true when nothing had to be written.
bool CheckKaisyaHyoHou(QString &error);

} // namespace CompanyFile
