#pragma once
#include <QString>

#include "platform/Form.h"

// "新骨材の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormSinkotu : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSinkotu(QWidget *parent = nullptr);

    // The chosen new aggregate of "保存して閉じる": name, test date and kind (0 coarse, 1 fine).
    struct TIRslt {
        QString ZName;
        QString Hiduke;
        int Syurui = 0;
    };

    TIRslt Rslt;
    // The kind a showing preselects; callers set it (1 fine, 0 coarse).
    int ZKubun = 0;
};
