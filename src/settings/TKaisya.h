#pragma once
#include <array>

#include <QImage>
#include <QString>

// One bin of the plant in the company file: its name and the size range it holds.
struct RBin {
    QString Binmei;
    QString RyudoHanni;
};

// The company and plant information of the laboratory, kept in the company file "PLANT.XML" of the mix data
// folder (UTF-8 XML, root 会社情報). The cover sheets read the company texts and the logo from the same file.
//
// Every value is kept as the text typed; nothing is validated. The logo is stored in the file as a bitmap file
// (BMP) in Base64, 76 characters a line, each line ended by CR LF.
class TKaisya {
public:
    QString Kaisyamei;   // 会社名
    QString Jigyosyo;    // 事業所名
    QString Jusyo1;      // 住所1
    QString Jusyo2;      // 住所2
    QString Phone;       // 電話
    QString Fax;         // FAX
    QString Plantmei;    // プラント名
    QString Batch;       // バッチ計量値
    QString Rikikei;     // 力計の係数
    int SyokiKeiryo = 0; // 初期計量: 0 "細骨計量", 1 "粗骨計量"
    std::array<RBin, 6> Bins;
    QImage Glyph;        // the logo; a null image when there is none

    // Empties every field (SyokiKeiryo 0, no logo, not even one that could not be read).
    void Clear();

    // Writes the whole object to the company file, replacing an existing one. False when the file cannot be
    // written (a missing mix data folder, say); errorString() then says why and an existing file is unchanged.
    bool PutData();
    // Reads the company file. A missing file empties the company texts and the logo and keeps the plant fields
    // (true). False for anything else that cannot be read as a company file: not a regular file (a folder, a
    // pipe, a link that leads nowhere), too large, not well-formed XML, or XML of another kind (its root not
    // 会社情報); errorString() then names the file and says why, and the fields are as before.
    // A logo the file holds that is no picture this program can read leaves Glyph empty, is kept as the file has
    // it (PutData writes it back while no other logo is chosen) and is told in logoNotice().
    bool GetData();
    QString errorString() const { return error_; }
    // What the last GetData has to say about the file's logo ("" when nothing).
    QString logoNotice() const { return logoNotice_; }

    // The company file of the current mix data folder.
    static QString FilePath();
    // The Base64 text of the file's logo element: the bytes in 76-character lines, each ended by CR LF.
    static QString Base64Lines(const QByteArray &bytes);

private:
    QString error_;
    QString logoNotice_;
    QString unreadLogo_; // the text of a logo element that could not be read as a picture
};
