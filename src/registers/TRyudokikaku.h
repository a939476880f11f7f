#pragma once
#include <QObject>
#include <QString>

#include "registers/records/KikakuRecords.h"

// The gradation specifications of the mix design (table HAIGORYUDO of the mix-design database): the operations
// that the mix design record's reset needs, and the thirteen built-in specifications.
class TRyudokikaku : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and the table HAIGORYUDO with its columns exist.
    explicit TRyudokikaku(QObject *owner = nullptr);

    TIRyudoKikaku RK{};

    // True when no specification is named "[0]標準" (also when the table is empty).
    bool CheckHyoujyunRyudo();
    // Registers each built-in specification that has no row; existing rows are left as they are, edited or not.
    // RK holds the last one written.
    void CheckDataFile();
    // RK := the specification registered as S; RK unchanged when S is empty or not registered.
    void GetData(const QString &S);
    // Stores RK under its own name: inserted when S has no row; an existing row is updated without asking when
    // i = 0, after "データを上書き保存しますか？" otherwise. An empty S shows "規格名を選択してください。".
    void PutData(const QString &S, int i);
};

// The global gradation-specification register, created at the first call; FreeHaigoRyudoKikaku ends it.
TRyudokikaku &HaigoRyudoKikaku();
void FreeHaigoRyudoKikaku();
